/*
 * Opens the coil database read-only, runs SQLite's integrity check, and then tests the coordinate
 * and multi-circuit tables with a set of queries. Each query's rows come back through ReadRows as
 * Row records, and every broken rule adds one line to a list. The result is those lines joined by
 * newlines, empty when nothing broke. A database that will not open gives only the one "cannot
 * open" line.
 */
#include "support/CoilInvariants.h"

#include <QMap>
#include <algorithm>
#include <QSet>
#include <QStringList>
#include <sqlite3.h>
#include <vector>

namespace {

// Queries that count rows reuse the fields: circuit holds COUNT(*), and coil may hold a set id.
struct Row {
    int coil;
    int circuit;
    int x;
    int y;
};

// Every column is read as an int. A query that fails to prepare adds a "cannot read" line and
// returns no rows, so its check finds nothing further to report.
std::vector<Row> ReadRows(sqlite3* db, const char* sql, QStringList& problems)
{
    std::vector<Row> rows;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        problems << QStringLiteral("cannot read: %1").arg(QString::fromUtf8(sqlite3_errmsg(db)));
        return rows;
    }
    while (sqlite3_step(statement) == SQLITE_ROW)
        rows.push_back({sqlite3_column_int(statement, 0), sqlite3_column_int(statement, 1),
                        sqlite3_column_int(statement, 2), sqlite3_column_int(statement, 3)});
    sqlite3_finalize(statement);
    return rows;
}

} // namespace

QString CoilInvariants::Problems(const QString& databasePath)
{
    QStringList problems;
    sqlite3* db = nullptr;
    // SQLite can allocate a handle even when opening fails, so it is closed before returning.
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return QStringLiteral("cannot open %1").arg(databasePath);
    }

    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    // When the file is sound, integrity_check's first row is the single word "ok".
    if (sqlite3_step(check) != SQLITE_ROW
        || QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) != QLatin1String("ok"))
        problems << QStringLiteral("integrity check failed");
    sqlite3_finalize(check);

    // Per coil: the circuits in the order their runs start, and every tube.
    QMap<int, std::vector<int>> runs;
    QMap<int, QSet<QPair<int, int>>> tubes;
    // Rows come ordered by coil and then IDCOORDINATA. A new run starts whenever a row's circuit
    // differs from the one before it, so a circuit split into two stretches shows up as two runs.
    for (const Row& row : ReadRows(db, "SELECT IDBATTERIA, NUMCIRC, X, Y FROM COORDINATE ORDER BY IDBATTERIA, "
                                       "IDCOORDINATA",
                                   problems)) {
        std::vector<int>& coilRuns = runs[row.coil];
        if (coilRuns.empty() || coilRuns.back() != row.circuit)
            coilRuns.push_back(row.circuit);
        // A tube position seen a second time within the same coil is reported rather than added
        // again.
        if (!tubes[row.coil].contains({row.x, row.y}))
            tubes[row.coil].insert({row.x, row.y});
        else
            problems << QStringLiteral("coil %1: row %2, tube %3 is in two circuits").arg(row.coil).arg(row.x).arg(row.y);
    }
    for (auto coil = runs.cbegin(); coil != runs.cend(); ++coil) {
        std::vector<int> sorted = coil.value();
        std::sort(sorted.begin(), sorted.end());
        // The sorted runs must be exactly 1..n. For example, runs 2 1 2 sort to 1 2 2, and index 2
        // expects 3, so the coil is reported; runs 1 3 fail at index 1.
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            if (sorted[i] != static_cast<int>(i) + 1) {
                QStringList numbers;
                for (int circuit : coil.value())
                    numbers << QString::number(circuit);
                problems << QStringLiteral("coil %1: circuits in row order %2 are not 1..n, each once")
                                .arg(coil.key())
                                .arg(numbers.join(QLatin1Char(' ')));
                // One report per coil is enough, and it lists the runs in row order.
                break;
            }
        }
    }

    // A tube is outside its coil when x or y is below 1 or above the coil's NUMRANGHI or NUMTUBI.
    for (const Row& row : ReadRows(db, "SELECT C.IDBATTERIA, C.NUMCIRC, C.X, C.Y FROM COORDINATE C JOIN "
                                       "TIPI_BATTERIE T ON T.IDBATTERIA = C.IDBATTERIA WHERE C.X < 1 OR C.Y < 1 OR "
                                       "C.X > T.NUMRANGHI OR C.Y > T.NUMTUBI",
                                   problems))
        problems << QStringLiteral("coil %1: row %2, tube %3 of circuit %4 is outside the coil")
                        .arg(row.coil)
                        .arg(row.x)
                        .arg(row.y)
                        .arg(row.circuit);
    // Coordinate rows whose coil id has no TIPI_BATTERIE row are grouped per coil, and the count
    // tells how many such rows there are.
    for (const Row& row : ReadRows(db, "SELECT IDBATTERIA, COUNT(*), 0, 0 FROM COORDINATE WHERE IDBATTERIA NOT IN "
                                       "(SELECT IDBATTERIA FROM TIPI_BATTERIE) GROUP BY IDBATTERIA",
                                   problems))
        problems << QStringLiteral("coil %1 is not stored, yet %2 circuit rows name it").arg(row.coil).arg(row.circuit);

    // A position appearing more than once within one IDMULTICIRCTESTA set is reported once, with
    // the set id carried in the coil field.
    for (const Row& row : ReadRows(db, "SELECT IDMULTICIRCTESTA, COUNT(*), X, Y FROM [QUAMBORI MULTIPLI] "
                                       "GROUP BY IDMULTICIRCTESTA, X, Y HAVING COUNT(*) > 1",
                                   problems))
        problems << QStringLiteral("set %1: row %2, tube %3 is in two gas circuits").arg(row.coil).arg(row.x).arg(row.y);

    sqlite3_close(db);
    // The problem lines are joined by newlines, one per line, so a sound file gives an empty
    // string.
    return problems.join(QLatin1Char('\n'));
}
