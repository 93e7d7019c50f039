#include "layout_view/CircuitStore.h"

#include "data/CVumoDoc.h"
#include "data/DatabaseErrors.h"
#include "platform/ComError.h"
#include "platform/ErrorInfo.h"

#include <algorithm>

namespace {

// The error to show for a refused step: the one the engine left behind when
// it left one, the bare code otherwise.
ComError RefusedStep(HRESULT hr)
{
    HRESULT code = FAILED(hr) ? hr : E_FAIL;
    const auto info = ErrorInfo::TakeCurrent();
    if (!info)
        return ComError(code);
    if (!info->Records().empty() && FAILED(info->Records().front().hrError))
        code = info->Records().front().hrError;
    return ComError(code, info->Description(), info->Source());
}

void Check(HRESULT hr)
{
    if (FAILED(hr))
        throw RefusedStep(hr);
}

// Runs `write` inside one transaction on the document's connection; any step
// that fails rolls the whole of it back. Steps that show their own error box
// answer false; raised errors are shown here.
template <class Write>
bool InOneTransaction(CDbConnection& connection, Write write)
{
    bool begun = false;
    // An error object left over from elsewhere must not be shown as ours.
    ErrorInfo::SetCurrent(nullptr);
    try {
        Check(connection.BeginTrans());
        begun = true;
        if (!write()) {
            connection.RollbackTrans();
            return false;
        }
        Check(connection.CommitTrans());
        return true;
    } catch (const ComError& error) {
        ShowDatabaseErrorBox(error);
        if (begun)
            connection.RollbackTrans();
        return false;
    }
}

} // namespace

bool CircuitStore::StoreCircuit(CVumoDoc& doc, const std::vector<QPoint>& clickedTubes)
{
    // Tubes clicked on no coil must never land under coil -1.
    if (clickedTubes.empty() || doc.m_coilId == -1 || !doc.m_coordinates)
        return false;

    const int number = doc.m_circuitsDrawn + 1;
    std::vector<QPoint> tubes;
    tubes.reserve(clickedTubes.size());
    CDbRecordset& rows = *doc.m_coordinates;
    const bool stored = InOneTransaction(doc.m_connection, [&] {
        for (const QPoint& clicked : clickedTubes) {
            const QPoint tube = clicked - QPoint(1, 1);
            Check(rows.AddNew());
            rows.SetFieldValue(QStringLiteral("X"), Variant(static_cast<long>(tube.x())));
            rows.SetFieldValue(QStringLiteral("Y"), Variant(static_cast<long>(tube.y())));
            rows.SetFieldValue(QStringLiteral("NUMCIRC"), Variant(static_cast<long>(number)));
            rows.SetFieldValue(QStringLiteral("IDBATTERIA"), Variant(static_cast<long>(doc.m_coilId)));
            if (!rows.Update())
                throw RefusedStep(E_FAIL);
            tubes.push_back(tube);
        }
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
    const bool stored = doc.m_coilId != -1 && doc.m_setId != -1 && InOneTransaction(doc.m_connection, [&] {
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
