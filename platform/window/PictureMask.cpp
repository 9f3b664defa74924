// Picture masks: white in the mask becomes transparent in the picture.
#include "platform/window/PictureMask.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>

void DrawMaskInto(QPixmap* picture, const QPixmap* mask)
{
    if (!picture || !mask || picture->isNull() || mask->isNull())
        return;
    // For a pixmap, MaskOutColor sets the bits of the colour given: the
    // region is where the mask is pure white. Only pure white cuts, so the
    // mask's soft edge stays under the picture's and outlines keep their
    // smoothing.
    const QRegion cut(mask->createMaskFromColor(Qt::white, Qt::MaskOutColor));
    QImage image = picture->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&image);
        p.setClipRegion(cut);
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(image.rect(), Qt::transparent);
    }
    *picture = QPixmap::fromImage(std::move(image));
}
