#pragma once
// The editing commands of the layout view that change the open coil's layout
// or the coil itself, with no widget: which circuit a context menu selects,
// removing the selected circuit (or gas circuit), clearing the layout,
// deleting the coil and the second-row-up switch. Each change is written to
// the database at once, in one transaction; a change that fails leaves the
// database and the document's lists as they were.

#include "data/StoredCircuitNumber.h"

#include <QPoint>

class CVumoDoc;

class CircuitEditor {
public:
    // Selects the circuit under the context menu's tube (view form, (X + 1,
    // Y + 1), or (-1, -1)) in m_selectedCircuit: the value its rows are
    // stored under in normal mode, none beside every circuit. In
    // multi-circuit mode the gas circuit of the set that holds the tube;
    // false (nothing changed, no menu) when the set holds no such tube.
    static bool SelectCircuitAt(CVumoDoc& doc, const QPoint& menuTube);

    // Removes the selected circuit by the value its rows are stored under
    // and, when that is one of the program's numbers, renumbers the later
    // ones of the program's so that no number is missing; in multi-circuit
    // mode removes the selected gas circuit's tubes from the set, which
    // makes it the next one to draw.
    // A circuit (or gas circuit) that the database no longer holds as the
    // view shows it, tube for tube, is not removed: the user is told and
    // shown the circuits (or the set) as stored. False when nothing was
    // removed.
    static bool RemoveSelectedCircuit(CVumoDoc& doc);
    // Removes every circuit of the open coil; the coil and its sets stay.
    // Circuits stored otherwise than shown are not removed: the user is told
    // and shown them.
    static bool ClearLayout(CVumoDoc& doc);
    // Deletes the open coil's row and its circuits; no coil is open then,
    // and the document's coil sizes and description are those of no coil.
    // A coil whose row or circuits the database no longer holds as shown is
    // not deleted: the user is told, and shown the circuits as stored. A coil
    // that is no longer stored is told, and then shown as after a deletion
    // (true).
    static bool DeleteCoil(CVumoDoc& doc);
    // Flips the raised second row of the open coil's drawing (not stored).
    static void ToggleSecondRowUp(CVumoDoc& doc);

private:
    static bool RemoveCircuit(CVumoDoc& doc, const StoredCircuitNumber& circuit);
    static bool RemoveGasCircuit(CVumoDoc& doc, int gasCircuit);
};
