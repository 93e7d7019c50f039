/*
 * Checks CVumoDoc. The document publishes its connection through g_pConnection and groups a coil's
 * COORDINATE rows into circuits. It also loads a multi-circuit set from the [QUAMBORI MULTIPLI]
 * tables, answers whether a tube position is free, and deletes a set inside its own transaction.
 * Each test starts from OnNewDocument in a scratch database with one coil. OpenCoil must run
 * before LoadCircuits or LoadMultiCircuitSet, and m_setId selects the set. Failures show up as
 * entries in the recorded message boxes.
 */
#include "data/CVumoDoc.h"
#include "platform/database/AdoConnection.h"
#include "support/DatabaseLock.h"
#include "support/MessageBoxRecorder.h"
#include "support/ScratchDatabase.h"

#include <gtest/gtest.h>

namespace {

// A document started in a scratch database folder, as the program starts.
class CVumoDocTest : public ::testing::Test {
protected:
    // The scratch folder is entered before OnNewDocument, which starts from it. An empty box list
    // means the start went without error.
    void SetUp() override
    {
        db.enter();
        ASSERT_TRUE(doc.OnNewDocument());
        ASSERT_TRUE(boxes.shown.empty());
        coil = db.addCoil(4, 6, 3);
    }

    // Each tuple is (circuit, x, y). IDCOORDINATA is left to the database, so the rows keep their
    // insertion order.
    void addTubes(int coilId, std::initializer_list<std::tuple<int, int, int>> rows)
    {
        for (const auto& [circuit, x, y] : rows)
            db.exec(QStringLiteral("INSERT INTO COORDINATE (IDBATTERIA, NUMCIRC, X, Y) VALUES (%1, %2, %3, %4)")
                        .arg(coilId).arg(circuit).arg(x).arg(y));
    }
    // The head's NCIR1 to NCIR3 are always 4, 5 and 6, and NCOLLETTORE is set to gasCircuits. Each
    // tube tuple is (gas circuit, x, y).
    void addSet(int setId, int gasCircuits, std::initializer_list<std::tuple<int, int, int>> tubes)
    {
        db.exec(QStringLiteral("INSERT INTO [QUAMBORI MULTIPLI - TESTA] (IDMULTICIRCTESTA, DESCR, IDBATTERIA, "
                               "NCOLLETTORE, NCIR1, NCIR2, NCIR3) VALUES (%1, 'set', %2, %3, 4, 5, 6)")
                    .arg(setId).arg(coil).arg(gasCircuits));
        for (const auto& [gas, x, y] : tubes)
            db.exec(QStringLiteral("INSERT INTO [QUAMBORI MULTIPLI] (IDBATTERIA, IDMULTICIRCTESTA, NCOLLETTORE, X, Y) "
                                   "VALUES (%1, %2, %3, %4, %5)")
                        .arg(coil).arg(setId).arg(gas).arg(x).arg(y));
    }

    ScratchDatabase db;
    MessageBoxRecorder boxes;
    // Declared after db and boxes, so the document is destroyed before the scratch database and
    // the recorder.
    CVumoDoc doc;
    int coil = 0;
};

} // namespace

TEST_F(CVumoDocTest, PublishesItsConnection)
{
    EXPECT_EQ(g_pConnection, &doc.m_connection);
    // Right after start no coil is open, and that is marked by -1.
    EXPECT_EQ(doc.m_coilId, -1);
}

