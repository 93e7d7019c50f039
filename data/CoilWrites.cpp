/*
 * Reads and writes a coil's circuits in COORDINATE and its size in TIPI_BATTERIE. AppendCircuit is
 * the write path: inside its own transaction it reads the coil's size, refuses tubes outside it,
 * picks a free circuit number with NextCircuitNumber, runs the place check (FindTakenTube by
 * default) and only then adds one row per tube. The other methods read what is stored and compare
 * it with what a window showed, where CircuitsOfRows, TubesShownUnder and IsShownCircuit group
 * rows into runs keyed by the stored NUMCIRC value. Each reader answers false when its query fails
 * and fills its out-parameter otherwise.
 */
#include "data/CoilWrites.h"

#include "data/CDbConnection.h"
#include "data/CDbRecordset.h"
#include "data/EditTransaction.h"
#include "data/StoredValue.h"
#include "platform/database/AdoConstants.h"
#include "platform/database/AdoRecordset.h"
#include "platform/database/ErrorInfo.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {
// Tube terms per query, so that no statement grows with the circuit.
constexpr std::size_t kTubesPerQuery = 100;

// Reads field `index` of the current record through StoredValue::Integer, the conversion every X
// and Y read here goes through.
int ReadInt(const CDbRecordset& rows, int index)
{
    Variant value;
    return StoredValue::Integer(rows.GetFieldValue(value, index));
}
} // namespace

bool CoilWrites::NextCircuitNumber(CDbConnection& connection, int coilId, std::optional<int>& number)
{
    // Texts, NULLs and numbers the program never writes do not count: a text
    // sorts above every number, and 0 or a number beyond 32 bits is none of
    // the program's. A fraction counts as the whole number below it.
    CDbRecordset highest(&connection);
    if (!highest.Open(adOpenStatic,
                      QStringLiteral("SELECT MAX(NUMCIRC) FROM COORDINATE WHERE IDBATTERIA = %1 AND NUMCIRC >= 1 "
                                     "AND NUMCIRC <= %2")
                          .arg(coilId)
                          .arg(StoredCircuitNumber::kHighest),
                      adLockReadOnly, adCmdText))
        return false;
    Variant value;
    highest.GetFieldValue(value, 0);
    // Only a 32-bit integer or a double is taken as the maximum; any other type, such as the NULL
    // that MAX yields when no row is in range, reads as 0, so the search starts at 1.
    const double stored = value.vt == VT_I4 ? value.lVal : value.vt == VT_R8 ? value.dblVal : 0.0;
    // Cleared first, so a search that runs past the highest number leaves none. The counter is
    // 64-bit, so stepping past 2147483647 ends the loop instead of overflowing. A stored 5.5
    // floors to 5, so the search begins at 6 and moves on to 7 if a row holds 6.
    number.reset();
    // Never a number a row holds in another form than the program's (a
    // database whose NUMCIRC is not an integer column may hold "6" or 6.0).
    for (std::int64_t next = static_cast<std::int64_t>(std::floor(stored)) + 1; next <= StoredCircuitNumber::kHighest;
         ++next) {
        CDbRecordset holders(&connection);
        if (!holders.Open(adOpenStatic,
                          QStringLiteral("SELECT COUNT(*) FROM COORDINATE WHERE IDBATTERIA = %1 AND NUMCIRC = ?")
                              .arg(coilId),
                          adLockReadOnly, adCmdText, {Variant(static_cast<std::int32_t>(next))}))
            return false;
        // A count of zero means no row of the coil holds `next`; otherwise the next number up is
        // tried.
        if (StoredValue::Integer(holders.GetFieldValue(value, 0)) == 0) {
            number = static_cast<int>(next);
            break;
        }
    }
    return true;
}

bool CoilWrites::FindTakenTube(CDbConnection& connection, int coilId, const std::vector<QPoint>& tubes,
                               std::optional<QPoint>& taken)
{
    // Gathers every tube of the coil that matches a given place, over all batches, before any is
    // picked. With 250 tubes the loop runs three queries, of 100, 100 and 50 terms; with none it
    // runs no query and reports no tube taken.
    QSet<QPair<int, int>> stored;
    for (std::size_t start = 0; start < tubes.size(); start += kTubesPerQuery) {
        // Each term whole, so that each is one look-up in the coil's tube index.
        QString sql = QStringLiteral("SELECT X, Y FROM COORDINATE WHERE ");
        const std::size_t end = std::min(tubes.size(), start + kTubesPerQuery);
        for (std::size_t i = start; i < end; ++i)
            sql += QStringLiteral("%1(IDBATTERIA = %2 AND X = %3 AND Y = %4)")
                       .arg(i == start ? "" : " OR ")
                       .arg(coilId)
                       .arg(tubes[i].x())
                       .arg(tubes[i].y());
        CDbRecordset rows(&connection);
        if (!rows.Open(adOpenStatic, sql, adLockReadOnly, adCmdText))
            return false;
        for (; !rows.IsEOF(); rows.MoveNext())
            stored.insert({ReadInt(rows, 0), ReadInt(rows, 1)});
    }
    taken.reset();
    // The first taken tube is picked in the caller's order, not in the order the database returned
    // the rows.
    const auto found = std::find_if(tubes.begin(), tubes.end(),
                                    [&](const QPoint& tube) { return stored.contains({tube.x(), tube.y()}); });
    if (found != tubes.end())
        taken = *found;
    return true;
}

