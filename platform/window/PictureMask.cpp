// Picture masks: white in the mask becomes transparent in the picture.
#include "platform/window/PictureMask.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QPixmap>

void DrawMaskInto(QPixmap* picture, const QPixmap* mask)
{
    if (!picture || !mask || picture->isNull() || mask->isNull())
        return;
    // The mask covers the picture from (0, 0) at its own size; what lies
    // outside it stays as the picture's mask had it.
    QBitmap bits(picture->size());
    bits.fill(Qt::color1);
    {
        QPainter p(&bits);
        p.drawPixmap(0, 0, mask->createMaskFromColor(Qt::white, Qt::MaskInColor));
    }
    // A picture that already has this mask keeps its cache key, so the icons
    // Qt caches for it stay valid (windows draw their masks at every opening).
    const QBitmap current = picture->mask();
    if (!current.isNull()
        && current.toImage().convertToFormat(QImage::Format_RGB32) == bits.toImage().convertToFormat(QImage::Format_RGB32))
        return;
    picture->setMask(bits);
}
