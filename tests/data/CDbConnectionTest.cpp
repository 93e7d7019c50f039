/*
 * Tests how the database connection layer builds its connection text, opens a database directly or
 * through a data-link file, refuses bad links and databases that lack the coil tables, reports
 * failures in message boxes, and runs single-level transactions. The refusal tests build a scratch
 * folder by hand, record every box shown, and compare the folder's files before and after to show
 * that a refused open creates nothing. After a failed open, later actions on the connection or on
 * a recordset fail without further boxes, except for one explanatory box per new action. The last
 * tests use a fixture with an open coil database to check refused statements, multi-statement
 * texts, commit, rollback and closing.
 */
#include "CoilDatabase.h"
#include "data/CDbRecordset.h"
#include "data/EditTransaction.h"
#include "platform/database/AdoConnection.h"

#include <QDir>
#include <QCoreApplication>
#include <QFile>

namespace {

// One row of the connection-text table: the four inputs of BuildConnectionText and the exact text
// it must return.
struct ConnectionTextCase {
    const char* path;
    const char* password;
    const char* provider;
    const char* extra;
    const char* expected;
};

class ConnectionText : public ::testing::TestWithParam<ConnectionTextCase> {};

} // namespace

TEST_P(ConnectionText, IsBuiltFromPathPasswordProviderAndExtra)
{
    const ConnectionTextCase& c = GetParam();
    // The strings are compared in full, so every separator and the order of the parts matter.
    EXPECT_EQ(CDbConnection::BuildConnectionText(c.path, c.password, c.provider, c.extra), QString(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    CDbConnection, ConnectionText,
    ::testing::Values(
        // An empty provider is the Jet one.
        ConnectionTextCase{"C:\\Archivi\\quambori.mdb", "", "", "",
                           "Data Source = C:\\Archivi\\quambori.mdb;Provider=Microsoft.JET.OLEDB.4.0;"},
        ConnectionTextCase{"Quambori.udl", "", "", "", "File Name=Quambori.udl;"},
        // The data-link test is case-sensitive, and looks anywhere in the path.
        ConnectionTextCase{"QUAMBORI.UDL", "", "", "", "Data Source = QUAMBORI.UDL;Provider=Microsoft.JET.OLEDB.4.0;"},
        ConnectionTextCase{"C:\\links.udl\\quambori.mdb", "", "", "", "File Name=C:\\links.udl\\quambori.mdb;"},
        // A password only with exactly the Jet provider's name.
        ConnectionTextCase{"q.mdb", "secret", "", "",
                           "Data Source = q.mdb;Provider=Microsoft.JET.OLEDB.4.0;;Jet OLEDB:Database Password=secret"},
        ConnectionTextCase{"q.mdb", "secret", "Microsoft.Jet.OLEDB.4.0", "",
                           "Data Source = q.mdb;Provider=Microsoft.Jet.OLEDB.4.0;"},
        ConnectionTextCase{"q.mdb", "secret", "SQLite", "", "Data Source = q.mdb;Provider=SQLite;"},
        ConnectionTextCase{"Quambori.udl", "secret", "", "",
                           "File Name=Quambori.udl;;Jet OLEDB:Database Password=secret"},
        // The extra text is appended as it stands, and only to the data-source form.
        ConnectionTextCase{"q.mdb", "", "SQLite", "Mode=Read", "Data Source = q.mdb;Provider=SQLite;Mode=Read"},
        ConnectionTextCase{"Quambori.udl", "", "", "Mode=Read", "File Name=Quambori.udl;"}));

// Both the SQLite provider and an empty one open the file named directly. The UPDATE shows each
// connection can write.
TEST(CDbConnectionOpen, OpensTheDatabaseNamedDirectlyUnderEitherProvider)
{
    ScratchDatabase db;
    MessageBoxRecorder boxes;
    for (const QString& provider : {QStringLiteral("SQLite"), QString()}) {
        CDbConnection connection;
        EXPECT_TRUE(connection.Open(db.databasePath(), QString(), provider, QString()));
        EXPECT_TRUE(connection.Execute(QStringLiteral("UPDATE TIPI_QUAMBORI SET DESCRIZIONE = DESCRIZIONE")));
    }
    EXPECT_TRUE(boxes.shown.empty());
}

namespace {

// One refused data-link case: a name for the report, the link's contents, and the caption and text
// the single box must show.
struct RefusedLink {
    const char* what;
    const char* initString; // {folder} is the scratch folder; null: no data-link file at all
    const char* caption;
    const char* description;
    // How the data-link file is written: as Windows writes it, in UTF-16
    // without the byte-order mark, as binary bytes, or a folder in its place.
    enum class Form { Standard, Utf16WithoutMark, Binary, Folder } form = Form::Standard;
};

class RefusedConnection : public ::testing::TestWithParam<RefusedLink> {};

} // namespace

// Each refusal shows one box naming the cause, creates no file, and leaves
// the layer working quietly on a closed connection.
TEST_P(RefusedConnection, ShowsOneBoxAndCreatesNothing)
{
    // Each run builds its own scratch folder, so no case sees another's files.
    const RefusedLink& c = GetParam();
    ScratchDatabase db;
    db.enter();
    // The scratch database's own link is removed, so the only link is the one this case writes, if
    // any.
    QFile::remove(db.udlPath());
    const QString initString = QString::fromUtf8(c.initString).replace(QStringLiteral("{folder}"), db.folder());
    if (c.initString && c.form == RefusedLink::Form::Standard)
        ScratchDatabase::writeUdl(db.udlPath(), initString);
    if (c.form == RefusedLink::Form::Folder) {
        ASSERT_TRUE(QDir().mkdir(db.udlPath()));
    }
    if (c.form == RefusedLink::Form::Utf16WithoutMark || c.form == RefusedLink::Form::Binary) {
        QFile link(db.udlPath());
        ASSERT_TRUE(link.open(QIODevice::WriteOnly));
        if (c.form == RefusedLink::Form::Utf16WithoutMark)
            link.write(reinterpret_cast<const char*>(initString.utf16()), initString.size() * 2);
        else
            link.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + QByteArray(64, '\x7f'));
    }
    // The file that the "Access file" case's link names. It is written in every case so the file
    // listing compared after the open is the same for all.
    QFile access(QDir(db.folder()).filePath(QStringLiteral("access.mdb")));
    ASSERT_TRUE(access.open(QIODevice::WriteOnly));
    access.write(QByteArray("\0\1\0\0Standard Jet DB\0", 20) + QByteArray(200, '\0'));
    access.close();
    // The files present before the open. The list after must match it exactly.
    const QStringList before = QDir(db.folder()).entryList(QDir::Files);

    MessageBoxRecorder boxes;
    CDbConnection connection;
    // A relative link name, with no password, provider or extra text. The open must fail.
    EXPECT_FALSE(connection.Open(QStringLiteral("Quambori.udl"), QString(), QString(), QString()));
    ASSERT_EQ(boxes.shown.size(), 1u) << c.what;
    EXPECT_EQ(boxes.shown[0].caption, QString(c.caption));
    // Every refusal box starts with the error-number prefix, followed by the cause text.
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral(" Error: -")));
    EXPECT_TRUE(boxes.shown[0].text.contains(QString(c.description))) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(QDir(db.folder()).entryList(QDir::Files), before);

    // On the closed connection a statement fails quietly: the box count stays at one.
    EXPECT_FALSE(connection.Execute(QStringLiteral("DELETE FROM COORDINATE")));
    EXPECT_EQ(boxes.shown.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    CDbConnectionOpen, RefusedConnection,
    ::testing::Values(
        RefusedLink{"no data-link file", nullptr, "Data link", "The data link file \"Quambori.udl\" was not found."},
        RefusedLink{"missing database", "Provider=SQLite;Data Source={folder}/missing.mdb", "Connection",
                    "missing.mdb\" was not found."},
        RefusedLink{"Access file", "Provider=Microsoft.Jet.OLEDB.4.0;Data Source={folder}/access.mdb;Persist Security Info=False",
                    "Connection", "is a Microsoft Access database. This program opens SQLite databases only."},
        RefusedLink{"other provider", "Provider=MSDASQL.1;Data Source={folder}/quambori.mdb", "Connection",
                    "The provider \"MSDASQL.1\" is not available."},
        RefusedLink{"no data source", "Provider=SQLite", "Connection", "names no database file"},
        RefusedLink{"folder as the database", "Provider=SQLite;Data Source={folder}", "Connection",
                    "\" is a folder, not a database file. The connection must name the database file itself."},
        RefusedLink{"data-link file in UTF-16 without a byte-order mark", "Provider=SQLite;Data Source={folder}/quambori.mdb",
                    "Data link", "is written in UTF-16 without a byte-order mark, so its text cannot be read. Save it "
                    "again as Unicode (UTF-16 with a byte-order mark) or as UTF-8.",
                    RefusedLink::Form::Utf16WithoutMark},
        RefusedLink{"binary data-link file", "", "Data link",
                    "is not a text file: it holds binary data instead of a line such as "
                    "\"Provider=SQLite;Data Source=...\".", RefusedLink::Form::Binary},
        RefusedLink{"folder as the data-link file", "", "Data link", "\"Quambori.udl\" is a folder, not a data link file.",
                    RefusedLink::Form::Folder}),
    [](const auto& info) {
        // Test parameter names may hold only letters, digits and underscores, so spaces and
        // hyphens become underscores.
        QString name = QString::fromUtf8(info.param.what);
        name.replace(QLatin1Char(' '), QLatin1Char('_')).replace(QLatin1Char('-'), QLatin1Char('_'));
        return name.toStdString();
    });

