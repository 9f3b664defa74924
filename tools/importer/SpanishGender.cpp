// SpanishGender: told by the endings alone, among the words of one row.
#include "tools/importer/SpanishGender.h"

bool inflectsForGender(const QString& mark)
{
    return mark == u"adj. " || mark == u"det. " || mark == u"pron. ";
}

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
