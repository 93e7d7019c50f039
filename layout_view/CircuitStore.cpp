#include "layout_view/CircuitStore.h"

#include "data/CDbRecordset.h"
#include "data/CVumoDoc.h"
#include "data/CoilWrites.h"
#include "data/EditTransaction.h"
#include "platform/database/AdoConstants.h"
#include "platform/framework/MessageBoxPresenter.h"

#include <algorithm>
#include <optional>

QString CircuitStore::TubeTakenText(const QPoint& tube)
{
    return QStringLiteral("The circuit was not stored: row %1, tube %2 is already in a circuit of this coil.")
        .arg(tube.x())
        .arg(tube.y());
}

QString CircuitStore::GasTubeTakenText(int gasCircuit, const QPoint& tube)
{
    return QStringLiteral("Gas circuit %1 was not stored: row %2, tube %3 is already in a gas circuit of this set.")
        .arg(gasCircuit)
        .arg(tube.x())
        .arg(tube.y());
}

QString CircuitStore::GasCircuitStoredText(int gasCircuit)
{
    return QStringLiteral("Gas circuit %1 was not stored: it is already stored in this set.").arg(gasCircuit);
}

QString CircuitStore::CoilGoneText()
{
    return QStringLiteral("The circuit was not stored: the coil is no longer in the database.");
}

QString CircuitStore::GasCoilGoneText(int gasCircuit)
{
    return QStringLiteral("Gas circuit %1 was not stored: the coil is no longer in the database.").arg(gasCircuit);
}

QString CircuitStore::GasSetGoneText(int gasCircuit)
{
    return QStringLiteral("Gas circuit %1 was not stored: the set is no longer in the database.").arg(gasCircuit);
}

bool CircuitStore::StoreCircuit(CVumoDoc& doc, const std::vector<QPoint>& clickedTubes)
{
    // Tubes clicked on no coil must never land under coil -1.
    if (clickedTubes.empty() || doc.m_coilId == -1 || !doc.m_coordinates || !doc.ReadyToWrite())
        return false;

    std::vector<QPoint> tubes;
    tubes.reserve(clickedTubes.size());
    for (const QPoint& clicked : clickedTubes)
        tubes.push_back(clicked - QPoint(1, 1));
    const CoilWrites::Result result = CoilWrites::AppendCircuit(doc.m_connection, doc.m_coilId, tubes);
    switch (result.outcome) {
    case CoilWrites::Outcome::Stored:
        doc.ReloadCoilRows(CVumoDoc::ReadFailure::Shown);
        return true;
    case CoilWrites::Outcome::Refused:
        // Another program stored there, or deleted the coil: show the
        // circuits as they now are.
        AfxMessageBox(result.coilGone ? CoilGoneText() : TubeTakenText(*result.taken), MB_OK | MB_ICONWARNING);
        doc.ReloadCoilRows(CVumoDoc::ReadFailure::Quiet);
        return false;
    case CoilWrites::Outcome::Failed:
        break; // rolled back and shown: the database holds what is shown
    }
    return false;
}

bool CircuitStore::StoreGasCircuit(CVumoDoc& doc, int gasCircuit)
{
    std::vector<QPoint> tubes;
    for (const infoQuamboriGas& tube : doc.m_setTubeList)
        if (tube.gasCircuit == gasCircuit)
            tubes.emplace_back(tube.x, tube.y);

    // The set as stored decides: its coil and its head must still be there,
    // its gas circuit must still be missing and none of the tubes may be in it.
    QString refusal;
    const auto openOfTheSet = [&](CDbRecordset& rows, const QString& selectFrom) {
        return rows.Open(adOpenStatic,
                         selectFrom + QStringLiteral(" WHERE IDBATTERIA = %1 AND IDMULTICIRCTESTA = %2")
                                          .arg(doc.m_coilId)
                                          .arg(doc.m_setId),
                         adLockReadOnly, adCmdText);
    };
    const auto check = [&] {
        bool coilStored = false;
        if (!CoilWrites::CoilExists(doc.m_connection, doc.m_coilId, coilStored))
            return false;
        if (!coilStored) {
            refusal = GasCoilGoneText(gasCircuit);
            return false;
        }
        CDbRecordset head(&doc.m_connection);
        if (!openOfTheSet(head, QStringLiteral("SELECT IDMULTICIRCTESTA FROM [QUAMBORI MULTIPLI - TESTA]")))
            return false;
        if (head.IsEOF()) {
            refusal = GasSetGoneText(gasCircuit);
            return false;
        }
        CDbRecordset rows(&doc.m_connection);
        if (!openOfTheSet(rows, QStringLiteral("SELECT NCOLLETTORE, X, Y FROM [QUAMBORI MULTIPLI]")))
            return false;
        Variant value;
        for (; !rows.IsEOF() && refusal.isEmpty(); rows.MoveNext()) {
            const QPoint stored(rows.GetFieldValue(value, 1).lVal, rows.GetFieldValue(value, 2).lVal);
            if (rows.GetFieldValue(value, 0).lVal == gasCircuit)
                refusal = GasCircuitStoredText(gasCircuit);
            else if (std::find(tubes.begin(), tubes.end(), stored) != tubes.end())
                refusal = GasTubeTakenText(gasCircuit, stored);
        }
        return refusal.isEmpty();
    };
    // Tubes of no coil or no set are never written.
    const bool stored = doc.m_coilId != -1 && doc.m_setId != -1 && EditTransaction::RunOwn(doc.m_connection, [&] {
        if (!check())
            return false;
        for (const QPoint& tube : tubes) {
            if (!doc.m_connection.Execute(
                    QStringLiteral("INSERT INTO [QUAMBORI MULTIPLI] (IDBATTERIA,IDMULTICIRCTESTA, NCOLLETTORE, X, Y) "
                                   "VALUES (%1, %2, %3, %4, %5)")
                        .arg(doc.m_coilId)
                        .arg(doc.m_setId)
                        .arg(gasCircuit)
                        .arg(tube.x())
                        .arg(tube.y())))
                return false;
        }
        return true;
    });
    if (stored)
        return true;
    if (!refusal.isEmpty()) {
        AfxMessageBox(refusal, MB_OK | MB_ICONWARNING);
        doc.LoadMultiCircuitSet();
        return false;
    }
    // Nothing of the gas circuit reached the database: its tubes are drawn again.
    std::erase_if(doc.m_setTubeList, [gasCircuit](const infoQuamboriGas& tube) { return tube.gasCircuit == gasCircuit; });
    doc.m_currentGasCircuit = gasCircuit;
    doc.m_gasCircuitTubesPlaced = 0;
    return false;
}
