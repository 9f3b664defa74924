// DictionaryImporter: routes parsed entries to their books and counts them.
#include "tools/importer/DictionaryImporter.h"
#include "tools/importer/AgreementOrder.h"
#include "tools/importer/AmericanSpelling.h"
#include "tools/importer/ApertiumFile.h"
#include "tools/importer/DatabaseWriter.h"
#include "tools/importer/DictdFile.h"
#include "tools/importer/FreeDictEntry.h"
#include "tools/importer/FreeDictRepair.h"
#include "tools/importer/ImportError.h"
#include "tools/importer/ReviewedRows.h"
#include "tools/importer/Spelling.h"
#include "tools/importer/SupplementaryRows.h"
#include "tools/importer/TsvEntry.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <memory>

namespace {

bool isMultiWord(const QString& headword)
{
    for (QChar c : headword)
        if (c.isSpace())
            return true;
    return false;
}

const QString kReviewedRow = QStringLiteral("left out: judged wrong by a reader");
const QString kReviewedTranslation = QStringLiteral("repaired: translation judged wrong by a reader left out");
const QString kAmericanKey = QStringLiteral("key added: American spelling");

// Whether the entry is still to be written once the reviewed list had its say.
bool keptAfterReview(ImportEntry& entry, const QString& book, ReviewedRows& reviewed, RepairCounts& changes)
{
    switch (reviewed.apply(entry, book)) {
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

} // namespace

int ImportCounts::imported() const
{
    int total = 0;
    for (const Book& book : books)
        total += book.entries;
    return total;
}

QString ImportCounts::summary(const QString& outputPath) const
{
    QString text;
    for (const Source& source : sources) {
        text += QStringLiteral("%1: %2 entries read, %3 skipped\n").arg(source.name).arg(source.entries).arg(source.skipped);
        for (const auto& [reason, rows] : source.changes)
            text += QStringLiteral("  %1: %2\n").arg(reason).arg(rows);
    }
    for (const Book& book : books)
        text += QStringLiteral("  \"%1\" (id %2): %3 entries\n").arg(book.name).arg(book.id).arg(book.entries);
    for (const QString& note : notes)
        text += note + u'\n';
    text += QStringLiteral("%1 entries written to %2\n").arg(imported()).arg(outputPath);
    return text;
}

namespace {

// The analyser's words, or none when it cannot be read (words then stay as they are).
KnownWords lexicon(const FurtherDictionaries& further, const QString& analyser)
{
    if (analyser.isEmpty())
        return {};
    return [&further, analyser](const QStringList& words) {
        try {
            return knownWords(further.reader, analyser, words, further.timeoutMs);
        } catch (const ImportError&) {
            return QSet<QString>();
        }
    };
}

// 0: a book of English headwords, 1: of Spanish ones, -1: of phrases.
int languageOf(const QString& bookName)
{
    if (bookName == u"Main Dictionary" || bookName.startsWith(QStringLiteral("English")))
        return 0;
    if (bookName.startsWith(QStringLiteral("Spanish")))
        return 1;
    return -1;
}

// The alternatives of a row as a reader takes them apart: without the
// part-of-speech mark and the sense numbers; the mark apart.
QStringList alternativesOf(const QString& translation, QString* mark = nullptr)
{
    static const QRegularExpression label(QStringLiteral("^(?:[a-z]+\\. )+"));
    static const QRegularExpression separator(QStringLiteral("; \\d+\\. |^\\d+\\. |, |; "));
    QString text = translation;
    const QRegularExpressionMatch found = label.match(text);
    if (mark)
        *mark = found.hasMatch() ? found.captured().trimmed() : QString();
    text.remove(label);
    QStringList alternatives;
    for (const QString& part : text.split(separator, Qt::SkipEmptyParts))
        alternatives << part.trimmed();
    return alternatives;
}

// Whether the reviewed list names `alternative` as a wrong translation of
// `headword` in any book (a whole row judged wrong names none).
bool judgedWrong(ReviewedRows& reviewed, const QString& headword, const QString& alternative)
{
    static const QStringList books = { "Main Dictionary", "Spanish-English", "English-Spanish (Apertium)",
                                       "Spanish-English (Apertium)", "Phrase Book", "Phrase Book (Apertium)" };
    for (const QString& book : books)
        if (reviewed.judgesWrong(book, headword, alternative))
            return true;
    return false;
}

// A headword that had a row and has none left takes, where the books of the
// other language give it as a translation, those books' headwords ("pata —
// leg, paw" gives "paw — pata"), through the reviewed list like any row.
// Returns the lines the import prints about it.
QStringList replaceLostRows(std::vector<std::pair<ImportEntry, size_t>>& keptRows,
                            const std::map<QString, std::pair<QString, size_t>> (&hadRow)[2],
                            std::vector<ImportCounts::Book>& books, ReviewedRows& reviewed)
{
    QSet<QString> hasRow[2];
    // By language of the translation: small letters → the rows' headwords and marks.
    QHash<QString, std::vector<std::pair<QString, QString>>> givenBy[2];
    for (const auto& [entry, book] : keptRows) {
        const int language = languageOf(books[book].name);
        if (language >= 0)
            hasRow[language].insert(entry.headword.toLower());
    }
    for (const auto& [entry, book] : keptRows) {
        const int language = languageOf(books[book].name);
        if (language < 0)
            continue;
        QString mark;
        const QStringList alternatives = alternativesOf(entry.translation, &mark);
        // A Spanish adjective in "-a" is the feminine beside its masculine,
        // which is the form a translation gives.
        if (language == 1 && mark == u"adj." && entry.headword.endsWith(u'a'))
            continue;
        for (const QString& alternative : alternatives)
            givenBy[1 - language][alternative.toLower()].push_back({ entry.headword, mark });
    }
    int replaced = 0;
    QStringList replacedExamples;
    QStringList noRow;
    for (int language : { 0, 1 }) {
        for (const auto& [key, had] : hadRow[language]) {
            if (hasRow[language].contains(key))
                continue;
            const auto& [headword, book] = had;
            QStringList translations;
            QSet<QString> marks;
            for (const auto& [other, mark] : givenBy[language].value(key)) {
                if (judgedWrong(reviewed, headword, other) || judgedWrong(reviewed, other, headword))
                    continue;
                if (!translations.contains(other))
                    translations << other;
                marks.insert(mark);
            }
            ImportEntry entry{ headword, QString(), QString() };
            if (!translations.isEmpty()) {
                const bool apertium = books[book].name.endsWith(QStringLiteral("(Apertium)"));
                const QString mark = apertium && marks.size() == 1 ? *marks.begin() : QString();
                entry.translation = (mark.isEmpty() ? QString() : mark + u' ') + translations.join(QStringLiteral(", "));
            }
            if (!entry.translation.isEmpty() && entry.translation.size() <= 400
                && reviewed.apply(entry, books[book].name) != ReviewedRows::Kept::None) {
                keptRows.push_back({ entry, book });
                ++books[book].entries;
                ++replaced;
                if (replacedExamples.size() < 6)
                    replacedExamples << entry.headword + QStringLiteral(" — ") + entry.translation;
            } else {
                noRow << headword;
            }
        }
    }
    QStringList lines;
    lines << QStringLiteral("headwords left with no row given one from the other language's books: %1%2")
                 .arg(replaced)
                 .arg(replacedExamples.isEmpty() ? QString() : QStringLiteral(" (") + replacedExamples.join(QStringLiteral("; ")) + u')');
    lines << QStringLiteral("headwords left with no row at all: %1%2")
                 .arg(noRow.size())
                 .arg(noRow.isEmpty() ? QString() : QStringLiteral(" (e.g. ") + noRow.mid(0, 8).join(QStringLiteral(", ")) + u')');
    return lines;
}

// The supplementary list's rows, counted in their books, an English
// headword with its American key; the lines the import prints and warns.
std::pair<QStringList, QStringList> addSupplementaryRows(const SupplementaryRows& supplementary,
                                                         std::vector<std::pair<ImportEntry, size_t>>& keptRows,
                                                         std::vector<ImportCounts::Book>& books,
                                                         AmericanSpelling* american)
{
    QStringList bookNames;
    for (const ImportCounts::Book& book : books)
        bookNames << book.name;
    const SupplementaryRows::Applied applied =
        supplementary.applyTo(keptRows, bookNames, [&](std::pair<ImportEntry, size_t>& row) {
            ++books[row.second].entries;
            const QString key = american && languageOf(books[row.second].name) == 0
                ? american->keyFor(row.first.headword) : QString();
            if (!key.isEmpty())
                row.first.keys = key + u' ';
        });
    QStringList warnings;
    for (const QString& line : applied.unused)
        warnings << QStringLiteral("supplementary line gave nothing: %1").arg(line);
    return { { QStringLiteral("rows from the supplementary list: %1 added, %2 given a further sense (%3 lines)")
                   .arg(applied.added)
                   .arg(applied.extended)
                   .arg(supplementary.size()) },
             warnings };
}

bool closedClassForms(const ApertiumPair& pair)
{
    auto closed = [](const QStringList& tags) {
        return !tags.isEmpty() && (tags.first() == u"prn" || tags.first() == u"det");
    };
    // A reflexive turned round would read "ellas — themselves".
    return closed(pair.sourceTags) && closed(pair.targetTags) && !pair.sourceForm.isEmpty()
        && !pair.targetForm.isEmpty() && !pair.sourceTags.contains(QStringLiteral("ref"))
        && !pair.targetTags.contains(QStringLiteral("ref"));
}

// The words that read the same in both languages and that each language
// knows: Spanish by its analyser or its spelling dictionary, English by its
// spelling dictionaries (every word of a phrase), since the package's
// English analyser also holds the Spanish and Basque words it leaves
// untranslated ("ikastola").
WordOfBoth cognates(const std::vector<std::pair<const ApertiumSource*, ApertiumFile>>& apertium,
                    const KnownWords& spanishLexicon, const SpeltWord& spanishSpelt,
                    const SpeltWord& englishSpelt)
{
    QSet<QString> candidates;
    for (const auto& [source, file] : apertium)
        for (const ApertiumPair& pair : file.pairs)
            if (cognateCandidate(pair))
                candidates.insert(pair.sourceForm.isEmpty() ? pair.source : pair.sourceForm);
    const QStringList words(candidates.begin(), candidates.end());
    const QSet<QString> spanishKnown = spanishLexicon ? spanishLexicon(words) : QSet<QString>();
    auto spelt = [](const SpeltWord& speller, const QString& phrase) {
        if (!speller)
            return false;
        const QStringList parts = phrase.split(u' ', Qt::SkipEmptyParts);
        // "internet": the dictionaries spell some nouns with a capital.
        return !parts.isEmpty() && std::all_of(parts.begin(), parts.end(), [&](const QString& part) {
            return speller(part) || speller(part.left(1).toUpper() + part.mid(1));
        });
    };
    QSet<QString> both;
    for (const QString& word : words)
        if ((spanishKnown.contains(word) || spelt(spanishSpelt, word)) && spelt(englishSpelt, word))
            both.insert(word);
    return [both](const QString& word) { return both.contains(word); };
}

} // namespace

ImportCounts importFreeDict(const QString& dictdFolder, const QString& outputPath, const FurtherDictionaries& further)
{
    const DictdFile engSpa = readDictdFile(dictdFolder, QStringLiteral("freedict-eng-spa"));
    const DictdFile spaEng = readDictdFile(dictdFolder, QStringLiteral("freedict-spa-eng"));
    ReviewedRows reviewed = further.reviewedRows.isEmpty() ? ReviewedRows() : ReviewedRows::load(further.reviewedRows);
    ImportCounts counts;
    counts.warnings << reviewed.versionWarnings(ReviewedRows::parseVersions(further.installedVersions));
    std::vector<std::pair<const ApertiumSource*, ApertiumFile>> apertium;
    for (const ApertiumSource& source : further.apertium) {
        try {
            apertium.push_back(
                { &source, readApertiumFile(further.reader, source.path, further.timeoutMs, source.generators) });
        } catch (const ImportError& e) {
            counts.problems << QStringLiteral("\"%1\" not imported: %2").arg(source.bookName, QString::fromUtf8(e.what()));
        }
    }

    DatabaseWriter writer(outputPath);
    const QString mainDictionary = QStringLiteral("Main Dictionary");
    const QString spanishEnglish = QStringLiteral("Spanish-English");
    counts.books.push_back({ mainDictionary, writer.addBook(mainDictionary, engSpa.modified), 0 });
    counts.books.push_back({ spanishEnglish, writer.addBook(spanishEnglish, spaEng.modified), 0 });
    std::unique_ptr<Spelling> spanishSpelling;
    std::unique_ptr<Spelling> englishSpelling;
    if (!further.spanishSpelling.isEmpty())
        spanishSpelling = std::make_unique<Spelling>(further.spanishSpelling);
    if (!further.englishSpelling.isEmpty())
        englishSpelling = std::make_unique<Spelling>(further.englishSpelling);
    auto spelt = [](const std::unique_ptr<Spelling>& spelling) -> SpeltWord {
        if (!spelling)
            return {};
        return [s = spelling.get()](const QString& word) { return s->knows(word); };
    };
    const KnownWords spanishLexicon = lexicon(further, further.spanishAnalyser);
    const KnownWords englishLexicon = lexicon(further, further.englishAnalyser);
    const WordOfBoth wordOfBoth = cognates(apertium, spanishLexicon, spelt(spanishSpelling),
                                           spelt(englishSpelling));
    std::vector<ApertiumRows> apertiumRowsRead;
    for (size_t i = 0; i < apertium.size(); ++i) {
        const auto& [source, file] = apertium[i];
        std::vector<ApertiumPair> pairs = file.pairs;
        // The pronouns and determiners of the other direction, turned round
        // ("ese prn tn m pl → that": "those → esos"), as the forms are few.
        if (apertium.size() == 2)
            for (const ApertiumPair& other : apertium[1 - i].second.pairs)
                if (closedClassForms(other))
                    pairs.push_back({ other.target, other.targetTags, other.source, other.sourceTags, other.targetForm,
                                      other.sourceForm });
        apertiumRowsRead.push_back(apertiumRows(pairs, wordOfBoth));
        counts.books.push_back({ source->bookName, writer.addBook(source->bookName, file.modified), 0 });
    }
    const QString phraseBook = QStringLiteral("Phrase Book");
    const size_t phrases = counts.books.size();
    counts.books.push_back({ phraseBook, writer.addBook(phraseBook, std::max(engSpa.modified, spaEng.modified)), 0 });

    QSet<QString> vocabulary;
    auto learn = [&vocabulary](const QString& text) {
        for (const QString& word : letterRuns(text))
            vocabulary.insert(word.toLower());
    };
    // The Apertium books' words by language: [0] Spanish, [1] English.
    QSet<QString> lexiconWords[2];
    for (size_t i = 0; i < apertiumRowsRead.size(); ++i) {
        const bool fromEnglish = apertium[i].first->bookName.startsWith(QStringLiteral("English"));
        for (const auto* list : { &apertiumRowsRead[i].entries, &apertiumRowsRead[i].phrases })
            for (const ImportEntry& entry : *list) {
                learn(entry.headword);
                learn(entry.translation);
                for (const QString& word : wordsOf(entry.headword))
                    lexiconWords[fromEnglish ? 1 : 0].insert(word.toLower());
                for (const QString& word : wordsOf(entry.translation))
                    lexiconWords[fromEnglish ? 0 : 1].insert(word.toLower());
            }
    }
    for (const DictdFile* file : { &engSpa, &spaEng })
        for (const DictdRecord& record : file->records)
            learn(record.key);

    // How often each word occurs in the books' text, by language.
    WordCounts spanishCounts;
    WordCounts englishCounts;
    auto count = [](WordCounts& counts, const QString& text) {
        for (const QString& word : wordsOf(text))
            ++counts[word.toLower()];
    };
    for (size_t i = 0; i < apertiumRowsRead.size(); ++i) {
        const bool fromEnglish = apertium[i].first->bookName.startsWith(QStringLiteral("English"));
        for (const auto* list : { &apertiumRowsRead[i].entries, &apertiumRowsRead[i].phrases })
            for (const ImportEntry& entry : *list) {
                count(fromEnglish ? englishCounts : spanishCounts, entry.headword);
                count(fromEnglish ? spanishCounts : englishCounts, entry.translation);
            }
    }
    std::vector<FreeDictRow> parsedRows[2];
    int skippedRows[2] = { 0, 0 };
    for (const auto& [file, index] : { std::pair{ &engSpa, 0 }, std::pair{ &spaEng, 1 } }) {
        for (const DictdRecord& record : file->records) {
            std::optional<FreeDictRow> row = record.valid ? parseFreeDictRow(record.text, record.key) : std::nullopt;
            if (!row) {
                ++skippedRows[index];
                continue;
            }
            count(index == 0 ? englishCounts : spanishCounts, row->entry.headword);
            parsedRows[index].push_back(std::move(*row));
        }
    }
    const WordCounts spanishLexiconCounts = spanishCounts;
    const WordCounts englishLexiconCounts = englishCounts;
    for (size_t index : { 0, 1 })
        for (const FreeDictRow& row : parsedRows[index])
            count(index == 0 ? spanishCounts : englishCounts, row.entry.translation);

    // The other books' translations of each word, small letters: [0] of
    // Spanish words into English, [1] of English words into Spanish.
    QHash<QString, QStringList> wayBack[2];
    auto learnWayBack = [&wayBack](const ImportEntry& entry, size_t into) {
        static const QRegularExpression label(QStringLiteral("^(?:[a-z]+\\. )+"));
        static const QRegularExpression separator(QStringLiteral("; \\d+\\. |^\\d+\\. |, |; "));
        QString text = entry.translation;
        text.remove(label);
        text.replace(QChar(0x2010), u'-').replace(QChar(0x2011), u'-');
        for (const QString& other : text.split(separator, Qt::SkipEmptyParts))
            wayBack[into][entry.headword.toLower()] << other.trimmed().toLower();
    };
    for (size_t i = 0; i < apertiumRowsRead.size(); ++i) {
        const bool fromEnglish = apertium[i].first->bookName.startsWith(QStringLiteral("English"));
        for (const auto* list : { &apertiumRowsRead[i].entries, &apertiumRowsRead[i].phrases })
            for (const ImportEntry& entry : *list)
                learnWayBack(entry, fromEnglish ? 1 : 0);
    }
    for (size_t index : { 0, 1 })
        for (const FreeDictRow& row : parsedRows[index])
            learnWayBack(row.entry, index == 0 ? 1 : 0);

    const RepairRules rules[] = {
        { QStringLiteral("ayo"), spanishLexicon, vocabulary, true, spanishCounts, spanishLexiconCounts,
          spelt(spanishSpelling), englishLexicon, spelt(englishSpelling), lexiconWords[0], lexiconWords[1], wayBack[0] },
        { QStringLiteral("aI"), englishLexicon, vocabulary, false, englishCounts, englishLexiconCounts,
          spelt(englishSpelling), spanishLexicon, spelt(spanishSpelling), lexiconWords[1], lexiconWords[0], wayBack[1] },
    };
    std::unique_ptr<Spelling> britishOnly;
    std::unique_ptr<Spelling> americanOnly;
    std::optional<AmericanSpelling> american;
    if (!further.britishSpelling.isEmpty() && !further.americanSpelling.isEmpty()) {
        britishOnly = std::make_unique<Spelling>(QStringList{ further.britishSpelling });
        americanOnly = std::make_unique<Spelling>(QStringList{ further.americanSpelling });
        american.emplace([s = britishOnly.get()](const QString& word) { return s->knows(word); },
                         [s = americanOnly.get()](const QString& word) { return s->knows(word); });
    }
    // Every row goes through the reviewed list on its way into its book.
    // Rows are held until every book is read, so that a headword left with
    // no row can take one from the books of the other language.
    std::vector<std::pair<ImportEntry, size_t>> keptRows;
    std::map<QString, std::pair<QString, size_t>> hadRow[2]; // by language: small letters → headword, book
    const auto noteHeadword = [&](const QString& headword, size_t book) {
        const int language = languageOf(counts.books[book].name);
        if (language >= 0 && !isMultiWord(headword))
            hadRow[language].insert({ headword.toLower(), { headword, book } });
    };
    const auto write = [&](ImportEntry& entry, ImportCounts::Book& book, ImportCounts::Source& source,
                           bool englishHeadword) {
        const size_t at = size_t(&book - counts.books.data());
        noteHeadword(entry.headword, at);
        if (!keptAfterReview(entry, book.name, reviewed, source.changes)) {
            ++source.skipped;
            return;
        }
        if (englishHeadword && american) {
            // The trailing blank lets "equal" find the key at the end of searchIn.
            const QString key = american->keyFor(entry.headword);
            if (!key.isEmpty()) {
                entry.keys = (entry.keys.isEmpty() ? key : entry.keys + u' ' + key) + u' ';
                ++source.changes[kAmericanKey];
            }
        }
        keptRows.push_back({ entry, at });
        ++book.entries;
    };
    for (size_t index : { 0, 1 })
        for (const FreeDictRow& row : parsedRows[index])
            noteHeadword(row.entry.headword, index);
    const std::pair<const DictdFile*, size_t> sources[] = { { &engSpa, 0 }, { &spaEng, 1 } };
    for (const auto& [file, ownBook] : sources) {
        ImportCounts::Source source{ file->name, int(parsedRows[ownBook].size()) + skippedRows[ownBook],
                                     skippedRows[ownBook], {} };
        const std::vector<FreeDictRow>& parsed = parsedRows[ownBook];
        std::vector<ImportEntry> entries = repairFreeDict(parsed, rules[ownBook], source.changes);
        source.skipped += int(parsed.size() - entries.size());
        for (ImportEntry& entry : entries)
            write(entry, counts.books[isMultiWord(entry.headword) ? phrases : ownBook], source, ownBook == 0);
        counts.sources.push_back(source);
    }

    // Each Apertium book keeps one direction's words; their phrases share a book.
    std::optional<size_t> apertiumPhrases;
    for (size_t i = 0; i < apertium.size(); ++i) {
        const auto& [source, file] = apertium[i];
        ApertiumRows& rows = apertiumRowsRead[i];
        ImportCounts::Source read{ file.name, int(file.pairs.size()), rows.leftOut, {} };
        for (const auto& [reason, count] : rows.reasons)
            read.changes[reason] += count;
        ImportCounts::Book& book = counts.books[2 + i];
        const bool fromEnglish = source->bookName.startsWith(QStringLiteral("English"));
        for (ImportEntry& entry : rows.entries)
            write(entry, book, read, fromEnglish);
        if (!rows.phrases.empty() && !apertiumPhrases) {
            const QString name = QStringLiteral("Phrase Book (Apertium)");
            apertiumPhrases = counts.books.size();
            counts.books.push_back({ name, writer.addBook(name, file.modified), 0 });
        }
        for (ImportEntry& entry : rows.phrases)
            write(entry, counts.books[*apertiumPhrases], read, fromEnglish);
        counts.sources.push_back(read);
    }
    if (!further.supplementaryRows.isEmpty()) {
        const auto [notes, warnings] = addSupplementaryRows(SupplementaryRows::load(further.supplementaryRows), keptRows,
                                                            counts.books, american ? &*american : nullptr);
        counts.notes << notes;
        counts.warnings << warnings;
    }
    counts.notes << replaceLostRows(keptRows, hadRow, counts.books, reviewed);
    std::vector<AgreementBook> agreementBooks;
    for (const ImportCounts::Book& book : counts.books)
        agreementBooks.push_back({ languageOf(book.name), book.name.endsWith(QStringLiteral("(Apertium)")) });
    const auto judgedWrongThere = [&](size_t book, const QString& headword, const QString& translation) {
        return reviewed.judgesWrong(counts.books[book].name, headword, translation);
    };
    counts.notes << orderByAgreement(keptRows, agreementBooks, judgedWrongThere).summary();
    for (const auto& [entry, book] : keptRows)
        writer.addEntry(entry, counts.books[book].id);
    for (const QString& line : reviewed.unmatched())
        counts.warnings << QStringLiteral("reviewed line matched no row: %1").arg(line);
    writer.finish();
    return counts;
}

ImportCounts importTsv(const QString& tsvPath, const QString& outputPath)
{
    QFile file(tsvPath);
    if (!file.open(QIODevice::ReadOnly))
        throw ImportError(QStringLiteral("Cannot read %1").arg(tsvPath));
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(file.readAll());
    if (decoder.hasError())
        throw ImportError(QStringLiteral("%1 is not UTF-8 text").arg(tsvPath));
    const QDateTime modified = QFileInfo(tsvPath).lastModified();

    DatabaseWriter writer(outputPath);
    ImportCounts counts;
    ImportCounts::Source source{ QFileInfo(tsvPath).fileName(), 0, 0, {} };
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        ++source.entries;
        const std::optional<TsvEntry> parsed = parseTsvLine(line);
        if (!parsed) {
            ++source.skipped;
            continue;
        }
        auto book = std::find_if(counts.books.begin(), counts.books.end(),
                                 [&](const ImportCounts::Book& b) { return b.name == parsed->book; });
        if (book == counts.books.end()) {
            counts.books.push_back({ parsed->book, writer.addBook(parsed->book, modified), 0 });
            book = counts.books.end() - 1;
        }
        writer.addEntry(parsed->entry, book->id);
        ++book->entries;
    }
    counts.sources.push_back(source);
    writer.finish();
    return counts;
}
