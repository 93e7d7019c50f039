// The framework's view printing on Qt Print Support: the order of the
// view's printing steps for a print, a direct print and a preview, one page
// whatever happens, the print dialog only where the framework shows it, and
// pages on the application's printer.

#include "platform/framework/CPrintInfo.h"
#include "platform/framework/CScrollView.h"
#include "platform/framework/ViewPrinting.h"
#include "support/MessageBoxRecorder.h"
#include "support/PrintingApplication.h"
#include "support/WhenModal.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Records each printing step as "step" or "step page".
class RecordingView : public CScrollView {
public:
    // The preview and direct flags are recorded first. With goOn false it returns false even when
    // DoPreparePrinting succeeds, which stops the print right after "prepare".
    bool OnPreparePrinting(CPrintInfo* pInfo) override
    {
        steps << QStringLiteral("prepare");
        preview = pInfo->m_bPreview;
        direct = pInfo->m_bDirect;
        const bool prepared = DoPreparePrinting(pInfo);
        return prepared && goOn;
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { steps << QStringLiteral("begin"); }
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) override
    {
        // A null pInfo means a screen paint, which is not logged, so steps hold only printing
        // calls.
        if (!pInfo)
            return; // a screen paint
        steps << QStringLiteral("prepareDC %1").arg(pInfo->m_nCurPage);
        // The page size in device units lets the landscape test compare width with height.
        page = QSize(pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
        printing = pDC->IsPrinting();
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        steps << QStringLiteral("print %1").arg(pInfo->m_nCurPage);
        // The base OnPrint is what calls OnDraw, so draws counts the pages actually drawn.
        CScrollView::OnPrint(pDC, pInfo);
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { steps << QStringLiteral("end"); }
    void OnDraw(CDC*) override { ++draws; }

    bool goOn = true;
    bool preview = false;
    bool direct = false;
    bool printing = false;
    QSize page;
    int draws = 0;
    QStringList steps;
};

// PrintingApplication provides the application whose printer writes to the pdf path. The recorder
// catches message boxes so none is shown.
class ViewPrintingTest : public testing::Test {
protected:
    // The print dialog, cancelled; asked records that it was shown.
    static void CancelThePrintDialog(bool& asked)
    {
        // WhenModal runs the callback once the dialog is modal. reject() cancels the print the way
        // a user would.
        WhenModal<QPrintDialog>([&asked](QPrintDialog& dialog) {
            asked = true;
            dialog.reject();
        });
    }

    PrintingApplication printing;
    CWinApp& app = printing.app;
    const QString& pdf = printing.pdf;
    MessageBoxRecorder boxes;
    RecordingView view;
};

// After page 1 is printed, DC preparation runs for page 2 but no print follows, so exactly one
// page is printed before "end".
const QStringList kOnePage{"prepare", "begin", "prepareDC 1", "print 1", "prepareDC 2", "end"};

TEST_F(ViewPrintingTest, DirectPrintRunsTheStepsForOnePageOnTheApplicationsPrinter)
{
    app.GetPrinter().setPageOrientation(QPageLayout::Landscape);
    view.OnFilePrintDirect();
    EXPECT_EQ(view.steps, kOnePage);
    EXPECT_TRUE(view.direct);
    EXPECT_FALSE(view.preview);
    EXPECT_TRUE(view.printing);
    EXPECT_EQ(view.draws, 1);
    EXPECT_GT(view.page.width(), view.page.height()); // the printer's orientation decides
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(ViewPrintingTest, OnePageIsPrintedWhateverPageRangeThePrinterHolds)
{
    // Even with a range of pages 2 to 3 set, exactly one page is printed; pdfinfo's "Pages:" line
    // on the output confirms the count.
    app.GetPrinter().setPrintRange(QPrinter::PageRange);
    app.GetPrinter().setFromTo(2, 3);
    view.OnFilePrintDirect();
    EXPECT_EQ(view.steps, kOnePage);
    EXPECT_EQ(view.draws, 1);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(20000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\n")));
}

TEST_F(ViewPrintingTest, APrintThatGivesUpInItsPreparationEndsThere)
{
    view.goOn = false;
    view.OnFilePrintDirect();
    EXPECT_EQ(view.steps, QStringList{"prepare"});
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(ViewPrintingTest, PrintAsksThePrintDialogFirstAndGivesUpWhenItIsCancelled)
{
    bool asked = false;
    CancelThePrintDialog(asked);
    view.OnFilePrint();
    EXPECT_TRUE(asked);
    EXPECT_EQ(view.steps, QStringList{"prepare"});
    EXPECT_FALSE(QFile::exists(pdf));

    view.steps.clear();
    WhenModal<QPrintDialog>([](QPrintDialog& dialog) { dialog.accept(); });
    view.OnFilePrint();
    EXPECT_EQ(view.steps, kOnePage);
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(ViewPrintingTest, ADirectPrintWithNoPrinterToTakeItAsksThePrintDialog)
{
    // With no output file name the printer cannot take the job unprompted, so a direct print falls
    // back to the print dialog.
    app.GetPrinter().setOutputFileName(QString());
    ASSERT_FALSE(ViewPrinting::CanPrintWithoutDialog(app.GetPrinter()));
    bool asked = false;
    CancelThePrintDialog(asked);
    view.OnFilePrintDirect();
    EXPECT_TRUE(asked);
    EXPECT_EQ(view.steps, QStringList{"prepare"});
}

TEST_F(ViewPrintingTest, APrintThatCannotStartSaysSoAndEnds)
{
    // An output path in a missing folder keeps the job from starting. The steps skip "begin" and
    // go straight to "end", and one message box explains why.
    app.GetPrinter().setOutputFileName(printing.folder.filePath(QStringLiteral("no such folder/page.pdf")));
    view.OnFilePrintDirect();
    EXPECT_EQ(view.steps, (QStringList{"prepare", "end"}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("The printer could not start the print job."));
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("SPIRENCO"));
}

TEST_F(ViewPrintingTest, PreviewShowsOnePageAndEndsThroughEndPrintingEvenWhenItGivesUp)
{
    int pages = -1;
    // The page count is read from the preview widget inside the dialog before the dialog is
    // rejected.
    WhenModal<QPrintPreviewDialog>([&pages](QPrintPreviewDialog& dialog) {
        pages = dialog.findChild<QPrintPreviewWidget*>()->pageCount();
        dialog.reject();
    });
    view.OnFilePrintPreview();
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(view.preview);
    // The preview may render more than once, so only the first five steps and the final "end" are
    // fixed.
    ASSERT_GE(view.steps.size(), kOnePage.size());
    EXPECT_EQ(view.steps.mid(0, 5), kOnePage.mid(0, 5));
    EXPECT_EQ(view.steps.back(), QStringLiteral("end"));
    EXPECT_FALSE(QFile::exists(pdf)); // a preview prints nothing

    view.steps.clear();
    // A preview that gives up in its preparation still ends through OnEndPrinting, unlike a print,
    // which stops after "prepare".
    view.goOn = false;
    view.OnFilePrintPreview();
    EXPECT_EQ(view.steps, (QStringList{"prepare", "end"}));
}

} // namespace
