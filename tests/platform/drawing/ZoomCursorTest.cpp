// Cursor 101: the drawn Z, its size and hot spot.
#include "platform/drawing/ZoomCursor.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(ZoomCursorTest, IsA32By32FigureWithItsHotSpotOnTheCrossStroke)
{
    const QCursor cursor = ZoomCursor::Load();
    EXPECT_EQ(cursor.hotSpot(), QPoint(15, 15));
    const QImage mask = ZoomCursor::Mask().toImage();
    const QImage image = ZoomCursor::Image().toImage();
    ASSERT_EQ(mask.size(), QSize(32, 32));
    ASSERT_EQ(image.size(), QSize(32, 32));

    int covered = 0;
    int outline = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const bool masked = mask.pixelColor(x, y) == Qt::black;
            const bool black = image.pixelColor(x, y) == Qt::black;
            covered += masked;
            outline += black;
            EXPECT_FALSE(black && !masked) << x << "," << y; // outline lies inside the figure
        }
    EXPECT_TRUE(mask.pixelColor(15, 15) == Qt::black);
    EXPECT_GT(outline, 0);
    EXPECT_GT(covered, outline); // an outlined figure: white inside the black
    EXPECT_LT(covered, 32 * 32 / 2);
}
