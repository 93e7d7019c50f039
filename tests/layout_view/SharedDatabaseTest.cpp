// The database stays true while another program holds it locked or changes
// it: every change decides from what the database holds, a failure is told
// once, and the document keeps showing what is stored. Each case ends with
// the database's own rules checked on the file.
#include "LayoutEditingFixture.h"

#include "dialogs/CDlgRicercaBat.h"
#include "dialogs/CQuamboriGasView.h"
#include "layout_view/CircuitEditor.h"
#include "layout_view/CircuitPaste.h"
#include "layout_view/CircuitStore.h"
#include "platform/database/AdoConnection.h"
#include "support/CoilInvariants.h"
#include "support/DatabaseLock.h"
#include "support/WhenModal.h"

#include <QLineEdit>
#include <sqlite3.h>

namespace {

// Each test opens a coil of 3 rows and 10 tubes in line, with circuits 1 and 2 stored. It then
// plays a second program against it through a DatabaseLock, a second CVumoDoc on the same file, or
// SQL run straight on the file.
class SharedDatabaseTest : public LayoutEditingFixture {
protected:
    // The base SetUp runs first; the coil and its two circuits are added on top of it.
    void SetUp() override
    {
        LayoutEditingFixture::SetUp();
        // 3 rows of 10 tubes in line: circuits of 5 tubes, two stored.
        OpenCoil(kCoil, kCoil.circuitType);
        // Stored rows read back as circuit:row,tube. These two circuits give ten entries, which
        // later tests skip with section(' ', 10).
        AddStoredCircuit(1, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}});
        AddStoredCircuit(2, {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}});
    }

    void ClickTubes(std::initializer_list<QPoint> tubes)
    {
        // Centre takes the row, then the tube, so {3, 1} clicks row 3, tube 1. A circuit of this
        // coil takes 5 tubes, and the fifth click stores it.
        for (const QPoint& tube : tubes)
            Click(Centre(tube.x(), tube.y()));
    }
    // The boxes that told something, leaving out the questions asked.
    std::vector<QString> Notices() const
    {
        std::vector<QString> texts;
        for (const ShownMessageBox& box : boxes.shown)
            if ((box.type & MB_TYPEMASK) == MB_OK)
                texts.push_back(box.text);
        return texts;
    }
    // An empty text means the file breaks none of the rules that CoilInvariants checks; every test
    // ends by expecting it.
    QString Invariants() const { return CoilInvariants::Problems(db.databasePath()); }

    // A set of the open coil whose gas circuit 1 has two tubes; its id.
    int AddSet(const QString& description) const
    {
        // NCIR1 to NCIR3 are 2, 2 and 0, so gas circuits 1 and 2 take two tubes each.
        db.exec(QStringLiteral("INSERT INTO [QUAMBORI MULTIPLI - TESTA] (DESCR, IDBATTERIA, NCOLLETTORE, NCIR1, "
                               "NCIR2, NCIR3) VALUES ('%1', %2, 2, 2, 2, 0)")
                    .arg(description)
                    .arg(coilId));
        // The new set is read back as the largest IDMULTICIRCTESTA in the head table.
        return db.scalar("SELECT MAX(IDMULTICIRCTESTA) FROM [QUAMBORI MULTIPLI - TESTA]").toInt();
    }
    // Shows the set in multi-circuit mode, ready to draw its gas circuit 1.
    void ShowSet(int set)
    {
        // LoadMultiCircuitSet takes no argument, so the id goes in first. The mode is switched on
        // only after the set is loaded.
        doc.m_setId = set;
        doc.LoadMultiCircuitSet();
        doc.m_multiCircuitMode = true;
    }
    // The set shown as above, and listed and selected in the multi-circuit panel.
    void ShowSetInPanel(int set, CQuamboriGasView& panel)
    {
        // The panel is attached and initialised before the set is shown. RefillSetCombo then lists
        // the set, which the later checks of m_comboSets rely on.
        doc.AddView(&panel);
        panel.OnInitialUpdate();
        ShowSet(set);
        panel.RefillSetCombo();
    }
    long long RowsOfTheCoil() const
    {
        // Counts the coil's stored circuit tubes; this is 0 after a clear or once the coil's rows
        // were deleted.
        return db.count(QStringLiteral("SELECT COUNT(*) FROM COORDINATE WHERE IDBATTERIA = %1").arg(coilId));
    }
    // Counts the tubes of every set in the table, not only those of the open coil.
    long long SetTubes() const { return db.count("SELECT COUNT(*) FROM [QUAMBORI MULTIPLI]"); }

    // A second copy of the program on the same database with the coil open.
    void OpenSecondCopy(CVumoDoc& other)
    {
        // The second document starts new and is then given kCoil's values under this copy's coil
        // id, so both documents show the same coil and circuits.
        ASSERT_TRUE(other.OnNewDocument());
        // Once the second document exists, the global connection is pointed at this copy's
        // connection.
        g_pConnection = &doc.m_connection;
        kCoil.Show(other, coilId);
        ASSERT_EQ(other.m_coilId, coilId);
    }

    // The values in ScratchCoil's order are 3 rows, 10 tubes, 6 circuits, header position 2,
    // staggered 2 (in line), connection position 1 and circuit type 2. 30 tubes over 6 circuits
    // gives circuits of 5.
    const ScratchCoil kCoil{3, 10, 6, 2, 2, 1, 2};
};

// The tests compare whole texts, so this wording must match the program's word for word.
const QString kCircuitsChanged =
    QStringLiteral("The circuit was not removed: the circuits of this coil have changed since they were shown.");
const QString kCoilGone = QStringLiteral("The circuit was not stored: the coil is no longer in the database.");

// Tubes in the view's one-higher form.
std::vector<QPoint> Clicked(std::initializer_list<QPoint> stored)
{
    // Stored row 3, tube 4 becomes {4, 5}; CircuitStore::StoreCircuit is handed tubes in this form
    // here.
    std::vector<QPoint> clicked;
    for (const QPoint& tube : stored)
        clicked.push_back(tube + QPoint(1, 1));
    return clicked;
}

} // namespace

