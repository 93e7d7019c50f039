/*
 * Checks CDbRecordset against a live connection from the CoilDatabase fixture. Each test opens a
 * query or table with Open or OpenQuery, moves with MoveFirst and MoveNext, and reads fields by
 * name or by position. Find either leaves a lasting filter, which ClearFilter or Close removes, or
 * moves to one matching row. Edits made through AddNew, Edit, SetFieldValue and Update are checked
 * against the database with db.scalar and db.count. Errors reach the user only as recorded message
 * boxes, so most tests finish by checking that boxes.shown is still empty.
 */
#include "CoilDatabase.h"
#include "data/CDbRecordset.h"
#include "platform/database/AdoRecordset.h"
#include "platform/database/ComError.h"

#include <QDate>

namespace {

class CDbRecordsetTest : public CoilDatabase {
protected:
    // Base setup runs first so that db and connection exist. The five tubes read back as (circuit,
    // x, y), so the coil holds circuit 1 at (1,1), (1,2) and (2,2) and circuit 2 at (2,3) and
    // (3,3).
    void SetUp() override
    {
        CoilDatabase::SetUp();
        coil = db.addCoil(3, 4, 2);
        addTubes(coil, {{1, 1, 1}, {1, 1, 2}, {1, 2, 2}, {2, 2, 3}, {2, 3, 3}});
    }

    // Rows are ordered by the key column. Every expected sequence below depends on getting them
    // back in insertion order.
    QString coilQuery(int id) const
    {
        return QStringLiteral("Select * from COORDINATE where IDBATTERIA = %1 order by IDCOORDINATA").arg(id);
    }

    // Only lVal is returned, whatever the variant type is. A NULL field reads as 0 here, as the
    // null-field test shows.
    static int intField(const CDbRecordset& recordset, const char* name)
    {
        Variant value;
        return recordset.GetFieldValue(value, QString::fromLatin1(name)).lVal;
    }

    // The (x, y) of every row from the current one to the end.
    static std::vector<std::pair<int, int>> walk(CDbRecordset& recordset)
    {
        std::vector<std::pair<int, int>> tubes;
        // The recordset is left at EOF. A caller that needs the rows again must call MoveFirst or
        // ClearFilter first.
        for (; !recordset.IsEOF(); recordset.MoveNext())
            tubes.emplace_back(intField(recordset, "X"), intField(recordset, "Y"));
        return tubes;
    }

    // Holds the key of the coil added in SetUp. All queries are narrowed to that key.
    int coil = 0;
};

using Tubes = std::vector<std::pair<int, int>>;

} // namespace

