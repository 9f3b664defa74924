// The one suggestion context of the run.
#include "suggest/SuggestContext.h"

SuggestContext& SuggestContext::current()
{
    static SuggestContext context;
    return context;
}
