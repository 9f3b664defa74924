// The words-not-found list's adding rule.
#include "suggest/UnfoundWordsList.h"

#include "prefs/PrefStringArray.h"

#include <algorithm>

namespace UnfoundWordsList {

QString entry(const QString& word)
{
    QString printable;
    printable.reserve(word.size());
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar unit = word.at(i);
        // A lone half of a surrogate pair is no character.
        char32_t c = 0;
        if (unit.isHighSurrogate() && i + 1 < word.size() && word.at(i + 1).isLowSurrogate())
            c = QChar::surrogateToUcs4(unit, word.at(++i));
        else if (!unit.isSurrogate())
            c = unit.unicode();
        if (QChar::isPrint(c))
            printable.append(QStringView(QChar::fromUcs4(c)));
        else
            printable.append(QLatin1Char(' '));
    }
    // Trimmed after the cut too: it may end at a space.
    return PrefStringArray::storedElement(printable.trimmed()).trimmed();
}

void add(QStringList& list, const QString& word)
{
    const QString added = entry(word);
    if (added.isEmpty())
        return;
    // Newest first while repeats are dropped, so each entry keeps its latest place.
    QStringList kept{added};
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        const QString listed = entry(list.at(i));
        if (listed.isEmpty())
            continue;
        const bool repeat = std::any_of(kept.cbegin(), kept.cend(), [&](const QString& k) {
            return k.compare(listed, Qt::CaseInsensitive) == 0;
        });
        if (!repeat)
            kept.append(listed);
        if (kept.size() == kMaxWords)
            break;
    }
    std::reverse(kept.begin(), kept.end());
    list = std::move(kept);
}

} // namespace UnfoundWordsList
