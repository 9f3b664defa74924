// AppearanceModule: the theme's font names and sizes and its text colours,
// kept in module variables and refreshed by SetThemeProperties.
#pragma once

#include <QColor>
#include <QString>

namespace AppearanceModule {

// Written only by SetThemeProperties; empty, 0 and black until its first call.
inline QString ThemeSystemFont;
inline int ThemeSystemFontSize = 0;
inline QString ThemeSmallSystemFont;
inline int ThemeSmallSystemFontSize = 0;
inline QString ThemeSmallEmphasizedSystemFont;
inline int ThemeSmallEmphasizedSystemFontSize = 0;
inline QString ThemeViewsFont;
inline int ThemeViewsFontSize = 0;
inline int ThemeMenuItemFontSize = 0;
inline QColor ThemeTextColorActive = Qt::black;
inline QColor ThemeTextColorInactive = Qt::black;
inline QColor ThemeTextColorPressed = Qt::black;

// Plain getters: the empty string or 0 when the theme call fails.
QString TBGetThemeFont(int fontId);
int TBGetThemeSize(int fontId);
// Guarded getters: the default without a theme service of version 0x110 or
// later, and in place of an empty name or a size of 0.
QString TBGetThemeFont(int fontId, const QString& defaultName);
int TBGetThemeSize(int fontId, int defaultSize);

QColor TBGetThemeTextColorActive();
QColor TBGetThemeTextColorInactive();
QColor TBGetThemeTextColorPressed();

// Refreshes the variables that `code` names ("sysf", "ssfn", "vfnt", "thme";
// "" for all), and the menu-item size whatever the code.
void SetThemeProperties(const QString& code);

} // namespace AppearanceModule
