// ApertiumEntry: the filters and the row format. "#" marks where Apertium
// splits a multi-word lemma for inflection ("take# out"); a reader sees the
// lemma without it.
#include "tools/importer/ApertiumEntry.h"
#include "platform/database/DictionaryCollation.h"

#include <QSet>

#include <algorithm>
#include <map>

namespace {


QString readable(QString lemma)
{
    lemma.remove(u'#');
    // "Pole_person": the part after "_" tells two lemmas apart.
    const qsizetype note = lemma.indexOf(u'_');
    if (note > 0)
        lemma.truncate(note);
    lemma = lemma.simplified();
    // A comma left at the end of a lemma ("en otras palabras,").
    while (lemma.endsWith(u','))
        lemma.chop(1);
    return lemma;
}

bool closedClass(const QStringList& tags)
{
    return !tags.isEmpty() && (tags.first() == u"prn" || tags.first() == u"det");
}

// The generator's form where it is the same word inflected: a form that
// starts with another letter is another word ("concertmaster" → "leader"),
// unless the tags ask for a degree or the feminine, or the word is a
// pronoun or determiner, whose lemma may be no word ("prpers" → "ellos").
QString shown(const QString& lemma, const QStringList& tags, const QString& form)
{
    const QString word = readable(lemma);
    if (form.isEmpty() || word.isEmpty())
        return word;
    static const QString reserved = QStringLiteral("^$@*<>[]{}#\\");
    for (QChar c : form)
        if (reserved.contains(c) && !word.contains(c))
            return word;
    const bool sameStart = form.at(0).toLower() == word.at(0).toLower();
    const bool changes = tags.contains(QStringLiteral("comp")) || tags.contains(QStringLiteral("sup"))
        || tags.contains(QStringLiteral("f")) || closedClass(tags);
    return sameStart || changes ? form.simplified() : word;
}

// A phrase of the lexicon cut short: it ends in an article ("en la", "of
// the") or in two prepositions ("en fila de a", of "en fila de a dos").
bool cutShort(const QString& phrase)
{
    static const QSet<QString> articles = { "el", "la", "los", "las", "una", "unos", "unas", "the", "an" };
    static const QSet<QString> prepositions = { "a", "de", "en", "con", "por" };
    const QStringList words = phrase.toLower().split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 2)
        return false;
    const QString& last = words.last();
    return articles.contains(last) || (prepositions.contains(last) && prepositions.contains(words[words.size() - 2]));
}

// "mismo" agreeing with the pronoun it follows ("ella misma").
QString spanishSelf(const QStringList& tags)
{
    const bool feminine = tags.contains(QStringLiteral("f"));
    const bool plural = tags.contains(QStringLiteral("pl"));
    return plural ? (feminine ? QStringLiteral("mismas") : QStringLiteral("mismos"))
                  : (feminine ? QStringLiteral("misma") : QStringLiteral("mismo"));
}

// The Spanish reflexive clitic of a person and number ("se" for the third).
QString spanishReflexive(const QStringList& tags)
{
    const bool plural = tags.contains(QStringLiteral("pl"));
    if (tags.contains(QStringLiteral("p1")))
        return plural ? QStringLiteral("nos") : QStringLiteral("me");
    if (tags.contains(QStringLiteral("p2")))
        return plural ? QStringLiteral("os") : QStringLiteral("te");
    return QStringLiteral("se");
}

// An English reflexive ("herself prn ref p3") whose translation is a
// Spanish personal pronoun: Spanish says it with "mismo" or with the clitic.
bool reflexiveIntoSpanish(const ApertiumPair& pair)
{
    return closedClass(pair.sourceTags) && pair.sourceTags.contains(QStringLiteral("ref"))
        && pair.target == u"prpers" && pair.targetTags.contains(QStringLiteral("tn"));
}

bool hasDigit(const QString& s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
}

bool before(const QString& a, const QString& b)
{
    return compareDictionaryOrder(a.toUtf8(), b.toUtf8()) < 0;
}

const QString kSameReading = QStringLiteral("left out: reads the same in both languages (a name or no word of both)");
const QString kCognate = QStringLiteral("kept: reads the same, a word of both languages");
const QString kLexiconTag = QStringLiteral("left out: a lexicon tag, not a word");

} // namespace