bool CoilWrites::CoilExists(CDbConnection& connection, int coilId, bool& exists)
{
    std::optional<QSize> size;
    if (!ReadCoilSize(connection, coilId, size))
        return false;
    exists = size.has_value();
    return true;
}

bool CoilWrites::ReadCoilSize(CDbConnection& connection, int coilId, std::optional<QSize>& size)
{
    CDbRecordset rows(&connection);
    if (!rows.Open(adOpenStatic,
                   QStringLiteral("SELECT NUMRANGHI, NUMTUBI FROM TIPI_BATTERIE WHERE IDBATTERIA = %1").arg(coilId),
                   adLockReadOnly, adCmdText))
        return false;
    size.reset();
    // Read as the document reads the sizes it shows.
    Variant rowCount, tubeCount;
    // Without a row, `size` stays empty while the method still answers true; AppendCircuit reads
    // that as the coil being gone.
    if (!rows.IsEOF())
        size = QSize(StoredValue::Integer(rows.GetFieldValue(rowCount, 0)),
                     StoredValue::Integer(rows.GetFieldValue(tubeCount, 1)));
    return true;
}

std::optional<QPoint> CoilWrites::FirstOutside(const std::vector<QPoint>& tubes, const QSize& size)
{
    const auto found = std::find_if(tubes.begin(), tubes.end(), [&](const QPoint& tube) {
        // Rows are the width and tubes the height, both counted from 1: in a coil of 4 rows and 10
        // tubes, (5, 3) and (2, 0) are outside and (4, 10) is inside.
        return tube.x() < 1 || tube.x() > size.width() || tube.y() < 1 || tube.y() > size.height();
    });
    return found == tubes.end() ? std::nullopt : std::optional<QPoint>(*found);
}

bool CoilWrites::ReadCircuits(CDbConnection& connection, int coilId, StoredCircuits& circuits)
{
    CDbRecordset rows(&connection);
    if (!rows.Open(adOpenStatic,
                   QStringLiteral("SELECT NUMCIRC, X, Y FROM COORDINATE WHERE IDBATTERIA = %1 ORDER BY IDCOORDINATA")
                       .arg(coilId),
                   adLockReadOnly, adCmdText))
        return false;
    // NUMCIRC, X and Y are fields 0, 1 and 2 of the query above.
    circuits = CircuitsOfRows(*rows.GetInterface(), 0, 1, 2);
    return true;
}

CoilWrites::StoredCircuits CoilWrites::CircuitsOfRows(const AdoRecordset& rows, int numberField, int xField,
                                                      int yField)
{
    StoredCircuits circuits;
    const long count = rows.GetRecordCount();
    for (long row = 0; row < count; ++row) {
        // A run ends where the value stored changes, whatever it reads as:
        // "2x" is not circuit 2.
        const Variant& circuit = rows.ValueAt(row, numberField);
        // `runs` and `numbers` grow together, one number per run, and the row == 0 test keeps
        // back() off an empty vector. Rows stored under 1, 1, 2, 1 make three runs, numbered 1, 2
        // and 1.
        if (row == 0 || !circuits.numbers.back().Is(circuit)) {
            circuits.runs.emplace_back();
            circuits.numbers.emplace_back(circuit);
        }
        circuits.runs.back().emplace_back(StoredValue::Integer(rows.ValueAt(row, xField)),
                                          StoredValue::Integer(rows.ValueAt(row, yField)));
    }
    return circuits;
}

std::vector<QPoint> CoilWrites::TubesShownUnder(const StoredCircuitNumber& number, const Circuits& runs,
                                                const Numbers& numbers)
{
    std::vector<QPoint> tubes;
    // Bounded by both vectors, so runs beyond the end of `numbers` are skipped. For runs numbered
    // 1, 2, 1, circuit 1 is the first run followed by the third.
    for (std::size_t run = 0; run < runs.size() && run < numbers.size(); ++run)
        if (numbers[run] == number)
            tubes.insert(tubes.end(), runs[run].begin(), runs[run].end());
    return tubes;
}

CoilWrites::Numbers CoilWrites::NumbersShown(const Numbers& numbers)
{
    Numbers shown = numbers;
    std::sort(shown.begin(), shown.end());
    // std::unique drops only adjacent equals, which is why the sort comes first: numbers 1, 2, 1
    // give 1, 2.
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    return shown;
}

// An empty `stored` never matches, even when no run is stored under `number` either.
bool CoilWrites::IsShownCircuit(const StoredCircuitNumber& number, const std::vector<QPoint>& stored,
                                const Circuits& runs, const Numbers& numbers)
{
    // Matched by the value the rows are stored under, never by position:
    // the numbers shown may have a gap, and one circuit may show as runs.
    return !stored.empty() && stored == TubesShownUnder(number, runs, numbers);
}

