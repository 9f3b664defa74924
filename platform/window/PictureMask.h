// Drawing a mask picture into a picture's mask, as the framework's pictures
// take one: the mask is black where the picture shows and white elsewhere.
#pragma once

class QPixmap;

// Draws mask into picture's mask at (0, 0) at the mask's own size: the
// picture becomes transparent where the mask is white and keeps its own
// pixels (and transparency) elsewhere. A null picture or mask leaves the
// picture as it is; the same mask again changes no pixel.
void DrawMaskInto(QPixmap* picture, const QPixmap* mask);
