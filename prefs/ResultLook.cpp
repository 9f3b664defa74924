// The result look as the preferences hold it.
#include "prefs/ResultLook.h"

#include "platform/core/Val.h"
#include "prefs/PrefKeys.h"
#include "prefs/TolvekPrefs.h"

ResultLook ResultLook::stored(const TolvekPrefs* prefs)
{
    ResultLook look;
    if (prefs) {
        look.font = prefs->getStrValue(PrefKeys::MainWDTextFont);
        look.size = CInt(prefs->getStrValue(PrefKeys::MainWDTextSize));
    }
    return look;
}
