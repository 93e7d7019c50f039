#pragma once
// Adding a circuit to a coil the way every change of the circuits must be
// made: in a write transaction of its own, deciding from what the database
// holds inside it, never from what a window remembers. The coil must still be
// stored with every tube inside its rows and tubes, the new circuit takes a
// number no row of the coil holds, after the highest the program could have
// written, and its tubes are checked free in the database before any row is
// written; a check that fails writes nothing.

#include "data/StoredCircuitNumber.h"

#include <QPoint>
#include <QSize>
#include <functional>
#include <optional>
#include <vector>

class AdoRecordset;
class CDbConnection;

class CoilWrites {
public:
    enum class Outcome {
        Stored,  // every row written and committed
        Refused, // a check found the place taken; nothing written
        Failed,  // the database failed; its error was shown and nothing kept
    };
    struct Result {
        Outcome outcome = Outcome::Failed;
        int number = 0;                // NUMCIRC of the stored circuit
        std::optional<QPoint> taken;   // the tube found taken (stored form)
        bool coilGone = false;         // refused: the coil is no longer stored
        std::optional<QPoint> outside; // refused: the first tube outside the coil as stored
        QSize coilSize;                // the coil's rows (width) and tubes (height) as stored
        bool noNumberLeft = false;     // refused: the coil holds circuit 2147483647
    };
    // A coil's circuits: each one's tubes in their order along it.
    using Circuits = std::vector<std::vector<QPoint>>;
    // A coil's circuits as its rows hold them: each run of consecutive rows
    // (in IDCOORDINATA order) stored under one value of NUMCIRC, and that
    // value exactly as stored. Rows another program left may number their
    // circuits with a gap, part one circuit into several runs, or store a
    // value that is no circuit number of the program's; a run keeps the
    // value it is stored under.
    using Numbers = std::vector<StoredCircuitNumber>;
    struct StoredCircuits {
        Circuits runs;
        Numbers numbers; // one a run
        bool operator==(const StoredCircuits&) const = default;
    };

    // The circuits of rows read from COORDINATE in IDCOORDINATA order. Read
    // by position, the fields given by index: the largest coil has 100,000
    // rows.
    static StoredCircuits CircuitsOfRows(const AdoRecordset& rows, int numberField, int xField, int yField);
    // The tubes the runs stored under `number` show, one run after the
    // other: circuit `number` as the rows showed it.
    static std::vector<QPoint> TubesShownUnder(const StoredCircuitNumber& number, const Circuits& runs,
                                               const Numbers& numbers);
    // Each value the runs are stored under, once: the program's numbers in
    // ascending order, then the others.
    static Numbers NumbersShown(const Numbers& numbers);
    // Whether `stored` (circuit `number`'s rows in IDCOORDINATA order) is
    // circuit `number` as the runs shown hold it, tube for tube and in order.
    static bool IsShownCircuit(const StoredCircuitNumber& number, const std::vector<QPoint>& stored,
                               const Circuits& runs, const Numbers& numbers);

    // Adds `tubes` (stored form, in order along the circuit) as the coil's
    // next circuit, refused when one of them is in a circuit of the coil.
    static Result AppendCircuit(CDbConnection& connection, int coilId, const std::vector<QPoint>& tubes);
    // The same with the caller's check of the places in place of the tube
    // check; it runs inside the transaction.
    static Result AppendCircuit(CDbConnection& connection, int coilId, const std::vector<QPoint>& tubes,
                                const std::function<Outcome()>& checkPlaces);

    // The number a new circuit of the coil takes: one past the highest
    // stored from 1 to 2147483647 (1 when there is none), and one that no
    // row of the coil holds. None when no such number is left. False when
    // it could not be read (shown).
    static bool NextCircuitNumber(CDbConnection& connection, int coilId, std::optional<int>& number);
    // The first of `tubes`, in their order, that a circuit of the coil holds.
    // False when the rows could not be read (shown).
    static bool FindTakenTube(CDbConnection& connection, int coilId, const std::vector<QPoint>& tubes,
                              std::optional<QPoint>& taken);
    // Whether the coil's row is stored. False when it could not be read (shown).
    static bool CoilExists(CDbConnection& connection, int coilId, bool& exists);
    // The coil's rows (width) and tubes (height) as stored, none when the
    // coil is not stored. False when it could not be read (shown).
    static bool ReadCoilSize(CDbConnection& connection, int coilId, std::optional<QSize>& size);
    // The first of `tubes`, in their order, outside rows 1..width and tubes
    // 1..height of `size`.
    static std::optional<QPoint> FirstOutside(const std::vector<QPoint>& tubes, const QSize& size);
    // The coil's circuits as stored, built as the document builds those it
    // shows. False when the rows could not be read (shown).
    static bool ReadCircuits(CDbConnection& connection, int coilId, StoredCircuits& circuits);
    // The tubes stored under `number` for the coil, in IDCOORDINATA order,
    // the value bound as stored. False when they could not be read (shown).
    static bool ReadCircuit(CDbConnection& connection, int coilId, const StoredCircuitNumber& number,
                            std::vector<QPoint>& tubes);
    // Whether circuit `number` is stored as `shown` holds it, tube for tube
    // and in order. False when it could not be read (shown).
    static bool CircuitIsAsShown(CDbConnection& connection, int coilId, const StoredCircuitNumber& number,
                                 const Circuits& runs, const Numbers& numbers, bool& same);
};
