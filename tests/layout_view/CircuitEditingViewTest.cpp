// The layout view's editing commands as the user reaches them: the context
// menus on a tube, removing circuits and gas circuits, clearing a layout,
// deleting the coil, the two display switches and the multi-circuit toggle,
// checked in what the view shows and what lands in the database.
#include "LayoutEditingFixture.h"

#include <QTest>

namespace {

// Fixture for the editing commands, reached through context menus, the menu key and direct command
// execution. Shown message boxes are captured by the boxes recorder.
class CircuitEditingViewTest : public LayoutEditingFixture {
protected:
    // An in-line coil of 3 rows and 10 tubes with four stored circuits.
    void OpenFourCircuits(int circuitType = 1)
    {
        OpenCoil(ScratchCoil{3, 10, 6, 2, 2}, circuitType);
        // The four circuits hold 9 tubes in all, which the clear and delete tests count.
        AddStoredCircuit(1, {{1, 1}, {1, 2}});
        AddStoredCircuit(2, {{2, 1}, {2, 2}});
        AddStoredCircuit(3, {{3, 1}, {3, 2}, {3, 3}});
        AddStoredCircuit(4, {{1, 9}, {1, 10}});
    }
    // A multi-circuit set of the open coil with gas circuits 1 and 2, selected.
    void SelectSet()
    {
        // The set's head row; the gas circuits come from separate rows keyed by the new set id.
        db.exec(QStringLiteral("INSERT INTO [QUAMBORI MULTIPLI - TESTA] (DESCR, IDBATTERIA, NCOLLETTORE, NCIR1, "
                               "NCIR2, NCIR3) VALUES ('set', %1, 3, 2, 2, 2)")
                    .arg(coilId));
        doc.m_setId = db.scalar("SELECT MAX(IDMULTICIRCTESTA) FROM [QUAMBORI MULTIPLI - TESTA]").toInt();
        // Gas circuit 1 holds tubes 1,1 and 1,9, and gas circuit 2 holds 2,1 and 3,1; tube 3,2
        // belongs to neither.
        for (const auto& [gas, x, y] : {std::tuple{1, 1, 1}, {1, 1, 9}, {2, 2, 1}, {2, 3, 1}})
            db.exec(QStringLiteral("INSERT INTO [QUAMBORI MULTIPLI] (IDBATTERIA, IDMULTICIRCTESTA, NCOLLETTORE, X, Y) "
                                   "VALUES (%1, %2, %3, %4, %5)")
                        .arg(coilId)
                        .arg(doc.m_setId)
                        .arg(gas)
                        .arg(x)
                        .arg(y));
        // The mode is set before the set is loaded.
        doc.m_multiCircuitMode = true;
        doc.LoadMultiCircuitSet();
    }
    QString SetRows() const
    {
        // Lists every set's rows as "gas:row,tube" in insertion order, without filtering by coil.
        return db.scalar(QStringLiteral("SELECT group_concat(NCOLLETTORE || ':' || X || ',' || Y, ' ') FROM "
                                        "(SELECT * FROM [QUAMBORI MULTIPLI] ORDER BY IDQUAMBOROMULTIPLO)"));
    }
};

} // namespace

TEST_F(CircuitEditingViewTest, TheContextMenuSelectsTheCircuitUnderItsTube)
{
    OpenFourCircuits();
    const ShownMenu menu = RightClick(Centre(3, 2));
    ASSERT_TRUE(menu.shown);
    EXPECT_EQ(doc.m_selectedCircuit.ProgramNumber(), 3);
    // The menu tube carries the view's one-higher coordinates: tube 3,2 becomes (4, 3).
    EXPECT_EQ(view->m_menuTube, QPoint(4, 3));
    EXPECT_EQ(menu.position, view->viewport()->mapToGlobal(Centre(3, 2)));
    // Item labels are compared verbatim, including their spelling.
    EXPECT_EQ(menu.items, QStringList({"Add circuit", "Remove circuit", "Copy circuit", "Add circuit to selection",
                                       "Paste circuit ...", "Create simmetric circuit",
                                       "Create mirrored simmetric circuit",
                                       "Generate simmetric circuits for all circuits",
                                       "Generate mirrored simmetric circtuis for all circuits"}));
    // Enabled by the view's rules through the frame: two more circuits may
    // be drawn, the clipboard is empty, and the mirrored item keeps its mark.
    EXPECT_EQ(menu.enabled, (std::vector<bool>{true, true, true, true, false, true, true, true, true}));
    EXPECT_EQ(menu.checked, (std::vector<bool>{false, false, false, false, false, false, true, false, false}));

    // Beside every tube nothing is selected, and Remove then removes nothing.
    EXPECT_TRUE(RightClick((Centre(1, 1) + Centre(1, 2)) / 2, QStringLiteral("Remove circuit")).shown);
    EXPECT_TRUE(doc.m_selectedCircuit.IsNone());
    EXPECT_EQ(view->m_menuTube, QPoint(-1, -1));
    EXPECT_EQ(doc.m_circuits.size(), 4u);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CircuitEditingViewTest, TheMenuKeyAndShiftF10OpenTheMenuAtTheTopLeftCorner)
{
    OpenFourCircuits();
    doc.m_selectedCircuit = StoredCircuitNumber::Of(3);
    const ShownMenu menu = MenuKey();
    ASSERT_TRUE(menu.shown);
    // Opened from the keyboard, the menu appears at a fixed offset of (5, 5) in the viewport
    // rather than at a tube, and it clears the selection.
    EXPECT_EQ(menu.position, view->viewport()->mapToGlobal(QPoint(5, 5)));
    EXPECT_TRUE(doc.m_selectedCircuit.IsNone());

    // Shift+F10 typed on the view: the same menu at the same place.
    doc.m_selectedCircuit = StoredCircuitNumber::Of(3);
    const ShownMenu shifted = WithMenu(QString(), [&] { QTest::keyClick(view, Qt::Key_F10, Qt::ShiftModifier); });
    ASSERT_TRUE(shifted.shown);
    EXPECT_EQ(shifted.position, menu.position);
    EXPECT_EQ(shifted.items, menu.items);
    EXPECT_TRUE(doc.m_selectedCircuit.IsNone());
}

