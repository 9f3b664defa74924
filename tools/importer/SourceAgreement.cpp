// SourceAgreement: pairs are keyed English word first, a Spanish verb as
// its plain infinitive; a translation's words are split at anything not a
// letter.
#include "tools/importer/SourceAgreement.h"
#include "tools/importer/RowText.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <bit>
#include <tuple>

namespace {

// A Spanish verb as its plain infinitive, so "comerse" agrees with "comer".
QString withoutPronoun(const QString& spanish)
{
    // The verb must have at least one letter before its "-ar", "-er", "-ir" or "-ír", so "comerse"
    // gives "comer", while "irse" and any phrase stay as they are.
    static const QRegularExpression pronominal(QStringLiteral("^(\\w+[aeií]r)se$"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    QString word = spanish;
    word.replace(pronominal, QStringLiteral("\\1"));
    return word;
}

QString agreementPairKey(Language language, const QString& headword, const QString& translation)
{
    // English comes first whichever side the headword is on, so the rows "comerse — eat" and "eat
    // — comerse" share the key "eat\tcomer".
    return language == Language::English ? headword + u'\t' + withoutPronoun(translation)
                                         : translation + u'\t' + withoutPronoun(headword);
}

// The singular of a Spanish plural among `headwords` ("noticias":
// "noticia"; "canciones": "canción" is not told), or none.
QString singularAmong(const QString& word, const QSet<QString>& headwords)
{
    // Words shorter than four letters, such as "mes", get none.
    if (!word.endsWith(u's') || word.size() < 4)
        return {};
    for (const QString& singular : { word.chopped(1), word.chopped(2) })
        if ((singular.size() == word.size() - 1 || word.endsWith(QStringLiteral("es"))) && headwords.contains(singular))
            return singular;
    return {};
}

const QRegularExpression& wordBreak()
{
    // One compiled pattern is shared; Unicode properties make "ñ" and "á" word letters, so "año"
    // is not split.
    static const QRegularExpression nonWord(QStringLiteral("[^\\w]+"), QRegularExpression::UseUnicodePropertiesOption);
    return nonWord;
}

// The languages a book's headwords may be of: a phrase book holds both.
std::vector<Language> headwordLanguages(const Book& book)
{
    if (book.language)
        return { *book.language };
    // A phrase book's headword may be of either language, so its pairs are stored under both keys.
    return { Language::English, Language::Spanish };
}

} // namespace

QString agreementKey(const QString& alternative)
{
    // The pattern removes text up to the first ")" after each "("; simplified() then joins the
    // blanks left behind: "Se (reflexive) " gives "se".
    static const QRegularExpression note(QStringLiteral("\\([^)]*\\)"));
    QString key = alternative;
    key.remove(note);
    return key.simplified().toLower();
}

bool Rank::operator<(const Rank& other) const
{
    // Negating sources and inBooks puts the higher counts first; lower frequency ranks, fewer
    // words and non-feminine (false before true) come next, in that order.
    return std::tuple(-sources, frequency, words, -inBooks, feminine)
        < std::tuple(-other.sources, other.frequency, other.words, -other.inBooks, other.feminine);
}

SourceAgreement::SourceAgreement(const std::vector<BookRow>& rows, const std::vector<const Book*>& books,
                                 const WordFrequency& frequency)
    : frequency_(frequency)
{
    // The Spanish headwords are gathered in a pass of their own, so that a plural finds its
    // singular whatever the rows' order.
    QSet<QString> spanishHeadwords;
    for (const BookRow& row : rows)
        if (books[row.book]->language == Language::Spanish)
            spanishHeadwords.insert(row.entry.headword.toLower());
    for (const BookRow& row : rows) {
        const Book& from = *books[row.book];
        // Apertium sets bit 1 and FreeDict bit 2; OR-ing means that a pair repeated within one
        // source still counts once.
        const int voice = 1 << voiceOf(from);
        const QString headword = row.entry.headword.toLower();
        // The counts are in small letters over every headword and translation, for commonness().
        countWords(headword);
        countWords(row.entry.translation.toLower());
        // A Spanish plural's row speaks for its singular too ("noticias
        // — news" for "noticia").
        const QString singular =
            from.language == Language::Spanish ? singularAmong(headword, spanishHeadwords) : QString();
        for (const QString& alternative : splitAlternatives(row.entry.translation)) {
            const QString translation = agreementKey(alternative);
            for (Language language : headwordLanguages(from))
                sources_[agreementPairKey(language, headword, translation)] |= voice;
            if (!singular.isEmpty())
                sources_[agreementPairKey(Language::Spanish, singular, translation)] |= voice;
        }
    }
}

int voiceOf(const Book& book)
{
    return book.isApertium() ? 0 : 1;
}

int SourceAgreement::voices(Language language, const QString& headword, const QString& alternative) const
{
    // A pair no source gives yields 0.
    return sources_.value(agreementPairKey(language, headword.toLower(), agreementKey(alternative)));
}

Rank SourceAgreement::rank(Language language, const QString& headword, const QString& alternative) const
{
    const QString translation = agreementKey(alternative);
    const QString word = headword.toLower();
    Rank rank;
    // The bits set are the sources: 3 (both) gives 2.
    rank.sources = std::popcount(unsigned(sources_.value(agreementPairKey(language, word, translation))));
    // The translation is in the language other than the headword's, so its frequency is looked up
    // there.
    rank.frequency = frequencyOf(otherLanguage(language), translation);
    rank.inBooks = commonness(translation);
    // The key has single blanks after simplified(), so "throw out" counts 2 words.
    rank.words = int(translation.count(u' ')) + 1;
    return rank;
}

int SourceAgreement::frequencyOf(Language language, const QString& text) const
{
    QHash<QString, int>& known = rankOf_[language];
    const auto found = known.constFind(text);
    // The cache is mutable so this const lookup can fill it; insert returns where the new rank was
    // stored.
    return found != known.cend() ? *found : *known.insert(text, frequency_.rank(language, text));
}

void SourceAgreement::countWords(const QString& text)
{
    for (const QString& word : text.split(wordBreak(), Qt::SkipEmptyParts))
        ++uses_[word];
}

// How often the rarest word of the translation occurs in the books.
int SourceAgreement::commonness(const QString& translation) const
{
    // A -1 marks "no word yet", so a text with no letters yields 0, as does any word the rows
    // never used.
    int rarest = -1;
    for (const QString& word : translation.split(wordBreak(), Qt::SkipEmptyParts))
        rarest = rarest < 0 ? uses_.value(word) : std::min(rarest, uses_.value(word));
    return std::max(rarest, 0);
}
