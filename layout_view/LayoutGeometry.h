#pragma once
// Where the layout drawing puts each tube of a coil, in logical units: 65
// units per pitch on both axes plus fixed margins. On staggered coils the
// even-numbered rows are shifted half a pitch, up when the stagger side is
// set and down when it is clear. The drawing, the circuit lines, the hit
// test and printing share these numbers.

#include <QPoint>
#include <QSize>

class LayoutGeometry {
public:
    static constexpr int kPitch = 65;

    // Edges as a GDI rectangle: the right and bottom are the edge values, not
    // the last pixel inside.
    struct Box {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        bool operator==(const Box&) const = default;
    };

    // rows and tubes as R and T of the coil; staggered as the coil stores it
    // (1 = staggered); staggerSide as the document keeps it.
    LayoutGeometry(int rows, int tubes, int staggered, bool staggerSide);

    // The view's extents at the standard zoom. Sizes beyond any coil the
    // program lays out are held to the largest one, so the sum never
    // overflows.
    static QSize StandardExtents(int rows, int tubes, int staggered);

    // The rows (x) whose tube circles can meet the logical columns left to
    // right, and the tubes (y) whose circles can meet the logical lines top
    // to bottom, with a pen's width around them; first > last when none.
    // Whatever the stagger shift, no tube beyond them is in the area.
    struct Span {
        int first = 1;
        int last = 0;
        bool Contains(int value) const { return value >= first && value <= last; }
    };
    Span RowsMeeting(int left, int right) const;
    Span TubesMeeting(int top, int bottom) const;

    int Rows() const { return m_rows; }
    int Tubes() const { return m_tubes; }

    // A tube of an even row on a staggered coil.
    bool IsShifted(int x) const { return m_staggered && x % 2 == 0; }
    // The tube's vertical position in pitches: Y, or Y -/+ 0.5 when shifted.
    double VerticalPosition(int x, int y) const
    {
        if (!IsShifted(x))
            return y;
        return m_staggerSide ? y - 0.5 : y + 0.5;
    }

    // The box of the tube circle.
    Box TubeBox(int x, int y) const;
    // The point the circuit lines join: the circle's centre, truncated.
    QPoint LinePoint(int x, int y) const;
    // The point the circuit being drawn joins (one unit lower than the line
    // point on whole positions).
    QPoint DrawingPoint(int x, int y) const;

    // Top-left corners of the tube number of tube y and of the row number of
    // row x.
    QPoint TubeNumberOrigin(int y) const;
    QPoint RowNumberOrigin(int x) const;

    // The rectangle around the grid.
    Box Outline() const;

private:
    int m_rows;
    int m_tubes;
    bool m_staggered;
    bool m_staggerSide;
};
