// Drawing circuits on a real layout view: mouse clicks at tube centres, the
// right button, the keys' commands and the view-shown message, checked in
// what the view holds and what lands in the database.
#include "data/CVumoDoc.h"
#include "layout_view/CQuamboroView.h"
#include "layout_view/LayoutGeometry.h"
#include "platform/framework/CmdUI.h"
#include "res/Resource.h"
#include "support/MessageBoxRecorder.h"
#include "support/ScratchDatabase.h"
#include "ScratchCoil.h"
#include "ShownLayoutViewTest.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// Fixture whose tests drive a shown layout view only through Qt mouse and key events, command
// execution and command-update queries. Each test starts from a freshly opened scratch coil with
// the view zoomed to fit.
class CircuitDrawingViewTest : public ShownLayoutViewTest {
protected:
    CircuitDrawingViewTest() : ShownLayoutViewTest({500, 400}) {}

    void SetUp() override
    {
        // The base set-up runs first; the coil is then opened into its db and doc.
        ShownLayoutViewTest::SetUp();

        // A staggered coil of 3 rows and 10 tubes, even rows half a pitch
        // down; 4 circuits of 8 tubes.
        coil = ScratchCoil{3, 10, 4, 2, 1}.Open(db, doc);
        // Standard zoom comes before the fit, so the scale each test starts from is set by the fit
        // alone.
        view.OnStandardZoom();
        view.OnZoomToFit(); // a scale other than 1, so the mapping is exercised
    }

    // The tube's centre in client coordinates.
    QPoint Centre(int x, int y)
    {
        // The geometry is rebuilt on each call from the doc's row and tube counts and stagger
        // settings, so it follows whichever coil is open. The view reports tube points one higher
        // in each coordinate than the pair passed here: Centre(2, 1) hit-tests as (3, 2), while
        // the database stores the clicked pair as 2,1.
        QPoint point = LayoutGeometry(doc.m_rowCount, doc.m_tubeCount, doc.m_staggered, doc.m_staggerSide)
                           .LinePoint(x, y);
        view.LogicalToDevice(&point, 1);
        return point;
    }
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button)
    {
        // Only a press reports its own button as held; a release reports no buttons, as a real
        // release does.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent event(type, QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
        // sendEvent delivers synchronously, so the view's state can be checked right after the
        // call returns.
        QApplication::sendEvent(view.viewport(), &event);
    }
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        Send(QEvent::MouseButtonPress, at, button);
        Send(QEvent::MouseButtonRelease, at, button);
    }
    void ClickTubes(std::initializer_list<QPoint> tubes)
    {
        for (const QPoint& t : tubes)
            Click(Centre(t.x(), t.y()));
    }
    // Returns the view's update verdict for command id, as a menu or toolbar would see it.
    bool Enabled(unsigned id)
    {
        CCmdUI state(id);
        return state.DoUpdate(&view);
    }
    QString StoredRows() const
    {
        // Builds "circuit:row,tube" entries for this coil, separated by spaces and in insertion
        // order, e.g. "1:1,1 1:2,1".
        return db.scalar(QStringLiteral("SELECT group_concat(NUMCIRC || ':' || X || ',' || Y, ' ') FROM "
                                        "(SELECT * FROM COORDINATE WHERE IDBATTERIA = %1 ORDER BY IDCOORDINATA)")
                             .arg(coil));
    }

    int coil = 0;
};

} // namespace

TEST_F(CircuitDrawingViewTest, ClicksAtTubeCentresDrawAndStoreACircuit)
{
    // At a scale of exactly 1, logical and device points would coincide and the mapping would go
    // untested.
    ASSERT_NE(view.GetZoomScale(), 1.0f);
    EXPECT_EQ(view.HitTestTube(Centre(2, 1)), QPoint(3, 2)) << "a shifted row is found at its drawn place";

    ClickTubes({{1, 1}, {2, 1}});
    EXPECT_EQ(view.m_currentCircuit, (std::vector<QPoint>{{2, 2}, {3, 2}}));
    // Eight tubes per circuit and two clicked leaves 6.
    EXPECT_EQ(view.m_tubesToPlace, 6);
    // A click midway between two tubes hits no tube and must not count.
    Click((Centre(1, 1) + Centre(1, 2)) / 2); // between two tubes
    EXPECT_EQ(view.m_tubesToPlace, 6);

    ClickTubes({{3, 1}, {3, 2}, {2, 2}, {1, 2}, {1, 3}, {2, 3}});
    // The eighth click completes the circuit, which is stored as circuit 1 in click order.
    EXPECT_EQ(StoredRows(), "1:1,1 1:2,1 1:3,1 1:3,2 1:2,2 1:1,2 1:1,3 1:2,3");
    EXPECT_EQ(view.m_tubesToPlace, 0);
    EXPECT_TRUE(view.m_currentCircuit.empty());
    EXPECT_EQ(doc.m_circuitsDrawn, 1);
}

