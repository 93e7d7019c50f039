/*
 * Drives the coil data dialog CDlgBatinfo against a scratch coil database in both modes:
 * m_newCoilMode 1 adds a coil type through OnAddCircuitLayout, 0 writes the open coil through
 * OnSave. A test stores rows through db, opens the dialog with Open, fills fields by SetText or by
 * Type's key presses, then acts by a call, a click or a key. It checks the recorded boxes, whether
 * the dialog still runs or how it ended, the stored row and the document's fields. ActingPresenter
 * makes something happen while a chosen box is up, SecondCopy acts as a second program on the same
 * file, and DatabaseLock holds the file.
 */
#include "dialogs/CDlgBatinfo.h"

#include "CoilDocumentFixture.h"

#include "data/CDbConnection.h"
#include "controls/KeyTyping.h"
#include "dialogs/CDlgRicercaBat.h"
#include "support/CoilInvariants.h"
#include "support/DatabaseLock.h"

#include <QAbstractButton>
#include <functional>
#include <optional>

namespace {

// Answers as the fixture's recorder does, and first runs an action when a box
// with the given text shows: something else happening at the user's moment.
class ActingPresenter final : public MessageBoxPresenter {
public:
    // Installs itself in place of the recorder; the destructor puts the recorder back, so a test
    // scopes the object to the one call whose boxes it must act on.
    ActingPresenter(MessageBoxRecorder& recorder, QString text, std::function<void()> action)
        : m_recorder(recorder), m_text(std::move(text)), m_action(std::move(action))
    {
        Install(this);
    }
    ~ActingPresenter() override { Install(&m_recorder); }

    int Show(const QString& text, const QString& caption, unsigned type) override
    {
        // The action runs before the recorder records and answers, so whatever it changes is
        // already in the database when the dialog goes on past the box.
        if (text == m_text)
            m_action();
        // Boxes still land in the fixture's recorder, so the counts include the box that set off
        // the action.
        return m_recorder.Show(text, caption, type);
    }

private:
    MessageBoxRecorder& m_recorder;
    QString m_text;
    std::function<void()> m_action;
};

class CDlgBatinfoTest : public CoilDocumentFixture {
protected:
    // A test that stops while the dialog is still running, by an ASSERT or by design, has it
    // cancelled here so that it does not outlive the test.
    void TearDown() override
    {
        if (dialog && dialog->IsRunning())
            dialog->EndDialog(IDCANCEL);
    }

    // The mode is set on the document before the dialog is built from it; a new dialog replaces
    // and destroys any earlier one, so tests that loop call Open again for each case.
    CDlgBatinfo& Open(int newCoilMode)
    {
        doc.m_newCoilMode = newCoilMode;
        dialog = std::make_unique<CDlgBatinfo>(doc);
        EXPECT_TRUE(dialog->Create());
        return *dialog;
    }

    // Fills the grid fields of the new-coil form, and a length and fin pitch.
    void EnterGrid(int rows, int tubes, int circuits, int connectionPosition, CDlgBatinfo* into = nullptr)
    {
        // `into` lets a second copy's dialog be filled; by default it is the fixture's own. The
        // length 1000 and fin pitch 2.1 are the same on every call.
        CDlgBatinfo& d = into ? *into : *dialog;
        SetText(d.GetDlgItem(CDlgBatinfo::IDC_ROWS), QString::number(rows));
        SetText(d.GetDlgItem(CDlgBatinfo::IDC_TUBES), QString::number(tubes));
        SetText(d.GetDlgItem(CDlgBatinfo::IDC_CIRCUITS), QString::number(circuits));
        SetText(d.GetDlgItem(CDlgBatinfo::IDC_LENGTH), "1000");
        SetText(d.GetDlgItem(CDlgBatinfo::IDC_FIN_PITCH), "2.1");
        // Picks the item by its key, not by its place in the sorted list.
        d.m_comboConnectionPosition.SelectByKey(connectionPosition);
    }

    // Types into a field as a user does: the field takes the focus, its text
    // is selected, and each character is a key press.
    void Type(int id, const QString& text)
    {
        // Unlike SetText, each character passes through the field's own input handling, so
        // characters the field refuses are dropped, as the typed-decimals test shows.
        auto* edit = static_cast<QLineEdit*>(dialog->GetDlgItem(id));
        edit->setFocus(Qt::TabFocusReason);
        // Selecting first makes the typed text replace the old one instead of being inserted into
        // it.
        edit->selectAll();
        TypeText(edit, text);
    }

    // Stores a coil of `rows` x `tubes` in `circuits` circuits (a condenser)
    // and opens it in the document with the values stored, as loading it from
    // the search does.
    int OpenStoredCoil(int rows = 4, int tubes = 12, int circuits = 6)
    {
        // The document values OpenIn sets must agree with the row addCoil stores here, since Save
        // compares the stored row with what the document read and refuses on any difference.
        const int coil = db.addCoil(rows, tubes, circuits, 1, 1, 0, 3);
        OpenIn(doc, coil, rows, tubes, circuits);
        return coil;
    }
    static void OpenIn(CVumoDoc& document, int coil, int rows, int tubes, int circuits)
    {
        // The fields are assigned after OpenCoil, so these values are what the document holds
        // whatever OpenCoil itself read.
        document.OpenCoil(coil);
        document.m_rowCount = rows;
        document.m_tubeCount = tubes;
        document.m_circuitCount = circuits;
        document.m_tubeDistance = 25.0;
        document.m_rowDistance = 21.65;
        document.m_finPitch = 2.1;
        document.m_length = 1000;
        document.m_description = "Test coil";
        document.m_connectionPosition = 1;
        document.m_headerPosition = 1;
        document.m_staggered = 1;
        document.m_orientation = 2;
        document.m_circuitType = 3;
        document.m_secondRowUp = 0;
    }
    // Seven values joined by '/' in this order: rows, tubes, circuits, tube distance, row
    // distance, length, fin pitch. A whole real prints as 25.0, and a NULL in any column makes the
    // whole result NULL.
    QString StoredSizes(int coil) const
    {
        return db.scalar(QString("SELECT NUMRANGHI || '/' || NUMTUBI || '/' || NUMQUAMBORI || '/' || DISTUBI || '/' "
                                 "|| DISRANGHI || '/' || LUNGHEZZA || '/' || PASALETTE FROM TIPI_BATTERIE WHERE "
                                 "IDBATTERIA = %1")
                             .arg(coil));
    }
    // Every column of the coil's row with its storage type and all its digits.
    QString StoredRow(int coil) const
    {
        // Each column as name=type:value, with reals printed to 17 significant digits so that a
        // change in the last bit shows, and other values quoted so that the text '25' and the
        // number 25 differ.
        QStringList columns;
        for (const char* column : {"IDBATTERIA", "DESCRIZIONE", "DATA", "NUMRANGHI", "NUMTUBI", "NUMQUAMBORI",
                                   "DISTUBI", "DISRANGHI", "POSATTACCHI", "SFALSATA", "ORIZZONTALE", "LUNGHEZZA",
                                   "PASALETTE", "POSCOLLETTORE", "TIPOQUAMBORO", "SFALSATOALTO"})
            columns << QString("'%1=' || typeof(%1) || ':' || CASE typeof(%1) WHEN 'real' THEN printf('%%.17g', %1) "
                               "ELSE quote(%1) END")
                           .arg(column);
        return db.scalar(QString("SELECT %1 FROM TIPI_BATTERIE WHERE IDBATTERIA = %2")
                             .arg(columns.join(" || ' ' || "))
                             .arg(coil));
    }

