// The preferences window's rules without a window: the font the General page
// selects, the tick marks under the rate slider, the Updates status texts.
#include "preferences/PreferencesRules.h"
#include "tests/support/CaseName.h"

#include <QSet>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using namespace PreferencesRules;

// One row of the font table: the family stored in the preferences, the families reported as
// installed, and the family the General page is expected to select.
struct FontCase
{
    const char* name;
    const char* stored;
    QSet<QString> installed;
    const char* expected;
    const char* drawn = "";   // the family a missing one is drawn in
};

// Lets gtest print the row's name rather than its raw bytes when a case fails.
void PrintTo(const FontCase& c, std::ostream* os)
{
    *os << c.name;
}

class FontToSelectTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontToSelectTest, StoredElseItsDrawnFaceElseBaskervilleElseTheSystemDefault)
{
    const FontCase& c = GetParam();
    // The installed check is an exact QSet lookup, so "georgia" does not match "Georgia"; the
    // case_matters row depends on this.
    const auto installed = [&](const QString& name) { return c.installed.contains(name); };
    // The drawn-face lookup ignores the family it is given and returns the row's drawn value for
    // every query.
    const auto drawn = [&](const QString&) { return QString::fromUtf8(c.drawn); };
    // "System Sans" is the system default handed in; it is expected only when the stored family,
    // its drawn face and Baskerville are all not installed.
    EXPECT_EQ(FontToSelect(QString::fromUtf8(c.stored), installed, drawn, QStringLiteral("System Sans")),
              QString::fromUtf8(c.expected));
}

// In stored_missing_drawn_in_a_serif, Baskerville is stored but not installed and its drawn face
// DejaVu Serif is installed, so DejaVu Serif wins. In drawn_face_not_listed, neither "Hidden Face"
// nor Baskerville is installed, so the default wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontToSelectTest,
    ::testing::Values(FontCase{"stored_installed", "Georgia", {"Georgia", "Baskerville"}, "Georgia"},
                      FontCase{"stored_missing", "Georgia", {"Baskerville", "Times"}, "Baskerville"},
                      FontCase{"stored_missing_drawn_in_a_serif", "Baskerville", {"DejaVu Sans", "DejaVu Serif"},
                               "DejaVu Serif", "DejaVu Serif"},
                      FontCase{"drawn_face_not_listed", "Georgia", {"Times"}, "System Sans", "Hidden Face"},
                      FontCase{"neither_installed", "Baskerville", {"DejaVu Serif"}, "System Sans"},
                      FontCase{"nothing_stored", "", {"Baskerville"}, "Baskerville"},
                      FontCase{"case_matters", "georgia", {"Georgia"}, "System Sans"}),
    testsupport::CaseName());

// At a width of 230 the test expects 13 ticks running from 7 to 223, each 18 apart; 7 + 12 × 18 =
// 223, so both ends of the slider are marked.
TEST(SpeedTickPositions, ThirteenTicksAtTheDesignWidthBothEndsMarked)
{
    const QList<int> ticks = SpeedTickPositions(230);
    ASSERT_EQ(ticks.size(), 13);
    EXPECT_EQ(ticks.first(), 7);
    EXPECT_EQ(ticks.last(), 223);
    for (qsizetype i = 1; i < ticks.size(); ++i)
        EXPECT_EQ(ticks.at(i) - ticks.at(i - 1), 18);
    // A width of 25 must give an empty list; as the message says, the step there works out to 0,
    // and the function must return instead of looping.
    EXPECT_TRUE(SpeedTickPositions(25).isEmpty()) << "a step of 0 draws nothing rather than looping";
}

struct StatusCase
{
    const char* name;
    int code;
    const char* expected;
};

void PrintTo(const StatusCase& c, std::ostream* os)
{
    *os << c.name;
}

class CheckResultStatusTest : public ::testing::TestWithParam<StatusCase> {};

// Each code's text is "Status: " followed by that code's message; an unknown code adds the code
// itself in parentheses.
TEST_P(CheckResultStatusTest, StatusPrefixThenTheCodesMessage)
{
    EXPECT_EQ(CheckResultStatus(GetParam().code), QString::fromUtf8(GetParam().expected));
}

// Codes with no message of their own, such as 2, 105 and -2, all expect "unknown error." followed
// by the code.
INSTANTIATE_TEST_SUITE_P(
    Codes, CheckResultStatusTest,
    ::testing::Values(StatusCase{"timeout", -1, "Status: error during connection."},
                      StatusCase{"up_to_date", 0, "Status: no updates available."},
                      StatusCase{"bad_reply", 1, "Status: version file error."},
                      StatusCase{"code100", 100, "Status: Open Transport not installed."},
                      StatusCase{"refused", 101, "Status: error opening connection."},
                      StatusCase{"host_not_found", 103, "Status: site address not found."},
                      StatusCase{"dropped", 104, "Status: connection dropped."},
                      StatusCase{"code2", 2, "Status: unknown error. (2)"},
                      StatusCase{"code105", 105, "Status: unknown error. (105)"},
                      StatusCase{"minus2", -2, "Status: unknown error. (-2)"}),
    testsupport::CaseName());

TEST(LastRunStatus, NeverRunAtTimeZeroElseTheShortTimeAndDate)
{
    // The locale is pinned to US English so that the short formats, and the "2:05" check, do not
    // depend on the machine running the test.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QDateTime stamp(QDate(2026, 3, 7), QTime(14, 5));
    // The second argument is the stored last-run time; 0.0 reads as never run, whatever the stamp
    // says.
    EXPECT_EQ(LastRunStatus(stamp, 0.0, us), "Status: never run.");
    EXPECT_EQ(LastRunStatus(stamp, 1.0, us),
              "Status: version checking was last run at " + us.toString(QTime(14, 5), QLocale::ShortFormat)
                  + " on " + us.toString(QDate(2026, 3, 7), QLocale::ShortFormat));
    // Pins the time to 14:05 shown in the 12-hour US short form, so a wrong hour or minute fails
    // even if both formats agree.
    EXPECT_TRUE(LastRunStatus(stamp, 1.0, us).contains("2:05")) << LastRunStatus(stamp, 1.0, us).toStdString();
}

} // namespace
