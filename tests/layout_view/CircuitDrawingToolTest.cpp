/*
 * Tests the tool that turns clicks on tubes into stored circuits. Clicks reach OnTubeClicked in
 * the one-higher form. The tool writes its progress into four fixture fields (tubes left, tubes
 * per circuit, the circuit being drawn and a redraw flag), and the tests read those fields back. A
 * circuit is stored in COORDINATE on its last tube, on Esc or on the right button, and the
 * document then reads the coil's rows again. A refused insert shows one message box and leaves no
 * rows. A second fixture selects a multi-circuit set whose gas circuits are filled in turn and
 * stored in [QUAMBORI MULTIPLI].
 */
#include "data/CVumoDoc.h"
#include "layout_view/CircuitDrawingTool.h"
#include "support/MessageBoxRecorder.h"
#include "support/ScratchDatabase.h"
#include "ScratchCoil.h"

#include <gtest/gtest.h>

namespace {

// Stored position (row, tube) in the one-higher form the hit test gives.
QPoint Tube(int x, int y)
{
    // For example, stored tube (1, 1) is clicked as (2, 2).
    return {x + 1, y + 1};
}

// A document started in a scratch database folder with one coil open, and a
// drawing tool over fields as the layout view holds them.
class CircuitDrawingToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.enter();
        ASSERT_TRUE(doc.OnNewDocument());
        coil = ScratchCoil{3, 10, 4}.Open(db, doc); // circuits of 8 tubes
    }

    // The rows go in first. Reopening the coil then reads them, and LoadCircuits rebuilds
    // m_circuits from them.
    void addStoredCircuit(int number, std::initializer_list<QPoint> tubes)
    {
        for (const QPoint& t : tubes)
            db.exec(QStringLiteral("INSERT INTO COORDINATE (IDBATTERIA, NUMCIRC, X, Y) VALUES (%1, %2, %3, %4)")
                        .arg(coil).arg(number).arg(t.x()).arg(t.y()));
        doc.OpenCoil(coil);
        doc.LoadCircuits();
    }
    // EXPECT rather than ASSERT, so one refused click still lets the later clicks run.
    void click(std::initializer_list<QPoint> stored)
    {
        for (const QPoint& t : stored)
            EXPECT_TRUE(tool.OnTubeClicked(doc, Tube(t.x(), t.y()))) << t.x() << "," << t.y();
    }
    // The coil's COORDINATE rows in id order as "circuit:x,y ...".
    QString storedRows(int coilId) const
    {
        return db.scalar(QStringLiteral("SELECT group_concat(NUMCIRC || ':' || X || ',' || Y, ' ') FROM "
                                        "(SELECT * FROM COORDINATE WHERE IDBATTERIA = %1 ORDER BY IDCOORDINATA)")
                             .arg(coilId));
    }

    ScratchDatabase db;
    MessageBoxRecorder boxes;
    CVumoDoc doc;
    int coil = 0;

    // These are declared before tool because members are built in declaration order and the tool
    // is built over them.
    int tubesToPlace = 0;
    int tubesPerCircuit = 0;
    std::vector<QPoint> currentCircuit;
    int redrawCurrentCircuit = 0;
    CircuitDrawingTool tool{{tubesToPlace, tubesPerCircuit, currentCircuit, redrawCurrentCircuit}};
};

// This is a snake over rows 1 and 2, tubes 1 to 4. The stored form below numbers it 2, because the
// tests that use it already hold circuit 1.
const std::initializer_list<QPoint> kEightTubes = {{1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 3}, {2, 3}, {2, 4}, {1, 4}};
const char* const kEightTubesStored = "2:1,1 2:2,1 2:2,2 2:1,2 2:1,3 2:2,3 2:2,4 2:1,4";

} // namespace

