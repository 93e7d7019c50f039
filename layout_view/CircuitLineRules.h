#pragma once
// The rules of the circuit lines, apart from drawing: the bridge a bend
// makes over the tubes it passes along one tube line, which ends of a
// circuit reach the side frames of the coil, the short stubs of ends that do
// not, and the side each end line takes.

#include "layout_view/LayoutGeometry.h"

#include <QPoint>

class CircuitLineRules {
public:
    // One end of a circuit: its tube and whether it counts as shifted.
    struct End {
        QPoint tube;
        bool shifted = false;
    };
    // One horizontal end line from a tube's line point.
    struct EndLine {
        bool drawn = false;
        double x1 = 0;
        double y = 0;
        double x2 = 0;
        int side = 0;
        // The end towards the left frame: with header position 2 it is drawn
        // on the other side and its pen handling is wrapped (see the view).
        bool leftFrameEnd = false;
    };
    // The two end lines of a circuit in drawing order: the first tube's
    // (after ordering the ends), then the last tube's.
    struct EndLines {
        EndLine first;
        EndLine last;
    };

    // connectionPosition c (1 to 4, "1A" to "4A"), headerPosition h (1 same
    // side, 2 opposite sides).
    CircuitLineRules(const LayoutGeometry& geometry, int connectionPosition, int headerPosition);

    // Height of the bridge of a bend from line point `from` to line point
    // `to`: 4 per whole 78 units of the jump, none across tube lines, and
    // none of 8 or less when staggered is not 0.
    static int BridgeHeight(QPoint from, QPoint to, int staggered);

    double LeftFrameX() const { return 53.5; }
    double RightFrameX() const;
    // Row 1 unshifted or row 2 shifted.
    bool QualifiesForLeftFrame(const End& end) const;
    // Of the two last rows, the odd-numbered one unshifted or the
    // even-numbered one shifted.
    bool QualifiesForRightFrame(const End& end) const;
    // A third of the way from the line point towards x = 11.5 on the left,
    // towards x = 65 R + 69.5 on the right.
    double LeftStubEnd(double x) const;
    double RightStubEnd(double x) const;

    // The end lines of a circuit from its first and latest tube, with the
    // side s that the walk reached.
    EndLines Plan(End first, End last, int side) const;

private:
    const LayoutGeometry& m_geometry;
    int m_connectionPosition;
    int m_headerPosition;
};
