// Filling a localized text's "%key" placeholder with a value.
#pragma once

#include <QString>

// templ with the first "%" + key replaced by value; later ones stay.
QString FormatString(const QString& templ, const QString& key, const QString& value);
