// LookupRequest: the result's look (font metrics, colours, captions) shared by
// the program's look-up and the snapshot tool.
#include "lookup/LookupRequest.h"

#include "lookup/StyleMetrics.h"
#include "ui/Locales.h"

void LookupRequest::setResultLook(const QString& font, qint32 size)
{
    fontName = font;
    fontSize = size;
    const FixedStyleMetrics metrics = FixedStyleMetrics::measured(fontName, fontSize);
    lineHeight = metrics.lineHeight(fontName, fontSize);
    ascent = metrics.ascent(fontName, fontSize);
    googleSearch = Locales::kGoogleSearch();
    imagesSearch = Locales::kGoogleImagesSearch();
    phraseBookCaption = Locales::kMainWDchooseDictFilePOP2();
    mainDictionaryCaption = Locales::kMainWDchooseDictFilePOP3();
}
