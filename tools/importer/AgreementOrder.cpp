// AgreementOrder: a row is taken apart into mark, senses and synonyms, put
// back in the new order, and left as it is whenever putting it back
// unchanged would not give its text again (a comma inside brackets, an odd
// numbering), so no translation can be lost or split.
#include "tools/importer/AgreementOrder.h"
#include "tools/importer/ApertiumEntry.h"
#include "tools/importer/RowText.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <bit>
#include <map>
#include <optional>
#include <tuple>

namespace {

struct SplitTranslation
{
    QString mark; // "v. ", "adj. " or none
    bool numbered = false;
    std::vector<QStringList> senses;

    QString text() const
    {
        QStringList parts;
        for (size_t i = 0; i < senses.size(); ++i)
            parts << (numbered ? QStringLiteral("%1. ").arg(i + 1) : QString()) + senses[i].join(QStringLiteral(", "));
        return mark + parts.join(QStringLiteral("; "));
    }
};

std::optional<SplitTranslation> splitForAgreement(const QString& translation)
{
    static const QRegularExpression numberPattern(QStringLiteral("^(\\d+)\\. "));
    SplitTranslation split;
    split.mark = partOfSpeechMark(translation);
    const QString rest = translation.mid(split.mark.size());
    const QStringList pieces = rest.split(QStringLiteral("; "));
    split.numbered = pieces.first().startsWith(QStringLiteral("1. "));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        QString piece = pieces[i];
        const QRegularExpressionMatch number = numberPattern.match(piece);
        if (number.hasMatch() != split.numbered || (split.numbered && number.captured(1).toInt() != i + 1))
            return std::nullopt;
        piece.remove(0, number.capturedLength());
        const QStringList synonyms = piece.split(QStringLiteral(", "));
        for (const QString& synonym : synonyms)
            if (synonym.trimmed().isEmpty() || synonym.count(u'(') != synonym.count(u')'))
                return std::nullopt;
        split.senses.push_back(synonyms);
    }
    if (split.text() != translation)
        return std::nullopt;
    return split;
}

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

QString agreementPairKey(int language, const QString& headword, const QString& translation)
{
    return language == 0 ? headword + u'\t' + withoutPronoun(translation)
                         : translation + u'\t' + withoutPronoun(headword);
}

QString agreementPlaceKey(int language, const QString& headword, const QString& translation)
{
    return QString::number(language) + u'\t' + headword + u'\t' + translation;
}

// What the books say of each pair of an English and a Spanish word.
class SourceAgreement
{
public:
    SourceAgreement(const std::vector<std::pair<ImportEntry, size_t>>& rows, const std::vector<AgreementBook>& books)
    {
        for (const auto& [entry, book] : rows) {
            const AgreementBook& from = books[book];
            const QString headword = entry.headword.toLower();
            countWords(headword);
            countWords(entry.translation.toLower());
            const QStringList alternatives = splitAlternatives(entry.translation);
            for (qsizetype i = 0; i < alternatives.size(); ++i) {
                const QString translation = agreementKey(alternatives[i]);
                if (from.language < 0) {
                    // A phrase book's row, of either language: both ways round.
                    books_[agreementPairKey(0, headword, translation)] |= 1 << (4 + from.lexicon);
                    books_[agreementPairKey(1, headword, translation)] |= 1 << (4 + from.lexicon);
                    continue;
                }
                books_[agreementPairKey(from.language, headword, translation)] |= 1 << (from.language * 2 + from.lexicon);
                int& place = place_.insert(agreementPlaceKey(from.language, headword, translation), int(i)).value();
                place = std::min(place, int(i));
            }
        }
    }

    // Sorts before: more books pair them, then the translation's own rows
    // give the headword sooner, then its words are commoner in the books.
    std::tuple<int, int, int> rank(int language, const QString& headword, const QString& alternative) const
    {
        const QString word = headword.toLower();
        const QString translation = agreementKey(alternative);
        const int books = std::popcount(unsigned(books_.value(agreementPairKey(language, word, translation))));
        return { -books, place_.value(agreementPlaceKey(1 - language, translation, word), 1000), -commonness(translation) };
    }

    int books(int language, const QString& headword, const QString& alternative) const
    {
        return -std::get<0>(rank(language, headword, alternative));
    }

private:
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
    QHash<QString, int> books_; // English word, Spanish word → a bit per book of words that pairs them
    QHash<QString, int> place_; // language, headword, translation → first place among its row's translations
    QHash<QString, int> uses_;  // word, small letters → occurrences in every row
};

