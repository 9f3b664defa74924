// The platform layer's log category (QT_LOGGING_RULES="dictionary.platform*=false" silences it).
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
