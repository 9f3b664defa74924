// The desktop's theme from Qt: system fonts for the theme fonts, the
// application palette for the text colours.
#include "platform/window/ThemeService.h"

#include "platform/core/Replaceable.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>

namespace {

class QtThemeService : public ThemeService
{
public:
    std::optional<int> Version() const override { return 0x110; }

    std::optional<Font> ThemeFont(int id) const override
    {
        QFont font;
        switch (id) {
        case 0: font = QFontDatabase::systemFont(QFontDatabase::GeneralFont); break;
        case 1:
        case 2:
            font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
            // Both small fonts are two points below the system font but never under 8: 12 gives
            // 10, 9 gives 8.
            font.setPointSizeF(qMax(8.0, font.pointSizeF() - 2));
            break;
        // Fonts that Qt keeps for a widget class, falling back to the application font when none
        // is set.
        case 3: font = QApplication::font("QAbstractItemView"); break;
        case 101: font = QApplication::font("QMenu"); break;
        // Any other id reports failure, not a fallback font.
        default: return std::nullopt;
        }
        // pointSize() is whole and -1 for a font not sized in points; the fractional size is then
        // rounded instead.
        const int size = font.pointSize() > 0 ? font.pointSize() : qRound(font.pointSizeF());
        return Font{font.family(), size};
    }

    std::array<quint16, 3> ThemeTextColor(int id) const override
    {
        const QPalette palette = QGuiApplication::palette();
        QColor color;
        switch (id) {
        case 1: color = palette.color(QPalette::Active, QPalette::WindowText); break;
        case 2: color = palette.color(QPalette::Inactive, QPalette::WindowText); break;
        case 17: color = palette.color(QPalette::Active, QPalette::ButtonText); break;
        // Unknown ids give black rather than an error.
        default: return {0, 0, 0};
        }
        // QRgba64 carries 16-bit channels (0 to 65535), matching the quint16 triple; alpha is
        // dropped.
        const QRgba64 rgb = color.rgba64();
        return {rgb.red(), rgb.green(), rgb.blue()};
    }
};

using ThemeServiceSlot = Replaceable<ThemeService, QtThemeService>;

} // namespace

ThemeService* ThemeService::current()
{
    return ThemeServiceSlot::current();
}

void ThemeService::setForTesting(ThemeService* service)
{
    ThemeServiceSlot::setForTesting(service);
}
