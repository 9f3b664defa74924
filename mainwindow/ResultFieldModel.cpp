// Result field model: byte-offset runs turned into character-position runs.
#include "mainwindow/ResultFieldModel.h"

#include "lookup/StyleScrap.h"

#include <algorithm>

namespace {

// True only when byte i exists and lies within low..high, so a sequence cut short by the end of
// the array counts as ill-formed rather than reading past it.
bool inRange(const QByteArray& utf8, qsizetype i, unsigned char low, unsigned char high)
{
    if (i >= utf8.size())
        return false;
    const auto c = static_cast<unsigned char>(utf8.at(i));
    return c >= low && c <= high;
}

// The bytes of the well-formed UTF-8 character at i, or 0 when there is
// none. Qt's decoder shows each byte of an ill-formed sequence as one
// U+FFFD, so positions must step over those one byte at a time.
qsizetype wellFormedLength(const QByteArray& utf8, qsizetype i)
{
    const auto c = static_cast<unsigned char>(utf8.at(i));
    if (c < 0x80)
        return 1;
    // Lead bytes C0 and C1 are left out because they could only start overlong two-byte forms;
    // they fall through to 0.
    if (c >= 0xC2 && c <= 0xDF)
        return inRange(utf8, i + 1, 0x80, 0xBF) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        // After E0 the second byte must be A0..BF, which rules out overlong forms; after ED it
        // must be 80..9F, which rules out the surrogate range.
        const unsigned char low = c == 0xE0 ? 0xA0 : 0x80, high = c == 0xED ? 0x9F : 0xBF;
        return inRange(utf8, i + 1, low, high) && inRange(utf8, i + 2, 0x80, 0xBF) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        // After F0 the second byte must be 90..BF, and after F4 it must be 80..8F, which keeps
        // every code point at or below U+10FFFF.
        const unsigned char low = c == 0xF0 ? 0x90 : 0x80, high = c == 0xF4 ? 0x8F : 0xBF;
        return inRange(utf8, i + 1, low, high) && inRange(utf8, i + 2, 0x80, 0xBF) && inRange(utf8, i + 3, 0x80, 0xBF)
                   ? 4
                   : 0;
    }
    // Lone continuation bytes (80..BF) and F5..FF start no character.
    return 0;
}

// One character of the decoded text: its bytes and its UTF-16 units.
struct Step
{
    qsizetype bytes;
    int units;
};

Step stepAt(const QByteArray& utf8, qsizetype i)
{
    const qsizetype length = wellFormedLength(utf8, i);
    if (length == 0)
        return {1, 1};
    // Only four-byte characters lie outside the BMP and take a surrogate pair; for example, F0 9F
    // 98 80 gives 4 bytes and 2 units.
    return {length, length == 4 ? 2 : 1};
}

} // namespace

int ResultFieldModel::positionOfByte(const QByteArray& utf8, qsizetype byte)
{
    // Negative offsets count as 0, and offsets past the end count as the whole text.
    byte = std::clamp<qsizetype>(byte, 0, utf8.size());
    int position = 0;
    // For "aé" (61 C3 A9) and byte 2: the step at 0 gives position 1, the step at 1 takes two
    // bytes and gives 2, then i is 3 and the loop stops, so the result is 2.
    for (qsizetype i = 0; i < byte;) {
        const Step step = stepAt(utf8, i);
        position += step.units;
        i += step.bytes;
    }
    return position;
}

bool ResultFieldModel::set(const QByteArray& utf8, const QByteArray& scrap)
{
    // Text is replaced before the scrap is checked, so a rejected scrap still leaves the new text
    // shown, with no runs and an empty scrap().
    m_utf8 = utf8;
    m_text = QString::fromUtf8(utf8);
    m_runs.clear();
    m_scrap.clear();
    const auto decoded = StyleScrap::decode(scrap, utf8.size());
    if (!decoded)
        return false;
    m_scrap = scrap;

    // Character position of every byte offset, in one pass over the text.
    const int textLength = int(m_text.size());
    // One entry per byte offset plus the end. A continuation byte maps to the position after its
    // character, so "aé" gives 0, 1, 2, 2.
    QList<int> positionAt(utf8.size() + 1, 0);
    int position = 0;
    for (qsizetype i = 0; i < utf8.size();) {
        const Step step = stepAt(utf8, i);
        positionAt[i] = position;
        position += step.units;
        for (qsizetype k = i + 1; k < i + step.bytes; ++k)
            positionAt[k] = position;
        i += step.bytes;
    }
    positionAt[utf8.size()] = position;
    QList<int> starts;
    for (const CStyleRun& r : *decoded)
        starts << std::min(positionAt.at(r.Start), textLength);
    for (qsizetype k = 0; k < decoded->size(); ++k) {
        const CStyleRun& r = decoded->at(k);
        Run run;
        run.position = starts.at(k);
        // Each run ends where the next one starts, and the last one ends at the text's end. Starts
        // of 0, 5, 5, 9 over 12 characters give lengths 5, 0, 4, 3.
        const int end = k + 1 < starts.size() ? starts.at(k + 1) : textLength;
        run.length = end - run.position;
        run.font = r.TextFont;
        run.size = r.TextSize;
        run.bold = r.Bold;
        run.italic = r.Italic;
        run.color = r.TextColor;
        // Empty runs are dropped. runAt's binary search needs m_runs to ascend by position, which
        // holds when the scrap's starts ascend.
        if (run.length > 0)
            m_runs.append(run);
    }
    return true;
}

void ResultFieldModel::setPlain(const QString& text)
{
    m_text = text;
    // With no runs and an empty scrap, runAt gives nullptr everywhere and the whole text shows in
    // the field's own style.
    m_utf8 = text.toUtf8();
    m_runs.clear();
    m_scrap.clear();
}

const ResultFieldModel::Run* ResultFieldModel::runAt(int position) const
{
    // Finds the first run that starts after position; the run just before it is the last one
    // starting at or before position.
    auto it = std::upper_bound(m_runs.cbegin(), m_runs.cend(), position,
                               [](int p, const Run& r) { return p < r.position; });
    if (it == m_runs.cbegin())
        return nullptr;
    --it;
    // A position past that run's end falls in a gap; for a run at 3 of length 2, position 5 gives
    // nullptr.
    return position < it->position + it->length ? &*it : nullptr;
}
