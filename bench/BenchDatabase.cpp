/*
 * Builds a SQLite coil database from the schema file for the benchmarks and reads coils back from
 * it. Ensure names the file after the shape, or after a digest of the schema, and builds it only
 * when it is missing; Build fills it in one transaction. OpenFirstCoil opens coil 1 through the
 * document, while ReadCircuitsBare turns a coil query into circuits with bare SQLite calls.
 */
#include "bench/BenchDatabase.h"

#include "data/CVumoDoc.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <stdexcept>

namespace {

// Lets SQLITE_ROW and SQLITE_DONE pass along with SQLITE_OK, so step results can be checked too;
// any other code throws with SQLite's message for the connection.
void Check(int result, sqlite3* db, const char* what)
{
    if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

// The SQL text is the error label, so a failed prepare names its statement.
sqlite3_stmt* Prepare(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr), db, sql);
    return statement;
}

void Build(const BenchDatabase::Shape& shape, const QString& path)
{
    QFile schemaFile(QStringLiteral(SPIRENCO_SCHEMA_FILE));
    if (!schemaFile.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the schema");
    const QByteArray schema = schemaFile.readAll();

    // Removes a leftover from a cut-short build so the schema runs on a new file.
    QFile::remove(path);
    sqlite3* db = nullptr;
    Check(sqlite3_open(QFile::encodeName(path).constData(), &db), db, "open");
    // Speed over safety while building a throw-away file.
    Check(sqlite3_exec(db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr, nullptr), db, "pragmas");
    Check(sqlite3_exec(db, schema.constData(), nullptr, nullptr, nullptr), db, "schema");
    // Drops any coil rows the schema script inserted, resets the AUTOINCREMENT counters and opens
    // the one transaction that holds every insert.
    Check(sqlite3_exec(db, "DELETE FROM TIPI_BATTERIE; DELETE FROM sqlite_sequence; BEGIN", nullptr, nullptr, nullptr), db,
          "begin");

    sqlite3_stmt* coil = Prepare(db, "INSERT INTO TIPI_BATTERIE (IDBATTERIA, DESCRIZIONE, NUMRANGHI, NUMTUBI, NUMQUAMBORI, "
                                     "DISTUBI, DISRANGHI, POSATTACCHI, SFALSATA, ORIZZONTALE, LUNGHEZZA, PASALETTE, "
                                     "POSCOLLETTORE, TIPOQUAMBORO, SFALSATOALTO) "
                                     "VALUES (?, ?, ?, ?, ?, 25.0, 21.65, 1, 1, 2, 1000, 2.1, 1, 1, 0)");
    sqlite3_stmt* tube = Prepare(db, "INSERT INTO COORDINATE (IDBATTERIA, NUMCIRC, X, Y) VALUES (?, ?, ?, ?)");
    for (int id = 1; id <= shape.coils; ++id) {
        const QByteArray description = QStringLiteral("Bench coil %1").arg(id).toUtf8();
        sqlite3_bind_int(coil, 1, id);
        sqlite3_bind_text(coil, 2, description.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(coil, 3, shape.rows);
        sqlite3_bind_int(coil, 4, shape.tubes);
        sqlite3_bind_int(coil, 5, shape.circuits);
        Check(sqlite3_step(coil), db, "coil");
        sqlite3_reset(coil);
        // Circuit c holds the tubes (x, c) for x = 1..rows, so each coil gets circuits * rows tube
        // rows, 60 * 12 = 720 by default.
        for (int circuit = 1; circuit <= shape.circuits; ++circuit) {
            for (int x = 1; x <= shape.rows; ++x) {
                sqlite3_bind_int(tube, 1, id);
                sqlite3_bind_int(tube, 2, circuit);
                sqlite3_bind_int(tube, 3, x);
                sqlite3_bind_int(tube, 4, circuit);
                Check(sqlite3_step(tube), db, "tube");
                sqlite3_reset(tube);
            }
        }
    }
    sqlite3_finalize(coil);
    sqlite3_finalize(tube);
    // ANALYZE stores index statistics for the query planner; the journal mode returns to SQLite's
    // default DELETE.
    Check(sqlite3_exec(db, "COMMIT; ANALYZE; PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr), db, "commit");
    sqlite3_close(db);
}

} // namespace

QString BenchDatabase::Ensure(const Shape& shape, const QString& path)
{
    // Path /tmp/b.db with shape {1, 12, 60, 60} gives /tmp/b.db.1x12x60x60, while the default
    // shape keeps /tmp/b.db.
    const QString named = QStringLiteral("%1.%2x%3x%4x%5").arg(path).arg(shape.coils).arg(shape.rows).arg(shape.tubes)
                              .arg(shape.circuits);
    // The default shape keeps the plain name; another shape gets its own file.
    const Shape standard;
    const QString target = shape.coils == standard.coils && shape.rows == standard.rows && shape.tubes == standard.tubes
            && shape.circuits == standard.circuits
        ? path
        : named;
    // An existing file is returned without checking its contents against the shape.
    if (QFileInfo::exists(target))
        return target;
    // Renaming only after Build returns means a build that throws never leaves a file at the
    // target name.
    const QString building = target + QStringLiteral(".building");
    Build(shape, building);
    if (!QFile::rename(building, target))
        throw std::runtime_error("cannot move the built database into place");
    return target;
}

QString BenchDatabase::Ensure()
{
    // A file built from another schema (other indexes) is not taken for this one.
    QFile schema(QStringLiteral(SPIRENCO_SCHEMA_FILE));
    if (!schema.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the schema");
    // The first 8 hex digits of the schema's SHA-1 name the file, so editing the schema selects a
    // new one.
    const QByteArray digest = QCryptographicHash::hash(schema.readAll(), QCryptographicHash::Sha1).toHex().left(8);
    return Ensure(Shape(), QStringLiteral("/tmp/spirenco-bench-%1.db").arg(QString::fromLatin1(digest)));
}

QString BenchDatabase::CoilQuery(int coil)
{
    return QStringLiteral("Select * from COORDINATE where IDBATTERIA = %1 order by IDCOORDINATA").arg(coil);
}

void BenchDatabase::OpenFirstCoil(CVumoDoc& doc, const QString& path, const Shape& shape)
{
    doc.m_connection.Open(path, QString(), QStringLiteral("SQLite"), QString());
    doc.OpenCoil(1);
    // These match the SFALSATA, POSATTACCHI, POSCOLLETTORE and SFALSATOALTO values Build writes
    // for every coil, and are set before UpdateStaggerSide and LoadCircuits run.
    doc.m_rowCount = shape.rows;
    doc.m_tubeCount = shape.tubes;
    doc.m_circuitCount = shape.circuits;
    doc.m_staggered = 1;
    doc.m_connectionPosition = 1;
    doc.m_headerPosition = 1;
    doc.m_secondRowUp = 0;
    doc.UpdateStaggerSide();
    doc.LoadCircuits();
}

void BenchDatabase::ReadCircuitsBare(sqlite3* db, const QByteArray& coilQuery,
                                     std::vector<std::vector<QPoint>>& circuits)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, coilQuery.constData(), -1, &statement, nullptr);
    circuits.clear();
    // -1 makes the first row open a circuit; after that a new one starts whenever NUMCIRC changes,
    // so circuits 1, 1, 2, 2 give two circuits of two points, and no rows give none.
    int current = -1;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // Columns 2, 3 and 4 are taken as circuit, x and y, which ties this to COORDINATE's column
        // order in the schema.
        const int circuit = sqlite3_column_int(statement, 2);
        if (circuit != current) {
            circuits.emplace_back();
            current = circuit;
        }
        circuits.back().emplace_back(sqlite3_column_int(statement, 3), sqlite3_column_int(statement, 4));
    }
    sqlite3_finalize(statement);
}
