#include "dialogs/CDlgBatinfo.h"

#include "CoilDocumentFixture.h"

#include "data/CDbConnection.h"
#include "controls/KeyTyping.h"
#include "support/DatabaseLock.h"

#include <QAbstractButton>
#include <functional>

namespace {

// Answers as the fixture's recorder does, and first runs an action when a box
// with the given text shows: something else happening at the user's moment.
class ActingPresenter final : public MessageBoxPresenter {
public:
    ActingPresenter(MessageBoxRecorder& recorder, QString text, std::function<void()> action)
        : m_recorder(recorder), m_text(std::move(text)), m_action(std::move(action))
    {
        Install(this);
    }
    ~ActingPresenter() override { Install(&m_recorder); }

    int Show(const QString& text, const QString& caption, unsigned type) override
    {
        if (text == m_text)
            m_action();
        return m_recorder.Show(text, caption, type);
    }

private:
    MessageBoxRecorder& m_recorder;
    QString m_text;
    std::function<void()> m_action;
};

class CDlgBatinfoTest : public CoilDocumentFixture {
protected:
    void TearDown() override
    {
        if (dialog && dialog->IsRunning())
            dialog->EndDialog(IDCANCEL);
    }

    CDlgBatinfo& Open(int newCoilMode)
    {
        doc.m_newCoilMode = newCoilMode;
        dialog = std::make_unique<CDlgBatinfo>(doc);
        EXPECT_TRUE(dialog->Create());
        return *dialog;
    }

    // Fills the grid fields of the new-coil form, and a length and fin pitch
    // (the form offers 0 for both, which are refused).
    void EnterGrid(int rows, int tubes, int circuits, int connectionPosition)
    {
        SetText(dialog->GetDlgItem(CDlgBatinfo::IDC_ROWS), QString::number(rows));
        SetText(dialog->GetDlgItem(CDlgBatinfo::IDC_TUBES), QString::number(tubes));
        SetText(dialog->GetDlgItem(CDlgBatinfo::IDC_CIRCUITS), QString::number(circuits));
        SetText(dialog->GetDlgItem(CDlgBatinfo::IDC_LENGTH), "1000");
        SetText(dialog->GetDlgItem(CDlgBatinfo::IDC_FIN_PITCH), "2.1");
        dialog->m_comboConnectionPosition.SelectByKey(connectionPosition);
    }

    // Types into a field as a user does: the field takes the focus, its text
    // is selected, and each character is a key press.
    void Type(int id, const QString& text)
    {
        auto* edit = static_cast<QLineEdit*>(dialog->GetDlgItem(id));
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        TypeText(edit, text);
    }

    // Opens a stored coil in the document, as loading it from the search does.
    int OpenStoredCoil(int rows, int tubes, int circuits)
    {
        const int coil = db.addCoil(rows, tubes, circuits, 1);
        doc.OpenCoil(coil);
        doc.m_rowCount = rows;
        doc.m_tubeCount = tubes;
        doc.m_circuitCount = circuits;
        doc.m_tubeDistance = 25.0;
        doc.m_rowDistance = 21.65;
        doc.m_finPitch = 2.1;
        doc.m_length = 1000;
        doc.m_connectionPosition = 1;
        doc.m_headerPosition = 1;
        doc.m_staggered = 1;
        doc.m_orientation = 2;
        doc.m_circuitType = 1;
        return coil;
    }
    QString StoredSizes(int coil) const
    {
        return db.scalar(QString("SELECT NUMRANGHI || '/' || NUMTUBI || '/' || NUMQUAMBORI || '/' || DISTUBI || '/' "
                                 "|| DISRANGHI || '/' || LUNGHEZZA || '/' || PASALETTE FROM TIPI_BATTERIE WHERE "
                                 "IDBATTERIA = %1")
                             .arg(coil));
    }

    void SetSecondRowUp(bool on)
    {
        auto* check = static_cast<QAbstractButton*>(dialog->GetDlgItem(CDlgBatinfo::IDC_SECOND_ROW_UP));
        check->setChecked(on);
        dialog->OnSecondRowUp();
    }

