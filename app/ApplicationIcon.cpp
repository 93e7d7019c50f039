/*
 * Paints the program icon with QPainter at 16, 32 and 48 pixels and puts the three pixmaps into
 * one QIcon, so each place that shows it can pick a size.
 */
#include "app/ApplicationIcon.h"

#include <QPainter>
#include <QPixmap>

namespace {

QPixmap Paint(int size)
{
    QPixmap icon(size, size);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything is drawn on a 32-unit grid, and this scale maps it to the pixmap (0.5 at 16
    // pixels), so one set of coordinates serves every size.
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(QColor(40, 60, 120), 1.5));
    p.setBrush(QColor(235, 240, 250));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 4, 4);
    p.setPen(QPen(QColor(200, 30, 30), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(8, 8), QPointF(16, 12), QPointF(24, 8), QPointF(24, 16),
                              QPointF(16, 20), QPointF(8, 16), QPointF(8, 24), QPointF(16, 28)}));
    p.setPen(QPen(QColor(20, 20, 60), 1.2));
    p.setBrush(QColor(150, 160, 180));
    // Three columns of three tubes, with x taken from row. Odd columns drop 4 units: column 1 sits
    // at y 12, 20, 28, while columns 0 and 2 sit at y 8, 16, 24.
    for (int row = 0; row < 3; ++row)
        for (int tube = 0; tube < 3; ++tube)
            p.drawEllipse(QPointF(8 + row * 8, 8 + tube * 8 + (row % 2) * 4), 2.6, 2.6);
    p.end();
    return icon;
}

} // namespace

QIcon ApplicationIcon::Make()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(Paint(size));
    return icon;
}