TEST_F(CircuitDrawingViewTest, KeysAndButtonsReachTheDrawingThroughTheView)
{
    EXPECT_TRUE(Enabled(ID_ADD_CIRCUIT));
    EXPECT_FALSE(Enabled(ID_REMOVE_LAST_TUBE));
    ASSERT_TRUE(view.ExecuteCommand(ID_ADD_CIRCUIT));
    // Add circuit arms a whole circuit of 8 tubes and is then disabled until that circuit ends.
    EXPECT_EQ(view.m_tubesToPlace, 8);
    EXPECT_FALSE(Enabled(ID_ADD_CIRCUIT));

    ClickTubes({{1, 1}, {1, 2}, {1, 3}});
    EXPECT_TRUE(view.ExecuteCommand(ID_REMOVE_LAST_TUBE)); // key C
    EXPECT_EQ(view.m_currentCircuit.size(), 2u);

    // The right-clicked tube is not added; the two remaining tubes are stored even though the
    // circuit is short.
    Click(Centre(3, 9), Qt::RightButton); // ends the circuit, as Esc does
    EXPECT_EQ(StoredRows(), "1:1,1 1:1,2");
    EXPECT_EQ(view.m_tubesToPlace, 0);

    // A click with nothing being drawn starts the next circuit, which is numbered 2.
    ClickTubes({{2, 5}});
    EXPECT_TRUE(view.ExecuteCommand(ID_FINISH_CIRCUIT)); // Esc
    EXPECT_EQ(StoredRows(), "1:1,1 1:1,2 2:2,5");
    EXPECT_FALSE(Enabled(ID_REMOVE_LAST_TUBE));
}

TEST_F(CircuitDrawingViewTest, ShowingTheViewAgainDropsTheDrawing)
{
    ClickTubes({{1, 1}, {2, 1}});
    // The message returns 1, and the unfinished circuit is discarded rather than stored.
    EXPECT_EQ(view.SendMessage(UWM_VIEW_SHOWN), 1);
    EXPECT_EQ(view.m_tubesToPlace, 0);
    EXPECT_TRUE(view.m_currentCircuit.empty());
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM COORDINATE"), 0);
}

TEST_F(CircuitDrawingViewTest, AClickOnATubeAlreadyClickedOnlyEndsAZoomDrag)
{
    ClickTubes({{1, 1}});
    const QPoint tube = Centre(1, 1);
    const float scale = view.GetZoomScale();
    // The press starts a drag only in zoom mode 1. In both modes the release leaves the scale, the
    // mode and the circuit unchanged, because the tube is already in the circuit.
    for (const int mode : {1, 2}) {
        view.SetZoomMode(mode);
        Send(QEvent::MouseButtonPress, tube, Qt::LeftButton);
        EXPECT_EQ(view.IsDragging(), mode == 1);
        Send(QEvent::MouseButtonRelease, tube, Qt::LeftButton);
        EXPECT_FALSE(view.IsDragging()) << mode;
        EXPECT_EQ(view.GetZoomScale(), scale) << mode; // neither zooms in nor out
        EXPECT_EQ(view.GetZoomMode(), mode);
        EXPECT_EQ(view.m_currentCircuit.size(), 1u);
        EXPECT_EQ(view.m_tubesToPlace, 7);
    }
}

TEST_F(CircuitDrawingViewTest, TheLineOfTheCircuitBeingDrawnThickensWithTheZoom)
{
    ClickTubes({{1, 1}, {1, 2}});
    const LayoutGeometry geometry(doc.m_rowCount, doc.m_tubeCount, doc.m_staggered, doc.m_staggerSide);
    const QPoint between = (geometry.LinePoint(1, 1) + geometry.LinePoint(1, 2)) / 2;
    // The factor is relative to the current scale, so the scale lands on exactly 4.
    view.ZoomInAt(between, 4.0f / view.GetZoomScale());
    ASSERT_FLOAT_EQ(view.GetZoomScale(), 4.0f);
    QPoint at = between;
    view.LogicalToDevice(&at, 1);

    // One logical unit across is four pixels at this scale.
    const QImage screen = view.viewport()->grab().toImage();
    int blue = 0;
    // The scan walks 21 pixels across the segment joining the two tubes; exact pure blue is
    // counted, and 3 to 5 allows for edge pixels around the expected 4.
    for (int x = at.x() - 10; x <= at.x() + 10; ++x)
        blue += screen.pixelColor(x, at.y()) == QColor(0, 0, 255) ? 1 : 0;
    EXPECT_GE(blue, 3);
    EXPECT_LE(blue, 5);
}
