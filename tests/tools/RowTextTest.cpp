// A row's text taken apart one way for every part of the importer: the
// mark, the senses and their synonyms, a bracket's commas and semicolons
// inside its synonym; whether the parts give the text back. A row that
// gives a translation twice keeps its first place alone; a row it cannot
// take apart and put back the same stays as it is.
#include "tools/importer/RowText.h"

#include <gtest/gtest.h>

namespace {

// The senses as "synonym|synonym / synonym".
QString sensesOf(const RowParts& parts)
{
    QStringList senses;
    for (const QStringList& synonyms : parts.senses)
        senses << synonyms.join(u'|');
    return senses.join(QStringLiteral(" / "));
}

TEST(RowText, RowPartsTakeARowApart)
{
    const struct
    {
        const char* text;
        const char* mark;
        bool numbered;
        const char* senses;
        bool exact;
        const char* alternatives; // joined by "|"
    } cases[] = {
        { "casa, hogar", "", false, "casa|hogar", true, "casa|hogar" },
        { "v. 1. go up, rise; 2. climb", "v. ", true, "go up|rise / climb", true, "go up|rise|climb" },
        { "prop. n. New York", "prop. n. ", false, "New York", true, "New York" },
        // What stands in brackets is a note on its synonym.
        { "a (b, c), d", "", false, "a (b, c)|d", true, "a (b, c)|d" },
        { "1. se (reflexive; formal), uno; 2. sí", "", true, "se (reflexive; formal)|uno / sí", true,
          "se (reflexive; formal)|uno|sí" },
        // Taken apart all the same, but not to be put back.
        { "1. a; 3. b", "", true, "a / b", false, "a|b" },
        { "a; 2. b", "", false, "a / b", false, "a|b" },
        { "a (b, c", "", false, "a (b, c", false, "a (b, c" },
        { "a), b", "", false, "a)|b", false, "a)|b" },
        { "a, , b", "", false, "a||b", false, "a|b" },
        { "", "", false, "", false, "" },
    };
    for (const auto& c : cases) {
        const RowParts parts = RowParts::of(QString::fromUtf8(c.text));
        EXPECT_EQ(parts.mark, QString::fromUtf8(c.mark)) << c.text;
        EXPECT_EQ(parts.numbered, c.numbered) << c.text;
        EXPECT_EQ(sensesOf(parts), QString::fromUtf8(c.senses)) << c.text;
        EXPECT_EQ(parts.exact, c.exact) << c.text;
        EXPECT_EQ(parts.alternatives().join(u'|'), QString::fromUtf8(c.alternatives)) << c.text;
        EXPECT_EQ(splitRow(QString::fromUtf8(c.text)).has_value(), c.exact) << c.text;
        if (c.exact)
            EXPECT_EQ(parts.text(), QString::fromUtf8(c.text));
    }
    // A FreeDict book's text has no mark.
    EXPECT_EQ(RowParts::of("v. go", false).alternatives(), QStringList{ "v. go" });
}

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
        { "a (b, c), a (b, c)", "a (b, c)" },
        // Nothing twice, or not to be taken apart: as it was.
        { "1. saw; 2. mountain range", "1. saw; 2. mountain range" },
        { "a (b, c), a (b, d)", "a (b, c), a (b, d)" },
        { "1. a; 3. a", "1. a; 3. a" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutRepeatedAlternatives(QString::fromUtf8(c.row)), QString::fromUtf8(c.shown)) << c.row;
}

} // namespace