TEST_F(CVumoDocTest, CircuitsAreRunsOfConsecutiveRows)
{
    addTubes(coil, {{1, 1, 1}, {1, 1, 2}, {1, 1, 3}, {2, 2, 1}, {2, 2, 2}});
    const int other = db.addCoil(2, 2, 1);
    // The second coil's circuit numbers go 1, 2, 1, so circuit 1 is split by circuit 2.
    addTubes(other, {{1, 1, 1}, {2, 1, 2}, {1, 2, 1}});

    doc.OpenCoil(coil);
    doc.LoadCircuits();
    ASSERT_EQ(doc.m_circuits.size(), 2u);
    EXPECT_EQ(doc.m_circuits[0], (std::vector<QPoint>{{1, 1}, {1, 2}, {1, 3}}));
    EXPECT_EQ(doc.m_circuits[1], (std::vector<QPoint>{{2, 1}, {2, 2}}));
    // Each run adds its first tube to m_firstTubes and its last tube to m_lastTubes.
    EXPECT_EQ(doc.m_firstTubes, (std::vector<QPoint>{{1, 1}, {2, 1}}));
    EXPECT_EQ(doc.m_lastTubes, (std::vector<QPoint>{{1, 3}, {2, 2}}));
    EXPECT_EQ(doc.m_circuitsDrawn, 2);
    // The recordset is left on its first row for the next reader.
    EXPECT_FALSE(doc.m_coordinates->IsBOF());

    doc.OpenCoil(other);
    doc.LoadCircuits();
    // Runs split on each change of NUMCIRC in row order, not on distinct numbers. That gives three
    // circuits here.
    EXPECT_EQ(doc.m_circuits.size(), 3u); // NUMCIRC 1, 2, 1 are three runs
    EXPECT_EQ(doc.m_circuitsDrawn, 3);
}

TEST_F(CVumoDocTest, NoCoilHasNoCircuitsAndLeavesMultiCircuitMode)
{
    addTubes(coil, {{1, 1, 1}});
    doc.OpenCoil(coil);
    doc.LoadCircuits();
    // The mode is set by hand to show that opening no coil turns it off.
    doc.m_multiCircuitMode = true;

    doc.OpenCoil(-1);
    doc.LoadCircuits();
    EXPECT_EQ(doc.m_coilId, -1);
    EXPECT_TRUE(doc.m_circuits.empty());
    EXPECT_EQ(doc.m_circuitsDrawn, 0);
    EXPECT_FALSE(doc.m_multiCircuitMode);
    // With coil -1 the recordset is empty, not closed.
    EXPECT_TRUE(doc.m_coordinates->IsBOF() && doc.m_coordinates->IsEOF());
}

TEST_F(CVumoDocTest, LoadMultiCircuitSetChoosesLowestGasCircuitWithoutTubes)
{
    struct Case {
        std::initializer_list<std::tuple<int, int, int>> tubes;
        int expectedNext;
    };
    // Each case is the set's tubes and the next gas circuit expected. For example, tubes in gas
    // circuits 3 and 1 leave 2 as the lowest circuit without tubes, and an empty set gives 1.
    const Case cases[] = {
        {{{1, 1, 1}, {2, 1, 2}}, 3},
        {{{3, 2, 2}, {1, 1, 1}}, 2},
        {{{2, 1, 1}}, 1},
        {{}, 1},
    };
    doc.OpenCoil(coil);
    int setId = 10;
    for (const Case& c : cases) {
        addSet(setId, 3, c.tubes);
        doc.m_setId = setId;
        // The placed-tube count is set by hand to show that each load resets it to 0.
        doc.m_gasCircuitTubesPlaced = 7;
        doc.LoadMultiCircuitSet();
        EXPECT_EQ(doc.m_currentGasCircuit, c.expectedNext) << "set " << setId;
        EXPECT_EQ(doc.m_setTubeList.size(), c.tubes.size());
        // The count comes from the head's NCOLLETTORE and the three tube counts from NCIR1 to
        // NCIR3.
        EXPECT_EQ(doc.m_gasCircuitCount, 3);
        EXPECT_EQ(doc.m_gasCircuitTubes1, 4);
        EXPECT_EQ(doc.m_gasCircuitTubes2, 5);
        EXPECT_EQ(doc.m_gasCircuitTubes3, 6);
        EXPECT_EQ(doc.m_gasCircuitTubesPlaced, 0);
        ++setId;
    }
    // Tubes come ordered by gas circuit, then Y, then X.
    addSet(20, 2, {{2, 1, 1}, {1, 3, 2}, {1, 2, 2}, {1, 4, 1}});
    doc.m_setId = 20;
    doc.LoadMultiCircuitSet();
    ASSERT_EQ(doc.m_setTubeList.size(), 4u);
    EXPECT_EQ(doc.m_setTubeList[0].x, 4);
    EXPECT_EQ(doc.m_setTubeList[1].x, 2);
    EXPECT_EQ(doc.m_setTubeList[3].gasCircuit, 2);
}

