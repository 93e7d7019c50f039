#include "layout_view/CircuitStore.h"

#include "data/CVumoDoc.h"
#include "data/EditTransaction.h"
#include "platform/database/ErrorInfo.h"

#include <algorithm>

void CircuitStore::WriteCircuitRows(CDbRecordset& rows, int coilId, int number, const std::vector<QPoint>& tubes)
{
    for (const QPoint& tube : tubes) {
        EditTransaction::Check(rows.AddNew());
        rows.SetFieldValue(QStringLiteral("X"), Variant(static_cast<long>(tube.x())));
        rows.SetFieldValue(QStringLiteral("Y"), Variant(static_cast<long>(tube.y())));
        rows.SetFieldValue(QStringLiteral("NUMCIRC"), Variant(static_cast<long>(number)));
        rows.SetFieldValue(QStringLiteral("IDBATTERIA"), Variant(static_cast<long>(coilId)));
        if (!rows.Update())
            throw ErrorInfo::TakeAsComError(E_FAIL);
    }
}

bool CircuitStore::StoreCircuit(CVumoDoc& doc, const std::vector<QPoint>& clickedTubes)
{
    // Tubes clicked on no coil must never land under coil -1.
    if (clickedTubes.empty() || doc.m_coilId == -1 || !doc.m_coordinates)
        return false;

    const int number = doc.m_circuitsDrawn + 1;
    std::vector<QPoint> tubes;
    tubes.reserve(clickedTubes.size());
    for (const QPoint& clicked : clickedTubes)
        tubes.push_back(clicked - QPoint(1, 1));
    const bool stored = EditTransaction::RunOwn(doc.m_connection, [&] {
        WriteCircuitRows(*doc.m_coordinates, doc.m_coilId, number, tubes);
        return true;
    });

    // Read the coil's rows again either way: after a rollback the recordset
    // must not go on holding rows the database does not have.
    doc.OpenCoil(doc.m_coilId);
    if (!stored)
        return false;

    doc.m_circuitsDrawn = number;
    doc.m_firstTubes.push_back(tubes.front());
    doc.m_lastTubes.push_back(tubes.back());
    doc.m_circuits.push_back(std::move(tubes));
    return true;
}

bool CircuitStore::StoreGasCircuit(CVumoDoc& doc, int gasCircuit)
{
    // Tubes of no coil or no set are never written.
    const bool stored = doc.m_coilId != -1 && doc.m_setId != -1 && EditTransaction::RunOwn(doc.m_connection, [&] {
        for (const infoQuamboriGas& tube : doc.m_setTubeList) {
            if (tube.gasCircuit != gasCircuit)
                continue;
            if (!doc.m_connection.Execute(
                    QStringLiteral("INSERT INTO [QUAMBORI MULTIPLI] (IDBATTERIA,IDMULTICIRCTESTA, NCOLLETTORE, X, Y) "
                                   "VALUES (%1, %2, %3, %4, %5)")
                        .arg(doc.m_coilId)
                        .arg(doc.m_setId)
                        .arg(gasCircuit)
                        .arg(tube.x)
                        .arg(tube.y)))
                return false;
        }
        return true;
    });
    if (stored)
        return true;

    // Nothing of the gas circuit reached the database: its tubes are drawn again.
    std::erase_if(doc.m_setTubeList, [gasCircuit](const infoQuamboriGas& tube) { return tube.gasCircuit == gasCircuit; });
    doc.m_currentGasCircuit = gasCircuit;
    doc.m_gasCircuitTubesPlaced = 0;
    return false;
}
