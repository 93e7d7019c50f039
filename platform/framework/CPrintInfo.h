#pragma once
// Stand-in for the framework's print information: what one print or print
// preview knows about itself while it passes through the view's printing
// steps.

class QPrinter;

class CPrintInfo {
public:
    explicit CPrintInfo(QPrinter* printer = nullptr) : m_pPrinter(printer) {}

    // Printing without the print dialog, on the printer as it is set up.
    bool m_bDirect = false;
    // Drawing the pages of the print preview.
    bool m_bPreview = false;
    // The page loop goes on while this holds; it is decided for each page
    // before the view prepares its context.
    bool m_bContinuePrinting = true;
    // The page being prepared or printed, from 1.
    int m_nCurPage = 1;
    // The printer whose page metrics the pages take (not owned).
    QPrinter* m_pPrinter = nullptr;
};