    void SetSecondRowUp(bool on)
    {
        // setChecked emits no clicked signal, so the dialog's handler is called directly
        // afterwards.
        auto* check = static_cast<QAbstractButton*>(dialog->GetDlgItem(CDlgBatinfo::IDC_SECOND_ROW_UP));
        check->setChecked(on);
        dialog->OnSecondRowUp();
    }
    // click() emits clicked and so runs whatever the dialog connected to the button, as a mouse
    // click would.
    void Click(int id) { static_cast<QAbstractButton*>(dialog->GetDlgItem(id))->click(); }
    // Circuit types another program keyed beyond 32 bits; the first has key
    // 1's low bits and sorts before "Evaporator".
    void AddCircuitTypesBeyond32Bits() const
    {
        // The keys' low 32 bits: 4294967297 is 2^32 + 1, 4294967299 is 2^32 + 3, and 99999999999 −
        // 23 × 2^32 leaves 1215752191.
        db.exec("INSERT INTO TIPI_QUAMBORI VALUES (4294967297, 'A wrapped evaporator'), (4294967299, 'Wraps to 3'), "
                "(99999999999, 'Far key')");
    }
    void ChooseCircuitType(const QString& text)
    {
        CDAOCombo& combo = dialog->m_comboCircuitType;
        // An ASSERT in a helper returns from the helper only; the calling test goes on, and the
        // failure is still reported.
        ASSERT_GE(combo.findText(text), 0) << text.toStdString();
        combo.SetCurSel(combo.findText(text));
    }
    QString StoredCircuitType(int coil) const
    {
        return db.scalar(QString("SELECT typeof(TIPOQUAMBORO) || ':' || quote(TIPOQUAMBORO) FROM TIPI_BATTERIE "
                                 "WHERE IDBATTERIA = %1")
                             .arg(coil));
    }
    // Loads the coil from the search, as the user does: the document reads
    // its values as the grid shows them.
    void LoadFromSearch(int coil)
    {
        // Filtered and confirmed at once; LoadCoilStoredWith empties the table first, so only the
        // one coil it stores can be loaded.
        CDlgRicercaBat search(doc);
        ASSERT_TRUE(search.Create());
        search.OnFilter();
        search.OnCommand(IDOK);
        ASSERT_EQ(doc.m_coilId, coil);
    }
    // A condenser stored afresh with one column as another program set it,
    // then loaded from the search.
    int LoadCoilStoredWith(const char* column, const QString& value)
    {
        db.exec("DELETE FROM TIPI_BATTERIE");
        const int coil = db.addCoil(4, 12, 6, 1, 1, 0, 3);
        // The value goes in as an SQL literal, so callers pass quoted text, NULL or numbers beyond
        // 32 bits just as they are to be stored.
        db.exec(QString("UPDATE TIPI_BATTERIE SET %1 = %2 WHERE IDBATTERIA = %3").arg(column, value).arg(coil));
        LoadFromSearch(coil);
        return coil;
    }

    // A second copy of the program on the same database file: a document
    // with a connection of its own. The dialogs use the connection that
    // g_pConnection names, so it names the copy's while the copy acts.
    struct SecondCopy {
        // `first` keeps the fixture's connection; it is put back after OnNewDocument so that
        // dialogs made outside Act keep using it.
        SecondCopy() : first(g_pConnection)
        {
            EXPECT_TRUE(doc.OnNewDocument());
            g_pConnection = first;
        }
        void Act(const std::function<void()>& act)
        {
            // Every dialog made inside act uses the second copy's connection; the first is
            // restored afterwards, also when an ASSERT in act returns early from the lambda.
            g_pConnection = &doc.m_connection;
            act();
            g_pConnection = first;
        }
        CDbConnection* first;
        CVumoDoc doc;
    };
    // Empty when CoilInvariants finds nothing wrong in the database file.
    QString Invariants() const { return CoilInvariants::Problems(db.databasePath()); }

    long long CoilCount() const { return db.count("SELECT COUNT(*) FROM TIPI_BATTERIE"); }
    QString Tubes(int coil) const
    {
        // COALESCE turns the NULL of a coil without tubes into "", and the subquery's ORDER BY
        // lists the tubes in the order they were stored.
        return db.scalar(QString("SELECT COALESCE(GROUP_CONCAT(NUMCIRC || ':' || X || ',' || Y, ' '), '') FROM "
                                 "(SELECT * FROM COORDINATE WHERE IDBATTERIA = %1 ORDER BY IDCOORDINATA)")
                             .arg(coil));
    }
    // Takes "circuit:x,y" groups separated by spaces, as Tubes prints them, and stores each in the
    // order given.
    void AddTubes(int coil, const char* tubes) const
    {
        for (const QString& tube : QString(tubes).split(' ')) {
            const QStringList parts = tube.split(QRegularExpression("[:,]"));
            db.exec(QString("INSERT INTO COORDINATE (IDBATTERIA, NUMCIRC, X, Y) VALUES (%1, %2, %3, %4)")
                        .arg(coil).arg(parts[0], parts[1], parts[2]));
        }
    }

    // Owned here so that TearDown can end a dialog still running; Open replaces it.
    std::unique_ptr<CDlgBatinfo> dialog;
};

} // namespace

TEST_F(CDlgBatinfoTest, NewCoilModeOffersTheDefaults)
{
    CDlgBatinfo& d = Open(1);
    // New-coil mode shows Add and hides Save; edit mode shows Save, as the save tests check.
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
    // A NULL SFALSATOALTO matches either state of the box, because the duplicate query also takes
    // a NULL.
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
        // Nothing was added: the stored coil is still the only one.
        EXPECT_EQ(CoilCount(), 1);
        dialog->EndDialog(IDCANCEL);
    }
    // The query built for a box left clear (0) still takes a NULL, the branch that refuses the
    // coil stored above.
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

    // Only the confirmation shows: no coil of this grid exists to offer its circuits.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Confirm the addition of a new circuit layout?");
    EXPECT_FALSE(dialog->IsRunning());
    EXPECT_EQ(dialog->result(), IDOK);
    // The table held one coil before, so the largest id is the one just added.
    const int id = db.scalar("SELECT MAX(IDBATTERIA) FROM TIPI_BATTERIE").toInt();
    EXPECT_EQ(doc.m_coilId, id);
    // The quote in the description is stored as typed, the tube distance is the offered 48 and the
    // box left clear is stored as 0.
    EXPECT_EQ(db.scalar(QString("SELECT DESCRIZIONE || '/' || NUMRANGHI || '/' || NUMTUBI || '/' || NUMQUAMBORI || "
                                "'/' || LUNGHEZZA || '/' || DISTUBI || '/' || ORIZZONTALE || '/' || SFALSATOALTO "
                                "FROM TIPI_BATTERIE WHERE IDBATTERIA = %1")
                            .arg(id)),
              "Coil 'B'/3/8/4/1200/48.0/2/0");
    EXPECT_EQ(doc.m_rowCount, 3);
    EXPECT_EQ(doc.m_tubeCount, 8);
    EXPECT_EQ(doc.m_description, "Coil 'B'");
    EXPECT_DOUBLE_EQ(doc.m_rowDistance, 41.56);
    // A coil added without a copy has no circuits.
    EXPECT_TRUE(doc.m_circuits.empty());
}

TEST_F(CDlgBatinfoTest, ConfirmationAnsweredNoStoresNothing)
{
    Open(1);
    EnterGrid(3, 8, 4, 1);
    // The answer goes to the confirmation, the first box, so nothing is stored and the dialog
    // stays open.
    boxes.AnswerNext(IDNO);
    dialog->OnAddCircuitLayout();
    EXPECT_TRUE(dialog->IsRunning());
    EXPECT_EQ(CoilCount(), 0);
}