// Puts the row's translations in the order the books agree on; whether any moved.
bool reorderByAgreement(ImportEntry& entry, int language, const SourceAgreement& agreement)
{
    std::optional<SplitTranslation> split = splitForAgreement(entry.translation);
    if (!split)
        return false;
    using Rank = std::tuple<int, int, int>;
    QHash<QString, Rank> ranks;
    for (const QStringList& synonyms : split->senses)
        for (const QString& synonym : synonyms)
            ranks.insert(synonym, agreement.rank(language, entry.headword, synonym));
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
// when the field holds it.
bool joinAsFirstSense(ImportEntry& first, const QString& joined)
{
    std::optional<SplitTranslation> split = splitForAgreement(first.translation);
    if (!split)
        return false;
    split->senses.insert(split->senses.begin(), QStringList{ joined });
    split->numbered = true;
    const QString text = split->text();
    if (!fitsField(text, kTranslationMax))
        return false;
    first.translation = text;
    return true;
}

// Puts the row `best` first among the rows of its headword in its book
// (`group`, ascending), the others after it in their order; returns the
// place it now has.
size_t moveFirstInBook(std::vector<std::pair<ImportEntry, size_t>>& rows, const std::vector<size_t>& group, size_t best)
{
    // Rows of one headword in one book show in the order they are written.
    std::vector<size_t> sameBook;
    for (size_t row : group)
        if (rows[row].second == rows[best].second)
            sameBook.push_back(row);
    const std::vector<size_t> places = sameBook; // ascending, as the group
    const auto at = std::find(sameBook.begin(), sameBook.end(), best);
    std::rotate(sameBook.begin(), at, std::next(at));
    std::vector<std::pair<ImportEntry, size_t>> moved;
    for (size_t row : sameBook)
        moved.push_back(rows[row]);
    for (size_t i = 0; i < places.size(); ++i)
        rows[places[i]] = moved[i];
    return places.front();
}

} // namespace

AgreementCounts orderByAgreement(std::vector<std::pair<ImportEntry, size_t>>& rows,
                                 const std::vector<AgreementBook>& books, const RefusedTranslation& refused)
{
    const SourceAgreement agreement(rows, books);
    AgreementCounts counts;
    auto example = [&counts](const ImportEntry& entry) {
        if (counts.examples.size() < 8)
            counts.examples << entry.headword + QStringLiteral(" — ") + entry.translation;
    };
    // By language and headword, the rows in the order the look-up shows them.
    std::map<std::pair<int, QString>, std::vector<size_t>> ofHeadword;
    for (size_t i = 0; i < rows.size(); ++i) {
        auto& [entry, book] = rows[i];
        const int language = books[book].language;
        if (language < 0)
            continue;
        if (reorderByAgreement(entry, language, agreement))
            ++counts.reordered;
        ofHeadword[{ language, entry.headword }].push_back(i);
    }

    for (auto& [languageAndHeadword, group] : ofHeadword) {
        if (group.size() < 2)
            continue;
        // Named apart: clang 14 lets no lambda capture a structured binding.
        const int language = languageAndHeadword.first;
        const QString headword = languageAndHeadword.second;
        std::stable_sort(group.begin(), group.end(), [&](size_t a, size_t b) { return rows[a].second < rows[b].second; });
        auto firstOf = [&](size_t row) { return splitAlternatives(rows[row].first.translation).value(0); };
        const auto rankOf = [&](size_t row) { return agreement.rank(language, headword, firstOf(row)); };
        const size_t first = group.front();
        // On a tie a row of another book, which may show what the first lacks.
        auto preference = [&](size_t row) {
            const auto [agreeing, place, common] = rankOf(row);
            return std::tuple(agreeing, rows[row].second == rows[first].second, place, common);
        };
        size_t best = first;
        for (size_t row : group)
            if (preference(row) < preference(best))
                best = row;
        const int bestBooks = agreement.books(language, headword, firstOf(best));
        const int firstBooks = agreement.books(language, headword, firstOf(first));
        // More books agree on the later row's translation, or as many, the
        // first row shares no translation with it and another book confirms it.
        const bool otherBook = rows[best].second != rows[first].second;
        if (!(bestBooks > firstBooks
              || (otherBook && bestBooks == firstBooks && bestBooks >= 2 && sharesNoTranslation(rows[first].first, rows[best].first))))
            continue;
        if (!otherBook) {
            ++counts.movedFirst;
            example(rows[moveFirstInBook(rows, group, best)].first);
            continue;
        }
        const QString firstMark = splitForAgreement(rows[first].first.translation).value_or(SplitTranslation()).mark;
        const QString bestMark = splitForAgreement(rows[best].first.translation).value_or(SplitTranslation()).mark;
        if ((!firstMark.isEmpty() && firstMark != bestMark)
            || (refused && refused(rows[first].second, rows[first].first.headword, firstOf(best))))
            continue;
        if (joinAsFirstSense(rows[first].first, firstOf(best))) {
            ++counts.joined;
            example(rows[first].first);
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
