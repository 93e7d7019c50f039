/*
 * Turns the print options, given in 1/2900 of the printable height, into the device size and the
 * origin of the page, and gives its quarter-turn transform.
 */
#include "layout_view/PrintPageLayout.h"

#include "layout_view/ZoomScale.h"

#include <algorithm>

int PrintPageLayout::Steps(int value, int extent)
{
    const double limit = ZoomScale::kMaxDeviceExtent;
    // The division is done in double, so 900 steps of 5800 give 1800 and no product overflows an
    // int.
    return int(std::clamp(value / kSteps * extent, -limit, limit));
}

QSize PrintPageLayout::DeviceSize(int height, QSize printable)
{
    return QSize(std::max(0, Steps(height, printable.height())), printable.width());
}

QPoint PrintPageLayout::Origin(int topDistance, QSize printable, int cy)
{
    return QPoint((printable.width() - cy) / 2, Steps(topDistance, printable.height()));
}

QTransform PrintPageLayout::QuarterTurn()
{
    return QTransform(0, -1, 1, 0, 0, 0);
}
