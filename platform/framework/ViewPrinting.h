#pragma once
// The framework's view printing, print preview and print preparation, on Qt
// Print Support. A print or preview runs the view's printing steps in this
// order: OnPreparePrinting (false gives up), OnBeginPrinting, for each page
// OnPrepareDC and OnPrint, and OnEndPrinting. A print that gives up in its
// preparation ends there; a preview always ends through OnEndPrinting. No
// view sets a page count, so one page is printed.
//
// Pages take the application's printer: the printer settings choose it, its
// paper and its orientation.

class CPrintInfo;
class CScrollView;
class QPrinter;
class QWidget;

class ViewPrinting {
public:
    // ID_FILE_PRINT (direct false) and ID_FILE_PRINT_DIRECT (direct true).
    static void Print(CScrollView& view, bool direct);
    // ID_FILE_PRINT_PREVIEW: the pages in a modal preview window.
    static void Preview(CScrollView& view);
    // The print dialog for a print. A preview takes the printer as it is set
    // up, and so does a direct print when that printer can take a job;
    // otherwise the print dialog lets the user choose one. True to go on.
    static bool PreparePrinting(QWidget* parent, CPrintInfo& info);
    // A printer that exists, or output to a named file.
    static bool CanPrintWithoutDialog(const QPrinter& printer);
};