TEST_F(CircuitEditingViewTest, BeforeAnyCoilTheMenuSelectsNothing)
{
    // No coil is opened in this test, so the earlier selection must be cleared by the right click.
    doc.m_selectedCircuit = StoredCircuitNumber::Of(2);
    const ShownMenu menu = RightClick(QPoint(50, 50));
    EXPECT_TRUE(menu.shown);
    EXPECT_TRUE(doc.m_selectedCircuit.IsNone());
    EXPECT_FALSE(menu.IsEnabled(QStringLiteral("Remove circuit")));
}

TEST_F(CircuitEditingViewTest, RemovingACircuitRenumbersTheLaterOnes)
{
    OpenFourCircuits();
    RightClick(Centre(2, 2), QStringLiteral("Remove circuit"));
    // Circuits 3 and 4 become 2 and 3 and keep their tubes.
    EXPECT_EQ(StoredRows(), "1:1,1 1:1,2 2:3,1 2:3,2 2:3,3 3:1,9 3:1,10");
    ASSERT_EQ(doc.m_circuits.size(), 3u);
    EXPECT_EQ(doc.m_circuits[1].front(), QPoint(3, 1));
    EXPECT_EQ(doc.m_circuitsDrawn, 3);
}

TEST_F(CircuitEditingViewTest, ARefusedRenumberingKeepsTheRemovedCircuit)
{
    OpenFourCircuits();
    // The trigger aborts every UPDATE on COORDINATE, so the renumbering after the delete fails.
    db.exec("CREATE TRIGGER refuse_renumbering BEFORE UPDATE ON COORDINATE BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QString before = StoredRows();
    doc.m_selectedCircuit = StoredCircuitNumber::Of(2);
    EXPECT_TRUE(view->ExecuteCommand(ID_REMOVE_CIRCUIT));
    // The delete and the renumbering must succeed or fail together; the doc also keeps all four
    // circuits.
    EXPECT_EQ(StoredRows(), before) << "the delete went back with the refused renumbering";
    EXPECT_EQ(doc.m_circuits.size(), 4u);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains("refused"));
}

TEST_F(CircuitEditingViewTest, ClearLayoutAsksFirst)
{
    OpenFourCircuits();
    // The first run answers No; the second queues no answer and is expected to go ahead and clear.
    boxes.AnswerNext(IDNO);
    EXPECT_TRUE(view->ExecuteCommand(ID_CLEAR_LAYOUT));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Do you want to reset the current circuit layout");
    EXPECT_EQ(boxes.shown[0].caption, "SPIRENCO");
    EXPECT_EQ(boxes.shown[0].type & MB_TYPEMASK, unsigned(MB_YESNO));
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM COORDINATE WHERE IDBATTERIA = %1").arg(coilId)), 9);

    EXPECT_TRUE(view->ExecuteCommand(ID_CLEAR_LAYOUT)); // Yes
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM COORDINATE WHERE IDBATTERIA = %1").arg(coilId)), 0);
    // Clearing removes only the circuit rows; the coil's own row stays.
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM TIPI_BATTERIE WHERE IDBATTERIA = %1").arg(coilId)), 1);
    EXPECT_TRUE(doc.m_circuits.empty());
    // With no circuits left, the clear command is disabled.
    EXPECT_FALSE(Enabled(ID_CLEAR_LAYOUT));
}