TEST_F(CDlgBatinfoTest, TwinCircuitsAreCopiedMirroredInTheirOrder)
{
    // Stored at position 4; the new coil at position 3 finds it, and the question names it "A4".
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
    // Mirrored across the tubes: y becomes 6 − y for 5 tubes, so 1,1 → 1,5 and 2,5 → 2,1, kept in
    // the twin's order, while the twin itself is left as it was.
    EXPECT_EQ(Tubes(id), "1:1,5 1:1,4 1:2,1 2:2,5 2:1,1");
    EXPECT_EQ(Tubes(twin), "1:1,1 1:1,2 1:2,5 2:2,1 2:1,5");
    ASSERT_EQ(doc.m_circuits.size(), 2u);
    // The document holds the copied circuits in the same order: circuit 1 starts at 1,5 and
    // circuit 2 ends at 1,1.
    EXPECT_EQ(doc.m_circuits[0].front(), QPoint(1, 5));
    EXPECT_EQ(doc.m_circuits[1].back(), QPoint(1, 1));
}

TEST_F(CDlgBatinfoTest, TwinCopyDeclinedLeavesTheNewCoilEmpty)
{
    const int twin = db.addCoil(2, 5, 2, 2);
    AddTubes(twin, "1:1,1");
    Open(1);
    EnterGrid(2, 5, 2, 1);
    // The confirmation is answered Yes, the copy question No, so the coil is added with nothing
    // copied.
    boxes.AnswerNext(IDYES);
    boxes.AnswerNext(IDNO);
    dialog->OnAddCircuitLayout();
    EXPECT_EQ(boxes.shown.back().text, "Do you want to copy the existing circuits for the coil with position A2 ?");
    EXPECT_EQ(dialog->result(), IDOK);
    EXPECT_EQ(Tubes(doc.m_coilId), "");
}

TEST_F(CDlgBatinfoTest, AFailedTwinCopyStoresNeitherCoilNorCircuitsAndASecondTryWorks)
{
    // The twin has 4 rows of 6 tubes; its tubes differ in row and tube.
    const QString copyQuestion = "Do you want to copy the existing circuits for the coil with position A2 ?";
    struct Case {
        const char* name;
        std::function<void()> atCopyQuestion; // makes the copy fail
        std::function<void()> clear;          // the cause gone, before the second try
    };
    // Optional so that the first case can take the lock inside the presenter's action and release
    // it in `clear`.
    std::optional<DatabaseLock> lock;
    const Case cases[] = {
        {"another program holds the database", [&] { lock.emplace(db.databasePath()); }, [&] { lock.reset(); }},
        {"the mirroring is refused",
         [&] {
             // Refuses every update of COORDINATE, so the mirroring fails after the copied tubes
             // were inserted; the count of 5 below shows they were undone together with the coil.
             db.exec("CREATE TRIGGER refuse_mirror BEFORE UPDATE ON COORDINATE BEGIN SELECT RAISE(ABORT, 'refused'); "
                     "END");
         },
         [&] { db.exec("DROP TRIGGER refuse_mirror"); }},
    };
    for (const Case& c : cases) {
        db.exec("DELETE FROM TIPI_BATTERIE; DELETE FROM COORDINATE");
        // The coil open in the document before the add, which must still be the open one after the
        // failure.
        const int open = OpenStoredCoil(3, 7, 2);
        const int twin = db.addCoil(4, 6, 2, 2);
        AddTubes(twin, "1:3,1 1:3,2 1:4,2 2:1,6 2:2,5");
        Open(1);
        EnterGrid(4, 6, 2, 1);
        boxes.shown.clear();
        {
            // Scoped to the first try, so the second try runs with no action on its boxes.
            ActingPresenter acting(boxes, copyQuestion, c.atCopyQuestion);
            dialog->OnAddCircuitLayout();
        }
        // The cause is removed before the checks, so the invariant check and the second try can
        // read and write the file.
        c.clear();
        EXPECT_TRUE(dialog->IsRunning()) << c.name;
        EXPECT_EQ(boxes.shown.size(), 3u) << c.name; // confirmation, copy question, the failure
        // The open coil and the twin only: the failed add left no coil behind.
        EXPECT_EQ(CoilCount(), 2) << c.name;
        // Only the twin's five tubes remain.
        EXPECT_EQ(db.count("SELECT COUNT(*) FROM COORDINATE"), 5) << c.name;
        EXPECT_EQ(doc.m_coilId, open) << c.name;
        EXPECT_EQ(Invariants(), "") << c.name;

        boxes.shown.clear();
        dialog->OnAddCircuitLayout();
        ASSERT_EQ(boxes.shown.size(), 2u) << c.name;
        EXPECT_EQ(boxes.shown[1].text, copyQuestion);
        EXPECT_EQ(dialog->result(), IDOK) << c.name;
        EXPECT_EQ(CoilCount(), 3) << c.name;
        EXPECT_NE(doc.m_coilId, open);
        // The twin has 6 tubes, so y becomes 7 − y: 3,1 → 3,6, 4,2 → 4,5 and 2,5 → 2,2.
        EXPECT_EQ(Tubes(doc.m_coilId), "1:3,6 1:3,5 1:4,5 2:1,1 2:2,2") << c.name;
        EXPECT_EQ(doc.m_circuits.size(), 2u) << c.name;
        EXPECT_EQ(Invariants(), "") << c.name;
    }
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
    // Neither stored into the other transaction nor ended it.
    EXPECT_EQ(g_pConnection->CommitTrans(), S_OK);
    EXPECT_EQ(CoilCount(), 1);
    EXPECT_EQ(doc.m_coilId, -1);
}

TEST_F(CDlgBatinfoTest, ATwinDeletedWhileTheCopyIsAskedStoresNothing)
{
    const int twin = db.addCoil(2, 5, 2, 2);
    AddTubes(twin, "1:1,1 1:1,2");
    Open(1);
    EnterGrid(2, 5, 2, 1);
    {
        // Another program deletes the twin meanwhile.
        ActingPresenter acting(boxes, "Do you want to copy the existing circuits for the coil with position A2 ?", [&] {
            db.exec(QString("DELETE FROM TIPI_BATTERIE WHERE IDBATTERIA = %1").arg(twin));
        });
        dialog->OnAddCircuitLayout();
    }
    EXPECT_TRUE(dialog->IsRunning());
    ASSERT_EQ(boxes.shown.size(), 3u); // confirmation, copy question, the refusal
    EXPECT_EQ(boxes.shown[2].text, "The coil with position A2 is no longer in the database, so its circuits cannot be "
                                   "copied.\nOperation aborted");
    // Zero: the twin was deleted and the new coil was not stored either.
    EXPECT_EQ(CoilCount(), 0);
    EXPECT_EQ(doc.m_coilId, -1);
}

TEST_F(CDlgBatinfoTest, RefusedInsertIsReportedAndOpensNoCoil)
{
    const int other = db.addCoil(4, 12, 6, 1);
    doc.OpenCoil(other);
    // Refuses every insert into the coil table, so the new coil cannot be stored.
    db.exec("CREATE TRIGGER refuse_coil BEFORE INSERT ON TIPI_BATTERIE BEGIN SELECT RAISE(ABORT, 'refused'); END");
    Open(1);
    EnterGrid(3, 8, 4, 1);
    dialog->OnAddCircuitLayout();

    EXPECT_TRUE(dialog->IsRunning());
    ASSERT_EQ(boxes.shown.size(), 2u);
    // The engine's message follows the dialog's own text after a blank line.
    EXPECT_EQ(boxes.shown[1].text,
              "The new circuit layout could not be stored in the database.\nOperation aborted\n\nrefused");
    // The coil open before the add stays open.
    EXPECT_EQ(doc.m_coilId, other);
    EXPECT_EQ(CoilCount(), 1);
}

