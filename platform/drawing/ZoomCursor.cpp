#include "platform/drawing/ZoomCursor.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {
// The letter: top bar, diagonal, bottom bar, and the stroke across the
// diagonal through the hot spot.
QPainterPath Letter()
{
    QPainterPath path;
    path.moveTo(8, 6);
    path.lineTo(23, 6);
    path.lineTo(8, 25);
    path.lineTo(23, 25);
    path.moveTo(10, 15);
    path.lineTo(21, 15);
    return path;
}

// The letter stroked at a width, as a one-bit-per-pixel coverage image.
QImage Stroked(qreal width)
{
    QImage image(ZoomCursor::kSize, ZoomCursor::kSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(Letter());
    return image;
}

QBitmap ToBitmap(const QImage& covered, const QImage* hole)
{
    QImage bits(ZoomCursor::kSize, ZoomCursor::kSize, QImage::Format_Mono);
    bits.setColor(0, qRgb(255, 255, 255));
    bits.setColor(1, qRgb(0, 0, 0));
    bits.fill(0);
    for (int y = 0; y < ZoomCursor::kSize; ++y)
        for (int x = 0; x < ZoomCursor::kSize; ++x) {
            const bool on = qAlpha(covered.pixel(x, y)) != 0 && !(hole && qAlpha(hole->pixel(x, y)) != 0);
            bits.setPixel(x, y, on ? 1 : 0);
        }
    return QBitmap::fromImage(bits);
}
}

QBitmap ZoomCursor::Mask()
{
    return ToBitmap(Stroked(5), nullptr);
}

QBitmap ZoomCursor::Image()
{
    // The outline: the wide stroke less a narrower one inside it.
    const QImage inside = Stroked(2);
    return ToBitmap(Stroked(5), &inside);
}

QCursor ZoomCursor::Load()
{
    return QCursor(Image(), Mask(), HotSpot().x(), HotSpot().y());
}