TEST(CDbConnectionOpen, ADatabaseThatCouldNotBeOpenedIsSaidOnceInEachActionThatNeedsIt)
{
    ScratchDatabase db;
    db.enter();
    QFile::remove(db.udlPath());
    MessageBoxRecorder boxes;
    CDbConnection connection;
    // The failed open shows its own box here.
    ASSERT_FALSE(connection.Open(QStringLiteral("Quambori.udl"), QString(), QString(), QString()));
    // The failed open answers for the rest of its action.
    CDbRecordset sameAction(&connection);
    ASSERT_EQ(boxes.shown.size(), 1u);

    const QString told = QStringLiteral(
        "No database is open, so this cannot be done. When the program started, the database could not be "
        "opened:\nThe data link file \"Quambori.udl\" was not found.\n\nCorrect the data-link file \"Quambori.udl\" "
        "and start the program again.");
    // Each turn of the loop is a new action. processEvents lets the previous one end, so the
    // recordset built next shows the explanatory box exactly once.
    for (int action = 1; action <= 2; ++action) {
        QCoreApplication::processEvents();
        CDbRecordset recordset(&connection);
        ASSERT_EQ(boxes.shown.size(), 1u + action);
        EXPECT_EQ(boxes.shown.back().caption, "SPIRENCO");
        EXPECT_EQ(boxes.shown.back().text, told);

        // Every operation below fails on the closed connection, and none of them shows a box of
        // its own.
        EXPECT_FALSE(recordset.Open(2, QStringLiteral("Select * from COORDINATE"), 3, 1));
        EXPECT_TRUE(recordset.IsBOF());
        EXPECT_TRUE(recordset.IsEOF());
        EXPECT_FALSE(recordset.Find(QStringLiteral("X = 1 AND Y = 1")));
        recordset.AddNew();
        recordset.SetFieldValue(QStringLiteral("X"), Variant(1));
        EXPECT_FALSE(recordset.Update());
        // BeginTrans reports failure through its return code rather than a box.
        EXPECT_NE(connection.BeginTrans(), S_OK);
        EXPECT_FALSE(connection.Execute(QStringLiteral("DELETE FROM COORDINATE")));
        EXPECT_FALSE(EditTransaction::RunOwn(connection, [] { return true; }));
        // The action still has only the single box added when its recordset was built.
        EXPECT_EQ(boxes.shown.size(), 1u + action);
    }
}

