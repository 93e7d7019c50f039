// Printing the layout: the print options dialog before every print and
// preview, the page mapping of the print options (the drawing turned a
// quarter turn, its height and its distance from the top in 1/2900 of the
// printable height, centred across the page), one page, and the standard
// zoom afterwards. Pages are painted on images and printed to PDF files,
// which pdftoppm renders back.

#include "layout_view/CDlgAntStampa.h"
#include "layout_view/CQuamboroView.h"
#include "layout_view/CZoomView.h"

#include "data/CVumoDoc.h"
#include "layout_view/LayoutGeometry.h"
#include "layout_view/ScratchCoil.h"
#include "platform/framework/CPrintInfo.h"
#include "res/Resource.h"
#include "support/MessageBoxRecorder.h"
#include "support/PrintingApplication.h"
#include "support/ScratchDatabase.h"
#include "support/WhenModal.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int kStaggered = 1;
constexpr int kInLine = 2;
const QColor kEnd(128, 0, 0);

// The bounding box of every pixel that is not white.
QRect InkBox(const QImage& page)
{
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    int left = grey.width(), top = grey.height(), right = -1, bottom = -1;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            if (line[x] != 255) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

class PrintingTest : public testing::Test {
protected:
    void SetUp() override
    {
        db.enter();
        ASSERT_TRUE(doc.OnNewDocument());
        doc.AddView(&view);
        view.resize(600, 400);
        view.OnInitialUpdate();
    }
    void TearDown() override { doc.RemoveView(&view); }

    void Open(int rows, int tubes, int staggered, std::initializer_list<QPoint> circuit = {})
    {
        const int id = ScratchCoil{rows, tubes, 1, 1, staggered}.Open(db, doc);
        for (const QPoint& tube : circuit)
            db.exec(QStringLiteral("INSERT INTO COORDINATE (IDBATTERIA, NUMCIRC, X, Y) VALUES (%1, 1, %2, %3)")
                        .arg(id).arg(tube.x()).arg(tube.y()));
        doc.OpenCoil(id);
        doc.LoadCircuits();
        view.OnStandardZoom();
    }

    // Prepares and prints one page on image as the page loop does.
    void PrintOn(QImage& image, int height, int topDistance)
    {
        view.m_printHeight = height;
        view.m_printTopDistance = topDistance;
        image.fill(Qt::white);
        QPainter painter(&image);
        CDC dc(&painter, true);
        CPrintInfo info;
        view.OnPrepareDC(&dc, &info);
        extent = dc.GetViewportExt();
        origin = dc.GetViewportOrg();
        view.OnPrint(&dc, &info);
    }

    // Where a drawing point lands on the page just printed.
    QPoint OnPage(QPoint drawing) const
    {
        const QSize logical = view.GetTotalSize();
        return QPoint(origin.x() + drawing.y() * extent.width() / logical.width(),
                      origin.y() - drawing.x() * extent.height() / logical.height());
    }

    // Answers the print options dialog with these values, or cancels it.
    static void AnswerOptions(int height, int topDistance, bool confirm = true)
    {
        WhenModal<CDlgAntStampa>([=](CDlgAntStampa& dialog) {
            dialog.GetDlgItem(CDlgAntStampa::IDC_COIL_HEIGHT)->setProperty("text", QString::number(height));
            dialog.GetDlgItem(CDlgAntStampa::IDC_DISTANCE_FROM_TOP)->setProperty("text", QString::number(topDistance));
            dialog.OnCommand(confirm ? IDOK : IDCANCEL);
        });
    }

    static QSettings Profile() { return PrintingApplication::Profile(); }

    // The PDF's pages rendered at the printer's 72 dpi.
    QList<QImage> RenderedPages() const
    {
        const QString prefix = folder.filePath(QStringLiteral("page"));
        QProcess render;
        render.start(QStringLiteral("pdftoppm"), {"-r", "72", "-png", pdf, prefix});
        EXPECT_TRUE(render.waitForFinished(20000));
        QList<QImage> pages;
        for (const QString& name : QDir(folder.path()).entryList({"page-*.png"}, QDir::Files, QDir::Name))
            pages << QImage(folder.filePath(name));
        return pages;
    }

    PrintingApplication printing;
    const QTemporaryDir& folder = printing.folder;
    const QString& pdf = printing.pdf;
    ScratchDatabase db;
    MessageBoxRecorder boxes;
    CVumoDoc doc;
    CQuamboroView view;
    QSize extent;
    QPoint origin;
};

struct PageCase {
    int rows, tubes, staggered, height, topDistance;
    QSize extent;
    QPoint origin;
};

TEST_F(PrintingTest, ThePrintOptionsPlaceTheTurnedDrawingOnThePage)
{
    // A page of 4800 x 6800 device units.
    const PageCase cases[] = {
        {4, 12, kInLine, 900, 1900, {1600, 4800}, {0, 4455}},     // bound by the page width
        {10, 8, kInLine, 900, 1900, {2110, 2110}, {1345, 4455}},  // bound by the coil height, centred
        {4, 12, kStaggered, 900, 1900, {1800, 4800}, {0, 4455}},  // (390, 1040)
        {10, 8, kInLine, 1000, 2000, {2344, 2344}, {1228, 4689}},
        {10, 8, kInLine, 900, 500, {2110, 2110}, {1345, 1172}},   // above the top: cut off
    };
    QImage page(4800, 6800, QImage::Format_Grayscale8);
    for (const PageCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << "x" << c.tubes << " " << c.height << "/" << c.topDistance);
        Open(c.rows, c.tubes, c.staggered);
        PrintOn(page, c.height, c.topDistance);
        EXPECT_EQ(extent, c.extent);
        EXPECT_EQ(origin, c.origin);

        // The outline turned: its top edge on the left, its left edge at the
        // bottom; the pen is 2 units wide.
        const LayoutGeometry::Box outline =
            LayoutGeometry(c.rows, c.tubes, c.staggered, doc.m_staggerSide).Outline();
        const QPoint topLeft = OnPage(QPoint(outline.right, outline.top));
        const QPoint bottomRight = OnPage(QPoint(outline.left, outline.bottom));
        const QRect expected = QRect(topLeft, bottomRight).intersected(page.rect());
        const QRect ink = InkBox(page);
        const int pen = 2 * extent.width() / view.GetTotalSize().width() + 2;
        EXPECT_LE(std::abs(ink.left() - expected.left()), pen) << ink.left();
        EXPECT_LE(std::abs(ink.right() - expected.right()), pen) << ink.right();
        EXPECT_LE(std::abs(ink.top() - expected.top()), pen) << ink.top();
        EXPECT_LE(std::abs(ink.bottom() - expected.bottom()), pen) << ink.bottom();
    }
}

