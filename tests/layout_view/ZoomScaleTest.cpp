// The zoom arithmetic: the scale that fills a dragged rectangle, the
// aspect-ratio fit, the scroll steps and the bounds of the scale.
#include "layout_view/ZoomScale.h"

#include <cmath>
#include <limits>
#include <gtest/gtest.h>

// The client size is one pixel short of 800 by 400, and the expected scales only come out whole if
// each extent is counted one larger. For example, 200 by 100 gives 800/200 = 4 and 400/100 = 4,
// while 100 by 200 gives 8 and 2, and the smaller one wins. A zero extent drops its axis out of
// the choice.
TEST(ZoomScaleTest, RectangleFillsTheClientAreaOnItsTighterAxis)
{
    struct Case {
        QSize client;
        int width;
        int height;
        float scale;
    };
    const Case cases[] = {
        {{799, 399}, 200, 100, 4.0f},
        {{799, 399}, 100, 200, 2.0f},
        {{799, 399}, 0, 100, 4.0f}, // no width: the height decides
        {{799, 399}, 400, 0, 2.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ZoomScale::ToFillRect(c.client, c.width, c.height), c.scale) << c.width << "x" << c.height;
}

// The drawing's ratio decides which device axis shrinks. A 1000 by 500 drawing is 2:1, so an 800
// by 800 device keeps its width and drops to 400 high, and the 400 pixels taken off are returned
// through the offset.
TEST(ZoomScaleTest, AspectFitShrinksOneAxisAndReportsWhatWasRemoved)
{
    QSize device(800, 800);
    // Starting at (-1, -1) shows that the offset is written, not added to.
    QPoint offset(-1, -1);
    ZoomScale::FitAspect({1000, 500}, device, offset);
    EXPECT_EQ(device, QSize(800, 400));
    EXPECT_EQ(offset, QPoint(0, 400));

    device = QSize(800, 800);
    ZoomScale::FitAspect({500, 1000}, device, offset);
    EXPECT_EQ(device, QSize(400, 800));
    EXPECT_EQ(offset, QPoint(400, 0));

    device = QSize(600, 300);
    // A preset offset of (7, 7) shows that FitAspect leaves the offset alone when 600 by 300
    // already matches 2:1.
    offset = QPoint(7, 7);
    ZoomScale::FitAspect({1000, 500}, device, offset);
    EXPECT_EQ(device, QSize(600, 300));
    EXPECT_EQ(offset, QPoint(7, 7)); // equal ratios: untouched
}

// With zero steps, the page is a truncated tenth of the drawing (1005 gives 100, 95 gives 9) and
// the line is a tenth of the page (9 gives 0). A negative page extent is taken by its size, so -40
// gives 40. A line extent of zero on one axis still defaults to a tenth of the page (50 gives 5).
TEST(ZoomScaleTest, StepsDefaultToATenthOfTheDrawingAndOfAPage)
{
    QSize page;
    QSize line;
    ZoomScale::ScrollSteps({1005, 95}, {0, 0}, {0, 0}, page, line);
    EXPECT_EQ(page, QSize(100, 9));
    EXPECT_EQ(line, QSize(10, 0));
    ZoomScale::ScrollSteps({1005, 95}, {50, -40}, {0, 3}, page, line);
    EXPECT_EQ(page, QSize(50, 40));
    EXPECT_EQ(line, QSize(5, 3));
}

TEST(ZoomScaleTest, BoundKeepsTheScaledDrawingBetweenOnePixelAndTheIntRange)
{
    const QSize base(1000, 300);
    struct Case {
        float scale;
        bool unchanged;
    };
    // Each scale is checked by what it does to the drawing: at least one pixel on each axis and no
    // wider than kMaxDeviceExtent. Only 1.0 and 0.8 must pass through unchanged.
    const Case cases[] = {{1.0f, true}, {0.8f, true}, {1e-9f, false}, {0.0f, false}, {-2.0f, false}, {1e9f, false}};
    for (const Case& c : cases) {
        const float bounded = ZoomScale::Bound(c.scale, base);
        const QSize scaled = ZoomScale::Scaled(base, bounded);
        EXPECT_GE(scaled.width(), 1) << c.scale;
        EXPECT_GE(scaled.height(), 1) << c.scale;
        EXPECT_LE(scaled.width(), ZoomScale::kMaxDeviceExtent) << c.scale;
        if (c.unchanged) {
            EXPECT_EQ(bounded, c.scale);
        }
    }
    // NaN has no order to clamp against and falls back to 1.0, while infinity must come back
    // finite.
    EXPECT_EQ(ZoomScale::Bound(std::numeric_limits<float>::quiet_NaN(), base), 1.0f);
    EXPECT_TRUE(std::isfinite(ZoomScale::Bound(std::numeric_limits<float>::infinity(), base)));
}
