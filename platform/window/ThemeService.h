// The desktop's theme metrics (theme fonts by id, theme text colours by id),
// read from Qt's fonts and palette; replaceable so tests give fixed answers.
#pragma once

#include <QString>
#include <array>
#include <optional>

class ThemeService
{
public:
    // Theme font ids: 0 system, 1 small system, 2 small emphasized, 3 views, 101 menu item.
    struct Font
    {
        QString name;
        int size = 0;
    };

    virtual ~ThemeService() = default;

    // The theme service's version (0x110 and above has every call below);
    // nothing when the desktop offers no theme service.
    virtual std::optional<int> Version() const = 0;
    // The theme font of that id; nothing when the call fails.
    virtual std::optional<Font> ThemeFont(int id) const = 0;
    // The theme text colour of that id as 16-bit red, green, blue.
    virtual std::array<quint16, 3> ThemeTextColor(int id) const = 0;

    static ThemeService* current();
    // Puts `service` in place of the desktop's; nullptr brings the real one back.
    static void setForTesting(ThemeService* service);
};
