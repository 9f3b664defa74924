// AgreementOrder: a row is taken apart into mark, senses and synonyms
// (RowText.h), put back in the new order, and left as it is where it cannot
// be taken apart, so no translation can be lost or split.
#include "tools/importer/AgreementOrder.h"
#include "tools/importer/ApertiumEntry.h"
#include "tools/importer/RowText.h"
#include "tools/importer/SourceAgreement.h"
#include "tools/importer/SpanishGender.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <optional>

namespace {

// The rows of one headword in the books of words of its language, by book
// (rows of one book in the order they show), and what the sources say.
struct HeadwordRows
{
    std::vector<BookRow>& rows;
    std::vector<size_t>& group;
    Language language;
    QString headword;
    const SourceAgreement& agreement;

    QString firstOf(size_t row) const { return splitAlternatives(rows[row].entry.translation).value(0); }
    Rank rankOf(size_t row) const { return agreement.rank(language, headword, firstOf(row)); }
};

// The ranks of a row's alternatives; in a row of words that take a gender
// (its mark), a Spanish feminine beside its masculine ranks as the better
// of the two, right after it.
QHash<QString, Rank> ranksOf(const QStringList& alternatives, const QString& mark, Language language,
                             const QString& headword, const SourceAgreement& agreement)
{
    QHash<QString, Rank> ranks;
    for (const QString& alternative : alternatives)
        ranks.insert(alternative, agreement.rank(language, headword, alternative));
    if (language != Language::English || !inflectsForGender(mark))
        return ranks;
    const QSet<QString> present(alternatives.begin(), alternatives.end());
    for (const QString& alternative : alternatives) {
        const QString masculine = masculineAmong(alternative, present);
        if (masculine.isEmpty())
            continue;
        Rank better = std::min(ranks.value(alternative), ranks.value(masculine));
        better.feminine = false;
        ranks[masculine] = better;
        better.feminine = true;
        ranks[alternative] = better;
    }
    return ranks;
}

// The senses in the order the books agree on: synonyms within each sense,
// the senses by their first synonym.
std::vector<QStringList> rankedSenses(std::vector<QStringList> senses, const QHash<QString, Rank>& ranks)
{
    auto before = [&ranks](const QString& a, const QString& b) { return ranks.value(a) < ranks.value(b); };
    for (QStringList& synonyms : senses)
        std::stable_sort(synonyms.begin(), synonyms.end(), before);
    std::stable_sort(senses.begin(), senses.end(),
                     [&](const QStringList& a, const QStringList& b) { return before(a.front(), b.front()); });
    return senses;
}

// The index of the sense a reader's sense is (it leads the sense's
// synonyms: "space, room" for "space"), among those not taken yet; none.
std::optional<size_t> senseOfReader(const std::vector<QStringList>& senses, const std::vector<bool>& taken,
                                    const QStringList& reader)
{
    for (size_t i = 0; i < senses.size(); ++i)
        if (!taken[i] && senses[i].mid(0, reader.size()) == reader)
            return i;
    return std::nullopt;
}

// The row's senses with the reader's at their places and the others, in
// the order the books agree on, around them.
std::vector<QStringList> orderedAroundReader(const std::vector<QStringList>& senses,
                                             const std::vector<ReaderSense>& reader,
                                             const QHash<QString, Rank>& ranks)
{
    std::vector<bool> taken(senses.size(), false);
    std::vector<std::pair<int, QStringList>> placed; // place, sense
    for (const ReaderSense& sense : reader)
        if (const std::optional<size_t> at = senseOfReader(senses, taken, sense.synonyms)) {
            taken[*at] = true;
            // The reader's synonyms lead in the reader's order; the row's
            // others in the sense follow in the books' order.
            QStringList synonyms = senses[*at].mid(0, sense.synonyms.size());
            synonyms << rankedSenses({ senses[*at].mid(sense.synonyms.size()) }, ranks).front();
            placed.push_back({ sense.place == ReaderSense::kAfterTheRows ? int(senses.size()) : sense.place,
                               synonyms });
        }
    std::vector<QStringList> others;
    for (size_t i = 0; i < senses.size(); ++i)
        if (!taken[i])
            others.push_back(senses[i]);
    std::vector<QStringList> ordered = rankedSenses(others, ranks);
    // Of two at one place, the list's first line first.
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    qsizetype last = -1;
    for (const auto& [place, sense] : placed) {
        last = std::min(std::max<qsizetype>(place - 1, last + 1), qsizetype(ordered.size()));
        ordered.insert(ordered.begin() + last, sense);
    }
    return ordered;
}

// The row's reader's senses but those of lines that found it in its order.
std::vector<ReaderSense> withoutKeptSo(const std::vector<ReaderSense>& reader)
{
    std::vector<ReaderSense> given;
    std::copy_if(reader.begin(), reader.end(), std::back_inserter(given),
                 [](const ReaderSense& sense) { return !sense.keptSo; });
    return given;
}

// The lines whose senses only keep the row so, when the ordering reads it so
// without them and, where the headword has other rows, they do not make it
// lead them.
QStringList idleLinesOf(const BookRow& row, bool alone, const std::vector<QStringList>& senses,
                        const std::vector<QStringList>& ordered, const QHash<QString, Rank>& ranks)
{
    const bool keptSo =
        std::any_of(row.readerSenses.begin(), row.readerSenses.end(), [](const ReaderSense& s) { return s.keptSo; });
    if (!keptSo)
        return {};
    BookRow without = row;
    without.readerSenses = withoutKeptSo(row.readerSenses);
    if (orderedAroundReader(senses, without.readerSenses, ranks) != ordered
        || (!alone && row.readerLeads() != without.readerLeads()))
        return {};
    QStringList lines;
    for (const ReaderSense& sense : row.readerSenses)
        if (sense.keptSo && !lines.contains(sense.line))
            lines << sense.line;
    return lines;
}

// Puts the row's translations in the order the books agree on, a reader's
// senses at their places; whether any moved. `idle` takes the lines that
// changed nothing; `alone`: the headword has no other row in its language's books.
bool orderRow(BookRow& row, bool alone, Language language, const SourceAgreement& agreement, QStringList& idle)
{
    std::optional<RowParts> split = splitRow(row.entry.translation);
    if (!split)
        return false;
    QStringList alternatives;
    for (const QStringList& synonyms : split->senses)
        alternatives << synonyms;
    const QHash<QString, Rank> ranks = ranksOf(alternatives, split->mark, language, row.entry.headword, agreement);
    const std::vector<QStringList> ordered = orderedAroundReader(split->senses, row.readerSenses, ranks);
    idle << idleLinesOf(row, alone, split->senses, ordered, ranks);
    split->senses = ordered;
    const QString text = split->text();
    if (text == row.entry.translation)
        return false;
    row.entry.translation = text;
    return true;
}

// Whether no translation of a is one of b.
bool sharesNoTranslation(const ImportEntry& a, const ImportEntry& b)
{
    QSet<QString> keys;
    for (const QString& alternative : splitAlternatives(a.translation))
        keys.insert(agreementKey(alternative));
    const QStringList others = splitAlternatives(b.translation);
    return std::none_of(others.begin(), others.end(),
                        [&](const QString& alternative) { return keys.contains(agreementKey(alternative)); });
}

// Gives the first row `first` the translation `joined` as its first sense,
// or, where it is the masculine of the first sense's first synonym, as that
// sense's first synonym ("esta" becomes "este, esta"); when the field holds
// it. Whether a translation was added.
bool joinAsFirstSense(ImportEntry& first, const QString& joined)
{
    std::optional<RowParts> split = splitRow(first.translation);
    if (!split)
        return false;
    const QString firstSynonym = split->senses.front().front();
    if (masculineAmong(firstSynonym, { joined }) == joined) {
        // Already a later synonym ("la, el"): it moves to the front, nothing joins.
        if (split->senses.front().removeAll(joined) > 0) {
            split->senses.front().prepend(joined);
            first.translation = split->text();
            return false;
        }
        split->senses.front().prepend(joined);
    } else {
        split->senses.insert(split->senses.begin(), QStringList{ joined });
        split->numbered = true;
    }
    const QString text = split->text();
    if (!fitsField(text, kTranslationMax))
        return false;
    first.translation = text;
    return true;
}

// Puts the row `best` first among the rows of its headword in its book
// (`group`, ascending), the others after it in their order.
void moveFirstInBook(std::vector<BookRow>& rows, const std::vector<size_t>& group, size_t best)
{
    // Rows of one headword in one book show in the order they are written.
    std::vector<size_t> sameBook;
    for (size_t row : group)
        if (rows[row].book == rows[best].book)
            sameBook.push_back(row);
    const std::vector<size_t> places = sameBook; // ascending, as the group
    const auto at = std::find(sameBook.begin(), sameBook.end(), best);
    std::rotate(sameBook.begin(), at, std::next(at));
    std::vector<BookRow> moved;
    for (size_t row : sameBook)
        moved.push_back(rows[row]);
    for (size_t i = 0; i < places.size(); ++i)
        rows[places[i]] = moved[i];
}

// The rows of each headword of a book of words, by language and headword,
// ascending: the order the look-up shows them in.
std::map<std::pair<Language, QString>, std::vector<size_t>> rowsByHeadword(const std::vector<BookRow>& rows,
                                                                          const std::vector<const Book*>& books)
{
    std::map<std::pair<Language, QString>, std::vector<size_t>> ofHeadword;
    for (size_t i = 0; i < rows.size(); ++i)
        if (const std::optional<Language> language = books[rows[i].book]->language)
            ofHeadword[{ *language, rows[i].entry.headword }].push_back(i);
    return ofHeadword;
}

// Each row of a book of words in the order the books agree on.
void orderEachRow(std::vector<BookRow>& rows,
                  const std::map<std::pair<Language, QString>, std::vector<size_t>>& ofHeadword,
                  const SourceAgreement& agreement, QStringList& idle)
{
    for (const auto& [languageAndHeadword, group] : ofHeadword)
        for (size_t row : group)
            orderRow(rows[row], group.size() == 1, languageAndHeadword.first, agreement, idle);
}

// Whether `a` is far commoner in everyday use than `b`.
bool farCommoner(const Rank& a, const Rank& b)
{
    constexpr long kTimes = 5;
    return long(a.frequency) * kTimes <= long(b.frequency);
}

// Whether row `a` is of a part of speech the headword is used as more than
// row `b`'s. Where the frequency list's forms tell, the part it is clearly
// used as more ("drive": v. before n.; "match": n. before v.); else the row
// whose translation is far commoner, or that more sources agree on, or as
// many and a word against a phrase ("casa", "en casa").
bool ofCommonerPart(const HeadwordRows& of, size_t a, size_t b)
{
    const QString markA = partOfSpeechMark(of.rows[a].entry.translation);
    const QString markB = partOfSpeechMark(of.rows[b].entry.translation);
    if (markA != markB) {
        const double usesA = of.agreement.partUses(of.language, of.headword, markA);
        const double usesB = of.agreement.partUses(of.language, of.headword, markB);
        // Used as both alike (every form read either way): not told.
        constexpr double kClearly = 1.5;
        if (usesA > usesB * kClearly || usesB > usesA * kClearly)
            return usesA > usesB;
    }
    const Rank rankA = of.rankOf(a);
    const Rank rankB = of.rankOf(b);
    return farCommoner(rankA, rankB)
        || (!farCommoner(rankB, rankA)
            && (rankA.sources > rankB.sources || (rankA.sources == rankB.sources && rankA.words < rankB.words)));
}

// In each book, the headword's row of the commoner part of speech first,
// unless a reader's sense leads the first row; how many rows moved.
int putCommonerPartFirst(HeadwordRows& of, AgreementCounts& counts)
{
    int moved = 0;
    for (size_t i = 0; i < of.group.size();) {
        size_t end = i;
        size_t best = of.group[i];
        for (; end < of.group.size() && of.rows[of.group[end]].book == of.rows[of.group[i]].book; ++end)
            if (ofCommonerPart(of, of.group[end], best))
                best = of.group[end];
        if (best != of.group[i] && !of.rows[of.group[i]].readerLeads()) {
            moveFirstInBook(of.rows, of.group, best);
            ++moved;
            counts.example(of.rows[of.group[i]].entry);
        }
        i = end;
    }
    return moved;
}

// The row of another book whose first translation may join the first row:
// the first of the other book, or the masculine of the first row's
// feminine where there is one ("this — esta" takes "este"); none.
std::optional<size_t> everydayRowOfOtherBook(const HeadwordRows& of, const QString& masculineOfFirst)
{
    const size_t first = of.group.front();
    for (size_t row : of.group)
        if (of.rows[row].book != of.rows[first].book && (masculineOfFirst.isEmpty() || of.firstOf(row) == masculineOfFirst))
            return row;
    return std::nullopt;
}

// Whether the translation of `best` is the everyday sense the first row
// lacks: more sources agree on it; or, the rows sharing no translation, it
// is far commoner, or as many sources (two) agree on it, or as many or one
// fewer and it is commoner; or it is the masculine of the first row's
// feminine.
bool lacksEverydaySense(const HeadwordRows& of, size_t best, bool masculine)
{
    const size_t first = of.group.front();
    const Rank bestRank = of.rankOf(best);
    const Rank firstRank = of.rankOf(first);
    const bool apart = sharesNoTranslation(of.rows[first].entry, of.rows[best].entry);
    return masculine || bestRank.sources > firstRank.sources
        || (apart
            && (farCommoner(bestRank, firstRank) || (bestRank.sources == firstRank.sources && bestRank.sources >= 2)
                || (bestRank.sources + 1 >= firstRank.sources && bestRank.frequency < firstRank.frequency)));
}

// The everyday sense of another book's first row joins the headword's first
// row, never where a reader's sense leads it or a reader judged it wrong
// there; a feminine alone there takes its masculine in front. Whether one joined.
bool joinEverydaySense(HeadwordRows& of, const RefusedTranslation& refused, AgreementCounts& counts)
{
    const size_t first = of.group.front();
    if (of.rows[first].readerLeads())
        return false;
    QSet<QString> firstTranslations; // of rows of words that take a gender
    for (size_t row : of.group)
        if (inflectsForGender(partOfSpeechMark(of.rows[row].entry.translation)))
            firstTranslations.insert(of.firstOf(row));
    const QString masculineOfFirst = masculineAmong(of.firstOf(first), firstTranslations);
    const std::optional<size_t> best = everydayRowOfOtherBook(of, masculineOfFirst);
    if (!best || !lacksEverydaySense(of, *best, !masculineOfFirst.isEmpty()))
        return false;
    if (refused && refused(of.rows[first].book, of.rows[first].entry.headword, of.firstOf(*best)))
        return false;
    if (!joinAsFirstSense(of.rows[first].entry, of.firstOf(*best)))
        return false;
    counts.example(of.rows[first].entry);
    return true;
}

} // namespace

