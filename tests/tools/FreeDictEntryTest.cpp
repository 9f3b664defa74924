// Mapping of FreeDict entries (texts copied from Debian's dict-freedict-eng-spa
// and dict-freedict-spa-eng) to headword, translation and further keys.
#include "tools/importer/FreeDictEntry.h"

#include <gtest/gtest.h>

namespace {

TEST(FreeDictEntry, MapsRealEntries)
{
    // Each case feeds key and text to the parser and gives the expected fields; an empty keys
    // string means no further key is expected.
    struct Case
    {
        const char* key;
        const char* text;
        const char* headword;
        const char* translation;
        const char* keys;
    };
    // Across these cases the dictd key shows up in keys only when it differs from the headword by
    // more than case ("gods acre" against "God's Acre"); it is left out for "abc" against "ABC".
    // Numbered senses are joined with "; ", and CRLF line ends and blank lines between senses are
    // ignored.
    const Case cases[] = {
        { "a", "a /ə/\n1. a, dentro de, en, por\n2. alguien, alguno, cierto\n3. un, una\n", "a",
          "1. a, dentro de, en, por; 2. alguien, alguno, cierto; 3. un, una", "" },
        { "abc", "ABC /eibiːsiː/\nabecé, alfabeto\n", "ABC", "abecé, alfabeto", "" },
        { "gods acre", "God's Acre /gɔdzeikər/\ncamposanto, cementerio\n", "God's Acre", "camposanto, cementerio",
          "gods acre" },
        { "xrays", "X-rays /ˈɛks ɹˈeɪz/\nrayos de Röntgen, rayos x\n", "X-rays", "rayos de Röntgen, rayos x",
          "xrays" },
        { "cuánto tiempo", "¿cuánto tiempo? /kwˈanto tjˈempo/\nhowlong?\n", "¿cuánto tiempo?", "howlong?",
          "cuánto tiempo" },
        { "cochecama", "coche‐cama /kˈotʃe kˈama/\nsleeping‐car\n", "coche‐cama", "sleeping‐car", "cochecama" },
        { "a bordo", "a bordo /a βˈoɾðo/\naboard\n", "a bordo", "aboard", "" },
        { "and/or", "and/or\ny/o\n", "and/or", "y/o", "" },
        // Abbreviations become keys; grammar is dropped.
        { "usa", "USA /juːesei/ (United States) (US) <n, prop>\nEstados Unidos\n", "USA", "Estados Unidos",
          "United States US" },
        { "abate", "abate /əbeit/\r\n1. calmarse, sosegarse\r\n\r\n2. amainar\r\n", "abate",
          "1. calmarse, sosegarse; 2. amainar", "" },
    };
    for (const Case& c : cases) {
        // The text goes in as raw bytes because the parser itself must reject input that is not
        // UTF-8.
        const auto entry = parseFreeDictEntry(QByteArray(c.text), QString::fromUtf8(c.key));
        // ASSERT stops the case before the optional is dereferenced below, and streaming the key
        // names the failing case.
        ASSERT_TRUE(entry.has_value()) << c.key;
        EXPECT_EQ(entry->headword, QString::fromUtf8(c.headword)) << c.key;
        EXPECT_EQ(entry->translation, QString::fromUtf8(c.translation)) << c.key;
        EXPECT_EQ(entry->keys, QString::fromUtf8(c.keys)) << c.key;
    }
}

TEST(FreeDictEntry, KeepsOnlyWholeSensesAndKeysWithinTheFieldLengths)
{
    // Each sense is 150 characters, so two of them fit in the 400-character translation, but a
    // third would pass it and is dropped whole rather than cut.
    const QByteArray sense(150, 's');
    const auto senses = parseFreeDictEntry("word\n1. " + sense + "\n2. " + sense + "\n3. " + sense + "\n", "word");
    ASSERT_TRUE(senses.has_value());
    EXPECT_EQ(senses->translation, "1. " + QString(sense) + "; 2. " + QString(sense)); // 307 of 400

    // A first sense longer than the field is cut to 400 characters instead of being dropped, and
    // the sense after it is not appended.
    const QByteArray huge(450, 'h');
    const auto cut = parseFreeDictEntry("word\n" + huge + "\nshort\n", "word");
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(cut->translation, QString(400, u'h')); // a first sense too long for the field is cut

    // The first abbreviation plus " second one" comes to 251 characters; appending the second
    // 240-character abbreviation would pass 255, so it is left out.
    const QByteArray abbreviation(240, 'k');
    const auto keys = parseFreeDictEntry("word (" + abbreviation + ") (second one) (" + abbreviation + ")\nx\n",
                                         "other key");
    ASSERT_TRUE(keys.has_value());
    EXPECT_EQ(keys->keys, QString(abbreviation) + " second one"); // the index key would pass 255
}

TEST(FreeDictEntry, BrokenEntriesAreRejected)
{
    const QByteArray cases[] = {
        "",
        "\n\n",
        "word /wɜːd/\n",             // no sense
        "word /wɜːd\nsense\n",       // pronunciation never closed
        "word (abbr\nsense\n",       // abbreviation never closed
        "word <n\nsense\n",          // grammar never closed
        "word /wɜːd/ stray\nsense\n", // text after the annotations
        " /wɜːd/\nsense\n",          // no headword
        "caf\xe9\nsense\n",          // not UTF-8
        QByteArray(101, 'h') + "\nsense\n",
    };
    for (const QByteArray& text : cases)
        EXPECT_FALSE(parseFreeDictEntry(text, "word").has_value()) << text.toStdString();
    EXPECT_TRUE(parseFreeDictEntry(QByteArray(100, 'h') + "\nsense\n", "word").has_value());
}

} // namespace
