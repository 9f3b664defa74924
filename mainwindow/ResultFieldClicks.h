// The result field's click rules as plain functions of its text and caret:
// which letters a double-click looks up, which entry a link click belongs to,
// which of the two web searches a click means, and the search addresses.
// Carets are 0-based offsets between characters of the field's text.
#pragma once

#include <QString>

namespace ResultFieldClicks {

// Markers the look-up writes where a dictionary name meets the web-search
// texts ("] G") or an edit link ("] S"): their count before the caret is the
// entry's number.
inline constexpr char16_t kWebSearchMarker[] = u"] G";
inline constexpr char16_t kEditLinkMarker[] = u"] S";

// Two mouse-downs make a double-click when the second comes within the
// interval of the first, the interval itself included.
bool isDoubleClick(qint64 now, qint64 lastClick, int interval);

// A letter is any character of the word rule's set: digits, "-" and "@"
// count, and so do the accented letters and ligatures listed there.
bool isNotAletter(QChar c);

// The run of letters around the caret; empty (length 0) when the caret lies
// between two non-letters.
struct Span {
    int start = 0;
    int length = 0;
};
Span wordAround(const QString& text, int caret);

// How many times marker begins before the caret.
int markerCount(const QString& text, int caret, QStringView marker);

// " | " begins at one of the ten characters before the caret: the click lies
// in the image-search text rather than the text search.
bool separatorNear(const QString& text, int caret);

// Entry n has its four record items at 4n-3 .. 4n; a number outside the
// records (no marker before the click, or a marker inside a translation)
// belongs to no entry.
bool entryInRecords(int entry, int recordCount);

// The web text search or image search for a headword, percent-encoded as UTF-8.
QString webSearchAddress(const QString& headword, bool images);

} // namespace ResultFieldClicks