TEST_F(PrintingTest, TubeOneOfRowOneLandsBottomLeftAndNoNumbersArePrinted)
{
    // One circuit from row 1 tube 1 to row 2 tube 1: both ends filled.
    Open(2, 3, kInLine, {QPoint(1, 1), QPoint(2, 1)});
    QImage page(480, 680, QImage::Format_RGB32);
    PrintOn(page, 900, 1900);
    const LayoutGeometry geometry(2, 3, kInLine, doc.m_staggerSide);
    // Inside the circle, clear of the lines through its centre.
    const auto centre = [&](int x, int y) {
        const LayoutGeometry::Box box = geometry.TubeBox(x, y);
        return OnPage(QPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2 - 5));
    };
    EXPECT_EQ(page.pixelColor(centre(1, 1)), kEnd);
    EXPECT_EQ(page.pixelColor(centre(2, 1)), kEnd);
    EXPECT_EQ(page.pixelColor(centre(1, 3)), QColor(Qt::white));
    EXPECT_LT(centre(1, 1).x(), centre(1, 3).x()); // tubes run left to right
    EXPECT_GT(centre(1, 1).y(), centre(2, 1).y()); // rows run up the page

    int black = 0; // numbers are drawn pure black, lines not
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            black += page.pixelColor(x, y) == QColor(Qt::black);
    EXPECT_EQ(black, 0);
}

