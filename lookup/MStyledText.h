// Font family numbers for the style scrap. The scrap lives on in the history
// and in the start-up snapshot, so a name must map to the same 16-bit number
// in every run and the number must map back to the name.
#pragma once

#include <QString>

namespace MStyledText {

qint16 GetFontFamilyID(const QString& name);

// The font name for a number read from a scrap; empty (the default font) when
// the number is unknown.
QString FontFamilyName(qint16 id);

}
