// The data-access layer beside the same work done with bare SQLite calls, on
// the generated database of 10,000 coils of 12 x 60 tubes (720 per coil):
// opening a coil's tubes and walking them, the free-tube filter, and
// storing a 12-tube circuit in one transaction.
#include "bench/BenchDatabase.h"
#include "data/CDbConnection.h"
#include "data/CDbRecordset.h"
#include "data/CoilWrites.h"
#include "platform/database/AdoConnection.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kCoils = 10000;
constexpr int kRows = 12;
constexpr int kTubes = 60;

const QString& DatabasePath()
{
    static const QString path = BenchDatabase::Ensure();
    return path;
}

// The coils visited in turn, spread over the file.
int CoilFor(std::int64_t iteration) { return static_cast<int>((iteration * 7919) % kCoils) + 1; }

struct LayerConnection {
    CDbConnection connection;
    LayerConnection()
    {
        if (!connection.Open(DatabasePath(), QString(), QStringLiteral("SQLite"), QString()))
            throw std::runtime_error("cannot open the bench database");
    }
};

struct BareConnection {
    sqlite3* db = nullptr;
    BareConnection()
    {
        sqlite3_open_v2(QFile::encodeName(DatabasePath()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(db, 5000);
    }
    ~BareConnection() { sqlite3_close(db); }
};

void OpenAndWalk_Layer(benchmark::State& state)
{
    LayerConnection layer;
    std::int64_t i = 0;
    for (auto _ : state) {
        CDbRecordset recordset(&layer.connection);
        recordset.Open(2, BenchDatabase::CoilQuery(CoilFor(i++)), 3, 1);
        long sum = 0;
        Variant value;
        for (; !recordset.IsEOF(); recordset.MoveNext()) {
            sum += recordset.GetFieldValue(value, QStringLiteral("NUMCIRC")).lVal;
            sum += recordset.GetFieldValue(value, QStringLiteral("X")).lVal;
            sum += recordset.GetFieldValue(value, QStringLiteral("Y")).lVal;
        }
        benchmark::DoNotOptimize(sum);
    }
}

void OpenAndWalk_Bare(benchmark::State& state)
{
    BareConnection bare;
    std::int64_t i = 0;
    for (auto _ : state) {
        const QByteArray sql = BenchDatabase::CoilQuery(CoilFor(i++)).toUtf8();
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(bare.db, sql.constData(), -1, &statement, nullptr);
        long sum = 0;
        while (sqlite3_step(statement) == SQLITE_ROW)
            sum += sqlite3_column_int(statement, 2) + sqlite3_column_int(statement, 3) + sqlite3_column_int(statement, 4);
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(sum);
    }
}

// The document's free-tube test: the filter, then clearing it.
void FreeTubeFilter_Layer(benchmark::State& state)
{
    LayerConnection layer;
    CDbRecordset recordset(&layer.connection);
    recordset.Open(2, BenchDatabase::CoilQuery(CoilFor(0)), 3, 1);
    std::int64_t i = 0;
    for (auto _ : state) {
        const int x = static_cast<int>(i % kRows) + 1, y = static_cast<int>((i * 7) % kTubes) + 1;
        ++i;
        const bool taken = recordset.Find(QString::asprintf("X = %d AND Y = %d", x, y));
        recordset.ClearFilter();
        benchmark::DoNotOptimize(taken);
    }
}

void FreeTubeFilter_Bare(benchmark::State& state)
{
    BareConnection bare;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(bare.db, "SELECT 1 FROM COORDINATE WHERE IDBATTERIA = ? AND X = ? AND Y = ?", -1, &statement, nullptr);
    std::int64_t i = 0;
    for (auto _ : state) {
        const int x = static_cast<int>(i % kRows) + 1, y = static_cast<int>((i * 7) % kTubes) + 1;
        ++i;
        sqlite3_bind_int(statement, 1, CoilFor(0));
        sqlite3_bind_int(statement, 2, x);
        sqlite3_bind_int(statement, 3, y);
        const bool taken = sqlite3_step(statement) == SQLITE_ROW;
        sqlite3_reset(statement);
        benchmark::DoNotOptimize(taken);
    }
    sqlite3_finalize(statement);
}

// Storing a drawn circuit: 12 tubes added to the open coil recordset in one
// transaction. Arg 0 rolls the transaction back (the work alone); arg 1
// commits it to disk and removes the rows again outside the timing; arg 2
// commits without waiting for the disk, so that the work is not lost in the
// disk's time.
void StoreCircuit_Layer(benchmark::State& state)
{
    const bool commit = state.range(0) != 0;
    LayerConnection layer;
    if (state.range(0) == 2)
        sqlite3_exec(layer.connection.m_pConnection->Handle(), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    const int coil = CoilFor(1);
    CDbRecordset recordset(&layer.connection);
    recordset.Open(2, BenchDatabase::CoilQuery(coil), 3, 1);
    for (auto _ : state) {
        if (layer.connection.BeginTrans() != S_OK) {
            state.SkipWithError("the transaction did not begin");
            break;
        }
        for (int x = 1; x <= kRows; ++x) {
            recordset.AddNew();
            recordset.SetFieldValue(QStringLiteral("X"), Variant(x));
            recordset.SetFieldValue(QStringLiteral("Y"), Variant(1));
            recordset.SetFieldValue(QStringLiteral("NUMCIRC"), Variant(kTubes + 1));
            recordset.SetFieldValue(QStringLiteral("IDBATTERIA"), Variant(coil));
            if (!recordset.Update()) {
                state.SkipWithError("a tube was not stored");
                break;
            }
        }
        if (commit) {
            layer.connection.CommitTrans();
            state.PauseTiming();
            layer.connection.Execute(QStringLiteral("DELETE FROM COORDINATE WHERE IDBATTERIA = %1 AND NUMCIRC = %2")
                                         .arg(coil).arg(kTubes + 1));
            state.ResumeTiming();
        } else {
            layer.connection.RollbackTrans();
        }
        state.PauseTiming();
        recordset.Requery(); // the snapshot back to the coil's 720 rows
        state.ResumeTiming();
    }
}

void StoreCircuit_Bare(benchmark::State& state)
{
    const bool commit = state.range(0) != 0;
    BareConnection bare;
    if (state.range(0) == 2)
        sqlite3_exec(bare.db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    const int coil = CoilFor(1);
    for (auto _ : state) {
        sqlite3_exec(bare.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(bare.db, "INSERT INTO COORDINATE (X, Y, NUMCIRC, IDBATTERIA) VALUES (?, ?, ?, ?)", -1, &insert,
                           nullptr);
        for (int x = 1; x <= kRows; ++x) {
            sqlite3_bind_int(insert, 1, x);
            sqlite3_bind_int(insert, 2, 1);
            sqlite3_bind_int(insert, 3, kTubes + 1);
            sqlite3_bind_int(insert, 4, coil);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        if (commit) {
            sqlite3_exec(bare.db, "COMMIT", nullptr, nullptr, nullptr);
            state.PauseTiming();
            const QByteArray cleanup = QStringLiteral("DELETE FROM COORDINATE WHERE IDBATTERIA = %1 AND NUMCIRC = %2")
                                           .arg(coil).arg(kTubes + 1).toUtf8();
            sqlite3_exec(bare.db, cleanup.constData(), nullptr, nullptr, nullptr);
            state.ResumeTiming();
        } else {
            sqlite3_exec(bare.db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
}

// The program's store of a drawn circuit: in its own transaction the next
// number and the tubes' places read from the database, then the 12 rows, and
// the commit. Circuit 60 of the coil is set aside for the run, so that its
// tubes are free and the new circuit takes number 60 among the other 708 rows;
// the rows are removed again outside the timing. Its twins are
// StoreCircuit_Bare/1 and, with the commit not waiting for the disk, /2.
void StoreCircuit_Checked(benchmark::State& state)
{
    LayerConnection layer;
    if (state.range(0) == 2)
        sqlite3_exec(layer.connection.m_pConnection->Handle(), "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    const int coil = CoilFor(1);
    const auto exec = [&](const QString& sql) { layer.connection.Execute(sql.arg(coil)); };
    exec(QStringLiteral("UPDATE COORDINATE SET IDBATTERIA = -%1 WHERE IDBATTERIA = %1 AND NUMCIRC = 60"));
    std::vector<QPoint> tubes;
    for (int x = 1; x <= kRows; ++x)
        tubes.emplace_back(x, kTubes);
    for (auto _ : state) {
        const CoilWrites::Result stored = CoilWrites::AppendCircuit(layer.connection, coil, tubes);
        if (stored.outcome != CoilWrites::Outcome::Stored || stored.number != 60) {
            state.SkipWithError("the circuit was not stored as circuit 60");
            break;
        }
        state.PauseTiming();
        exec(QStringLiteral("DELETE FROM COORDINATE WHERE IDBATTERIA = %1 AND NUMCIRC = 60"));
        state.ResumeTiming();
    }
    exec(QStringLiteral("UPDATE COORDINATE SET IDBATTERIA = %1 WHERE IDBATTERIA = -%1"));
}

} // namespace

BENCHMARK(OpenAndWalk_Layer)->Unit(benchmark::kMicrosecond);
BENCHMARK(OpenAndWalk_Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(FreeTubeFilter_Layer)->Unit(benchmark::kMicrosecond);
BENCHMARK(FreeTubeFilter_Bare)->Unit(benchmark::kMicrosecond);
BENCHMARK(StoreCircuit_Layer)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(StoreCircuit_Bare)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(StoreCircuit_Checked)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