TEST_F(CircuitEditingViewTest, DeleteCoilAsksThenRemovesTheCoilAndItsCircuits)
{
    OpenFourCircuits();
    // A second coil with one circuit shows that the delete is limited to the open coil.
    const int other = db.addCoil(2, 4, 1);
    AddStoredCircuit(1, {{1, 1}}, other);

    boxes.AnswerNext(IDNO);
    EXPECT_TRUE(view->ExecuteCommand(ID_DELETE_COIL));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Do you want to delete the current layout from circuits database ?");
    EXPECT_EQ(doc.m_coilId, coilId);

    // The raised second row is the drawing's own until the coil is saved:
    // the coil is still as stored.
    EXPECT_TRUE(view->ExecuteCommand(ID_SECOND_ROW_UP));
    EXPECT_TRUE(view->ExecuteCommand(ID_DELETE_COIL)); // Yes
    EXPECT_EQ(boxes.shown.size(), 2u) << "the question alone";
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM TIPI_BATTERIE WHERE IDBATTERIA = %1").arg(coilId)), 0);
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM COORDINATE WHERE IDBATTERIA = %1").arg(coilId)), 0);
    EXPECT_EQ(StoredRows(other), "1:1,1") << "other coils keep their circuits";
    // After the delete, -1 stands for no open coil.
    EXPECT_EQ(doc.m_coilId, -1);
    EXPECT_TRUE(doc.m_circuits.empty());
}

TEST_F(CircuitEditingViewTest, DeleteCoilWithoutACoilSaysSo)
{
    // The command is disabled without a coil, but its handler still answers when called directly.
    EXPECT_FALSE(Enabled(ID_DELETE_COIL));
    view->OnDeleteCoil();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "There is no currnet coil to remove\nOperation aborted");
    EXPECT_EQ(boxes.shown[0].caption, "SPIRENCO");
}

TEST_F(CircuitEditingViewTest, ARefusedDeleteKeepsTheCoilWhole)
{
    OpenFourCircuits();
    // The trigger refuses deletes of circuit rows; the coil's own row must survive along with
    // them.
    db.exec("CREATE TRIGGER keep_rows BEFORE DELETE ON COORDINATE BEGIN SELECT RAISE(ABORT, 'rows kept'); END");
    EXPECT_TRUE(view->ExecuteCommand(ID_DELETE_COIL));
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM TIPI_BATTERIE WHERE IDBATTERIA = %1").arg(coilId)), 1);
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM COORDINATE WHERE IDBATTERIA = %1").arg(coilId)), 9);
    EXPECT_EQ(doc.m_coilId, coilId);
    ASSERT_EQ(boxes.shown.size(), 2u); // the question, then the error
    EXPECT_TRUE(boxes.shown[1].text.contains("rows kept"));
}

TEST_F(CircuitEditingViewTest, TheDisplaySwitchesFlipTheirMarks)
{
    OpenCoil(ScratchCoil{3, 10, 4, 2, 1, 1}); // staggered, connection position 1
    const bool side = doc.m_staggerSide;
    EXPECT_EQ(Checked(ID_SECOND_ROW_UP), 0);
    EXPECT_TRUE(view->ExecuteCommand(ID_SECOND_ROW_UP));
    EXPECT_EQ(Checked(ID_SECOND_ROW_UP), 1);
    EXPECT_EQ(doc.m_secondRowUp, 1);
    // The flag changes the stagger side in the doc straight away but leaves the stored
    // SFALSATOALTO untouched.
    EXPECT_NE(doc.m_staggerSide, side) << "the staggered rows move to the other side at once";
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT SFALSATOALTO FROM TIPI_BATTERIE WHERE IDBATTERIA = %1").arg(coilId)),
              "0")
        << "kept only until the coil data dialog saves the coil";

    EXPECT_EQ(Checked(ID_BEND_VIEW), 0);
    EXPECT_TRUE(view->ExecuteCommand(ID_BEND_VIEW));
    EXPECT_TRUE(view->m_showOtherBendSide);
    EXPECT_EQ(Checked(ID_BEND_VIEW), 1);
}

