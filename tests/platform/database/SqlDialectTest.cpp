/*
 * Checks that ToSqlite rewrites Access-style statements into text SQLite accepts. Each case is
 * held to an exact output string and then prepared on an open scratch database. DELETE loses its
 * "*", and INSERT ... SELECT without a column list gains one built from the select's output names.
 * Text SQLite already takes passes through untouched. QuoteName turns bracketed or bare names into
 * double-quoted identifiers.
 */
#include "platform/database/SqlDialect.h"
#include "support/ScratchDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct Translation {
    const char* access;
    const char* sqlite;
};

// Every parameter gets its own scratch database, opened read-write in SetUp and closed in
// TearDown; ToSqlite receives this connection.
class SqlDialectTranslation : public ::testing::TestWithParam<Translation> {
protected:
    void SetUp() override { ASSERT_EQ(sqlite3_open_v2(database.databasePath().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK); }
    void TearDown() override { sqlite3_close(db); }
    ScratchDatabase database;
    sqlite3* db = nullptr;
};

} // namespace

TEST_P(SqlDialectTranslation, GivesSQLiteWhatItLacks)
{
    const QString sqlite = SqlDialect::ToSqlite(QString::fromUtf8(GetParam().access), db);
    EXPECT_EQ(sqlite.toStdString(), GetParam().sqlite);
    // What comes out is SQLite's own.
    sqlite3_stmt* statement = nullptr;
    // Preparing fails if any named table or column is absent from the scratch database. That makes
    // this step check the text against its schema as well as its syntax.
    EXPECT_EQ(sqlite3_prepare_v2(db, sqlite.toUtf8().constData(), -1, &statement, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Finalizing a null statement is a no-op in SQLite, so a failed prepare needs no separate
    // path.
    sqlite3_finalize(statement);
}

// In the DELETE cases, the "*" goes together with one blank before it, and leading blanks and
// keyword case are kept. For INSERT, the column list takes the alias after AS or the name after a
// table prefix, as in [COORDINATE].X giving "X". The keywords become "INSERT INTO" when a list is
// added.
INSTANTIATE_TEST_SUITE_P(
    SqlDialect, SqlDialectTranslation,
    ::testing::Values(
        Translation{"DELETE * FROM COORDINATE WHERE IDBATTERIA = 3", "DELETE FROM COORDINATE WHERE IDBATTERIA = 3"},
        Translation{"  delete  *  from [QUAMBORI MULTIPLI] where X = 1", "  delete from [QUAMBORI MULTIPLI] where X = 1"},
        Translation{"DELETE from COORDINATE where NUMCIRC = 2", "DELETE from COORDINATE where NUMCIRC = 2"},
        // Access matches the select's columns to the table's by name.
        Translation{"INSERT INTO COORDINATE SELECT 7 AS IDBATTERIA, NUMCIRC, X,Y FROM COORDINATE WHERE IDBATTERIA = 3 "
                    "ORDER BY NUMCIRC, IDCOORDINATA",
                    "INSERT INTO COORDINATE (\"IDBATTERIA\", \"NUMCIRC\", \"X\", \"Y\") SELECT 7 AS IDBATTERIA, NUMCIRC, "
                    "X,Y FROM COORDINATE WHERE IDBATTERIA = 3 ORDER BY NUMCIRC, IDCOORDINATA"},
        Translation{"insert into [QUAMBORI MULTIPLI] select IDBATTERIA, [COORDINATE].X from COORDINATE",
                    "INSERT INTO [QUAMBORI MULTIPLI] (\"IDBATTERIA\", \"X\") select IDBATTERIA, [COORDINATE].X from COORDINATE"},
        // Texts SQLite takes as they are stay as they are.
        Translation{"INSERT INTO [QUAMBORI MULTIPLI] (IDBATTERIA, X) SELECT IDBATTERIA, X FROM COORDINATE",
                    "INSERT INTO [QUAMBORI MULTIPLI] (IDBATTERIA, X) SELECT IDBATTERIA, X FROM COORDINATE"},
        Translation{"UPDATE COORDINATE SET y = 5 - Y WHERE IDBATTERIA = 1", "UPDATE COORDINATE SET y = 5 - Y WHERE IDBATTERIA = 1"},
        Translation{"Select * from [TIPI_QUAMBORI]", "Select * from [TIPI_QUAMBORI]"}));

TEST(SqlDialect, QuotesNamesWithOrWithoutBrackets)
{
    EXPECT_EQ(SqlDialect::QuoteName(QStringLiteral("[QUAMBORI MULTIPLI - TESTA]")), "\"QUAMBORI MULTIPLI - TESTA\"");
    EXPECT_EQ(SqlDialect::QuoteName(QStringLiteral("TIPI_BATTERIE")), "\"TIPI_BATTERIE\"");
    // An embedded double quote is doubled inside the quoted name.
    EXPECT_EQ(SqlDialect::QuoteName(QStringLiteral("A\"B")), "\"A\"\"B\"");
}
