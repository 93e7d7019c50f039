// The coil search with no filter over the generated 10,000-coil database,
// until the result grid holds every row, beside the same query walked with
// bare SQLite calls reading every column.
#include "bench/BenchDatabase.h"
#include "data/CDbConnection.h"
#include "data/CVumoDoc.h"
#include "dialogs/CDlgRicercaBat.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>

namespace {

// The row count both benchmarks expect: a grid or query holding any other count marks the run as
// an error instead of a timing.
constexpr int kCoils = 10000;

const QString& DatabasePath()
{
    // The function-local static runs BenchDatabase::Ensure only on the first call, so both
    // benchmarks share one database file and its creation happens outside their timed loops.
    static const QString path = BenchDatabase::Ensure();
    return path;
}

void Search_Dialog(benchmark::State& state)
{
    CDbConnection connection;
    if (!connection.Open(DatabasePath(), QString(), QStringLiteral("SQLite"), QString()))
        throw std::runtime_error("cannot open the bench database");
    // The dialog reads the global connection, so it is pointed at the local one here and the
    // previous pointer is put back once the dialog and document have been destroyed.
    CDbConnection* const previous = g_pConnection;
    g_pConnection = &connection;
    {
        CVumoDoc document;
        CDlgRicercaBat dialog(document);
        dialog.Create();
        for (auto _ : state) {
            // Each iteration reruns the unfiltered search and refills the grid.
            dialog.OnFilter();
            if (dialog.m_grid.GetRowCount() != kCoils)
                state.SkipWithError("the grid does not hold every coil");
            // Reading one cell of the filled grid keeps the work from being dropped as unused.
            benchmark::DoNotOptimize(dialog.m_grid.GetValueRowCol(kCoils, 16));
        }
        dialog.EndDialog(IDCANCEL);
    }
    g_pConnection = previous;
    // For example, 40 iterations report 400,000 coils processed.
    state.SetItemsProcessed(state.iterations() * kCoils);
}

void Search_BareSqlite(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(DatabasePath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    // The dialog's own search text with all three arguments zero, so both benchmarks run the same
    // query. It is prepared again in every iteration.
    const QByteArray sql = CDlgRicercaBat::SearchSql(0, 0, 0).toUtf8();
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr);
        int rows = 0;
        double sum = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ++rows;
            // Each row's 16 columns are read by storage type: integers and floats are added, text
            // adds its byte length, and other types add nothing. The sum is then fed to
            // DoNotOptimize so the reads stay.
            for (int col = 0; col < 16; ++col) {
                switch (sqlite3_column_type(statement, col)) {
                case SQLITE_INTEGER:
                    sum += sqlite3_column_int(statement, col);
                    break;
                case SQLITE_FLOAT:
                    sum += sqlite3_column_double(statement, col);
                    break;
                case SQLITE_TEXT:
                    sum += sqlite3_column_bytes(statement, col);
                    break;
                default:
                    break;
                }
            }
        }
        sqlite3_finalize(statement);
        if (rows != kCoils)
            state.SkipWithError("the query does not return every coil");
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kCoils);
}

} // namespace

BENCHMARK(Search_Dialog)->Unit(benchmark::kMillisecond);
BENCHMARK(Search_BareSqlite)->Unit(benchmark::kMillisecond);
