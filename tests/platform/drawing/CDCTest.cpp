// The device context: GDI's mapping and rounding, pens measured in logical
// units or pixels, the ellipse box rule, point-size fonts through the
// mapping, and the saved state.
#include "platform/drawing/CDC.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
QImage WhiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void MapAnisotropic(CDC& dc, QSize window, QSize viewport, QPoint origin = QPoint())
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(window);
    dc.SetViewportExt(viewport);
    dc.SetViewportOrg(origin);
}

bool IsColour(const QImage& image, int x, int y, QColor colour)
{
    return image.pixelColor(x, y) == colour;
}

// Rows between the first and last that hold a pixel of the colour.
int InkHeight(const QImage& image, QColor colour)
{
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
    return top < 0 ? 0 : bottom - top + 1;
}
}

TEST(CDCTest, MapsLogicalToDeviceWithGdiRounding)
{
    struct Case {
        QSize window;
        QSize viewport;
        QPoint origin;
        QPoint logical;
        QPoint device;
    };
    const Case cases[] = {
        {{100, 100}, {100, 100}, {0, 0}, {37, 52}, {37, 52}},
        {{1000, 500}, {800, 400}, {0, 0}, {1, 1}, {1, 1}},       // 0.8 rounds up
        {{1000, 500}, {800, 400}, {0, 0}, {3, 3}, {2, 2}},       // 2.4 rounds down
        {{2, 2}, {1, 1}, {0, 0}, {1, -1}, {1, 0}},               // halves go up
        {{100, 100}, {400, 400}, {-30, 10}, {10, 10}, {10, 50}}, // scroll origin
    };
    for (const Case& c : cases) {
        CDC dc;
        MapAnisotropic(dc, c.window, c.viewport, c.origin);
        QPoint point = c.logical;
        dc.LPtoDP(&point);
        EXPECT_EQ(point, c.device) << c.logical.x() << "," << c.logical.y();
    }
}

TEST(CDCTest, DeviceToLogicalInvertsTheMappingAtScalesOfOneAndMore)
{
    for (int viewport : {100, 125, 400}) {
        CDC dc;
        MapAnisotropic(dc, {100, 100}, {viewport, viewport}, {-7, 3});
        for (QPoint logical : {QPoint(0, 0), QPoint(13, 99), QPoint(-5, 40)}) {
            QPoint point = logical;
            dc.LPtoDP(&point);
            dc.DPtoLP(&point);
            EXPECT_EQ(point, logical) << "viewport " << viewport;
        }
    }
}

TEST(CDCTest, RefusesZeroExtentsAndExtentsOutsideTheAnisotropicMode)
{
    CDC dc;
    dc.SetWindowExt({10, 10}); // MM_TEXT: ignored
    EXPECT_EQ(dc.GetWindowExt(), QSize(1, 1));
    MapAnisotropic(dc, {10, 10}, {20, 20});
    EXPECT_EQ(dc.SetViewportExt({0, 5}), QSize());
    EXPECT_EQ(dc.GetViewportExt(), QSize(20, 20));
    QPoint point(5, 5);
    dc.LPtoDP(&point);
    EXPECT_EQ(point, QPoint(10, 10));
}

TEST(CDCTest, PensOfWidthOneAndMoreScaleWithTheMappingAndWidthZeroStaysOnePixel)
{
    QImage image = WhiteImage(100, 100);
    QPainter painter(&image);
    CDC dc(&painter);
    MapAnisotropic(dc, {100, 100}, {400, 400});
    CPen wide(PS_SOLID, 2, Qt::black);
    CPen unit(PS_SOLID, 1, Qt::red);
    CPen cosmetic(PS_SOLID, 0, Qt::blue);
    dc.SelectObject(&wide);
    dc.MoveTo(2, 5);
    dc.LineTo(20, 5); // device y 20, 8 pixels wide
    dc.SelectObject(&unit);
    dc.MoveTo(2, 10);
    dc.LineTo(20, 10); // device y 40, 4 pixels wide
    dc.SelectObject(&cosmetic);
    dc.MoveTo(2, 15);
    dc.LineTo(20, 15); // device y 60, one pixel
    painter.end();

    EXPECT_TRUE(IsColour(image, 40, 17, Qt::black));
    EXPECT_TRUE(IsColour(image, 40, 23, Qt::black));
    EXPECT_TRUE(IsColour(image, 40, 26, Qt::white));
    EXPECT_TRUE(IsColour(image, 40, 38, Qt::red));
    EXPECT_TRUE(IsColour(image, 40, 41, Qt::red));
    EXPECT_TRUE(IsColour(image, 40, 43, Qt::white));
    EXPECT_TRUE(IsColour(image, 40, 60, Qt::blue));
    EXPECT_TRUE(IsColour(image, 40, 59, Qt::white));
    EXPECT_TRUE(IsColour(image, 40, 61, Qt::white));
}

