/*
 * Computes the zoom view's sizes, fit scales and scroll steps from plain numbers, with no window
 * state of its own. Bound and Scaled share one rule, flooring base times scale in single
 * precision. So for a positive base, a scale from Bound gives Scaled between 1 and
 * kMaxDeviceExtent pixels on each axis.
 */
#include "layout_view/ZoomScale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

float ZoomScale::Bound(float scale, QSize base)
{
    if (std::isnan(scale))
        scale = 1.0f;
    const int smallest = std::max(1, std::min(base.width(), base.height()));
    const int largest = std::max(1, std::max(base.width(), base.height()));
    float low = 1.0f / float(smallest);
    // 1/smallest rounded to a float can floor to 0 pixels, so low is raised one float step at a
    // time until the smaller axis reaches 1. A base axis of zero or less counts as 1.
    while (std::floor(float(smallest) * low) < 1.0f)
        low = std::nextafter(low, std::numeric_limits<float>::infinity());
    float high = float(kMaxDeviceExtent) / float(largest);
    while (std::floor(float(largest) * high) > float(kMaxDeviceExtent))
        high = std::nextafter(high, 0.0f);
    // For a drawing so large that high falls below low, low wins, so the 1-pixel floor takes
    // precedence.
    return std::clamp(scale, low, std::max(low, high));
}

QSize ZoomScale::Scaled(QSize base, float scale)
{
    return QSize(int(std::floor(float(base.width()) * scale)), int(std::floor(float(base.height()) * scale)));
}

float ZoomScale::ToFillRect(QSize client, int logicalWidth, int logicalHeight)
{
    const float infinity = std::numeric_limits<float>::infinity();
    // Example: client 399 x 299 over 200 x 100 logical units gives 2.0 across and 3.0 down, so the
    // result is 2.0.
    const float across = logicalWidth != 0 ? float(client.width() + 1) / float(logicalWidth) : infinity;
    const float down = logicalHeight != 0 ? float(client.height() + 1) / float(logicalHeight) : infinity;
    return std::min(across, down);
}

void ZoomScale::FitAspect(QSize logical, QSize& device, QPoint& offset)
{
    const float r = float(logical.width()) / float(logical.height());
    const float q = float(device.width()) / float(device.height());
    if (r > q) {
        // Example: logical 200 x 100 (r 2) in device 300 x 300 (q 1) gives height 150 and offset
        // (0, 150).
        const int height = int(float(device.width()) / r);
        offset = QPoint(0, device.height() - height);
        device.setHeight(height);
    } else if (q > r) {
        const int width = int(float(device.height()) * r);
        offset = QPoint(device.width() - width, 0);
        device.setWidth(width);
    }
}

void ZoomScale::ScrollSteps(QSize totalDevice, QSize requestedPage, QSize requestedLine, QSize& page, QSize& line)
{
    page = QSize(requestedPage.width(), std::abs(requestedPage.height()));
    line = QSize(requestedLine.width(), std::abs(requestedLine.height()));
    if (page.width() == 0)
        page.setWidth(totalDevice.width() / 10);
    if (page.height() == 0)
        page.setHeight(totalDevice.height() / 10);
    if (line.width() == 0)
        line.setWidth(page.width() / 10);
    if (line.height() == 0)
        line.setHeight(page.height() / 10);
}