TEST_F(CircuitEditingViewTest, UpdateRulesWhileDrawing)
{
    OpenFourCircuits();
    // A non-empty clipboard is needed for paste to be enabled at all.
    view->m_circuitClipboard = {QPoint(1, 1)};
    for (unsigned id : {ID_REMOVE_CIRCUIT, ID_COPY_CIRCUIT, ID_PASTE_CIRCUIT, ID_CLEAR_LAYOUT})
        EXPECT_TRUE(Enabled(id)) << id;
    // While a circuit is being drawn, remove, copy and paste are disabled, but clear, the
    // symmetric commands and add-to-selection stay enabled.
    Click(Centre(2, 5)); // starts a circuit
    ASSERT_NE(view->m_tubesToPlace, 0);
    for (unsigned id : {ID_REMOVE_CIRCUIT, ID_COPY_CIRCUIT, ID_PASTE_CIRCUIT})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(ID_CLEAR_LAYOUT));
    for (unsigned id :
         {ID_CREATE_SYMMETRIC_CIRCUIT, ID_GENERATE_MIRRORED_SYMMETRIC_FOR_ALL, ID_ADD_CIRCUIT_TO_SELECTION})
        EXPECT_TRUE(Enabled(id)) << id;
}

TEST_F(CircuitEditingViewTest, MultiCircuitModeOnlyForItsCircuitTypes)
{
    // No coil is opened; only the doc's circuit type decides the command's state, enabled for
    // types 2 and 6.
    for (const auto& [type, enabled] : {std::pair{1, false}, {2, true}, {3, false}, {6, true}}) {
        doc.m_circuitType = type;
        EXPECT_EQ(Enabled(ID_MULTI_CIRCUIT_MODE), enabled) << type;
    }
}

TEST_F(CircuitEditingViewTest, TheToggleSwitchesTheFrameBeforeTheOtherViewsHearOfIt)
{
    OpenFourCircuits(2);
    // A second view that records each update hint it receives in log.
    auto* other = new HintedLayoutView(frame->GetClientArea(), log);
    doc.AddView(other);
    Click(Centre(2, 5));
    ASSERT_NE(view->m_tubesToPlace, 0);

    EXPECT_TRUE(view->ExecuteCommand(ID_MULTI_CIRCUIT_MODE));
    EXPECT_TRUE(doc.m_multiCircuitMode);
    EXPECT_EQ(Checked(ID_MULTI_CIRCUIT_MODE), 1);
    // The frame switches its view first, then the other view hears hint 1025; the toggling view
    // drops the circuit it was drawing.
    EXPECT_EQ(log, (EventLog{"switch view", "hint 1025"})) << "the toggling view gets no hint";
    EXPECT_EQ(view->m_tubesToPlace, 0);
    EXPECT_TRUE(view->m_currentCircuit.empty());

    view->OnStandardZoom();
    view->OnZoomToFit();
    // Records the fitted scale, then zooms away from it so that the reset on switching off can be
    // seen.
    const float fitted = view->GetZoomScale();
    view->ZoomInAt(QPoint(20, 20), 2.0f);
    ASSERT_NE(view->GetZoomScale(), fitted);
    EXPECT_TRUE(view->ExecuteCommand(ID_MULTI_CIRCUIT_MODE));
    EXPECT_FALSE(doc.m_multiCircuitMode);
    EXPECT_EQ(log, (EventLog{"switch view", "hint 1025", "switch view", "hint 1025"}));
    EXPECT_EQ(view->GetZoomScale(), fitted) << "the zoom starts afresh when the mode goes off";
    // The clicked tube was never stored, under either mode.
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM COORDINATE WHERE X = 2 AND Y = 5"), 0) << "the clicked tube was dropped";
}

TEST_F(CircuitEditingViewTest, MultiCircuitMenuSelectsAGasCircuitAndRemovesIt)
{
    OpenFourCircuits(2);
    SelectSet();

    // A tube in no gas circuit of the set: no menu at all.
    doc.m_selectedCircuit = StoredCircuitNumber::Of(7);
    EXPECT_FALSE(RightClick(Centre(3, 2)).shown);
    EXPECT_EQ(doc.m_selectedCircuit.ProgramNumber(), 7);

    // Tube 3,1 belongs to gas circuit 2, so the menu selects 2 and offers only its removal.
    const ShownMenu menu = RightClick(Centre(3, 1), QStringLiteral("Remove current circuit"));
    ASSERT_TRUE(menu.shown);
    EXPECT_EQ(menu.items, QStringList{"Remove current circuit"});
    EXPECT_EQ(doc.m_selectedCircuit.ProgramNumber(), 2);
    EXPECT_EQ(SetRows(), "1:1,1 1:1,9");
    EXPECT_EQ(doc.m_setTubeList.size(), 2u);
    EXPECT_EQ(doc.m_currentGasCircuit, 2) << "the removed gas circuit is the next one to draw";
    // The ordinary stored circuits are untouched by the gas circuit's removal.
    EXPECT_EQ(StoredRows(), "1:1,1 1:1,2 2:2,1 2:2,2 3:3,1 3:3,2 3:3,3 4:1,9 4:1,10");
}
