// Drawing a mask picture into a picture's mask, as the framework's pictures
// take one: the mask is black where the picture shows and white elsewhere.
#pragma once

class QPixmap;

// Draws mask into picture's mask at (0, 0) at the mask's own size; a null
// picture or mask leaves the picture as it is.
void DrawMaskInto(QPixmap* picture, const QPixmap* mask);