TEST(CDCTest, UserDashesAreMeasuredInLogicalUnits)
{
    // 8 drawn, 4 skipped: a period of 12 logical units, 24 pixels at scale 2.
    QImage image = WhiteImage(200, 20);
    QPainter painter(&image);
    CDC dc(&painter);
    MapAnisotropic(dc, {100, 10}, {200, 20});
    CPen dashed(PS_GEOMETRIC | PS_USERSTYLE, 2, Qt::red, {8, 4});
    dc.SelectObject(&dashed);
    dc.MoveTo(0, 5);
    dc.LineTo(96, 5);
    painter.end();

    for (int period = 0; period < 3; ++period) {
        EXPECT_TRUE(IsColour(image, 24 * period + 8, 10, Qt::red)) << period;    // mid-dash
        EXPECT_TRUE(IsColour(image, 24 * period + 20, 10, Qt::white)) << period; // mid-gap
    }
}

TEST(CDCTest, EllipseLeavesOutTheRightAndBottomEdgeOfItsBox)
{
    QImage image = WhiteImage(40, 40);
    QPainter painter(&image);
    CDC dc(&painter);
    CPen pen(PS_SOLID, 0, Qt::black);
    CBrush fill(Qt::green);
    dc.SelectObject(&pen);
    dc.SelectObject(&fill);
    dc.Ellipse(10, 10, 21, 21);
    painter.end();

    EXPECT_TRUE(IsColour(image, 10, 15, Qt::black)); // left edge
    EXPECT_TRUE(IsColour(image, 20, 15, Qt::black)); // last column inside
    EXPECT_TRUE(IsColour(image, 21, 15, Qt::white)); // the box's right edge
    EXPECT_TRUE(IsColour(image, 15, 20, Qt::black));
    EXPECT_TRUE(IsColour(image, 15, 21, Qt::white));
    EXPECT_TRUE(IsColour(image, 15, 15, Qt::green));
}

TEST(CDCTest, RepeatedEllipsesLandOnThePixelsOfOneDrawnInPlace)
{
    // Equal circles are copied from one drawn once; the copy must match.
    CPen pen(PS_SOLID, 2, QColor(1, 0, 0));
    CBrush fill(QColor(128, 0, 0));
    QImage copied = WhiteImage(300, 120);
    QImage direct = copied;
    QPainter painter(&copied);
    QPainter reference(&direct);
    reference.setPen(pen.ToQPen(1.5));
    reference.setBrush(fill.GetColour());
    CDC dc(&painter);
    MapAnisotropic(dc, {200, 80}, {300, 120});
    dc.SelectObject(&pen);
    dc.SelectObject(&fill);
    for (int x = 10; x < 180; x += 23) {
        dc.Ellipse(x, 10, x + 20, 29);
        QPoint corners[2] = {QPoint(x, 10), QPoint(x + 20, 29)};
        dc.LPtoDP(corners, 2);
        reference.drawEllipse(QRect(corners[0], QSize(corners[1].x() - corners[0].x() - 1,
                                                       corners[1].y() - corners[0].y() - 1)));
    }
    painter.end();
    reference.end();
    EXPECT_EQ(copied, direct);
}

TEST(CDCTest, EllipseZoomedFarBeyondTheWindowIsStillDrawn)
{
    // A circle 20 units across at 100000 pixels a unit: only the part of
    // its left edge around (0, 10) falls in the image. Such a circle is
    // drawn in place, never as an image of its whole size, and its pen,
    // too wide for Qt, is drawn as wide as Qt allows rather than as a hairline.
    CPen pen(PS_SOLID, 2, QColor(1, 0, 0));
    CBrush fill(QColor(128, 0, 0));
    QImage image = WhiteImage(100, 100);
    QPainter painter(&image);
    CDC dc(&painter);
    MapAnisotropic(dc, {1, 1}, {100000, 100000}, {50, 50 - 1000000});
    dc.SelectObject(&pen);
    dc.SelectObject(&fill);
    EXPECT_TRUE(dc.Ellipse(0, 0, 20, 20));
    painter.end();
    EXPECT_TRUE(IsColour(image, 50, 50, QColor(1, 0, 0))); // the outline, 200000 pixels wide
    EXPECT_TRUE(IsColour(image, 0, 50, QColor(1, 0, 0)));
    EXPECT_TRUE(IsColour(image, 99, 50, QColor(1, 0, 0)));
}

TEST(CDCTest, PointFontKeepsItsSizeOnTheDeviceAtEveryScale)
{
    // Scales at which the font height converts to whole logical units.
    int heights[3] = {};
    const int viewports[3] = {100, 50, 200};
    for (int i = 0; i < 3; ++i) {
        QImage image = WhiteImage(120, 60);
        QPainter painter(&image);
        CDC dc(&painter);
        MapAnisotropic(dc, {100, 100}, {viewports[i], viewports[i]});
        CFont font;
        ASSERT_TRUE(font.CreatePointFont(80, "Arial", &dc));
        dc.SelectObject(&font);
        dc.TextOut(1, 1, "18");
        painter.end();
        heights[i] = InkHeight(image, Qt::black);
    }
    EXPECT_GT(heights[0], 4);
    EXPECT_NEAR(heights[0], heights[1], 1);
    EXPECT_NEAR(heights[0], heights[2], 1);
}

