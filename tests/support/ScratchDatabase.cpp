/*
 * Builds and queries a throwaway SQLite database in a temporary folder. Each helper opens its own
 * connection through Handle and closes it on return, so no connection stays open between calls.
 * The constructor creates the file, optionally loads the schema and writes the data-link file
 * naming it. Errors fail the current test through ADD_FAILURE instead of stopping it.
 */
#include "support/ScratchDatabase.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct Handle {
    sqlite3* db = nullptr;
    explicit Handle(const QString& path)
    {
        if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
            ADD_FAILURE() << "cannot open " << path.toStdString();
    }
    ~Handle() { sqlite3_close(db); }
};

QString readSchema()
{
    QFile file(QStringLiteral(SPIRENCO_SCHEMA_FILE));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "cannot read the schema " << SPIRENCO_SCHEMA_FILE;
    // After a failed open this returns an empty string, so the schema step runs no SQL.
    return QString::fromUtf8(file.readAll());
}

} // namespace

ScratchDatabase::ScratchDatabase(Contents contents)
{
    // Opening the path creates the file, so even Contents::Empty leaves an empty database behind.
    Handle handle(databasePath());
    if (contents == Contents::Schema)
        exec(readSchema());
    writeUdl(udlPath(), QStringLiteral("Provider=SQLite;Data Source=%1").arg(databasePath()));
}

ScratchDatabase::~ScratchDatabase()
{
    if (!m_previousFolder.isEmpty())
        QDir::setCurrent(m_previousFolder);
}

QString ScratchDatabase::databasePath() const { return m_dir.filePath(QStringLiteral("quambori.mdb")); }

QString ScratchDatabase::udlPath() const { return m_dir.filePath(QStringLiteral("Quambori.udl")); }

void ScratchDatabase::exec(const QString& sql) const
{
    Handle handle(databasePath());
    char* error = nullptr;
    if (sqlite3_exec(handle.db, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        ADD_FAILURE() << "SQL failed: " << (error ? error : "?") << "\n" << sql.toStdString();
        sqlite3_free(error);
    }
}

QString ScratchDatabase::scalar(const QString& sql) const
{
    Handle handle(databasePath());
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle.db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "SQL failed: " << sqlite3_errmsg(handle.db) << "\n" << sql.toStdString();
        return {};
    }
    QString result;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        result = sqlite3_column_type(statement, 0) == SQLITE_NULL
            ? QStringLiteral("NULL")
            : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    return result;
}

int ScratchDatabase::addCoil(int rows, int tubes, int circuits, int connectionPosition, int staggered,
                             int secondRowUp, int circuitType, int headerPosition) const
{
    // Placeholders follow column order, not parameter order: %6 is headerPosition, %7 circuitType,
    // %8 secondRowUp; pitches, orientation, length and fin pitch are fixed.
    exec(QStringLiteral(
             "INSERT INTO TIPI_BATTERIE (DESCRIZIONE, NUMRANGHI, NUMTUBI, NUMQUAMBORI, DISTUBI, DISRANGHI, "
             "POSATTACCHI, SFALSATA, ORIZZONTALE, LUNGHEZZA, PASALETTE, POSCOLLETTORE, TIPOQUAMBORO, "
             "SFALSATOALTO) VALUES ('Test coil', %1, %2, %3, 25.0, 21.65, %4, %5, 2, 1000, 2.1, %6, %7, %8)")
             .arg(rows).arg(tubes).arg(circuits).arg(connectionPosition).arg(staggered)
             .arg(headerPosition).arg(circuitType).arg(secondRowUp));
    // The id is the largest IDBATTERIA after the insert; with ids 1 and 2 present, the new coil
    // gets 3 and 3 is returned.
    return scalar(QStringLiteral("SELECT MAX(IDBATTERIA) FROM TIPI_BATTERIE")).toInt();
}

void ScratchDatabase::enter()
{
    // Only the first call saves the folder, so entering twice still restores the one from before.
    if (m_previousFolder.isEmpty())
        m_previousFolder = QDir::currentPath();
    QDir::setCurrent(folder());
}

void ScratchDatabase::writeUdl(const QString& udlPath, const QString& initString)
{
    QFile file(udlPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ADD_FAILURE() << "cannot write " << udlPath.toStdString();
        return;
    }
    const QString text = QStringLiteral("[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n")
        + initString + QStringLiteral("\r\n");
    // The bytes start with the UTF-16LE mark FF FE, then each UTF-16 unit low byte first; e.g. 'P'
    // (0x0050) becomes 50 00.
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar c : text) {
        const char16_t unit = c.unicode();
        bytes.append(char(unit & 0xFF));
        bytes.append(char(unit >> 8));
    }
    file.write(bytes);
}
