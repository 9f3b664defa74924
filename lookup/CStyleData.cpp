// Style run list: normalisation into contiguous runs and the style scrap.
#include "lookup/CStyleData.h"

#include "lookup/MStyledText.h"
#include "lookup/StyleMetrics.h"

#include <QtEndian>
#include <algorithm>
#include <numeric>

CStyleData::CStyleData(const QString&)
{
}

void CStyleData::append(const CStyleRun& r)
{
    StyleRun.append(r);
}

void CStyleData::insertMany(qint32 index, const CStyleData& other)
{
    for (qsizetype k = 0; k < other.StyleRun.size(); ++k)
        StyleRun.insert(index + k, other.StyleRun.at(k));
}

// A sweep over every run boundary instead of pairwise merging: pairwise
// merging leaves overlaps when runs nest three deep and gives a trailing
// piece the wrong look. Each piece takes font, size and colour of the
// latest-starting run covering it (the later one in the list on a tie), bold
// and italic from any covering run; a stretch no run covers is plain black
// in the font and size of the piece before it.
void CStyleData::deOverlap()
{
    if (StyleRun.size() < 2)
        return;

    QList<qsizetype> order(StyleRun.size());
    std::iota(order.begin(), order.end(), 0);
    order.removeIf([this](qsizetype i) { return StyleRun.at(i).Length <= 0; });
    std::stable_sort(order.begin(), order.end(), [this](qsizetype x, qsizetype y) {
        return StyleRun.at(x).Start < StyleRun.at(y).Start;
    });

    QList<qint32> cuts;
    for (qsizetype i : order)
        cuts << StyleRun.at(i).Start << StyleRun.at(i).end();
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    QList<CStyleRun> out;
    QList<qsizetype> active;
    qsizetype next = 0;
    for (qsizetype c = 0; c + 1 < cuts.size(); ++c) {
        const qint32 from = cuts.at(c);
        const qint32 to = cuts.at(c + 1);
        while (next < order.size() && StyleRun.at(order.at(next)).Start <= from)
            active.append(order.at(next++));
        active.removeIf([&](qsizetype i) { return StyleRun.at(i).end() <= from; });

        if (active.isEmpty()) {
            CStyleRun gap(from, to - from);
            gap.TextFont = out.last().TextFont;
            gap.TextSize = out.last().TextSize;
            out.append(gap);
            continue;
        }
        qsizetype top = active.first();
        bool bold = false;
        bool italic = false;
        for (qsizetype i : active) {
            const CStyleRun& r = StyleRun.at(i);
            if (r.Start > StyleRun.at(top).Start || (r.Start == StyleRun.at(top).Start && i > top))
                top = i;
            bold = bold || r.Bold;
            italic = italic || r.Italic;
        }
        CStyleRun piece = StyleRun.at(top);
        piece.Start = from;
        piece.Length = to - from;
        piece.Bold = bold;
        piece.Italic = italic;
        out.append(piece);
    }
    StyleRun = out;
}

namespace {
void put16(char* p, qint32 v) { qToBigEndian<qint16>(qint16(v), p); }
void put32(char* p, qint32 v) { qToBigEndian<qint32>(v, p); }
}

QByteArray CStyleData::BinaryData(const StyleMetrics& metrics) const
{
    // The count is a signed 16-bit number; a longer list would wrap it and
    // make the whole scrap unreadable, so the surplus runs are left out.
    const qint32 n = std::min<qint32>(Count(), 32767);
    if (n == 0)
        return QByteArray();
    QByteArray scrap(2 + 20 * n, '\0');
    char* p = scrap.data();
    put16(p, n);
    for (qint32 k = 0; k < n; ++k) {
        const CStyleRun& r = StyleRun.at(k);
        char* e = p + 2 + 20 * k;
        put32(e, r.Start);
        put16(e + 4, metrics.lineHeight(r.TextFont, r.TextSize));
        put16(e + 6, metrics.ascent(r.TextFont, r.TextSize));
        put16(e + 8, MStyledText::GetFontFamilyID(r.TextFont));
        e[10] = char((r.Bold ? 1 : 0) + (r.Italic ? 2 : 0));
        e[11] = 0;
        put16(e + 12, r.TextSize);
        put16(e + 14, r.TextColor.red() * 256);
        put16(e + 16, r.TextColor.green() * 256);
        put16(e + 18, r.TextColor.blue() * 256);
    }
    return scrap;
}

QByteArray CStyleData::BinaryData() const
{
    return BinaryData(QtStyleMetrics());
}