TEST(CDCTest, PointFontHeightRoundsToTheNearestPixel)
{
    // Tenths of a point at 96 and 120 dpi: 8 points are 10.67 and 13.33 pixels.
    const struct {
        int dpi, tenths, pixels;
    } cases[] = {{96, 80, 11}, {96, 75, 10}, {96, 100, 13}, {120, 80, 13}, {120, 90, 15}};
    for (const auto& c : cases) {
        QImage image = WhiteImage(10, 10);
        image.setDotsPerMeterY(qRound(c.dpi / 0.0254));
        QPainter painter(&image);
        CDC dc(&painter);
        CFont font;
        ASSERT_TRUE(font.CreatePointFont(c.tenths, "Arial", &dc));
        EXPECT_EQ(font.GetLogicalHeight(), -c.pixels) << c.tenths << " tenths at " << c.dpi << " dpi";
    }
}

TEST(CDCTest, RestoreGivesBackTheSelectedObjectsAndMapping)
{
    CDC dc;
    CPen first(PS_SOLID, 2, Qt::black);
    CPen second(PS_SOLID, 8, Qt::black);
    EXPECT_EQ(dc.SelectObject(&first), CDC::StockBlackPen());
    const int saved = dc.SaveDC();
    EXPECT_EQ(dc.SelectObject(&second), &first);
    dc.SetROP2(R2_NOTXORPEN);
    MapAnisotropic(dc, {10, 10}, {30, 30});
    ASSERT_TRUE(dc.RestoreDC(saved));
    EXPECT_EQ(dc.GetCurrentPen(), &first);
    EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    EXPECT_FALSE(dc.RestoreDC(saved)); // already taken back
}

TEST(CDCTest, PatBltFillsTheRectangleWithTheBrush)
{
    QImage image = WhiteImage(20, 20);
    QPainter painter(&image);
    CDC dc(&painter);
    CBrush red(Qt::red);
    dc.SelectObject(&red);
    EXPECT_TRUE(dc.PatBlt(5, 5, 10, 10, PATCOPY));
    painter.end();
    EXPECT_TRUE(IsColour(image, 5, 5, Qt::red));
    EXPECT_TRUE(IsColour(image, 14, 14, Qt::red));
    EXPECT_TRUE(IsColour(image, 15, 15, Qt::white));
    EXPECT_TRUE(IsColour(image, 4, 10, Qt::white));
}

TEST(CDCTest, QuarterTurnWorldTransformMapsBeforeTheWindowToViewportMap)
{
    // (x, y) becomes (y, -x) on the page, then the viewport origin applies.
    CDC dc;
    dc.SetGraphicsMode(GM_ADVANCED);
    ASSERT_TRUE(dc.SetWorldTransform(QTransform(0, -1, 1, 0, 0, 0)));
    dc.SetViewportOrg({100, 200});
    QPoint point(10, 30);
    dc.LPtoDP(&point);
    EXPECT_EQ(point, QPoint(130, 190));
    dc.DPtoLP(&point);
    EXPECT_EQ(point, QPoint(10, 30));
}

TEST(CDCTest, ClipBoxIsThePaintedAreaInLogicalUnits)
{
    QImage image(200, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    {
        // The whole device, through a mapping of two pixels per unit.
        CDC dc(&painter);
        dc.SetMapMode(MM_ANISOTROPIC);
        dc.SetWindowExt({100, 50});
        dc.SetViewportExt({200, 100});
        const QRect box = dc.GetClipBox();
        EXPECT_TRUE(box.contains(QRect(0, 0, 100, 50))) << box.x() << "," << box.y() << " " << box.width();
        EXPECT_FALSE(box.contains(QRect(0, 0, 110, 50)));
        EXPECT_TRUE(dc.RectVisible(QRect(99, 49, 10, 10)));
        EXPECT_FALSE(dc.RectVisible(QRect(110, 0, 10, 10)));
    }
    {
        // The painter's clip, and a quarter turn that stands the page on its
        // side: the box covers every corner of the area, turned.
        painter.setClipRect(QRect(150, 0, 50, 100));
        CDC dc(&painter, true);
        dc.SetGraphicsMode(GM_ADVANCED);
        dc.SetWorldTransform(QTransform(0, -1, 1, 0, 0, 0)); // (x, y) -> (y, -x)
        dc.SetViewportOrg({0, 100});
        EXPECT_TRUE(dc.RectVisible(QRect(0, 150, 100, 50)));   // lands on x 150..200
        EXPECT_FALSE(dc.RectVisible(QRect(0, 0, 100, 140)));   // lands left of the clip
        EXPECT_FALSE(dc.RectVisible(QRect(110, 150, 50, 50))); // lands above the page
    }
}