    // A coil of 4 rows, 12 tubes and 6 circuits, stored and open in the document.
    int OpenStoredCoil()
    {
        const int coil = db.addCoil(4, 12, 6, 1);
        doc.OpenCoil(coil);
        doc.m_rowCount = 4;
        doc.m_tubeCount = 12;
        doc.m_circuitCount = 6;
        doc.m_tubeDistance = 25.0;
        doc.m_rowDistance = 21.65;
        doc.m_finPitch = 2.1;
        doc.m_length = 1000;
        doc.m_description = "Test coil";
        doc.m_connectionPosition = 1;
        doc.m_headerPosition = 1;
        doc.m_staggered = 1;
        doc.m_orientation = 2;
        doc.m_circuitType = 3;
        return coil;
    }

    long long CoilCount() const { return db.count("SELECT COUNT(*) FROM TIPI_BATTERIE"); }
    QString Tubes(int coil) const
    {
        return db.scalar(QString("SELECT COALESCE(GROUP_CONCAT(NUMCIRC || ':' || X || ',' || Y, ' '), '') FROM "
                                 "(SELECT * FROM COORDINATE WHERE IDBATTERIA = %1 ORDER BY IDCOORDINATA)")
                             .arg(coil));
    }
    void AddTubes(int coil, const char* tubes) const
    {
        for (const QString& tube : QString(tubes).split(' ')) {
            const QStringList parts = tube.split(QRegularExpression("[:,]"));
            db.exec(QString("INSERT INTO COORDINATE (IDBATTERIA, NUMCIRC, X, Y) VALUES (%1, %2, %3, %4)")
                        .arg(coil).arg(parts[0], parts[1], parts[2]));
        }
    }

    std::unique_ptr<CDlgBatinfo> dialog;
};

} // namespace

TEST_F(CDlgBatinfoTest, NewCoilModeOffersTheDefaults)
{
    CDlgBatinfo& d = Open(1);
    EXPECT_TRUE(d.GetDlgItem(CDlgBatinfo::IDC_ADD_CIRCUIT_LAYOUT)->isVisibleTo(&d));
    EXPECT_FALSE(d.GetDlgItem(CDlgBatinfo::IDC_SAVE)->isVisibleTo(&d));
    EXPECT_EQ(TextOf(d.GetDlgItem(CDlgBatinfo::IDC_TUBE_DISTANCE)), "48");
    EXPECT_EQ(TextOf(d.GetDlgItem(CDlgBatinfo::IDC_ROW_DISTANCE)), "41.56");
    EXPECT_EQ(TextOf(d.GetDlgItem(CDlgBatinfo::IDC_ROWS)), "0");
    EXPECT_EQ(TextOf(d.GetDlgItem(CDlgBatinfo::IDC_FIN_PITCH)), "0");
    EXPECT_EQ(TextOf(d.GetDlgItem(CDlgBatinfo::IDC_DESCRIPTION)), "Add circuit description");
    EXPECT_EQ(TextOf(d.GetDlgItem(CDlgBatinfo::IDC_DATE)), "");
    EXPECT_EQ(d.m_comboConnectionPosition.GetSelectedText(), "1A");
    EXPECT_EQ(d.m_comboHeaderPosition.GetSelectedText(), "Same side");
    EXPECT_EQ(d.m_comboStaggered.GetSelectedText(), "Staggered");
    EXPECT_EQ(d.m_comboOrientation.GetSelectedText(), "Vertical");
    EXPECT_EQ(d.m_comboCircuitType.GetSelectedText(), "Evaporator");
    // Sorted by text, read by item data.
    EXPECT_EQ(d.m_comboStaggered.GetLBText(0), "In line");
    EXPECT_EQ(d.m_comboHeaderPosition.GetLBText(0), "Opposite side");
    EXPECT_EQ(d.m_comboCircuitType.GetCount(), 6);
}