TEST_F(CDbRecordsetTest, WalksAQueryInOrderAndReadsFieldsByNameAndPosition)
{
    CDbRecordset recordset(&connection);
    // The same argument pattern, 2 and 3 and 1 around the query text, is used for every ordinary
    // query in these tests.
    ASSERT_TRUE(recordset.Open(2, coilQuery(coil), 3, 1));
    EXPECT_TRUE(recordset.IsOpen());
    EXPECT_FALSE(recordset.IsBOF());
    EXPECT_EQ(recordset.GetRecordCount(), 5);
    ASSERT_EQ(recordset.GetFieldCount(), 5);
    QString name;
    // Field positions count from 0, so position 3 is X and position 2 is NUMCIRC. The name is both
    // returned and written to the out parameter.
    EXPECT_EQ(recordset.GetFieldName(3, name), "X");
    EXPECT_EQ(name, "X");

    Variant value;
    EXPECT_EQ(recordset.GetFieldValue(value, 2).vt, VT_I4); // NUMCIRC by position
    EXPECT_EQ(value.lVal, 1);
    // The walk starts on the first row, so it covers all five tubes.
    EXPECT_EQ(walk(recordset), (Tubes{{1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}}));
    recordset.MoveNext(); // at EOF: nothing happens
    EXPECT_TRUE(recordset.IsEOF());
    // After EOF, MoveFirst returns to row one, which is circuit 1.
    recordset.MoveFirst();
    EXPECT_EQ(intField(recordset, "NUMCIRC"), 1);
    // Nothing in this walk may raise a message box.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CDbRecordsetTest, AnEmptyResultIsAtBothEndsAndDoesNotMove)
{
    CDbRecordset recordset(&connection);
    // The key -1 matches no coil, so the result has no rows.
    ASSERT_TRUE(recordset.Open(1, QStringLiteral("select IDBATTERIA from TIPI_BATTERIE where IDBATTERIA = -1"), 1, 1));
    EXPECT_TRUE(recordset.IsBOF());
    EXPECT_TRUE(recordset.IsEOF());
    EXPECT_EQ(recordset.GetRecordCount(), 0);
    recordset.MoveFirst();
    recordset.MoveNext();
    // On an empty result, MoveFirst and MoveNext leave both flags set.
    EXPECT_TRUE(recordset.IsBOF() && recordset.IsEOF());
    Variant value;
    // With no current row, reading a field gives 0 rather than failing.
    EXPECT_EQ(recordset.GetFieldValue(value, QStringLiteral("IDBATTERIA")).lVal, 0);
    // Find on no rows answers false without showing a box.
    EXPECT_FALSE(recordset.Find(QStringLiteral("IDBATTERIA = 1")));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CDbRecordsetTest, ANullFieldReadsZeroThroughEveryMember)
{
    // Two columns of the fixture's coil are set to NULL so that reading them can be checked.
    db.exec(QStringLiteral("UPDATE TIPI_BATTERIE SET SFALSATOALTO = NULL, DISTUBI = NULL WHERE IDBATTERIA = %1").arg(coil));
    CDbRecordset recordset(&connection);
    ASSERT_TRUE(recordset.Open(2, QStringLiteral("SELECT * FROM TIPI_BATTERIE WHERE IDBATTERIA = %1").arg(coil), 3, 1));
    // The variant starts as 7 so the test can prove that a NULL read clears lVal and dblVal, and
    // does not just leave them alone.
    for (const char* name : {"SFALSATOALTO", "DISTUBI"}) {
        Variant value(7);
        recordset.GetFieldValue(value, QString::fromLatin1(name));
        EXPECT_EQ(value.vt, VT_NULL) << name;
        EXPECT_EQ(value.lVal, 0) << name;
        EXPECT_EQ(value.dblVal, 0.0) << name;
    }
    Variant real;
    // A non-null real column keeps its type, VT_R8, and its value.
    EXPECT_EQ(recordset.GetFieldValue(real, QStringLiteral("DISRANGHI")).vt, VT_R8);
    EXPECT_DOUBLE_EQ(real.dblVal, 21.65);
}

namespace {

// One Find case. The criteria text, whether Find succeeds, the expected current (x, y) when it
// does, and how many rows stay visible under any filter it leaves.
struct FindCase {
    const char* criteria;
    bool found;
    int x, y;              // the current row after Find
    long visibleAfterwards; // rows a walk sees until the filter is cleared
};

// Runs CDbRecordsetTest once for each FindCase.
class FindRule : public CDbRecordsetTest, public ::testing::WithParamInterface<FindCase> {};

} // namespace

// "AND"/"OR" written in capitals anywhere in the text (also inside a field
// name) set a lasting filter; anything else finds one row among all.
TEST_P(FindRule, FiltersOnTheLettersAndOrElseFindsOneRow)
{
    const FindCase& c = GetParam();
    CDbRecordset recordset(&connection);
    ASSERT_TRUE(recordset.Open(2, coilQuery(coil), 3, 1));
    // The position moves to row 3, (2,2), before Find. A non-filtering Find that lands earlier,
    // such as "Y = 2" on (1,2), shows that the search starts from the first row and not from the
    // current one.
    recordset.MoveNext();
    recordset.MoveNext();

    EXPECT_EQ(recordset.Find(QString::fromLatin1(c.criteria)), c.found);
    if (c.found) {
        EXPECT_EQ(intField(recordset, "X"), c.x);
        EXPECT_EQ(intField(recordset, "Y"), c.y);
    }
    // The raw interface counts only the rows the filter lets through. For example, "X = 1 OR X =
    // 3" keeps (1,1), (1,2) and (3,3), which is 3 rows.
    EXPECT_EQ(recordset.GetInterface()->GetRecordCount(), c.visibleAfterwards);
    recordset.ClearFilter();
    // Once cleared, all five rows are visible again, whatever the case was.
    EXPECT_EQ(recordset.GetRecordCount(), 5);
    EXPECT_TRUE(boxes.shown.empty());
}

// "X = 9 AND Y = 9" matches nothing and leaves an empty filter, so 0 rows are visible. "Y = 4" has
// no capitals, so it finds nothing and all 5 rows stay visible.
INSTANTIATE_TEST_SUITE_P(
    CDbRecordset, FindRule,
    ::testing::Values(FindCase{"X = 2 AND Y = 2", true, 2, 2, 1},
                      FindCase{"X = 9 AND Y = 9", false, 0, 0, 0},
                      FindCase{"X = 1 OR X = 3", true, 1, 1, 3},
                      // IDCOORDINATA holds "OR": a single comparison that filters.
                      FindCase{"IDCOORDINATA > 0", true, 1, 1, 5},
                      FindCase{"NUMCIRC = 2 AND IDCOORDINATA > 0", true, 2, 3, 2},
                      // No capitals: found from the first row, no filter left behind.
                      FindCase{"X = 2 and Y = 3", true, 2, 3, 5},
                      FindCase{"Y = 2", true, 1, 2, 5},
                      FindCase{"Y = 4", false, 0, 0, 5}));

TEST_F(CDbRecordsetTest, ALastingFilterWalksOnlyTheMatchingRowsUntilCleared)
{
    // A circuit-3 tube at (2,2) gives the filter two matching rows: circuit 1 and circuit 3.
    addTubes(coil, {{3, 2, 2}});
    CDbRecordset recordset(&connection);
    ASSERT_TRUE(recordset.Open(2, coilQuery(coil), 3, 1));
    // The filtered walk starts on the first match.
    ASSERT_TRUE(recordset.Find(QStringLiteral("X = 2 AND Y = 2")));
    std::vector<int> circuits;
    for (; !recordset.IsEOF(); recordset.MoveNext())
        circuits.push_back(intField(recordset, "NUMCIRC"));
    EXPECT_EQ(circuits, (std::vector<int>{1, 3}));

    recordset.ClearFilter();
    // ClearFilter moves to the first row, so a walk from there sees all six rows.
    EXPECT_EQ(walk(recordset).size(), 6u);
    ASSERT_TRUE(recordset.Find(QStringLiteral("NUMCIRC = 3 AND X = 2")));
    recordset.Close(); // Close drops the filter too
    ASSERT_TRUE(recordset.Open(2, coilQuery(coil), 3, 1));
    // The reopened query carries no filter from before Close.
    EXPECT_EQ(recordset.GetRecordCount(), 6);
}

TEST_F(CDbRecordsetTest, ARefusedFilterShowsItsErrorRecordAndFindsNothing)
{
    CDbRecordset recordset(&connection);
    ASSERT_TRUE(recordset.Open(2, coilQuery(coil), 3, 1));
    // A comparison with no value is refused by the provider. Find answers false and shows exactly
    // one box.
    EXPECT_FALSE(recordset.Find(QStringLiteral("X = AND Y = 2")));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].caption, "Error");
    // Only the start and end of the box text are fixed. The middle of the provider's description
    // is not checked.
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("\nErrorRecord:  HResult: 0x800a0bb9\nDescription: "
                                                              "The criteria \"X = AND Y = 2\" cannot be used")));
    EXPECT_TRUE(boxes.shown[0].text.endsWith(QStringLiteral("\nSource: Recordset\nFile: data/CDbRecordset.cpp, Line: 240\n")));
    // The refused filter is not applied, so all five rows are still visible.
    EXPECT_EQ(recordset.GetRecordCount(), 5);

    // A criteria with an unknown field is refused the same way and adds a second box.
    EXPECT_FALSE(recordset.Find(QStringLiteral("NOSUCHFIELD = 1 AND X = 1")));
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_F(CDbRecordsetTest, AddNewOnATableInsertsAndTheLastRowCarriesTheNewKey)
{
    CDbRecordset recordset(&connection);
    // A bare table name is opened with 2 as the last argument, where the queries use 1.
    ASSERT_TRUE(recordset.Open(2, QStringLiteral("TIPI_BATTERIE"), 3, 2));
    recordset.AddNew();
    recordset.SetFieldValue(QStringLiteral("NUMRANGHI"), Variant(6));
    recordset.SetFieldValue(QStringLiteral("DISTUBI"), Variant(25.4));
    // The apostrophes are passed as plain text and must be stored as written.
    recordset.SetFieldValue(QStringLiteral("DESCRIZIONE"), QStringLiteral("New 'coil'"));
    recordset.SetFieldValue(QStringLiteral("SFALSATOALTO"), Variant(1));
    EXPECT_TRUE(recordset.Update());

    // MoveLast on the raw interface reaches the newest row. Its key must equal the highest
    // IDBATTERIA in the table.
    recordset.GetInterface()->MoveLast();
    const int id = intField(recordset, "IDBATTERIA");
    EXPECT_EQ(id, db.count(QStringLiteral("SELECT MAX(IDBATTERIA) FROM TIPI_BATTERIE")));
    // Concatenating the columns checks all three values in one query. The stored real reads back
    // as 25.4.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT DESCRIZIONE || '/' || NUMRANGHI || '/' || DISTUBI FROM TIPI_BATTERIE "
                                       "WHERE IDBATTERIA = %1").arg(id)),
              "New 'coil'/6/25.4");
    // The day of insertion comes from the database's default.
    Variant date;
    recordset.GetFieldValue(date, QStringLiteral("DATA"));
    ASSERT_EQ(date.vt, VT_DATE);
    // The DATA column is never set in this test, yet it must read back as today's date.
    EXPECT_EQ(date.ToDateTime().date(), QDate::currentDate());
    recordset.Close();
}

