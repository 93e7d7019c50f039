/*
 * Applies mouse and key events to circuit drawing through references to the view's fields. Each
 * event first calls DiscardIfStale, so a drawing started on another coil or mode is dropped before
 * anything else happens. In normal mode PlaceTube counts tubesToPlace down, and FinishCircuit
 * stores the clicked tubes through CircuitStore. In multi-circuit mode tubes go straight into the
 * document's set tube list, and CompleteGasCircuit advances to the next gas circuit. Tubes arrive
 * one higher than the document's coordinates, so every document call subtracts one.
 */
#include "layout_view/CircuitDrawingTool.h"

#include "data/CVumoDoc.h"
#include "data/StoredCircuitNumber.h"
#include "layout_view/CircuitStore.h"
#include "layout_view/TubeCountRule.h"
#include "layout_view/TubeHitTest.h"

#include <algorithm>
#include <cstdint>

namespace {
// The tubes a gas circuit of the set takes; -1 for a number the set's head
// does not have, so that such a gas circuit never completes.
int GasCircuitTubes(const CVumoDoc& doc, int gasCircuit)
{
    // Only gas circuits 1 to 3 have tube counts in the document.
    switch (gasCircuit) {
    case 1: return doc.m_gasCircuitTubes1;
    case 2: return doc.m_gasCircuitTubes2;
    case 3: return doc.m_gasCircuitTubes3;
    default: return -1;
    }
}
} // namespace

CircuitDrawingTool::CircuitDrawingTool(Fields fields) : m_fields(fields) {}

bool CircuitDrawingTool::IsStale(const CVumoDoc& doc) const
{
    // A drawing that is not in progress is never stale.
    return m_fields.tubesToPlace != 0 && (m_coilId != doc.m_coilId || m_multiCircuitMode != doc.m_multiCircuitMode);
}

bool CircuitDrawingTool::DiscardIfStale(const CVumoDoc& doc)
{
    if (!IsStale(doc))
        return false;
    Discard();
    return true;
}

void CircuitDrawingTool::Discard()
{
    m_fields.tubesToPlace = 0;
    m_fields.currentCircuit.clear();
}

bool CircuitDrawingTool::IsDrawing(const CVumoDoc& doc) const
{
    return m_fields.tubesToPlace != 0 && !IsStale(doc);
}

bool CircuitDrawingTool::IsClickedAlready(const CVumoDoc& doc, const QPoint& tube) const
{
    const std::vector<QPoint>& clicked = m_fields.currentCircuit;
    // Multi-circuit mode always counts as having circuits missing; normal mode does so while fewer
    // circuits are drawn than the coil has.
    const bool circuitsMissing = doc.m_multiCircuitMode || doc.m_circuitsDrawn < doc.m_circuitCount;
    return IsDrawing(doc) && circuitsMissing && TubeHitTest::IsTube(tube)
           && std::find(clicked.begin(), clicked.end(), tube) != clicked.end();
}

bool CircuitDrawingTool::CanAddCircuit(const CVumoDoc& doc) const
{
    return !IsDrawing(doc) && doc.m_circuitsDrawn < doc.m_circuitCount;
}

bool CircuitDrawingTool::CanRemoveLastTube(const CVumoDoc& doc) const
{
    return IsDrawing(doc) && !m_fields.currentCircuit.empty();
}

void CircuitDrawingTool::OnAddCircuit(CVumoDoc& doc)
{
    DiscardIfStale(doc);
    // A tube count of 0 leaves tubesToPlace at 0, so no drawing starts.
    m_fields.tubesToPlace = m_fields.tubesPerCircuit = TubeCountRule::TubesPerCircuit(doc);
    m_coilId = doc.m_coilId;
    m_multiCircuitMode = doc.m_multiCircuitMode;
}

bool CircuitDrawingTool::OnTubeClicked(CVumoDoc& doc, const QPoint& tube)
{
    DiscardIfStale(doc);
    const bool circuitsMissing = doc.m_multiCircuitMode || doc.m_circuitsDrawn < doc.m_circuitCount;
    // While drawing, a click adds the tube to the current circuit.
    if (IsDrawing(doc) && circuitsMissing)
        return PlaceTube(doc, tube);

    // A click on a free tube starts the next circuit with that tube.
    if (!TubeHitTest::IsTube(tube) || !circuitsMissing || !doc.IsTubeFree(tube.x() - 1, tube.y() - 1))
        return false;
    OnAddCircuit(doc);
    // IsDrawing is checked again because the tube count may have been 0.
    return IsDrawing(doc) && PlaceTube(doc, tube);
}

