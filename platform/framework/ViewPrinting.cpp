/*
 * Runs a view's printing steps against a QPrinter. Print paints pages straight onto the printer
 * through one painter, while Preview lets QPrintPreviewDialog ask for pages on printers of its
 * own. Both share the page loop, which lets OnPrepareDC decide whether to go on before each page.
 * Both use the application's printer when there is an application.
 */
#include "platform/framework/ViewPrinting.h"

#include "platform/drawing/CDC.h"
#include "platform/framework/CPrintInfo.h"
#include "platform/framework/CScrollView.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/DialogFrame.h"
#include "platform/framework/MessageBoxPresenter.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <memory>

namespace {

// The application's printer; without an application, one for this run only.
class RunPrinter {
public:
    RunPrinter()
    {
        if (CWinApp* app = AfxGetApp())
            m_printer = &app->GetPrinter();
        else
            m_printer = (m_own = std::make_unique<QPrinter>()).get();
    }
    QPrinter& Get() const { return *m_printer; }

private:
    std::unique_ptr<QPrinter> m_own;
    QPrinter* m_printer = nullptr;
};

// The page loop on a painter that has begun on the printer.
void PrintPages(CScrollView& view, QPrinter& printer, CDC& dc, CPrintInfo& info)
{
    for (info.m_nCurPage = 1;; ++info.m_nCurPage) {
        // Without a page count, the framework's rule: page 1 alone.
        info.m_bContinuePrinting = info.m_nCurPage == 1;
        view.OnPrepareDC(&dc, &info);
        if (!info.m_bContinuePrinting)
            break;
        // newPage comes before each page after the first, so no blank page follows the last one.
        if (info.m_nCurPage > 1)
            printer.newPage();
        view.OnPrint(&dc, &info);
    }
}

} // namespace

bool ViewPrinting::CanPrintWithoutDialog(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::NativeFormat)
        return printer.isValid();
    return !printer.outputFileName().isEmpty();
}

bool ViewPrinting::PreparePrinting(QWidget* parent, CPrintInfo& info)
{
    QPrinter& printer = *info.m_pPrinter;
    if (info.m_bPreview || (info.m_bDirect && CanPrintWithoutDialog(printer)))
        return true;
    QPrintDialog dialog(&printer, parent);
    DialogFrame::Apply(dialog);
    return dialog.exec() == QDialog::Accepted;
}

void ViewPrinting::Print(CScrollView& view, bool direct)
{
    const RunPrinter run;
    QPrinter& printer = run.Get();
    CPrintInfo info(&printer);
    info.m_bDirect = direct;
    if (!view.OnPreparePrinting(&info))
        return;

    QPainter painter;
    // When begin fails, OnBeginPrinting has not run, yet OnEndPrinting still gets a context with
    // the printer's metrics before the warning is shown.
    if (!painter.begin(&printer)) {
        CDC metrics(&printer);
        view.OnEndPrinting(&metrics, &info);
        AfxMessageBox(QStringLiteral("The printer could not start the print job."), MB_ICONWARNING);
        return;
    }
    CDC dc(&painter, true);
    view.OnBeginPrinting(&dc, &info);
    PrintPages(view, printer, dc, info);
    painter.end();
    view.OnEndPrinting(&dc, &info);
}

void ViewPrinting::Preview(CScrollView& view)
{
    const RunPrinter run;
    QPrinter& printer = run.Get();
    CPrintInfo info(&printer);
    info.m_bPreview = true;
    // Begin and end see the printer's metrics; the pages get painting
    // contexts of their own.
    CDC metrics(&printer);
    if (!view.OnPreparePrinting(&info)) {
        view.OnEndPrinting(&metrics, &info);
        return;
    }
    view.OnBeginPrinting(&metrics, &info);
    QPrintPreviewDialog dialog(&printer, view.window());
    // The preview asks for the pages again whenever its page set-up changes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&view, &info](QPrinter* target) {
        QPainter painter(target);
        CDC dc(&painter, true);
        // Each request restarts the page loop from page 1 on the preview's own printer.
        PrintPages(view, *target, dc, info);
    });
    dialog.exec();
    view.OnEndPrinting(&metrics, &info);
}
