// The zoom view in a window: dragging and clicking in the zoom modes, the
// right button, zoom to fit, the bounds of the scale, and the mapping
// between client coordinates and logical units.
#include "layout_view/CZoomView.h"

#include "layout_view/LayoutGeometry.h"
#include "layout_view/ZoomScale.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <cmath>
#include <gtest/gtest.h>

namespace {
// Each test starts from the same window: no frame, 799 x 399 pixels, shown, with extents of 300 x
// 200 logical units. The worked numbers in the tests below assume these values.
class ZoomViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Without a frame the viewport takes the whole widget, so the client area is the size
        // passed to resize.
        view.setFrameShape(QFrame::NoFrame);
        view.resize(799, 399);
        view.show();
        // Setting the extents returns the scale to 1, as NewExtentsShowTheDrawingAtOneToOneAgain
        // checks, so every test begins at one to one.
        view.SetZoomExtents(300, 200);
    }

    // The view converts through a pointer in place. These two helpers take a copy and return the
    // converted point.
    QPoint ToDevice(QPoint logical)
    {
        view.LogicalToDevice(&logical);
        return logical;
    }
    QPoint ToLogical(QPoint device)
    {
        view.DeviceToLogical(&device);
        return device;
    }
    // Integer halves of 799 x 399 give (399, 199). Near's one-pixel slack absorbs this rounding.
    QPoint ClientCentre() const { return QPoint(view.GetClientSize().width() / 2, view.GetClientSize().height() / 2); }

    // The event carries both the local and the global position. It is sent synchronously to the
    // viewport, which is where the scroll area's mouse input arrives.
    void Mouse(QEvent::Type type, Qt::MouseButton button, QPoint at, Qt::MouseButtons held)
    {
        QMouseEvent event(type, QPointF(at), QPointF(view.viewport()->mapToGlobal(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }
    void Press(QPoint at) { Mouse(QEvent::MouseButtonPress, Qt::LeftButton, at, Qt::LeftButton); }
    // A move names no button but holds the left one, as a real drag does.
    void Move(QPoint at) { Mouse(QEvent::MouseMove, Qt::NoButton, at, Qt::LeftButton); }
    void Release(QPoint at) { Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, at, Qt::NoButton); }
    void RightPress(QPoint at) { Mouse(QEvent::MouseButtonPress, Qt::RightButton, at, Qt::RightButton); }
    // There is a single move, straight to the end point, and the release comes at that same point.
    void Drag(QPoint from, QPoint to)
    {
        Press(from);
        Move(to);
        Release(to);
    }
    QImage Screen() { return view.viewport()->grab().toImage(); }

    CZoomView view;
};

// Centring and scale rounding can land a pixel off, so each axis may differ by one. The failure
// message prints both points.
testing::AssertionResult Near(QPoint actual, QPoint expected)
{
    if (std::abs(actual.x() - expected.x()) <= 1 && std::abs(actual.y() - expected.y()) <= 1)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x() << ", " << actual.y() << ") is not within a pixel of ("
                                       << expected.x() << ", " << expected.y() << ")";
}
}

TEST_F(ZoomViewTest, DraggedRectangleFillsTheClientAreaAndItsCentreMovesToTheMiddle)
{
    view.SetZoomMode(1);
    // 200 x 100 logical units in a client area of 799 x 399.
    Drag(ToDevice({50, 50}), ToDevice({250, 150}));
    // 4 is the smaller of 800 / 200 and 400 / 100, so the extents 300 x 200 grow to 1200 x 800.
    EXPECT_FLOAT_EQ(view.GetZoomScale(), 4.0f);
    EXPECT_EQ(view.GetTotalDeviceSize(), QSize(1200, 800));
    EXPECT_TRUE(Near(ToDevice({150, 100}), ClientCentre()));
    EXPECT_EQ(view.GetZoomMode(), 1); // the mode stays on
    EXPECT_FALSE(view.IsDragging());
}

