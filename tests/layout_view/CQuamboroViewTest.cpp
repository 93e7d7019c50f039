// The layout view as the user sees it: a coil of a scratch database painted
// at the standard zoom (one pixel per logical unit), sampled at the places
// where the drawing puts tubes, fills, numbers, the outline and the circuit
// lines.
#include "layout_view/CQuamboroView.h"

#include "data/CVumoDoc.h"
#include "layout_view/LayoutGeometry.h"
#include "res/Resource.h"
#include "ShownLayoutViewTest.h"
#include "support/MessageBoxRecorder.h"
#include "support/ScratchDatabase.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <tuple>

namespace {
const QColor kLine(1, 0, 0);
const QColor kNumber(0, 0, 0);
const QColor kHidden(255, 0, 0);
const QColor kEnd(128, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);
constexpr int kStaggered = 1;
constexpr int kInLine = 2;

struct Coil {
    int rows;
    int tubes;
    int staggered;
    int connectionPosition = 1;
    int headerPosition = 1;
    int circuitType = 1;
};

int Count(const QImage& image, const QRect& area, const QColor& colour)
{
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            found += image.pixelColor(x, y) == colour;
    return found;
}

// Any pixel of the colour within a pixel of (x, y): pens are two units wide.
bool Near(const QImage& image, int x, int y, const QColor& colour)
{
    return Count(image, QRect(x - 1, y - 1, 3, 3), colour) > 0;
}

QRect Row(int y, int fromX, int toX)
{
    return QRect(QPoint(fromX, y), QPoint(toX, y));
}

// Every column from fromX to toX holds the colour within a pixel of y: a
// solid line, whichever pixel row a two-unit pen lands on.
bool Solid(const QImage& image, int y, int fromX, int toX, const QColor& colour)
{
    for (int x = fromX; x <= toX; ++x)
        if (Count(image, QRect(x, y - 1, 1, 3), colour) == 0)
            return false;
    return true;
}

class LayoutViewTest : public ShownLayoutViewTest {
protected:
    LayoutViewTest() : ShownLayoutViewTest({700, 500}) {}

    // Opens a coil with circuits given as (circuit, x, y) rows in order.
    void Open(const Coil& coil, std::initializer_list<std::tuple<int, int, int>> tubes = {})
    {
        const int id = db.addCoil(coil.rows, coil.tubes, 4, coil.connectionPosition, coil.staggered, 0,
                                  coil.circuitType, coil.headerPosition);
        for (const auto& [circuit, x, y] : tubes)
            db.exec(QStringLiteral("INSERT INTO COORDINATE (IDBATTERIA, NUMCIRC, X, Y) VALUES (%1, %2, %3, %4)")
                        .arg(id).arg(circuit).arg(x).arg(y));
        doc.OpenCoil(id);
        doc.m_rowCount = coil.rows;
        doc.m_tubeCount = coil.tubes;
        doc.m_staggered = coil.staggered;
        doc.m_connectionPosition = coil.connectionPosition;
        doc.m_headerPosition = coil.headerPosition;
        doc.m_circuitType = coil.circuitType;
        doc.m_secondRowUp = 0;
        doc.UpdateStaggerSide();
        doc.LoadCircuits();
        view.OnStandardZoom();
    }

    QImage Screen() { return view.viewport()->grab().toImage(); }
    QPoint Centre(int x, int y) const
    {
        return LayoutGeometry(doc.m_rowCount, doc.m_tubeCount, doc.m_staggered, doc.m_staggerSide).LinePoint(x, y);
    }
};
}

TEST_F(LayoutViewTest, NoOpenCoilShowsAWhiteWindow)
{
    const QImage screen = Screen();
    EXPECT_EQ(Count(screen, screen.rect(), kWhite), screen.width() * screen.height());
    EXPECT_EQ(view.GetTotalSize(), QSize(100, 100));
}

