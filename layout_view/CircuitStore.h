#pragma once
// Writes a finished circuit of the open coil, or a completed gas circuit of
// the selected multi-circuit set, to the database in one transaction. A store
// that fails is rolled back whole, shown in the database error box, and
// leaves the document as it was before it.

#include <QPoint>
#include <vector>

class CDbRecordset;
class CVumoDoc;

class CircuitStore {
public:
    // Appends the clicked tubes (view form: row + 1, tube + 1, in click
    // order) to COORDINATE as circuit m_circuitsDrawn + 1 of the open coil,
    // then re-reads the coil's rows and adds the circuit to the document's
    // lists. Stores nothing when there are no tubes or no coil is open.
    static bool StoreCircuit(CVumoDoc& doc, const std::vector<QPoint>& clickedTubes);

    // Inserts the set tube list's tubes of gas circuit `gasCircuit` into
    // QUAMBORI MULTIPLI. On failure those tubes leave the list and the gas
    // circuit becomes the one to draw again.
    static bool StoreGasCircuit(CVumoDoc& doc, int gasCircuit);

    // Appends one COORDINATE row a tube (stored form) as circuit `number` of
    // coil `coilId`; raises the ComError of a row that is refused. For use
    // inside an EditTransaction, which undoes the rows already added.
    static void WriteCircuitRows(CDbRecordset& rows, int coilId, int number, const std::vector<QPoint>& tubes);
};
