#pragma once
// Writes a finished circuit of the open coil, or a completed gas circuit of
// the selected multi-circuit set, to the database in one transaction that
// decides from what the database holds: a coil (or set) no longer stored, a
// tube outside the coil's rows and tubes as stored, a set whose numbers are
// no longer those shown, or a tube already taken there, refuses the whole
// circuit with a message naming it. A store that fails is rolled back whole
// and shown once; the document then shows what the database holds.

#include <QPoint>
#include <vector>

class CVumoDoc;

class CircuitStore {
public:
    // Appends the clicked tubes (view form: row + 1, tube + 1, in click
    // order) to COORDINATE as the coil's next circuit, then reads the coil's
    // rows again. Stores nothing when there are no tubes or no coil is open.
    static bool StoreCircuit(CVumoDoc& doc, const std::vector<QPoint>& clickedTubes);

    // Inserts the set tube list's tubes of gas circuit `gasCircuit` into
    // QUAMBORI MULTIPLI. When they are not stored the gas circuit becomes
    // the one to draw again, on the set as the database holds it.
    static bool StoreGasCircuit(CVumoDoc& doc, int gasCircuit);
};
