// LookupRequest: the result's font metrics, shared by the program's look-up
// and the snapshot tool.
#include "lookup/LookupRequest.h"

#include "lookup/StyleMetrics.h"

void LookupRequest::setResultLook(const QString& font, qint32 size)
{
    fontName = font;
    fontSize = size;
    const FixedStyleMetrics metrics = FixedStyleMetrics::measured(fontName, fontSize);
    lineHeight = metrics.lineHeight(fontName, fontSize);
    ascent = metrics.ascent(fontName, fontSize);
}
