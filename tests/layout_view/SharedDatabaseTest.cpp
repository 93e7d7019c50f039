// The database stays true while another program holds it locked or changes
// it: every change decides from what the database holds, a failure is told
// once, and the document keeps showing what is stored. Each case ends with
// the database's own rules checked on the file.
#include "LayoutEditingFixture.h"

#include "dialogs/CDlgRicercaBat.h"
#include "layout_view/CircuitEditor.h"
#include "layout_view/CircuitPaste.h"
#include "layout_view/CircuitStore.h"
#include "platform/database/AdoConnection.h"
#include "support/CoilInvariants.h"
#include "support/DatabaseLock.h"
#include "support/WhenModal.h"

namespace {

class SharedDatabaseTest : public LayoutEditingFixture {
protected:
    void SetUp() override
    {
        LayoutEditingFixture::SetUp();
        // 3 rows of 10 tubes in line: circuits of 5 tubes, two stored.
        OpenCoil(ScratchCoil{3, 10, 6, 2, 2}, 2);
        AddStoredCircuit(1, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}});
        AddStoredCircuit(2, {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}});
    }

    void ClickTubes(std::initializer_list<QPoint> tubes)
    {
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
    QString Invariants() const { return CoilInvariants::Problems(db.databasePath()); }

    // A second copy of the program on the same database with the coil open.
    void OpenSecondCopy(CVumoDoc& other)
    {
        ASSERT_TRUE(other.OnNewDocument());
        g_pConnection = &doc.m_connection;
        ASSERT_TRUE(other.OpenCoil(coilId));
        other.m_rowCount = 3;
        other.m_tubeCount = 10;
        other.m_circuitCount = 6;
        other.LoadCircuits();
    }
};

// Tubes in the view's one-higher form.
std::vector<QPoint> Clicked(std::initializer_list<QPoint> stored)
{
    std::vector<QPoint> clicked;
    for (const QPoint& tube : stored)
        clicked.push_back(tube + QPoint(1, 1));
    return clicked;
}

} // namespace

TEST_F(SharedDatabaseTest, AnActionOnALockedDatabaseSaysSoOnceAndChangesNothing)
{
    struct Action {
        const char* name;
        std::function<void()> run;
    };
    const Action actions[] = {
        {"the last tube of a drawn circuit", [&] { ClickTubes({{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}}); }},
        {"Esc after two tubes", [&] {
             ClickTubes({{3, 1}, {3, 2}});
             view->ExecuteCommand(ID_FINISH_CIRCUIT);
         }},
        {"a paste", [&] {
             view->m_circuitClipboard = {{1, 1}, {1, 2}};
             view->m_menuTube = QPoint(4, 8);
             view->ExecuteCommand(ID_PASTE_CIRCUIT);
         }},
        {"a symmetric image", [&] {
             doc.m_selectedCircuit = 1;
             view->ExecuteCommand(ID_CREATE_SYMMETRIC_CIRCUIT);
         }},
        {"images of every circuit", [&] { view->ExecuteCommand(ID_GENERATE_MIRRORED_SYMMETRIC_FOR_ALL); }},
        {"removing a circuit", [&] { RightClick(Centre(1, 2), QStringLiteral("Remove circuit")); }},
        {"clearing the layout", [&] { view->ExecuteCommand(ID_CLEAR_LAYOUT); }},
        {"deleting the coil", [&] { view->ExecuteCommand(ID_DELETE_COIL); }},
    };
    const QString stored = StoredRows();
    for (const Action& action : actions) {
        boxes.shown.clear();
        {
            DatabaseLock lock(db.databasePath());
            action.run();
            EXPECT_EQ(Notices().size(), 1u) << action.name;
            // Still the coil and circuits that are stored.
            EXPECT_EQ(doc.m_coilId, coilId) << action.name;
            EXPECT_EQ(doc.m_circuits.size(), 2u) << action.name;
            EXPECT_FALSE(doc.IsTubeFree(1, 3)) << action.name;
            EXPECT_EQ(view->m_tubesToPlace, 0) << action.name;
        }
        EXPECT_EQ(StoredRows(), stored) << action.name;
        EXPECT_EQ(Invariants(), "") << action.name;
    }

    // Once the lock is gone, the next circuit follows the stored ones.
    boxes.shown.clear();
    ClickTubes({{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}});
    EXPECT_EQ(StoredRows(), stored + " 3:3,1 3:3,2 3:3,3 3:3,4 3:3,5");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(doc.m_circuits.size(), 3u);
}