TEST_F(CircuitDrawingToolTest, LastOfEightClicksStoresTheCircuitInClickOrder)
{
    addStoredCircuit(1, {{3, 1}, {3, 2}});
    // With circuit 1 already stored, the new circuit must take number 2.
    ASSERT_EQ(doc.m_circuitsDrawn, 1);

    // A click on a free tube starts the circuit with that tube.
    EXPECT_TRUE(tool.OnTubeClicked(doc, Tube(1, 1)));
    // The first click sets the circuit size for this coil and leaves 8 - 1 = 7 to place. The
    // redraw flag asks the view to paint the circuit being drawn.
    EXPECT_EQ(tubesPerCircuit, 8);
    EXPECT_EQ(tubesToPlace, 7);
    EXPECT_EQ(redrawCurrentCircuit, 1);
    click({{2, 1}, {2, 2}, {1, 2}, {1, 3}, {2, 3}, {2, 4}});
    EXPECT_EQ(storedRows(coil), "1:3,1 1:3,2") << "nothing is stored before the last tube";
    // Seven tubes are held only in memory.
    EXPECT_EQ(currentCircuit.size(), 7u);

    click({{1, 4}});
    EXPECT_EQ(storedRows(coil), QStringLiteral("1:3,1 1:3,2 ") + kEightTubesStored);
    EXPECT_EQ(doc.m_circuitsDrawn, 2);
    ASSERT_EQ(doc.m_circuits.size(), 2u);
    // m_circuits holds stored positions, not the one-higher click form.
    EXPECT_EQ(doc.m_circuits[1], (std::vector<QPoint>(kEightTubes)));
    EXPECT_EQ(doc.m_firstTubes.back(), QPoint(1, 1));
    EXPECT_EQ(doc.m_lastTubes.back(), QPoint(1, 4));
    EXPECT_FALSE(tool.IsDrawing(doc));
    EXPECT_TRUE(currentCircuit.empty());
    EXPECT_EQ(redrawCurrentCircuit, 0);
    // The coil's rows were read again: the new tubes are taken.
    EXPECT_FALSE(doc.IsTubeFree(2, 4));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CircuitDrawingToolTest, ClicksThatAddNothing)
{
    addStoredCircuit(1, {{3, 1}, {3, 2}});
    click({{1, 1}, {2, 1}});
    const std::vector<QPoint> before = currentCircuit;

    // Each of these refusals returns false and leaves the fields untouched.
    EXPECT_FALSE(tool.OnTubeClicked(doc, Tube(2, 1))) << "a tube already clicked";
    EXPECT_FALSE(tool.OnTubeClicked(doc, Tube(3, 2))) << "a tube of a stored circuit";
    EXPECT_FALSE(tool.OnTubeClicked(doc, QPoint(-1, -1))) << "beside every tube";
    EXPECT_EQ(currentCircuit, before);
    // Two of 8 tubes are placed, so 6 remain.
    EXPECT_EQ(tubesToPlace, 6);
    EXPECT_TRUE(tool.IsDrawing(doc));
}

TEST_F(CircuitDrawingToolTest, EscAndRightButtonStoreTheTubesClickedSoFar)
{
    // The first pass ends with Esc and the second with the right button. Each pass moves one tube
    // further, 5 then 6, so it clicks only free tubes.
    for (const bool rightButton : {false, true}) {
        const int drawn = doc.m_circuitsDrawn;
        click({{1, 5 + drawn}, {2, 5 + drawn}, {3, 5 + drawn}});
        // Either way the three tubes are stored early, under the next circuit number.
        EXPECT_TRUE(rightButton ? tool.OnRightButton(doc) : tool.OnFinishCircuit(doc));
        EXPECT_EQ(doc.m_circuitsDrawn, drawn + 1);
        EXPECT_EQ(doc.m_circuits.back().size(), 3u);
        EXPECT_FALSE(tool.IsDrawing(doc));
        EXPECT_TRUE(currentCircuit.empty());
    }
    EXPECT_EQ(storedRows(coil), "1:1,5 1:2,5 1:3,5 2:1,6 2:2,6 2:3,6");
    // Not drawing: the right button is left to the context menu.
    EXPECT_FALSE(tool.OnRightButton(doc));
}

