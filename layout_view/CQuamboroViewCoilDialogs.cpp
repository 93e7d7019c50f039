#include "layout_view/CQuamboroView.h"

#include "data/CVumoDoc.h"
#include "data/CoilSizeLimits.h"
#include "data/CoilTypeRow.h"
#include "data/StoredValue.h"
#include "dialogs/CDlgBatinfo.h"
#include "dialogs/CDlgRicercaBat.h"
#include "platform/framework/CDialog.h"
#include "platform/framework/MessageBoxPresenter.h"

// The commands that open the coil dialogs: a new coil, the open coil's data,
// and the search that opens another coil.

namespace {

// The open coil's grid sizes that the document reads as 0 without the row
// holding 0 (stored beyond 32 bits, or as a text with no number), quoted as
// stored while the row still reads as the document shows it.
CoilSizeLimits::StoredTexts StoredTextsOf(CVumoDoc& doc)
{
    CoilTypeRow stored;
    if (CoilTypeRow::Read(doc.m_connection, doc.m_coilId, stored) != CoilTypeRow::Found::Yes
        || !stored.ReadsAs(doc.CoilRow(), CoilTypeRow::SecondRowUp))
        return {};
    const auto quoted = [&](CoilTypeRow::Column column) { return StoredValue::QuotedAsStored(stored[column]); };
    return {quoted(CoilTypeRow::Rows), quoted(CoilTypeRow::Tubes), quoted(CoilTypeRow::Circuits)};
}

} // namespace

void CQuamboroView::OnNewCoil()
{
    CVumoDoc* doc = GetDocument();
    if (!doc)
        return;
    // Without a database a new coil could not be stored: the connection has
    // said why, and no dialog opens that could not store it.
    if (!doc->m_connection.EnsureOpen())
        return;
    doc->m_newCoilMode = 1;
    CDlgBatinfo dialog(*doc);
    if (dialog.DoModal() == IDOK) {
        m_circuitClipboard.clear();
        Invalidate();
    }
    // The new coil, stored even when the dialog stayed open after a failed
    // copy, is laid out as opening a coil lays it out.
    FollowOpenCoil();
}

void CQuamboroView::OnCoilInformation()
{
    CVumoDoc* doc = GetDocument();
    if (!doc)
        return;
    doc->m_newCoilMode = 0;
    CDlgBatinfo dialog(*doc);
    dialog.DoModal();
    // Saved with other rows or tubes (or a grid corrected at last), the coil
    // is laid out as opening a coil lays it out; otherwise the zoom stays.
    FollowOpenCoil();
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
    // Without a database there is nothing to search: the connection has said
    // why, and no empty search opens after it.
    if (!doc->m_connection.EnsureOpen())
        return;
    CDlgRicercaBat dialog(*doc);
    if (dialog.DoModal() != IDOK) {
        // A coil added from the search and not opened after it is shown all the same.
        FollowOpenCoil();
        return;
    }
    OnStandardZoom();
    // A coil stored with sizes the program cannot lay out is open without
    // its grid; say which size and how to put it right.
    if (doc->m_coilId != -1
        && CoilSizeLimits::GridOutOfRange(doc->m_rowCount, doc->m_tubeCount, doc->m_circuitCount)
               != CoilSizeLimits::Field::None)
        AfxMessageBox(CoilSizeLimits::OpenMessage(doc->m_rowCount, doc->m_tubeCount, doc->m_circuitCount,
                                                  StoredTextsOf(*doc)),
                      MB_OK | MB_ICONWARNING);
}

void CQuamboroView::OnUpdateCoilOpen(CCmdUI* pCmdUI)
{
    const CVumoDoc* doc = GetDocument();
    pCmdUI->Enable(doc && doc->m_coordinates && doc->m_coilId >= 0);
}
