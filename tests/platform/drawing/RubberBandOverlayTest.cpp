// The inverting drag outline: drawing it twice leaves the picture as it was.
#include "platform/drawing/RubberBandOverlay.h"

#include "platform/drawing/CDC.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {
// A picture with some content under the outline's path.
QImage Picture()
{
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(20, 0, 15, 60, QColor(128, 0, 0));
    return image;
}

void Outline(QImage& image, const QRect& rect)
{
    QPainter painter(&image);
    CDC dc(&painter);
    RubberBandOverlay::DrawOutline(&dc, rect);
}
}

TEST(RubberBandOverlayTest, OutlineInvertsAndASecondOutlineRestores)
{
    const QImage original = Picture();
    QImage image = original;
    const QRect rect(QPoint(50, 45), QPoint(10, 5)); // corners as a drag leaves them
    Outline(image, rect);
    EXPECT_NE(image, original);
    EXPECT_EQ(image.pixelColor(10, 20), QColor(0, 0, 0)); // white inverted on the left edge
    EXPECT_EQ(image.pixelColor(30, 30), original.pixelColor(30, 30)); // inside untouched
    Outline(image, rect);
    EXPECT_EQ(image, original);
}

TEST(RubberBandOverlayTest, ToggleKeepsWhatIsShown)
{
    RubberBandOverlay band;
    const QRect a(QPoint(0, 0), QPoint(10, 10));
    const QRect b(QPoint(0, 0), QPoint(20, 5));
    band.Toggle(a);
    band.Toggle(b);
    band.Toggle(a);
    ASSERT_EQ(band.Shown().size(), 1u);
    EXPECT_EQ(band.Shown().front(), b);
    band.Toggle(b);
    EXPECT_TRUE(band.IsEmpty());
    // No extent on an axis shows nothing, so it is never kept.
    band.Toggle(QRect(QPoint(3, 3), QPoint(3, 3)));
    band.Toggle(QRect(QPoint(3, 3), QPoint(3, 40)));
    EXPECT_TRUE(band.IsEmpty());
}
