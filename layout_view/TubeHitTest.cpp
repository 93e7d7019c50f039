#include "layout_view/TubeHitTest.h"

#include "data/CVumoDoc.h"
#include "data/CoilSizeLimits.h"
#include "layout_view/LayoutGeometry.h"

#include <cmath>

namespace {
// Between a tube circle and the edge of its pitch cell.
constexpr double kMargin = 22.75;

// Inside the ellipse inscribed in the box, judged at the pixel's centre so
// that the right and bottom edges stay outside, as a region's do.
bool InsideEllipse(const QPoint& p, const LayoutGeometry::Box& box)
{
    const double rx = (box.right - box.left) / 2.0;
    const double ry = (box.bottom - box.top) / 2.0;
    if (rx <= 0.0 || ry <= 0.0)
        return false;
    const double dx = (p.x() + 0.5 - (box.left + box.right) / 2.0) / rx;
    const double dy = (p.y() + 0.5 - (box.top + box.bottom) / 2.0) / ry;
    return dx * dx + dy * dy <= 1.0;
}
} // namespace

QPoint TubeHitTest::TubeAt(const QPoint& logical, const CVumoDoc& doc)
{
    // No coil, or one open without its grid: no tube to hit.
    if (doc.m_coilId == -1 || !CoilSizeLimits::GridInRange(doc.m_rowCount, doc.m_tubeCount))
        return NoTube();
    const LayoutGeometry geometry(doc.m_rowCount, doc.m_tubeCount, doc.m_staggered, doc.m_staggerSide);
    const double pitch = LayoutGeometry::kPitch;

    const int row = static_cast<int>(std::trunc((logical.x() - kMargin) / pitch));
    // A shifted row's tubes are looked for half a pitch up or down.
    const double shift = geometry.VerticalPosition(row, 0);
    const int tube = static_cast<int>(std::trunc((logical.y() - kMargin - shift * pitch) / pitch));
    if (row < 1 || row > doc.m_rowCount || tube < 1 || tube > doc.m_tubeCount)
        return NoTube();
    if (!InsideEllipse(logical, geometry.TubeBox(row, tube)))
        return NoTube();
    return {row + 1, tube + 1};
}