AgreementCounts orderByAgreement(std::vector<BookRow>& rows, const std::vector<const Book*>& books,
                                 const WordFrequency& frequency, const RefusedTranslation& refused)
{
    SourceAgreement agreement(rows, books, frequency);
    AgreementCounts counts;
    std::map<std::pair<Language, QString>, std::vector<size_t>> ofHeadword = rowsByHeadword(rows, books);
    std::vector<QString> before;
    for (const BookRow& row : rows)
        before.push_back(row.entry.translation);
    orderEachRow(rows, ofHeadword, agreement, counts.idleLines);
    for (size_t i = 0; i < rows.size(); ++i)
        counts.reordered += rows[i].entry.translation != before[i];
    for (auto& [languageAndHeadword, group] : ofHeadword) {
        if (group.size() < 2)
            continue;
        std::stable_sort(group.begin(), group.end(), [&](size_t a, size_t b) { return rows[a].book < rows[b].book; });
        HeadwordRows of{ rows, group, languageAndHeadword.first, languageAndHeadword.second, agreement };
        counts.movedFirst += putCommonerPartFirst(of, counts);
        counts.joined += joinEverydaySense(of, refused, counts);
    }
    return counts;
}

void AgreementCounts::example(const ImportEntry& entry)
{
    if (examples.size() < 8)
        examples << entry.headword + QStringLiteral(" — ") + entry.translation;
}