bool CoilWrites::ReadCircuit(CDbConnection& connection, int coilId, const StoredCircuitNumber& number,
                             std::vector<QPoint>& tubes)
{
    CDbRecordset rows(&connection);
    // The number is bound as stored rather than formatted into the text, so rows are matched by
    // that exact value, whatever its type.
    if (!rows.Open(adOpenStatic,
                   QStringLiteral("select X,Y from COORDINATE where NUMCIRC IS ? and IDBATTERIA = %1 ORDER BY "
                                  "IDCOORDINATA")
                       .arg(coilId),
                   adLockReadOnly, adCmdText, {number.Stored()}))
        return false;
    tubes.clear();
    for (; !rows.IsEOF(); rows.MoveNext())
        tubes.emplace_back(ReadInt(rows, 0), ReadInt(rows, 1));
    return true;
}

bool CoilWrites::CircuitIsAsShown(CDbConnection& connection, int coilId, const StoredCircuitNumber& number,
                                  const Circuits& runs, const Numbers& numbers, bool& same)
{
    std::vector<QPoint> stored;
    if (!ReadCircuit(connection, coilId, number, stored))
        return false;
    same = IsShownCircuit(number, stored, runs, numbers);
    return true;
}

CoilWrites::Result CoilWrites::AppendCircuit(CDbConnection& connection, int coilId, const std::vector<QPoint>& tubes)
{
    std::optional<QPoint> taken;
    // The check fills `taken` through the capture and turns it into the outcome: a taken tube
    // refuses, a failed read fails. When the coil is gone, a tube is outside or no number is left,
    // the check never runs and `taken` stays empty.
    Result result = AppendCircuit(connection, coilId, tubes, [&] {
        if (!FindTakenTube(connection, coilId, tubes, taken))
            return Outcome::Failed;
        return taken ? Outcome::Refused : Outcome::Stored;
    });
    result.taken = taken;
    return result;
}

CoilWrites::Result CoilWrites::AppendCircuit(CDbConnection& connection, int coilId, const std::vector<QPoint>& tubes,
                                             const std::function<Outcome()>& checkPlaces)
{
    Result result;
    // Starts as Failed, so a false return for any reason other than a refusal, such as a failed
    // read, maps to Failed below.
    Outcome checked = Outcome::Failed;
    const bool kept = EditTransaction::RunOwn(connection, [&] {
        std::optional<QSize> size;
        if (!ReadCoilSize(connection, coilId, size))
            return false;
        if (size)
            result.coilSize = *size;
        result.coilGone = !size;
        result.outside = size ? FirstOutside(tubes, *size) : std::nullopt;
        // Setting `checked` to Refused before returning false makes the outcome Refused rather
        // than Failed; `coilSize` is kept for the caller either way.
        if (result.coilGone || result.outside) {
            checked = Outcome::Refused;
            return false;
        }
        std::optional<int> next;
        if (!NextCircuitNumber(connection, coilId, next))
            return false;
        if (!next) {
            result.noNumberLeft = true;
            checked = Outcome::Refused;
            return false;
        }
        result.number = *next;
        // The caller's check runs after the number is found and inside the same transaction; any
        // outcome but Stored abandons the write and keeps that outcome.
        checked = checkPlaces();
        if (checked != Outcome::Stored)
            return false;
        // The new circuit's own rows: none yet, as its number was just found free.
        CDbRecordset rows(&connection);
        if (!rows.Open(adOpenDynamic,
                       QStringLiteral("Select * from COORDINATE where IDBATTERIA = %1 and NUMCIRC = ?").arg(coilId),
                       adLockOptimistic, adCmdText, {Variant(static_cast<std::int32_t>(result.number))}))
            return false;
        // One row per tube, in the caller's order. A failed Update throws the taken error object
        // as a ComError, so the lambda ends without returning true.
        for (const QPoint& tube : tubes) {
            EditTransaction::Check(rows.AddNew());
            rows.SetFieldValue(QStringLiteral("X"), Variant(static_cast<long>(tube.x())));
            rows.SetFieldValue(QStringLiteral("Y"), Variant(static_cast<long>(tube.y())));
            rows.SetFieldValue(QStringLiteral("NUMCIRC"), Variant(static_cast<long>(result.number)));
            rows.SetFieldValue(QStringLiteral("IDBATTERIA"), Variant(static_cast<long>(coilId)));
            if (!rows.Update())
                throw ErrorInfo::TakeAsComError(E_FAIL);
        }
        return true;
    });
    // A committed run gives Stored, a refusal set by a check gives Refused, and every other end,
    // including a check that answered Failed, gives Failed. A taken tube, for example, gives
    // Refused with `taken` and `number` already filled.
    result.outcome = kept ? Outcome::Stored : checked == Outcome::Refused ? Outcome::Refused : Outcome::Failed;
    return result;
}
