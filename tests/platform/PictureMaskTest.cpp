// Picture masks: where the mask is white the picture becomes transparent;
// where it is black, or beyond the mask's size, the picture keeps its pixels
// and its own transparency.
#include "platform/window/PictureMask.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

QPixmap filled(const QColor& colour, int size = 8)
{
    QPixmap picture(size, size);
    picture.fill(colour);
    return picture;
}

// Black on the left half, white on the right.
QPixmap leftHalfMask(int size = 8)
{
    QPixmap mask = filled(Qt::white, size);
    {
        QPainter p(&mask);
        p.fillRect(0, 0, size / 2, size, Qt::black);
    }
    return mask;
}

QRgb at(const QPixmap& picture, int x, int y)
{
    return picture.toImage().convertToFormat(QImage::Format_ARGB32).pixel(x, y);
}

TEST(PictureMaskTest, WhiteInTheMaskIsTransparentAndBlackKeepsThePicture)
{
    QPixmap picture = filled(Qt::red);
    const QPixmap mask = leftHalfMask();
    DrawMaskInto(&picture, &mask);
    for (int y : {0, 7}) {
        EXPECT_EQ(at(picture, 0, y), qRgba(255, 0, 0, 255));
        EXPECT_EQ(at(picture, 3, y), qRgba(255, 0, 0, 255));
        EXPECT_EQ(qAlpha(at(picture, 4, y)), 0);
        EXPECT_EQ(qAlpha(at(picture, 7, y)), 0);
    }

    const QImage once = picture.toImage();
    DrawMaskInto(&picture, &mask);
    EXPECT_EQ(picture.toImage(), once) << "the same mask again changes no pixel";
}

TEST(PictureMaskTest, ThePicturesOwnTransparencyAndWhatLiesBeyondTheMaskStay)
{
    QPixmap picture = filled(Qt::transparent, 16);
    {
        QPainter p(&picture);
        p.fillRect(0, 0, 16, 8, Qt::blue);
    }
    const QPixmap mask = leftHalfMask(8);   // covers the top left quarter only
    DrawMaskInto(&picture, &mask);
    EXPECT_EQ(at(picture, 1, 1), qRgba(0, 0, 255, 255));
    EXPECT_EQ(qAlpha(at(picture, 5, 1)), 0) << "white in the mask";
    EXPECT_EQ(at(picture, 12, 1), qRgba(0, 0, 255, 255)) << "beyond the mask";
    EXPECT_EQ(qAlpha(at(picture, 1, 12)), 0) << "transparent before, under black";
}

TEST(PictureMaskTest, ANullPictureOrMaskChangesNothing)
{
    QPixmap picture = filled(Qt::red);
    const QImage before = picture.toImage();
    const QPixmap none;
    DrawMaskInto(&picture, &none);
    DrawMaskInto(&picture, nullptr);
    EXPECT_EQ(picture.toImage(), before);
    const QPixmap mask = leftHalfMask();
    DrawMaskInto(nullptr, &mask);
    QPixmap empty;
    DrawMaskInto(&empty, &mask);
    EXPECT_TRUE(empty.isNull());
}

} // namespace
