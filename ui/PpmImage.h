// PpmImage: reads a binary PPM picture ("P6", 8 bits a channel) as the build's
// dict-pictures writes them, in one pass: Qt's own reader takes several times
// as long, and the splash's pictures are read on the way to its first paint.
#pragma once

#include <QByteArray>
#include <QImage>

// The picture, or a null image when the bytes are not such a PPM (another
// maximum, a short body, a size over 8192 pixels a side). Opaque, in the
// premultiplied format the drawn pictures have: a pixmap takes it as it is,
// where another format would be converted (on threads of their own) first.
QImage ReadPpmImage(const QByteArray& bytes);