TEST_F(CDbRecordsetTest, AddNewOnTheCoilQueryAppendsRowsInOrder)
{
    CDbRecordset recordset(&connection);
    ASSERT_TRUE(recordset.Open(2, coilQuery(coil), 3, 1));
    // The appends run inside a transaction on the same connection the recordset uses.
    EXPECT_EQ(connection.BeginTrans(), S_OK);
    QStringList ids;
    // Two tubes are added to circuit 3: (3,1) and (3,2).
    for (const auto& [x, y] : Tubes{{3, 1}, {3, 2}}) {
        recordset.AddNew();
        recordset.SetFieldValue(QStringLiteral("X"), Variant(x));
        // A real for an integer column reads back as the column's type.
        recordset.SetFieldValue(QStringLiteral("Y"), y == 1 ? Variant(y) : Variant(double(y)));
        recordset.SetFieldValue(QStringLiteral("NUMCIRC"), Variant(3));
        recordset.SetFieldValue(QStringLiteral("IDBATTERIA"), Variant(coil));
        // After Update the new row stays current, so its generated IDCOORDINATA can be read
        // straight away.
        EXPECT_TRUE(recordset.Update());
        Variant value;
        // Even the row given Y as a double reads back as VT_I4.
        EXPECT_EQ(recordset.GetFieldValue(value, QStringLiteral("Y")).vt, VT_I4);
        EXPECT_EQ(value.lVal, y);
        ids << QString::number(intField(recordset, "IDCOORDINATA"));
    }
    // Committing is what makes the rows visible to db's own queries below.
    EXPECT_EQ(connection.CommitTrans(), S_OK);
    // The keys read after each Update match the stored keys, in order.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(IDCOORDINATA, ' ') FROM COORDINATE WHERE NUMCIRC = 3")),
              ids.join(QLatin1Char(' ')));
    // The two appended rows are counted without a Requery, giving 5 + 2 = 7.
    EXPECT_EQ(recordset.GetRecordCount(), 7);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(X || ',' || Y, ' ') FROM (SELECT X, Y FROM COORDINATE "
                                       "WHERE IDBATTERIA = %1 AND NUMCIRC = 3 ORDER BY IDCOORDINATA)").arg(coil)),
              "3,1 3,2");
}