TEST_F(CDlgBatinfoTest, DuplicateWithSecondRowUpNullIsRefusedWhateverTheCheckBox)
{
    const int existing = db.addCoil(4, 12, 6, 2);
    db.exec(QString("UPDATE TIPI_BATTERIE SET SFALSATOALTO = NULL WHERE IDBATTERIA = %1").arg(existing));
    for (const bool secondRowUp : {false, true}) {
        Open(1);
        EnterGrid(4, 12, 6, 2);
        SetSecondRowUp(secondRowUp);
        boxes.shown.clear();
        dialog->OnAddCircuitLayout();
        ASSERT_EQ(boxes.shown.size(), 1u) << secondRowUp;
        EXPECT_EQ(boxes.shown[0].text, "The circuit layout already exists.\nOperation aborted");
        EXPECT_EQ(boxes.shown[0].caption, "SPIRENCO");
        EXPECT_TRUE(dialog->IsRunning());
        EXPECT_EQ(CoilCount(), 1);
        dialog->EndDialog(IDCANCEL);
    }
    EXPECT_EQ(CDlgBatinfo::DuplicateTestSql(4, 12, 6, 1, 1, 2, 3, 1, 0),
              "SELECT * FROM TIPI_BATTERIE WHERE NUMRANGHI = 4 AND NUMTUBI = 12 AND NUMQUAMBORI = 6 AND SFALSATA = 1 "
              "AND POSCOLLETTORE = 1 AND ORIZZONTALE = 2 AND POSATTACCHI = 3 AND TIPOQUAMBORO = 1 AND "
              "(SFALSATOALTO = 0 OR SFALSATOALTO IS NULL)");
}

TEST_F(CDlgBatinfoTest, AddingWithoutTwinOpensTheNewEmptyCoil)
{
    db.addCoil(4, 12, 6, 1); // same grid on the same side is no twin
    Open(1);
    EnterGrid(3, 8, 4, 1);
    SetText(dialog->GetDlgItem(CDlgBatinfo::IDC_LENGTH), "1200");
    SetText(dialog->GetDlgItem(CDlgBatinfo::IDC_DESCRIPTION), "Coil 'B'");
    dialog->OnAddCircuitLayout();

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Confirm the addition of a new circuit layout?");
    EXPECT_FALSE(dialog->IsRunning());
    EXPECT_EQ(dialog->result(), IDOK);
    const int id = db.scalar("SELECT MAX(IDBATTERIA) FROM TIPI_BATTERIE").toInt();
    EXPECT_EQ(doc.m_coilId, id);
    EXPECT_EQ(db.scalar(QString("SELECT DESCRIZIONE || '/' || NUMRANGHI || '/' || NUMTUBI || '/' || NUMQUAMBORI || "
                                "'/' || LUNGHEZZA || '/' || DISTUBI || '/' || ORIZZONTALE || '/' || SFALSATOALTO "
                                "FROM TIPI_BATTERIE WHERE IDBATTERIA = %1")
                            .arg(id)),
              "Coil 'B'/3/8/4/1200/48.0/2/0");
    EXPECT_EQ(doc.m_rowCount, 3);
    EXPECT_EQ(doc.m_tubeCount, 8);
    EXPECT_EQ(doc.m_description, "Coil 'B'");
    EXPECT_DOUBLE_EQ(doc.m_rowDistance, 41.56);
    EXPECT_TRUE(doc.m_circuits.empty());
}

TEST_F(CDlgBatinfoTest, ConfirmationAnsweredNoStoresNothing)
{
    Open(1);
    EnterGrid(3, 8, 4, 1);
    boxes.AnswerNext(IDNO);
    dialog->OnAddCircuitLayout();
    EXPECT_TRUE(dialog->IsRunning());
    EXPECT_EQ(CoilCount(), 0);
}

TEST_F(CDlgBatinfoTest, TwinCircuitsAreCopiedMirroredInTheirOrder)
{
    const int twin = db.addCoil(2, 5, 2, 4);
    AddTubes(twin, "1:1,1 1:1,2 1:2,5 2:2,1 2:1,5");
    Open(1);
    EnterGrid(2, 5, 2, 3);
    dialog->OnAddCircuitLayout();

    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, "Do you want to copy the existing circuits for the coil with position A4 ?");
    EXPECT_EQ(boxes.shown[1].caption, "SPIRENCO");
    EXPECT_EQ(dialog->result(), IDOK);
    const int id = doc.m_coilId;
    EXPECT_NE(id, twin);
    EXPECT_EQ(Tubes(id), "1:1,5 1:1,4 1:2,1 2:2,5 2:1,1");
    EXPECT_EQ(Tubes(twin), "1:1,1 1:1,2 1:2,5 2:2,1 2:1,5");
    ASSERT_EQ(doc.m_circuits.size(), 2u);
    EXPECT_EQ(doc.m_circuits[0].front(), QPoint(1, 5));
    EXPECT_EQ(doc.m_circuits[1].back(), QPoint(1, 1));
}

