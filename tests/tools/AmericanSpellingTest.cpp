// American spellings of British headwords: the regular changes on a small
// word list, then the same words with the Hunspell dictionaries the set-up
// installs.
#include "tools/importer/AmericanSpelling.h"
#include "tools/importer/Spelling.h"

#include <QFileInfo>
#include <QSet>
#include <gtest/gtest.h>

namespace {

const struct {
    const char* word;
    const char* american; // "": none
} kCases[] = {
    {"grey", "gray"},
    {"colour", "color"},
    {"neighbour", "neighbor"},
    {"favourite", "favorite"},
    {"centre", "center"},
    {"centred", "centered"},
    {"theatres", "theaters"},
    {"realise", "realize"},
    {"organisation", "organization"},
    {"analyse", "analyze"},
    {"catalogue", "catalog"},
    {"travelled", "traveled"},
    {"fulfil", "fulfill"},
    {"defence", "defense"},
    {"programme", "program"},
    {"anaemia", "anemia"},
    {"manoeuvre", "maneuver"}, // two changes
    {"mould", "mold"},
    {"Centre", "Center"},      // a capital stays
    {"color", ""},             // American already
    {"house", ""},             // both spell it so
    {"gaol", ""},              // British only, and no regular change gives "jail"
    {"NEIGHBOUR", ""},         // capitals: an acronym or a name
    {"preceptively", ""},      // not "perceptively": re/er changes an ending
    {"pre", ""},               // too short: "pre-existing" is no "per-existing"
    {"imprescriptible", ""},   // re/er inside a word: no "imperscriptible"
    {"centralise", "centralize"},
    {"skilful", "skillful"},   // l/ll before a suffix
    {"counsellor", "counselor"},
    {"licences", "licenses"},  // an ending and its plural
};

TEST(AmericanSpelling, RegularChangesGiveAWordTheAmericanDictionaryKnows)
{
    // The British list knows every word of the table but "color"; the
    // American one each American spelling, "house", "color", and the words
    // a change at the wrong place would give.
    QSet<QString> british;
    QSet<QString> american = {"house", "color", "perceptively", "per", "imperscriptible"};
    for (const auto& c : kCases) {
        if (QString(c.word) != "color")
            british.insert(QString(c.word).toLower());
        if (*c.american)
            american.insert(QString(c.american).toLower());
    }
    AmericanSpelling spelling([&](const QString& w) { return british.contains(w.toLower()); },
                              [&](const QString& w) { return american.contains(w.toLower()); });
    for (const auto& c : kCases)
        EXPECT_EQ(spelling.of(c.word), c.american) << c.word;

    EXPECT_EQ(spelling.keyFor("grey"), "gray");
    EXPECT_EQ(spelling.keyFor("grey-haired colour"), "gray-haired color");
    EXPECT_EQ(spelling.keyFor("house colour"), "house color");
    EXPECT_EQ(spelling.keyFor("house"), "");
    EXPECT_EQ(spelling.keyFor("color"), "");
}

TEST(AmericanSpelling, WithTheInstalledHunspellDictionaries)
{
    const QString gb = "/usr/share/hunspell/en_GB";
    const QString us = "/usr/share/hunspell/en_US";
    if (!QFileInfo::exists(gb + ".dic") || !QFileInfo::exists(us + ".dic"))
        GTEST_SKIP() << "hunspell-en-gb and hunspell-en-us are not installed";
    Spelling british({gb});
    Spelling american({us});
    AmericanSpelling spelling([&](const QString& w) { return british.knows(w); },
                              [&](const QString& w) { return american.knows(w); });
    for (const auto& c : kCases) {
        // "mould", "anaemia" and the like: as the dictionaries have them.
        const QString got = spelling.of(c.word);
        if (*c.american)
            EXPECT_TRUE(got.isEmpty() || got == c.american) << c.word << " → " << got.toStdString();
        else
            EXPECT_EQ(got, "") << c.word;
    }
    for (const char* everyday : {"grey", "colour", "neighbour", "favourite", "centre", "travelled", "realise",
                                 "analyse", "catalogue", "defence"})
        EXPECT_FALSE(spelling.of(everyday).isEmpty()) << everyday;
}

} // namespace
