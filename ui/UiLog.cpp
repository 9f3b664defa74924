/*
 * Defines the lcUi logging category, named "dictionary.ui", declared in UiLog.h.
 */
#include "ui/UiLog.h"

Q_LOGGING_CATEGORY(lcUi, "dictionary.ui")
