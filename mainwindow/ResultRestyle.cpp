// A stored scrap put in the current result look.
#include "mainwindow/ResultRestyle.h"

#include "lookup/StyleMetrics.h"
#include "lookup/StyleScrap.h"
#include "prefs/ResultLook.h"

namespace ResultRestyle {

// Takes the same steps as ResultLook::restyle, but with the look passed in, and it too falls back
// to the stored scrap when restyling gives nothing.
QByteArray restyled(const ResultLook& look, const QByteArray& text, const QByteArray& scrap)
{
    if (!look.isSet() || scrap.isEmpty())
        return scrap;
    const QByteArray styled = StyleScrap::restyled(scrap, text.size(), look.font, look.size,
                                                   FixedStyleMetrics::measured(look.font, look.size));
    return styled.isEmpty() ? scrap : styled;
}

} // namespace ResultRestyle
