// Simple pictures drawn with QPainter the first time they are asked for; each
// icon and its mask come from the same outline so they always match.
#include "ui/ProjectPictures.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cmath>
#include <functional>

namespace {

// Also the width that arrow() mirrors across: the transform there maps x to kIcon - x, so a
// flipped arrow stays centred in the 32-pixel icon.
constexpr int kIcon = 32;    // toolbar and preference icons
constexpr int kProduct = 64; // edition icons and the update animation
constexpr int kSplashWidth = 495;
constexpr int kSplashHeight = 219;

const QColor kBlue(0x2a, 0x6d, 0xb5);
const QColor kGrey(0xa0, 0xa0, 0xa0);
const QColor kDark(0x33, 0x33, 0x33);

using Draw = std::function<void(QPainter&)>;

// Paints on a premultiplied ARGB image that starts filled with the background, with antialiasing
// on. The painter is ended before the image becomes a pixmap, so every stroke the draw callback
// made is in the result.
QPixmap paint(int width, int height, const QColor& background, const Draw& draw)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return QPixmap::fromImage(image);
}

// Transparent outside the outline. The outline gets a 1-pixel dark pen and the given fill; any
// details are then drawn with the same painter, so they keep that pen and brush unless they set
// their own, as historyButton and windowIcon do.
QPixmap icon(int size, const QPainterPath& outline, const QBrush& fill, const Draw& details = {})
{
    return paint(size, size, Qt::transparent, [&](QPainter& p) {
        p.setPen(QPen(kDark, 1));
        p.setBrush(fill);
        p.drawPath(outline);
        if (details)
            details(p);
    });
}

// Draws the same outline with a 1-pixel black pen and black fill on white. Because icon() uses the
// same pen width on the same path, the black area covers the icon's filled outline and its border.
QPixmap mask(int size, const QPainterPath& outline)
{
    return paint(size, size, Qt::white, [&](QPainter& p) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::black);
        p.drawPath(outline);
    });
}

// --- outlines -------------------------------------------------------------

QPainterPath roundButton()
{
    QPainterPath path;
    // Coordinates on half pixels put the centre of the 1-pixel pen midway through a pixel column,
    // so the border covers whole pixels. The button spans x 2.5 to 29.5 and y 4.5 to 27.5 of the
    // 32-pixel icon.
    path.addRoundedRect(QRectF(2.5, 4.5, 27, 23), 7, 7);
    return path;
}

QPainterPath arrow(bool pointsLeft)
{
    QPainterPath path;
    // The tip is at (8,16), the head goes back to x 16, and the shaft runs to x 24 between y 13
    // and 19. The shape spans x 8 to 24, centred on x 16.
    const QPolygonF left({{8, 16}, {16, 9}, {16, 13}, {24, 13}, {24, 19}, {16, 19}, {16, 23}});
    path.addPolygon(left);
    path.closeSubpath();
    if (!pointsLeft)
        path = QTransform(-1, 0, 0, 1, kIcon, 0).map(path);
    return path;
}

QPainterPath speaker()
{
    QPainterPath path;
    path.addPolygon(QPolygonF({{4, 12}, {10, 12}, {17, 5}, {17, 27}, {10, 20}, {4, 20}}));
    path.closeSubpath();
    // Two waves, of radius 6 and 10, centred on the cone's mouth at (17,16), each sweeping from
    // -50 to +50 degrees on the right side. Each arc is turned into a filled outline by stroking,
    // because icon() and mask() fill paths, and a bare arc would be filled as a chord.
    for (double r : {6.0, 10.0}) {
        QPainterPath wave;
        wave.arcMoveTo(QRectF(17 - r, 16 - r, 2 * r, 2 * r), -50);
        wave.arcTo(QRectF(17 - r, 16 - r, 2 * r, 2 * r), -50, 100);
        path.addPath(QPainterPathStroker(QPen(Qt::black, 2.2, Qt::SolidLine, Qt::RoundCap)).createStroke(wave));
    }
    // The default odd-even fill would leave holes wherever pieces overlap; simplified() merges
    // them into one outline first.
    return path.simplified();
}

