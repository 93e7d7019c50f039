// The multi-circuit panel and the new set dialog: the open coil's sets in
// alphabetical order, the selected set in the document and in the four
// fields, adding (the new set is selected), deleting, and what lands in the
// database.

#include "dialogs/CNuovoCircGasDlg.h"
#include "dialogs/CQuamboriGasView.h"

#include "CoilDocumentFixture.h"
#include "controls/KeyTyping.h"
#include "res/Resource.h"

#include <QApplication>
#include <QTimer>
#include <functional>

namespace {

// A view that records the hints it hears.
class HintRecorder : public CView {
public:
    // Hints are kept in arrival order, so a test can check both which hints a command broadcast
    // and how many, e.g. exactly one HINT_SET_ADDED after an add.
    void OnUpdate(CView*, int hint) override { hints.push_back(hint); }
    std::vector<int> hints;
};

// Each test starts from an emptied coil table with one new coil opened in the document and with
// the panel and the recorder registered as views; the panel is initialised before any mode hint
// arrives.
class MultiCircuitPanelTest : public CoilDocumentFixture {
protected:
    void SetUp() override
    {
        CoilDocumentFixture::SetUp();
        // This is the only coil the document opens; sets stored under any other coil id must not
        // appear in the panel.
        coil = db.addCoil(4, 12, 6, 1, 1, 0, 2);
        doc.OpenCoil(coil);
        // Both views must be registered before OnInitialUpdate and before any ModeToggled call, or
        // UpdateAllViews would not reach them.
        doc.AddView(&panel);
        doc.AddView(&recorder);
        panel.OnInitialUpdate();
    }
    void TearDown() override
    {
        // The panel and recorder are members of this class and are destroyed before the base's
        // doc, so they are unregistered here to keep the document from holding pointers to
        // destroyed views.
        doc.RemoveView(&panel);
        doc.RemoveView(&recorder);
    }

    // Inserts one head row for the given coil and returns its key. The description is spliced into
    // the SQL text, so callers pass only names without quotes; quoted names go through the dialog
    // instead.
    int AddSet(int coilId, const QString& description, int gasCircuits, int tubes1, int tubes2, int tubes3)
    {
        db.exec(QString("INSERT INTO [QUAMBORI MULTIPLI - TESTA] (IDBATTERIA, NCOLLETTORE, NCIR1, NCIR2, NCIR3, DESCR) "
                        "VALUES (%1, %2, %3, %4, %5, '%6')")
                    .arg(coilId).arg(gasCircuits).arg(tubes1).arg(tubes2).arg(tubes3).arg(description));
        // The highest key stands for the row just inserted, which holds only while each insert
        // gets a key above all earlier ones.
        return static_cast<int>(db.count("SELECT MAX(IDMULTICIRCTESTA) FROM [QUAMBORI MULTIPLI - TESTA]"));
    }
    // Tube rows always belong to the fixture's coil and point at their set through
    // IDMULTICIRCTESTA.
    void AddSetTube(int set, int gasCircuit, int x, int y)
    {
        db.exec(QString("INSERT INTO [QUAMBORI MULTIPLI] (IDBATTERIA, IDMULTICIRCTESTA, NCOLLETTORE, X, Y) "
                        "VALUES (%1, %2, %3, %4, %5)")
                    .arg(coil).arg(set).arg(gasCircuit).arg(x).arg(y));
    }
    long long HeadCount() const { return db.count("SELECT COUNT(*) FROM [QUAMBORI MULTIPLI - TESTA]"); }

    // The mode was toggled in a layout view.
    void ModeToggled(bool on)
    {
        // Does what a layout view does: set the flag first, then broadcast, because the panel
        // refills its list only on this hint.
        doc.m_multiCircuitMode = on;
        doc.UpdateAllViews(nullptr, HINT_MULTI_CIRCUIT_MODE);
    }

