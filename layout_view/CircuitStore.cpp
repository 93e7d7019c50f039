#include "layout_view/CircuitStore.h"

#include "data/CVumoDoc.h"
#include "data/CoilWrites.h"
#include "data/EditTransaction.h"
#include "data/GasCircuitSet.h"
#include "layout_view/CircuitRefusalText.h"
#include "platform/framework/MessageBoxPresenter.h"

#include <algorithm>
#include <optional>

namespace {

// The message of a refused circuit: the coil gone or full, a tube outside it
// or a tube taken.
QString RefusalText(const CoilWrites::Result& refused)
{
    const CircuitRefusalText wording = CircuitRefusalText::Store();
    if (const auto reason = CircuitRefusalText::ReasonOf(refused))
        return wording.Say(*reason);
    return refused.taken ? wording.TubeTaken(*refused.taken) : QString();
}

} // namespace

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
        // Another program stored there, or changed or deleted the coil: show
        // the circuits as they now are.
        AfxMessageBox(RefusalText(result), MB_OK | MB_ICONWARNING);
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

    // The set as stored decides: its coil must still be there with every
    // tube inside it, its head must still be there with the numbers shown,
    // its gas circuit must still be missing and none of the tubes may be in it.
    const CircuitRefusalText wording = CircuitRefusalText::StoreGasCircuit(gasCircuit);
    QString refusal;
    const auto check = [&] {
        std::optional<QSize> coil;
        if (!CoilWrites::ReadCoilSize(doc.m_connection, doc.m_coilId, coil))
            return false;
        if (!coil) {
            refusal = wording.CoilGone();
            return false;
        }
        if (const std::optional<QPoint> outside = CoilWrites::FirstOutside(tubes, *coil)) {
            refusal = wording.OutsideCoil(*outside, *coil);
            return false;
        }
        GasCircuitSet stored;
        bool found = false;
        if (!GasCircuitSet::ReadSelected(doc, stored, found))
            return false;
        if (!found) {
            refusal = wording.SetGone();
            return false;
        }
        if (!stored.SameHead(GasCircuitSet::Shown(doc))) {
            refusal = wording.SetNumbersChanged();
            return false;
        }
        for (const infoQuamboriGas& tube : stored.Tubes()) {
            const QPoint place(tube.x, tube.y);
            if (tube.gasCircuit == gasCircuit)
                refusal = wording.GasCircuitStored();
            else if (std::find(tubes.begin(), tubes.end(), place) != tubes.end())
                refusal = wording.GasTubeTaken(place);
            if (!refusal.isEmpty())
                return false;
        }
        return true;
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
        doc.ReloadMultiCircuitSet();
        return false;
    }
    // Nothing of the gas circuit reached the database: its tubes are drawn again.
    std::erase_if(doc.m_setTubeList,
                  [gasCircuit](const infoQuamboriGas& tube) { return tube.gasCircuit == gasCircuit; });
    doc.m_currentGasCircuit = gasCircuit;
    doc.m_gasCircuitTubesPlaced = 0;
    return false;
}
