#pragma once
// The arithmetic of the zoom view, apart from any window: scaled sizes,
// the scale that fits a dragged rectangle, the aspect-ratio fit, the scroll
// steps, and the bounds that keep the scaled drawing drawable.

#include <QPoint>
#include <QSize>

class ZoomScale {
public:
    // Largest scaled drawing on an axis: well inside an int, with room for
    // the scroll origin added to it.
    static constexpr int kMaxDeviceExtent = 1 << 30;

    // The scale brought within bounds for a drawing of base device size: at
    // least 1 pixel and at most kMaxDeviceExtent on each axis. A scale that is
    // not a number becomes 1.
    static float Bound(float scale, QSize base);
    // (floor(base.cx * scale), floor(base.cy * scale)) in single precision.
    static QSize Scaled(QSize base, float scale);
    // The scale at which a logical width x height fills a client area whose
    // right and bottom are client: the smaller of (cw + 1) / w and
    // (ch + 1) / h; an axis of no extent does not limit.
    static float ToFillRect(QSize client, int logicalWidth, int logicalHeight);
    // Shrinks one axis of device so that it has the aspect ratio of logical;
    // offset becomes what was removed (unchanged when the ratios are equal).
    static void FitAspect(QSize logical, QSize& device, QPoint& offset);
    // Page and line steps in device units from the requested ones; a zero
    // page step is a tenth of the drawing, a zero line step a tenth of a page.
    static void ScrollSteps(QSize totalDevice, QSize requestedPage, QSize requestedLine, QSize& page,
                            QSize& line);
};