TEST_F(PrintingTest, EmptyPages)
{
    QImage page(480, 680, QImage::Format_RGB32);
    PrintOn(page, 900, 1900); // no coil open
    EXPECT_TRUE(InkBox(page).isNull());

    Open(4, 12, kInLine);
    for (const int height : {0, -900}) {
        PrintOn(page, height, 1900); // a coil height of no size lays nothing out
        EXPECT_TRUE(InkBox(page).isNull()) << height;
    }
    PrintOn(page, 900, 1 << 30); // far below the page: no overflow, nothing on it
    EXPECT_TRUE(InkBox(page).isNull());
    PrintOn(page, std::numeric_limits<int>::max(), 1900); // as high as it gets: bound by the width
    EXPECT_EQ(extent.height(), 480);
}

TEST_F(PrintingTest, ADirectPrintStoresTheConfirmedOptionsPrintsOnePageAndEndsAtTheStandardZoom)
{
    Open(4, 12, kInLine);
    view.ZoomInAt(QPoint(100, 100), 1.25f);
    AnswerOptions(1000, 2000);
    EXPECT_TRUE(view.ExecuteCommand(ID_FILE_PRINT_DIRECT));

    EXPECT_EQ(view.m_printHeight, 1000);
    EXPECT_EQ(view.m_printTopDistance, 2000);
    EXPECT_EQ(Profile().value("Opzioni/Altezza").toInt(), 1000);
    EXPECT_EQ(Profile().value("Opzioni/Distanza").toInt(), 2000);
    EXPECT_EQ(view.GetZoomScale(), 1.0f);
    EXPECT_EQ(view.GetTotalDeviceSize(), LayoutGeometry::StandardExtents(4, 12, kInLine));

    const QList<QImage> pages = RenderedPages();
    ASSERT_EQ(pages.size(), 1);
    const QImage& page = pages[0];
    // The drawing rises from the line 2000/2900 of the page height (its
    // outline a margin above it), at most 1000/2900 of it, across the whole
    // width.
    const QRect ink = InkBox(page);
    const int line = 2000 * page.height() / 2900;
    const int rise = 1000 * page.height() / 2900;
    EXPECT_LE(ink.bottom(), line);
    EXPECT_GT(ink.bottom(), line - rise / 4);
    EXPECT_GE(ink.top(), line - rise);
    EXPECT_LT(ink.top(), line - rise / 2);
    EXPECT_LE(ink.left(), page.width() / 10);
    EXPECT_GE(ink.right(), page.width() * 9 / 10);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PrintingTest, CancelledOptionsPrintNothingAndKeepTheZoom)
{
    Open(4, 12, kInLine);
    view.ZoomInAt(QPoint(100, 100), 1.25f);
    AnswerOptions(1000, 2000, false);
    view.ExecuteCommand(ID_FILE_PRINT_DIRECT);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(view.GetZoomScale(), 1.25f);
    EXPECT_EQ(view.m_printHeight, 0);
    EXPECT_FALSE(Profile().contains("Opzioni/Altezza"));
}

TEST_F(PrintingTest, ThePrintDialogComesFirstAndItsCancelStillAsksTheOptionsButPrintsNothing)
{
    Open(4, 12, kInLine);
    WhenModal<QPrintDialog>([](QPrintDialog& dialog) { dialog.reject(); });
    AnswerOptions(800, 1500);
    view.ExecuteCommand(ID_FILE_PRINT);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(view.m_printHeight, 800);
    EXPECT_EQ(Profile().value("Opzioni/Distanza").toInt(), 1500);

    WhenModal<QPrintDialog>([](QPrintDialog& dialog) { dialog.accept(); });
    AnswerOptions(800, 1500);
    view.ExecuteCommand(ID_FILE_PRINT);
    EXPECT_EQ(RenderedPages().size(), 1);
}