TEST_F(CDbRecordsetTest, UpdateWritesTheCurrentRowOfAOneTableQueryBackByItsKey)
{
    // A second coil checks that the write-back changes only the row with the current key.
    const int other = db.addCoil(5, 5, 5);
    CDbRecordset recordset(&connection);
    ASSERT_TRUE(recordset.Open(2, QStringLiteral("SELECT * FROM TIPI_BATTERIE WHERE IDBATTERIA = %1").arg(coil), 3, 1));
    // Edit starts an edit of the current row, which is the only row the query returns.
    recordset.Edit();
    recordset.SetFieldValue(QStringLiteral("NUMTUBI"), Variant(12));
    recordset.SetFieldValue(QStringLiteral("PASALETTE"), Variant(1.8));
    recordset.SetFieldValue(QStringLiteral("DESCRIZIONE"), QStringLiteral("Saved"));
    EXPECT_TRUE(recordset.Update());
    // The recordset shows the written value without being reopened.
    EXPECT_EQ(intField(recordset, "NUMTUBI"), 12);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT NUMTUBI || '/' || PASALETTE || '/' || DESCRIZIONE FROM TIPI_BATTERIE "
                                       "WHERE IDBATTERIA = %1").arg(coil)),
              "12/1.8/Saved");
    // The other coil's NUMTUBI is still the 5 it was created with.
    EXPECT_EQ(db.count(QStringLiteral("SELECT NUMTUBI FROM TIPI_BATTERIE WHERE IDBATTERIA = %1").arg(other)), 5);
}

