// The words-not-found list's adding rule.
#include "suggest/UnfoundWordsList.h"

namespace UnfoundWordsList {

void add(QStringList& list, const QString& word)
{
    const QString trimmed = word.trimmed();
    if (trimmed.isEmpty())
        return;
    list.removeIf([&](const QString& listed) { return listed.compare(trimmed, Qt::CaseInsensitive) == 0; });
    list.append(trimmed);
    if (list.size() > kMaxWords)
        list.remove(0, list.size() - kMaxWords);
}

} // namespace UnfoundWordsList
