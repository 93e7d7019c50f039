#include "layout_view/LayoutGeometry.h"

#include "data/CoilSizeLimits.h"

#include <algorithm>
#include <cmath>

namespace {
// Positions are computed in double precision and held within a range that
// no coordinate mapping can overflow: a tube number read from the database
// may be any int.
constexpr double kLargestCoordinate = 1 << 28;

// The floor, held within range; worked out without a library call, as the
// paint asks for it on every tube of the coil.
int Floor(double value)
{
    const double held = std::clamp(value, -kLargestCoordinate, kLargestCoordinate);
    const int truncated = int(held);
    return truncated > held ? truncated - 1 : truncated;
}

constexpr double kPitchF = LayoutGeometry::kPitch;
// The widest pen around a tube circle (the bends), in logical units.
constexpr double kPenMargin = 8.0;
}

LayoutGeometry::LayoutGeometry(int rows, int tubes, int staggered, bool staggerSide)
    : m_rows(rows), m_tubes(tubes), m_staggered(staggered == 1), m_staggerSide(staggerSide)
{
}

QSize LayoutGeometry::StandardExtents(int rows, int tubes, int staggered)
{
    rows = std::clamp(rows, 0, CoilSizeLimits::kMaxRows);
    tubes = std::clamp(tubes, 0, CoilSizeLimits::kMaxTubes);
    // A staggered coil needs one more pitch on each axis for the shifted rows.
    if (staggered == 1)
        return QSize(kPitch * rows + 130, kPitch * tubes + 260);
    return QSize(kPitch * rows + 65, kPitch * tubes + 195);
}

LayoutGeometry::Box LayoutGeometry::TubeBox(int x, int y) const
{
    const double yd = VerticalPosition(x, y);
    return Box{Floor(kPitchF * x + 22.75), Floor(kPitchF * yd + 55.25), Floor(kPitchF * (x + 1.0) - 22.75),
               Floor(kPitchF * (yd + 1) - 22.75 + 32.5)};
}

QPoint LayoutGeometry::LinePoint(int x, int y) const
{
    const double yd = VerticalPosition(x, y);
    return QPoint(Floor(kPitchF * x - 32.5) + 65, Floor(kPitchF * yd - 32.5) + 97);
}

QPoint LayoutGeometry::DrawingPoint(int x, int y) const
{
    const double yd = VerticalPosition(x, y);
    return QPoint(Floor(kPitchF * x + 32.5), Floor(kPitchF * yd + 65.25));
}

QPoint LayoutGeometry::TubeNumberOrigin(int y) const
{
    return m_staggerSide ? QPoint(5, Floor(kPitchF * y + 48.75)) : QPoint(5, Floor(kPitchF * y + 65));
}

QPoint LayoutGeometry::RowNumberOrigin(int x) const
{
    return QPoint(Floor(kPitchF * x + 32), m_staggerSide ? 0 : 16);
}

LayoutGeometry::Box LayoutGeometry::Outline() const
{
    const int right = Floor((m_rows + 1.3) * kPitch);
    if (m_staggerSide)
        return Box{52, 16, right, Floor(kPitchF * m_tubes + 140.25)};
    return Box{52, 32, right, Floor(kPitchF * m_tubes + 188.5)};
}

namespace {
// The whole numbers n in [1, count] with lowest <= n <= highest.
LayoutGeometry::Span Between(double lowest, double highest, int count)
{
    LayoutGeometry::Span span;
    span.first = int(std::max(1.0, std::ceil(std::max(lowest, -1.0))));
    span.last = int(std::min(double(count), std::floor(std::min(highest, double(count) + 1))));
    return span;
}
}

LayoutGeometry::Span LayoutGeometry::RowsMeeting(int left, int right) const
{
    // A circle spans 65x + 22.75 to 65x + 42.25.
    return Between((left - kPenMargin - 42.25) / kPitchF, (right + kPenMargin - 22.75) / kPitchF, m_rows);
}

LayoutGeometry::Span LayoutGeometry::TubesMeeting(int top, int bottom) const
{
    // A circle spans 65yd + 55.25 to 65yd + 74.75, yd within half a pitch of y.
    return Between((top - kPenMargin - 74.75) / kPitchF - 0.5, (bottom + kPenMargin - 55.25) / kPitchF + 0.5,
                   m_tubes);
}
