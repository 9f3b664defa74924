/*
 * Defines the platform layer's log category, named "dictionary.platform".
 */
#include "platform/internal/core/PlatformLog.h"

Q_LOGGING_CATEGORY(lcPlatform, "dictionary.platform")
