#include "layout_view/CircuitEditor.h"

#include "data/CVumoDoc.h"
#include "data/EditTransaction.h"
#include "layout_view/TubeHitTest.h"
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

bool CircuitEditor::RemoveSelectedCircuit(CVumoDoc& doc, const QPoint& menuTube)
{
    const int selected = doc.m_selectedCircuit;
    if (selected == 0)
        return false;
    return doc.m_multiCircuitMode ? RemoveGasCircuit(doc, selected) : RemoveCircuit(doc, selected, menuTube);
}

QString CircuitEditor::CircuitChangedText()
{
    return QStringLiteral("The circuit was not removed: the circuits of this coil have changed since they were "
                          "shown.");
}

bool CircuitEditor::RemoveCircuit(CVumoDoc& doc, int circuit, const QPoint& menuTube)
{
    if (!doc.ReadyToWrite())
        return false;
    CDbConnection& connection = doc.m_connection;
    // The circuit is the one under the menu's tube as the database holds it
    // now (without a tube: one of that number), so that nothing is removed
    // that the user did not choose.
    const QPoint tube = menuTube - QPoint(1, 1);
    const QString stillThere = TubeHitTest::IsTube(menuTube)
        ? QStringLiteral("SELECT NUMCIRC FROM COORDINATE WHERE IDBATTERIA = %1 AND X = %2 AND Y = %3 AND NUMCIRC = %4")
              .arg(doc.m_coilId).arg(tube.x()).arg(tube.y()).arg(circuit)
        : QStringLiteral("SELECT NUMCIRC FROM COORDINATE WHERE IDBATTERIA = %1 AND NUMCIRC = %2")
              .arg(doc.m_coilId).arg(circuit);
    bool changed = false;
    // The delete and the renumbering go together: a gap in the numbers
    // would part the circuits that follow from their lines.
    const bool removed = EditTransaction::Run(connection, [&] {
        CDbRecordset rows(&connection);
        if (!rows.Open(adOpenStatic, stillThere, adLockReadOnly, adCmdText))
            return false;
        changed = rows.IsEOF();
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
    const bool cleared = EditTransaction::Run(connection, [&] {
        return connection.Execute(QStringLiteral("DELETE * FROM COORDINATE WHERE IDBATTERIA = %1").arg(doc.m_coilId));
    });
    if (cleared)
        doc.ReloadCoilRows(CVumoDoc::ReadFailure::Shown);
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
    // No coil is open any more, so no circuit of it is either.
    doc.OpenCoil(-1);
    doc.LoadCircuits();
    return true;
}

void CircuitEditor::ToggleSecondRowUp(CVumoDoc& doc)
{
    doc.m_secondRowUp = doc.m_secondRowUp == 0 ? 1 : 0;
    doc.UpdateStaggerSide();
}
