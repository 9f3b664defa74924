// The pictures of the application's resources, drawn by the program itself:
// toolbar and preference icons with their masks, edition icons, splash pictures.
#pragma once

#include <QPixmap>

namespace ProjectPictures {

// The picture with the resource id, or a null pixmap for an id that has none.
// A mask picture is black where its picture shows and white elsewhere.
QPixmap draw(int id);

} // namespace ProjectPictures
