// Theme getters on the theme service and the refresh by notification code.
#include "ui/AppearanceModule.h"

#include "platform/window/ThemeService.h"

namespace AppearanceModule {

namespace {

constexpr int kMinimumVersion = 0x110;

bool ThemeServiceUsable()
{
    // An empty optional from Version() counts as no usable service, the same as any version below
    // kMinimumVersion; a reported 0x10F fails and 0x110 passes.
    const std::optional<int> version = ThemeService::current()->Version();
    return version && *version >= kMinimumVersion;
}

QColor TextColor(int colorId)
{
    const auto rgb = ThemeService::current()->ThemeTextColor(colorId);
    // Only the high byte of each channel is kept: a channel of 0xFFFF becomes 255 and 0x8080
    // becomes 128, so the result fits QColor's 0 to 255 range.
    const int red = rgb[0] >> 8;
    const int green = rgb[1] >> 8;
    const int blue = rgb[2] >> 8;
    // Pure white would vanish on the white windows; the theme's white is kept just off it.
    if (red == 255 && green == 255 && blue == 255)
        return QColor(255, 255, 254);
    return QColor(red, green, blue);
}

} // namespace

QString TBGetThemeFont(int fontId)
{
    const auto font = ThemeService::current()->ThemeFont(fontId);
    // A missing font gives the empty string here and 0 in TBGetThemeSize; the guarded overloads
    // below replace both with their defaults.
    return font ? font->name : QString();
}

int TBGetThemeSize(int fontId)
{
    const auto font = ThemeService::current()->ThemeFont(fontId);
    return font ? font->size : 0;
}

QString TBGetThemeFont(int fontId, const QString& defaultName)
{
    if (!ThemeServiceUsable())
        return defaultName;
    const QString name = TBGetThemeFont(fontId);
    return name.isEmpty() ? defaultName : name;
}

int TBGetThemeSize(int fontId, int defaultSize)
{
    if (!ThemeServiceUsable())
        return defaultSize;
    const int size = TBGetThemeSize(fontId);
    return size == 0 ? defaultSize : size;
}

QColor TBGetThemeTextColorActive()
{
    return TextColor(1);
}

QColor TBGetThemeTextColorInactive()
{
    return TextColor(2);
}

QColor TBGetThemeTextColorPressed()
{
    return TextColor(17);
}

void SetThemeProperties(const QString& code)
{
    const QString fallback = QStringLiteral("Baskerville");
    const bool all = code.isEmpty();
    if (all || code == QLatin1String("sysf")) {
        ThemeSystemFont = TBGetThemeFont(0, fallback);
        // The default size here is 0, so when the theme gives no system font size the variable
        // stays 0, unlike the other sizes, which fall back to 16.
        ThemeSystemFontSize = TBGetThemeSize(0, 0);
    }
    if (all || code == QLatin1String("ssfn")) {
        ThemeSmallEmphasizedSystemFont = TBGetThemeFont(2, fallback);
        ThemeSmallSystemFont = TBGetThemeFont(1, fallback);
        ThemeSmallEmphasizedSystemFontSize = TBGetThemeSize(2, 16);
        ThemeSmallSystemFontSize = TBGetThemeSize(1, 16);
    }
    if (all || code == QLatin1String("vfnt")) {
        ThemeViewsFont = TBGetThemeFont(3, fallback);
        ThemeViewsFontSize = TBGetThemeSize(3, 16);
    }
    if (all || code == QLatin1String("thme")) {
        ThemeTextColorActive = TBGetThemeTextColorActive();
        ThemeTextColorInactive = TBGetThemeTextColorInactive();
        ThemeTextColorPressed = TBGetThemeTextColorPressed();
    }
    // Outside the code checks, so any code, even an unknown one such as "xyz", refreshes at least
    // this size; its default is 0.
    ThemeMenuItemFontSize = TBGetThemeSize(101, 0);
}

} // namespace AppearanceModule