// The fixture supplies an open connection, the scratch database helper and the box recorder these
// tests use.
class CDbConnectionTest : public CoilDatabase {};

TEST_F(CDbConnectionTest, ARefusedStatementShowsTheEnginesMessageAndFails)
{
    // The statement names a table that does not exist. The box shows the engine's own message
    // under its caption, and Execute returns false.
    EXPECT_FALSE(connection.Execute(QStringLiteral("DELETE * FROM NOSUCHTABLE WHERE IDBATTERIA = 1")));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "SQLite");
    EXPECT_EQ(boxes.shown[0].text, " Error: -2147217900 Msg: IDispatch error #3092 "
                                   "Description: no such table: NOSUCHTABLE");
}

TEST_F(CDbConnectionTest, TwoStatementsInOneTextAreRefusedBeforeEitherRuns)
{
    const int coil = db.addCoil(2, 2, 1);
    // Two statements separated by a semicolon are refused as a whole.
    EXPECT_FALSE(connection.Execute(
        QStringLiteral("DELETE FROM TIPI_BATTERIE WHERE IDBATTERIA = %1; DELETE FROM TIPI_QUAMBORI").arg(coil)));
    EXPECT_EQ(boxes.shown.size(), 1u);
    // The coil row is still there, so the first DELETE never ran.
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM TIPI_BATTERIE WHERE IDBATTERIA = %1").arg(coil)), 1);
}