TEST_F(ZoomViewTest, DragOfLessThanTenPixelsIsAClick)
{
    struct Case {
        int pixels;
        float scale;
    };
    // 10 x 10 units fill 800 / 10 = 80 or 400 / 10 = 40 times over.
    const Case cases[] = {{0, 1.25f}, {9, 1.25f}, {10, 40.0f}};
    for (const Case& c : cases) {
        // Resetting the extents puts the scale back to 1 before each case, so the cases do not
        // build on one another.
        view.SetZoomExtents(300, 200);
        view.SetZoomMode(1);
        const QPoint start = ToDevice({100, 100});
        Drag(start, start + QPoint(c.pixels, c.pixels));
        EXPECT_FLOAT_EQ(view.GetZoomScale(), c.scale) << c.pixels;
    }
}

TEST_F(ZoomViewTest, ZoomOutClickDividesTheScaleAndCentresThePoint)
{
    view.SetZoomExtents(2000, 1000);
    view.SetZoomMode(2);
    // Each click divides by 1.25: 1 / 1.25 = 0.8, then 0.8 / 1.25 = 0.64. At 0.64 the drawing is
    // still 1280 x 640, larger than the client area, so there is room to scroll the point to the
    // middle.
    for (float expected : {0.8f, 0.64f}) {
        // The previous click moved the point, so its device position is taken again on each pass.
        const QPoint target = ToDevice({1000, 500});
        Press(target);
        Release(target);
        EXPECT_FLOAT_EQ(view.GetZoomScale(), expected);
        EXPECT_TRUE(Near(ToDevice({1000, 500}), ClientCentre()));
    }
    EXPECT_EQ(view.GetZoomMode(), 2);
}

TEST_F(ZoomViewTest, ClickedPointLandsInTheMiddleOnTheZoomsThatBringTheScrollBars)
{
    // 300 x 200 in 799 x 399: the fourth click brings the vertical bar, the
    // fifth the horizontal one.
    view.SetZoomMode(1);
    const QPoint clicked(150, 100);
    // 200 x 1.25^3 is about 391, which still fits 399, while 1.25^4 gives about 488. 300 x 1.25^4
    // is about 732, which fits 799, while 1.25^5 gives about 916. So the vertical bar comes at
    // click 4 and the horizontal at click 5.
    for (int click = 1; click <= 6; ++click) {
        const QPoint at = ToDevice(clicked);
        Press(at);
        Release(at);
        QApplication::processEvents(); // Qt lays out the bars it shows
        EXPECT_TRUE(Near(ToDevice(clicked), ClientCentre())) << click;
    }
    EXPECT_TRUE(view.horizontalScrollBar()->isVisible());
    EXPECT_TRUE(view.verticalScrollBar()->isVisible());
}

TEST_F(ZoomViewTest, RightButtonCancelsADragOrLeavesZoomMode)
{
    view.SetZoomMode(1);
    // The zoom mode gives the viewport a bitmap cursor; leaving the mode brings back the arrow.
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::BitmapCursor);
    const QImage before = Screen();
    Press(ToDevice({20, 20}));
    Move(ToDevice({120, 90}));
    EXPECT_NE(Screen(), before); // the band is shown
    // With a drag under way, the right button cancels only the drag.
    RightPress(ToDevice({120, 90}));
    EXPECT_FALSE(view.IsDragging());
    EXPECT_EQ(view.GetZoomMode(), 1);
    EXPECT_EQ(Screen(), before); // and gone again
    Release(ToDevice({120, 90}));
    EXPECT_FLOAT_EQ(view.GetZoomScale(), 1.0f); // the cancelled drag does not zoom

    // With no drag under way, the same button leaves the mode.
    RightPress(ToDevice({120, 90}));
    EXPECT_EQ(view.GetZoomMode(), 0);
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ZoomViewTest, NewExtentsShowTheDrawingAtOneToOneAgain)
{
    // Two steps take the scale to 1.5625, so the return to 1 can be seen.
    view.ZoomInAt({100, 100}, 1.25f);
    view.ZoomInAt({100, 100}, 1.25f);
    view.SetZoomExtents(300, 200);
    EXPECT_FLOAT_EQ(view.GetZoomScale(), 1.0f);
    EXPECT_EQ(view.GetTotalDeviceSize(), QSize(300, 200));
    // The page step is a tenth and the line step a hundredth of the extents: 300 / 10 = 30 and 300
    // / 100 = 3.
    EXPECT_EQ(view.GetPageStep(), QSize(30, 20));
    EXPECT_EQ(view.GetLineStep(), QSize(3, 2));
    view.SetZoomMode(1);
    const QPoint click = ToDevice({150, 100});
    Press(click);
    Release(click);
    EXPECT_FLOAT_EQ(view.GetZoomScale(), 1.25f);
}