    // Texts are read in display order, so comparing with a literal list also checks the sort
    // order.
    QStringList Items() const
    {
        QStringList items;
        for (int i = 0; i < panel.m_comboSets.count(); ++i)
            items << panel.m_comboSets.itemText(i);
        return items;
    }
    // The four read-only fields: gas circuits, tubes of 1, 2 and 3.
    QStringList Fields() const
    {
        QStringList fields;
        // Expected lists follow this order, so {"3", "8", "8", "8"} means 3 gas circuits and 8
        // tubes each of 1, 2 and 3.
        for (int id : {CQuamboriGasView::IDC_GAS_CIRCUITS, CQuamboriGasView::IDC_TUBES_1,
                       CQuamboriGasView::IDC_TUBES_2, CQuamboriGasView::IDC_TUBES_3})
            fields << TextOf(panel.GetDlgItem(id));
        return fields;
    }

    // Runs `act` on the new set dialog once the add button has opened it.
    void AddThroughDialog(std::function<void(CNuovoCircGasDlg&)> act)
    {
        // The dialog is modal, so OnCommand below returns only when it closes; the zero-delay
        // timer runs act inside the dialog's own event loop, once it is the active modal widget.
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<CNuovoCircGasDlg*>(QApplication::activeModalWidget());
            // A failing ASSERT here returns from the lambda only; the test records the failure and
            // goes on.
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            // When act leaves the dialog running, e.g. after a refused OK, ending it here with
            // Cancel lets panel.OnCommand return.
            if (dialog->IsRunning())
                dialog->EndDialog(IDCANCEL); // never left open
        });
        panel.OnCommand(CQuamboriGasView::IDC_ADD_SET);
    }
    // numbers needs at least four entries; entry i goes into ids[i], so the order is gas circuits
    // and then tubes of 1, 2 and 3.
    static void Fill(CNuovoCircGasDlg& dialog, const QString& description, const QStringList& numbers)
    {
        SetText(dialog.GetDlgItem(CNuovoCircGasDlg::IDC_DESCRIPTION), description);
        const int ids[] = {CNuovoCircGasDlg::IDC_GAS_CIRCUITS, CNuovoCircGasDlg::IDC_TUBES_1,
                           CNuovoCircGasDlg::IDC_TUBES_2, CNuovoCircGasDlg::IDC_TUBES_3};
        for (int i = 0; i < 4; ++i)
            SetText(dialog.GetDlgItem(ids[i]), numbers[i]);
    }

    int coil = -1;
    CQuamboriGasView panel;
    HintRecorder recorder;
};

} // namespace

// The only set belongs to another coil, so the open coil has none: an empty list, set id -1 and
// zeros in every field.
TEST_F(MultiCircuitPanelTest, CoilWithoutSetsShowsAnEmptyListAndZeros)
{
    AddSet(db.addCoil(2, 8, 2), "Another coil", 2, 4, 4, 0);
    ModeToggled(true);
    EXPECT_TRUE(Items().isEmpty());
    EXPECT_EQ(doc.m_setId, -1);
    EXPECT_EQ(Fields(), QStringList({"0", "0", "0", "0"}));
}

// "Zeta" is inserted first and gets the lower key, so "Alfa" being listed and selected first shows
// the list is sorted by description, not by key.
TEST_F(MultiCircuitPanelTest, ListsTheCoilsSetsAlphabeticallyAndSelectsTheFirst)
{
    const int older = AddSet(coil, "Zeta", 2, 10, 14, 0);
    const int newer = AddSet(coil, "Alfa", 3, 8, 8, 8);
    AddSetTube(newer, 1, 1, 1);
    AddSetTube(newer, 2, 2, 1);

    // Switched on: the alphabetically first set is the selected one.
    ModeToggled(true);
    EXPECT_EQ(Items(), QStringList({"Alfa", "Zeta"}));
    EXPECT_EQ(panel.m_comboSets.GetSelectedText(), "Alfa");
    EXPECT_EQ(doc.m_setId, newer);
    // Only newer's two tube rows are loaded, so m_setTubeList holds the tubes of the selected set
    // alone.
    EXPECT_EQ(doc.m_setTubeList.size(), 2u);
    EXPECT_EQ(Fields(), QStringList({"3", "8", "8", "8"}));

    // The user picks the other one with the arrow key.
    panel.m_comboSets.setFocus();
    PressKey(&panel.m_comboSets, Qt::Key_Down);
    EXPECT_EQ(doc.m_setId, older);
    // older has no tube rows, so the list is emptied rather than keeping Alfa's two tubes.
    EXPECT_TRUE(doc.m_setTubeList.empty());
    EXPECT_EQ(Fields(), QStringList({"2", "10", "14", "0"}));

    // Switched off, the list is still refilled and its first set reloaded.
    ModeToggled(false);
    // With the mode off the refill still selects the first set, Alfa, replacing the user's choice
    // of Zeta.
    EXPECT_EQ(doc.m_setId, newer);
    EXPECT_EQ(Fields(), QStringList({"3", "8", "8", "8"}));
}

