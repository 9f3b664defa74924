/*
 * Defines the logging category that the preferences code writes its messages under.
 */
#include "preferences/PreferencesLog.h"

Q_LOGGING_CATEGORY(lcPreferences, "dictionary.preferences")
