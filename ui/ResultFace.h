// The face the result is drawn in for a stored family name: the family itself
// when installed, else the book face (serif) Qt picks in its place, as the
// result field's runs ask for it (family, serif hint); the Preferences font
// popup shows that face.
#pragma once

#include <QFont>
#include <QString>

namespace ResultFace {

// The font the result's runs name: family, a serif fallback, pixel size (0: unset).
QFont font(const QString& family, int pixelSize = 0);

// The font a stored result font and size are shown in, in every window that
// uses them (result, preview, suggestion fields, words-not-found list): the
// desktop's font in `family`, a book face where it is missing, `size` in the
// result's 72-dpi points, one to a pixel; size 0 keeps the desktop's size, an
// empty family its face.
QFont textFont(const QString& family, int size);

// The installed family the result is really drawn in for `family`.
QString drawnFamily(const QString& family);

// A font database family without its foundry ("Nimbus Sans [UKWN]" -> "Nimbus Sans").
QString withoutFoundry(const QString& family);

} // namespace ResultFace
