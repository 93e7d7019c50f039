/*
 * Fills four one-unit bands inside r. The top and left bands stop one unit short, so the
 * bottom-right colour fills three corners.
 */
#include "controls/PixelFrame.h"

#include <QPainter>
#include <QRect>

void PixelFrame::Draw(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    painter.fillRect(r.x(), r.y(), r.width() - 1, 1, topLeft);
    painter.fillRect(r.x(), r.y(), 1, r.height() - 1, topLeft);
    painter.fillRect(r.x() + r.width() - 1, r.y(), 1, r.height(), bottomRight);
    painter.fillRect(r.x(), r.y() + r.height() - 1, r.width(), 1, bottomRight);
}