// "Later" is stored after the mode hint, so it appears only once another mode hint arrives; hint 0
// and HINT_SET_ADDED leave the list as it was.
TEST_F(MultiCircuitPanelTest, OnlyTheModeHintRefillsTheList)
{
    ModeToggled(true);
    AddSet(coil, "Later", 1, 6, 0, 0);
    for (int hint : {0, HINT_SET_ADDED}) {
        doc.UpdateAllViews(nullptr, hint);
        EXPECT_TRUE(Items().isEmpty()) << hint;
    }
    doc.UpdateAllViews(nullptr, HINT_MULTI_CIRCUIT_MODE);
    EXPECT_EQ(Items(), QStringList({"Later"}));
}

TEST_F(MultiCircuitPanelTest, AddedSetIsStoredAndSelectedWhereverItSorts)
{
    AddSet(coil, "Alfa", 2, 6, 6, 0);
    ModeToggled(true);
    // Cleared so that only hints sent by the add are compared below.
    recorder.hints.clear();

    AddThroughDialog([](CNuovoCircGasDlg& dialog) {
        // The apostrophe is stored as typed, and "Zio's set" sorts after "Alfa", so the new set is
        // selected even though it is not first.
        Fill(dialog, "Zio's set", {"3", "4", "5", "6"});
        dialog.OnCommand(IDOK);
    });

    // The newest head row is read as one string: coil id, gas circuits, tubes of 1, 2 and 3, then
    // the description.
    EXPECT_EQ(db.scalar("SELECT IDBATTERIA || ' ' || NCOLLETTORE || ' ' || NCIR1 || ' ' || NCIR2 || ' ' || NCIR3 || "
                        "' ' || DESCR FROM [QUAMBORI MULTIPLI - TESTA] ORDER BY IDMULTICIRCTESTA DESC LIMIT 1"),
              QString("%1 3 4 5 6 Zio's set").arg(coil));
    EXPECT_EQ(Items(), QStringList({"Alfa", "Zio's set"}));
    EXPECT_EQ(panel.m_comboSets.GetSelectedText(), "Zio's set");
    EXPECT_EQ(doc.m_setId, db.count("SELECT MAX(IDMULTICIRCTESTA) FROM [QUAMBORI MULTIPLI - TESTA]"));
    EXPECT_EQ(Fields(), QStringList({"3", "4", "5", "6"}));
    // The add broadcasts exactly one hint, HINT_SET_ADDED, and no mode hint even though the list
    // is refilled.
    EXPECT_EQ(recorder.hints, std::vector<int>{HINT_SET_ADDED});
    EXPECT_TRUE(boxes.shown.empty());
}

// The rival view inserts its set while HINT_SET_ADDED is being broadcast, after this dialog's
// insert and before the panel shows the new set.
TEST_F(MultiCircuitPanelTest, TheAddedSetIsSelectedWhenAnotherCopyAddsOneInTheSameMoment)
{
    // Another copy of the program adds a set to the coil right after this
    // one's insert, before the panel shows the new set.
    struct RivalCopy : CView {
        std::function<void()> add;
        void OnUpdate(CView*, int hint) override
        {
            if (hint == HINT_SET_ADDED)
                add();
        }
    } rival;
    int rivalSet = -1;
    rival.add = [&] { rivalSet = AddSet(coil, "Other copy", 1, 6, 0, 0); };
    doc.AddView(&rival);
    ModeToggled(true);

    AddThroughDialog([](CNuovoCircGasDlg& dialog) {
        Fill(dialog, "Mine", {"2", "4", "4", "0"});
        dialog.OnCommand(IDOK);
    });
    doc.RemoveView(&rival);

    const int mine =
        static_cast<int>(db.count("SELECT IDMULTICIRCTESTA FROM [QUAMBORI MULTIPLI - TESTA] WHERE DESCR = 'Mine'"));
    // The rival's set has the higher key, so choosing the set by the highest key would land on
    // "Other copy" rather than "Mine".
    ASSERT_GT(rivalSet, mine);
    EXPECT_EQ(Items(), QStringList({"Mine", "Other copy"}));
    EXPECT_EQ(panel.m_comboSets.GetSelectedText(), "Mine");
    EXPECT_EQ(doc.m_setId, mine);
    EXPECT_EQ(Fields(), QStringList({"2", "4", "4", "0"}));
}

