#include "layout_view/CQuamboroView.h"

#include "data/CVumoDoc.h"
#include "layout_view/CircuitEditor.h"
#include "layout_view/CircuitPaste.h"
#include "layout_view/CircuitRefusalText.h"
#include "platform/framework/CFrameWnd.h"
#include "platform/framework/MessageBoxPresenter.h"
#include "res/Resource.h"

// The editing commands: removing and clearing circuits, deleting the coil,
// the bend and row toggles, multi-circuit mode, and copying and pasting
// circuits with their symmetric images.

void CQuamboroView::OnRemoveCircuit()
{
    if (CVumoDoc* doc = GetDocument()) {
        // Removed or not, the circuits shown may have been read again.
        CircuitEditor::RemoveSelectedCircuit(*doc);
        Invalidate();
    }
}

void CQuamboroView::OnUpdateRemoveCircuit(CCmdUI* pCmdUI)
{
    const CVumoDoc* doc = GetDocument();
    pCmdUI->Enable(doc && !IsDrawing()
                   && !(doc->m_multiCircuitMode ? doc->m_setTubeList.empty() : doc->m_circuits.empty()));
}

void CQuamboroView::OnClearLayout()
{
    CVumoDoc* doc = GetDocument();
    if (!doc || AfxMessageBox(QStringLiteral("Do you want to reset the current circuit layout"), MB_YESNO) != IDYES)
        return;
    // Cleared or not, the circuits shown may have been read again.
    CircuitEditor::ClearLayout(*doc);
    Invalidate();
}

void CQuamboroView::OnUpdateClearLayout(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetDocument() && !GetDocument()->m_circuits.empty());
}

void CQuamboroView::OnDeleteCoil()
{
    CVumoDoc* doc = GetDocument();
    if (!doc)
        return;
    if (!doc->m_coordinates) {
        AfxMessageBox(QStringLiteral("There is no currnet coil to remove\nOperation aborted"), MB_OK);
        return;
    }
    if (AfxMessageBox(QStringLiteral("Do you want to delete the current layout from circuits database ?"), MB_YESNO)
        != IDYES)
        return;
    // Deleted or not, what is shown may have been read again.
    CircuitEditor::DeleteCoil(*doc);
    Invalidate();
}

void CQuamboroView::OnBendView()
{
    m_showOtherBendSide = !m_showOtherBendSide;
    Invalidate();
}

void CQuamboroView::OnUpdateBendView(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_showOtherBendSide ? 1 : 0);
}

void CQuamboroView::OnSecondRowUp()
{
    if (CVumoDoc* doc = GetDocument()) {
        CircuitEditor::ToggleSecondRowUp(*doc);
        Invalidate();
    }
}

void CQuamboroView::OnUpdateSecondRowUp(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(GetDocument() && GetDocument()->m_secondRowUp != 0 ? 1 : 0);
}

void CQuamboroView::OnMultiCircuitMode()
{
    CVumoDoc* doc = GetDocument();
    if (!doc)
        return;
    doc->m_multiCircuitMode = !doc->m_multiCircuitMode;
    // The frame has swapped the single and the split view when this returns.
    if (CFrameWnd* frame = CFrameWnd::GetParentFrame(this))
        frame->SendMessage(UWM_SWITCH_VIEW);
    doc->UpdateAllViews(this, HINT_MULTI_CIRCUIT_MODE);
    m_drawing.Discard();
    Invalidate();
    if (!doc->m_multiCircuitMode) {
        OnStandardZoom();
        OnZoomToFit();
    }
}

void CQuamboroView::OnUpdateMultiCircuitMode(CCmdUI* pCmdUI)
{
    const CVumoDoc* doc = GetDocument();
    pCmdUI->SetCheck(doc && doc->m_multiCircuitMode ? 1 : 0);
    pCmdUI->Enable(doc && (doc->m_circuitType == 2 || doc->m_circuitType == 6));
}

void CQuamboroView::OnCopyCircuit()
{
    CVumoDoc* doc = GetDocument();
    // A refused copy has shown the circuits as stored.
    if (doc
        && !CircuitPaste(*doc, m_circuitClipboard, CircuitRefusalText::Copy())
                .Copy(doc->m_selectedCircuit, m_appendToClipboard))
        Invalidate();
}

void CQuamboroView::OnUpdateCopyCircuit(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetDocument() && !IsDrawing() && !GetDocument()->m_circuits.empty());
}

void CQuamboroView::OnAddCircuitToSelection()
{
    m_appendToClipboard = true;
    OnCopyCircuit();
    m_appendToClipboard = false;
}

void CQuamboroView::OnPasteCircuit()
{
    CVumoDoc* doc = GetDocument();
    if (!doc)
        return;
    // The symmetric commands paste through here: they say what they make.
    const CircuitRefusalText wording =
        m_pasteSymmetric ? CircuitRefusalText::Image(m_pasteMirrored) : CircuitRefusalText::Store();
    CircuitPaste(*doc, m_circuitClipboard, wording).Paste(m_menuTube, {m_pasteSymmetric, m_pasteMirrored});
    m_redrawCurrentCircuit = 0;
    Invalidate();
}

void CQuamboroView::OnUpdatePasteCircuit(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_circuitClipboard.empty() && !IsDrawing());
}

void CQuamboroView::PasteImageOfSelected(bool mirrored)
{
    CVumoDoc* doc = GetDocument();
    if (!doc || doc->m_selectedCircuit.IsNone())
        return;
    if (!CircuitPaste(*doc, m_circuitClipboard, CircuitRefusalText::Image(mirrored))
             .Copy(doc->m_selectedCircuit, false)) {
        Invalidate(); // the circuits as stored, after a refused copy
        return;
    }
    m_pasteSymmetric = true;
    m_pasteMirrored = mirrored;
    OnPasteCircuit();
    m_pasteSymmetric = false;
    m_pasteMirrored = false;
}

void CQuamboroView::OnCreateSymmetricCircuit()
{
    PasteImageOfSelected(false);
}

void CQuamboroView::OnCreateMirroredSymmetricCircuit()
{
    PasteImageOfSelected(true);
}

void CQuamboroView::OnGenerateSymmetricForAll()
{
    if (CVumoDoc* doc = GetDocument()) {
        CircuitPaste(*doc, m_circuitClipboard, CircuitRefusalText::ImagesOfAll(false)).PasteImagesOfAll(false);
        Invalidate();
    }
}

void CQuamboroView::OnGenerateMirroredSymmetricForAll()
{
    if (CVumoDoc* doc = GetDocument()) {
        CircuitPaste(*doc, m_circuitClipboard, CircuitRefusalText::ImagesOfAll(true)).PasteImagesOfAll(true);
        Invalidate();
    }
}
