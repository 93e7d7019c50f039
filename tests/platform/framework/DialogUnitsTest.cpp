/*
 * Checks the conversion from dialog units to pixels. Base units come from the dialog font, four
 * horizontal and eight vertical units make one base unit, and rectangles that touch in units still
 * touch in pixels. Template sans faces are replaced with one substitute face, sized in pixels from
 * the point size at the given dpi.
 */
#include "platform/framework/DialogUnits.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

TEST(DialogUnitsTest, BaseUnitsComeFromTheDialogFont)
{
    const DialogUnits units(8, "MS Sans Serif");
    const QFontMetrics metrics(units.Font());
    const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The letter string is 52 characters long, so dividing by 26 gives the width of two average
    // letters, which is then halved with rounding. For example, 312 gives 12, and (12+1)/2 = 6.
    EXPECT_EQ(units.BaseUnitX(), (letters / 26 + 1) / 2);
    EXPECT_EQ(units.BaseUnitY(), metrics.height());
}

TEST(DialogUnitsTest, TemplateSansFacesAreDrawnInLiberationSansOfTheirPixelHeight)
{
    // 8 points at 96, 120 and 144 dpi, rounded as the dialog manager does.
    const struct {
        int dpi, pixels;
    } cases[] = {{96, 11}, {120, 13}, {144, 16}};
    for (const char* family : {"MS Sans Serif", "MS Shell Dlg"}) {
        for (const auto& c : cases) {
            const DialogUnits units(8, family, c.dpi);
            EXPECT_EQ(QFontInfo(units.Font()).family(), "Liberation Sans") << family;
            EXPECT_EQ(units.Font().pixelSize(), c.pixels) << c.dpi;
        }
    }
    // With the face's widths the base units are the templates' own 6 pixels
    // across at 96 dpi, so the template pixel sizes stay as they are there.
    const DialogUnits at96(8, "MS Sans Serif", 96);
    EXPECT_EQ(at96.BaseUnitX(), 6);
    // At 96 dpi template pixels pass through unchanged. At 144 dpi, 60 becomes 90, a factor of
    // 1.5.
    EXPECT_EQ(at96.ScaleTemplatePixelsX(60), 60);
    EXPECT_EQ(DialogUnits(8, "MS Sans Serif", 144).ScaleTemplatePixelsX(60), 90);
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
    // The left rectangle's right edge, x plus width, must equal the right rectangle's x, so the
    // two neither overlap nor leave a gap.
    EXPECT_EQ(left.x() + left.width(), right.x());
    EXPECT_EQ(left.y(), units.ToPixelsY(7));
}

TEST(DialogUnitsTest, LargerFontGivesLargerUnits)
{
    const DialogUnits small(8, "MS Sans Serif");
    const DialogUnits large(16, "MS Sans Serif");
    EXPECT_GT(large.BaseUnitY(), small.BaseUnitY());
    // The width unit is only required not to shrink, since averaging and rounding can give the
    // same value for both sizes.
    EXPECT_GE(large.BaseUnitX(), small.BaseUnitX());
}