bool isLexiconTag(const QString& text)
{
    // Apertium's tags that are no word of either language, and its stand-in
    // lemma for the personal pronouns.
    static const QSet<QString> tags = {
        "prpers", "prn", "vblex", "vbser", "vbhaver", "vbmod", "vaux", "vbdo", "cnjcoo", "cnjsub", "cnjadv",
        "preadv", "predet", "np", "adj", "adv", "det", "num", "ij", "pr", "n", "sg", "pl", "sp", "GD", "ND",
        "mf", "nt", "acr", "itg", "qnt", "ind", "dem", "tn", "obj", "subj", "enc", "p1", "p2", "p3",
        "sint", "pri", "pii", "ifi", "inf", "pp", "ger", "cni", "fti", "prs", "pres", "rel",
        "ord", "aa", "nn",
    };
    return tags.contains(text.trimmed());
}

bool cognateCandidate(const ApertiumPair& pair)
{
    const QString word = readable(pair.source);
    return !word.isEmpty() && word.compare(readable(pair.target), Qt::CaseInsensitive) == 0
        && !pair.sourceTags.contains(QStringLiteral("np")) && !pair.sourceTags.contains(QStringLiteral("acr"))
        && !pair.targetTags.contains(QStringLiteral("np"))
        && std::all_of(word.begin(), word.end(), [](QChar c) { return c.isLetter() || c == u' ' || c == u'-'; });
}

std::optional<ApertiumPair> parseApertiumLine(const QString& line)
{
    return ApertiumLineParser().parse(line);
}

std::optional<ApertiumPair> ApertiumLineParser::parse(QStringView line)
{
    const QList<QStringView> fields = line.split(u'\t');
    if (fields.size() != 4 && fields.size() != 6)
        return std::nullopt;
    const bool forms = fields.size() == 6;
    return ApertiumPair{ fields[0].toString(), tags(fields[1]), fields[2].toString(), tags(fields[3]),
                         forms ? fields[4].toString() : QString(), forms ? fields[5].toString() : QString() };
}

QStringList ApertiumLineParser::tags(QStringView text)
{
    const QString key = text.toString();
    auto found = m_tags.constFind(key);
    if (found == m_tags.constEnd())
        found = m_tags.insert(key, key.split(u' ', Qt::SkipEmptyParts));
    return found.value();
}

namespace {

struct LexiconRow
{
    QString headword;
    QString label;
    QStringList translations;
};

// Keyed by headword and part of speech (its label, or the tag itself
// when it has none), so "hungry<adj>" and "hungry<adj><sint>" share a row.
using LexiconRows = std::map<std::pair<QString, QString>, LexiconRow>;

// Gives the pair's translation to the row of its headword and part of
// speech, or counts the pair as left out.
void addPair(const ApertiumPair& pair, const WordOfBoth& wordOfBoth, LexiconRows& rows, ApertiumRows& result)
{
    const QString headword = shown(pair.source, pair.sourceTags, pair.sourceForm);
    const QString translation = shown(pair.target, pair.targetTags, pair.targetForm);
    const QString tag = pair.sourceTags.value(0);
    const bool numeral = pair.sourceTags.contains(QStringLiteral("num")) && hasDigit(headword);
    if (isLexiconTag(headword) || isLexiconTag(translation)) {
        ++result.leftOut;
        ++result.reasons[kLexiconTag];
        return;
    }
    if (headword.compare(translation, Qt::CaseInsensitive) == 0 && !numeral) {
        if (!wordOfBoth || !cognateCandidate(pair) || !wordOfBoth(headword)) {
            ++result.leftOut;
            ++result.reasons[kSameReading];
            return;
        }
        ++result.reasons[kCognate];
    }
    if (headword.isEmpty() || translation.isEmpty() || numeral || cutShort(headword) || cutShort(translation)
        || !fitsField(headword, kHeadwordMax)) {
        ++result.leftOut;
        return;
    }
    const QString label = partOfSpeechLabel(tag);
    LexiconRow& row = rows[{ headword, label.isEmpty() ? tag : label }];
    row.headword = headword;
    row.label = label;
    QStringList translations;
    if (reflexiveIntoSpanish(pair))
        translations << translation + u' ' + spanishSelf(pair.targetTags)
                     << spanishReflexive(pair.targetTags) + QStringLiteral(" (reflexive)");
    else
        translations << translation;
    for (const QString& t : translations)
        if (!row.translations.contains(t))
            row.translations << t;
}

// The row's label, then its translations, numbered when several: whole
// translations only, as many as the field holds.
QString lexiconRowText(const LexiconRow& row)
{
    const QString lead = row.label.isEmpty() ? QString() : row.label + u' ';
    if (row.translations.size() == 1)
        return lead + row.translations.first();
    QString text;
    for (qsizetype i = 0; i < row.translations.size(); ++i) {
        const QString next =
            (i == 0 ? lead : text + QStringLiteral("; ")) + QStringLiteral("%1. ").arg(i + 1) + row.translations[i];
        if (!fitsField(next, kTranslationMax))
            break;
        text = next;
    }
    return text;
}

} // namespace