TEST_F(LayoutViewTest, CoilWithoutCircuitsShowsGridNumbersAndOutline)
{
    Open({3, 2, kStaggered});
    ASSERT_FALSE(doc.m_staggerSide); // even rows half a pitch down
    const QImage screen = Screen();

    EXPECT_TRUE(Near(screen, 87, 129, kLine));  // tube (1, 1): box 87,120,107,139
    EXPECT_EQ(screen.pixelColor(97, 129), kWhite);
    EXPECT_TRUE(Near(screen, 152, 162, kLine)); // tube (2, 1) shifted: box 152,152,172,172
    EXPECT_EQ(screen.pixelColor(162, 162), kWhite);
    EXPECT_EQ(screen.pixelColor(162, 129), kWhite); // where it would stand unshifted

    // Outline from x 52 to 65 R + 84, y 32 to 65 T + 188.
    EXPECT_TRUE(Near(screen, 52, 200, kLine));
    EXPECT_TRUE(Near(screen, 279, 200, kLine));
    EXPECT_TRUE(Near(screen, 150, 32, kLine));
    EXPECT_TRUE(Near(screen, 150, 318, kLine));

    // Tube numbers at (5, 65 Y + 65), row numbers at (65 X + 32, 16).
    EXPECT_GT(Count(screen, QRect(5, 130, 20, 14), kNumber), 0);
    EXPECT_GT(Count(screen, QRect(5, 195, 20, 14), kNumber), 0);
    EXPECT_GT(Count(screen, QRect(227, 16, 12, 14), kNumber), 0);
    EXPECT_EQ(Count(screen, QRect(5, 260, 20, 14), kNumber), 0); // no tube 3

    EXPECT_EQ(Count(screen, screen.rect(), kHidden), 0); // no lines
}

