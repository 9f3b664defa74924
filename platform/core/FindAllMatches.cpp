// FindAllMatches: repeated RegEx searches over one text.
#include "platform/core/FindAllMatches.h"

void FindAllMatches(RegEx& re, const QByteArray& text, qint32 start, QList<RegExMatch>& matches)
{
    matches.clear();
    qsizetype position = start;
    while (position <= text.size()) {
        std::optional<RegExMatch> match = re.Search(text, static_cast<qint32>(position));
        if (!match)
            break;
        const qsizetype matchStart = match->SubExpressionStartB(0);
        const qsizetype length = match->SubExpressionString(0).size();
        matches.append(*match);
        // An empty match would be found again at the same place forever.
        position = length > 0 ? matchStart + length : RegEx::nextCharacter(text, matchStart);
    }
}
