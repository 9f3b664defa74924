/*
 * Defines the lcSuggest category, named "dictionary.suggest", that suggestion warnings log to.
 */
#include "suggest/SuggestLog.h"

Q_LOGGING_CATEGORY(lcSuggest, "dictionary.suggest")
