// The current result look, read from the preferences and put on a scrap.
#include "mainwindow/ResultLook.h"

#include "lookup/StyleMetrics.h"
#include "lookup/StyleScrap.h"
#include "platform/core/Val.h"
#include "prefs/PrefKeys.h"
#include "prefs/TolvekPrefs.h"

// Without prefs the look stays unset (empty font, size 0), so restyle hands back every scrap
// unchanged.
ResultLook ResultLook::stored(const TolvekPrefs* prefs)
{
    ResultLook look;
    if (prefs) {
        look.font = prefs->getStrValue(PrefKeys::MainWDTextFont);
        look.size = CInt(prefs->getStrValue(PrefKeys::MainWDTextSize));
    }
    return look;
}

QByteArray ResultLook::restyle(const QByteArray& text, const QByteArray& scrap) const
{
    if (!isSet() || scrap.isEmpty())
        return scrap;
    const QByteArray restyled =
        StyleScrap::restyled(scrap, text.size(), font, size, FixedStyleMetrics::measured(font, size));
    // An empty result from StyleScrap::restyled counts as failure, and the stored scrap is kept as
    // it was.
    return restyled.isEmpty() ? scrap : restyled;
}
