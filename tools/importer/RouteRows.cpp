// RouteRows: a headword counts as having had a row before the reviewed
// list had its say, so a headword the list leaves with none can take one
// from the other language's books (LostRows.h).
#include "tools/importer/RouteRows.h"
#include "tools/importer/RowText.h"
#include "tools/importer/AgreementOrder.h"
#include "tools/importer/DictionaryImporter.h"
#include "tools/importer/ImportExplanation.h"
#include "tools/importer/LostRows.h"
#include "tools/importer/ReadSources.h"
#include "tools/importer/WordCheckers.h"

#include <algorithm>

namespace {

const QString kReviewedRow = QStringLiteral("left out: judged wrong by a reader");
const QString kReviewedTranslation = QStringLiteral("repaired: translation judged wrong by a reader left out");
const QString kReviewedOtherWay =
    QStringLiteral("repaired: translation judged wrong the other way round by a reader left out");
const QString kAmericanKey = QStringLiteral("key added: American spelling");

bool isMultiWord(const QString& headword)
{
    return std::any_of(headword.begin(), headword.end(), [](QChar c) { return c.isSpace(); });
}

// The books in the order of their RecIDs: single words before phrases, as
// the look-up lists by book and a word should come before the phrases that
// hold it; Apertium's phrase book only where a file gives phrases.
std::vector<ImportedBook> importedBooks(const SourceRows& sources)
{
    std::vector<ImportedBook> books;
    QDateTime phrasesModified = sources.freeDict.front().modified;
    for (const FreeDictSource& source : sources.freeDict) {
        books.push_back({ &wordBook(BookSource::FreeDict, source.language), source.modified });
        phrasesModified = std::max(phrasesModified, source.modified);
    }
    for (const ApertiumSourceRows& source : sources.apertium)
        books.push_back({ &wordBook(BookSource::Apertium, source.language), source.modified });
    books.push_back({ &phraseBook(BookSource::FreeDict), phrasesModified });
    const auto withPhrases = std::find_if(sources.apertium.begin(), sources.apertium.end(),
                                          [](const ApertiumSourceRows& source) { return !source.rows.phrases.empty(); });
    if (withPhrases != sources.apertium.end())
        books.push_back({ &phraseBook(BookSource::Apertium), withPhrases->modified });
    return books;
}

// Takes the sources' rows into their books: adds them, counts them in their
// book and notes the headwords that had a row.
class Router
{
public:
    Router(BookRows& out, ReviewedRows& reviewed, AmericanSpelling* american, ImportExplanation* explanation)
        : m_out(out)
        , m_reviewed(reviewed)
        , m_american(american)
        , m_explanation(explanation)
    {
    }

    // A headword of one word keeps the book it first had a row in.
    void noteHeadword(const QString& headword, size_t book)
    {
        const std::optional<Language> language = m_out.books[book].book->language;
        if (language && !isMultiWord(headword))
            m_hadRow[*language].insert({ headword.toLower(), { headword, book } });
    }

    // Through the reviewed list into the book, an English headword with its American key.
    void route(ImportEntry entry, size_t book, Language headwordLanguage, ImportCounts::Source& source)
    {
        noteHeadword(entry.headword, book);
        if (!keptAfterReview(entry, book, source.changes)) {
            ++source.skipped;
            return;
        }
        if (headwordLanguage == Language::English && addAmericanKey(entry))
            ++source.changes[kAmericanKey];
        m_out.rows.push_back({ std::move(entry), book, {} });
        ++m_out.books[book].entries;
    }

    // The American spelling as a further key, where there is one and the
    // keys have room for it; whether it was added.
    bool addAmericanKey(ImportEntry& entry)
    {
        const QString key = m_american ? m_american->keyFor(entry.headword) : QString();
        const std::optional<QString> keys = key.isEmpty() ? std::nullopt : keysWith(entry.keys, key);
        if (keys)
            entry.keys = *keys;
        return keys.has_value();
    }

    const HadRow& hadRow() const { return m_hadRow; }

private:
    bool keptAfterReview(ImportEntry& entry, size_t book, RepairCounts& changes)
    {
        int otherWay = 0;
        const bool explained = m_explanation && m_explanation->concerns(entry.headword);
        QStringList lines;
        const ReviewedRows::Kept kept =
            m_reviewed.apply(entry, *m_out.books[book].book, &otherWay, explained ? &lines : nullptr);
        if (explained)
            m_explanation->touched(book, entry.headword, lines);
        if (otherWay > 0)
            changes[kReviewedOtherWay] += otherWay;
        switch (kept) {
        case ReviewedRows::Kept::All:
            return true;
        case ReviewedRows::Kept::Some:
            ++changes[kReviewedTranslation];
            return true;
        case ReviewedRows::Kept::None:
            ++changes[kReviewedRow];
            return false;
        }
        return true;
    }