TEST_F(CVumoDocTest, NoSelectedSetLoadsNothing)
{
    addSet(5, 2, {{1, 1, 1}});
    doc.OpenCoil(coil);
    doc.m_setId = -1;
    // A stale entry shows that loading with no set clears the list.
    doc.m_setTubeList.push_back({1, 2, 3});
    doc.LoadMultiCircuitSet();
    EXPECT_TRUE(doc.m_setTubeList.empty());
    EXPECT_EQ(doc.m_gasCircuitCount, 0);
    EXPECT_EQ(doc.m_gasCircuitTubes1 + doc.m_gasCircuitTubes2 + doc.m_gasCircuitTubes3, 0);
    EXPECT_EQ(doc.m_currentGasCircuit, 1);
    EXPECT_EQ(doc.m_gasCircuitTubesPlaced, 0);
}

TEST_F(CVumoDocTest, ASetThatCannotBeReadIsTakenAsAnEmptyOne)
{
    addSet(5, 2, {{1, 1, 1}, {2, 2, 1}});
    doc.OpenCoil(coil);
    doc.m_setId = 5;
    doc.LoadMultiCircuitSet();
    // State from a good load is left in place so the failed load can be seen resetting it.
    doc.m_gasCircuitTubesPlaced = 2;
    {
        // While the database file is locked, the read fails and one box is shown.
        DatabaseLock lock(db.databasePath());
        doc.LoadMultiCircuitSet();
    }
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(doc.m_setTubeList.empty());
    // A failed read leaves the same state as an empty set.
    EXPECT_EQ(doc.m_gasCircuitCount + doc.m_gasCircuitTubes1 + doc.m_gasCircuitTubes2 + doc.m_gasCircuitTubes3, 0);
    EXPECT_EQ(doc.m_currentGasCircuit, 1);
    EXPECT_EQ(doc.m_gasCircuitTubesPlaced, 0);
}

TEST_F(CVumoDocTest, IsTubeFreeAsksTheCircuitsOrTheSet)
{
    addTubes(coil, {{1, 1, 1}, {1, 1, 2}, {2, 3, 4}});
    doc.OpenCoil(coil);
    doc.LoadCircuits();

    // IsTubeFree takes (x, y). (1,2) belongs to circuit 1 and (3,4) to circuit 2.
    EXPECT_FALSE(doc.IsTubeFree(1, 2));
    EXPECT_FALSE(doc.IsTubeFree(3, 4));
    EXPECT_TRUE(doc.IsTubeFree(2, 1));
    EXPECT_TRUE(doc.IsTubeFree(4, 3)); // X and Y are not interchangeable
    // The filter is gone: the recordset walks all of the coil's rows again.
    int rows = 0;
    for (doc.m_coordinates->MoveFirst(); !doc.m_coordinates->IsEOF(); doc.m_coordinates->MoveNext())
        ++rows;
    EXPECT_EQ(rows, 3);

    // In multi-circuit mode only the set's tubes count.
    doc.m_multiCircuitMode = true;
    // The entry is (gas circuit, x, y), so (2,1) is taken and the circuit tube (1,2) counts as
    // free.
    doc.m_setTubeList = {{1, 2, 1}};
    EXPECT_TRUE(doc.IsTubeFree(1, 2));
    EXPECT_FALSE(doc.IsTubeFree(2, 1));
}