TEST_F(CDlgBatinfoTest, TwinCopyDeclinedLeavesTheNewCoilEmpty)
{
    const int twin = db.addCoil(2, 5, 2, 2);
    AddTubes(twin, "1:1,1");
    Open(1);
    EnterGrid(2, 5, 2, 1);
    boxes.AnswerNext(IDYES);
    boxes.AnswerNext(IDNO);
    dialog->OnAddCircuitLayout();
    EXPECT_EQ(boxes.shown.back().text, "Do you want to copy the existing circuits for the coil with position A2 ?");
    EXPECT_EQ(dialog->result(), IDOK);
    EXPECT_EQ(Tubes(doc.m_coilId), "");
}

TEST_F(CDlgBatinfoTest, FailedTwinCopyRollsBackAndKeepsTheNewCoilOpen)
{
    const int twin = db.addCoil(2, 5, 2, 2);
    AddTubes(twin, "1:1,1 1:1,2");
    db.exec("CREATE TRIGGER refuse_mirror BEFORE UPDATE ON COORDINATE BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Open(1);
    EnterGrid(2, 5, 2, 1);
    dialog->OnAddCircuitLayout();

    EXPECT_TRUE(dialog->IsRunning());
    EXPECT_GE(boxes.shown.size(), 3u); // confirmation, copy question, the error
    const int id = doc.m_coilId;
    EXPECT_NE(id, twin);
    EXPECT_EQ(db.count(QString("SELECT COUNT(*) FROM TIPI_BATTERIE WHERE IDBATTERIA = %1").arg(id)), 1);
    EXPECT_EQ(Tubes(id), ""); // the copied rows went back with the rollback
    EXPECT_TRUE(doc.m_circuits.empty());
}

TEST_F(CDlgBatinfoTest, TwinCopyThatCannotBeginItsTransactionCopiesNothing)
{
    const int twin = db.addCoil(2, 5, 2, 2);
    AddTubes(twin, "1:1,1 1:1,2");
    Open(1);
    EnterGrid(2, 5, 2, 1);
    {
        // A transaction begun elsewhere is still open when the copy starts.
        ActingPresenter acting(boxes, "Do you want to copy the existing circuits for the coil with position A2 ?",
                               [] { g_pConnection->BeginTrans(); });
        dialog->OnAddCircuitLayout();
    }
    EXPECT_TRUE(dialog->IsRunning());
    ASSERT_EQ(boxes.shown.size(), 3u); // confirmation, copy question, the error
    EXPECT_TRUE(boxes.shown[2].text.contains("A transaction is already open")) << boxes.shown[2].text.toStdString();
    // Neither copied into the other transaction nor ended it.
    EXPECT_EQ(g_pConnection->CommitTrans(), S_OK);
    EXPECT_EQ(Tubes(doc.m_coilId), "");
    EXPECT_TRUE(doc.m_circuits.empty());
}

TEST_F(CDlgBatinfoTest, TwinCopyOntoACoilThatHasGainedCircuitsCopiesNothing)
{
    const int twin = db.addCoil(2, 5, 2, 2);
    AddTubes(twin, "1:1,1 1:1,2");
    Open(1);
    EnterGrid(2, 5, 2, 1);
    {
        // Another program stores a circuit on the new coil meanwhile.
        ActingPresenter acting(boxes, "Do you want to copy the existing circuits for the coil with position A2 ?", [&] {
            db.exec(QString("INSERT INTO COORDINATE (IDBATTERIA, NUMCIRC, X, Y) VALUES (%1, 1, 2, 2)").arg(doc.m_coilId));
        });
        dialog->OnAddCircuitLayout();
    }
    EXPECT_TRUE(dialog->IsRunning());
    ASSERT_EQ(boxes.shown.size(), 3u); // confirmation, copy question, the refusal
    EXPECT_EQ(boxes.shown[2].text, "The circuits were not copied: the new coil already has circuits.");
    EXPECT_EQ(Tubes(doc.m_coilId), "1:2,2");
}

TEST_F(CDlgBatinfoTest, RefusedInsertIsReportedAndOpensNoCoil)
{
    const int other = db.addCoil(4, 12, 6, 1);
    doc.OpenCoil(other);
    db.exec("CREATE TRIGGER refuse_coil BEFORE INSERT ON TIPI_BATTERIE BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Open(1);
    EnterGrid(3, 8, 4, 1);
    dialog->OnAddCircuitLayout();

    EXPECT_TRUE(dialog->IsRunning());
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text,
              "The new circuit layout could not be stored in the database.\nOperation aborted\n\nrefused");
    EXPECT_EQ(doc.m_coilId, other);
    EXPECT_EQ(CoilCount(), 1);
}

TEST_F(CDlgBatinfoTest, AValueThatDoesNotValidateStopsAddAndSave)
{
    for (const int mode : {1, 0}) {
        const int coil = db.addCoil(4, 12, 6, 1);
        doc.OpenCoil(coil);
        Open(mode);
        SetText(dialog->GetDlgItem(CDlgBatinfo::IDC_TUBES), "");
        boxes.shown.clear();
        mode ? dialog->OnAddCircuitLayout() : dialog->OnSave();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "Please enter an integer.");
        EXPECT_TRUE(dialog->IsRunning());
        EXPECT_EQ(dialog->focusWidget(), dialog->GetDlgItem(CDlgBatinfo::IDC_TUBES));
        EXPECT_EQ(CoilCount(), 1);
        dialog->EndDialog(IDCANCEL);
        db.exec("DELETE FROM TIPI_BATTERIE");
    }
}