TEST_F(CDlgBatinfoTest, ANewCoilNumberedBeyond32BitsIsNotStored)
{
    // Another program's coil keyed beyond 32 bits: the next key follows it,
    // and read as 32 bits it would name coil 4.
    const int other = db.addCoil(4, 12, 6, 1);
    // Moves the only coil to 2^32 + 3, so the engine's next key is 4294967300, which read as 32
    // bits would be 4.
    db.exec(QString("UPDATE TIPI_BATTERIE SET IDBATTERIA = 4294967299 WHERE IDBATTERIA = %1").arg(other));
    Open(1);
    EnterGrid(3, 8, 4, 1);
    dialog->OnAddCircuitLayout();

    EXPECT_TRUE(dialog->IsRunning());
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, "The new circuit layout could not be stored in the database.\nOperation "
                                   "aborted\n\nThe database gave the new coil the id 4294967300, and the program "
                                   "opens only coils whose id is a whole number from 0 to 2147483647.");
    // Nothing is opened, and the count of 1 shows the new row was not kept.
    EXPECT_EQ(doc.m_coilId, -1);
    EXPECT_EQ(CoilCount(), 1);
}

TEST_F(CDlgBatinfoTest, AValueThatDoesNotValidateStopsAddAndSave)
{
    for (const int mode : {1, 0}) {
        const int coil = db.addCoil(4, 12, 6, 1);
        doc.OpenCoil(coil);
        Open(mode);
        // Tubes left empty: both Add (mode 1) and Save (mode 0) refuse it, keep the dialog open
        // and put the focus on the field.
        SetText(dialog->GetDlgItem(CDlgBatinfo::IDC_TUBES), "");
        boxes.shown.clear();
        mode ? dialog->OnAddCircuitLayout() : dialog->OnSave();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "Please enter an integer.");
        EXPECT_TRUE(dialog->IsRunning());
        EXPECT_EQ(dialog->focusWidget(), dialog->GetDlgItem(CDlgBatinfo::IDC_TUBES));
        EXPECT_EQ(CoilCount(), 1);
        dialog->EndDialog(IDCANCEL);
        // Emptied so that the next mode starts again with one coil.
        db.exec("DELETE FROM TIPI_BATTERIE");
    }
}