TEST_F(SharedDatabaseTest, AnActionOnALockedDatabaseSaysSoOnceAndChangesNothing)
{
    // A name for the failure messages, and the action to run under the lock.
    struct Action {
        const char* name;
        std::function<void()> run;
    };
    const Action actions[] = {
        {"the last tube of a drawn circuit", [&] { ClickTubes({{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}}); }},
        {"Esc after two tubes", [&] {
             // Two tubes of five, then ID_FINISH_CIRCUIT ends the circuit short; this too must
             // meet the lock.
             ClickTubes({{3, 1}, {3, 2}});
             view->ExecuteCommand(ID_FINISH_CIRCUIT);
         }},
        {"a paste", [&] {
             // Row 1, tubes 1 and 2 are pasted at menu tube {4, 8}. In the one-higher form that is
             // row 3, tube 7, where the tubes are free.
             view->m_circuitClipboard = {{1, 1}, {1, 2}};
             view->m_menuTube = QPoint(4, 8);
             view->ExecuteCommand(ID_PASTE_CIRCUIT);
         }},
        {"a symmetric image", [&] {
             doc.m_selectedCircuit = StoredCircuitNumber::Of(1);
             view->ExecuteCommand(ID_CREATE_SYMMETRIC_CIRCUIT);
         }},
        {"images of every circuit", [&] { view->ExecuteCommand(ID_GENERATE_MIRRORED_SYMMETRIC_FOR_ALL); }},
        {"removing a circuit", [&] { RightClick(Centre(1, 2), QStringLiteral("Remove circuit")); }},
        {"clearing the layout", [&] { view->ExecuteCommand(ID_CLEAR_LAYOUT); }},
        {"deleting the coil", [&] { view->ExecuteCommand(ID_DELETE_COIL); }},
    };
    // A snapshot of the stored rows, which every action must leave as they are.
    const QString stored = StoredRows();
    for (const Action& action : actions) {
        // Boxes are cleared for each action so that each is counted on its own.
        boxes.shown.clear();
        {
            // The lock lives only for this block. The checks inside see the document while the
            // lock is held, and the checks after see the file once it is free.
            DatabaseLock lock(db.databasePath());
            action.run();
            // One notice per action, not one per failed statement.
            EXPECT_EQ(Notices().size(), 1u) << action.name;
            // Still the coil and circuits that are stored.
            EXPECT_EQ(doc.m_coilId, coilId) << action.name;
            EXPECT_EQ(doc.m_circuits.size(), 2u) << action.name;
            // Row 1, tube 3 is in stored circuit 1. It must still show as taken, so no action
            // dropped the circuits the document shows.
            EXPECT_FALSE(doc.IsTubeFree(1, 3)) << action.name;
            // No tubes are left waiting to be placed, so a refused circuit is not left half drawn.
            EXPECT_EQ(view->m_tubesToPlace, 0) << action.name;
        }
        EXPECT_EQ(StoredRows(), stored) << action.name;
        EXPECT_EQ(Invariants(), "") << action.name;
    }

    // Once the lock is gone, the next circuit follows the stored ones.
    boxes.shown.clear();
    // With the lock gone, the same five clicks store circuit 3, numbered after the two stored
    // circuits.
    ClickTubes({{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}});
    EXPECT_EQ(StoredRows(), stored + " 3:3,1 3:3,2 3:3,3 3:3,4 3:3,5");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(doc.m_circuits.size(), 3u);
}

TEST_F(SharedDatabaseTest, ACoilWhoseRowsCannotBeReadIsNotOpened)
{
    // Kept to tell whether the coil picked in the search dialog replaced it.
    const int first = coilId;
    WhenModal<CDlgRicercaBat>([&](CDlgRicercaBat& dialog) {
        // Fills the dialog's list before OK is pressed.
        dialog.OnFilter();
        {
            DatabaseLock lock(db.databasePath());
            // Under the lock the chosen coil's rows cannot be read. The dialog stays open and the
            // document keeps its coil.
            dialog.OnCommand(IDOK);
            EXPECT_TRUE(dialog.isVisible()) << "OK can be pressed again";
            EXPECT_EQ(Notices().size(), 1u);
            EXPECT_EQ(doc.m_coilId, first) << "the open coil stays as it was";
            EXPECT_EQ(doc.m_circuits.size(), 2u);
        }
        // Pressed again with the lock gone, OK opens the chosen coil and closes the dialog.
        dialog.OnCommand(IDOK);
        EXPECT_FALSE(dialog.isVisible());
    });
    // Shows the search dialog; the callback above runs while it is modal.
    view->OnOpenCoil();
    EXPECT_NE(doc.m_coilId, first);
    // Still one notice in all, since the second OK said nothing.
    EXPECT_EQ(Notices().size(), 1u);

    // A coil with stored circuits, opened while the database is locked,
    // never takes a new circuit under a number it already has.
    ASSERT_TRUE(doc.OpenCoil(first));
    doc.m_rowCount = 3;
    doc.m_tubeCount = 10;
    doc.m_circuitCount = 6;
    doc.m_headerPosition = 2;
    doc.m_staggered = 2;
    doc.LoadCircuits();
    view->OnStandardZoom();
    {
        DatabaseLock lock(db.databasePath());
        // Reading the rows under the lock fails, shows a notice and marks the rows unread.
        EXPECT_FALSE(doc.ReloadCoilRows(CVumoDoc::ReadFailure::Shown));
        EXPECT_TRUE(doc.m_coilRowsUnread);
        ClickTubes({{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}}); // refused: the rows are still unread
        // Three notices, since boxes were not cleared: the search dialog's, the failed reload's
        // and the refused circuit's.
        EXPECT_EQ(Notices().size(), 3u);
    }
    // Without the lock the rows are read first. The circuit is numbered 3, after the ten tubes of
    // circuits 1 and 2 that section(' ', 10) skips.
    ClickTubes({{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}});
    EXPECT_FALSE(doc.m_coilRowsUnread);
    EXPECT_EQ(StoredRows().section(' ', 10), "3:3,1 3:3,2 3:3,3 3:3,4 3:3,5");
    EXPECT_EQ(Invariants(), "");
}

