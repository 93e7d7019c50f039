#include "layout_view/LayoutGeometry.h"

#include <cmath>

namespace {
// Every drawn value is positive, so the floor is a truncation.
int Floor(double value)
{
    return int(std::floor(value));
}
}

LayoutGeometry::LayoutGeometry(int rows, int tubes, int staggered, bool staggerSide)
    : m_rows(rows), m_tubes(tubes), m_staggered(staggered == 1), m_staggerSide(staggerSide)
{
}

QSize LayoutGeometry::StandardExtents(int rows, int tubes, int staggered)
{
    // A staggered coil needs one more pitch on each axis for the shifted rows.
    if (staggered == 1)
        return QSize(kPitch * rows + 130, kPitch * tubes + 260);
    return QSize(kPitch * rows + 65, kPitch * tubes + 195);
}

bool LayoutGeometry::IsShifted(int x) const
{
    return m_staggered && x % 2 == 0;
}

double LayoutGeometry::VerticalPosition(int x, int y) const
{
    if (!IsShifted(x))
        return y;
    return m_staggerSide ? y - 0.5 : y + 0.5;
}

LayoutGeometry::Box LayoutGeometry::TubeBox(int x, int y) const
{
    const double yd = VerticalPosition(x, y);
    return Box{Floor(kPitch * x + 22.75), Floor(kPitch * yd + 55.25), Floor(kPitch * (x + 1) - 22.75),
               Floor(kPitch * (yd + 1) - 22.75 + 32.5)};
}

QPoint LayoutGeometry::LinePoint(int x, int y) const
{
    const double yd = VerticalPosition(x, y);
    return QPoint(Floor(kPitch * x - 32.5) + 65, Floor(kPitch * yd - 32.5) + 97);
}

QPoint LayoutGeometry::DrawingPoint(int x, int y) const
{
    const double yd = VerticalPosition(x, y);
    return QPoint(Floor(kPitch * x + 32.5), Floor(kPitch * yd + 65.25));
}

QPoint LayoutGeometry::TubeNumberOrigin(int y) const
{
    return m_staggerSide ? QPoint(5, Floor(kPitch * y + 48.75)) : QPoint(5, kPitch * y + 65);
}

QPoint LayoutGeometry::RowNumberOrigin(int x) const
{
    return QPoint(kPitch * x + 32, m_staggerSide ? 0 : 16);
}

LayoutGeometry::Box LayoutGeometry::Outline() const
{
    const int right = Floor((m_rows + 1.3) * kPitch);
    if (m_staggerSide)
        return Box{52, 16, right, Floor(kPitch * m_tubes + 140.25)};
    return Box{52, 32, right, Floor(kPitch * m_tubes + 188.5)};
}
