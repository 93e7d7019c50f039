#include "layout_view/CircuitEditor.h"

#include "data/CVumoDoc.h"
#include "data/CoilWrites.h"
#include "data/EditTransaction.h"
#include "data/GasCircuitSet.h"
#include "layout_view/CircuitRefusalText.h"
#include "platform/database/AdoConstants.h"
#include "platform/database/AdoRecordset.h"
#include "platform/database/ErrorInfo.h"
#include "platform/framework/MessageBoxPresenter.h"

#include <algorithm>

bool CircuitEditor::SelectCircuitAt(CVumoDoc& doc, const QPoint& menuTube)
{
    const QPoint tube = menuTube - QPoint(1, 1);
    if (doc.m_multiCircuitMode) {
        const auto found = std::find_if(doc.m_setTubeList.begin(), doc.m_setTubeList.end(),
                                        [&](const infoQuamboriGas& e) { return e.x == tube.x() && e.y == tube.y(); });
        if (found == doc.m_setTubeList.end())
            return false;
        doc.m_selectedCircuit = StoredCircuitNumber::Of(found->gasCircuit);
        return true;
    }

    doc.m_selectedCircuit = StoredCircuitNumber();
    if (!doc.m_coordinates || !doc.m_coordinates->IsOpen())
        return true;
    CDbRecordset& rows = *doc.m_coordinates;
    const HRESULT filtered =
        rows.GetInterface()->put_Filter(Variant(QStringLiteral("X = %1 and Y = %2 ").arg(tube.x()).arg(tube.y())));
    if (FAILED(filtered))
        ErrorInfo::SetCurrent(nullptr); // nothing selected is all it means here
    else if (!rows.IsEOF()) {
        // The value the circuit's rows are stored under, whatever it is.
        Variant value;
        doc.m_selectedCircuit = StoredCircuitNumber(rows.GetFieldValue(value, QStringLiteral("NUMCIRC")));
    }
    rows.ClearFilter();
    return true;
}

bool CircuitEditor::RemoveSelectedCircuit(CVumoDoc& doc)
{
    const StoredCircuitNumber selected = doc.m_selectedCircuit;
    if (selected.IsNone())
        return false;
    return doc.m_multiCircuitMode ? RemoveGasCircuit(doc, selected.ProgramNumber()) : RemoveCircuit(doc, selected);
}

bool CircuitEditor::RemoveCircuit(CVumoDoc& doc, const StoredCircuitNumber& circuit)
{
    if (!doc.ReadyToWrite())
        return false;
    CDbConnection& connection = doc.m_connection;
    std::optional<CircuitRefusalText::Reason> refusal;
    // The delete and the renumbering go together: a gap in the numbers
    // would part the circuits that follow from their lines.
    const bool removed = EditTransaction::Run(connection, [&] {
        // Only the circuit the view shows, tube for tube and in order, so
        // that nothing is removed that the user did not choose.
        bool same = false;
        if (!CoilWrites::CircuitIsAsShown(connection, doc.m_coilId, circuit, doc.m_circuits, doc.m_circuitNumbers,
                                          same))
            return false;
        if (!same) {
            refusal = CircuitRefusalText::NotAsShown(connection, doc.m_coilId);
            return false;
        }
        // Rows stored under a value that is no number of the program's are
        // removed by that value, and leave no gap to close.
        return connection.Execute(
                   QStringLiteral("DELETE from COORDINATE where NUMCIRC IS ? and IDBATTERIA = %1").arg(doc.m_coilId),
                   {circuit.Stored()})
            && (!circuit.IsProgramNumber()
                || connection.Execute(QStringLiteral("UPDATE COORDINATE SET NUMCIRC = NUMCIRC -1 WHERE NUMCIRC >= ? "
                                                     "and IDBATTERIA = %1 and typeof(NUMCIRC) = 'integer' and "
                                                     "NUMCIRC <= %2")
                                          .arg(doc.m_coilId)
                                          .arg(StoredCircuitNumber::kHighest),
                                      {circuit.Stored()}));
    });
    if (refusal)
        AfxMessageBox(CircuitRefusalText::Remove().Say(*refusal), MB_OK | MB_ICONWARNING);
    if (removed || refusal)
        doc.ReloadCoilRows(removed ? CVumoDoc::ReadFailure::Shown : CVumoDoc::ReadFailure::Quiet);
    return removed;
}

