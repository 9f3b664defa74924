// FormatString: one placeholder of a localized text filled in.
#include "ui/FormatString.h"

QString FormatString(const QString& templ, const QString& key, const QString& value)
{
    const QString placeholder = QLatin1Char('%') + key;
    const qsizetype at = templ.indexOf(placeholder);
    if (at < 0)
        return templ;
    QString out = templ;
    return out.replace(at, placeholder.size(), value);
}