QPainterPath clipboard()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(5.5, 5.5, 18, 23), 2, 2);
    path.addRoundedRect(QRectF(10.5, 3.5, 8, 5), 1.5, 1.5);
    QPainterPath lens;
    // A magnifying glass over the board's lower right: a lens of radius 6 at (21,20), with a
    // handle stroked 3 pixels wide out to (30,29).
    lens.addEllipse(QPointF(21, 20), 6, 6);
    QPainterPath handle;
    handle.moveTo(25, 24);
    handle.lineTo(30, 29);
    lens.addPath(QPainterPathStroker(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap)).createStroke(handle));
    // The union makes board, clip and lens one outline, so the parts where the lens covers the
    // board are filled rather than cut out.
    return path.united(lens);
}

QPainterPath windowFrame(const QRectF& r)
{
    QPainterPath path;
    path.addRoundedRect(r, 2, 2);
    return path;
}

QPainterPath sliders()
{
    QPainterPath path;
    for (int i = 0; i < 3; ++i) {
        // Three tracks at y 8.5, 16.5 and 24.5, each 24 wide and 3 high. The knobs sit at x 8, 16
        // and 24, one step further right on each lower track.
        const double y = 8.5 + i * 8;
        path.addRoundedRect(QRectF(4, y - 1.5, 24, 3), 1.5, 1.5);
        path.addEllipse(QPointF(8 + i * 8, y), 3.5, 3.5);
    }
    return path.simplified();
}

QPainterPath circularArrows(double size, double turn)
{
    // For size 64: the centre is at 32, the radius is 20.48 and the stroke is 6.4 wide. For size
    // 32, every value is halved.
    const double c = size / 2;
    const double r = size * 0.32;
    const double w = size * 0.1;
    const QRectF circle(c - r, c - r, 2 * r, 2 * r);
    QPainterPath result;
    // Two 110-degree arcs, half a turn apart, leave two 70-degree gaps. The turn rotates both
    // arcs: updateIcon(0) and updateIcon(60) are the two animation frames.
    for (double start : {30.0, 210.0}) {
        QPainterPath arc;
        arc.arcMoveTo(circle, start + turn);
        arc.arcTo(circle, start + turn, 110);
        // Flat caps end the stroke square where the arrow head starts. Each piece is united in, so
        // overlaps stay filled.
        result = result.united(QPainterPathStroker(QPen(Qt::black, w, Qt::SolidLine, Qt::FlatCap)).createStroke(arc));
        // Arrow head at the arc's end, pointing along the way the arc turns.
        const double a = qDegreesToRadians(start + turn + 110);
        const QPointF end = arc.currentPosition();
        // With y pointing down, a point on the circle is c + r(cos a, -sin a). radial points
        // outward from the centre; along is that point's derivative, pointing the way the angle
        // grows.
        const QPointF radial(std::cos(a), -std::sin(a));
        const QPointF along(-std::sin(a), -std::cos(a));
        QPainterPath head;
        // The base reaches 1.3 stroke widths either side of the arc's end, wider than the stroke's
        // half width of 0.5, and the tip is 2 widths ahead. At size 64 that is ±8.32 across and
        // 12.8 ahead.
        head.addPolygon(QPolygonF({end + radial * w * 1.3, end + along * w * 2.0, end - radial * w * 1.3}));
        head.closeSubpath();
        result = result.united(head);
    }
    return result;
}

QPainterPath productShape()
{
    QPainterPath path;
    // The tile is inset 4 pixels with a 12-pixel corner radius. It serves as the stripes' clip,
    // the border drawn over them and the AppIconMask outline.
    path.addRoundedRect(QRectF(4, 4, kProduct - 8, kProduct - 8), 12, 12);
    return path;
}

// --- pictures -------------------------------------------------------------

QPixmap historyButton(bool pointsLeft, bool available)
{
    // The gradient runs over y 4 to 28, about the button's own top and bottom, so the full
    // light-to-dark range falls on the button.
    QLinearGradient shade(0, 4, 0, 28);
    shade.setColorAt(0, QColor(0xfa, 0xfa, 0xfa));
    shade.setColorAt(1, QColor(0xd8, 0xd8, 0xd8));
    return icon(kIcon, roundButton(), shade, [=](QPainter& p) {
        p.setPen(Qt::NoPen);
        // With no pen the arrow gets no dark border; the grey fill marks a direction with nothing
        // to go back or forward to.
        p.setBrush(available ? kBlue : kGrey);
        p.drawPath(arrow(pointsLeft));
    });
}

