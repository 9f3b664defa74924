// PpmImage: header fields separated by white space (comments are not
// written by our tool and not read), one white space byte, then RGB rows.
#include "ui/PpmImage.h"

#include <cctype>

namespace {

constexpr int kMaxSide = 8192;

// The next decimal field from pos on, after white space; -1 when none.
int field(const QByteArray& bytes, qsizetype& pos)
{
    while (pos < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[pos])))
        ++pos;
    int value = -1;
    while (pos < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[pos]))) {
        value = (value < 0 ? 0 : value * 10) + (bytes[pos] - '0');
        if (value > 65535)
            return -1;
        ++pos;
    }
    return value;
}

} // namespace

QImage ReadPpmImage(const QByteArray& bytes)
{
    if (!bytes.startsWith("P6"))
        return {};
    qsizetype pos = 2;
    const int width = field(bytes, pos);
    const int height = field(bytes, pos);
    const int maximum = field(bytes, pos);
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || maximum != 255
        || pos >= bytes.size() || !std::isspace(static_cast<unsigned char>(bytes[pos])))
        return {};
    ++pos;
    if (bytes.size() - pos < qsizetype(width) * height * 3)
        return {};
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    const auto* in = reinterpret_cast<const uchar*>(bytes.constData() + pos);
    for (int y = 0; y < height; ++y) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, in += 3)
            out[x] = qRgb(in[0], in[1], in[2]);
    }
    return image;
}
