// Result field click rules: the word rule's letter set, marker counts and the
// web-search addresses.
#include "mainwindow/ResultFieldClicks.h"

#include <QUrl>

namespace ResultFieldClicks {

namespace {

// The word rule's letters, as the old field's Mac Roman set listed them
// (126 characters; the repeated "-" is harmless).
const QString& letters()
{
    static const QString set = QString::fromUtf8(
        "0123456789-@ABCDEFGHIJKLMNOPQRSTUVWXYZ-abcdefghijklmnopqrstuvwxyz-"
        "ÄÅÇÉÑÖÜ-áàâäãåçéè-êëíìîïñóòôöõúùûüÀÃÕŒœÿŸ-ﬁﬂ-ÂÊÁËÈÍÎÏÌÓÔÒÚÛÙ");
    return set;
}

} // namespace

bool isDoubleClick(qint64 now, qint64 lastClick, int interval)
{
    return now - lastClick <= interval;
}

bool isNotAletter(QChar c)
{
    return !letters().contains(c);
}

Span wordAround(const QString& text, int caret)
{
    const int length = int(text.size());
    // A caret outside the text is pulled to its nearest end, so both scans below start inside
    // 0..length.
    caret = qBound(0, caret, length);
    int start = caret;
    // Each scan stops at the first non-letter; e.g. in "a cat." with caret 3, start walks back to
    // 2 and end forward to 5, giving start 2, length 3.
    while (start > 0 && !isNotAletter(text.at(start - 1)))
        --start;
    int end = caret;
    while (end < length && !isNotAletter(text.at(end)))
        ++end;
    return Span{start, end - start};
}

int markerCount(const QString& text, int caret, QStringView marker)
{
    int n = 0;
    // Only starts before the caret count, though a marker may run past it: in "] G" with caret 1,
    // i takes only 0 and the count is 1.
    const int last = std::min(caret, int(text.size())) - 1;
    for (int i = 0; i <= last; ++i) {
        if (QStringView(text).mid(i, marker.size()) == marker)
            ++n;
    }
    return n;
}

bool separatorNear(const QString& text, int caret)
{
    static const QString separator = QStringLiteral(" | ");
    // Starts are tried from caret-1 down to caret-10, never below 0; a caret of 3 tries only 2, 1
    // and 0.
    for (int i = caret - 1; i >= caret - 10 && i >= 0; --i) {
        if (QStringView(text).mid(i, separator.size()) == separator)
            return true;
    }
    return false;
}

bool entryInRecords(int entry, int recordCount)
{
    // Integer division drops a trailing partial entry: 10 records hold entries 1 and 2 only.
    return entry >= 1 && entry <= recordCount / 4;
}

QString webSearchAddress(const QString& headword, bool images)
{
    // The encoded bytes are all ASCII, so reading them as Latin-1 loses nothing.
    const QString w = QString::fromLatin1(QUrl::toPercentEncoding(headword));
    if (images)
        return QStringLiteral("https://images.google.com/images?hl=en&q=") + w
               + QStringLiteral("&btnG=Search+Images&gbv=2");
    return QStringLiteral("https://www.google.com/search?hl=en&q=") + w + QStringLiteral("&btnG=Google+Search");
}

} // namespace ResultFieldClicks
