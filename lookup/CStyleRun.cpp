// One style run and the merge of two overlapping runs.
#include "lookup/CStyleRun.h"

#include "lookup/CStyleData.h"

#include <algorithm>

CStyleRun::CStyleRun(qint32 start, qint32 length)
    : Start(start), Length(length)
{
}

CStyleData CStyleRun::sum(const CStyleRun& other) const
{
    const CStyleRun& a = *this;
    const CStyleRun& b = other;
    const qint32 aLast = a.Start + a.Length - 1;
    const qint32 bLast = b.Start + b.Length - 1;
    const qint32 lo = std::min(aLast, bLast);
    const qint32 hi = std::max(aLast, bLast);

    CStyleData pieces;
    if (a.Start < b.Start) {
        CStyleRun lead = a;
        lead.Length = b.Start - a.Start;
        pieces.append(lead);
    }
    CStyleRun overlap = b;
    overlap.Length = lo - b.Start + 1;
    overlap.Bold = a.Bold || b.Bold;
    overlap.Italic = a.Italic || b.Italic;
    pieces.append(overlap);
    if (aLast != bLast) {
        // The trailing piece lies in one run alone and looks like that run;
        // when b ends later, a no longer covers it.
        CStyleRun trail = aLast > bLast ? a : b;
        trail.Start = lo + 1;
        trail.Length = hi - lo;
        pieces.append(trail);
    }
    return pieces;
}

bool CStyleRun::sameLook(const CStyleRun& o) const
{
    return TextFont == o.TextFont && TextSize == o.TextSize && TextColor == o.TextColor
        && Bold == o.Bold && Italic == o.Italic;
}

bool operator==(const CStyleRun& a, const CStyleRun& b)
{
    return a.Start == b.Start && a.Length == b.Length && a.sameLook(b);
}
