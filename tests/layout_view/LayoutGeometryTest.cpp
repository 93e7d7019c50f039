// Where the layout puts tubes, numbers and the outline, in logical units.
#include "layout_view/LayoutGeometry.h"

#include <gtest/gtest.h>

namespace {
using Box = LayoutGeometry::Box;
// Values of the staggered argument: 1 staggers the rows and 2 keeps them in line. The extents test
// shows that 0 is treated as in line.
constexpr int kStaggered = 1;
constexpr int kInLine = 2;
}

TEST(LayoutGeometryTest, TubeBoxesAndPointsFollowTheStaggerShift)
{
    struct Case {
        int staggered;
        bool staggerSide;
        QPoint tube;
        Box box;
        // The line point and the drawing point differ only where the box height is odd. For a box
        // from 120 to 139 the line point is 129 and the drawing point 130, while a box from 152 to
        // 172 gives 162 for both.
        QPoint linePoint;
        QPoint drawingPoint;
    };
    // The x of the tube is the row and the y is the tube. From row 1 to row 3 the box moves 130
    // units right, and from tube 1 to tube 4 it moves 195 down, three pitches of 65.
    const Case cases[] = {
        {kStaggered, false, {1, 1}, {87, 120, 107, 139}, {97, 129}, {97, 130}},
        {kStaggered, false, {2, 1}, {152, 152, 172, 172}, {162, 162}, {162, 162}}, // half a pitch down
        {kStaggered, true, {2, 1}, {152, 87, 172, 107}, {162, 97}, {162, 97}},     // half a pitch up
        {kInLine, false, {2, 1}, {152, 120, 172, 139}, {162, 129}, {162, 130}},    // in line: no shift
        {kStaggered, true, {3, 4}, {217, 315, 237, 334}, {227, 324}, {227, 325}},  // odd rows never shift
    };
    for (const Case& c : cases) {
        // Four rows of five tubes; only the case's stagger settings change.
        const LayoutGeometry geometry(4, 5, c.staggered, c.staggerSide);
        SCOPED_TRACE(testing::Message() << c.tube.x() << "," << c.tube.y() << " side " << c.staggerSide);
        EXPECT_EQ(geometry.TubeBox(c.tube.x(), c.tube.y()), c.box);
        EXPECT_EQ(geometry.LinePoint(c.tube.x(), c.tube.y()), c.linePoint);
        EXPECT_EQ(geometry.DrawingPoint(c.tube.x(), c.tube.y()), c.drawingPoint);
    }
}

TEST(LayoutGeometryTest, NumbersAndOutlineMoveWithTheStaggerSide)
{
    // With the side clear, the tube numbers sit 17 units lower and the row numbers 16 lower than
    // with it set. The outline spans 32 to 838 here, against 16 to 790 with the side set.
    const LayoutGeometry clear(4, 10, kStaggered, false);
    EXPECT_EQ(clear.TubeNumberOrigin(3), QPoint(5, 260));
    EXPECT_EQ(clear.RowNumberOrigin(2), QPoint(162, 16));
    EXPECT_EQ(clear.Outline(), (Box{52, 32, 344, 838}));

    const LayoutGeometry set(4, 10, kStaggered, true);
    EXPECT_EQ(set.TubeNumberOrigin(3), QPoint(5, 243));
    EXPECT_EQ(set.RowNumberOrigin(2), QPoint(162, 0));
    EXPECT_EQ(set.Outline(), (Box{52, 16, 344, 790}));
}

TEST(LayoutGeometryTest, StandardExtentsGiveStaggeredCoilsOnePitchMore)
{
    // Staggered gives 65 x (rows + 2) by 65 x (tubes + 4). In line, and for 0, it is 65 x (rows +
    // 1) by 65 x (tubes + 3), so 4 and 12 give 325 x 975.
    EXPECT_EQ(LayoutGeometry::StandardExtents(12, 60, kStaggered), QSize(65 * 12 + 130, 65 * 60 + 260));
    EXPECT_EQ(LayoutGeometry::StandardExtents(4, 12, kInLine), QSize(325, 975));
    EXPECT_EQ(LayoutGeometry::StandardExtents(4, 12, 0), QSize(325, 975));
}

TEST(LayoutGeometryTest, SizesBeyondAnyCoilStayWithinAnInt)
{
    // 65 x 1,000,000,000 does not fit an int: positions are computed wide
    // and held within range, and the extents stop at the largest coil.
    const LayoutGeometry geometry(2, 1000000000, kStaggered, false);
    EXPECT_GT(geometry.Outline().bottom, 65 * 1000);
    // Tube 1,000,000,000 times the 65-unit pitch is far past the int range, yet the box top must
    // still come out large and positive.
    EXPECT_GT(geometry.TubeBox(2, 1000000000).top, 65 * 1000);
    EXPECT_GT(geometry.LinePoint(1000000000, 1).x(), 65 * 1000);
    // 100,000 rows of 1,000,000,000 tubes give the same extents as 100 rows of 1000.
    EXPECT_EQ(LayoutGeometry::StandardExtents(100000, 1000000000, kStaggered),
              LayoutGeometry::StandardExtents(100, 1000, kStaggered));
}