TEST_F(CVumoDocTest, DeleteMultiCircuitSetRemovesHeadAndTubesAndKeepsTheSelection)
{
    addSet(7, 2, {{1, 1, 1}, {2, 2, 2}});
    addSet(8, 1, {{1, 3, 3}});
    doc.OpenCoil(coil);
    doc.m_setId = 7;
    doc.LoadMultiCircuitSet();

    // Set 7's head and tubes go. Set 8's tube stays, and m_setId keeps 7.
    doc.DeleteMultiCircuitSet();
    EXPECT_EQ(doc.m_setId, 7);
    EXPECT_TRUE(doc.m_setTubeList.empty());
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM [QUAMBORI MULTIPLI] WHERE IDMULTICIRCTESTA = 7"), 0);
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM [QUAMBORI MULTIPLI - TESTA] WHERE IDMULTICIRCTESTA = 7"), 0);
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM [QUAMBORI MULTIPLI] WHERE IDMULTICIRCTESTA = 8"), 1);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CVumoDocTest, DeleteMultiCircuitSetRollsBackWhenTheHeadCannotGo)
{
    addSet(7, 2, {{1, 1, 1}, {2, 2, 2}});
    // The trigger aborts any head delete. The tubes already deleted must then be rolled back.
    db.exec("CREATE TRIGGER keep_heads BEFORE DELETE ON [QUAMBORI MULTIPLI - TESTA] "
            "BEGIN SELECT RAISE(ABORT, 'heads are kept'); END");
    doc.OpenCoil(coil);
    doc.m_setId = 7;
    doc.LoadMultiCircuitSet();

    doc.DeleteMultiCircuitSet();
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM [QUAMBORI MULTIPLI] WHERE IDMULTICIRCTESTA = 7"), 2);
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM [QUAMBORI MULTIPLI - TESTA] WHERE IDMULTICIRCTESTA = 7"), 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("heads are kept"));
}

// The two deletes need a transaction of their own: inside another one they
// would be committed or undone with its work.
TEST_F(CVumoDocTest, DeleteMultiCircuitSetDeletesNothingWhenItCannotBeginItsTransaction)
{
    addSet(7, 2, {{1, 1, 1}, {2, 2, 2}});
    doc.OpenCoil(coil);
    doc.m_setId = 7;
    // An outer transaction is opened first so the document's own BeginTrans fails.
    ASSERT_EQ(doc.m_connection.BeginTrans(), S_OK);

    doc.DeleteMultiCircuitSet();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("A transaction is already open")) << boxes.shown[0].text.toStdString();
    // Committing the outer transaction still shows both tubes and the head, so nothing was
    // deleted.
    EXPECT_EQ(doc.m_connection.CommitTrans(), S_OK);
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM [QUAMBORI MULTIPLI] WHERE IDMULTICIRCTESTA = 7"), 2);
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM [QUAMBORI MULTIPLI - TESTA] WHERE IDMULTICIRCTESTA = 7"), 1);
}

TEST(CVumoDocStaggerSide, FollowsConnectionPositionAndSecondRowUp)
{
    struct Case { int position; int secondRowUp; bool side; };
    // The side is true for even positions when secondRowUp is 0, and the pattern flips when it is
    // 1. For example, 2/0 gives true and 2/1 gives false.
    const Case cases[] = {{1, 0, false}, {2, 0, true}, {3, 0, false}, {4, 0, true},
                          {1, 1, true},  {2, 1, false}, {3, 1, true}, {4, 1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CVumoDoc::StaggerSideFor(c.position, c.secondRowUp), c.side)
            << c.position << "/" << c.secondRowUp;
}

TEST(CVumoDocStart, MissingDataLinkFileShowsOneBoxAndGoesOnWithNoCoil)
{
    ScratchDatabase db;
    db.enter();
    // Without the data link file, the connection cannot be opened.
    QFile::remove(db.udlPath());
    MessageBoxRecorder boxes;
    {
        CVumoDoc doc;
        EXPECT_TRUE(doc.OnNewDocument());
        EXPECT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(doc.m_coilId, -1);
        EXPECT_EQ(g_pConnection, &doc.m_connection);
    }
    // Destroying the document clears the global connection pointer.
    EXPECT_EQ(g_pConnection, nullptr);
    // The start does not create a new data link file.
    EXPECT_FALSE(QFile::exists(db.udlPath()));
}
