#include "data/CVumoDoc.h"
#include "layout_view/TubeCountRule.h"
#include "layout_view/TubeHitTest.h"

#include <gtest/gtest.h>

namespace {

enum class Grid { InLine, StaggeredDown, StaggeredUp, NoCoil };

struct HitCase {
    const char* what;
    Grid grid;
    QPoint logical;
    QPoint expected; // one-higher form, (-1, -1) for none
};

// A coil of 3 rows and 4 tubes. Tube (1, 1) is drawn in the box
// 87,120,107,139; an even row of a staggered coil half a pitch lower (side
// clear) or higher (side set).
const HitCase kHitCases[] = {
    {"centre of tube (1,1)", Grid::InLine, {97, 130}, {2, 2}},
    {"left edge of tube (1,1)", Grid::InLine, {88, 130}, {2, 2}},
    {"box column left of the pitch cell", Grid::InLine, {87, 130}, {-1, -1}},
    {"right edge of the box is outside", Grid::InLine, {107, 130}, {-1, -1}},
    {"corner of the box is outside the circle", Grid::InLine, {88, 121}, {-1, -1}},
    {"gap between rows 1 and 2", Grid::InLine, {120, 130}, {-1, -1}},
    {"gap between tubes 1 and 2", Grid::InLine, {97, 162}, {-1, -1}},
    {"left of row 1, where a row 0 would be", Grid::InLine, {32, 130}, {-1, -1}},
    {"above tube 1, where a tube 0 would be", Grid::InLine, {97, 65}, {-1, -1}},
    {"beyond the last row", Grid::InLine, {292, 130}, {-1, -1}},
    {"beyond the last tube", Grid::InLine, {97, 390}, {-1, -1}},
    {"last tube of the last row", Grid::InLine, {227, 325}, {4, 5}},
    {"negative point", Grid::InLine, {-97, -130}, {-1, -1}},
    {"row 2 not shifted on an in-line coil", Grid::InLine, {162, 130}, {3, 2}},
    {"odd row of a staggered coil is not shifted", Grid::StaggeredDown, {97, 130}, {2, 2}},
    {"shifted down: tube (2,1) at its lower place", Grid::StaggeredDown, {162, 162}, {3, 2}},
    {"shifted down: nothing at the unshifted place", Grid::StaggeredDown, {162, 130}, {-1, -1}},
    {"shifted down: last tube of row 2 below the grid", Grid::StaggeredDown, {162, 357}, {3, 5}},
    {"shifted up: tube (2,1) at its upper place", Grid::StaggeredUp, {162, 97}, {3, 2}},
    {"shifted up: the lower place is tube (2,2)", Grid::StaggeredUp, {162, 162}, {3, 3}},
    {"shifted up: nothing half a pitch above tube (2,1)", Grid::StaggeredUp, {162, 65}, {-1, -1}},
    {"no coil open", Grid::NoCoil, {97, 130}, {-1, -1}},
};

} // namespace

TEST(TubeHitTest, FindsOnlyDrawnTubes)
{
    for (const HitCase& c : kHitCases) {
        CVumoDoc doc;
        doc.m_coilId = c.grid == Grid::NoCoil ? -1 : 7;
        doc.m_rowCount = 3;
        doc.m_tubeCount = 4;
        doc.m_staggered = c.grid == Grid::InLine ? 2 : 1;
        doc.m_staggerSide = c.grid == Grid::StaggeredUp;
        EXPECT_EQ(TubeHitTest::TubeAt(c.logical, doc), c.expected) << c.what;
    }
}

TEST(TubeCountRule, RoundsAsTheHeaderSideRequires)
{
    struct Case {
        int rows, tubes, circuits, header, expected;
    };
    const Case cases[] = {
        {2, 12, 4, 1, 6},    // whole and even
        {3, 10, 4, 1, 8},    // 7.5 rounds up, 8 is even
        {3, 10, 4, 2, 8},
        {4, 9, 4, 1, 10},    // 9 is odd: same-side header needs an even count
        {4, 9, 4, 2, 9},
        {1, 401, 40, 1, 12}, // 10.025: up to 11, then to even 12
        {1, 401, 40, 2, 10}, // 10.025 is less than 0.05 above 10
        {1, 1, 40, 2, 0},    // quotient below 0.05: no circuit can be drawn
        {1, 1, 40, 1, 2},
        {4, 6, 0, 1, 0},     // no circuits declared
        {4, 6, 0, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TubeCountRule::TubesPerCircuit(c.rows, c.tubes, c.circuits, c.header), c.expected)
            << c.rows << "x" << c.tubes << "/" << c.circuits << " header " << c.header;

    CVumoDoc doc;
    doc.m_rowCount = 3;
    doc.m_tubeCount = 10;
    doc.m_circuitCount = 4;
    doc.m_headerPosition = 2;
    EXPECT_EQ(TubeCountRule::TubesPerCircuit(doc), 8);
    doc.m_multiCircuitMode = true; // a gas circuit is counted by the coil's circuits
    EXPECT_EQ(TubeCountRule::TubesPerCircuit(doc), 4);
}