TEST_F(SharedDatabaseTest, TwoCopiesDecideFromTheDatabaseAndNotFromWhatTheyShow)
{
    // A second document stands for another copy of the program on the same file.
    CVumoDoc other;
    OpenSecondCopy(other);

    // This copy stores circuit 3; the other still shows two circuits and
    // stores the same tubes: refused, naming the first taken tube.
    ClickTubes({{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}});
    // The other copy still shows two circuits. Its tubes start at row 3, tube 4, and the notice
    // names that tube, the first of the list that is taken.
    EXPECT_FALSE(CircuitStore::StoreCircuit(other, Clicked({{3, 4}, {3, 1}, {3, 2}})));
    EXPECT_EQ(Notices(), std::vector<QString>{
                             "The circuit was not stored: row 3, tube 4 is already in a circuit of this coil."});
    // After the refusal the other copy reloads and shows this copy's circuit 3.
    EXPECT_EQ(other.m_circuits.size(), 3u) << "the other copy now shows what is stored";

    // Free tubes stored by the other copy take the number after every
    // stored circuit, not the one after those it shows.
    ClickTubes({{3, 6}, {3, 7}, {3, 8}, {3, 9}, {3, 10}});
    // The other copy's circuit is numbered 5, after the four stored, though it shows only three.
    // section(' ', 15) skips circuits 1 to 3.
    EXPECT_TRUE(CircuitStore::StoreCircuit(other, Clicked({{1, 6}, {1, 7}})));
    EXPECT_EQ(StoredRows().section(' ', 15), "4:3,6 4:3,7 4:3,8 4:3,9 4:3,10 5:1,6 5:1,7");

    // This copy removes circuit 1, so the others move down; the other copy
    // then asks to remove circuit 2 at a tube that is now in circuit 1.
    RightClick(Centre(1, 1), QStringLiteral("Remove circuit"));
    boxes.shown.clear();
    other.m_selectedCircuit = StoredCircuitNumber::Of(2);
    // The other copy's circuit 2 is row 2, now stored as 1. The numbers no longer match what it
    // shows, so the removal is refused.
    EXPECT_FALSE(CircuitEditor::RemoveSelectedCircuit(other));
    EXPECT_EQ(Notices(), std::vector<QString>{kCircuitsChanged});
    EXPECT_EQ(StoredRows(), "1:2,1 1:2,2 1:2,3 1:2,4 1:2,5 2:3,1 2:3,2 2:3,3 2:3,4 2:3,5 "
                            "3:3,6 3:3,7 3:3,8 3:3,9 3:3,10 4:1,6 4:1,7");
    // The other copy reloaded and shows the four stored circuits.
    EXPECT_EQ(other.m_circuits.size(), 4u);

    // A paste of the other copy onto tubes this copy has taken meanwhile.
    ClickTubes({{1, 8}, {1, 9}, {1, 10}, {2, 6}, {2, 7}});
    boxes.shown.clear();
    std::vector<QPoint> clipboard{{1, 1}, {1, 2}};
    // The other copy pastes without having seen those tubes taken. CircuitRefusalText::Store()
    // picks the wording used for a store.
    CircuitPaste(other, clipboard, CircuitRefusalText::Store()).Paste(QPoint(3, 7), {});
    EXPECT_EQ(Notices(), std::vector<QString>{"The circuit cannot be copied in this position"});
    EXPECT_EQ(other.m_circuits.size(), 5u);
    EXPECT_EQ(Invariants(), "");
}

TEST_F(SharedDatabaseTest, TwoCopiesDrawingGasCircuitsOfOneSet)
{
    // A set head with two tubes in each of gas circuits 1 and 2.
    db.exec(QStringLiteral("INSERT INTO [QUAMBORI MULTIPLI - TESTA] (DESCR, IDBATTERIA, NCOLLETTORE, NCIR1, NCIR2, "
                           "NCIR3) VALUES ('set', %1, 2, 2, 2, 0)")
                .arg(coilId));
    CVumoDoc other;
    OpenSecondCopy(other);
    // Both copies show the newest set in multi-circuit mode.
    for (CVumoDoc* copy : {&doc, &other}) {
        copy->m_setId = db.scalar("SELECT MAX(IDMULTICIRCTESTA) FROM [QUAMBORI MULTIPLI - TESTA]").toInt();
        copy->LoadMultiCircuitSet();
        copy->m_multiCircuitMode = true;
    }

    // Entries read gas circuit, row, tube, so {1, 1, 6} is gas circuit 1 at row 1, tube 6. The
    // notice for {2, 1, 7} below bears this out.
    doc.m_setTubeList = {{1, 1, 6}, {1, 1, 7}};
    EXPECT_TRUE(CircuitStore::StoreGasCircuit(doc, 1));
    other.m_setTubeList = {{1, 2, 6}, {1, 2, 7}};
    // The other copy's gas circuit 1 is refused even on free tubes, because gas circuit 1 is
    // already stored in the set.
    EXPECT_FALSE(CircuitStore::StoreGasCircuit(other, 1));
    other.m_setTubeList.push_back({2, 1, 7});
    // Gas circuit 2 goes through row 1, tube 7, which this copy's gas circuit 1 holds, so it is
    // refused naming that tube.
    EXPECT_FALSE(CircuitStore::StoreGasCircuit(other, 2));
    EXPECT_EQ(Notices(), (std::vector<QString>{
                             "Gas circuit 1 was not stored: it is already stored in this set.",
                             "Gas circuit 2 was not stored: row 1, tube 7 is already in a gas circuit of this set."}));
    // The other copy shows the set as stored, and draws gas circuit 2 next.
    EXPECT_EQ(other.m_setTubeList.size(), 2u);
    // Gas circuit 1 is stored and shown, so the other copy draws gas circuit 2 next.
    EXPECT_EQ(other.m_currentGasCircuit, 2);
    EXPECT_EQ(db.scalar("SELECT group_concat(NCOLLETTORE || ':' || X || ',' || Y, ' ') FROM [QUAMBORI MULTIPLI]"),
              "1:1,6 1:1,7");
    EXPECT_EQ(Invariants(), "");
}