QPixmap windowIcon(bool toMini)
{
    const QPainterPath outline = windowFrame(QRectF(3.5, 5.5, 25, 21));
    return icon(kIcon, outline, QColor(0xf4, 0xf4, 0xf4), [=](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        // The frame's border centre is at 3.5 and 5.5, so a bar from x 4 and y 6 starts just under
        // the pen and covers the top of the inside.
        p.drawRect(QRectF(4, 6, 24, 4)); // title bar
        p.setBrush(QColor(0x70, 0x9a, 0xcc));
        if (toMini)
            p.drawRect(QRectF(7, 13, 12, 4)); // a window that keeps only its top strip
        else
            p.drawRoundedRect(QRectF(16, 16, 9, 7), 1.5, 1.5); // shrunk to a small icon
    });
}

// Edition icon: a rounded tile in the flag's colours with a white open book.
QPixmap editionIcon(const QList<QColor>& stripes, bool vertical)
{
    return paint(kProduct, kProduct, Qt::transparent, [&](QPainter& p) {
        p.setClipPath(productShape());
        // Equal bands: 3 colours give 21.33 pixels each, 4 give 16. Each band is drawn 0.5 pixel
        // longer, so it overlaps the next and no background shows through at the antialiased edges
        // between them.
        const double step = double(kProduct) / stripes.size();
        for (int i = 0; i < stripes.size(); ++i) {
            const QRectF band = vertical ? QRectF(i * step, 0, step + 0.5, kProduct)
                                         : QRectF(0, i * step, kProduct, step + 0.5);
            p.fillRect(band, stripes.at(i));
        }
        // With the clip off, the outer half of the border stroke drawn at the end shows too, and
        // the book is not cut by the tile.
        p.setClipping(false);
        p.setPen(QPen(kDark, 2));
        // An alpha of 220 lets the stripes show faintly through the pages.
        p.setBrush(QColor(255, 255, 255, 220));
        QPainterPath book;
        // Two pages that meet at the spine, x 32, running from y 22 at the top to y 48 at the
        // bottom. Each side curves between x 13 and x 51; the line below draws the spine.
        book.moveTo(32, 22);
        book.cubicTo(26, 18, 18, 18, 13, 20);
        book.lineTo(13, 46);
        book.cubicTo(18, 44, 26, 44, 32, 48);
        book.cubicTo(38, 44, 46, 44, 51, 46);
        book.lineTo(51, 20);
        book.cubicTo(46, 18, 38, 18, 32, 22);
        book.closeSubpath();
        p.drawPath(book);
        p.drawLine(QPointF(32, 22), QPointF(32, 48));
        p.setPen(QPen(kDark, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(productShape());
    });
}

QPixmap splash(const QString& pair, const QList<QColor>& stripes)
{
    return paint(kSplashWidth, kSplashHeight, Qt::white, [&](QPainter& p) {
        QLinearGradient sky(0, 0, 0, kSplashHeight);
        sky.setColorAt(0, QColor(0xf7, 0xf9, 0xfc));
        sky.setColorAt(1, QColor(0xd9, 0xe4, 0xf2));
        p.fillRect(0, 0, kSplashWidth, kSplashHeight, sky);
        const double band = 12.0;
        for (int i = 0; i < stripes.size(); ++i)
            p.fillRect(QRectF(0, kSplashHeight - (stripes.size() - i) * band, kSplashWidth, band), stripes.at(i));
        QFont title(QStringLiteral("Sans Serif"));
        title.setPixelSize(34);
        title.setBold(true);
        p.setFont(title);
        p.setPen(kDark);
        p.drawText(QRectF(24, 40, kSplashWidth - 48, 50), Qt::AlignLeft | Qt::AlignVCenter, pair);
        QFont subtitle(QStringLiteral("Sans Serif"));
        subtitle.setPixelSize(22);
        p.setFont(subtitle);
        p.setPen(kBlue);
        p.drawText(QRectF(24, 92, kSplashWidth - 48, 34), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Dictionary"));
    });
}

const QList<QColor> kGerman{QColor(0x1a, 0x1a, 0x1a), QColor(0xdd, 0x00, 0x00), QColor(0xff, 0xce, 0x00)};
// The repeated yellow makes the middle of the four equal bands twice the height of each red one.
const QList<QColor> kSpanish{QColor(0xc6, 0x0b, 0x1e), QColor(0xff, 0xc4, 0x00), QColor(0xff, 0xc4, 0x00),
                             QColor(0xc6, 0x0b, 0x1e)};
const QList<QColor> kItalian{QColor(0x00, 0x92, 0x46), QColor(0xf4, 0xf5, 0xf0), QColor(0xce, 0x2b, 0x37)};
const QList<QColor> kJapanese{QColor(0xf4, 0xf5, 0xf0), QColor(0xbc, 0x00, 0x2d), QColor(0xf4, 0xf5, 0xf0)};

QPixmap updateIcon(double turn)
{
    return icon(kProduct, circularArrows(kProduct, turn), QColor(0x3c, 0x9a, 0x5f));
}

} // namespace

namespace ProjectPictures {

// Each call draws a new pixmap; nothing is kept here. An id with no case returns a null pixmap.
QPixmap draw(int id)
{
    switch (id) {
    // Paired icons and masks build their outline with the same arguments, here
    // circularArrows(kIcon, 0), which keeps them matching.
    case 173: return mask(kIcon, circularArrows(kIcon, 0));                             // UpdatePrefMask
    case 174: return icon(kIcon, circularArrows(kIcon, 0), QColor(0x3c, 0x9a, 0x5f));   // UpdatePrefIcon
    case 175: return updateIcon(60);                                                    // UpdateIcon2
    case 176: return mask(kProduct, productShape());                                    // AppIconMask
    case 177: return updateIcon(0);                                                     // UpdateIcon1
    case 190: return icon(kIcon, sliders(), kBlue);                                     // PrefsGeneralIcon
    case 191: return mask(kIcon, sliders());                                            // PrefsGeneralMask
    case 194: return mask(kIcon, windowFrame(QRectF(3.5, 5.5, 25, 21)));                // icon_miniwindow_mask
    case 195: return mask(kIcon, windowFrame(QRectF(3.5, 5.5, 25, 21)));                // icon_iconize_mask
    case 196: return mask(kIcon, clipboard());                                          // icon_find_clipboard_mask
    case 197: return windowIcon(false);                                                 // icon_iconize
    case 198: return windowIcon(true);                                                  // icon_miniwindow
    case 199: return icon(kIcon, clipboard(), QColor(0xe8, 0xd2, 0xa6));                // icon_find_clipboard
    case 205: return editionIcon(kGerman, false);                                       // Icona_Tedesco
    case 206: return editionIcon(kSpanish, false);                                      // Icona_Spagnolo
    case 207: return editionIcon(kItalian, true);                                       // Icona_Italiano
    case 208: return splash(QStringLiteral("English \u2013 Italian"), kItalian);        // SplashScreen_ita
    case 209: return splash(QStringLiteral("English \u2013 German"), kGerman);          // SplashScreen_deu
    case 210: return splash(QStringLiteral("English \u2013 Spanish"), kSpanish);        // SplashScreen_esp
    case 213: return historyButton(true, true);                                         // back_available
    case 214: return historyButton(true, false);                                        // back_unavailable
    case 215: return mask(kIcon, roundButton());                                        // back_forwardmask
    case 216: return historyButton(false, true);                                        // forward_available
    case 218: return historyButton(false, false);                                       // forward_unavailable
    case 224: return splash(QStringLiteral("Japanese \u2013 English"), kJapanese);      // SplashScreen_jap
    case 229: return mask(kIcon, speaker());                                            // SpeakerMask
    case 230: return icon(kIcon, speaker(), kDark);                                     // SpeakerPict
    default: return {};
    }
}

} // namespace ProjectPictures