// Moving off an edited row writes the edit, unless a value of it was refused:
// the row is not stored without that value. An edit is written to the row it
// began on, wherever the position has gone.
TEST_F(CDbRecordsetTest, AnEditIsWrittenToItsOwnRowAndNotWhenItLostAValue)
{
    // Lists the X of each of the coil's tubes in key order, starting from "1 1 2 2 3".
    const QString xs = QStringLiteral("SELECT group_concat(X, ' ') FROM (SELECT X FROM COORDINATE WHERE IDBATTERIA = %1 "
                                      "ORDER BY IDCOORDINATA)").arg(coil);
    CDbRecordset recordset(&connection);
    ASSERT_TRUE(recordset.Open(2, coilQuery(coil), 3, 1));
    // The X value is accepted, but the unknown field is refused. That refusal keeps the whole edit
    // from being stored when the position moves.
    recordset.SetFieldValue(QStringLiteral("X"), Variant(9));
    recordset.SetFieldValue(QStringLiteral("NOSUCH"), Variant(9));
    recordset.MoveNext();
    EXPECT_EQ(db.scalar(xs), "1 1 2 2 3");

    // Row 2 gets X = 7. Moving off it writes the edit, so the second value becomes 7.
    recordset.SetFieldValue(QStringLiteral("X"), Variant(7));
    recordset.MoveNext();
    EXPECT_EQ(db.scalar(xs), "1 7 2 2 3");

    // Clearing the filter moves to the first row; the edit stays with its own.
    recordset.SetFieldValue(QStringLiteral("X"), Variant(5));
    // The pending edit on row 3 is not written by ClearFilter, even though the position moves to
    // the first row.
    recordset.ClearFilter();
    // The read still shows the pending 5, not the first row's X.
    EXPECT_EQ(intField(recordset, "X"), 5);
    EXPECT_TRUE(recordset.Update());
    // Update writes 5 to row 3, the row where the edit began.
    EXPECT_EQ(db.scalar(xs), "1 7 5 2 3");
    // With the edit written, the first row's own X = 1 shows again.
    EXPECT_EQ(intField(recordset, "X"), 1);
    EXPECT_TRUE(boxes.shown.empty());
}