TEST_F(SharedDatabaseTest, OpenCoilDropsTheGasCircuitBeingDrawn)
{
    // Gas circuit 2 needs three tubes here, so two clicks leave it unfinished.
    db.exec(QStringLiteral("INSERT INTO [QUAMBORI MULTIPLI - TESTA] (DESCR, IDBATTERIA, NCOLLETTORE, NCIR1, NCIR2, "
                           "NCIR3) VALUES ('set', %1, 2, 2, 3, 0)")
                .arg(coilId));
    doc.m_setId = db.scalar("SELECT MAX(IDMULTICIRCTESTA) FROM [QUAMBORI MULTIPLI - TESTA]").toInt();
    doc.LoadMultiCircuitSet();
    doc.m_multiCircuitMode = true;
    ClickTubes({{3, 1}, {3, 2}}); // gas circuit 1, stored
    ClickTubes({{3, 3}, {3, 4}}); // two of the three tubes of gas circuit 2
    ASSERT_EQ(doc.m_setTubeList.size(), 4u);

    // Even cancelled, the open-coil command drops the unfinished gas circuit.
    WhenModal<CDlgRicercaBat>([](CDlgRicercaBat& dialog) { dialog.OnCommand(IDCANCEL); });
    view->OnOpenCoil();
    EXPECT_EQ(doc.m_setTubeList.size(), 2u) << "gas circuit 2's tubes are dropped";
    EXPECT_EQ(doc.m_gasCircuitTubesPlaced, 0);
    EXPECT_EQ(view->m_tubesToPlace, 0);

    // The next click starts gas circuit 2 afresh instead of completing it.
    ClickTubes({{3, 5}});
    EXPECT_EQ(doc.m_gasCircuitTubesPlaced, 1);
    // One click does not finish a circuit of three tubes, so no row of gas circuit 2 is written.
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM [QUAMBORI MULTIPLI] WHERE NCOLLETTORE = 2"), 0);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SharedDatabaseTest, NothingIsStoredUnderACoilOrASetThatTheOtherCopyDeleted)
{
    // Two sets, so that the coil still has one to show after the first is deleted.
    const int deletedSet = AddSet("deleted");
    const int keptSet = AddSet("kept");
    CVumoDoc other;
    OpenSecondCopy(other);

    ShowSet(deletedSet);
    other.m_setId = deletedSet;
    other.LoadMultiCircuitSet();
    ASSERT_EQ(other.DeleteMultiCircuitSet(), CVumoDoc::SetDeletion::Deleted);
    // Two clicks complete gas circuit 1, which is refused because its set is gone.
    ClickTubes({{3, 1}, {3, 2}});
    EXPECT_EQ(Notices(), std::vector<QString>{"Gas circuit 1 was not stored: the set is no longer in the database."});
    EXPECT_EQ(SetTubes(), 0);

    // The other copy deletes the coil; its sets stay in the database.
    ShowSet(keptSet);
    // This copy still shows the coil and the kept set.
    ASSERT_TRUE(CircuitEditor::DeleteCoil(other));
    struct Case {
        const char* name;
        std::function<void()> run;
        QString told;
    };
    // In this order: a refused circuit shows the coil's rows as stored,
    // which are none, so the images come before the paste and the drawing.
    const Case cases[] = {
        {"a gas circuit", [&] {
             ClickTubes({{3, 1}, {3, 2}});
             // Multi-circuit mode is switched off so the later cases click ordinary circuits.
             doc.m_multiCircuitMode = false;
         }, "Gas circuit 1 was not stored: the coil is no longer in the database."},
        {"images of every circuit", [&] { view->ExecuteCommand(ID_GENERATE_SYMMETRIC_FOR_ALL); },
         "The symmetric circuits were not generated: the coil is no longer in the database."},
        {"a paste", [&] {
             view->m_circuitClipboard = {{1, 1}, {1, 2}};
             view->m_menuTube = QPoint(4, 8);
             view->ExecuteCommand(ID_PASTE_CIRCUIT);
         }, kCoilGone},
        {"a drawn circuit", [&] { ClickTubes({{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}}); }, kCoilGone},
    };
    for (const Case& c : cases) {
        boxes.shown.clear();
        c.run();
        EXPECT_EQ(Notices(), std::vector<QString>{c.told}) << c.name;
        // No circuit row was written under the deleted coil's id.
        EXPECT_EQ(RowsOfTheCoil(), 0) << c.name;
        EXPECT_EQ(SetTubes(), 0) << c.name;
        EXPECT_EQ(Invariants(), "") << c.name;
    }
}

TEST_F(SharedDatabaseTest, RemoveAndClearActOnlyOnTheCircuitsAsShown)
{
    // This copy stores circuit 3 on row 3, tubes 1 to 5.
    ClickTubes({{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}});
    CVumoDoc other;
    OpenSecondCopy(other);

    // The other copy removes circuit 3 and draws a new circuit 3 through
    // other tubes, one of them the tube this copy then right-clicks.
    other.m_selectedCircuit = StoredCircuitNumber::Of(3);
    ASSERT_TRUE(CircuitEditor::RemoveSelectedCircuit(other));
    ASSERT_TRUE(CircuitStore::StoreCircuit(other, Clicked({{3, 3}, {3, 6}, {3, 7}, {3, 8}, {3, 9}})));
    const QString stored = StoredRows();
    // This copy asks to remove circuit 3 as it shows it. The stored circuit 3 has other tubes, so
    // nothing is removed.
    RightClick(Centre(3, 3), QStringLiteral("Remove circuit"));
    EXPECT_EQ(Notices(), std::vector<QString>{kCircuitsChanged});
    EXPECT_EQ(StoredRows(), stored);
    EXPECT_EQ(doc.m_circuits.back(), (std::vector<QPoint>{{3, 3}, {3, 6}, {3, 7}, {3, 8}, {3, 9}}))
        << "this copy now shows the circuit as stored";

    // The other copy adds a circuit: clearing the layout shown before it is
    // refused; once shown, the layout is cleared.
    ASSERT_TRUE(CircuitStore::StoreCircuit(other, Clicked({{1, 6}, {1, 7}})));
    boxes.shown.clear();
    // This copy shows three circuits while four are stored, so the clear is refused.
    view->ExecuteCommand(ID_CLEAR_LAYOUT);
    EXPECT_EQ(Notices(), std::vector<QString>{"The layout was not cleared: the circuits of this coil have changed "
                                              "since they were shown."});
    EXPECT_EQ(StoredRows(), stored + " 4:1,6 4:1,7");
    EXPECT_EQ(doc.m_circuits.size(), 4u);
    boxes.shown.clear();
    // Now showing all four circuits, the same command clears every row of the coil.
    view->ExecuteCommand(ID_CLEAR_LAYOUT);
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(RowsOfTheCoil(), 0);
    EXPECT_EQ(Invariants(), "");
}

TEST_F(SharedDatabaseTest, AFailedWriteLeavesTheDatabaseFreeWhileItsBoxIsUp)
{
    const int set = AddSet("set");
    // One stored tube of gas circuit 1, at row 3, tube 9, so the set has a row that its deletion
    // would remove.
    db.exec(QStringLiteral("INSERT INTO [QUAMBORI MULTIPLI] (IDBATTERIA, IDMULTICIRCTESTA, NCOLLETTORE, X, Y) VALUES "
                           "(%1, %2, 1, 3, 9)")
                .arg(coilId)
                .arg(set));
    struct Case {
        const char* name;
        const char* trigger;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"a drawn circuit", "BEFORE INSERT ON COORDINATE",
         [&] { ClickTubes({{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}}); }},
        {"a removed circuit", "BEFORE UPDATE ON COORDINATE",
         [&] { RightClick(Centre(1, 2), QStringLiteral("Remove circuit")); }},
        {"a deleted set", "BEFORE DELETE ON [QUAMBORI MULTIPLI - TESTA]", [&] {
             doc.m_setId = set;
             doc.LoadMultiCircuitSet();
             doc.DeleteMultiCircuitSet();
         }},
    };
    // Another program tries to write while each box is up, without waiting.
    std::vector<int> othersWrite;
    // Runs while each box is up. BEGIN IMMEDIATE asks for the write lock at once, and with no busy
    // timeout on this connection it fails with SQLITE_BUSY rather than waiting if the program
    // still holds a write.
    boxes.whileShown = [&](const ShownMessageBox&) {
        sqlite3* other = nullptr;
        sqlite3_open_v2(db.databasePath().toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
        othersWrite.push_back(sqlite3_exec(other, "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr));
        sqlite3_close(other);
    };
    const QString stored = StoredRows();
    for (const Case& c : cases) {
        // The trigger makes this case's write fail with the message 'refused'. It is dropped after
        // the case so the next case can create its own under the same name.
        db.exec(QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(c.trigger));
        boxes.shown.clear();
        othersWrite.clear();
        c.run();
        ASSERT_EQ(Notices().size(), 1u) << c.name;
        EXPECT_TRUE(Notices()[0].endsWith("Description: refused")) << c.name;
        // One box and one try, which succeeded: the failed write was ended before its notice was
        // shown.
        EXPECT_EQ(othersWrite, std::vector<int>{SQLITE_OK}) << c.name;
        db.exec("DROP TRIGGER refuse");
        EXPECT_EQ(StoredRows(), stored) << c.name;
    }
    // The set deletion was refused, so the set's one tube is still stored.
    EXPECT_EQ(SetTubes(), 1);
    EXPECT_EQ(Invariants(), "");
}

TEST_F(SharedDatabaseTest, EachMultiCircuitActionOnALockedDatabaseSaysSoOnce)
{
    const int set = AddSet("set");
    CQuamboriGasView panel;
    doc.AddView(&panel);
    panel.OnInitialUpdate();
    // The lock is held for the action only. It is released when the lambda returns, after the
    // notices are read.
    const auto toldUnderALock = [&](const std::function<void()>& action) {
        boxes.shown.clear();
        DatabaseLock lock(db.databasePath());
        action();
        const std::vector<QString> told = Notices();
        return told.size() == 1
            && told[0].startsWith("Another program is using the database, so this could not be done now. Try again "
                                  "in a moment.\n\n");
    };

    // The mode switches on even so, but no set is chosen because the set list could not be read.
    EXPECT_TRUE(toldUnderALock([&] { view->ExecuteCommand(ID_MULTI_CIRCUIT_MODE); })) << "switching the mode on";
    EXPECT_TRUE(doc.m_multiCircuitMode);
    EXPECT_EQ(doc.m_setId, -1) << "no set could be read";

    // Without the lock the panel lists the set and selects it.
    panel.RefillSetCombo();
    EXPECT_EQ(doc.m_setId, set);
    EXPECT_TRUE(toldUnderALock([&] { panel.OnCommand(CQuamboriGasView::IDC_DELETE_SET); })) << "deleting the set";
    EXPECT_EQ(doc.m_setId, set);
    EXPECT_EQ(panel.m_comboSets.count(), 1) << "the set is still listed";

    EXPECT_TRUE(toldUnderALock([&] { view->ExecuteCommand(ID_MULTI_CIRCUIT_MODE); })) << "switching the mode off";
    EXPECT_FALSE(doc.m_multiCircuitMode);
    // None of these actions deleted the set's head row.
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM [QUAMBORI MULTIPLI - TESTA]"), 1);
    EXPECT_EQ(Invariants(), "");
    doc.RemoveView(&panel);
}

TEST_F(SharedDatabaseTest, ACircuitIsStoredOnlyInsideTheCoilAsStored)
{
    const int set = AddSet("set");
    // The other copy saves the coil with 2 rows, which its circuits allow;
    // this copy still shows 3.
    db.exec(QStringLiteral("UPDATE TIPI_BATTERIE SET NUMRANGHI = 2 WHERE IDBATTERIA = %1").arg(coilId));
    // Each command says the refusal in its own words.
    const auto outside = [](const char* opening, int tube) {
        return QStringLiteral("%1: row 3, tube %2 is outside the coil, which now has 2 rows of 10 tubes.")
            .arg(QString::fromLatin1(opening))
            .arg(tube);
    };
    struct Case {
        const char* name;
        std::function<void()> run;
        QString told;
    };
    // Each notice names the first of the command's tubes that falls outside. With 3 rows shown,
    // the mirror puts row 1 on row 3 and tube t on 11 - t, so circuit 1's tube 1 becomes row 3,
    // tube 10.
    const Case cases[] = {
        {"a drawn circuit", [&] { ClickTubes({{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}}); },
         outside("The circuit was not stored", 1)},
        {"a paste", [&] {
             view->m_circuitClipboard = {{1, 1}, {1, 2}};
             // Menu tube {4, 7} in the one-higher form is row 3, tube 6, where the paste starts.
             view->m_menuTube = QPoint(4, 7);
             view->ExecuteCommand(ID_PASTE_CIRCUIT);
         }, outside("The circuit was not stored", 6)},
        {"a mirrored symmetric image", [&] {
             RightClick(Centre(1, 1), QStringLiteral("Create mirrored simmetric circuit"));
         }, outside("The mirrored symmetric circuit was not created", 10)},
        {"images of every circuit", [&] { view->ExecuteCommand(ID_GENERATE_MIRRORED_SYMMETRIC_FOR_ALL); },
         outside("The mirrored symmetric circuits were not generated", 10)},
        {"a gas circuit", [&] {
             ShowSet(set);
             ClickTubes({{3, 1}, {3, 2}});
             doc.m_multiCircuitMode = false;
         }, "Gas circuit 1 was not stored: row 3, tube 1 is outside the coil, which now has 2 rows of 10 tubes."},
    };
    const QString stored = StoredRows();
    for (const Case& c : cases) {
        boxes.shown.clear();
        c.run();
        EXPECT_EQ(Notices(), std::vector<QString>{c.told}) << c.name;
        EXPECT_EQ(StoredRows(), stored) << c.name;
        // No case may leave tubes in the set table either.
        EXPECT_EQ(SetTubes(), 0) << c.name;
        EXPECT_EQ(Invariants(), "") << c.name;
    }
}

TEST_F(SharedDatabaseTest, RowsAndTubesStoredAsTextsAreReadAsTheWindowShowsThem)
{
    // Another program stored the sizes as texts; the window shows the
    // numbers they start with: 6 rows of 10 tubes, circuits of 5 tubes.
    OpenCoil(ScratchCoil{6, 10, 12, 2, 2, 1}, 2);
    const int set = AddSet("set");
    // NUMTUBI begins with a space, and ' 10 tubes' must still read as 10.
    db.exec(QStringLiteral("UPDATE TIPI_BATTERIE SET NUMRANGHI = '6 rows', NUMTUBI = ' 10 tubes' WHERE IDBATTERIA = %1")
                .arg(coilId));

    // Row 6 is accepted, so '6 rows' was read as 6.
    ClickTubes({{6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}});
    ShowSet(set);
    // Gas circuit 1 of the set, two tubes on row 6, is also stored without a notice.
    ClickTubes({{6, 9}, {6, 10}});
    doc.m_multiCircuitMode = false;
    EXPECT_EQ(Notices(), std::vector<QString>{});
    EXPECT_EQ(StoredRows(), "1:6,1 1:6,2 1:6,3 1:6,4 1:6,5");
    EXPECT_EQ(SetTubes(), 2);

    // Read, not passed over: stored as 5 rows, row 6 is outside.
    db.exec(QStringLiteral("UPDATE TIPI_BATTERIE SET NUMRANGHI = '5 rows' WHERE IDBATTERIA = %1").arg(coilId));
    // With '5 rows' stored, a circuit on row 6 is refused, naming its first tube.
    ClickTubes({{6, 6}, {6, 7}, {6, 8}, {6, 9}, {6, 10}});
    EXPECT_EQ(Notices(), std::vector<QString>{"The circuit was not stored: row 6, tube 6 is outside the coil, which "
                                              "now has 5 rows of 10 tubes."});
    EXPECT_EQ(StoredRows(), "1:6,1 1:6,2 1:6,3 1:6,4 1:6,5");
}

TEST_F(SharedDatabaseTest, CopiesAndImagesAreMadeOnlyOfTheCircuitsAsShown)
{
    CVumoDoc other;
    OpenSecondCopy(other);
    const QString changed =
        QStringLiteral("The circuit was not copied: the circuits of this coil have changed since they were shown.");
    struct Case {
        const char* item;
        std::vector<QPoint> drawnByTheOther; // after it removes its circuit 1
        QPoint rightClicked;                 // a tube of this copy's circuit 2
        QString told;
    };
    // Each time the other copy removes circuit 1, so this copy's circuit 2
    // is stored as 1, and draws a new circuit 2 through other tubes.
    const Case cases[] = {
        {"Copy circuit", {{3, 6}, {3, 7}, {3, 8}, {3, 9}, {3, 10}}, {2, 2}, changed},
        {"Add circuit to selection", {{1, 6}, {1, 7}, {1, 8}, {1, 9}, {1, 10}}, {3, 7}, changed},
        {"Create simmetric circuit", {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}, {1, 7},
         "The symmetric circuit was not created: the circuits of this coil have changed since they were shown."},
        {"Generate simmetric circuits for all circuits", {{2, 1}, {2, 2}, {2, 3}}, {1, 2},
         "The symmetric circuits were not generated: the circuits of this coil have changed since they were shown."},
    };
    // A clipboard that matches no circuit; it must still be there after each refused command.
    const std::vector<QPoint> clipboard{{9, 9}};
    for (const Case& c : cases) {
        // Each pass removes the other copy's circuit 1 again, so the numbers shift every time. The
        // drawn tubes are turned into the one-higher form first.
        other.m_selectedCircuit = StoredCircuitNumber::Of(1);
        ASSERT_TRUE(CircuitEditor::RemoveSelectedCircuit(other)) << c.item;
        std::vector<QPoint> drawn;
        for (const QPoint& tube : c.drawnByTheOther)
            drawn.push_back(tube + QPoint(1, 1));
        ASSERT_TRUE(CircuitStore::StoreCircuit(other, drawn)) << c.item;
        const QString stored = StoredRows();
        view->m_circuitClipboard = clipboard;
        boxes.shown.clear();

        // Picks the context-menu entry with this text at the tube; the texts keep the menu's own
        // spelling.
        RightClick(Centre(c.rightClicked.x(), c.rightClicked.y()), QString::fromLatin1(c.item));
        EXPECT_EQ(Notices(), std::vector<QString>{c.told}) << c.item;
        EXPECT_EQ(StoredRows(), stored) << c.item;
        EXPECT_EQ(view->m_circuitClipboard, clipboard) << c.item;
        // After the refusal both copies list the same circuits.
        EXPECT_EQ(doc.m_circuits, other.m_circuits) << c.item << ": this copy shows the circuits as stored";
        EXPECT_EQ(Invariants(), "") << c.item;
    }
}

TEST_F(SharedDatabaseTest, GasCircuitsAreWrittenOnlyOnTheSetAsShown)
{
    const int set = AddSet("set");
    CQuamboriGasView panel;
    ShowSetInPanel(set, panel);
    CVumoDoc other;
    OpenSecondCopy(other);
    const auto setRows = [&] {
        return db.scalar("SELECT group_concat(NCOLLETTORE || ':' || X || ',' || Y, ' ') FROM [QUAMBORI MULTIPLI]");
    };

    // The other copy gives gas circuit 1 three tubes: two clicked here store nothing.
    db.exec(QStringLiteral("UPDATE [QUAMBORI MULTIPLI - TESTA] SET NCIR1 = 3 WHERE IDMULTICIRCTESTA = %1").arg(set));
    // This copy still expects two tubes, so two clicks try to store gas circuit 1 and are refused.
    ClickTubes({{3, 1}, {3, 2}});
    EXPECT_EQ(Notices(), std::vector<QString>{"Gas circuit 1 was not stored: the numbers of gas circuits and tubes of "
                                              "this set have changed since they were shown."});
    EXPECT_EQ(SetTubes(), 0);
    EXPECT_EQ(doc.m_gasCircuitTubes1, 3);
    EXPECT_EQ(static_cast<QLineEdit*>(panel.GetDlgItem(CQuamboriGasView::IDC_TUBES_1))->text(), "3")
        << "the panel shows the set as stored";
    EXPECT_EQ(doc.m_setId, set);

    // This copy stores gas circuit 1; the other removes it and draws gas
    // circuit 1 elsewhere: this copy's removal of "its" gas circuit 1 is refused.
    ClickTubes({{3, 1}, {3, 2}, {3, 3}});
    other.m_setId = set;
    other.LoadMultiCircuitSet();
    other.m_multiCircuitMode = true;
    other.m_selectedCircuit = StoredCircuitNumber::Of(1);
    ASSERT_TRUE(CircuitEditor::RemoveSelectedCircuit(other));
    // The other copy's gas circuit 1 is row 2, tubes 7 to 9.
    other.m_setTubeList = {{1, 2, 7}, {1, 2, 8}, {1, 2, 9}};
    ASSERT_TRUE(CircuitStore::StoreGasCircuit(other, 1));
    boxes.shown.clear();
    // This copy's gas circuit 1 no longer matches the stored one, so the removal is refused.
    RightClick(Centre(3, 1), QStringLiteral("Remove current circuit"));
    EXPECT_EQ(Notices(), std::vector<QString>{"Gas circuit 1 was not removed: the gas circuits of this set have "
                                              "changed since they were shown."});
    EXPECT_EQ(setRows(), "1:2,7 1:2,8 1:2,9");
    EXPECT_EQ(doc.m_setTubeList.size(), 3u) << "this copy shows the set as stored";
    EXPECT_FALSE(doc.IsTubeFree(2, 8));

    // The other copy deletes the set: removing a gas circuit of it says so,
    // and the panel no longer lists it.
    other.LoadMultiCircuitSet();
    ASSERT_EQ(other.DeleteMultiCircuitSet(), CVumoDoc::SetDeletion::Deleted);
    boxes.shown.clear();
    // Right-clicks a tube that this copy shows in gas circuit 1 of the deleted set.
    RightClick(Centre(2, 8), QStringLiteral("Remove current circuit"));
    EXPECT_EQ(Notices(), std::vector<QString>{"Gas circuit 1 was not removed: the set is no longer in the database."});
    EXPECT_EQ(panel.m_comboSets.count(), 0);
    EXPECT_EQ(doc.m_setId, -1);
    EXPECT_TRUE(doc.m_setTubeList.empty());
    EXPECT_EQ(Invariants(), "");
    doc.RemoveView(&panel);
}

TEST_F(SharedDatabaseTest, ASetIsDeletedOnlyAsShown)
{
    const int set = AddSet("set");
    CQuamboriGasView panel;
    doc.AddView(&panel);
    panel.OnInitialUpdate();
    doc.m_multiCircuitMode = true;
    panel.RefillSetCombo();
    // RefillSetCombo selected the only set.
    ASSERT_EQ(doc.m_setId, set);
    CVumoDoc other;
    OpenSecondCopy(other);
    other.m_setId = set;
    other.LoadMultiCircuitSet();
    other.m_multiCircuitMode = true;

    const QString changed =
        QStringLiteral("The set was not deleted: its gas circuits have changed since they were shown.");
    const auto shownTubes2 = [&] {
        return static_cast<QLineEdit*>(panel.GetDlgItem(CQuamboriGasView::IDC_TUBES_2))->text();
    };
    struct Case {
        const char* name;
        std::function<void()> otherCopy;
        QString told;
        std::size_t tubesShown;
        QString tubes2Shown;
    };
    const Case cases[] = {
        {"the other copy draws into it", [&] {
             // The other copy stores gas circuit 1 on row 2, tubes 8 and 9.
             other.m_setTubeList = {{1, 2, 8}, {1, 2, 9}};
             ASSERT_TRUE(CircuitStore::StoreGasCircuit(other, 1));
         }, changed, 2, "2"},
        {"the other copy changes its head", [&] {
             // Gas circuit 2 now needs 4 tubes; the panel shows 4 once this copy has reloaded.
             db.exec(QStringLiteral("UPDATE [QUAMBORI MULTIPLI - TESTA] SET NCIR2 = 4 WHERE IDMULTICIRCTESTA = %1")
                         .arg(set));
         }, changed, 2, "4"},
        {"the other copy deletes it", [&] {
             // Reloaded first, so the deletion sees the set as the previous cases left it.
             other.LoadMultiCircuitSet();
             ASSERT_EQ(other.DeleteMultiCircuitSet(), CVumoDoc::SetDeletion::Deleted);
         }, "The set was not deleted: it is no longer in the database.", 0, "0"},
    };
    for (const Case& c : cases) {
        c.otherCopy();
        // The head values before the command, to show that it deleted nothing.
        const QString heads = db.scalar("SELECT group_concat(NCOLLETTORE || NCIR1 || NCIR2) FROM "
                                        "[QUAMBORI MULTIPLI - TESTA]");
        const long long tubes = SetTubes();
        boxes.shown.clear();
        panel.OnCommand(CQuamboriGasView::IDC_DELETE_SET);
        EXPECT_EQ(Notices(), std::vector<QString>{c.told}) << c.name;
        EXPECT_EQ(db.scalar("SELECT group_concat(NCOLLETTORE || NCIR1 || NCIR2) FROM [QUAMBORI MULTIPLI - TESTA]"),
                  heads)
            << c.name;
        EXPECT_EQ(SetTubes(), tubes) << c.name;
        EXPECT_EQ(doc.m_setTubeList.size(), c.tubesShown) << c.name << ": the set as stored";
        EXPECT_EQ(panel.m_comboSets.count(), c.tubesShown > 0 ? 1 : 0) << c.name;
        EXPECT_EQ(shownTubes2(), c.tubes2Shown) << c.name;
        EXPECT_EQ(Invariants(), "") << c.name;
    }
    doc.RemoveView(&panel);
}

TEST_F(SharedDatabaseTest, ASetIsDeletedWhileOneOfItsGasCircuitsIsHalfDrawn)
{
    const int set = AddSet("set");
    CQuamboriGasView panel;
    ShowSetInPanel(set, panel);
    // Gas circuit 1 has its two tubes and is stored.
    ClickTubes({{3, 1}, {3, 2}});
    ASSERT_EQ(SetTubes(), 2);
    ClickTubes({{3, 4}}); // gas circuit 2 begun: clicked, not stored
    ASSERT_EQ(doc.m_setTubeList.size(), 3u);

    // The half-drawn tube was never stored, so it counts as no change, and the set is deleted
    // without a notice.
    panel.OnCommand(CQuamboriGasView::IDC_DELETE_SET);
    EXPECT_EQ(Notices(), std::vector<QString>{});
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM [QUAMBORI MULTIPLI - TESTA]"), 0);
    EXPECT_EQ(SetTubes(), 0);
    EXPECT_EQ(Invariants(), "");
    doc.RemoveView(&panel);
}

TEST_F(SharedDatabaseTest, ACoilIsDeletedOnlyAsShown)
{
    CVumoDoc other;
    OpenSecondCopy(other);
    const auto coilRows = [&] {
        return db.count(QStringLiteral("SELECT COUNT(*) FROM TIPI_BATTERIE WHERE IDBATTERIA = %1").arg(coilId));
    };
    struct Case {
        const char* name;
        std::function<void()> otherCopy;
        QString told;
    };
    // A stored circuit and a new description each count as a change, and each has its own text.
    const Case cases[] = {
        {"the other copy draws a circuit",
         [&] { ASSERT_TRUE(CircuitStore::StoreCircuit(other, Clicked({{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}}))); },
         "The coil was not deleted: the circuits of this coil have changed since they were shown."},
        {"the other copy saves a new description", [&] {
             db.exec(QStringLiteral("UPDATE TIPI_BATTERIE SET DESCRIZIONE = 'renamed' WHERE IDBATTERIA = %1")
                         .arg(coilId));
         }, "The coil was not deleted: it was changed by another program after it was opened. Open it again to see "
            "its values."},
    };
    for (const Case& c : cases) {
        c.otherCopy();
        const QString stored = StoredRows();
        boxes.shown.clear();
        view->ExecuteCommand(ID_DELETE_COIL);
        EXPECT_EQ(Notices(), std::vector<QString>{c.told}) << c.name;
        EXPECT_EQ(coilRows(), 1) << c.name;
        EXPECT_EQ(StoredRows(), stored) << c.name;
        EXPECT_EQ(doc.m_coilId, coilId) << c.name;
        EXPECT_EQ(Invariants(), "") << c.name;
    }
    // The first case added circuit 3, which this copy now shows.
    EXPECT_EQ(doc.m_circuits.size(), 3u) << "this copy shows the circuits as stored";

    // The coil deleted meanwhile: said so, and no coil is shown any more.
    db.exec(QStringLiteral("DELETE FROM TIPI_BATTERIE WHERE IDBATTERIA = %1; DELETE FROM COORDINATE WHERE "
                           "IDBATTERIA = %1")
                .arg(coilId));
    boxes.shown.clear();
    view->ExecuteCommand(ID_DELETE_COIL);
    EXPECT_EQ(Notices(), std::vector<QString>{"The coil was not deleted: the coil is no longer in the database."});
    EXPECT_EQ(doc.m_coilId, -1);
    EXPECT_TRUE(doc.m_circuits.empty());
    EXPECT_EQ(doc.m_rowCount, 0);
    EXPECT_EQ(Invariants(), "");
}

TEST_F(SharedDatabaseTest, RemoveAndClearSayWhenTheCoilIsNoLongerStored)
{
    // Copies of the coil row and its circuit rows, kept so that each case can put them back.
    db.exec(QStringLiteral("CREATE TABLE saved_coil AS SELECT * FROM TIPI_BATTERIE WHERE IDBATTERIA = %1; CREATE "
                           "TABLE saved_rows AS SELECT * FROM COORDINATE WHERE IDBATTERIA = %1")
                .arg(coilId));
    struct Case {
        const char* name;
        std::function<void()> run;
        QString told;
    };
    const Case cases[] = {
        {"remove circuit", [&] { RightClick(Centre(1, 1), QStringLiteral("Remove circuit")); },
         "The circuit was not removed: the coil is no longer in the database."},
        {"clear layout", [&] { view->ExecuteCommand(ID_CLEAR_LAYOUT); },
         "The layout was not cleared: the coil is no longer in the database."},
    };
    for (const Case& c : cases) {
        // Another copy deletes the coil and its circuits.
        db.exec(QStringLiteral("DELETE FROM TIPI_BATTERIE WHERE IDBATTERIA = %1; DELETE FROM COORDINATE WHERE "
                               "IDBATTERIA = %1")
                    .arg(coilId));
        boxes.shown.clear();
        c.run();
        EXPECT_EQ(Notices(), std::vector<QString>{c.told}) << c.name;
        // The document reloaded and finds no circuits for the coil.
        EXPECT_TRUE(doc.m_circuits.empty()) << c.name << ": shown as stored";
        // Stored again for the next command.
        db.exec("INSERT INTO TIPI_BATTERIE SELECT * FROM saved_coil; INSERT INTO COORDINATE SELECT * FROM saved_rows");
        doc.OpenCoil(coilId);
        doc.LoadCircuits();
    }
}

TEST_F(SharedDatabaseTest, ImagesOfEveryCircuitStoppedPartWaySayHowManyWereStored)
{
    // Circuit 1 on row 2, circuit 2 on row 1; the other copy then saves the
    // coil with 2 rows, so the mirrored image of circuit 2 (row 3) no longer fits.
    db.exec("DELETE FROM COORDINATE");
    AddStoredCircuit(1, {{2, 1}, {2, 2}});
    AddStoredCircuit(2, {{1, 1}, {1, 2}});
    // The coil is stored with 2 rows while this copy shows 3.
    db.exec(QStringLiteral("UPDATE TIPI_BATTERIE SET NUMRANGHI = 2 WHERE IDBATTERIA = %1").arg(coilId));
    const QString stored = StoredRows();
    boxes.shown.clear();
    // Circuit 1, on row 2, tubes 1 and 2, mirrors onto row 2, tubes 10 and 9 and is stored as
    // circuit 3. Circuit 2, on row 1, would land on row 3, and that stops the command.
    view->ExecuteCommand(ID_GENERATE_MIRRORED_SYMMETRIC_FOR_ALL);
    EXPECT_EQ(Notices(), std::vector<QString>{"Mirrored symmetric circuits were generated for 1 of 2 circuits, then "
                                              "the command stopped: row 3, tube 10 is outside the coil, which now has "
                                              "2 rows of 10 tubes."});
    EXPECT_EQ(StoredRows(), stored + " 3:2,10 3:2,9");
    EXPECT_EQ(Invariants(), "");
}

TEST_F(SharedDatabaseTest, GasCircuitsStoredUnderOtherValuesAreNeverJoined)
{
    // Another program left a gas circuit stored as "2x" and one as 2147483647.
    const int set = AddSet("set");
    // Two tubes of gas circuit 1, then one row stored under the text '2x' and one under
    // 2147483647.
    db.exec(QStringLiteral("INSERT INTO [QUAMBORI MULTIPLI] (IDBATTERIA, IDMULTICIRCTESTA, NCOLLETTORE, X, Y) VALUES "
                           "(%1, %2, 1, 1, 6), (%1, %2, 1, 1, 7), (%1, %2, '2x', 2, 6), (%1, %2, 2147483647, 2, 7)")
                .arg(coilId)
                .arg(set));
    ShowSet(set);
    // Gas circuit 1 has its two tubes, so the next is 2; neither odd value is taken as 2.
    EXPECT_EQ(doc.m_currentGasCircuit, 2);
    ClickTubes({{3, 6}, {3, 7}});
    EXPECT_TRUE(Notices().empty());
    // quote() shows that '2x' stays stored as text, and that the new tubes are stored under 2
    // beside the odd rows, not merged into them.
    EXPECT_EQ(db.scalar("SELECT group_concat(quote(NCOLLETTORE) || ':' || X || ',' || Y, ' ') FROM "
                        "(SELECT * FROM [QUAMBORI MULTIPLI] ORDER BY IDQUAMBOROMULTIPLO)"),
              "1:1,6 1:1,7 '2x':2,6 2147483647:2,7 2:3,6 2:3,7");
    // Adding one to 2147483647 would overflow an int; the next number must still be above 2.
    EXPECT_GT(doc.m_currentGasCircuit, 2) << "the next gas circuit is no negative number";
}
