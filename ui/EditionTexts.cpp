// EditionTexts: the edition constants, localized like every other text.
#include "ui/EditionTexts.h"

#include "ui/Locales.h"

namespace {

QString localized(const char* key, const char16_t* english)
{
    return Locales::translated("Globals", key, english);
}

} // namespace

namespace EditionTexts {

QString kAppType2()
{
    return localized("kAppType2", u"es902");
}

QString kLangVersion()
{
    return localized("kLangVersion", u"English");
}

} // namespace EditionTexts
