// AmericanSpelling: tries the regular changes at every place in the word,
// one change first, then two ("manoeuvre" → "maneuvre" → "maneuver").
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
};

// In the order they are tried; the first word the American dictionary knows wins.
constexpr Change kChanges[] = {
    { "our", "or" },   { "grey", "gray" }, { "ogue", "og" }, { "red", "ered", 3 }, { "ring", "ering", 3 },
    { "re", "er", 3 }, { "is", "iz" },     { "ys", "yz" },   { "ence", "ense" },   { "mme", "m" },
    { "ll", "l" },     { "l", "ll" },      { "ae", "e" },    { "oe", "e" },        { "oul", "ol" },
    { "eing", "ing" },
};

// Every word one change makes of `word`.
QStringList changed(const QString& word)
{
    QStringList words;
    for (const Change& change : kChanges) {
        const QString from = QString::fromLatin1(change.british);
        const QString to = QString::fromLatin1(change.american);
        for (qsizetype at = word.indexOf(from, change.from); at >= 0; at = word.indexOf(from, at + 1)) {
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
