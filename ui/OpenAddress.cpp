// OpenAddress on the desktop's URL opener and its standard alert.
#include "ui/OpenAddress.h"

#include "ui/FormatString.h"
#include "ui/Locales.h"

bool OpenAddress(const QString& url, Desktop::UrlSchemes allowed)
{
    if (!Desktop::isAllowedUrl(url, allowed))
        return false;
    if (Desktop::openUrl(url, allowed))
        return true;
    Desktop::alert(Locales::kAddressNotOpenedMessage(),
                   FormatString(Locales::kAddressNotOpenedExplanation(), QStringLiteral("u"), url), 2, QString());
    return false;
}
