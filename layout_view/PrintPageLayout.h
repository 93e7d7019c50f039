#pragma once
// The printed page of the layout, apart from any device. The drawing is
// turned a quarter turn so that the tubes of a row run across the page and
// the rows run up it. Its greatest height and the line it rises from are
// given in 1/2900 of the printable height V; it is centred across the
// printable width H.

#include <QPoint>
#include <QSize>
#include <QTransform>

class PrintPageLayout {
public:
    static constexpr double kSteps = 2900.0;

    // The device size the drawing may take before its aspect ratio is
    // fitted: (height / 2900 of V, H), truncated. A height of 0 or less
    // gives no room at all.
    static QSize DeviceSize(int height, QSize printable);
    // The viewport origin: centred across the page for a drawing cy device
    // units wide, and topDistance / 2900 of V below the top, truncated.
    static QPoint Origin(int topDistance, QSize printable, int cy);
    // The world transform of the page: drawing point (x, y) to (y, -x).
    static QTransform QuarterTurn();
    // value / 2900 of extent, truncated toward zero and kept well inside an
    // int, however large the value.
    static int Steps(int value, int extent);
};