bool CircuitEditor::RemoveGasCircuit(CVumoDoc& doc, int gasCircuit)
{
    CDbConnection& connection = doc.m_connection;
    QString refusal;
    const bool removed = EditTransaction::Run(connection, [&] {
        // Only the gas circuit the view shows, tube for tube, of a set still stored.
        GasCircuitSet stored;
        bool found = false;
        if (!GasCircuitSet::ReadSelected(doc, stored, found))
            return false;
        if (!found) {
            refusal = CircuitRefusalText::RemoveGasCircuit(gasCircuit).SetGone();
            return false;
        }
        if (stored.TubesOf(gasCircuit) != GasCircuitSet::Shown(doc).TubesOf(gasCircuit)) {
            refusal = CircuitRefusalText::RemoveGasCircuit(gasCircuit).GasCircuitsChanged();
            return false;
        }
        return connection.Execute(QStringLiteral("DELETE from [QUAMBORI MULTIPLI] where NCOLLETTORE = ? and "
                                                 "IDMULTICIRCTESTA = %1 and IDBATTERIA = %2")
                                      .arg(doc.m_setId)
                                      .arg(doc.m_coilId),
                                  {Variant(static_cast<std::int32_t>(gasCircuit))});
    });
    if (!refusal.isEmpty()) {
        AfxMessageBox(refusal, MB_OK | MB_ICONWARNING);
        doc.ReloadMultiCircuitSet();
    }
    if (!removed)
        return false;
    doc.m_currentGasCircuit = gasCircuit;
    doc.m_setTubeList.clear();
    doc.m_setTubeList.shrink_to_fit();
    doc.LoadMultiCircuitSet();
    return true;
}

bool CircuitEditor::ClearLayout(CVumoDoc& doc)
{
    if (!doc.ReadyToWrite())
        return false;
    CDbConnection& connection = doc.m_connection;
    std::optional<CircuitRefusalText::Reason> refusal;
    const bool cleared = EditTransaction::Run(connection, [&] {
        // Only the circuits the view shows, every one as shown.
        CoilWrites::StoredCircuits stored;
        if (!CoilWrites::ReadCircuits(connection, doc.m_coilId, stored))
            return false;
        if (!doc.ShowsCircuits(stored)) {
            refusal = CircuitRefusalText::NotAsShown(connection, doc.m_coilId);
            return false;
        }
        return connection.Execute(QStringLiteral("DELETE * FROM COORDINATE WHERE IDBATTERIA = %1").arg(doc.m_coilId));
    });
    if (refusal)
        AfxMessageBox(CircuitRefusalText::ClearLayout().Say(*refusal), MB_OK | MB_ICONWARNING);
    if (cleared || refusal)
        doc.ReloadCoilRows(cleared ? CVumoDoc::ReadFailure::Shown : CVumoDoc::ReadFailure::Quiet);
    return cleared;
}

bool CircuitEditor::DeleteCoil(CVumoDoc& doc)
{
    if (!doc.ReadyToWrite())
        return false;
    CDbConnection& connection = doc.m_connection;
    enum class Refusal { None, Gone, RowChanged, CircuitsChanged } refusal = Refusal::None;
    const bool deleted = EditTransaction::Run(connection, [&] {
        const int coil = doc.m_coilId;
        // Only the coil as shown: its row as the document holds it (the
        // second row up is the layout's own until the coil is saved) and
        // every circuit as drawn.
        CoilTypeRow stored;
        switch (CoilTypeRow::Read(connection, coil, stored)) {
        case CoilTypeRow::Found::Failed:
            return false;
        case CoilTypeRow::Found::No:
            refusal = Refusal::Gone;
            return false;
        case CoilTypeRow::Found::Yes:
            break;
        }
        if (!stored.ReadsAs(doc.CoilRow(), CoilTypeRow::SecondRowUp)) {
            refusal = Refusal::RowChanged;
            return false;
        }
        CoilWrites::StoredCircuits circuits;
        if (!CoilWrites::ReadCircuits(connection, coil, circuits))
            return false;
        if (!doc.ShowsCircuits(circuits)) {
            refusal = Refusal::CircuitsChanged;
            return false;
        }
        return connection.Execute(QStringLiteral("delete * from TIPI_BATTERIE where IDBATTERIA = %1").arg(coil))
               && connection.Execute(QStringLiteral("delete * from COORDINATE where IDBATTERIA = %1").arg(coil));
    });
    switch (refusal) {
    case Refusal::None:
        break;
    case Refusal::Gone:
        AfxMessageBox(CircuitRefusalText::DeleteCoil().CoilGone(), MB_OK | MB_ICONWARNING);
        break;
    case Refusal::RowChanged:
        AfxMessageBox(CircuitRefusalText::DeleteCoil().CoilRowChanged(), MB_OK | MB_ICONWARNING);
        return false;
    case Refusal::CircuitsChanged:
        AfxMessageBox(CircuitRefusalText::DeleteCoil().CircuitsChanged(), MB_OK | MB_ICONWARNING);
        doc.ReloadCoilRows(CVumoDoc::ReadFailure::Quiet);
        return false;
    }
    if (!deleted && refusal != Refusal::Gone)
        return false;
    // No coil is open any more, so no circuit of it is either, and the
    // window names none, as at start-up.
    doc.OpenCoil(-1);
    doc.LoadCircuits();
    doc.m_description.clear();
    doc.m_rowCount = 0;
    doc.m_tubeCount = 0;
    doc.m_circuitCount = 0;
    return true;
}

void CircuitEditor::ToggleSecondRowUp(CVumoDoc& doc)
{
    doc.m_secondRowUp = doc.m_secondRowUp == 0 ? 1 : 0;
    doc.UpdateStaggerSide();
}
