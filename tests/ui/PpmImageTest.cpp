// Binary PPM as the build writes the pictures with text: read pixel for
// pixel as Qt reads it; anything else gives a null image (the picture is
// then drawn), never a read past the bytes.
#include "ui/PpmImage.h"

#include <QBuffer>
#include <QImageWriter>
#include <gtest/gtest.h>

namespace {

TEST(PpmImage, ReadsWhatQtWritesPixelForPixel)
{
    QImage picture(7, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x)
            picture.setPixel(x, y, qRgb(x * 30, y * 80, 255 - x * y * 10));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&buffer, "PPM").write(picture));
    const QImage read = ReadPpmImage(bytes);
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32),
              QImage::fromData(bytes, "PPM").convertToFormat(QImage::Format_RGB32));
}

TEST(PpmImage, AnythingElseIsNoPicture)
{
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", ""},
        {"ASCII PPM", "P3\n1 1\n255\n0 0 0\n"},
        {"16-bit channels", QByteArray("P6\n1 1\n65535\n") + QByteArray(6, '\0')},
        {"short body", QByteArray("P6\n2 2\n255\n") + QByteArray(11, '\x7f')},
        {"zero width", QByteArray("P6\n0 2\n255\n") + QByteArray(6, '\0')},
        {"no size", "P6\n\n"},
        {"no byte after the maximum", "P6 1 1 255"},
        {"too large", QByteArray("P6\n9000 1\n255\n") + QByteArray(27000, '\0')},
        {"size past any int", QByteArray("P6\n99999999999 1\n255\n") + QByteArray(30, '\0')},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(ReadPpmImage(c.bytes).isNull()) << c.what;
    EXPECT_FALSE(ReadPpmImage(QByteArray("P6 1 1 255\n") + QByteArray(3, '\x10')).isNull()) << "spaces separate too";
}

} // namespace
