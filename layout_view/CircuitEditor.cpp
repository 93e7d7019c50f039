#include "layout_view/CircuitEditor.h"

#include "data/CVumoDoc.h"
#include "data/CoilWrites.h"
#include "data/EditTransaction.h"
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
        doc.m_selectedCircuit = found->gasCircuit;
        return true;
    }

    doc.m_selectedCircuit = 0;
    if (!doc.m_coordinates || !doc.m_coordinates->IsOpen())
        return true;
    CDbRecordset& rows = *doc.m_coordinates;
    const HRESULT filtered =
        rows.GetInterface()->put_Filter(Variant(QStringLiteral("X = %1 and Y = %2 ").arg(tube.x()).arg(tube.y())));
    if (FAILED(filtered))
        ErrorInfo::SetCurrent(nullptr); // nothing selected is all it means here
    else if (!rows.IsEOF()) {
        Variant value;
        doc.m_selectedCircuit = rows.GetFieldValue(value, QStringLiteral("NUMCIRC")).lVal;
    }
    rows.ClearFilter();
    return true;
}

bool CircuitEditor::RemoveSelectedCircuit(CVumoDoc& doc)
{
    const int selected = doc.m_selectedCircuit;
    if (selected == 0)
        return false;
    return doc.m_multiCircuitMode ? RemoveGasCircuit(doc, selected) : RemoveCircuit(doc, selected);
}

QString CircuitEditor::CircuitChangedText()
{
    return QStringLiteral("The circuit was not removed: the circuits of this coil have changed since they were "
                          "shown.");
}

QString CircuitEditor::LayoutChangedText()
{
    return QStringLiteral("The layout was not cleared: the circuits of this coil have changed since they were "
                          "shown.");
}

bool CircuitEditor::RemoveCircuit(CVumoDoc& doc, int circuit)
{
    if (!doc.ReadyToWrite())
        return false;
    CDbConnection& connection = doc.m_connection;
    bool changed = false;
    // The delete and the renumbering go together: a gap in the numbers
    // would part the circuits that follow from their lines.
    const bool removed = EditTransaction::Run(connection, [&] {
        // Only the circuit the view shows, tube for tube and in order, so
        // that nothing is removed that the user did not choose.
        std::vector<QPoint> stored;
        if (!CoilWrites::ReadCircuit(connection, doc.m_coilId, circuit, stored))
            return false;
        const auto shown = static_cast<std::size_t>(circuit - 1);
        changed = shown >= doc.m_circuits.size() || stored != doc.m_circuits[shown];
        return !changed
            && connection.Execute(QStringLiteral("DELETE from COORDINATE where NUMCIRC = %1 and IDBATTERIA = %2")
                                      .arg(circuit)
                                      .arg(doc.m_coilId))
            && connection.Execute(QStringLiteral("UPDATE COORDINATE SET NUMCIRC = NUMCIRC -1 WHERE NUMCIRC >= %1 "
                                                 "and IDBATTERIA = %2")
                                      .arg(circuit)
                                      .arg(doc.m_coilId));
    });
    if (changed)
        AfxMessageBox(CircuitChangedText(), MB_OK | MB_ICONWARNING);
    if (removed || changed)
        doc.ReloadCoilRows(removed ? CVumoDoc::ReadFailure::Shown : CVumoDoc::ReadFailure::Quiet);
    return removed;
}

bool CircuitEditor::RemoveGasCircuit(CVumoDoc& doc, int gasCircuit)
{
    CDbConnection& connection = doc.m_connection;
    const bool removed = EditTransaction::Run(connection, [&] {
        return connection.Execute(QStringLiteral("DELETE from [QUAMBORI MULTIPLI] where NCOLLETTORE = %1 and "
                                                 "IDMULTICIRCTESTA = %2 and IDBATTERIA = %3")
                                      .arg(gasCircuit)
                                      .arg(doc.m_setId)
                                      .arg(doc.m_coilId));
    });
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
    bool changed = false;
    const bool cleared = EditTransaction::Run(connection, [&] {
        // Only the circuits the view shows, every one as shown.
        CoilWrites::Circuits stored;
        if (!CoilWrites::ReadCircuits(connection, doc.m_coilId, stored))
            return false;
        changed = stored != doc.m_circuits;
        return !changed
            && connection.Execute(
                   QStringLiteral("DELETE * FROM COORDINATE WHERE IDBATTERIA = %1").arg(doc.m_coilId));
    });
    if (changed)
        AfxMessageBox(LayoutChangedText(), MB_OK | MB_ICONWARNING);
    if (cleared || changed)
        doc.ReloadCoilRows(cleared ? CVumoDoc::ReadFailure::Shown : CVumoDoc::ReadFailure::Quiet);
    return cleared;
}

bool CircuitEditor::DeleteCoil(CVumoDoc& doc)
{
    if (!doc.ReadyToWrite())
        return false;
    CDbConnection& connection = doc.m_connection;
    const bool deleted = EditTransaction::Run(connection, [&] {
        const int coil = doc.m_coilId;
        return connection.Execute(QStringLiteral("delete * from TIPI_BATTERIE where IDBATTERIA = %1").arg(coil))
               && connection.Execute(QStringLiteral("delete * from COORDINATE where IDBATTERIA = %1").arg(coil));
    });
    if (!deleted)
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