TEST_F(CDlgBatinfoTest, SaveWritesTheOpenCoilAndTheDocument)
{
    const int coil = OpenStoredCoil();
    Open(0);
    EXPECT_TRUE(dialog->GetDlgItem(CDlgBatinfo::IDC_SAVE)->isVisibleTo(dialog.get()));
    EXPECT_EQ(TextOf(dialog->GetDlgItem(CDlgBatinfo::IDC_ROW_DISTANCE)), "21.65");
    EXPECT_EQ(dialog->m_comboCircuitType.GetSelectedText(), "Condenser");

    SetText(dialog->GetDlgItem(CDlgBatinfo::IDC_CIRCUITS), "8");
    dialog->m_comboConnectionPosition.SelectByKey(2);
    SetSecondRowUp(true);
    dialog->OnSave();

    EXPECT_EQ(dialog->result(), IDOK);
    EXPECT_EQ(db.scalar(QString("SELECT NUMQUAMBORI || '/' || POSATTACCHI || '/' || SFALSATOALTO || '/' || "
                                "TIPOQUAMBORO || '/' || DISRANGHI FROM TIPI_BATTERIE WHERE IDBATTERIA = %1")
                            .arg(coil)),
              "8/2/1/3/21.65");
    EXPECT_EQ(doc.m_circuitCount, 8);
    EXPECT_EQ(doc.m_connectionPosition, 2);
    EXPECT_EQ(doc.m_secondRowUp, 1);
    EXPECT_FALSE(doc.m_staggerSide); // even position with the second row up
}

TEST_F(CDlgBatinfoTest, ASaveThatAnotherProgramKeepsOutSaysWhyAndChangesNothing)
{
    const int coil = OpenStoredCoil();
    Open(0);
    SetText(dialog->GetDlgItem(CDlgBatinfo::IDC_CIRCUITS), "8");
    {
        DatabaseLock writer(db.databasePath(), DatabaseLock::Kind::Immediate);
        dialog->OnSave();
    }
    EXPECT_TRUE(dialog->IsRunning());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "The circuit layout could not be saved in the database.\nOperation aborted\n\n"
                                   "Another program is using the database, so this could not be done now. "
                                   "Try again in a moment.\n\ndatabase is locked");
    EXPECT_EQ(doc.m_circuitCount, 6);
    EXPECT_EQ(db.count(QString("SELECT NUMQUAMBORI FROM TIPI_BATTERIE WHERE IDBATTERIA = %1").arg(coil)), 6);
}

