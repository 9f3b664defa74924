// Globals: text substitution, all matches of a RegEx, sorted popups, CInt,
// voice index and the localized edition constants.
#include "app/Globals.h"
#include "platform/core/RuntimeException.h"
#include "platform/speech/SpeechMBS.h"
#include "platform/speech/VoiceMBS.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

// Reads the popup's rows in order, so a whole popup can be compared against one list.
QStringList rows(const QComboBox& popup)
{
    QStringList out;
    for (int i = 0; i < popup.count(); ++i)
        out << popup.itemText(i);
    return out;
}

// Takes the byte offset of each whole match (sub-expression 0) in list order.
QList<qint32> starts(const QList<RegExMatch>& matches)
{
    QList<qint32> out;
    for (const RegExMatch& m : matches)
        out << m.SubExpressionStartB(0);
    return out;
}

} // namespace

// Traced cases: in "%a and %a" only the first %a becomes X. Key "d" touches only %d and leaves %f
// alone. A key that does not occur leaves the template unchanged.
TEST(Globals, FormatStringReplacesOnlyTheFirstPlaceholder)
{
    struct Case {
        const char* templ;
        const char* key;
        const char* value;
        const char* expected;
    } cases[] = {
        {"About %a", "a", "English-Spanish Dictionary", "About English-Spanish Dictionary"},
        {"%a and %a", "a", "X", "X and %a"},
        {"Found %f, displayed %d", "d", "50", "Found %f, displayed 50"},
        {"no placeholder", "a", "X", "no placeholder"},
        {"%l Dictionary", "a", "X", "%l Dictionary"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Globals::FormatString(c.templ, c.key, c.value), QString(c.expected)) << c.templ;
}

// In "1.2.x 10. ñ 2." the matches fall at bytes 0 ("1."), 2 ("2.") and 6 ("10.", since "1\\."
// fails on the '0'). The ñ takes bytes 10–11 and the space byte 12, so the last "2." starts at
// byte 13.
TEST(Globals, FindAllMatchesCollectsEveryMatchInTextOrder)
{
    RegEx re;
    re.SearchPattern = QStringLiteral("1\\.|2\\.|10\\.");
    QList<RegExMatch> matches;
    Globals::FindAllMatches(re, QByteArray("1.2.x 10. ñ 2."), 0, matches);
    EXPECT_EQ(starts(matches), (QList<qint32>{0, 2, 6, 13}));  // ñ is two bytes

    // Starting at byte 3 skips "1." and the "2." at byte 2, leaving only 6. The list is cleared
    // first, so old matches do not survive.
    Globals::FindAllMatches(re, QByteArray("1.2.x 10."), 3, matches);  // replaces the old contents
    EXPECT_EQ(starts(matches), (QList<qint32>{6}));

    Globals::FindAllMatches(re, QByteArray("nothing here"), 0, matches);
    EXPECT_TRUE(matches.isEmpty());
}

// After an empty match the search must move forward, or it would keep matching at the same offset.
// Stepping past the empty match at 3 jumps over both bytes of ñ to 5, so no match is reported at
// 4.
TEST(Globals, FindAllMatchesStepsPastEmptyMatches)
{
    RegEx re;
    re.SearchPattern = QStringLiteral("b*");
    QList<RegExMatch> matches;
    Globals::FindAllMatches(re, QByteArray("abbñ"), 0, matches);
    // Empty at 0, "bb" at 1, empty at 3 (before ñ) and at the end.
    EXPECT_EQ(starts(matches), (QList<qint32>{0, 1, 3, 5}));
    EXPECT_EQ(matches.at(1).SubExpressionString(0), "bb");
}

// A second "Times" is ignored. Order is by byte value, so every capital sorts before "b" and
// "baskerville" lands after "Zapfino". "Courier New" follows its prefix "Courier" at index 2, and
// "zeta" sorts after "baskerville".
TEST(Globals, SortedInsertKeepsByteOrderWithoutDuplicates)
{
    QComboBox popup;
    Globals::SortedInsert(&popup, "Times");
    EXPECT_EQ(rows(popup), QStringList{"Times"});
    Globals::SortedInsert(&popup, "Times");
    EXPECT_EQ(rows(popup), QStringList{"Times"});
    for (const char* font : {"Arial", "Zapfino", "Courier", "baskerville", "Helvetica"})
        Globals::SortedInsert(&popup, font);
    // Capitals sort before every lower-case initial.
    EXPECT_EQ(rows(popup), (QStringList{"Arial", "Courier", "Helvetica", "Times", "Zapfino", "baskerville"}));
    Globals::SortedInsert(&popup, "Courier New");
    EXPECT_EQ(popup.itemText(2), "Courier New");
    Globals::SortedInsert(&popup, "zeta");
    EXPECT_EQ(popup.itemText(popup.count() - 1), "zeta");
}

// The sorted search matches exact case only, while Search ignores case and returns the first of
// equal rows. Both return -1 on an empty popup.
TEST(Globals, SortedSearchIsCaseSensitiveAndLinearSearchIsNot)
{
    QComboBox popup;
    popup.addItems({"Arial", "Courier", "Times", "baskerville"});
    EXPECT_EQ(Globals::SearchWithListSorted(&popup, "Times"), 2);
    EXPECT_EQ(Globals::SearchWithListSorted(&popup, "times"), -1);
    EXPECT_EQ(Globals::SearchWithListSorted(&popup, "Baskerville"), -1);
    EXPECT_EQ(Globals::Search(&popup, "times"), 2);
    EXPECT_EQ(Globals::Search(&popup, "BASKERVILLE"), 3);
    EXPECT_EQ(Globals::Search(&popup, "Helvetica"), -1);

    QComboBox sizes;
    sizes.addItems({"12", "14", "14"});
    EXPECT_EQ(Globals::Search(&sizes, "14"), 1);  // the first of equal rows

    QComboBox empty;
    EXPECT_EQ(Globals::SearchWithListSorted(&empty, "x"), -1);
    EXPECT_EQ(Globals::Search(&empty, "x"), -1);
}

// Leading spaces are skipped and reading stops at the first character that cannot continue a
// number. "12.9" truncates to 12, "1e3" reads its exponent as 1000, and overflow clamps to
// 2147483647. Text with no digits, or an empty string, gives 0.
TEST(Globals, CIntTakesTheLeadingNumber)
{
    struct Case {
        const char* text;
        qint32 expected;
    } cases[] = {{"16", 16}, {"", 0}, {"abc", 0}, {" 24pt", 24}, {"-3", -3}, {"12.9", 12}, {"1e3", 1000},
                 {"99999999999", 2147483647}};
    for (const Case& c : cases)
        EXPECT_EQ(Globals::CInt(c.text), c.expected) << c.text;
}

TEST(Globals, BaseColoursAndModuleDefaults)
{
    // seldict2 is null until something sets it. setBaseColors fills in the colour globals read
    // next.
    EXPECT_EQ(Globals::seldict2, nullptr);
    Globals::setBaseColors();
    EXPECT_EQ(Globals::colBlue, QColor(0, 0, 255));
    EXPECT_EQ(Globals::colGreen, QColor(0, 180, 0));
}

TEST(Globals, LocalizedEditionConstantsDefaultToEnglish)
{
    EXPECT_EQ(Globals::kAppType2(), "es902");
    EXPECT_EQ(Globals::kLangVersion(), "English");
}

// Skipped when no speech engine is present. Indices are 1-based: the first voice gives 1 and the
// last gives VoiceCount. A voice that is not in the list gives 0, and a null speech object throws
// NilObjectException.
TEST(Globals, VoiceIndexIsOneBasedByName)
{
    SpeechMBS::Options options;
    options.output = SpeechMBS::Output::Memory;
    const SpeechMBS speech(options);
    if (!speech.Available())
        GTEST_SKIP() << "no speech engine";
    EXPECT_EQ(Globals::getVoiceIndex(&speech, speech.Voice(1)), 1);
    EXPECT_EQ(Globals::getVoiceIndex(&speech, speech.Voice(speech.VoiceCount())), speech.VoiceCount());
    const auto stranger = std::make_shared<VoiceMBS>(EspeakEngine::Setup{}, "No Such Voice", "xx-none");
    EXPECT_EQ(Globals::getVoiceIndex(&speech, stranger), 0);
    EXPECT_THROW(Globals::getVoiceIndex(nullptr, stranger), NilObjectException);
}
