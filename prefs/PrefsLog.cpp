/*
 * Defines the logging category lcPrefs under the name "dictionary.prefs".
 */
#include "prefs/PrefsLog.h"

Q_LOGGING_CATEGORY(lcPrefs, "dictionary.prefs")
