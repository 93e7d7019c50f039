#pragma once
// Which drawn tube a point of the layout falls on, as plain geometry over the
// open coil's grid: 65 logical units per pitch, even rows of a staggered coil
// shifted half a pitch up or down by the stagger side.

#include <QPoint>

class CVumoDoc;

class TubeHitTest {
public:
    // The tube under a point in logical units, in the view's one-higher form
    // (row + 1, tube + 1), or NoTube() when the point lies beside every drawn
    // tube or no coil is open.
    static QPoint TubeAt(const QPoint& logical, const CVumoDoc& doc);

    static QPoint NoTube() { return {-1, -1}; }
    static bool IsTube(const QPoint& tube) { return tube.x() > 0 && tube.y() > 0; }
};
