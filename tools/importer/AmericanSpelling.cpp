// AmericanSpelling: tries the regular changes at every place in the word
// where they may stand, one change first, then two ("manoeuvre" → "maneuvre" → "maneuver").
#include "tools/importer/AmericanSpelling.h"

#include <QStringList>

#include <utility>

namespace {

struct Change
{
    const char* british;
    const char* american;
    // Letters before it at least: an ending, not the prefix of "pre-existing".
    qsizetype from = 0;
    // What may follow it, "|"-separated ("" the word's end); none: anything.
    // An ending's change is one of the word's ending or of a suffix after it,
    // never of letters inside the word ("imprescriptible").
    const char* before = nullptr;
};

// Endings and the suffixes that follow a changed ending.
constexpr const char* kEnd = "|s";
constexpr const char* kReEnd = "|s|d|ment|ments";
constexpr const char* kOurEnd = "|s|ed|ing|er|ers|ite|ites|able|ably|ful|fully|less|al|ally|ism|ist|ists|hood|hoods|"
                                "ly|y|ize|izes|ized|izing|ise|ises|ised|ising|itism";
constexpr const char* kIseEnd = "e|es|ed|er|ers|ing|ation|ations|ational|able";
constexpr const char* kLEnd = "|s|ful|fully|fulness|ment|ments";
constexpr const char* kEnceEnd = "|s|less|lessness";

// In the order they are tried; the first word the American dictionary knows wins.
// A doubled l, ae, oe and oul change anywhere ("callipers", "anaemia", "mould").
constexpr Change kChanges[] = {
    { "our", "or", 0, kOurEnd },     { "grey", "gray" },          { "ogue", "og", 0, kEnd },
    { "red", "ered", 3, "" },        { "ring", "ering", 3, "" },  { "re", "er", 3, kReEnd },
    { "is", "iz", 0, kIseEnd },      { "ys", "yz", 0, kIseEnd },  { "ence", "ense", 0, kEnceEnd },
    { "mme", "m", 0, kEnd },         { "ll", "l" },               { "l", "ll", 0, kLEnd },
    { "ae", "e" },                   { "oe", "e" },               { "oul", "ol" },
    { "eing", "ing", 0, "" },
};

// Whether `rest`, the letters after a change, is one of what may follow it.
bool mayFollow(const Change& change, const QString& rest)
{
    if (!change.before)
        return true;
    return QString::fromLatin1(change.before).split(u'|').contains(rest);
}

// Every word one change makes of `word`.
QStringList changed(const QString& word)
{
    QStringList words;
    for (const Change& change : kChanges) {
        const QString from = QString::fromLatin1(change.british);
        const QString to = QString::fromLatin1(change.american);
        for (qsizetype at = word.indexOf(from, change.from); at >= 0; at = word.indexOf(from, at + 1)) {
            if (!mayFollow(change, word.mid(at + from.size())))
                continue;
            QString other = word;
            other.replace(at, from.size(), to);
            if (!words.contains(other))
                words << other;
        }
    }
    return words;
}

bool isLetters(const QString& word)
{
    for (QChar c : word)
        if (!c.isLetter())
            return false;
    return true;
}

} // namespace

AmericanSpelling::AmericanSpelling(Knows british, Knows american)
    : m_british(std::move(british))
    , m_american(std::move(american))
{
}

QString AmericanSpelling::respelt(const QString& lower) const
{
    const QStringList once = changed(lower);
    for (const QString& word : once)
        if (m_american(word))
            return word;
    for (const QString& first : once)
        for (const QString& word : changed(first))
            if (word != lower && m_american(word))
                return word;
    return {};
}

QString AmericanSpelling::of(const QString& word)
{
    // Names and acronyms in capitals ("NATO") are left alone, and so are
    // short words ("pre", "cul"); a capital first letter is kept ("Centre"
    // → "Center").
    if (word.size() < 4 || !isLetters(word) || word.mid(1) != word.mid(1).toLower())
        return {};
    const auto known = m_known.constFind(word);
    if (known != m_known.constEnd())
        return *known;
    QString american;
    if (m_british(word) && !m_american(word)) {
        const bool capital = word.at(0).isUpper();
        american = respelt(word.toLower());
        if (capital && !american.isEmpty())
            american[0] = american.at(0).toUpper();
    }
    m_known.insert(word, american);
    return american;
}

QString AmericanSpelling::keyFor(const QString& headword)
{
    QString key;
    QString word;
    bool changes = false;
    auto endWord = [&] {
        const QString american = of(word);
        changes = changes || !american.isEmpty();
        key += american.isEmpty() ? word : american;
        word.clear();
    };
    for (QChar c : headword) {
        if (c.isLetter()) {
            word += c;
            continue;
        }
        endWord();
        key += c;
    }
    endWord();
    return changes ? key : QString();
}