TEST_F(MultiCircuitPanelTest, CancelAddsNothing)
{
    AddSet(coil, "Alfa", 2, 6, 6, 0);
    ModeToggled(true);
    // The selection made before the dialog opened must still be the document's set after a cancel.
    const int selected = doc.m_setId;
    AddThroughDialog([](CNuovoCircGasDlg& dialog) {
        Fill(dialog, "Not wanted", {"1", "2", "0", "0"});
        dialog.OnCommand(IDCANCEL);
    });
    // Only the "Alfa" head row inserted above remains.
    EXPECT_EQ(HeadCount(), 1);
    EXPECT_EQ(doc.m_setId, selected);
    EXPECT_EQ(Items(), QStringList({"Alfa"}));
}

TEST_F(MultiCircuitPanelTest, LetterInANumberKeepsTheDialogOpenUntilCorrected)
{
    ModeToggled(true);
    AddThroughDialog([this](CNuovoCircGasDlg& dialog) {
        Fill(dialog, "Set", {"2", "1x", "4", "0"});
        dialog.OnCommand(IDOK);
        EXPECT_TRUE(dialog.IsRunning());
        // If no box was shown, this ASSERT ends the lambda and the helper closes the dialog with
        // Cancel.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "Please enter an integer.");
        EXPECT_EQ(dialog.focusWidget(), dialog.GetDlgItem(CNuovoCircGasDlg::IDC_TUBES_1));
        // Nothing is stored while a field is invalid; the only insert comes from the corrected OK.
        EXPECT_EQ(HeadCount(), 0);

        SetText(dialog.GetDlgItem(CNuovoCircGasDlg::IDC_TUBES_1), "4");
        dialog.OnCommand(IDOK);
        EXPECT_FALSE(dialog.IsRunning());
    });
    EXPECT_EQ(HeadCount(), 1);
    EXPECT_EQ(Fields(), QStringList({"2", "4", "4", "0"}));
}

// The causes are applied one after another on the same database: the second drops the first one's
// trigger, and the third runs with the sequence still raised.
TEST_F(MultiCircuitPanelTest, RefusedInsertKeepsTheDialogOpenAndTellsNoView)
{
    ModeToggled(true);
    struct Cause {
        QString sql;
        QString told;
    };
    // The second cause sets the sequence to 4294967299, so the next key is 4294967300, which is
    // 2^32 + 4 and has the low 32 bits of 4.
    const Cause causes[] = {
        {"CREATE TRIGGER refuse_head BEFORE INSERT ON [QUAMBORI MULTIPLI - TESTA] "
         "BEGIN SELECT RAISE(ABORT, 'head refused'); END",
         "head refused"},
        // Keyed beyond 32 bits, the new set would be taken for set 4.
        {"DROP TRIGGER refuse_head; DELETE FROM sqlite_sequence WHERE name = 'QUAMBORI MULTIPLI - TESTA'; "
         "INSERT INTO sqlite_sequence (name, seq) VALUES ('QUAMBORI MULTIPLI - TESTA', 4294967299)",
         "The set was not added: the database gave it the id 4294967300, and the program shows only sets whose id "
         "is a whole number from 0 to 2147483647."},
        {"DELETE FROM TIPI_BATTERIE WHERE IDBATTERIA = " + QString::number(coil),
         "The set was not added: the open coil is no longer in the database."},
    };
    // Hints and boxes are cleared on each round, so the counts below refer to the current cause
    // only.
    for (const Cause& cause : causes) {
        db.exec(cause.sql);
        recorder.hints.clear();
        boxes.shown.clear();
        AddThroughDialog([&](CNuovoCircGasDlg& dialog) {
            Fill(dialog, "Set", {"2", "6", "6", "0"});
            dialog.OnCommand(IDOK);
            EXPECT_TRUE(dialog.IsRunning());
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_TRUE(boxes.shown[0].text.contains(cause.told)) << boxes.shown[0].text.toStdString();
            // The typed values stay in the fields so the user can correct them and press OK again.
            EXPECT_EQ(TextOf(dialog.GetDlgItem(CNuovoCircGasDlg::IDC_TUBES_1)), "6");
        });
        // No row is stored and no view hears a hint, so the document keeps its empty set state: no
        // gas circuits and set id -1.
        EXPECT_EQ(HeadCount(), 0);
        EXPECT_TRUE(recorder.hints.empty());
        EXPECT_EQ(doc.m_gasCircuitCount, 0);
        EXPECT_EQ(doc.m_setId, -1);
    }
}

