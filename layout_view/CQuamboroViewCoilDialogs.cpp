#include "layout_view/CQuamboroView.h"

#include "data/CVumoDoc.h"
#include "dialogs/CDlgBatinfo.h"
#include "dialogs/CDlgRicercaBat.h"
#include "platform/framework/CDialog.h"

// The commands that open the coil dialogs: a new coil, the open coil's data,
// and the search that opens another coil.

void CQuamboroView::OnNewCoil()
{
    CVumoDoc* doc = GetDocument();
    if (!doc)
        return;
    doc->m_newCoilMode = 1;
    CDlgBatinfo dialog(*doc);
    if (dialog.DoModal() == IDOK) {
        m_circuitClipboard.clear();
        Invalidate();
    }
}

void CQuamboroView::OnCoilInformation()
{
    CVumoDoc* doc = GetDocument();
    if (!doc)
        return;
    doc->m_newCoilMode = 0;
    CDlgBatinfo dialog(*doc);
    dialog.DoModal();
    Invalidate();
}

void CQuamboroView::OnOpenCoil()
{
    CVumoDoc* doc = GetDocument();
    if (!doc)
        return;
    if (m_tubesToPlace != 0) {
        // A normal circuit keeps the tubes clicked so far; an unfinished gas
        // circuit is dropped as Esc drops it, so none of its tubes is drawn,
        // completed later or ever stored twice.
        if (doc->m_multiCircuitMode)
            m_drawing.OnFinishCircuit(*doc);
        else
            FinishCircuit();
        m_tubesToPlace = 0;
        m_currentCircuit.clear();
        Invalidate();
    }
    CDlgRicercaBat dialog(*doc);
    if (dialog.DoModal() == IDOK)
        OnStandardZoom();
}

void CQuamboroView::OnUpdateCoilOpen(CCmdUI* pCmdUI)
{
    const CVumoDoc* doc = GetDocument();
    pCmdUI->Enable(doc && doc->m_coordinates && doc->m_coilId >= 0);
}