TEST_F(CircuitDrawingToolTest, EscBeforeAnyClickStoresNothing)
{
    ASSERT_TRUE(tool.CanAddCircuit(doc));
    // Drawing starts with no tube clicked, and a second add is refused while it lasts.
    tool.OnAddCircuit(doc);
    EXPECT_TRUE(tool.IsDrawing(doc));
    EXPECT_FALSE(tool.CanAddCircuit(doc));
    EXPECT_FALSE(tool.CanRemoveLastTube(doc)) << "no tube to take back yet";

    // Esc with no tube ends the drawing and stores no row.
    EXPECT_TRUE(tool.OnFinishCircuit(doc));
    EXPECT_FALSE(tool.IsDrawing(doc));
    EXPECT_EQ(doc.m_circuitsDrawn, 0);
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM COORDINATE"), 0);
}

TEST_F(CircuitDrawingToolTest, KeyCTakesBackTubesAndTheOnlyOneEndsTheDrawing)
{
    EXPECT_FALSE(tool.CanRemoveLastTube(doc));
    EXPECT_FALSE(tool.OnRemoveLastTube(doc));

    click({{1, 1}, {1, 2}});
    ASSERT_TRUE(tool.CanRemoveLastTube(doc));
    // The flag is cleared here so the test can see the removal set it again.
    redrawCurrentCircuit = 0;
    EXPECT_TRUE(tool.OnRemoveLastTube(doc));
    // The circuit being drawn keeps the one-higher click form.
    EXPECT_EQ(currentCircuit, std::vector<QPoint>{Tube(1, 1)});
    EXPECT_EQ(tubesToPlace, 7);
    EXPECT_EQ(redrawCurrentCircuit, 1);
    EXPECT_TRUE(tool.IsDrawing(doc));

    // Taking back the only tube ends the drawing without storing anything.
    EXPECT_TRUE(tool.OnRemoveLastTube(doc));
    EXPECT_FALSE(tool.IsDrawing(doc));
    EXPECT_FALSE(tool.CanRemoveLastTube(doc));
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM COORDINATE"), 0);
}