// A quote, a text that reads as SQL, Qt argument markers and an empty string must all come back
// unchanged; "%1 and %6" would change if it passed through placeholder substitution.
TEST_F(MultiCircuitPanelTest, DescriptionIsStoredExactlyAsTyped)
{
    for (const QString& description : {QString("O'Brien"), QString("'); DELETE FROM TIPI_BATTERIE; --"),
                                       QString("%1 and %6"), QString("")}) {
        // The dialog is created directly here, without the panel, and OK alone must close it.
        CNuovoCircGasDlg dialog(doc);
        ASSERT_TRUE(dialog.Create());
        Fill(dialog, description, {"1", "6", "0", "0"});
        dialog.OnCommand(IDOK);
        EXPECT_FALSE(dialog.IsRunning());
        EXPECT_EQ(db.scalar("SELECT DESCR FROM [QUAMBORI MULTIPLI - TESTA] ORDER BY IDMULTICIRCTESTA DESC LIMIT 1"),
                  description);
    }
    // Only the fixture's coil remains, so the DELETE inside the description was stored as text and
    // never run.
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM TIPI_BATTERIE"), 1);
}

TEST_F(MultiCircuitPanelTest, DeleteRemovesTheSelectedSetAndSelectsTheNextFirst)
{
    const int alfa = AddSet(coil, "Alfa", 2, 6, 6, 0);
    const int beta = AddSet(coil, "Beta", 1, 12, 0, 0);
    AddSetTube(alfa, 1, 1, 1);
    AddSetTube(beta, 1, 2, 2);
    ModeToggled(true);
    ASSERT_EQ(doc.m_setId, alfa);

    panel.OnCommand(CQuamboriGasView::IDC_DELETE_SET);
    EXPECT_EQ(db.scalar("SELECT GROUP_CONCAT(IDMULTICIRCTESTA) FROM [QUAMBORI MULTIPLI - TESTA]"), QString::number(beta));
    // The deleted set's tube row goes with its head row, leaving only beta's.
    EXPECT_EQ(db.scalar("SELECT GROUP_CONCAT(IDMULTICIRCTESTA) FROM [QUAMBORI MULTIPLI]"), QString::number(beta));
    EXPECT_EQ(Items(), QStringList({"Beta"}));
    EXPECT_EQ(doc.m_setId, beta);
    EXPECT_EQ(Fields(), QStringList({"1", "12", "0", "0"}));

    // The last one: nothing left to select.
    panel.OnCommand(CQuamboriGasView::IDC_DELETE_SET);
    // After the last set is deleted the panel falls back to an empty list, set id -1 and zeros.
    EXPECT_EQ(HeadCount(), 0);
    EXPECT_TRUE(Items().isEmpty());
    EXPECT_EQ(doc.m_setId, -1);
    EXPECT_EQ(Fields(), QStringList({"0", "0", "0", "0"}));
}