namespace {

// One refused write. It holds a label for messages, a source query with %1 for the coil, the lock
// type passed to Open, whether AddNew runs first, and the field set after X.
struct RefusedWrite {
    const char* what;
    const char* source;
    int lockType;
    bool addNew;
    const char* field;
};

class RefusedUpdate : public CDbRecordsetTest, public ::testing::WithParamInterface<RefusedWrite> {};

} // namespace

// A write the database cannot take answers false and changes nothing.
TEST_P(RefusedUpdate, AnswersFalseAndLeavesTheDatabaseAsItWas)
{
    const RefusedWrite& c = GetParam();
    // Concatenates every COORDINATE row so that any insert or change shows up as a different
    // string.
    const QString snapshot = QStringLiteral("SELECT group_concat(IDBATTERIA || NUMCIRC || X || Y) FROM COORDINATE");
    const QString before = db.scalar(snapshot);
    CDbRecordset recordset(&connection);
    // The lock type is the only Open argument that changes between cases.
    ASSERT_TRUE(recordset.Open(2, QString::fromLatin1(c.source).arg(coil), c.lockType, 1));
    if (c.addNew)
        recordset.AddNew();
    recordset.SetFieldValue(QStringLiteral("X"), Variant(9));
    recordset.SetFieldValue(QString::fromLatin1(c.field), Variant(9));
    EXPECT_FALSE(recordset.Update()) << c.what;
    EXPECT_EQ(db.scalar(snapshot), before) << c.what;
    // A refused Update answers false without showing a box.
    EXPECT_TRUE(boxes.shown.empty());
    // The recordset goes on working, also when a refused edit is left behind
    // and the walk has to write it before moving.
    recordset.SetFieldValue(QString::fromLatin1(c.field), Variant(8));
    int rows = 0;
    // The limit of 10 ends the loop if moving ever stops advancing. The test would then fail on
    // the count instead of hanging.
    for (recordset.MoveFirst(); !recordset.IsEOF() && rows < 10; recordset.MoveNext())
        ++rows;
    // The walk still reaches all five tubes of the coil.
    EXPECT_EQ(rows, 5);
    EXPECT_EQ(db.scalar(snapshot), before) << c.what;
}

// Five cases. An unknown field on an insert, lock type 1 instead of 3 on an insert, a query
// without the key column, a computed column, and a join of two tables.
INSTANTIATE_TEST_SUITE_P(
    CDbRecordset, RefusedUpdate,
    ::testing::Values(
        RefusedWrite{"unknown field", "Select * from COORDINATE where IDBATTERIA = %1", 3, true, "NOSUCH"},
        RefusedWrite{"read-only", "Select * from COORDINATE where IDBATTERIA = %1", 1, true, "Y"},
        RefusedWrite{"no key in the query", "select X,Y from COORDINATE where IDBATTERIA = %1", 3, false, "Y"},
        RefusedWrite{"expression field", "select X, Y + 1 AS Y1, IDCOORDINATA from COORDINATE where IDBATTERIA = %1",
                     3, false, "Y1"},
        RefusedWrite{"two tables",
                     "select C.X, C.IDCOORDINATA, T.NUMTUBI from COORDINATE C JOIN TIPI_BATTERIE T "
                     "ON T.IDBATTERIA = C.IDBATTERIA where C.IDBATTERIA = %1",
                     3, false, "NUMTUBI"}));

TEST_F(CDbRecordsetTest, RequeryShowsChangesMadeThroughAnotherConnection)
{
    CDbRecordset recordset(&connection);
    ASSERT_TRUE(recordset.Open(2, coilQuery(coil), 3, 1));
    // These changes go through db, not through the open recordset. One tube is added and circuit 1
    // is deleted.
    addTubes(coil, {{3, 3, 4}});
    db.exec(QStringLiteral("DELETE FROM COORDINATE WHERE IDBATTERIA = %1 AND NUMCIRC = 1").arg(coil));
    EXPECT_EQ(recordset.GetRecordCount(), 5); // a snapshot until requeried
    EXPECT_EQ(recordset.Requery(), S_OK);
    // After Requery the three circuit-1 rows are gone and the new (3,4) row appears. The walk
    // starts from the first row.
    EXPECT_EQ(walk(recordset), (Tubes{{2, 3}, {3, 3}, {3, 4}}));
}

