#include "dialogs/BrowseFolderBitmap.h"

#include <QPainter>
#include <QPolygon>

QPixmap BrowseFolderBitmap::Paint()
{
    QPixmap picture(16, 16);
    picture.fill(QColor(192, 192, 192));
    QPainter p(&picture);
    // Pixel art: hard edges, no blending, so every pixel keeps a palette colour.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);

    // The back of the folder with its tab, seen behind the open flap.
    p.setBrush(QColor(128, 128, 0));
    p.drawPolygon(QPolygon({QPoint(1, 13), QPoint(1, 3), QPoint(2, 2), QPoint(5, 2), QPoint(6, 3), QPoint(11, 3),
                            QPoint(11, 6), QPoint(4, 6)}));
    // The open front flap, tilted towards the viewer.
    p.setBrush(QColor(255, 255, 0));
    p.drawPolygon(QPolygon({QPoint(1, 13), QPoint(4, 6), QPoint(15, 6), QPoint(12, 13)}));
    return picture;
}