TEST_F(CDlgBatinfoTest, SaveWritesTheOpenCoilAndTheDocument)
{
    const int coil = OpenStoredCoil();
    Open(0);
    EXPECT_TRUE(dialog->GetDlgItem(CDlgBatinfo::IDC_SAVE)->isVisibleTo(dialog.get()));
    EXPECT_EQ(TextOf(dialog->GetDlgItem(CDlgBatinfo::IDC_ROW_DISTANCE)), "21.65");
    // The stored circuit type 3 is shown by its text, "Condenser".
    EXPECT_EQ(dialog->m_comboCircuitType.GetSelectedText(), "Condenser");

    SetText(dialog->GetDlgItem(CDlgBatinfo::IDC_CIRCUITS), "8");
    dialog->m_comboConnectionPosition.SelectByKey(2);
    SetSecondRowUp(true);
    dialog->OnSave();

    EXPECT_EQ(dialog->result(), IDOK);
    // The three changed values are stored, and TIPOQUAMBORO and DISRANGHI keep what was shown.
    EXPECT_EQ(db.scalar(QString("SELECT NUMQUAMBORI || '/' || POSATTACCHI || '/' || SFALSATOALTO || '/' || "
                                "TIPOQUAMBORO || '/' || DISRANGHI FROM TIPI_BATTERIE WHERE IDBATTERIA = %1")
                            .arg(coil)),
              "8/2/1/3/21.65");
    // The document takes the saved values as well.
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
        // Holds the file only while OnSave runs; the block ends before the checks.
        DatabaseLock writer(db.databasePath(), DatabaseLock::Kind::Immediate);
        dialog->OnSave();
    }
    EXPECT_TRUE(dialog->IsRunning());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Another program is using the database, so this could not be done now. "
                                   "Try again in a moment.\n\ndatabase is locked") << boxes.shown[0].text.toStdString();
    EXPECT_EQ(doc.m_circuitCount, 6);
    // count gives the query's single value, here the stored circuits, not a number of rows.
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
    // No coil is open, so Save stores nothing and shows no box; the typed circuits reach neither
    // the table nor the document.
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
    // The handler writes the cleared box to the document at once and Cancel leaves that change;
    // only the stored row keeps 1.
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
    // Three decimals are kept: "25.4000" stops at "25.400", which is then stored as the number
    // 25.4.
    EXPECT_EQ(TextOf(dialog->GetDlgItem(CDlgBatinfo::IDC_TUBE_DISTANCE)), "25.400");
    EXPECT_EQ(TextOf(dialog->GetDlgItem(CDlgBatinfo::IDC_ROW_DISTANCE)), "21.65");
    EXPECT_EQ(TextOf(dialog->GetDlgItem(CDlgBatinfo::IDC_FIN_PITCH)), "2.1");
    dialog->OnAddCircuitLayout();

    ASSERT_EQ(dialog->result(), IDOK);
    // The sizes as stored: 3 rows and a tube distance of 25.4, not the typed "3." or "25.4000".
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
        {CDlgBatinfo::IDC_TUBE_DISTANCE, "0.0", ""},
        {CDlgBatinfo::IDC_TUBE_DISTANCE, "-0.001", "Tubes distance must be 0 or more."},
        {CDlgBatinfo::IDC_ROW_DISTANCE, "0.0", ""},
        {CDlgBatinfo::IDC_ROW_DISTANCE, "-2", "Rows distance must be 0 or more."},
        {CDlgBatinfo::IDC_LENGTH, "0", ""},
        {CDlgBatinfo::IDC_LENGTH, "-1", "Coil length must be 0 or more."},
        {CDlgBatinfo::IDC_FIN_PITCH, "0.0", ""},
        {CDlgBatinfo::IDC_FIN_PITCH, "-0.1", "Fin pitch must be 0 or more."},
    };
    for (const Case& c : cases) {
        db.exec("DELETE FROM TIPI_BATTERIE");
        // A fresh coil for each case, 4 × 12 in 4 circuits, so 48 circuits is the highest allowed
        // and every refusal is judged on the same sizes.
        const int coil = OpenStoredCoil(4, 12, 4);
        const QString before = StoredSizes(coil);
        Open(0);
        Type(c.field, c.typed);
        boxes.shown.clear();
        static_cast<QAbstractButton*>(dialog->GetDlgItem(CDlgBatinfo::IDC_SAVE))->click();

        const QString typed = QString::fromLatin1(c.typed);
        // An empty refusal means Save must take the edge value and end with IDOK.
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(boxes.shown.empty()) << c.field << " " << c.typed;
            EXPECT_EQ(dialog->result(), IDOK) << c.field << " " << c.typed;
            // The field's place in StoredSizes' order, so the typed text is compared with that
            // stored column: "0.0" typed into a distance is stored as 0.0, "0" into the length as
            // 0.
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
            // A refused value leaves the stored row and the document as they were.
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

TEST_F(CDlgBatinfoTest, TheNewCoilIsAddedWithTheOfferedZeroLengthAndFinPitch)
{
    // Only the grid typed: length 0 and fin pitch 0.0 as the form offers them.
    Open(1);
    Type(CDlgBatinfo::IDC_ROWS, "3");
    Type(CDlgBatinfo::IDC_TUBES, "8");
    Type(CDlgBatinfo::IDC_CIRCUITS, "4");
    Click(CDlgBatinfo::IDC_ADD_CIRCUIT_LAYOUT);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Confirm the addition of a new circuit layout?");
    ASSERT_EQ(dialog->result(), IDOK);
    // 48.0 and 41.56 are the offered distances, 0 and 0.0 the offered length and fin pitch.
    EXPECT_EQ(StoredSizes(doc.m_coilId), "3/8/4/48.0/41.56/0/0.0");
}

TEST_F(CDlgBatinfoTest, SaveWithUnchangedValuesRewritesTheSameRow)
{
    // Rows another program stored: a description longer than an edit takes
    // by default, values that no list offers, NULLs, a length of 0 and
    // decimals with more digits than are shown; a Yes other than 1; a length
    // beyond 32 bits and a text where a number belongs, which the program
    // reads as 0 and as their leading number.
    const QString description = QString("A long description. ").repeated(2000); // 40,000 characters
    // Each row lists the columns in the insert's order; 0.1 + 0.2 is stored as a real whose
    // 17-digit form is not 0.3, so it must come through the save bit for bit.
    const QString rows[] = {
        QString("'%1', 4, 12, 6, 0.1 + 0.2, 21.6506, 7, 5, 9, 0, NULL, 3, 99, NULL").arg(description),
        "NULL, 4, 12, 6, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL",
        "'Yes stored as 2', 4, 12, 6, 25.0, 21.65, 1, 1, 2, 1000, 2.1, 1, 3, 2",
        "'Yes stored as -1', 4, 12, 6, 25.0, 21.65, 2, 1, 2, 1000, 2.1, 1, 3, -1",
        "'Long length', 4, 12, 6, 25.0, 21.65, 1, 1, 2, 5000000000, 2.1, 1, 3, 0",
        "'Text distance', 4, 12, 6, '25 mm', '25x', 1, 1, 2, '1000 mm', ' 2.1', 1, 3, 0",
    };
    for (const QString& values : rows) {
        db.exec("DELETE FROM TIPI_BATTERIE");
        db.exec("INSERT INTO TIPI_BATTERIE (DESCRIZIONE, NUMRANGHI, NUMTUBI, NUMQUAMBORI, DISTUBI, DISRANGHI, "
                "POSATTACCHI, SFALSATA, ORIZZONTALE, LUNGHEZZA, PASALETTE, POSCOLLETTORE, TIPOQUAMBORO, "
                "SFALSATOALTO) VALUES (" + values + ")");
        // The engine picks the id; with the table emptied, MAX is this row.
        const int coil = db.scalar("SELECT MAX(IDBATTERIA) FROM TIPI_BATTERIE").toInt();
        CDlgRicercaBat search(doc);
        ASSERT_TRUE(search.Create());
        search.OnFilter();
        search.OnCommand(IDOK);
        ASSERT_EQ(doc.m_coilId, coil);
        // The document's reading of the row: the description by its length and the distances to 17
        // digits; it must be the same after the save.
        const auto documentValues = [&] {
            return QString("%1/%2/%3/%4/%5/%6/%7/%8/%9/")
                       .arg(doc.m_description.size())
                       .arg(doc.m_tubeDistance, 0, 'g', 17)
                       .arg(doc.m_rowDistance, 0, 'g', 17)
                       .arg(doc.m_connectionPosition)
                       .arg(doc.m_staggered)
                       .arg(doc.m_orientation)
                       .arg(doc.m_length)
                       .arg(doc.m_finPitch)
                       .arg(doc.m_headerPosition)
                   + QString("%1/%2").arg(doc.m_circuitType).arg(doc.m_secondRowUp);
        };
        const QString before = StoredRow(coil);
        const QString shown = documentValues();

        Open(0);
        boxes.shown.clear();
        Click(CDlgBatinfo::IDC_SAVE);
        EXPECT_TRUE(boxes.shown.empty()) << values.left(40).toStdString();
        EXPECT_EQ(dialog->result(), IDOK);
        // StoredRow compares every column with its type and all its digits, so any value the save
        // wrote differently shows here.
        EXPECT_EQ(StoredRow(coil), before) << values.left(40).toStdString();
        EXPECT_EQ(documentValues(), shown) << values.left(40).toStdString();
    }
}

TEST_F(CDlgBatinfoTest, ALengthStoredBeyond32BitsIsShownAsStoredAndKeptUnlessTyped)
{
    // Lengths another program stored, which the document reads as 0.
    struct Case {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"99999999999", "99999999999"},
        {"-99999999999", "-99999999999"},
        {"'99999999999 mm'", "99999999999"},
        {"4000000000000000", "4000000000000000"},
    };
    for (const Case& c : cases) {
        const int coil = LoadCoilStoredWith("LUNGHEZZA", c.stored);
        ASSERT_EQ(doc.m_length, 0) << c.stored;
        const auto storedLength = [&] {
            return db.scalar(
                QString("SELECT typeof(LUNGHEZZA) || ':' || quote(LUNGHEZZA) FROM TIPI_BATTERIE WHERE IDBATTERIA = %1")
                    .arg(coil));
        };
        const QString before = storedLength();

        // Left alone, or cut and pasted back, with another field changed:
        // Save by the button, and by Enter.
        enum Way { kButton, kEnter, kPastedBack };
        // Three ways: the button, Enter in the circuits field, and the length cut and pasted back
        // before the button.
        for (const Way way : {kButton, kEnter, kPastedBack}) {
            Open(0);
            QWidget* length = dialog->GetDlgItem(CDlgBatinfo::IDC_LENGTH);
            // The field shows the stored digits, not the document's 0; for the quoted "mm" value,
            // only its leading number.
            EXPECT_EQ(TextOf(length), c.shown) << c.stored;
            if (way == kPastedBack) {
                length->setFocus(Qt::TabFocusReason);
                static_cast<QLineEdit*>(length)->selectAll();
                PressKey(length, Qt::Key_X, "\x18", Qt::ControlModifier);
                EXPECT_EQ(TextOf(length), "") << c.stored;
                PressKey(length, Qt::Key_V, "\x16", Qt::ControlModifier);
                EXPECT_EQ(TextOf(length), c.shown) << c.stored;
            }
            // 7, 8 and 9 circuits for the three ways, so each save writes a new value and can be
            // seen to have gone through.
            const QString circuits = QString::number(7 + way);
            Type(CDlgBatinfo::IDC_CIRCUITS, circuits);
            boxes.shown.clear();
            if (way == kEnter)
                PressKey(dialog->GetDlgItem(CDlgBatinfo::IDC_CIRCUITS), Qt::Key_Return);
            else
                Click(CDlgBatinfo::IDC_SAVE);
            EXPECT_TRUE(boxes.shown.empty()) << c.stored << " " << way;
            EXPECT_EQ(dialog->result(), IDOK) << c.stored << " " << way;
            EXPECT_EQ(db.scalar(QString("SELECT NUMQUAMBORI FROM TIPI_BATTERIE WHERE IDBATTERIA = %1").arg(coil)),
                      circuits)
                << c.stored << " " << way;
            // The length column keeps its stored type and value in all three ways.
            EXPECT_EQ(storedLength(), before) << c.stored << " " << way;
            EXPECT_EQ(doc.m_length, 0) << c.stored << " " << way;
        }

        // Typed: validated and written as any other value.
        Open(0);
        // Typed, the same digits lie beyond the integer range and are refused like any text that
        // is no integer.
        Type(CDlgBatinfo::IDC_LENGTH, "99999999998");
        boxes.shown.clear();
        Click(CDlgBatinfo::IDC_SAVE);
        ASSERT_EQ(boxes.shown.size(), 1u) << c.stored;
        EXPECT_EQ(boxes.shown[0].text, "Please enter an integer.");
        EXPECT_EQ(dialog->focusWidget(), dialog->GetDlgItem(CDlgBatinfo::IDC_LENGTH)) << c.stored;
        EXPECT_EQ(storedLength(), before) << c.stored;
        Type(CDlgBatinfo::IDC_LENGTH, "1200");
        boxes.shown.clear();
        Click(CDlgBatinfo::IDC_SAVE);
        EXPECT_TRUE(boxes.shown.empty()) << c.stored;
        // Once a length in range is typed, it replaces the stored one as an integer, and the
        // document reads it.
        EXPECT_EQ(storedLength(), "integer:1200") << c.stored;
        EXPECT_EQ(doc.m_length, 1200) << c.stored;
    }

    // A row changed since the document read it shows the document's values.
    db.exec("UPDATE TIPI_BATTERIE SET LUNGHEZZA = 99999999999, DESCRIZIONE = 'Renamed'");
    // The document's length is 0 while the row now holds 99999999999, so the dialog shows the
    // document's 0.
    doc.m_length = 0;
    Open(0);
    EXPECT_EQ(TextOf(dialog->GetDlgItem(CDlgBatinfo::IDC_LENGTH)), "0");
}

