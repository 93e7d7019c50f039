// Printing from the running program: Ctrl+P and the toolbar's print preview
// reach the layout view, which asks the print options before the page.

#include "AppTestSupport.h"

#include "layout_view/CDlgAntStampa.h"
#include "platform/framework/CPrintSetupDialog.h"
#include "platform/framework/CToolBar.h"
#include "res/Resource.h"
#include "support/WhenModal.h"

#include <QFile>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QComboBox>
#include <QTemporaryDir>

namespace {

using PrintCommands = AppFixture;

TEST_F(PrintCommands, CtrlPAndThePreviewButtonAskThePrintOptions)
{
    // Each test starts the whole application, so Frame() and the shared printer exist.
    ASSERT_TRUE(theApp.InitInstance());
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("layout.pdf"));
    // The printer writes a PDF into the temporary folder, so the Ctrl+P print leaves a file to
    // check.
    theApp.GetPrinter().setOutputFormat(QPrinter::PdfFormat);
    theApp.GetPrinter().setOutputFileName(pdf);

    bool optionsAsked = false;
    // Records that the options dialog came up and confirms it through its OK command.
    const auto confirm = [&optionsAsked](CDlgAntStampa& dialog) {
        optionsAsked = true;
        dialog.OnCommand(IDOK);
    };
    // The handlers are set before the command, as the dialogs open modally inside it.
    WhenModal<QPrintDialog>([](QPrintDialog& dialog) { dialog.accept(); });
    WhenModal<CDlgAntStampa>(confirm);
    Frame()->activateWindow();
    QApplication::processEvents();
    QKeyEvent ctrlP(QEvent::KeyPress, Qt::Key_P, Qt::ControlModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &ctrlP);
    EXPECT_TRUE(optionsAsked);
    EXPECT_TRUE(QFile::exists(pdf));

    optionsAsked = false;
    bool previewShown = false;
    WhenModal<CDlgAntStampa>(confirm);
    WhenModal<QPrintPreviewDialog>([&previewShown](QPrintPreviewDialog& dialog) {
        previewShown = true;
        dialog.reject();
    });
    Frame()->ToolBar()->FindButton(ID_FILE_PRINT_PREVIEW)->trigger();
    EXPECT_TRUE(optionsAsked);
    EXPECT_TRUE(previewShown);
    // Confirming the options left these values in the settings under Opzioni.
    EXPECT_EQ(Settings().value("Opzioni/Altezza").toInt(), 900);
    EXPECT_EQ(Settings().value("Opzioni/Distanza").toInt(), 1900);
}

TEST_F(PrintCommands, PrinterSettingsChooseThePrinterPaperAndOrientationForTheNextPrint)
{
    ASSERT_TRUE(theApp.InitInstance());
    const QStringList installed = QPrinterInfo::availablePrinterNames();
    QStringList offered;
    WhenModal<CPrintSetupDialog>([&offered](CPrintSetupDialog& dialog) {
        for (int i = 0; i < dialog.PrinterBox()->count(); ++i)
            offered << dialog.PrinterBox()->itemText(i);
        // The PDF entry is picked with A3 and landscape, and OK applies them to the application's
        // printer.
        dialog.PrinterBox()->setCurrentText(CPrintSetupDialog::PdfFileName());
        dialog.PaperBox()->setCurrentText(QStringLiteral("A3"));
        dialog.LandscapeButton()->click();
        dialog.OnCommand(IDOK);
    });
    ASSERT_TRUE(Frame()->ExecuteCommand(ID_FILE_PRINT_SETUP));

    // Installed printers come first, the PDF entry last.
    EXPECT_EQ(offered, installed + QStringList{"Print to File (PDF)"});
    // With no printer installed, one box says a PDF can still be made; with printers installed, no
    // box appears.
    if (installed.isEmpty()) {
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "No printer is installed.\nThe layout can still be printed to a PDF file.");
        EXPECT_EQ(boxes.shown[0].caption, "SPIRENCO");
    } else {
        EXPECT_TRUE(boxes.shown.empty());
    }
    const QPrinter& printer = theApp.GetPrinter();
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A3);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

} // namespace
