// EditionTexts: the edition constants, localized like every other text.
#include "ui/EditionTexts.h"

#include <QCoreApplication>

namespace {

// Qt answers the key itself when no translator knows it.
QString localized(const char* key, const char* english)
{
    const QString translated = QCoreApplication::translate("Globals", key);
    return translated == QLatin1String(key) ? QString::fromUtf8(english) : translated;
}

} // namespace

namespace EditionTexts {

QString kAppType2()
{
    return localized("kAppType2", "es902");
}

QString kLangVersion()
{
    return localized("kLangVersion", "English");
}

} // namespace EditionTexts
