// A stored result put in the current look when it is shown again.
#pragma once

#include <QByteArray>

struct ResultLook;

namespace ResultRestyle {

// The runs of scrap (over text) in look's face and size, with the face's line
// height and ascent; bold, italic and colours kept. The scrap itself when the
// look is not set or the scrap has no runs or does not fit the text (the
// field then shows the text unstyled, as it would).
QByteArray restyled(const ResultLook& look, const QByteArray& text, const QByteArray& scrap);

} // namespace ResultRestyle
