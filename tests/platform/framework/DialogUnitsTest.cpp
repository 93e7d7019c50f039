#include "platform/framework/DialogUnits.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

TEST(DialogUnitsTest, BaseUnitsComeFromTheDialogFont)
{
    const DialogUnits units(8, "MS Sans Serif");
    const QFontMetrics metrics(units.Font());
    const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    EXPECT_EQ(units.BaseUnitX(), (letters / 26 + 1) / 2);
    EXPECT_EQ(units.BaseUnitY(), metrics.height());
    EXPECT_EQ(units.Font().pointSize(), 8);
}

TEST(DialogUnitsTest, FourHorizontalAndEightVerticalUnitsMakeOneBaseUnit)
{
    const DialogUnits units;
    EXPECT_EQ(units.ToPixelsX(4), units.BaseUnitX());
    EXPECT_EQ(units.ToPixelsY(8), units.BaseUnitY());
    EXPECT_EQ(units.ToPixelsX(0), 0);
    EXPECT_EQ(units.ToPixels(QSize(320, 200)),
              QSize(units.ToPixelsX(320), units.ToPixelsY(200)));
}

TEST(DialogUnitsTest, AdjacentRectanglesShareTheirEdge)
{
    const DialogUnits units;
    const QRect left = units.ToPixels(7, 7, 51, 13);
    const QRect right = units.ToPixels(58, 7, 51, 13);
    EXPECT_EQ(left.x() + left.width(), right.x());
    EXPECT_EQ(left.y(), units.ToPixelsY(7));
}

TEST(DialogUnitsTest, LargerFontGivesLargerUnits)
{
    const DialogUnits small(8, "MS Sans Serif");
    const DialogUnits large(16, "MS Sans Serif");
    EXPECT_GT(large.BaseUnitY(), small.BaseUnitY());
    EXPECT_GE(large.BaseUnitX(), small.BaseUnitX());
}