ApertiumRows apertiumRows(const std::vector<ApertiumPair>& pairs, const WordOfBoth& wordOfBoth)
{
    LexiconRows rows;
    ApertiumRows result;
    for (const ApertiumPair& pair : pairs)
        addPair(pair, wordOfBoth, rows, result);

    std::vector<LexiconRow> ordered;
    for (auto& [key, row] : rows)
        ordered.push_back(std::move(row));
    std::stable_sort(ordered.begin(), ordered.end(), [](const LexiconRow& a, const LexiconRow& b) {
        if (a.headword != b.headword)
            return before(a.headword, b.headword);
        return a.label < b.label;
    });
    for (LexiconRow& row : ordered) {
        std::sort(row.translations.begin(), row.translations.end(), before);
        const QString text = lexiconRowText(row);
        if (text.isEmpty() || !fitsField(text, kTranslationMax)) {
            ++result.leftOut;
            continue;
        }
        (row.headword.contains(u' ') ? result.phrases : result.entries).push_back({ row.headword, text, QString() });
    }
    return result;
}

bool turnsRound(const ApertiumPair& pair)
{
    // A reflexive turned round would read "ellas — themselves".
    return closedClass(pair.sourceTags) && closedClass(pair.targetTags) && !pair.sourceForm.isEmpty()
        && !pair.targetForm.isEmpty() && !pair.sourceTags.contains(QStringLiteral("ref"))
        && !pair.targetTags.contains(QStringLiteral("ref"));
}

ApertiumPair turnedRound(const ApertiumPair& pair)
{
    return { pair.target, pair.targetTags, pair.source, pair.sourceTags, pair.targetForm, pair.sourceForm };
}

// The labels a dictionary reader knows, by first tag.
static const std::map<QString, QString>& partOfSpeechLabels()
{
    static const std::map<QString, QString> labels = {
        { "n", "n." },        { "np", "prop. n." }, { "vblex", "v." },   { "vbser", "v." },
        { "vbhaver", "v." },  { "vbmod", "v." },    { "vaux", "v." },    { "vbdo", "v." },
        { "adj", "adj." },    { "adv", "adv." },    { "preadv", "adv." }, { "pr", "prep." },
        { "prn", "pron." },   { "det", "det." },    { "predet", "det." }, { "ij", "interj." },
        { "cnjcoo", "conj." }, { "cnjsub", "conj." }, { "cnjadv", "conj." }, { "num", "num." },
    };
    return labels;
}

QString partOfSpeechLabel(const QString& tag)
{
    const auto found = partOfSpeechLabels().find(tag);
    return found == partOfSpeechLabels().end() ? QString() : found->second;
}

namespace {

// The labels as a row starts with them, longest first, made once: every
// row's text is asked for its mark, many times over.
const QStringList& markLeads()
{
    static const QStringList leads = [] {
        QStringList all;
        for (const auto& [tag, label] : partOfSpeechLabels())
            all << label + u' ';
        std::stable_sort(all.begin(), all.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
        return all;
    }();
    return leads;
}

} // namespace

QString partOfSpeechMark(const QString& row)
{
    // The longest, so "prop. n. " wins over a shorter label it starts with.
    for (const QString& lead : markLeads())
        if (row.size() > lead.size() && row.startsWith(lead))
            return lead;
    return QString();
}