TEST_F(PrintingTest, PreviewFitsTheZoomShowsOnePageAndEndsAtTheStandardZoom)
{
    Open(4, 12, kInLine);
    view.ZoomInAt(QPoint(100, 100), 1.25f);
    QSize zoomDuringOptions;
    WhenModal<CDlgAntStampa>([&](CDlgAntStampa& dialog) {
        zoomDuringOptions = view.GetTotalDeviceSize();
        dialog.OnCommand(IDOK);
    });
    int pages = -1;
    WhenModal<QPrintPreviewDialog>([&pages](QPrintPreviewDialog& dialog) {
        pages = dialog.findChild<QPrintPreviewWidget*>()->pageCount();
        dialog.reject();
    });
    EXPECT_TRUE(view.ExecuteCommand(ID_FILE_PRINT_PREVIEW));
    EXPECT_EQ(pages, 1);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(view.GetZoomScale(), 1.0f);
    view.ZoomToFit();
    EXPECT_EQ(zoomDuringOptions, view.GetTotalDeviceSize());

    // Cancelled in the options, a preview still ends at the standard zoom.
    view.ZoomInAt(QPoint(100, 100), 1.25f);
    AnswerOptions(900, 1900, false);
    view.ExecuteCommand(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(view.GetZoomScale(), 1.0f);
    EXPECT_EQ(view.GetTotalDeviceSize(), LayoutGeometry::StandardExtents(4, 12, kInLine));
}

TEST_F(PrintingTest, WhileTheOptionsAreAskedTheViewPaintsWithTheScreensMapping)
{
    // What the view shows behind the print options dialog is its own
    // drawing at its own zoom, as after the dialog; the page's mapping plays
    // no part in it.
    Open(2, 3, kInLine);
    view.resize(800, 800); // room to fit the coil at twice its size
    view.show();
    const auto paint = [this] { return view.viewport()->grab().toImage(); };
    const auto answer = [&](QImage& shown) {
        WhenModal<CDlgAntStampa>([&](CDlgAntStampa& dialog) {
            shown = paint();
            dialog.OnCommand(IDOK);
        });
    };

    const QImage before = paint();
    QImage whilePrinting;
    answer(whilePrinting);
    view.ExecuteCommand(ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(whilePrinting, before);

    // A preview zooms to fit first.
    QImage whilePreviewing;
    answer(whilePreviewing);
    WhenModal<QPrintPreviewDialog>([](QPrintPreviewDialog& dialog) { dialog.reject(); });
    view.ExecuteCommand(ID_FILE_PRINT_PREVIEW);
    view.ZoomToFit();
    EXPECT_NE(whilePreviewing, before);
    EXPECT_EQ(whilePreviewing, paint());
}

// The zoom view's own printing branch, without the layout view's hooks: the
// whole printable area, the aspect ratio kept, and the room that the fit
// removed as the origin, whatever the zoom and the scroll position on
// screen.
TEST(ZoomViewPrinting, TheBaseOriginIsTheRoomTheAspectFitRemoved)
{
    struct Case {
        QSize logical, extent;
        QPoint origin;
    };
    const Case cases[] = {
        {{1000, 500}, {800, 400}, {0, 400}}, // wider than the page
        {{500, 1000}, {400, 800}, {400, 0}}, // taller than the page
        {{300, 300}, {800, 800}, {0, 0}},    // the page's own ratio
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.logical.width() << "x" << c.logical.height());
        CZoomView view;
        view.resize(200, 200);
        view.show();
        view.SetZoomExtents(c.logical.width(), c.logical.height());
        view.ZoomInAt(QPoint(c.logical.width(), c.logical.height()), 4.0f);
        ASSERT_NE(view.GetScrollPosition(), QPoint(0, 0));

        QImage page(800, 800, QImage::Format_RGB32);
        QPainter painter(&page);
        CDC dc(&painter, true);
        CPrintInfo info;
        view.OnPrepareDC(&dc, &info);
        EXPECT_EQ(dc.GetMapMode(), MM_ANISOTROPIC);
        EXPECT_EQ(dc.GetWindowExt(), c.logical);
        EXPECT_EQ(dc.GetWindowOrg(), QPoint(0, 0));
        EXPECT_EQ(dc.GetViewportExt(), c.extent);
        EXPECT_EQ(dc.GetViewportOrg(), c.origin);
    }
}

} // namespace