TEST_F(CDlgBatinfoTest, SaveWithNoOpenCoilStoresNothing)
{
    db.addCoil(4, 12, 6, 1);
    doc.OpenCoil(-1); // as after a coil was deleted
    Open(0);
    EnterGrid(4, 12, 8, 1); // sizes Save would take
    SetText(dialog->GetDlgItem(CDlgBatinfo::IDC_TUBE_DISTANCE), "25");
    SetText(dialog->GetDlgItem(CDlgBatinfo::IDC_ROW_DISTANCE), "21.65");
    dialog->OnSave();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(db.count("SELECT COUNT(*) FROM TIPI_BATTERIE WHERE NUMQUAMBORI = 8"), 0);
    EXPECT_EQ(doc.m_circuitCount, 0);
}

TEST_F(CDlgBatinfoTest, CancelKeepsTheDatabaseButNotTheCheckBoxClick)
{
    const int coil = db.addCoil(4, 12, 6, 1, 1, 1);
    doc.OpenCoil(coil);
    doc.m_secondRowUp = 1;
    doc.m_connectionPosition = 1;
    doc.UpdateStaggerSide();
    Open(0);
    SetSecondRowUp(false);
    EXPECT_FALSE(doc.m_staggerSide);
    static_cast<QAbstractButton*>(dialog->GetDlgItem(CDlgBatinfo::IDC_CANCEL_BUTTON))->click();
    EXPECT_EQ(dialog->result(), IDCANCEL);
    EXPECT_EQ(doc.m_secondRowUp, 0);
    EXPECT_EQ(db.scalar(QString("SELECT SFALSATOALTO FROM TIPI_BATTERIE WHERE IDBATTERIA = %1").arg(coil)), "1");
}

TEST_F(CDlgBatinfoTest, TypedDecimalsAreStoredAsTyped)
{
    Open(1);
    Type(CDlgBatinfo::IDC_ROWS, "3.");      // a whole-number field takes no point
    Type(CDlgBatinfo::IDC_TUBES, "8");
    Type(CDlgBatinfo::IDC_CIRCUITS, "4");
    Type(CDlgBatinfo::IDC_LENGTH, "1200");
    Type(CDlgBatinfo::IDC_TUBE_DISTANCE, "25.4000"); // a fourth decimal is not taken
    Type(CDlgBatinfo::IDC_ROW_DISTANCE, "21,65");    // the comma is the point
    Type(CDlgBatinfo::IDC_FIN_PITCH, "2.1.");        // nor a second separator
    EXPECT_EQ(TextOf(dialog->GetDlgItem(CDlgBatinfo::IDC_ROWS)), "3");
    EXPECT_EQ(TextOf(dialog->GetDlgItem(CDlgBatinfo::IDC_TUBE_DISTANCE)), "25.400");
    EXPECT_EQ(TextOf(dialog->GetDlgItem(CDlgBatinfo::IDC_ROW_DISTANCE)), "21.65");
    EXPECT_EQ(TextOf(dialog->GetDlgItem(CDlgBatinfo::IDC_FIN_PITCH)), "2.1");
    dialog->OnAddCircuitLayout();

    ASSERT_EQ(dialog->result(), IDOK);
    EXPECT_EQ(StoredSizes(doc.m_coilId), "3/8/4/25.4/21.65/1200/2.1");
    EXPECT_DOUBLE_EQ(doc.m_finPitch, 2.1);
}