TEST_F(CDbConnectionTest, RollbackLeavesTheDatabaseAsItWasAndCommitKeeps)
{
    const int coil = db.addCoil(2, 2, 1);
    const QString insert = QStringLiteral("INSERT INTO COORDINATE (IDBATTERIA, NUMCIRC, X, Y) VALUES (%1, 1, 1, 1)").arg(coil);
    const QString tubes = QStringLiteral("SELECT COUNT(*) FROM COORDINATE WHERE IDBATTERIA = %1").arg(coil);

    // A rolled-back insert leaves no row: the count below is 0.
    EXPECT_EQ(connection.BeginTrans(), S_OK);
    EXPECT_TRUE(connection.Execute(insert));
    EXPECT_EQ(connection.RollbackTrans(), S_OK);
    EXPECT_EQ(db.count(tubes), 0);

    EXPECT_EQ(connection.BeginTrans(), S_OK);
    // A second BeginTrans while one is open fails, so transactions do not nest.
    EXPECT_NE(connection.BeginTrans(), S_OK); // one level only
    EXPECT_TRUE(connection.Execute(insert));
    EXPECT_EQ(connection.CommitTrans(), S_OK);
    EXPECT_EQ(db.count(tubes), 1);

    // With no transaction open, commit and rollback both fail, and neither shows a box.
    EXPECT_NE(connection.CommitTrans(), S_OK);
    EXPECT_NE(connection.RollbackTrans(), S_OK);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CDbConnectionTest, AnUnfinishedTransactionIsUndoneWhenTheConnectionCloses)
{
    const int coil = db.addCoil(2, 2, 1);
    {
        // A second connection deletes the coil inside a transaction it never finishes. The
        // connection is destroyed at the closing brace.
        CDbConnection other;
        ASSERT_TRUE(other.Open(db.databasePath(), QString(), QStringLiteral("SQLite"), QString()));
        other.BeginTrans();
        other.Execute(QStringLiteral("DELETE * FROM TIPI_BATTERIE WHERE IDBATTERIA = %1").arg(coil));
    }
    // The row survives, so closing the connection rolled back its open transaction.
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM TIPI_BATTERIE WHERE IDBATTERIA = %1").arg(coil)), 1);
}

namespace {

// One non-coil case: how the scratch file starts, an optional statement that shapes it, and the
// end of the expected box text.
struct NotACoilDatabase {
    const char* what;
    ScratchDatabase::Contents contents;
    const char* sql; // run on the file before it is opened; null: none
    const char* description;
};

} // namespace

// The document's database must hold the coil tables: anything else is
// refused with one box, closed again and left exactly as it was.
TEST(CDbConnectionOpen, RefusesADatabaseThatIsNotACoilDatabaseAndChangesNothing)
{
    // An empty file, a database with none of the coil tables, and one missing a single table. The
    // missing tables are named in the order TIPI_BATTERIE, COORDINATE, TIPI_QUAMBORI.
    const NotACoilDatabase cases[] = {
        {"0-byte file", ScratchDatabase::Contents::Empty, nullptr, "is empty (0 bytes): it is not a coil database."},
        {"other database", ScratchDatabase::Contents::Empty, "CREATE TABLE NOTES (ID INTEGER)",
         "is not a coil database: it lacks the tables TIPI_BATTERIE, COORDINATE, TIPI_QUAMBORI."},
        {"one table missing", ScratchDatabase::Contents::Schema, "DROP TABLE TIPI_QUAMBORI",
         "is not a coil database: it lacks the table TIPI_QUAMBORI."},
    };
    for (const NotACoilDatabase& c : cases) {
        ScratchDatabase db(c.contents);
        db.enter();
        if (c.sql)
            db.exec(QString::fromUtf8(c.sql));
        // The file's bytes are read before the open, so any change made by the refused open can be
        // detected.
        QFile file(db.databasePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        MessageBoxRecorder boxes;
        CDbConnection connection;
        EXPECT_FALSE(connection.OpenCoilDatabase(QStringLiteral("Quambori.udl"))) << c.what;
        ASSERT_EQ(boxes.shown.size(), 1u) << c.what;
        EXPECT_EQ(boxes.shown[0].caption, "Connection");
        // The box text is a fixed prefix, then the database path in quotes, then the case's own
        // description.
        EXPECT_EQ(boxes.shown[0].text, QStringLiteral(" Error: -2147467259 Msg: Unspecified error Description: "
                                                      "The database file \"%1\" ")
                                               .arg(db.databasePath())
                      + c.description);
        // The refused database is closed again, not left open.
        EXPECT_EQ(connection.m_pConnection->GetState(), adStateClosed) << c.what;
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The file must be byte-for-byte unchanged after the refusal.
        EXPECT_EQ(file.readAll(), before) << c.what;
        EXPECT_EQ(QDir(db.folder()).entryList(QDir::Files).size(), 2) << c.what; // no journal left behind
    }
}
