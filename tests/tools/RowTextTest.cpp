// A row that gives a translation twice keeps its first place alone; a row
// it cannot take apart and put back the same stays as it is.
#include "tools/importer/RowText.h"

#include <gtest/gtest.h>

TEST(RowText, ARepeatedTranslationKeepsItsFirstPlaceAlone)
{
    const struct
    {
        const char* row;
        const char* shown;
    } cases[] = {
        { "1. go up, rise; 2. go up, climb", "1. go up, rise; 2. climb" },
        { "1. unofficial; 2. helpful; 3. unofficial; 4. officious", "1. unofficial; 2. helpful; 3. officious" },
        { "1. Far East, the Far East; 2. Far East", "Far East, the Far East" },
        { "v. 1. belong to; 2. belong to, be one of", "v. 1. belong to; 2. be one of" },
        { "casa, casa", "casa" },
        // Nothing twice, or not to be taken apart: as it was.
        { "1. saw; 2. mountain range", "1. saw; 2. mountain range" },
        { "a (b, c), a (b, c)", "a (b, c), a (b, c)" },
        { "1. a; 3. a", "1. a; 3. a" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutRepeatedAlternatives(QString::fromUtf8(c.row)), QString::fromUtf8(c.shown)) << c.row;
}
