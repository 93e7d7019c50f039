/*
 * Paints the toolbar button images into one strip from left to right, each drawn by its own
 * function in a button-sized cell. Strip moves the painter's origin to each cell and clips to it,
 * so no image can spill into its neighbour. save and restore keep one image's pen, brush and clip
 * from reaching the next. Helpers such as Page, Magnifier and Tube are shared between images. The
 * images come in the same order as the non-separator ids the toolbar is registered with.
 */
#include "app/ToolbarImages.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <initializer_list>

namespace {

// The 16-colour palette the images keep to.
const QColor kBlack(0, 0, 0);
const QColor kMaroon(128, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kOlive(128, 128, 0);
const QColor kTeal(0, 128, 128);
const QColor kGrey(128, 128, 128);
const QColor kSilver(192, 192, 192);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);

// A page with its top-right corner cut 4 pixels deep; the two lines draw the fold. NewPage at (4,
// 1, 10, 13) spans x 4 to 14, with the fold starting at x 10.
void Page(QPainter& p, int x, int y, int w, int h)
{
    p.setPen(kBlack);
    p.setBrush(kWhite);
    QPolygon page;
    page << QPoint(x, y) << QPoint(x + w - 4, y) << QPoint(x + w, y + 4) << QPoint(x + w, y + h) << QPoint(x, y + h);
    p.drawPolygon(page);
    p.drawLine(x + w - 4, y, x + w - 4, y + 4);
    p.drawLine(x + w - 4, y + 4, x + w, y + 4);
}

// The handle is drawn first, then the glass of radius 5 around (cx, cy), so the glass hides the
// handle's inner end.
void Magnifier(QPainter& p, int cx, int cy)
{
    p.setPen(QPen(kMaroon, 2));
    p.drawLine(cx + 4, cy + 4, cx + 7, cy + 7);
    p.setPen(kBlack);
    p.setBrush(kWhite);
    p.drawEllipse(QPoint(cx, cy), 5, 5);
}

// A tube as a 4 by 4 circle, silver unless another fill is given.
void Tube(QPainter& p, int x, int y, const QColor& fill = kSilver)
{
    p.setPen(kNavy);
    p.setBrush(fill);
    p.drawEllipse(x, y, 4, 4);
}

void NewPage(QPainter& p)
{
    Page(p, 4, 1, 10, 13);
}

void OpenFolder(QPainter& p)
{
    p.setPen(kBlack);
    p.setBrush(kOlive);
    p.drawRect(2, 4, 13, 9);
    p.drawRect(2, 3, 5, 1);
    p.setBrush(kYellow);
    QPolygon front;
    front << QPoint(4, 7) << QPoint(17, 7) << QPoint(15, 13) << QPoint(2, 13);
    p.drawPolygon(front);
}

// Four tubes in a 2 by 2 grid, 7 pixels apart across and 6 down, struck through by a red diagonal.
void ClearLayout(QPainter& p)
{
    for (int row = 0; row < 2; ++row)
        for (int tube = 0; tube < 2; ++tube)
            Tube(p, 3 + row * 7, 2 + tube * 6);
    p.setPen(QPen(kRed, 2));
    p.drawLine(3, 13, 16, 2);
}

// The white tubes sit 6 pixels right of the silver ones and 3 pixels higher, with an upward arrow
// beside them.
void SecondRowUp(QPainter& p)
{
    Tube(p, 2, 4);
    Tube(p, 2, 10);
    Tube(p, 8, 1, kWhite);
    Tube(p, 8, 7, kWhite);
    p.setPen(kBlue);
    p.drawLine(15, 2, 15, 13);
    p.drawLine(15, 2, 13, 5);
    p.drawLine(15, 2, 17, 5);
}

void DeleteCoil(QPainter& p)
{
    p.setPen(kGrey);
    p.setBrush(kSilver);
    p.drawRect(3, 1, 12, 12);
    p.setPen(QPen(kRed, 3));
    p.drawLine(5, 3, 13, 11);
    p.drawLine(13, 3, 5, 11);
}

void PrintPreview(QPainter& p)
{
    Page(p, 2, 1, 10, 13);
    Magnifier(p, 11, 7);
}

void Printer(QPainter& p)
{
    p.setPen(kBlack);
    p.setBrush(kWhite);
    p.drawRect(5, 1, 8, 5);
    p.setBrush(kSilver);
    p.drawRect(1, 6, 16, 6);
    p.setBrush(kGrey);
    p.drawRect(4, 10, 10, 3);
    p.setPen(kTeal);
    p.drawPoint(14, 8);
}

// A magnifier with a sign in its glass.
void MagnifierSign(QPainter& p, std::initializer_list<QLine> strokes)
{
    // The glass is centred at (7, 6). The ZoomIn, ZoomOut and StandardZoom strokes are laid out
    // around that centre.
    Magnifier(p, 7, 6);
    p.setPen(kBlack);
    for (const QLine& stroke : strokes)
        p.drawLine(stroke);
}

void ZoomIn(QPainter& p)
{
    MagnifierSign(p, {QLine(5, 6, 9, 6), QLine(7, 4, 7, 8)});
}

void ZoomOut(QPainter& p)
{
    MagnifierSign(p, {QLine(5, 6, 9, 6)});
}

void ZoomToFit(QPainter& p)
{
    p.setPen(kNavy);
    p.setBrush(Qt::NoBrush);
    p.drawRect(2, 2, 14, 10);
    p.setBrush(kTeal);
    p.drawRect(6, 5, 6, 4);
    p.setPen(kBlack);
    p.drawLine(3, 3, 5, 4);
    p.drawLine(15, 3, 13, 4);
    p.drawLine(3, 11, 5, 10);
    p.drawLine(15, 11, 13, 10);
}

void StandardZoom(QPainter& p)
{
    MagnifierSign(p, {QLine(7, 3, 7, 9), QLine(6, 4, 7, 3)});
}

void BendView(QPainter& p)
{
    Tube(p, 2, 9);
    Tube(p, 12, 9);
    p.setPen(QPen(kMaroon, 2));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are in sixteenths of a degree, so 0 to 180*16 draws the upper half of the
    // ellipse, from three o'clock round to nine.
    p.drawArc(QRect(4, 2, 10, 12), 0, 180 * 16);
}

void CoilInformation(QPainter& p)
{
    p.setPen(kNavy);
    p.setBrush(kBlue);
    p.drawEllipse(3, 0, 13, 13);
    p.setPen(kWhite);
    p.drawLine(9, 6, 9, 10);
    p.drawLine(10, 6, 10, 10);
    p.drawPoint(9, 3);
    p.drawPoint(10, 3);
}

void About(QPainter& p)
{
    p.setPen(kBlack);
    p.setBrush(kYellow);
    p.drawEllipse(2, 0, 14, 12);
    QFont font;
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(2, 0, 15, 12), Qt::AlignCenter, QStringLiteral("?"));
}

} // namespace

QPixmap ToolbarImages::Strip()
{
    const QSize button = ButtonSize();
    // The strip is one row of Count() cells, as wide as Count() times the button width. It is
    // filled transparent so that undrawn pixels stay clear.
    QImage strip(button.width() * Count(), button.height(), QImage::Format_ARGB32);
    strip.fill(Qt::transparent);

    // The loop below indexes this array up to Count(), so the array needs at least that many
    // entries.
    const std::function<void(QPainter&)> images[] = {
        NewPage, OpenFolder, ClearLayout, SecondRowUp, DeleteCoil, PrintPreview, Printer,
        ZoomIn, ZoomOut, ZoomToFit, StandardZoom, BendView, CoilInformation, About,
    };
    QPainter painter(&strip);
    // Hard pixel edges, as the small 16-colour images need.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    for (int i = 0; i < Count(); ++i) {
        painter.save();
        painter.translate(i * button.width(), 0);
        painter.setClipRect(0, 0, button.width(), button.height());
        images[i](painter);
        painter.restore();
    }
    painter.end();
    return QPixmap::fromImage(strip);
}