TEST_F(CDbRecordsetTest, ARefusedQueryShowsTheBoxAndLeavesTheRecordsetClosed)
{
    CDbRecordset recordset(&connection);
    ASSERT_TRUE(recordset.Open(2, coilQuery(coil), 3, 1));
    // An Open that fails on an already open recordset leaves it closed. It does not keep the
    // earlier query.
    EXPECT_FALSE(recordset.Open(2, QStringLiteral("Select * from COORDINATE where NOSUCH = 1"), 3, 1));
    ASSERT_EQ(boxes.shown.size(), 1u);
    // This box shows the provider error code and description, not the ErrorRecord text that Find
    // uses.
    EXPECT_EQ(boxes.shown[0].text, " Error: -2147217900 Msg: IDispatch error #3092 "
                                   "Description: no such column: NOSUCH");
    EXPECT_FALSE(recordset.IsOpen());
    EXPECT_TRUE(recordset.IsEOF());
    // Walking a closed recordset yields no rows and does not fail.
    EXPECT_EQ(walk(recordset).size(), 0u);
}

TEST_F(CDbRecordsetTest, StoredQueriesAreViewsAndTakeNoParameterText)
{
    // A view stands in as the stored query that OpenQuery opens by name.
    db.exec(QStringLiteral("CREATE VIEW FIRST_CIRCUITS AS SELECT X, Y FROM COORDINATE WHERE NUMCIRC = 1"));
    CDbRecordset recordset(&connection);
    // With no parameters, the view returns the three circuit-1 tubes.
    ASSERT_TRUE(recordset.OpenQuery(1, QStringLiteral("FIRST_CIRCUITS"), nullptr, 3));
    EXPECT_EQ(recordset.GetRecordCount(), 3);

    const std::vector<Variant> parameters{Variant(QStringLiteral("1); DROP TABLE COORDINATE; --"))};
    // Passing any parameter list to a view throws ComError and leaves the recordset closed.
    EXPECT_THROW(recordset.OpenQuery(1, QStringLiteral("FIRST_CIRCUITS"), &parameters, 3), ComError);
    EXPECT_FALSE(recordset.IsOpen());
    // COORDINATE still has its five rows, so the parameter text was not run as SQL.
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM COORDINATE")), 5);

    // An unknown query name answers false and shows one box, rather than throwing.
    EXPECT_FALSE(recordset.OpenQuery(1, QStringLiteral("NO_SUCH_QUERY"), nullptr, 3));
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(CDbRecordsetTest, TheRawRecordsetHandsItsRowsByPositionToAGrid)
{
    CDbRecordset recordset(&connection);
    ASSERT_TRUE(recordset.Open(1, QStringLiteral("select IDBATTERIA, DESCRIZIONE, NUMRANGHI from TIPI_BATTERIE "
                                                 "ORDER BY NUMRANGHI, NUMTUBI, NUMQUAMBORI"), 1, 1));
    // The cursor location is set on the raw AdoRecordset after Open, and can be read back below.
    recordset.GetInterface()->PutCursorLocation(adUseClient);
    // A grid keeps its own counted reference.
    const std::shared_ptr<AdoRecordset> grid = recordset.GetInterface()->shared_from_this();
    ASSERT_EQ(grid->GetFieldCount(), 3);
    EXPECT_EQ(grid->GetFieldName(1), "DESCRIZIONE");
    EXPECT_EQ(grid->GetRecordCount(), 5);
    // GetValueAt takes (row, column) from 0. Column 2 is NUMRANGHI, and on the first row in this
    // order it is 2.
    EXPECT_EQ(grid->GetValueAt(0, 2).lVal, 2);
    EXPECT_EQ(grid->GetValueAt(0, 1).bstrVal, "Water coil 2R 10T");
    EXPECT_EQ(grid->GetCursorLocation(), adUseClient);
}
