#pragma once
// A real SQLite coil database made for one test: a temporary folder holding
// the database file (created from the project's schema) and a Quambori.udl
// that names it. Optionally the test runs inside that folder, as the program
// does, and returns to the previous folder afterwards.

#include <QString>
#include <QTemporaryDir>

struct sqlite3;

class ScratchDatabase {
public:
    enum class Contents { Schema, Empty };
    explicit ScratchDatabase(Contents contents = Contents::Schema);
    ~ScratchDatabase();

    QString folder() const { return m_dir.path(); }
    QString databasePath() const;
    QString udlPath() const;

    // Runs SQL straight on the file (fixtures and checks); fails the test on error.
    void exec(const QString& sql) const;
    // The first column of the first row of a query, as text ("" when no row, "NULL" for NULL).
    QString scalar(const QString& sql) const;
    long long count(const QString& sql) const { return scalar(sql).toLongLong(); }
    // Inserts a coil type with the given grid and returns its id.
    int addCoil(int rows, int tubes, int circuits, int connectionPosition = 1, int staggered = 1,
                int secondRowUp = 0, int circuitType = 1, int headerPosition = 1) const;

    // Makes the folder the current one until the object is destroyed.
    void enter();

    // Writes a data-link file in the standard layout (UTF-16LE with a BOM).
    static void writeUdl(const QString& udlPath, const QString& initString);

private:
    QTemporaryDir m_dir;
    QString m_previousFolder;
};
