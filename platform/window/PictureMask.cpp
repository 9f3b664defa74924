// Picture masks: white in the mask becomes transparent in the picture.
#include "platform/window/PictureMask.h"

#include <QBitmap>
#include <QPainter>
#include <QPixmap>
#include <map>
#include <utility>

namespace {

// Per picture: the mask last drawn into it and the picture that made, both
// by cache key. The toolbar draws the same mask into the same picture at
// every look-up; changing the picture again would give it a new cache key,
// and every icon drawn from it a new entry in Qt's pixmap cache.
std::map<const QPixmap*, std::pair<qint64, qint64>>& drawn()
{
    static std::map<const QPixmap*, std::pair<qint64, qint64>> done;
    return done;
}

} // namespace

void DrawMaskInto(QPixmap* picture, const QPixmap* mask)
{
    if (!picture || !mask || picture->isNull() || mask->isNull())
        return;
    const auto found = drawn().find(picture);
    if (found != drawn().end() && found->second == std::make_pair(mask->cacheKey(), picture->cacheKey()))
        return; // drawing it again would change nothing
    // The mask covers the picture from (0, 0) at its own size; what lies
    // outside it stays as the picture's mask had it.
    QBitmap bits(picture->size());
    bits.fill(Qt::color1);
    {
        QPainter p(&bits);
        p.drawPixmap(0, 0, mask->createMaskFromColor(Qt::white, Qt::MaskInColor));
    }
    picture->setMask(bits);
    drawn()[picture] = {mask->cacheKey(), picture->cacheKey()};
}