TEST_F(SharedDatabaseTest, ACoilWhoseRowsCannotBeReadIsNotOpened)
{
    const int first = coilId;
    WhenModal<CDlgRicercaBat>([&](CDlgRicercaBat& dialog) {
        dialog.OnFilter();
        {
            DatabaseLock lock(db.databasePath());
            dialog.OnCommand(IDOK);
            EXPECT_TRUE(dialog.isVisible()) << "OK can be pressed again";
            EXPECT_EQ(Notices().size(), 1u);
            EXPECT_EQ(doc.m_coilId, first) << "the open coil stays as it was";
            EXPECT_EQ(doc.m_circuits.size(), 2u);
        }
        dialog.OnCommand(IDOK);
        EXPECT_FALSE(dialog.isVisible());
    });
    view->OnOpenCoil();
    EXPECT_NE(doc.m_coilId, first);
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
        EXPECT_FALSE(doc.ReloadCoilRows(CVumoDoc::ReadFailure::Shown));
        EXPECT_TRUE(doc.m_coilRowsUnread);
        ClickTubes({{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}}); // refused: the rows are still unread
        EXPECT_EQ(Notices().size(), 3u);
    }
    ClickTubes({{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}});
    EXPECT_FALSE(doc.m_coilRowsUnread);
    EXPECT_EQ(StoredRows().section(' ', 10), "3:3,1 3:3,2 3:3,3 3:3,4 3:3,5");
    EXPECT_EQ(Invariants(), "");
}

TEST_F(SharedDatabaseTest, TwoCopiesDecideFromTheDatabaseAndNotFromWhatTheyShow)
{
    CVumoDoc other;
    OpenSecondCopy(other);

    // This copy stores circuit 3; the other still shows two circuits and
    // stores the same tubes: refused, naming the first taken tube.
    ClickTubes({{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}});
    EXPECT_FALSE(CircuitStore::StoreCircuit(other, Clicked({{3, 3}, {3, 1}, {3, 2}})));
    EXPECT_EQ(Notices(), std::vector<QString>{CircuitStore::TubeTakenText({3, 3})});
    EXPECT_EQ(other.m_circuits.size(), 3u) << "the other copy now shows what is stored";

    // Free tubes stored by the other copy take the number after every
    // stored circuit, not the one after those it shows.
    ClickTubes({{3, 6}, {3, 7}, {3, 8}, {3, 9}, {3, 10}});
    EXPECT_TRUE(CircuitStore::StoreCircuit(other, Clicked({{1, 6}, {1, 7}})));
    EXPECT_EQ(StoredRows().section(' ', 15), "4:3,6 4:3,7 4:3,8 4:3,9 4:3,10 5:1,6 5:1,7");

    // This copy removes circuit 1, so the others move down; the other copy
    // then asks to remove circuit 2 at a tube that is now in circuit 1.
    RightClick(Centre(1, 1), QStringLiteral("Remove circuit"));
    boxes.shown.clear();
    other.m_selectedCircuit = 2;
    EXPECT_FALSE(CircuitEditor::RemoveSelectedCircuit(other, QPoint(3, 2)));
    EXPECT_EQ(Notices(), std::vector<QString>{CircuitEditor::CircuitChangedText()});
    EXPECT_EQ(StoredRows(), "1:2,1 1:2,2 1:2,3 1:2,4 1:2,5 2:3,1 2:3,2 2:3,3 2:3,4 2:3,5 "
                            "3:3,6 3:3,7 3:3,8 3:3,9 3:3,10 4:1,6 4:1,7");
    EXPECT_EQ(other.m_circuits.size(), 4u);

    // A paste of the other copy onto tubes this copy has taken meanwhile.
    ClickTubes({{1, 8}, {1, 9}, {1, 10}, {2, 6}, {2, 7}});
    boxes.shown.clear();
    std::vector<QPoint> clipboard{{1, 1}, {1, 2}};
    CircuitPaste(other, clipboard).Paste(QPoint(3, 7), {});
    EXPECT_EQ(Notices(), std::vector<QString>{CircuitPaste::RefusalText()});
    EXPECT_EQ(other.m_circuits.size(), 5u);
    EXPECT_EQ(Invariants(), "");
}

