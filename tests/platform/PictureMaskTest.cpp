// Picture masks: the same mask drawn into the same picture again leaves the
// picture untouched, so icons made from it stay the ones Qt already has in
// its pixmap cache; another mask or a changed picture is drawn again.
#include "platform/window/PictureMask.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

QPixmap filled(const QColor& colour)
{
    QPixmap picture(8, 8);
    picture.fill(colour);
    return picture;
}

// Black on the left half, white on the right.
QPixmap leftHalfMask()
{
    QPixmap mask = filled(Qt::white);
    {
        QPainter p(&mask);
        p.fillRect(0, 0, 4, 8, Qt::black);
    }
    return mask;
}

TEST(PictureMaskTest, TheSameMaskAgainLeavesThePictureAsItIs)
{
    QPixmap picture = filled(Qt::red);
    const QPixmap mask = leftHalfMask();
    DrawMaskInto(&picture, &mask);
    const qint64 once = picture.cacheKey();
    const QImage image = picture.toImage();
    for (int i = 0; i < 3; ++i)
        DrawMaskInto(&picture, &mask);
    EXPECT_EQ(picture.cacheKey(), once);
    EXPECT_EQ(picture.toImage(), image);
}

TEST(PictureMaskTest, AnotherMaskOrAChangedPictureIsDrawnAgain)
{
    QPixmap picture = filled(Qt::red);
    const QPixmap left = leftHalfMask();
    DrawMaskInto(&picture, &left);

    picture.fill(Qt::blue);
    const qint64 changed = picture.cacheKey();
    DrawMaskInto(&picture, &left);
    EXPECT_NE(picture.cacheKey(), changed) << "the changed picture takes the mask again";

    const qint64 masked = picture.cacheKey();
    const QPixmap other = filled(Qt::black);
    DrawMaskInto(&picture, &other);
    EXPECT_NE(picture.cacheKey(), masked) << "another mask is drawn";
}

} // namespace
