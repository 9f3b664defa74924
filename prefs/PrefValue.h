// The seven kinds of value the preferences store holds, and its map.
// Dates and arrays are shared objects: the store and its callers hold the
// same instance, so changing one changes the stored value.
#pragma once

#include "prefs/PrefStringArray.h"
#include "prefs/PrefsIntArray.h"

#include <QDateTime>
#include <QString>
#include <map>
#include <memory>
#include <variant>

using PrefDate = std::shared_ptr<QDateTime>;
using PrefIntArrayRef = std::shared_ptr<PrefsIntArray>;
using PrefStringArrayRef = std::shared_ptr<PrefStringArray>;

// Alternatives in type-code order: 2, 5, 7, 8, 11, 20, 21.
using PrefValue = std::variant<qint32, double, PrefDate, QString, bool, PrefIntArrayRef, PrefStringArrayRef>;

using PrefsMap = std::map<QString, PrefValue>;