TEST_F(CircuitDrawingToolTest, NoNewCircuitOnceAllAreStored)
{
    // This switches the fixture to a smaller coil that is full after one circuit.
    coil = ScratchCoil{2, 2, 1}.Open(db, doc); // one circuit of 4 tubes
    click({{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    ASSERT_EQ(doc.m_circuitsDrawn, 1);
    db.exec(QStringLiteral("DELETE FROM COORDINATE WHERE Y = 2"));
    doc.OpenCoil(coil); // tube (1, 2) is free again, the count stays
    // The drawn count, not the free tubes, says the coil is full, so neither adding nor clicking
    // starts a circuit.
    EXPECT_FALSE(tool.CanAddCircuit(doc));
    EXPECT_FALSE(tool.OnTubeClicked(doc, Tube(1, 2)));
    EXPECT_FALSE(tool.IsDrawing(doc));
}

TEST_F(CircuitDrawingToolTest, ACoilWithTooFewTubesStartsNoCircuit)
{
    coil = ScratchCoil{1, 1, 40}.Open(db, doc); // 1 x 1 / 40 counts 0 tubes
    // With a circuit size of 0, adding starts no drawing.
    tool.OnAddCircuit(doc);
    EXPECT_FALSE(tool.IsDrawing(doc));
    EXPECT_FALSE(tool.OnTubeClicked(doc, Tube(1, 1)));
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM COORDINATE"), 0);
}

TEST_F(CircuitDrawingToolTest, AFailingStoreLeavesNoRowsAndTheSameCounts)
{
    addStoredCircuit(1, {{3, 1}, {3, 2}});
    // The trigger lets four rows of circuit 2 in and aborts the fifth.
    db.exec("CREATE TRIGGER refuse_fifth BEFORE INSERT ON COORDINATE "
            "WHEN (SELECT COUNT(*) FROM COORDINATE WHERE NUMCIRC = 2) >= 4 "
            "BEGIN SELECT RAISE(ABORT, 'fifth tube refused'); END");

    click(kEightTubes);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("fifth tube refused")) << boxes.shown[0].text.toStdString();
    // Even the four inserts that passed are gone, so the store is all or nothing, and the
    // document's counts stay as they were.
    EXPECT_EQ(storedRows(coil), "1:3,1 1:3,2");
    EXPECT_EQ(doc.m_circuitsDrawn, 1);
    EXPECT_EQ(doc.m_circuits.size(), 1u);
    EXPECT_EQ(doc.m_firstTubes.size(), 1u);
    EXPECT_EQ(doc.m_lastTubes.size(), 1u);
    EXPECT_FALSE(tool.IsDrawing(doc));
    EXPECT_TRUE(doc.IsTubeFree(1, 1)) << "the refused rows are not in the coil's rows";

    // The next circuit takes the number the refused one would have had.
    db.exec("DROP TRIGGER refuse_fifth");
    // Without the trigger, the same clicks store circuit 2, and no further box appears.
    click(kEightTubes);
    EXPECT_EQ(storedRows(coil), QStringLiteral("1:3,1 1:3,2 ") + kEightTubesStored);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(CircuitDrawingToolTest, TubesClickedOnOneCoilNeverReachAnother)
{
    click({{1, 1}, {2, 1}, {3, 1}});
    // Opening another coil ends the drawing. Neither Esc nor FinishCircuit stores the clicked
    // tubes under the new coil.
    ScratchCoil{3, 10, 4}.Open(db, doc);
    EXPECT_FALSE(tool.IsDrawing(doc));
    EXPECT_FALSE(tool.OnFinishCircuit(doc));
    tool.FinishCircuit(doc);

    // The coil deleted under the drawing: nothing is stored under coil -1.
    doc.OpenCoil(coil);
    click({{1, 1}, {2, 1}});
    doc.OpenCoil(-1);
    EXPECT_FALSE(tool.OnRightButton(doc));
    tool.FinishCircuit(doc);

    // No row exists under any coil.
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM COORDINATE"), 0);
    EXPECT_TRUE(currentCircuit.empty());
}

namespace {

// Multi-circuit mode on the open coil, with a set whose head gives its gas
// circuits `tubes1`, `tubes2` and `tubes3` tubes.
class MultiCircuitDrawingTest : public CircuitDrawingToolTest {
protected:
    // This inserts a set head with the three gas circuit sizes, takes its id as the largest one,
    // adds any stored tubes, loads the set and turns multi-circuit mode on.
    void selectSet(int tubes1, int tubes2, int tubes3, std::initializer_list<std::tuple<int, int, int>> stored = {})
    {
        db.exec(QStringLiteral("INSERT INTO [QUAMBORI MULTIPLI - TESTA] (DESCR, IDBATTERIA, NCOLLETTORE, NCIR1, "
                               "NCIR2, NCIR3) VALUES ('set', %1, 3, %2, %3, %4)")
                    .arg(coil).arg(tubes1).arg(tubes2).arg(tubes3));
        doc.m_setId = db.scalar("SELECT MAX(IDMULTICIRCTESTA) FROM [QUAMBORI MULTIPLI - TESTA]").toInt();
        for (const auto& [gas, x, y] : stored)
            db.exec(QStringLiteral("INSERT INTO [QUAMBORI MULTIPLI] (IDBATTERIA, IDMULTICIRCTESTA, NCOLLETTORE, X, Y) "
                                   "VALUES (%1, %2, %3, %4, %5)")
                        .arg(coil).arg(doc.m_setId).arg(gas).arg(x).arg(y));
        doc.LoadMultiCircuitSet();
        doc.m_multiCircuitMode = true;
    }
    QString setRows() const
    {
        // Ordering by IDQUAMBOROMULTIPLO shows the rows in insertion order.
        return db.scalar(QStringLiteral("SELECT group_concat(NCOLLETTORE || ':' || X || ',' || Y, ' ') FROM "
                                        "(SELECT * FROM [QUAMBORI MULTIPLI] WHERE IDMULTICIRCTESTA = %1 "
                                        "ORDER BY IDQUAMBOROMULTIPLO)")
                             .arg(doc.m_setId));
    }
};

} // namespace

TEST_F(MultiCircuitDrawingTest, ACompletedGasCircuitIsStoredAndTheNextOneFollowsTheSet)
{
    // Gas circuit 3 already has its only tube, so gas circuit 1 is current.
    selectSet(2, 2, 1, {{3, 3, 1}}); // gas circuit 3 already has its tube
    ASSERT_EQ(doc.m_currentGasCircuit, 1);

    click({{1, 1}});
    EXPECT_TRUE(tool.IsDrawing(doc));
    EXPECT_EQ(doc.m_gasCircuitTubesPlaced, 1);
    // One of two tubes is placed, so nothing is stored yet.
    EXPECT_EQ(setRows(), "3:3,1");
    EXPECT_FALSE(tool.OnTubeClicked(doc, Tube(3, 1))) << "a tube of the set is taken";

    click({{2, 1}});
    EXPECT_EQ(setRows(), "3:3,1 1:1,1 1:2,1");
    EXPECT_EQ(doc.m_currentGasCircuit, 4) << "past every gas circuit the set holds";
    EXPECT_EQ(doc.m_gasCircuitTubesPlaced, 0);
    EXPECT_FALSE(tool.IsDrawing(doc));
    EXPECT_TRUE(doc.m_multiCircuitMode);
    EXPECT_EQ(doc.m_setTubeList.size(), 3u);

    // Gas circuit 4 does not exist: its tubes never complete and are never stored.
    click({{1, 2}, {2, 2}, {1, 3}});
    EXPECT_TRUE(tool.IsDrawing(doc));
    EXPECT_EQ(setRows(), "3:3,1 1:1,1 1:2,1");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(MultiCircuitDrawingTest, EscDropsOnlyTheCurrentGasCircuit)
{
    selectSet(2, 3, 0);
    click({{1, 1}, {2, 1}}); // gas circuit 1 complete, 2 is next
    click({{1, 2}, {2, 2}});
    // The list holds gas circuit 1's two stored tubes and two unstored tubes of gas circuit 2.
    ASSERT_EQ(doc.m_setTubeList.size(), 4u);

    // Esc drops only the two unstored tubes and keeps gas circuit 1.
    EXPECT_TRUE(tool.OnFinishCircuit(doc));
    EXPECT_EQ(doc.m_setTubeList.size(), 2u);
    EXPECT_EQ(doc.m_gasCircuitTubesPlaced, 0);
    EXPECT_TRUE(tool.IsDrawing(doc)) << "drawing goes on with the same gas circuit";

    // Three tubes complete gas circuit 2, so gas circuit 3 becomes current.
    click({{3, 5}, {3, 6}, {3, 7}});
    EXPECT_EQ(setRows(), "1:1,1 1:2,1 2:3,5 2:3,6 2:3,7");
    EXPECT_EQ(doc.m_currentGasCircuit, 3);
}

TEST_F(MultiCircuitDrawingTest, AFailingGasCircuitStoreIsDrawnAgain)
{
    selectSet(3, 2, 0);
    // The trigger refuses any insert once one row exists, so the second of gas circuit 1's three
    // rows fails.
    db.exec("CREATE TRIGGER refuse_second BEFORE INSERT ON [QUAMBORI MULTIPLI] "
            "WHEN (SELECT COUNT(*) FROM [QUAMBORI MULTIPLI]) >= 1 "
            "BEGIN SELECT RAISE(ABORT, 'second tube refused'); END");

    click({{1, 1}, {2, 1}, {3, 1}});
    EXPECT_EQ(boxes.shown.size(), 1u);
    // The first row is gone too. The document returns to gas circuit 1 with nothing placed and the
    // tube free.
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM [QUAMBORI MULTIPLI]"), 0);
    EXPECT_TRUE(doc.m_setTubeList.empty());
    EXPECT_EQ(doc.m_currentGasCircuit, 1);
    EXPECT_EQ(doc.m_gasCircuitTubesPlaced, 0);
    EXPECT_TRUE(doc.IsTubeFree(1, 1));
}