TEST_F(CDlgBatinfoTest, AClickedSecondRowUpIsSavedAsTheBoxShowsIt)
{
    // A Yes stored as 2; the box clicked once (cleared) or twice (ticked).
    for (const auto& [clicks, saved] : {std::pair{1, 0}, std::pair{2, 1}}) {
        db.exec("DELETE FROM TIPI_BATTERIE");
        const int coil = OpenStoredCoil();
        // A Yes stored as 2, with the document reading the same 2.
        db.exec(QString("UPDATE TIPI_BATTERIE SET SFALSATOALTO = 2 WHERE IDBATTERIA = %1").arg(coil));
        doc.m_secondRowUp = 2;
        Open(0);
        // One click clears the box shown ticked for 2, a second ticks it again, and Save stores
        // what the box shows, 0 or 1.
        for (int click = 0; click < clicks; ++click)
            Click(CDlgBatinfo::IDC_SECOND_ROW_UP);
        Click(CDlgBatinfo::IDC_SAVE);
        EXPECT_EQ(dialog->result(), IDOK) << clicks;
        EXPECT_EQ(db.scalar(QString("SELECT SFALSATOALTO FROM TIPI_BATTERIE WHERE IDBATTERIA = %1").arg(coil)),
                  QString::number(saved))
            << clicks;
        EXPECT_EQ(doc.m_secondRowUp, saved) << clicks;
    }
}

TEST_F(CDlgBatinfoTest, SaveRefusesFewerRowsOrTubesThanTheCircuitsReach)
{
    // On a coil of 6 rows x 12 tubes; the circuits reach row 4 and tube 9.
    struct Case {
        int field;
        const char* typed;
        QString refusal; // "" where Save takes the value
    } cases[] = {
        {CDlgBatinfo::IDC_ROWS, "3", "The circuits of this coil reach row 4, so rows must be at least 4."},
        {CDlgBatinfo::IDC_ROWS, "4", ""},
        {CDlgBatinfo::IDC_TUBES, "8", "The circuits of this coil reach tube 9, so tubes must be at least 9."},
        {CDlgBatinfo::IDC_TUBES, "9", ""},
    };
    for (const Case& c : cases) {
        db.exec("DELETE FROM TIPI_BATTERIE; DELETE FROM COORDINATE");
        const int coil = OpenStoredCoil(6, 12, 4);
        Open(0);
        // Stored by another copy after the dialog opened.
        AddTubes(coil, "1:1,2 1:2,3 1:3,3 2:4,1 2:4,9");
        const QString before = StoredSizes(coil);
        Type(c.field, c.typed);
        boxes.shown.clear();
        Click(CDlgBatinfo::IDC_SAVE);
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(boxes.shown.empty()) << c.typed;
            EXPECT_EQ(dialog->result(), IDOK) << c.typed;
            continue;
        }
        ASSERT_EQ(boxes.shown.size(), 1u) << c.typed;
        EXPECT_EQ(boxes.shown[0].text, c.refusal);
        EXPECT_TRUE(dialog->IsRunning());
        auto* field = static_cast<QLineEdit*>(dialog->GetDlgItem(c.field));
        EXPECT_EQ(dialog->focusWidget(), field) << c.typed;
        // The refused text is left selected in the field, ready to be typed over.
        EXPECT_EQ(field->selectedText(), QString(c.typed));
        EXPECT_EQ(StoredSizes(coil), before);
        EXPECT_EQ(doc.m_rowCount, 6);
        EXPECT_EQ(doc.m_tubeCount, 12);
        dialog->EndDialog(IDCANCEL);
    }
}

TEST_F(CDlgBatinfoTest, ASaveOverWhatAnotherCopySavedOrDeletedIsRefused)
{
    const int coil = OpenStoredCoil();
    SecondCopy b;
    // The second copy opens the same coil with the same values.
    OpenIn(b.doc, coil, 4, 12, 6);
    Open(0); // this copy opens the coil's data first
    b.Act([&] {
        b.doc.m_newCoilMode = 0;
        CDlgBatinfo other(b.doc);
        ASSERT_TRUE(other.Create());
        static_cast<QLineEdit*>(other.GetDlgItem(CDlgBatinfo::IDC_DESCRIPTION))->setText("Renamed by B");
        other.OnSave();
        // B's save succeeds, so the row no longer matches what this copy's document read.
        EXPECT_EQ(other.result(), IDOK);
    });
    const QString savedByB = StoredRow(coil);
    ASSERT_TRUE(savedByB.contains("Renamed by B"));

    Type(CDlgBatinfo::IDC_LENGTH, "1200");
    boxes.shown.clear();
    Click(CDlgBatinfo::IDC_SAVE);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "The coil was changed by another program after it was opened. Open it again to "
                                   "see its values, then make your change.");
    EXPECT_EQ(boxes.shown[0].caption, "SPIRENCO");
    EXPECT_TRUE(dialog->IsRunning());
    // This copy's save changed nothing, and its document keeps its own values.
    EXPECT_EQ(StoredRow(coil), savedByB);
    EXPECT_EQ(doc.m_length, 1000);
    EXPECT_EQ(doc.m_description, "Test coil");
    EXPECT_EQ(Invariants(), "");

    // With the row deleted, Save gives the other message and does not store the coil again.
    b.Act([&] {
        EXPECT_TRUE(b.doc.m_connection.Execute(QString("delete from TIPI_BATTERIE where IDBATTERIA = %1").arg(coil)));
    });
    boxes.shown.clear();
    Click(CDlgBatinfo::IDC_SAVE);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "The coil was not saved: it is no longer in the database.");
    EXPECT_TRUE(dialog->IsRunning());
    EXPECT_EQ(CoilCount(), 0);
    EXPECT_EQ(Invariants(), "");
}

TEST_F(CDlgBatinfoTest, SaveIsRefusedWhenAnyColumnItWritesWasChangedSinceTheCoilWasOpened)
{
    // Each change made by another program, most after the dialog opened,
    // some before (the document still shows the coil as it was opened).
    // Some read the same in the dialog and are changes all the same.
    struct Case {
        const char* set;
        bool beforeTheDialog;
    } cases[] = {
        {"NUMRANGHI = 5", false},           {"NUMTUBI = 10", false},
        {"DISTUBI = 25.5", false},          {"DISRANGHI = 21.650000000000002", false},
        {"LUNGHEZZA = NULL", false},        {"PASALETTE = 2.2", false},
        {"NUMQUAMBORI = 7", false},         {"POSATTACCHI = 2", false},
        {"SFALSATA = 2", false},            {"ORIZZONTALE = 1", false},
        {"DESCRIZIONE = 'Renamed'", false}, {"POSCOLLETTORE = 2", false},
        {"TIPOQUAMBORO = 1", false},        {"SFALSATOALTO = NULL", false},
        {"DESCRIZIONE = 'Renamed'", true},  {"LUNGHEZZA = 1200", true},
    };
    // DISRANGHI 21.650000000000002 differs from the stored 21.65 only in its last digits and reads
    // the same in the dialog, yet the save is refused all the same.
    for (const Case& c : cases) {
        db.exec("DELETE FROM TIPI_BATTERIE");
        const int coil = OpenStoredCoil();
        const QString change = QString("UPDATE TIPI_BATTERIE SET %1 WHERE IDBATTERIA = %2").arg(c.set).arg(coil);
        // Changed before the dialog: the document still holds the values of OpenStoredCoil, so
        // Save compares with those, not with the row as it was when the dialog opened.
        if (c.beforeTheDialog)
            db.exec(change);
        Open(0);
        if (!c.beforeTheDialog)
            db.exec(change);
        // The changed row, which must still be stored after the refusal.
        const QString changed = StoredRow(coil);
        Type(CDlgBatinfo::IDC_CIRCUITS, "8");
        boxes.shown.clear();
        Click(CDlgBatinfo::IDC_SAVE);
        ASSERT_EQ(boxes.shown.size(), 1u) << c.set;
        EXPECT_TRUE(boxes.shown[0].text.startsWith("The coil was changed by another program")) << c.set;
        EXPECT_TRUE(dialog->IsRunning()) << c.set;
        EXPECT_EQ(StoredRow(coil), changed) << c.set;
        EXPECT_EQ(doc.m_circuitCount, 6) << c.set;
        dialog->EndDialog(IDCANCEL);
    }
}