TEST_F(ZoomViewTest, ZoomToFitKeepsTheAspectRatioAndRepeatsExactly)
{
    // 800 / 1000 = 0.8 and 800 / 500 = 1.6. The smaller ratio keeps the aspect, giving 800 x 400.
    // The second pass shows that fitting an already fitted view does not drift.
    view.resize(800, 800);
    view.SetZoomExtents(1000, 500);
    for (int attempt = 0; attempt < 2; ++attempt) {
        view.ZoomToFit();
        EXPECT_EQ(view.GetTotalDeviceSize(), QSize(800, 400));
        EXPECT_FLOAT_EQ(view.GetZoomScale(), 0.8f);
    }
}

TEST_F(ZoomViewTest, ScaleStaysBetweenOnePixelAndTheIntRange)
{
    // A window of zero size must still give a positive, finite scale and at least one device pixel
    // on each side.
    view.resize(0, 0);
    view.ZoomToFit();
    EXPECT_GT(view.GetZoomScale(), 0.0f);
    EXPECT_TRUE(std::isfinite(view.GetZoomScale()));
    EXPECT_GE(view.GetTotalDeviceSize().width(), 1);
    EXPECT_GE(view.GetTotalDeviceSize().height(), 1);

    view.resize(799, 399);
    // 1.25^-200 would shrink the drawing below a pixel, and 400 steps in would pass the int range.
    // Both bounds must hold, and centring must still work at the cap.
    for (int i = 0; i < 200; ++i)
        view.ZoomOutAt({150, 100}, 1.25f);
    EXPECT_GE(view.GetTotalDeviceSize().width(), 1);
    EXPECT_GE(view.GetTotalDeviceSize().height(), 1);
    for (int i = 0; i < 400; ++i)
        view.ZoomInAt({150, 100}, 1.25f);
    EXPECT_LE(view.GetTotalDeviceSize().width(), ZoomScale::kMaxDeviceExtent);
    EXPECT_GT(view.GetTotalDeviceSize().width(), 0);
    EXPECT_TRUE(Near(ToDevice({150, 100}), ClientCentre()));
}

TEST_F(ZoomViewTest, TubeCentresSurviveTheRoundTripThroughTheClientArea)
{
    const QSize extents = LayoutGeometry::StandardExtents(12, 60, 1);
    view.SetZoomExtents(extents.width(), extents.height());
    const LayoutGeometry geometry(12, 60, 1, false);
    // Scales of one and more map every logical unit to its own pixel.
    for (int zoomIns = 0; zoomIns < 4; ++zoomIns) {
        // This takes every third row and every seventh tube, at scales 1, 1.25, 1.5625 and about
        // 1.95.
        for (int x = 1; x <= 12; x += 3)
            for (int y = 1; y <= 60; y += 7) {
                const QPoint centre = geometry.LinePoint(x, y);
                EXPECT_EQ(ToLogical(ToDevice(centre)), centre) << view.GetZoomScale() << " " << x << "," << y;
            }
        view.ZoomInAt(geometry.LinePoint(6, 30), 1.25f);
    }
    // Below one, a pixel spans more than a unit: back within that span.
    view.SetZoomExtents(extents.width(), extents.height());
    // At 0.8 a pixel covers 1.25 units, so the round trip may come back a unit off.
    view.ZoomOutAt(geometry.LinePoint(6, 30), 1.25f);
    for (int y = 1; y <= 60; y += 7) {
        const QPoint centre = geometry.LinePoint(5, y);
        EXPECT_TRUE(Near(ToLogical(ToDevice(centre)), centre));
    }
}