TEST_F(SharedDatabaseTest, TwoCopiesDrawingGasCircuitsOfOneSet)
{
    db.exec(QStringLiteral("INSERT INTO [QUAMBORI MULTIPLI - TESTA] (DESCR, IDBATTERIA, NCOLLETTORE, NCIR1, NCIR2, "
                           "NCIR3) VALUES ('set', %1, 2, 2, 2, 0)")
                .arg(coilId));
    CVumoDoc other;
    OpenSecondCopy(other);
    for (CVumoDoc* copy : {&doc, &other}) {
        copy->m_setId = db.scalar("SELECT MAX(IDMULTICIRCTESTA) FROM [QUAMBORI MULTIPLI - TESTA]").toInt();
        copy->LoadMultiCircuitSet();
        copy->m_multiCircuitMode = true;
    }

    doc.m_setTubeList = {{1, 1, 6}, {1, 1, 7}};
    EXPECT_TRUE(CircuitStore::StoreGasCircuit(doc, 1));
    other.m_setTubeList = {{1, 2, 6}, {1, 2, 7}};
    EXPECT_FALSE(CircuitStore::StoreGasCircuit(other, 1));
    other.m_setTubeList.push_back({2, 1, 7});
    EXPECT_FALSE(CircuitStore::StoreGasCircuit(other, 2));
    EXPECT_EQ(Notices(), (std::vector<QString>{CircuitStore::GasCircuitStoredText(1),
                                               CircuitStore::GasTubeTakenText(2, {1, 7})}));
    // The other copy shows the set as stored, and draws gas circuit 2 next.
    EXPECT_EQ(other.m_setTubeList.size(), 2u);
    EXPECT_EQ(other.m_currentGasCircuit, 2);
    EXPECT_EQ(db.scalar("SELECT group_concat(NCOLLETTORE || ':' || X || ',' || Y, ' ') FROM [QUAMBORI MULTIPLI]"),
              "1:1,6 1:1,7");
    EXPECT_EQ(Invariants(), "");
}

TEST_F(SharedDatabaseTest, OpenCoilDropsTheGasCircuitBeingDrawn)
{
    db.exec(QStringLiteral("INSERT INTO [QUAMBORI MULTIPLI - TESTA] (DESCR, IDBATTERIA, NCOLLETTORE, NCIR1, NCIR2, "
                           "NCIR3) VALUES ('set', %1, 2, 2, 3, 0)")
                .arg(coilId));
    doc.m_setId = db.scalar("SELECT MAX(IDMULTICIRCTESTA) FROM [QUAMBORI MULTIPLI - TESTA]").toInt();
    doc.LoadMultiCircuitSet();
    doc.m_multiCircuitMode = true;
    ClickTubes({{3, 1}, {3, 2}}); // gas circuit 1, stored
    ClickTubes({{3, 3}, {3, 4}}); // two of the three tubes of gas circuit 2
    ASSERT_EQ(doc.m_setTubeList.size(), 4u);

    WhenModal<CDlgRicercaBat>([](CDlgRicercaBat& dialog) { dialog.OnCommand(IDCANCEL); });
    view->OnOpenCoil();
    EXPECT_EQ(doc.m_setTubeList.size(), 2u) << "gas circuit 2's tubes are dropped";
    EXPECT_EQ(doc.m_gasCircuitTubesPlaced, 0);
    EXPECT_EQ(view->m_tubesToPlace, 0);

    // The next click starts gas circuit 2 afresh instead of completing it.
    ClickTubes({{3, 5}});
    EXPECT_EQ(doc.m_gasCircuitTubesPlaced, 1);
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM [QUAMBORI MULTIPLI] WHERE NCOLLETTORE = 2"), 0);
    EXPECT_TRUE(boxes.shown.empty());
}