TEST_F(CDlgBatinfoTest, TwoCopiesAddingTheSameCoilTypeStoreItOnce)
{
    SecondCopy b;
    Open(1);
    EnterGrid(3, 8, 4, 1);
    bool bAdded = false;
    {
        // Both copies are asked to confirm; the other one answers first.
        ActingPresenter acting(boxes, "Confirm the addition of a new circuit layout?", [&] {
            // std::exchange returns the old value and sets true, so the action runs once; B's own
            // confirmation shows through this same presenter and comes back here.
            if (std::exchange(bAdded, true))
                return; // the other copy's own question
            // While this copy's confirmation is up, B adds the same coil type all the way through.
            b.Act([&] {
                b.doc.m_newCoilMode = 1;
                CDlgBatinfo other(b.doc);
                ASSERT_TRUE(other.Create());
                EnterGrid(3, 8, 4, 1, &other);
                other.OnAddCircuitLayout();
                EXPECT_EQ(other.result(), IDOK);
            });
        });
        dialog->OnAddCircuitLayout();
    }
    ASSERT_EQ(boxes.shown.size(), 3u); // the two questions, this copy's refusal
    EXPECT_EQ(boxes.shown[2].text, "The circuit layout already exists.\nOperation aborted");
    EXPECT_TRUE(dialog->IsRunning());
    EXPECT_EQ(CoilCount(), 1);
    // This copy is refused at the duplicate check after B's add; nothing is opened here, and B's
    // coil is the only row.
    EXPECT_EQ(doc.m_coilId, -1);
    EXPECT_EQ(b.doc.m_coilId, db.scalar("SELECT IDBATTERIA FROM TIPI_BATTERIE").toInt());
    EXPECT_EQ(Invariants(), "");
}

