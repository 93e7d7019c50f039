/*
 * Turns the layout geometry's positions into the circuit end lines the view draws. Plan orders a
 * circuit's two ends by the connection position, then uses the frame tests to send each end to a
 * side frame or to a stub end. BridgeHeight is static and uses only the two line points.
 */
#include "layout_view/CircuitLineRules.h"

#include <cmath>
#include <cstdlib>
#include <utility>

CircuitLineRules::CircuitLineRules(const LayoutGeometry& geometry, int connectionPosition, int headerPosition)
    : m_geometry(geometry), m_connectionPosition(connectionPosition), m_headerPosition(headerPosition)
{
}

int CircuitLineRules::BridgeHeight(QPoint from, QPoint to, int staggered)
{
    // to.x - 65 is 65 X - 33 of the tube reached.
    const int r = 4 * int(std::trunc((to.x() - 65 - from.x()) / 78.0));
    if (to.y() != from.y() || (std::abs(r) <= 8 && staggered != 0))
        return 0;
    return r;
}

double CircuitLineRules::RightFrameX() const
{
    return LayoutGeometry::kPitch * m_geometry.Rows() + 83.5;
}

bool CircuitLineRules::QualifiesForLeftFrame(const End& end) const
{
    return (end.tube.x() == 1 && !end.shifted) || (end.tube.x() == 2 && end.shifted);
}

bool CircuitLineRules::QualifiesForRightFrame(const End& end) const
{
    const int rows = m_geometry.Rows();
    // The last row's shift follows its parity: with 6 rows, row 6 qualifies shifted and row 5
    // unshifted; with 5 rows, row 5 qualifies unshifted and row 4 shifted.
    const bool lastRowShifted = rows % 2 == 0;
    return (end.tube.x() == rows && end.shifted == lastRowShifted)
        || (end.tube.x() == rows - 1 && end.shifted != lastRowShifted);
}

double CircuitLineRules::LeftStubEnd(double x) const
{
    // For example, x = 101.5 gives 101.5 - 90 / 3 = 71.5.
    return x - (x - 11.5) / 3;
}

double CircuitLineRules::RightStubEnd(double x) const
{
    return x + (LayoutGeometry::kPitch * m_geometry.Rows() + 69.5 - x) / 3;
}

CircuitLineRules::EndLines CircuitLineRules::Plan(End first, End last, int side) const
{
    const int c = m_connectionPosition;
    // Positions 1 and 2 start from the end with the larger X, 3 and 4 from
    // the smaller; on a tie the first tube stays first.
    if ((c < 3 && first.tube.x() < last.tube.x()) || (c > 2 && first.tube.x() > last.tube.x()))
        std::swap(first, last);

    // With the header on the opposite side the left-frame line takes the
    // other side.
    const int leftSide = m_headerPosition == 2 ? 1 - side : side;
    const auto from = [this](const End& end, int lineSide, bool leftFrameEnd) {
        const QPoint point = m_geometry.LinePoint(end.tube.x(), end.tube.y());
        EndLine line;
        line.x1 = point.x();
        line.y = point.y();
        line.x2 = point.x();
        line.side = lineSide;
        line.leftFrameEnd = leftFrameEnd;
        return line;
    };

    EndLines lines;
    // With positions 1 and 2 the first end goes to the right frame and the last to the left frame,
    // and an end that does not qualify is marked not drawn but keeps its frame X; with 3 and 4 the
    // first goes left and the last right, both always drawn, and a non-qualifying end ends at a
    // stub instead.
    if (c == 1 || c == 2) {
        lines.first = from(first, side, false);
        lines.first.drawn = QualifiesForRightFrame(first);
        lines.first.x2 = RightFrameX();
    } else {
        lines.first = from(first, leftSide, true);
        lines.first.drawn = true;
        lines.first.x2 = QualifiesForLeftFrame(first) ? LeftFrameX() : LeftStubEnd(lines.first.x1);
    }

    if (c >= 3) {
        lines.last = from(last, side, false);
        lines.last.drawn = true;
        lines.last.x2 = QualifiesForRightFrame(last) ? RightFrameX() : RightStubEnd(lines.last.x1);
    } else {
        lines.last = from(last, leftSide, true);
        lines.last.drawn = QualifiesForLeftFrame(last);
        lines.last.x2 = LeftFrameX();
    }
    return lines;
}
