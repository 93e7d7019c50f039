#pragma once
// A multi-circuit set of a coil as the database holds it, or as the document
// shows it: the numbers of its head (gas circuits and the tubes of each) and
// its tubes. A change of a set compares the two inside its own transaction,
// so that nothing is written over a set that is no longer what was shown.

#include "data/infoQuamboriGas.h"
#include "platform/database/Variant.h"

#include <QPoint>
#include <array>
#include <vector>

class CVumoDoc;

class GasCircuitSet {
public:
    // Reads the head and tubes of the document's selected set into `set`;
    // `found` tells whether its head is stored. False when it could not be
    // read (shown).
    static bool ReadSelected(CVumoDoc& doc, GasCircuitSet& set, bool& found);
    // The gas circuit a stored NCOLLETTORE names: one of the program's
    // numbers, or 0 for any other value, so that a value such as "2x" never
    // joins gas circuit 2.
    static int GasCircuitOf(const Variant& stored);
    // The document's selected set as shown: the head's numbers and the
    // stored tubes of the set tube list (those of the gas circuit being
    // drawn left out).
    static GasCircuitSet Shown(const CVumoDoc& doc);

    // The same gas circuit count and tubes per gas circuit.
    bool SameHead(const GasCircuitSet& other) const { return m_head == other.m_head; }
    // The same tubes in the same gas circuits, whatever their order.
    bool SameTubes(const GasCircuitSet& other) const;
    // The tubes of one gas circuit, in row and tube order.
    std::vector<QPoint> TubesOf(int gasCircuit) const;
    const std::vector<infoQuamboriGas>& Tubes() const { return m_tubes; }

private:
    // NCOLLETTORE, NCIR1, NCIR2, NCIR3.
    std::array<int, 4> m_head{};
    std::vector<infoQuamboriGas> m_tubes;
};
