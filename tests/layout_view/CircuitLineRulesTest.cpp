// The rules of the circuit lines: bridges, side frames, stubs and the sides
// of the end lines.
#include "layout_view/CircuitLineRules.h"

#include <gtest/gtest.h>

namespace {
using End = CircuitLineRules::End;
constexpr int kStaggered = 1;
constexpr int kInLine = 2;

// Line points on one tube line: only X matters for the bridge.
QPoint OnLine(int x)
{
    return QPoint(65 * x + 32, 129);
}
}

TEST(CircuitLineRulesTest, BridgeHeightAlongOneTubeLine)
{
    struct Case {
        int jump;
        int bridgeWhenStaggeredIsZero;
        int bridge; // m_staggered 1 or 2 (any nonzero value)
    };
    const Case cases[] = {
        {-5, -20, -20}, {-4, -16, -16}, {-3, -12, -12}, {-2, -8, 0}, {-1, -4, 0}, {0, 0, 0},
        {1, 0, 0},      {2, 0, 0},      {3, 4, 0},      {4, 8, 0},   {5, 12, 12}, {6, 16, 16},
    };
    for (const Case& c : cases) {
        const QPoint from = OnLine(6);
        const QPoint to = OnLine(6 + c.jump);
        EXPECT_EQ(CircuitLineRules::BridgeHeight(from, to, kStaggered), c.bridge) << c.jump;
        EXPECT_EQ(CircuitLineRules::BridgeHeight(from, to, kInLine), c.bridge) << c.jump;
        EXPECT_EQ(CircuitLineRules::BridgeHeight(from, to, 0), c.bridgeWhenStaggeredIsZero) << c.jump;
    }
    // Across tube lines there is never a bridge.
    EXPECT_EQ(CircuitLineRules::BridgeHeight(OnLine(1), OnLine(9) + QPoint(0, 65), kStaggered), 0);
}

TEST(CircuitLineRulesTest, EndsQualifyForTheFrameOfTheirOuterRows)
{
    const LayoutGeometry fourRows(4, 6, kStaggered, false);
    const CircuitLineRules even(fourRows, 1, 1);
    EXPECT_TRUE(even.QualifiesForRightFrame({{4, 1}, true}));   // staggered row 4 is shifted
    EXPECT_FALSE(even.QualifiesForRightFrame({{4, 1}, false})); // in line it is not
    EXPECT_TRUE(even.QualifiesForRightFrame({{3, 1}, false}));
    EXPECT_FALSE(even.QualifiesForRightFrame({{2, 1}, true}));
    EXPECT_TRUE(even.QualifiesForLeftFrame({{1, 5}, false}));
    EXPECT_TRUE(even.QualifiesForLeftFrame({{2, 5}, true}));
    EXPECT_FALSE(even.QualifiesForLeftFrame({{2, 5}, false}));

    const LayoutGeometry fiveRows(5, 6, kStaggered, false);
    const CircuitLineRules odd(fiveRows, 1, 1);
    EXPECT_TRUE(odd.QualifiesForRightFrame({{5, 1}, false}));
    EXPECT_TRUE(odd.QualifiesForRightFrame({{4, 1}, true}));
    EXPECT_FALSE(odd.QualifiesForRightFrame({{4, 1}, false}));
    EXPECT_DOUBLE_EQ(odd.RightFrameX(), 65 * 5 + 83.5);
}

TEST(CircuitLineRulesTest, PositionsOneAndTwoLeadTheLargerXEndToTheRightFrame)
{
    const LayoutGeometry geometry(4, 6, kStaggered, false);
    const CircuitLineRules rules(geometry, 1, 1);
    // Drawn from row 1 to row 4: the row-4 end leads to the right frame, the
    // row-1 end to the left.
    const auto lines = rules.Plan({{1, 2}, false}, {{4, 2}, true}, 0);
    EXPECT_TRUE(lines.first.drawn);
    EXPECT_DOUBLE_EQ(lines.first.x1, 65 * 4 + 32);
    EXPECT_DOUBLE_EQ(lines.first.x2, 65 * 4 + 83.5);
    EXPECT_DOUBLE_EQ(lines.first.y, geometry.LinePoint(4, 2).y());
    EXPECT_FALSE(lines.first.leftFrameEnd);
    EXPECT_TRUE(lines.last.drawn);
    EXPECT_DOUBLE_EQ(lines.last.x2, 53.5);
    EXPECT_TRUE(lines.last.leftFrameEnd);

    // An end that does not qualify gets no line at all.
    const auto inner = rules.Plan({{2, 2}, false}, {{3, 2}, false}, 0);
    EXPECT_TRUE(inner.first.drawn); // row 3 unshifted reaches the right frame
    EXPECT_FALSE(inner.last.drawn);
}

TEST(CircuitLineRulesTest, PositionThreeDrawsStubsForEndsAwayFromTheFrames)
{
    const LayoutGeometry geometry(5, 6, kInLine, false);
    const CircuitLineRules rules(geometry, 3, 1);
    const auto lines = rules.Plan({{3, 1}, false}, {{2, 1}, false}, 1);
    // Ordered: the smaller X first, to the left.
    EXPECT_DOUBLE_EQ(lines.first.x1, 65 * 2 + 32);
    EXPECT_DOUBLE_EQ(lines.first.x2, 162 - (162 - 11.5) / 3);
    EXPECT_DOUBLE_EQ(lines.last.x1, 65 * 3 + 32);
    EXPECT_DOUBLE_EQ(lines.last.x2, 227 + (65 * 5 + 69.5 - 227) / 3);
    EXPECT_TRUE(lines.first.drawn);
    EXPECT_TRUE(lines.last.drawn);
    EXPECT_EQ(lines.first.side, 1);
    EXPECT_EQ(lines.last.side, 1);
}

TEST(CircuitLineRulesTest, HeaderOnTheOppositeSideTurnsTheLeftLineToTheOtherSide)
{
    const LayoutGeometry geometry(4, 6, kStaggered, false);
    for (int c : {1, 3}) {
        const CircuitLineRules rules(geometry, c, 2);
        const auto lines = rules.Plan({{1, 1}, false}, {{4, 1}, true}, 0);
        const auto& left = c == 1 ? lines.last : lines.first;
        const auto& right = c == 1 ? lines.first : lines.last;
        EXPECT_TRUE(left.leftFrameEnd) << c;
        EXPECT_EQ(left.side, 1) << c;
        EXPECT_EQ(right.side, 0) << c;
    }
}

TEST(CircuitLineRulesTest, OneTubeCircuitTakesBothEndsFromItsTube)
{
    // The latest tube's flag counts as not shifted: a lone tube of row 2 on a
    // staggered coil reaches neither frame through it.
    const LayoutGeometry geometry(4, 6, kStaggered, false);
    const CircuitLineRules rules(geometry, 1, 1);
    const auto lines = rules.Plan({{2, 3}, true}, {{2, 3}, false}, 1);
    EXPECT_FALSE(lines.first.drawn);
    EXPECT_FALSE(lines.last.drawn);
    const auto rowFour = rules.Plan({{4, 3}, true}, {{4, 3}, false}, 1);
    EXPECT_TRUE(rowFour.first.drawn);
    EXPECT_DOUBLE_EQ(rowFour.first.y, rowFour.last.y);
}
