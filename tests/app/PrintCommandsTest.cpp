// Printing from the running program: Ctrl+P and the toolbar's print preview
// reach the layout view, which asks the print options before the page.

#include "AppTestSupport.h"

#include "layout_view/CDlgAntStampa.h"
#include "platform/framework/CToolBar.h"
#include "res/Resource.h"
#include "support/WhenModal.h"

#include <QFile>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

using PrintCommands = AppFixture;

TEST_F(PrintCommands, CtrlPAndThePreviewButtonAskThePrintOptions)
{
    ASSERT_TRUE(theApp.InitInstance());
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("layout.pdf"));
    theApp.GetPrinter().setOutputFormat(QPrinter::PdfFormat);
    theApp.GetPrinter().setOutputFileName(pdf);

    bool optionsAsked = false;
    const auto confirm = [&optionsAsked](CDlgAntStampa& dialog) {
        optionsAsked = true;
        dialog.OnCommand(IDOK);
    };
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
    EXPECT_EQ(Settings().value("Opzioni/Altezza").toInt(), 900);
    EXPECT_EQ(Settings().value("Opzioni/Distanza").toInt(), 1900);
}

} // namespace
