// AgreementOrder: a row is taken apart into mark, senses and synonyms
// (RowText.h), put back in the new order, and left as it is where it cannot
// be taken apart, so no translation can be lost or split.
#include "tools/importer/AgreementOrder.h"
#include "tools/importer/ApertiumEntry.h"
#include "tools/importer/RowText.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <bit>
#include <map>
#include <memory>
#include <optional>
#include <limits>
#include <tuple>

namespace {

// A translation as the other books spell it: small letters, notes in
// brackets left out ("se (reflexive)" is "se").
QString agreementKey(const QString& alternative)
{
    static const QRegularExpression note(QStringLiteral("\\([^)]*\\)"));
    QString key = alternative;
    key.remove(note);
    return key.simplified().toLower();
}

// A Spanish verb as its plain infinitive, so "comerse" agrees with "comer".
QString withoutPronoun(const QString& spanish)
{
    static const QRegularExpression pronominal(QStringLiteral("^(\\w+[aeií]r)se$"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    QString word = spanish;
    word.replace(pronominal, QStringLiteral("\\1"));
    return word;
}

QString agreementPairKey(Language language, const QString& headword, const QString& translation)
{
    return language == Language::English ? headword + u'\t' + withoutPronoun(translation)
                                         : translation + u'\t' + withoutPronoun(headword);
}

// The source a book is read from, its vote: Apertium's lexicons are one
// dictionary read both ways, FreeDict's two files two dictionaries (their
// phrases, of both files, a third voice).
int voiceOf(const Book& book)
{
    if (book.isApertium())
        return 0;
    return !book.language ? 3 : *book.language == Language::English ? 1 : 2;
}

// The singular of a Spanish plural among `headwords` ("noticias":
// "noticia"; "canciones": "canción" is not told), or none.
QString singularAmong(const QString& word, const QSet<QString>& headwords)
{
    if (!word.endsWith(u's') || word.size() < 4)
        return {};
    for (const QString& singular : { word.chopped(1), word.chopped(2) })
        if ((singular.size() == word.size() - 1 || word.endsWith(QStringLiteral("es"))) && headwords.contains(singular))
            return singular;
    return {};
}

// Whether a row's mark is of words that take the gender of their noun
// ("este, esta"), unlike nouns ("manto", "manta").
bool inflectsForGender(const QString& mark)
{
    return mark == u"adj. " || mark == u"det. " || mark == u"pron. ";
}

// The masculine of a Spanish feminine among `words` ("esta": "este";
// "española": "español"; "estas": "estos"), or none.
QString masculineAmong(const QString& word, const QSet<QString>& words)
{
    // The article's masculine is not its stem's.
    if (word == u"la")
        return words.contains(QStringLiteral("el")) ? QStringLiteral("el") : QString();
    if (word.endsWith(QStringLiteral("as")) && word.size() >= 3) {
        const QString stem = word.chopped(2);
        for (const QString& masculine : { stem + QStringLiteral("os"), stem + QStringLiteral("es") })
            if (words.contains(masculine))
                return masculine;
        return {};
    }
    if (!word.endsWith(u'a') || word.size() < 3)
        return {};
    const QString stem = word.chopped(1);
    // "-e" first: "esto" is the neuter beside "este, esta".
    for (const QString& masculine : { stem + u'e', stem + u'o', stem })
        if (words.contains(masculine))
            return masculine;
    return {};
}

// How a translation stands with a headword; sorts before: more sources pair
// them, then it is commoner in everyday use, then it has fewer words
// ("throw" before "throw out"), then its words are commoner in the books,
// then it is the masculine beside its feminine.
struct Rank
{
    int sources = 0;
    int frequency = std::numeric_limits<int>::max(); // 1: the commonest word
    int inBooks = 0;
    int words = 1; // a word before a phrase that holds it ("casa", "en casa")
    bool feminine = false;

    bool operator<(const Rank& other) const
    {
        return std::tuple(-sources, frequency, words, -inBooks, feminine)
            < std::tuple(-other.sources, other.frequency, other.words, -other.inBooks,
                         other.feminine);
    }
};

// Whether `a` is far commoner in everyday use than `b`.
bool farCommoner(const Rank& a, const Rank& b)
{
    constexpr long kTimes = 5;
    return long(a.frequency) * kTimes <= long(b.frequency);
}

// Whether `a` shows a commoner part of speech than `b`: its translation far
// commoner in everyday use, or else more sources agree on it, or as many
// and it is a word where `b` is a phrase ("casa", "en casa").
bool leadsClearly(const Rank& a, const Rank& b)
{
    return farCommoner(a, b)
        || (!farCommoner(b, a) && (a.sources > b.sources || (a.sources == b.sources && a.words < b.words)));
}

// What the sources say of each pair of an English and a Spanish word.
class SourceAgreement
{
public:
    SourceAgreement(const std::vector<BookRow>& rows, const std::vector<const Book*>& books,
                    const WordFrequency& frequency)
        : frequency_(frequency)
    {
        QSet<QString> spanishHeadwords;
        for (const BookRow& row : rows)
            if (books[row.book]->language == Language::Spanish)
                spanishHeadwords.insert(row.entry.headword.toLower());
        for (const BookRow& row : rows) {
            const Book& from = *books[row.book];
            const int voice = 1 << voiceOf(from);
            const QString headword = row.entry.headword.toLower();
            countWords(headword);
            countWords(row.entry.translation.toLower());
            // A Spanish plural's row speaks for its singular too ("noticias
            // — news" for "noticia").
            const QString singular =
                from.language == Language::Spanish ? singularAmong(headword, spanishHeadwords) : QString();
            for (const QString& alternative : splitAlternatives(row.entry.translation)) {
                const QString translation = agreementKey(alternative);
                if (!from.language) {
                    // A phrase book's row, of either language: both ways round.
                    sources_[agreementPairKey(Language::English, headword, translation)] |= voice;
                    sources_[agreementPairKey(Language::Spanish, headword, translation)] |= voice;
                    continue;
                }
                sources_[agreementPairKey(*from.language, headword, translation)] |= voice;
                if (!singular.isEmpty())
                    sources_[agreementPairKey(Language::Spanish, singular, translation)] |= voice;
            }
        }
    }

    // How much the headword is used as the part of speech of the mark; 0: not known.
    double partUses(Language language, const QString& headword, const QString& mark) const
    {
        return frequency_.partUses(language, headword, mark);
    }

    // The sources that pair them, a bit each (voiceOf).
    int voices(Language language, const QString& headword, const QString& alternative) const
    {
        return sources_.value(agreementPairKey(language, headword.toLower(), agreementKey(alternative)));
    }

    Rank rank(Language language, const QString& headword, const QString& alternative) const
    {
        const QString translation = agreementKey(alternative);
        const int sources =
            std::popcount(unsigned(sources_.value(agreementPairKey(language, headword.toLower(), translation))));
        return { sources, frequencyOf(otherLanguage(language), translation), commonness(translation),
                 int(translation.count(u' ')) + 1, false };
    }

private:
    int frequencyOf(Language language, const QString& text) const
    {
        QHash<QString, int>& known = rankOf_[language];
        const auto found = known.constFind(text);
        return found != known.cend() ? *found : *known.insert(text, frequency_.rank(language, text));
    }

    void countWords(const QString& text)
    {
        for (const QString& word : text.split(wordBreak(), Qt::SkipEmptyParts))
            ++uses_[word];
    }

    // How often the rarest word of the translation occurs in the books.
    int commonness(const QString& translation) const
    {
        int rarest = -1;
        for (const QString& word : translation.split(wordBreak(), Qt::SkipEmptyParts))
            rarest = rarest < 0 ? uses_.value(word) : std::min(rarest, uses_.value(word));
        return std::max(rarest, 0);
    }

    static const QRegularExpression& wordBreak()
    {
        static const QRegularExpression nonWord(QStringLiteral("[^\\w]+"), QRegularExpression::UseUnicodePropertiesOption);
        return nonWord;
    }

private:
    const WordFrequency& frequency_;
    QHash<QString, int> sources_; // English word, Spanish word → a bit per source that pairs them
    QHash<QString, int> uses_;    // word, small letters → occurrences in every row
    mutable ByLanguage<QHash<QString, int>> rankOf_; // text → its frequency rank, as asked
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

// Puts the row's translations in the order the books agree on; whether any moved.
bool reorderByAgreement(ImportEntry& entry, Language language, const SourceAgreement& agreement)
{
    std::optional<RowParts> split = splitRow(entry.translation);
    if (!split)
        return false;
    QStringList alternatives;
    for (const QStringList& synonyms : split->senses)
        alternatives << synonyms;
    const QHash<QString, Rank> ranks = ranksOf(alternatives, split->mark, language, entry.headword, agreement);
    auto rankOf = [&ranks](const QString& alternative) { return ranks.value(alternative); };
    std::vector<std::pair<Rank, QStringList>> senses;
    for (QStringList& synonyms : split->senses) {
        std::stable_sort(synonyms.begin(), synonyms.end(),
                         [&](const QString& a, const QString& b) { return rankOf(a) < rankOf(b); });
        senses.push_back({ rankOf(synonyms.first()), synonyms });
    }
    std::stable_sort(senses.begin(), senses.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < senses.size(); ++i)
        split->senses[i] = senses[i].second;
    const QString text = split->text();
    if (text == entry.translation)
        return false;
    entry.translation = text;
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

} // namespace

AgreementCounts orderByAgreement(std::vector<BookRow>& rows, const std::vector<const Book*>& books,
                                 const WordFrequency& frequency, const RefusedTranslation& refused)
{
    const SourceAgreement agreement(rows, books, frequency);
    AgreementCounts counts;
    auto example = [&counts](const ImportEntry& entry) {
        if (counts.examples.size() < 8)
            counts.examples << entry.headword + QStringLiteral(" — ") + entry.translation;
    };
    std::map<std::pair<Language, QString>, std::vector<size_t>> ofHeadword = rowsByHeadword(rows, books);
    for (auto& [languageAndHeadword, group] : ofHeadword)
        for (size_t row : group)
            if (!rows[row].byHand && reorderByAgreement(rows[row].entry, languageAndHeadword.first, agreement))
                ++counts.reordered;

    for (auto& [languageAndHeadword, group] : ofHeadword) {
        if (group.size() < 2)
            continue;
        // Named apart: clang 14 lets no lambda capture a structured binding.
        const Language language = languageAndHeadword.first;
        const QString headword = languageAndHeadword.second;
        std::stable_sort(group.begin(), group.end(), [&](size_t a, size_t b) { return rows[a].book < rows[b].book; });
        auto firstOf = [&](size_t row) { return splitAlternatives(rows[row].entry.translation).value(0); };
        auto rankOf = [&](size_t row) {
            return agreement.rank(language, headword, firstOf(row));
        };
        // Where the frequency list's forms tell, the part of speech the
        // headword is clearly used as more ("drive": v. before n.); else the
        // one whose translation is far commoner, or more sources agree on.
        auto commonerPart = [&](size_t a, size_t b) {
            const QString markA = partOfSpeechMark(rows[a].entry.translation);
            const QString markB = partOfSpeechMark(rows[b].entry.translation);
            const double usesA = markA == markB ? 0 : agreement.partUses(language, headword, markA);
            const double usesB = markA == markB ? 0 : agreement.partUses(language, headword, markB);
            // Used as both alike (every form read either way): not told.
            constexpr double kClearly = 1.5;
            if (usesA > usesB * kClearly || usesB > usesA * kClearly)
                return usesA > usesB;
            return leadsClearly(rankOf(a), rankOf(b));
        };
        // In each book the row of the commoner part of speech first.
        for (size_t i = 0; i < group.size();) {
            size_t end = i;
            size_t best = group[i];
            while (end < group.size() && rows[group[end]].book == rows[group[i]].book) {
                if (commonerPart(group[end], best))
                    best = group[end];
                ++end;
            }
            // A reader's first row stays first.
            if (best != group[i] && !rows[group[i]].byHand) {
                moveFirstInBook(rows, group, best);
                ++counts.movedFirst;
                example(rows[group[i]].entry);
            }
            i = end;
        }
        // The everyday sense of another book's row joins the first row; a
        // feminine alone there takes its masculine in front.
        const size_t first = group.front();
        if (rows[first].byHand)
            continue;
        size_t best = first;
        QSet<QString> firstTranslations; // of rows of words that take a gender
        for (size_t row : group)
            if (inflectsForGender(partOfSpeechMark(rows[row].entry.translation)))
                firstTranslations.insert(firstOf(row));
        const QString masculineOfFirst = masculineAmong(firstOf(first), firstTranslations);
        // The other book's first row, of the commoner part of speech.
        for (size_t row : group)
            if (rows[row].book != rows[first].book && best == first
                && (masculineOfFirst.isEmpty() || firstOf(row) == masculineOfFirst))
                best = row;
        if (best == first)
            continue;
        const Rank bestRank = rankOf(best);
        const Rank firstRank = rankOf(first);
        // More sources agree on it; or, the first row sharing no translation
        // with it, it is far commoner, or as many sources (two or more) agree
        // on it, or as many or one fewer and it is commoner (a FreeDict pair
        // in both files against Apertium's: "comer — lunch", "eat"); or it is
        // the masculine of the first row's feminine.
        const bool masculine = !masculineOfFirst.isEmpty();
        const bool apart = sharesNoTranslation(rows[first].entry, rows[best].entry);
        const bool better = masculine || bestRank.sources > firstRank.sources
            || (apart
                && (farCommoner(bestRank, firstRank) || (bestRank.sources == firstRank.sources && bestRank.sources >= 2)
                    || (bestRank.sources + 1 >= firstRank.sources && bestRank.frequency < firstRank.frequency)));
        if (!better || (refused && refused(rows[first].book, rows[first].entry.headword, firstOf(best))))
            continue;
        if (joinAsFirstSense(rows[first].entry, firstOf(best))) {
            ++counts.joined;
            example(rows[first].entry);
        }
    }
    return counts;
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
