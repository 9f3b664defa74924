// Theme fonts and colours: defaults without a usable theme service, the
// refresh by notification code, the off-white rule.
#include "platform/window/ThemeService.h"
#include "ui/AppearanceModule.h"

#include <QApplication>
#include <QMap>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

// Theme service whose version, fonts and colours each test sets directly. An unknown font id gives
// nullopt and an unknown colour id gives black.
class FakeTheme : public ThemeService
{
public:
    std::optional<int> version = 0x110;
    QMap<int, Font> fonts;
    QMap<int, std::array<quint16, 3>> colors;

    std::optional<int> Version() const override { return version; }
    std::optional<Font> ThemeFont(int id) const override
    {
        if (!fonts.contains(id))
            return std::nullopt;
        return fonts.value(id);
    }
    std::array<quint16, 3> ThemeTextColor(int id) const override { return colors.value(id, {0, 0, 0}); }
};

class AppearanceModuleTest : public testing::Test
{
protected:
    // Runs before each test. It installs the fake and fills every font global with "unset" or -1,
    // so a test can tell which globals SetThemeProperties wrote and which it left alone.
    void SetUp() override
    {
        theme.fonts = {{0, {"Sans", 10}}, {1, {"Sans Small", 9}}, {2, {"Sans Bold", 8}},
                       {3, {"Views", 11}}, {101, {"Menu", 12}}};
        theme.colors = {{1, {0x1000, 0x2000, 0x3000}}, {2, {0x8080, 0x8080, 0x8080}},
                        {17, {0xFFFF, 0xFF00, 0xFFAA}}};
        ThemeService::setForTesting(&theme);
        using namespace AppearanceModule;
        ThemeSystemFont = ThemeSmallSystemFont = ThemeSmallEmphasizedSystemFont = ThemeViewsFont = "unset";
        ThemeSystemFontSize = ThemeSmallSystemFontSize = ThemeSmallEmphasizedSystemFontSize = ThemeViewsFontSize = -1;
        ThemeMenuItemFontSize = -1;
    }
    // The fake lives inside the fixture, so it is uninstalled before the fixture is destroyed and
    // later code cannot reach it.
    void TearDown() override { ThemeService::setForTesting(nullptr); }

    FakeTheme theme;
};

TEST_F(AppearanceModuleTest, AllCodeReadsEveryFontAndColour)
{
    using namespace AppearanceModule;
    // An empty code refreshes every font, every size and every colour.
    SetThemeProperties("");
    EXPECT_EQ(ThemeSystemFont, "Sans");
    EXPECT_EQ(ThemeSystemFontSize, 10);
    EXPECT_EQ(ThemeSmallSystemFont, "Sans Small");
    EXPECT_EQ(ThemeSmallSystemFontSize, 9);
    EXPECT_EQ(ThemeSmallEmphasizedSystemFont, "Sans Bold");
    EXPECT_EQ(ThemeSmallEmphasizedSystemFontSize, 8);
    EXPECT_EQ(ThemeViewsFont, "Views");
    EXPECT_EQ(ThemeViewsFontSize, 11);
    EXPECT_EQ(ThemeMenuItemFontSize, 12);
    // Colours are 16-bit per channel and only the high byte is kept: 0x1000, 0x2000, 0x3000 become
    // 0x10, 0x20, 0x30, and 0x8080 becomes 128.
    EXPECT_EQ(ThemeTextColorActive, QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(ThemeTextColorInactive, QColor(128, 128, 128));
    // 0xFFFF, 0xFF00 and 0xFFAA all have a high byte of 255, and pure white is turned into 255,
    // 255, 254.
    EXPECT_EQ(ThemeTextColorPressed, QColor(255, 255, 254)) << "high bytes all 255 give the off-white";
}

TEST_F(AppearanceModuleTest, WithoutAUsableThemeServiceTheDefaultsHold)
{
    // Both a missing version and 0x10F, one below the fake's default 0x110, leave every theme
    // global at its default.
    for (std::optional<int> version : {std::optional<int>(), std::optional<int>(0x10F)}) {
        theme.version = version;
        using namespace AppearanceModule;
        SetThemeProperties("");
        EXPECT_EQ(ThemeSystemFont, "Baskerville");
        EXPECT_EQ(ThemeSmallSystemFont, "Baskerville");
        EXPECT_EQ(ThemeSmallEmphasizedSystemFont, "Baskerville");
        EXPECT_EQ(ThemeViewsFont, "Baskerville");
        EXPECT_EQ(ThemeSystemFontSize, 0);
        EXPECT_EQ(ThemeSmallSystemFontSize, 16);
        EXPECT_EQ(ThemeSmallEmphasizedSystemFontSize, 16);
        EXPECT_EQ(ThemeViewsFontSize, 16);
        EXPECT_EQ(ThemeMenuItemFontSize, 0);
        // The plain getters ask the service whatever its version.
        EXPECT_EQ(TBGetThemeFont(0), "Sans");
    }
}

TEST_F(AppearanceModuleTest, EmptyNameOrZeroSizeTakesTheDefault)
{
    // Font 3 answers with an empty name and a zero size, and font 1 is absent. SetThemeProperties
    // replaces both with the defaults, but the plain getters pass back "" and 0 for the absent
    // font.
    theme.fonts[3] = {"", 0};
    theme.fonts.remove(1);
    using namespace AppearanceModule;
    SetThemeProperties("");
    EXPECT_EQ(ThemeViewsFont, "Baskerville");
    EXPECT_EQ(ThemeViewsFontSize, 16);
    EXPECT_EQ(ThemeSmallSystemFont, "Baskerville");
    EXPECT_EQ(TBGetThemeFont(1), "");
    EXPECT_EQ(TBGetThemeSize(1), 0);
}

TEST_F(AppearanceModuleTest, EachCodeRefreshesItsOwnVariablesAndTheMenuSize)
{
    using namespace AppearanceModule;
    // Each row says which font group a notification code refreshes. "thme" refreshes only the
    // colours, and an unknown code refreshes no font or colour.
    const struct {
        const char* code;
        bool system, small, views;
    } cases[] = {
        {"sysf", true, false, false}, {"ssfn", false, true, false},
        {"vfnt", false, false, true}, {"thme", false, false, false}, {"none", false, false, false},
    };
    for (const auto& c : cases) {
        // SetUp is called again so the sentinels are restored between cases. It re-installs the
        // same fake each time.
        SetUp();
        // Green is a sentinel that only a colour refresh replaces.
        ThemeTextColorActive = Qt::green;
        SetThemeProperties(c.code);
        EXPECT_EQ(ThemeSystemFont == "Sans", c.system) << c.code;
        // The small group covers both small fonts, so the name of one and the size of the other
        // are checked together.
        EXPECT_EQ(ThemeSmallSystemFont == "Sans Small" && ThemeSmallEmphasizedSystemFontSize == 8, c.small) << c.code;
        EXPECT_EQ(ThemeViewsFont == "Views", c.views) << c.code;
        EXPECT_EQ(ThemeTextColorActive != QColor(Qt::green), QString(c.code) == "thme") << c.code;
        // The menu item size is refreshed whatever the code.
        EXPECT_EQ(ThemeMenuItemFontSize, 12) << c.code;
    }
}

} // namespace