TEST_F(CDlgBatinfoTest, SaveRefusesEachSizeBeyondItsRangeAndStoresTheEdges)
{
    // On a stored coil of 4 rows x 12 tubes in 4 circuits, one field typed
    // over; "" where Save takes the value.
    const QString circuitRange = "Circuits n. must be from 1 to 48 (rows x tubes).";
    struct Case {
        int field;
        const char* typed;
        QString refusal;
    } cases[] = {
        {CDlgBatinfo::IDC_ROWS, "0", "Rows must be from 1 to 100."},
        {CDlgBatinfo::IDC_ROWS, "1", ""},
        {CDlgBatinfo::IDC_ROWS, "100", ""},
        {CDlgBatinfo::IDC_ROWS, "101", "Rows must be from 1 to 100."},
        {CDlgBatinfo::IDC_ROWS, "-1", "Rows must be from 1 to 100."},
        {CDlgBatinfo::IDC_ROWS, "100000", "Rows must be from 1 to 100."},
        {CDlgBatinfo::IDC_TUBES, "0", "Tubes must be from 1 to 1000."},
        {CDlgBatinfo::IDC_TUBES, "1", ""},
        {CDlgBatinfo::IDC_TUBES, "1000", ""},
        {CDlgBatinfo::IDC_TUBES, "1001", "Tubes must be from 1 to 1000."},
        {CDlgBatinfo::IDC_TUBES, "1000000000", "Tubes must be from 1 to 1000."},
        {CDlgBatinfo::IDC_CIRCUITS, "0", circuitRange},
        {CDlgBatinfo::IDC_CIRCUITS, "1", ""},
        {CDlgBatinfo::IDC_CIRCUITS, "48", ""},
        {CDlgBatinfo::IDC_CIRCUITS, "49", circuitRange},
        {CDlgBatinfo::IDC_TUBE_DISTANCE, "0", "Tubes distance must be greater than 0."},
        {CDlgBatinfo::IDC_TUBE_DISTANCE, "0.001", ""},
        {CDlgBatinfo::IDC_ROW_DISTANCE, "-2", "Rows distance must be greater than 0."},
        {CDlgBatinfo::IDC_LENGTH, "0", "Coil length must be greater than 0."},
        {CDlgBatinfo::IDC_LENGTH, "1", ""},
        {CDlgBatinfo::IDC_FIN_PITCH, "0", "Fin pitch must be greater than 0."},
        {CDlgBatinfo::IDC_FIN_PITCH, "0.001", ""},
    };
    for (const Case& c : cases) {
        db.exec("DELETE FROM TIPI_BATTERIE");
        const int coil = OpenStoredCoil(4, 12, 4);
        const QString before = StoredSizes(coil);
        Open(0);
        Type(c.field, c.typed);
        boxes.shown.clear();
        static_cast<QAbstractButton*>(dialog->GetDlgItem(CDlgBatinfo::IDC_SAVE))->click();

        const QString typed = QString::fromLatin1(c.typed);
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(boxes.shown.empty()) << c.field << " " << c.typed;
            EXPECT_EQ(dialog->result(), IDOK) << c.field << " " << c.typed;
            const int column = QList<int>{CDlgBatinfo::IDC_ROWS, CDlgBatinfo::IDC_TUBES, CDlgBatinfo::IDC_CIRCUITS,
                                          CDlgBatinfo::IDC_TUBE_DISTANCE, CDlgBatinfo::IDC_ROW_DISTANCE,
                                          CDlgBatinfo::IDC_LENGTH, CDlgBatinfo::IDC_FIN_PITCH}
                                   .indexOf(c.field);
            EXPECT_EQ(StoredSizes(coil).split('/').value(column), typed) << c.field << " " << c.typed;
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u) << c.field << " " << c.typed;
            EXPECT_EQ(boxes.shown[0].text, c.refusal) << c.typed;
            EXPECT_EQ(boxes.shown[0].caption, "SPIRENCO");
            EXPECT_TRUE(dialog->IsRunning()) << c.field << " " << c.typed;
            EXPECT_EQ(dialog->focusWidget(), dialog->GetDlgItem(c.field)) << c.field << " " << c.typed;
            EXPECT_EQ(StoredSizes(coil), before) << c.field << " " << c.typed;
            EXPECT_EQ(doc.m_rowCount, 4);
            EXPECT_EQ(doc.m_circuitCount, 4);
            dialog->EndDialog(IDCANCEL);
        }
    }
}

TEST_F(CDlgBatinfoTest, AddRefusesASizeBeyondItsRangeAndStoresNothing)
{
    Open(1);
    EnterGrid(3, 8, 4, 1);
    Type(CDlgBatinfo::IDC_ROWS, "0");
    dialog->OnAddCircuitLayout();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Rows must be from 1 to 100.");
    EXPECT_TRUE(dialog->IsRunning());
    EXPECT_EQ(dialog->focusWidget(), dialog->GetDlgItem(CDlgBatinfo::IDC_ROWS));
    EXPECT_EQ(CoilCount(), 0);
    EXPECT_EQ(doc.m_coilId, -1);
}