QString AgreementCounts::summary() const
{
    return QStringLiteral("rows put in the order the books agree on: %1 reordered, %2 given a later row's "
                          "translation first, %3 moved before the other rows of their headword%4")
        .arg(reordered)
        .arg(joined)
        .arg(movedFirst)
        .arg(examples.isEmpty() ? QString() : QStringLiteral(" (e.g. ") + examples.join(QStringLiteral("; ")) + u')');
}

TranslationWeights weighTranslations(const std::vector<BookRow>& rows, const std::vector<const Book*>& books,
                                     const WordFrequency& frequency)
{
    auto agreement = std::make_shared<const SourceAgreement>(rows, books, frequency);
    // A source by its name, with its books' where it has more than one voice.
    std::map<int, QStringList> booksOf;
    std::map<BookSource, QSet<int>> voicesOf;
    for (const Book* book : books) {
        booksOf[voiceOf(*book)] << book->name;
        voicesOf[book->source].insert(voiceOf(*book));
    }
    std::map<int, QString> nameOf;
    for (const Book* book : books) {
        const int voice = voiceOf(*book);
        const QString source = book->isApertium() ? QStringLiteral("Apertium") : QStringLiteral("FreeDict");
        nameOf[voice] = voicesOf[book->source].size() == 1
            ? source
            : source + QStringLiteral(" (") + booksOf[voice].join(QStringLiteral(", ")) + u')';
    }
    const ByLanguage<int> unranked{ frequency.unranked(Language::English), frequency.unranked(Language::Spanish) };
    return [agreement, nameOf, unranked](Language language, const QString& headword, const QString& translation) {
        const Rank rank = agreement->rank(language, headword, translation);
        TranslationWeight weight{ {}, rank.sources, rank.frequency,
                                  rank.frequency < unranked[otherLanguage(language)] };
        const int voices = agreement->voices(language, headword, translation);
        for (const auto& [voice, name] : nameOf)
            if (voices & (1 << voice))
                weight.sources << name;
        return weight;
    };
}
