/*
 * Defines the look-up engine's log category, "dictionary.lookup", which the header declares.
 */
#include "lookup/LookupLog.h"

Q_LOGGING_CATEGORY(lcLookup, "dictionary.lookup")