TEST_F(CDlgBatinfoTest, EnterRunsTheVisibleActionWithItsChecksAndEscapeStoresNothing)
{
    struct Case {
        int mode;
        int field;
        const char* typed;
        int key;
        const char* box; // "" for none
        int result;      // 0 while the dialog stays open
        const char* stored;
    } cases[] = {
        {1, CDlgBatinfo::IDC_CIRCUITS, "4", Qt::Key_Return, "Confirm the addition of a new circuit layout?", IDOK,
         "3/8/4/48.0/41.56/0/0.0"},
        {1, CDlgBatinfo::IDC_CIRCUITS, "4", Qt::Key_Escape, "", IDCANCEL, ""},
        {0, CDlgBatinfo::IDC_CIRCUITS, "5", Qt::Key_Enter, "", IDOK, "4/12/5/25.0/21.65/1000/2.1"},
        {0, CDlgBatinfo::IDC_ROWS, "0", Qt::Key_Return, "Rows must be from 1 to 100.", 0,
         "4/12/6/25.0/21.65/1000/2.1"},
        {0, CDlgBatinfo::IDC_CIRCUITS, "5", Qt::Key_Escape, "", IDCANCEL, "4/12/6/25.0/21.65/1000/2.1"},
    };
    for (const Case& c : cases) {
        db.exec("DELETE FROM TIPI_BATTERIE");
        doc.OpenCoil(-1);
        if (c.mode == 0)
            OpenStoredCoil();
        Open(c.mode);
        if (c.mode == 1) {
            Type(CDlgBatinfo::IDC_ROWS, "3");
            Type(CDlgBatinfo::IDC_TUBES, "8");
        }
        Type(c.field, c.typed);
        boxes.shown.clear();
        // Keypad Enter carries the keypad modifier, as a real keypad key does; Return and Escape
        // carry none.
        PressKey(dialog->GetDlgItem(c.field), c.key, QString(),
                 c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

        // Enter runs the action the dialog shows, Add in mode 1 and Save in mode 0, with its
        // checks; Escape ends with IDCANCEL and stores nothing.
        ASSERT_EQ(boxes.shown.size(), QString(c.box).isEmpty() ? 0u : 1u) << c.mode << " " << c.key;
        if (!boxes.shown.empty()) {
            EXPECT_EQ(boxes.shown[0].text, c.box);
        }
        EXPECT_EQ(dialog->IsRunning(), c.result == 0) << c.mode << " " << c.key;
        if (c.result) {
            EXPECT_EQ(dialog->result(), c.result) << c.mode << " " << c.key;
        }
        // scalar gives "NULL" for MAX over an empty table: no coil was stored, and the expected
        // text is "".
        EXPECT_EQ(db.scalar("SELECT MAX(IDBATTERIA) FROM TIPI_BATTERIE") == "NULL" ? "" : StoredSizes(doc.m_coilId),
                  c.stored)
            << c.mode << " " << c.key;
        if (dialog->IsRunning())
            dialog->EndDialog(IDCANCEL);
    }
}

TEST_F(CDlgBatinfoTest, TheDateIsReadOnlyAndOutOfTheTabOrder)
{
    for (const int mode : {1, 0}) {
        if (mode == 0)
            OpenStoredCoil();
        Open(mode);
        auto* date = static_cast<QLineEdit*>(dialog->GetDlgItem(CDlgBatinfo::IDC_DATE));
        QWidget* description = dialog->GetDlgItem(CDlgBatinfo::IDC_DESCRIPTION);
        EXPECT_EQ(dialog->focusWidget(), description) << mode;

        // Round the dialog by Tab and back by Shift+Tab: never on the date.
        for (const auto modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
            for (int press = 0; press < 20; ++press) {
                PressKey(dialog->focusWidget(), Qt::Key_Tab, QString(), modifiers);
                EXPECT_NE(dialog->focusWidget(), date) << mode << " press " << press;
            }
        }
        // Given the focus by mouse, the date still takes no typing.
        date->setFocus(Qt::MouseFocusReason);
        TypeText(date, "12052024");
        EXPECT_EQ(date->text(), "") << mode;
        EXPECT_TRUE(date->isReadOnly());
        // Its base colour is the window's, so it reads as text rather than as a field.
        EXPECT_EQ(date->palette().color(QPalette::Base), dialog->palette().color(QPalette::Window)) << mode;
        dialog->EndDialog(IDCANCEL);
    }
}

TEST_F(CDlgBatinfoTest, CoilDataOpenedUnderALockSaysSoOnceAndSaveComparesWithWhatIsShown)
{
    const int coil = OpenStoredCoil();
    {
        // The dialog opens while the file is held, which shows one box; the lock ends with the
        // block.
        DatabaseLock lock(db.databasePath());
        Open(0);
    }
    EXPECT_EQ(boxes.shown.size(), 1u);
    Type(CDlgBatinfo::IDC_CIRCUITS, "8");
    for (const char* description : {"Renamed", "Test coil"}) {
        db.exec(
            QString("UPDATE TIPI_BATTERIE SET DESCRIZIONE = '%1' WHERE IDBATTERIA = %2").arg(description).arg(coil));
        boxes.shown.clear();
        Click(CDlgBatinfo::IDC_SAVE);
        // The first pass stores a different description and the save is refused; the second
        // restores "Test coil", the text shown, and the typed 8 circuits are stored.
        const bool asShown = QString(description) == "Test coil";
        EXPECT_EQ(boxes.shown.size(), asShown ? 0u : 1u) << description;
        EXPECT_EQ(StoredSizes(coil), asShown ? "4/12/8/25.0/21.65/1000/2.1" : "4/12/6/25.0/21.65/1000/2.1");
    }
    EXPECT_EQ(dialog->result(), IDOK);
}

TEST_F(CDlgBatinfoTest, ACircuitTypeKeyedBeyond32BitsIsSavedAndAddedWhole)
{
    AddCircuitTypesBeyond32Bits();
    struct Case {
        const char* text;
        const char* key;
        int lowBits; // the type the key cut to 32 bits names
    } cases[] = {
        {"Wraps to 3", "4294967299", 3},
        {"Far key", "99999999999", 1215752191},
    };
    for (const Case& c : cases) {
        db.exec("DELETE FROM TIPI_BATTERIE");
        const int coil = OpenStoredCoil();
        Open(0);
        ChooseCircuitType(c.text);
        boxes.shown.clear();
        Click(CDlgBatinfo::IDC_SAVE);
        EXPECT_TRUE(boxes.shown.empty()) << c.text;
        EXPECT_EQ(dialog->result(), IDOK) << c.text;
        // "integer:" shows the whole key is stored as a number, not as text or a real.
        EXPECT_EQ(StoredCircuitType(coil), QString("integer:") + c.key);
        // The document reads a key beyond 32 bits as 0, yet the whole key is stored.
        EXPECT_EQ(doc.m_circuitType, 0) << c.text; // as the document reads such a key

        // Added: a coil of the same grid typed with the cut key is another
        // coil type; one typed with the key itself is the same.
        db.addCoil(3, 8, 4, 1, 1, 0, c.lowBits);
        // The first add succeeds because the low-bit coil is another type; the second finds the
        // coil just added and is refused.
        for (const bool again : {false, true}) {
            Open(1);
            EXPECT_EQ(dialog->m_comboCircuitType.GetSelectedText(), "Evaporator") << c.text;
            EnterGrid(3, 8, 4, 1);
            ChooseCircuitType(c.text);
            boxes.shown.clear();
            Click(CDlgBatinfo::IDC_ADD_CIRCUIT_LAYOUT);
            ASSERT_EQ(boxes.shown.size(), 1u) << c.text << " " << again;
            if (again) {
                EXPECT_EQ(boxes.shown[0].text, "The circuit layout already exists.\nOperation aborted") << c.text;
                EXPECT_TRUE(dialog->IsRunning());
                dialog->EndDialog(IDCANCEL);
                continue;
            }
            EXPECT_EQ(boxes.shown[0].text, "Confirm the addition of a new circuit layout?") << c.text;
            ASSERT_EQ(dialog->result(), IDOK) << c.text;
            EXPECT_EQ(StoredCircuitType(doc.m_coilId), QString("integer:") + c.key);
            EXPECT_EQ(doc.m_circuitType, 0) << c.text;
        }
        // The open coil, the coil typed with the low bits, and the one added.
        EXPECT_EQ(CoilCount(), 3) << c.text;
    }
}

TEST_F(CDlgBatinfoTest, ACoilTypedBeyond32BitsShowsItsCircuitTypeAndSaveKeepsIt)
{
    AddCircuitTypesBeyond32Bits();
    // Each stored key and the circuit type shown ("" where none has the key).
    const std::pair<const char*, const char*> cases[] = {
        {"4294967299", "Wraps to 3"}, {"99999999999", "Far key"}, {"77777777777", ""}};
    for (const auto& [stored, shown] : cases) {
        const int coil = LoadCoilStoredWith("TIPOQUAMBORO", stored);
        ASSERT_EQ(doc.m_circuitType, 0) << stored;

        Open(0);
        // The list finds the type by the whole stored key; 77777777777 names no type, so nothing
        // is selected.
        EXPECT_EQ(dialog->m_comboCircuitType.GetSelectedText(), shown) << stored;
        Type(CDlgBatinfo::IDC_DESCRIPTION, "Renamed");
        boxes.shown.clear();
        Click(CDlgBatinfo::IDC_SAVE);
        EXPECT_TRUE(boxes.shown.empty()) << stored;
        EXPECT_EQ(dialog->result(), IDOK) << stored;
        // Renaming leaves the stored key whole.
        EXPECT_EQ(StoredCircuitType(coil), QString("integer:") + stored);
        EXPECT_EQ(db.scalar(QString("SELECT DESCRIZIONE FROM TIPI_BATTERIE WHERE IDBATTERIA = %1").arg(coil)),
                  "Renamed");
        EXPECT_EQ(doc.m_circuitType, 0) << stored;

        // Another type chosen is stored as any change is.
        Open(0);
        ChooseCircuitType("Condenser");
        Click(CDlgBatinfo::IDC_SAVE);
        EXPECT_EQ(dialog->result(), IDOK) << stored;
        // Condenser's key 3 is stored and read as any key in range is.
        EXPECT_EQ(StoredCircuitType(coil), "integer:3");
        EXPECT_EQ(doc.m_circuitType, 3) << stored;
    }

    // Typed so by another program after the document read the coil: the
    // document's type is shown.
    db.exec("UPDATE TIPI_BATTERIE SET TIPOQUAMBORO = 4294967299");
    Open(0);
    // The row was changed after the document read type 3, so the dialog shows the document's
    // "Condenser".
    EXPECT_EQ(dialog->m_comboCircuitType.GetSelectedText(), "Condenser");
}

TEST_F(CDlgBatinfoTest, ACircuitTypeKeyedByNoWholeNumberIsRefusedAndNothingStored)
{
    // Another program's table of circuit types, keyed by any value.
    db.exec("DROP TABLE TIPI_QUAMBORI; CREATE TABLE TIPI_QUAMBORI (IDTIPOQUAMBORO, DESCRIZIONE TEXT); "
            "INSERT INTO TIPI_QUAMBORI VALUES (1, 'Evaporator'), (3, 'Condenser'), ('K7', 'Text key'), "
            "(2.5, 'Decimal key')");
    for (const int mode : {0, 1}) {
        for (const char* text : {"Text key", "Decimal key"}) {
            db.exec("DELETE FROM TIPI_BATTERIE");
            const int coil = OpenStoredCoil();
            const QString before = StoredRow(coil);
            Open(mode);
            if (mode == 1)
                EnterGrid(3, 8, 4, 1);
            ChooseCircuitType(text);
            boxes.shown.clear();
            Click(mode == 1 ? CDlgBatinfo::IDC_ADD_CIRCUIT_LAYOUT : CDlgBatinfo::IDC_SAVE);
            ASSERT_EQ(boxes.shown.size(), 1u) << mode << " " << text;
            EXPECT_EQ(boxes.shown[0].text, QString("The circuit type \"%1\" cannot be stored: its key in the table "
                                                   "of circuit types is not stored as a whole number.\nChoose another "
                                                   "circuit type.")
                                               .arg(text));
            EXPECT_EQ(boxes.shown[0].caption, "SPIRENCO");
            EXPECT_TRUE(dialog->IsRunning()) << mode << " " << text;
            // The focus goes to the type list so another can be chosen, and the stored row, the
            // document and the coil count are untouched.
            EXPECT_EQ(dialog->focusWidget(), &dialog->m_comboCircuitType) << mode << " " << text;
            EXPECT_EQ(CoilCount(), 1) << mode << " " << text;
            EXPECT_EQ(StoredRow(coil), before) << mode << " " << text;
            EXPECT_EQ(doc.m_coilId, coil) << mode << " " << text;
            EXPECT_EQ(doc.m_circuitType, 3) << mode << " " << text;
            dialog->EndDialog(IDCANCEL);
        }
    }
}