    BookRows& m_out;
    ReviewedRows& m_reviewed;
    AmericanSpelling* m_american;
    ImportExplanation* m_explanation;
    HadRow m_hadRow;
};

void routeSources(Router& router, const BookRows& out, const SourceRows& sources,
                  std::vector<std::vector<ImportEntry>>& repaired, ImportCounts& counts)
{
    // Every parsed headword had a row, though a rule took it out.
    for (const FreeDictSource& source : sources.freeDict)
        for (const FreeDictRow& row : source.rows)
            router.noteHeadword(row.entry.headword, out.indexOf(wordBook(BookSource::FreeDict, source.language)));
    size_t at = 0;
    for (const FreeDictSource& source : sources.freeDict) {
        const size_t words = out.indexOf(wordBook(BookSource::FreeDict, source.language));
        const size_t phrases = out.indexOf(phraseBook(BookSource::FreeDict));
        for (ImportEntry& entry : repaired[at]) {
            const size_t book = isMultiWord(entry.headword) ? phrases : words;
            router.route(std::move(entry), book, source.language, counts.sources[at]);
        }
        ++at;
    }
    for (const ApertiumSourceRows& source : sources.apertium) {
        const size_t words = out.indexOf(wordBook(BookSource::Apertium, source.language));
        for (const ImportEntry& entry : source.rows.entries)
            router.route(entry, words, source.language, counts.sources[at]);
        for (const ImportEntry& entry : source.rows.phrases)
            router.route(entry, out.indexOf(phraseBook(BookSource::Apertium)), source.language, counts.sources[at]);
        ++at;
    }
}

// The supplementary list's rows, counted in their books, an English
// headword with its American key.
void addSupplementaryRows(const SupplementaryRows& supplementary, BookRows& out, Router& router,
                          ImportCounts& counts, ImportExplanation* explanation)
{
    const SupplementaryRows::Applied applied =
        supplementary.applyTo(out.rows, out.bookList(), [&](BookRow& row) {
            ++out.books[row.book].entries;
            if (out.books[row.book].book->language == Language::English)
                router.addAmericanKey(row.entry);
        });
    counts.notes << QStringLiteral("rows from the supplementary list: %1 added, %2 given a further sense, %3 put in "
                                   "the reader's order, %4 of them reading so already (%5 lines)")
                        .arg(applied.added)
                        .arg(applied.extended)
                        .arg(applied.reordered)
                        .arg(applied.readSo)
                        .arg(supplementary.size());
    for (const QString& line : applied.unused)
        counts.warnings << QStringLiteral("supplementary line gave nothing: %1").arg(line);
    if (explanation)
        for (const SupplementaryRows::Applied::Done& done : applied.done)
            explanation->touched(done.book, done.headword, { done.said });
}

// Each row's translations in the order the books agree on, never joining a
// translation the list judged wrong in the row's book.
void orderRows(BookRows& out, ReviewedRows& reviewed, const WordFrequency& frequency, ImportCounts& counts,
               ImportExplanation* explanation)
{
    const auto judgedWrongThere = [&](size_t book, const QString& headword, const QString& translation) {
        if (!explanation || !explanation->concerns(headword))
            return reviewed.matchWrongLine(*out.books[book].book, headword, translation);
        QStringList lines;
        const bool judged = reviewed.matchWrongLine(*out.books[book].book, headword, translation, &lines);
        for (QString& line : lines)
            line = QStringLiteral("kept \"%1\" from joining the row: ").arg(translation) + line;
        explanation->touched(book, headword, lines);
        return judged;
    };
    if (explanation)
        explanation->setWeights(weighTranslations(out.rows, out.bookList(), frequency));
    counts.notes << orderByAgreement(out.rows, out.bookList(), frequency, judgedWrongThere).summary();
    // Two sources' senses, or a source's own, can give one translation twice.
    int repeats = 0;
    for (BookRow& row : out.rows) {
        const QString once = withoutRepeatedAlternatives(row.entry.translation);
        repeats += once != row.entry.translation;
        row.entry.translation = once;
    }
    counts.notes << QStringLiteral("rows that gave a translation twice, the repeat left out: %1").arg(repeats);
}

} // namespace

BookRows routeRows(SourceRows& sources, std::vector<std::vector<ImportEntry>> repaired, WordCheckers& checkers,
                   ImportCounts& counts, ImportExplanation* explanation)
{
    BookRows out{ importedBooks(sources), {} };
    Router router(out, sources.reviewed, checkers.american(), explanation);
    routeSources(router, out, sources, repaired, counts);
    if (sources.supplementary)
        addSupplementaryRows(*sources.supplementary, out, router, counts, explanation);
    counts.notes << replaceLostRows(out, router.hadRow(), sources.reviewed);
    orderRows(out, sources.reviewed, sources.frequency, counts, explanation);
    counts.notes << QStringLiteral("rows given twice, shown once: %1").arg(out.leaveOutRepeatedRows());
    for (const QString& line : sources.reviewed.unmatched())
        counts.warnings << QStringLiteral("reviewed line matched no row: %1").arg(line);
    return out;
}
