#include "layout_view/CQuamboroView.h"

#include "data/CVumoDoc.h"
#include "layout_view/CDlgAntStampa.h"
#include "layout_view/PrintPageLayout.h"
#include "layout_view/PrintProfile.h"
#include "platform/framework/CDialog.h"

// Printing: the print options before every print and preview, the page
// turned a quarter turn, and the standard zoom afterwards.

namespace {
// The printable width and height of a printing context's page.
QSize PrintableArea(const CDC* pDC)
{
    return QSize(pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
}
}

bool CQuamboroView::OnPreparePrinting(CPrintInfo* pInfo)
{
    CVumoDoc* doc = GetDocument();
    if (!doc)
        return false;
    // The options are asked for whatever the print preparation answered.
    const bool prepared = DoPreparePrinting(pInfo);
    CDlgAntStampa dialog(*doc);
    if (dialog.DoModal() != IDOK)
        return false;
    m_printHeight = dialog.m_coilHeightValue;
    m_printTopDistance = dialog.m_distanceFromTopValue;
    PrintProfile::Write(m_printHeight, m_printTopDistance);
    return prepared;
}

void CQuamboroView::OnPrint(CDC* pDC, CPrintInfo*)
{
    // A coil height of no size lays nothing out: the page stays empty.
    if (m_printHeight <= 0)
        return;
    pDC->SetGraphicsMode(GM_ADVANCED);
    pDC->SetWorldTransform(PrintPageLayout::QuarterTurn());
    OnDraw(pDC);
    pDC->SetGraphicsMode(GM_COMPATIBLE);
}

void CQuamboroView::OnEndPrinting(CDC*, CPrintInfo*)
{
    OnStandardZoom();
}

void CQuamboroView::FitAspectRatio(CDC* pDC, const QSize& logical, QSize& device, QPoint& offset)
{
    if (pDC && pDC->IsPrinting())
        device = PrintPageLayout::DeviceSize(m_printHeight, PrintableArea(pDC));
    CZoomView::FitAspectRatio(pDC, logical, device, offset);
}

void CQuamboroView::GetPrintOrigin(QPoint& origin, CDC* pDC)
{
    origin = PrintPageLayout::Origin(m_printTopDistance, PrintableArea(pDC), pDC->GetViewportExt().height());
}

void CQuamboroView::OnFilePrintPreview()
{
    ZoomToFit();
    CZoomView::OnFilePrintPreview();
}