bool CircuitDrawingTool::PlaceTube(CVumoDoc& doc, const QPoint& tube)
{
    std::vector<QPoint>& clicked = m_fields.currentCircuit;
    // A click adds nothing if it is not on a tube, repeats a clicked tube or lands on a tube that
    // is not free.
    if (!TubeHitTest::IsTube(tube) || std::find(clicked.begin(), clicked.end(), tube) != clicked.end()
        || !doc.IsTubeFree(tube.x() - 1, tube.y() - 1))
        return false;

    m_fields.redrawCurrentCircuit = 1;
    if (!doc.m_multiCircuitMode) {
        clicked.push_back(tube);
        // With a count of 4, the fourth click brings this to 0, stores the circuit and empties the
        // list.
        if (--m_fields.tubesToPlace == 0) {
            FinishCircuit(doc);
            clicked.clear();
        }
        return true;
    }

    // The set tube list holds zero-based coordinates together with the gas circuit number.
    doc.m_setTubeList.push_back({doc.m_currentGasCircuit, tube.x() - 1, tube.y() - 1});
    ++doc.m_gasCircuitTubesPlaced;
    // In multi-circuit mode -2 only marks drawing; currentCircuit is left untouched.
    m_fields.tubesToPlace = -2;
    if (const int completed = CompleteGasCircuit(doc))
        CircuitStore::StoreGasCircuit(doc, completed);
    return true;
}

int CircuitDrawingTool::CompleteGasCircuit(CVumoDoc& doc)
{
    const int current = doc.m_currentGasCircuit;
    // Placed tubes are at least 1 here, so the -1 for an unknown gas circuit never matches. A gas
    // circuit given 5 tubes completes on its fifth click.
    if (doc.m_gasCircuitTubesPlaced != GasCircuitTubes(doc, current))
        return 0;
    // The next gas circuit to draw comes after every one the set holds; the
    // sum is taken wide, so that a set holding gas circuit 2147483647 does
    // not turn the next one negative. Only gas circuits 1 to 3 are ever
    // stored, so one that no number follows is never written.
    std::int64_t next = std::int64_t(current) + 1;
    for (const infoQuamboriGas& tube : doc.m_setTubeList)
        next = std::max(next, std::int64_t(tube.gasCircuit) + 1);
    doc.m_currentGasCircuit = static_cast<int>(std::min<std::int64_t>(next, StoredCircuitNumber::kHighest));
    doc.m_gasCircuitTubesPlaced = 0;
    // Drawing stops here; the next click on a free tube starts the next gas circuit through
    // OnAddCircuit.
    m_fields.tubesToPlace = 0;
    return current;
}

void CircuitDrawingTool::FinishCircuit(CVumoDoc& doc)
{
    // Tubes clicked on another coil or mode are never stored.
    if (DiscardIfStale(doc))
        return;
    CircuitStore::StoreCircuit(doc, m_fields.currentCircuit);
    m_fields.redrawCurrentCircuit = 0;
}

bool CircuitDrawingTool::OnFinishCircuit(CVumoDoc& doc)
{
    DiscardIfStale(doc);
    if (!IsDrawing(doc))
        return false;
    if (doc.m_multiCircuitMode) {
        // The gas circuit starts afresh with the next click.
        const int current = doc.m_currentGasCircuit;
        // Only the current gas circuit's tubes are removed; tubesToPlace keeps its value, so
        // drawing continues.
        std::erase_if(doc.m_setTubeList, [current](const infoQuamboriGas& tube) { return tube.gasCircuit == current; });
        doc.m_setTubeList.shrink_to_fit();
        doc.m_gasCircuitTubesPlaced = 0;
        return true;
    }
    FinishCircuit(doc);
    // Stores the clicked tubes first, then stops drawing.
    Discard();
    return true;
}

bool CircuitDrawingTool::OnRemoveLastTube(CVumoDoc& doc)
{
    DiscardIfStale(doc);
    if (!CanRemoveLastTube(doc))
        return false;
    m_fields.currentCircuit.pop_back();
    m_fields.redrawCurrentCircuit = 1;
    // With a count of 4 and one tube clicked (3 to place), taking it back gives 4, which stops
    // drawing.
    if (++m_fields.tubesToPlace == m_fields.tubesPerCircuit)
        m_fields.tubesToPlace = 0;
    return true;
}

bool CircuitDrawingTool::OnRightButton(CVumoDoc& doc)
{
    return OnFinishCircuit(doc);
}
