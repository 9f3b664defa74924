/*
 * Defines the lcLinks log category that the links panel's warnings go to, such as a failure to
 * make the default link files.
 */
#include "links/LinksLog.h"

// Qt logging rules and QT_LOGGING_RULES can switch these messages by the name "dictionary.links".
Q_LOGGING_CATEGORY(lcLinks, "dictionary.links")