TEST_F(MultiCircuitPanelTest, ASetKeyedBeyond32BitsIsNeitherShownNorDeletedAsAnother)
{
    const int beta = AddSet(coil, "Beta", 1, 12, 0, 0);
    AddSetTube(beta, 1, 2, 2);
    // Another program keyed a set beyond 32 bits, with Beta's low bits.
    const long long alfa = (1LL << 32) + beta;
    db.exec(QString("INSERT INTO [QUAMBORI MULTIPLI - TESTA] (IDMULTICIRCTESTA, IDBATTERIA, NCOLLETTORE, NCIR1, NCIR2, "
                    "NCIR3, DESCR) VALUES (%1, %2, 2, 6, 6, 0, 'Alfa')")
                .arg(alfa).arg(coil));
    db.exec(QString("INSERT INTO [QUAMBORI MULTIPLI] (IDBATTERIA, IDMULTICIRCTESTA, NCOLLETTORE, X, Y) "
                    "VALUES (%1, %2, 1, 1, 1)")
                .arg(coil).arg(alfa));
    // Returns the head keys and the tube keys as "heads / tubes", compared before and after each
    // delete.
    const auto stored = [&] {
        return db.scalar("SELECT (SELECT GROUP_CONCAT(IDMULTICIRCTESTA) FROM [QUAMBORI MULTIPLI - TESTA]) || ' / ' || "
                         "(SELECT GROUP_CONCAT(IDMULTICIRCTESTA) FROM [QUAMBORI MULTIPLI])");
    };
    const QString before = stored();

    // Listed first and selected, it reads as no set: nothing of Beta is shown.
    ModeToggled(true);
    EXPECT_EQ(Items(), QStringList({"Alfa", "Beta"}));
    EXPECT_EQ(panel.m_comboSets.GetSelectedText(), "Alfa");
    // Alfa sorts first and is selected, but its key does not fit an int, so the document holds no
    // set rather than Beta's data.
    EXPECT_EQ(doc.m_setId, -1);
    EXPECT_TRUE(doc.m_setTubeList.empty());
    EXPECT_EQ(Fields(), QStringList({"0", "0", "0", "0"}));

    // Deleting while Alfa is selected shows one box and leaves both tables as they were, so Beta
    // is not deleted in its place.
    panel.OnCommand(CQuamboriGasView::IDC_DELETE_SET);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, CQuamboriGasView::SetIdTooLargeText());
    EXPECT_EQ(boxes.shown[0].caption, "SPIRENCO");
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(Items(), QStringList({"Alfa", "Beta"}));

    // Beta itself is shown and deleted as ever.
    panel.m_comboSets.setFocus();
    PressKey(&panel.m_comboSets, Qt::Key_Down);
    EXPECT_EQ(doc.m_setId, beta);
    EXPECT_EQ(Fields(), QStringList({"1", "12", "0", "0"}));
    panel.OnCommand(CQuamboriGasView::IDC_DELETE_SET);
    // Only alfa's rows remain, in the head table and in the tube table.
    EXPECT_EQ(stored(), QString("%1 / %1").arg(alfa));
}

// Only the multi-circuit mode reads the two multi-circuit tables: a database
// without them opens, and the mode's first read says what is missing, once.
TEST(MultiCircuitTables, AreMissedOnlyWhenTheModeFirstReadsThem)
{
    ScratchDatabase db;
    db.enter();
    // Both multi-circuit tables are dropped before the document opens.
    db.exec("DROP TABLE [QUAMBORI MULTIPLI]; DROP TABLE [QUAMBORI MULTIPLI - TESTA]");
    MessageBoxRecorder boxes;
    CVumoDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // Opening the document and, below, the coil needs neither table, so no box appears yet.
    EXPECT_TRUE(boxes.shown.empty());
    const int coil = db.addCoil(4, 12, 6, 1, 1, 0, 2);
    ASSERT_TRUE(doc.OpenCoil(coil));

    CQuamboriGasView panel;
    doc.AddView(&panel);
    panel.OnInitialUpdate();
    doc.m_multiCircuitMode = true;
    doc.UpdateAllViews(nullptr, HINT_MULTI_CIRCUIT_MODE);
    doc.RemoveView(&panel);
    // The mode's first read shows one box; its text is matched whole, error number included.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, " Error: -2147217900 Msg: IDispatch error #3092 Description: no such table: "
                                   "QUAMBORI MULTIPLI");
    // With the table missing, no set is selected.
    EXPECT_EQ(doc.m_setId, -1);
}