TEST_F(LayoutViewTest, PrintingDrawsEverythingButTheNumbers)
{
    Open({3, 2, kStaggered}, {{1, 1, 1}, {1, 3, 1}});
    EXPECT_GT(Count(Screen(), QRect(0, 0, 300, 300), kNumber), 0);

    QImage page(400, 400, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    CDC dc(&painter, true);
    view.OnDraw(&dc);
    painter.end();
    EXPECT_EQ(Count(page, page.rect(), kNumber), 0);
    EXPECT_TRUE(Near(page, 87, 129, kLine));
    EXPECT_EQ(page.pixelColor(97, 124), kEnd);
    EXPECT_TRUE(Near(page, 52, 200, kLine));
}

TEST_F(LayoutViewTest, CircuitEndsAreFilledAndTheOneBendIsHiddenUntilTheBendView)
{
    // In line, two tubes of adjacent rows: the bend has side 1 and is drawn
    // red and dashed; the end connections (side 0) solid. Position 1: the
    // row-1 end reaches the left frame, the row-2 end (even, unshifted) does
    // not reach the right one.
    Open({2, 2, kInLine}, {{1, 1, 1}, {1, 2, 1}});
    QImage screen = Screen();
    EXPECT_EQ(screen.pixelColor(97, 124), kEnd);
    EXPECT_EQ(screen.pixelColor(162, 124), kEnd);
    EXPECT_EQ(screen.pixelColor(97, 194), kWhite); // tube (1, 2) is no end

    const QRect bend = Row(129, 110, 150);
    EXPECT_GT(Count(screen, bend, kHidden), 0);
    EXPECT_GT(Count(screen, bend, kWhite), 0); // dashed
    EXPECT_TRUE(Solid(screen, 129, 56, 84, kLine));
    EXPECT_EQ(Count(screen, Row(129, 175, 210), kLine), 0); // the outline stands at 214

    view.m_showOtherBendSide = true;
    screen = Screen();
    EXPECT_EQ(Count(screen, QRect(110, 126, 41, 7), kLine), 41 * 7); // solid, 8 wide
    EXPECT_GT(Count(screen, Row(129, 56, 84), kHidden), 0);
}

TEST_F(LayoutViewTest, LongJumpsAlongATubeLineBridgeOverTheTubesBetween)
{
    // Row 1 to 6 on tube line 2 (up 12), row 6 back to 3 on line 3 (down 12).
    Open({6, 3, kInLine}, {{1, 1, 2}, {1, 6, 2}, {2, 6, 3}, {2, 3, 3}});
    const QImage screen = Screen();
    const QPoint start = Centre(1, 2);
    EXPECT_GT(Count(screen, Row(start.y() - 12, 150, 380), kHidden), 0);
    EXPECT_EQ(Count(screen, Row(start.y(), 150, 380), kHidden), 0);

    const QPoint back = Centre(3, 3);
    EXPECT_GT(Count(screen, Row(back.y() + 12, 250, 400), kHidden), 0);
    EXPECT_EQ(Count(screen, Row(back.y(), 250, 400), kHidden), 0);
}

TEST_F(LayoutViewTest, PositionThreeDrawsStubsTowardsTheMargins)
{
    // Five rows in line: neither row 2 nor row 3 reaches a frame, so each end
    // gets a stub a third of the way towards x = 11.5 or 65 R + 69.5.
    Open({5, 2, kInLine, 3}, {{1, 2, 1}, {1, 3, 1}});
    const QImage screen = Screen();
    EXPECT_EQ(screen.pixelColor(130, 129), kLine);
    EXPECT_EQ(screen.pixelColor(115, 129), kLine); // the stub ends at 111
    EXPECT_EQ(screen.pixelColor(100, 129), kWhite);
    EXPECT_EQ(screen.pixelColor(260, 129), kLine); // ends at 282, on the circle of row 4
    EXPECT_EQ(screen.pixelColor(320, 129), kWhite);
    EXPECT_GT(Count(screen, Row(129, 175, 214), kHidden), 0); // the bend between
}

TEST_F(LayoutViewTest, HeaderOnTheOppositeSideDrawsTheLeftLineOnTheOtherSide)
{
    // Three rows in line, position 1: the row-3 end reaches the right frame
    // solid (side 0); the row-1 end reaches the left frame on side 1, dashed.
    Open({3, 2, kInLine, 1, 2}, {{1, 1, 1}, {1, 3, 1}});
    const QImage screen = Screen();
    EXPECT_TRUE(Solid(screen, 129, 242, 276, kLine));
    EXPECT_GT(Count(screen, Row(129, 56, 84), kHidden), 0);
    EXPECT_EQ(Count(screen, Row(129, 56, 84), kLine), 0);
}

TEST_F(LayoutViewTest, RowsStoredUnderAnotherValueStartAnotherCircuit)
{
    // Two tubes side by side whose NUMCIRC values another program stored:
    // where the value changes a circuit ends, whatever the values read as,
    // so they are painted as circuits 1 and 2 would be, with no bend between.
    const auto painted = [&](const char* first, const char* second) {
        Open({3, 2, kInLine});
        db.exec(QStringLiteral("INSERT INTO COORDINATE (IDBATTERIA, NUMCIRC, X, Y) VALUES (%1, %2, 1, 1), "
                               "(%1, %3, 2, 1)")
                    .arg(doc.m_coilId)
                    .arg(first, second));
        doc.OpenCoil(doc.m_coilId);
        doc.LoadCircuits();
        return Screen();
    };
    const QImage twoCircuits = painted("1", "2");
    EXPECT_EQ(doc.m_circuits.size(), 2u);
    ASSERT_NE(painted("2", "2"), twoCircuits);
    const std::pair<const char*, const char*> values[] = {
        {"2", "'2x'"}, {"0", "'x'"}, {"0", "NULL"}, {"'x'", "X'78'"}, {"2", "2.5"},
    };
    for (const auto& [first, second] : values) {
        EXPECT_EQ(painted(first, second), twoCircuits) << first << " then " << second;
        EXPECT_EQ(doc.m_circuits.size(), 2u) << first << " then " << second;
    }
}

TEST_F(LayoutViewTest, MultiCircuitModeShowsOneColouredEndPerCircuit)
{
    // Circuit type 6 colours the end with the larger X; the set gives the
    // end of circuit 1 to gas circuit 1 (yellow).
    Open({3, 2, kInLine, 1, 1, 6}, {{1, 1, 1}, {1, 3, 1}, {2, 3, 2}, {2, 1, 2}});
    doc.m_multiCircuitMode = true;
    doc.m_setTubeList = {{1, 3, 1}};
    const QImage screen = Screen();
    EXPECT_EQ(screen.pixelColor(227, 124), QColor(255, 255, 0));
    EXPECT_EQ(screen.pixelColor(227, 189), kWhite);
    EXPECT_TRUE(Near(screen, 217, 194, kLine));
    EXPECT_EQ(Count(screen, QRect(84, 117, 26, 26), kLine), 0); // no grid circle at (1, 1)
    EXPECT_EQ(Count(screen, Row(129, 110, 210), kHidden), 0);   // no lines
    EXPECT_TRUE(Near(screen, 52, 200, kLine));                  // the outline stays
}

TEST_F(LayoutViewTest, MultiCircuitModeFillsTheEndTheCircuitTypeChoosesInItsGasCircuitColour)
{
    // Three circuits: (1, 1)-(3, 1) ends to the right, (3, 2)-(1, 2) to the
    // left, and (2, 3)-(2, 4) ties. The set gives every end a gas circuit, so
    // the circuit type alone chooses which end shows.
    const QColor yellow(255, 255, 0), navy(0, 0, 128), maroon(128, 0, 0);
    const std::vector<infoQuamboriGas> everyEnd = {{1, 3, 1}, {2, 3, 2}, {3, 2, 4}, {3, 1, 1}, {1, 1, 2}, {2, 2, 3}};
    using Fill = std::optional<QColor>; // no circle at all when empty
    struct Case {
        const char* what;
        int circuitType;
        std::vector<infoQuamboriGas> set;
        // The ends (1, 1), (3, 1), (3, 2), (1, 2), (2, 3), (2, 4).
        Fill ends[6];
    } cases[] = {
        {"type 6: the larger X, the last tube on a tie", 6, everyEnd, {{}, yellow, navy, {}, {}, maroon}},
        {"type 2: the smaller X, the first tube on a tie", 2, everyEnd, {maroon, {}, {}, yellow, navy, {}}},
        {"type 2, no tube in the set: white", 2, {}, {kWhite, {}, {}, kWhite, kWhite, {}}},
        {"another type: no end", 1, everyEnd, {}},
    };
    const QPoint endTubes[6] = {{1, 1}, {3, 1}, {3, 2}, {1, 2}, {2, 3}, {2, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open({3, 4, kInLine, 1, 1, c.circuitType}, {{1, 1, 1}, {1, 3, 1}, {2, 3, 2}, {2, 1, 2}, {3, 2, 3}, {3, 2, 4}});
        doc.m_multiCircuitMode = true;
        doc.m_setTubeList = c.set;
        const QImage screen = Screen();
        for (int end = 0; end < 6; ++end) {
            const QPoint centre = Centre(endTubes[end].x(), endTubes[end].y());
            const int outline = Count(screen, QRect(centre - QPoint(13, 13), QSize(27, 27)), kLine);
            EXPECT_EQ(screen.pixelColor(centre), c.ends[end].value_or(kWhite)) << end;
            EXPECT_EQ(outline > 0, c.ends[end].has_value()) << end;
        }
    }
}

TEST_F(LayoutViewTest, CircuitBeingDrawnStaysVisibleOnEveryPaint)
{
    Open({3, 3, kInLine});
    view.m_tubesToPlace = 2;
    view.m_tubesPerCircuit = 4;
    view.m_currentCircuit = {{2, 2}, {3, 3}}; // tubes (1, 1) and (2, 2)
    view.m_redrawCurrentCircuit = 1;
    for (int paint = 0; paint < 2; ++paint) {
        const QImage screen = Screen();
        // The blue line from (97, 130) to (162, 195) passes (130, 163).
        EXPECT_TRUE(Near(screen, 130, 163, kBlue)) << paint;
    }
    EXPECT_EQ(view.m_redrawCurrentCircuit, 0);
}

TEST_F(LayoutViewTest, ZoomCommandsToggleTheModesAndSetTheStandardExtents)
{
    Open({12, 60, kStaggered});
    EXPECT_EQ(view.GetTotalSize(), QSize(65 * 12 + 130, 65 * 60 + 260));

    const struct {
        unsigned command;
        int mode;
    } steps[] = {{ID_ZOOM_IN, 1}, {ID_ZOOM_IN, 0}, {ID_ZOOM_OUT, 2}, {ID_ZOOM_IN, 1}, {ID_ZOOM_OUT, 2}, {ID_ZOOM_OUT, 0}};
    for (const auto& step : steps) {
        ASSERT_TRUE(view.ExecuteCommand(step.command));
        EXPECT_EQ(view.GetZoomMode(), step.mode);
    }

    ASSERT_TRUE(view.ExecuteCommand(ID_ZOOM_TO_FIT));
    EXPECT_LT(view.GetZoomScale(), 1.0f);
    EXPECT_LE(view.GetTotalDeviceSize().height(), view.GetTrueClientSize().height());
    ASSERT_TRUE(view.ExecuteCommand(ID_STANDARD_ZOOM));
    EXPECT_FLOAT_EQ(view.GetZoomScale(), 1.0f);
}

TEST_F(LayoutViewTest, PaintingPieceByPieceGivesTheWholePicture)
{
    // Bends, bridges, ends, numbers and the circuit being drawn cross the
    // pieces' edges; each piece draws only what meets it, and together they
    // must make the picture a whole paint makes, at every scale.
    Open({6, 8, kStaggered}, {{1, 1, 1}, {1, 2, 1}, {1, 3, 2}, {1, 6, 2}, {2, 6, 8}, {2, 5, 8}, {2, 1, 7}});
    view.m_currentCircuit = {QPoint(3, 4), QPoint(5, 7), QPoint(7, 5)};
    QWidget* screen = view.viewport();
    const auto same = [&](const char* scale) {
        QImage whole(screen->size(), QImage::Format_RGB32);
        screen->render(&whole);
        QImage pieces(screen->size(), QImage::Format_RGB32);
        pieces.fill(Qt::green);
        for (int y = 0; y < pieces.height(); y += 53)
            for (int x = 0; x < pieces.width(); x += 71)
                screen->render(&pieces, QPoint(x, y), QRegion(x, y, 71, 53));
        EXPECT_EQ(pieces, whole) << scale;
        EXPECT_GT(Count(whole, whole.rect(), kHidden), 0) << scale; // something was drawn
    };
    same("standard");
    view.ZoomInAt(QPoint(200, 200), 1.25f);
    view.ZoomInAt(QPoint(200, 200), 1.25f);
    same("zoomed in");
    view.OnZoomToFit();
    same("zoomed to fit");
}
