// Copying and pasting circuits through the layout view's commands: the
// clipboard's content, where pasted circuits are stored and under which
// numbers, the refusals, the symmetric images and the database's failures.
#include "LayoutEditingFixture.h"

#include "layout_view/CircuitPaste.h"
#include "support/CoilInvariants.h"

namespace {
using Points = std::vector<QPoint>;
// Separates the circuits in the clipboard when more than one has been gathered.
const QPoint kSep(-1, -1);

// Fixture for copy and paste: an in-line coil of 3 rows and 10 tubes holding circuit 1 at 1,1-1,3,
// circuit 2 at 2,1-2,2 and circuit 3 at 3,5-3,6. Refusal boxes are counted by their exact text and
// caption.
class CircuitPasteTest : public LayoutEditingFixture {
protected:
    // An in-line coil of 3 rows and 10 tubes with three circuits.
    void SetUp() override
    {
        LayoutEditingFixture::SetUp();
        OpenCoil(ScratchCoil{3, 10, 6, 2, 2});
        AddStoredCircuit(1, {{1, 1}, {1, 2}, {1, 3}});
        AddStoredCircuit(2, {{2, 1}, {2, 2}});
        AddStoredCircuit(3, {{3, 5}, {3, 6}});
    }
    // Runs a command on circuit `circuit`, as its context menu would.
    void OnCircuit(int circuit, unsigned command)
    {
        // Circuit 0 stands for nothing selected, as the symmetric tests use it.
        doc.m_selectedCircuit = StoredCircuitNumber::Of(circuit);
        EXPECT_TRUE(view->ExecuteCommand(command)) << command;
    }
    // Pastes with the context menu raised on the tube at row x, tube y
    // (0, 0 for beside every tube).
    void PasteAt(int x, int y)
    {
        // Stores the tube with the view's one-higher coordinates, as a right click on it would;
        // (-1, -1) marks a point beside every tube.
        view->m_menuTube = x == 0 ? QPoint(-1, -1) : QPoint(x + 1, y + 1);
        EXPECT_TRUE(view->ExecuteCommand(ID_PASTE_CIRCUIT));
    }
    int Refusals() const
    {
        return static_cast<int>(std::count_if(boxes.shown.begin(), boxes.shown.end(), [](const ShownMessageBox& box) {
            return box.text == "The circuit cannot be copied in this position" && box.caption == "SPIRENCO";
        }));
    }
};

} // namespace

TEST_F(CircuitPasteTest, CopyReplacesAndAddToSelectionAppends)
{
    RightClick(Centre(2, 2), QStringLiteral("Copy circuit"));
    EXPECT_EQ(view->m_circuitClipboard, (Points{{2, 1}, {2, 2}}));
    RightClick(Centre(3, 6), QStringLiteral("Copy circuit"));
    EXPECT_EQ(view->m_circuitClipboard, (Points{{3, 5}, {3, 6}}));

    view->m_circuitClipboard.clear();
    RightClick(Centre(1, 2), QStringLiteral("Add circuit to selection"));
    // On an empty clipboard, add-to-selection acts like copy.
    EXPECT_EQ(view->m_circuitClipboard, (Points{{1, 1}, {1, 2}, {1, 3}})) << "no separator on an empty clipboard";
    RightClick(Centre(2, 1), QStringLiteral("Add circuit to selection"));
    EXPECT_EQ(view->m_circuitClipboard, (Points{{1, 1}, {1, 2}, {1, 3}, kSep, {2, 1}, {2, 2}}));

    // Beside every tube nothing is selected and the clipboard stays.
    RightClick((Centre(1, 5) + Centre(2, 5)) / 2, QStringLiteral("Copy circuit"));
    EXPECT_EQ(view->m_circuitClipboard.size(), 6u);
    // The missed right click also leaves the append flag cleared.
    EXPECT_FALSE(view->m_appendToClipboard);
}

TEST_F(CircuitPasteTest, APasteStoresTheNextCircuitAndKeepsItsShapeForTheNext)
{
    RightClick(Centre(2, 1), QStringLiteral("Copy circuit"));
    const ShownMenu menu = RightClick(Centre(2, 5), QStringLiteral("Paste circuit ..."));
    EXPECT_TRUE(menu.IsEnabled(QStringLiteral("Paste circuit ...")));
    // The copy is shifted so that its first tube lands on the target: 2,1 and 2,2 pasted at 2,5
    // become 2,5 and 2,6.
    EXPECT_EQ(StoredRows(), "1:1,1 1:1,2 1:1,3 2:2,1 2:2,2 3:3,5 3:3,6 4:2,5 4:2,6");
    EXPECT_EQ(view->m_circuitClipboard, (Points{{2, 5}, {2, 6}})) << "the clipboard holds what was pasted";
    EXPECT_EQ(doc.m_circuits.size(), 4u);

    doc.m_multiCircuitMode = true; // a paste always ends it
    // The clipboard now starts at 2,5, so pasting at 3,8 shifts it by (1, 3) to 3,8 and 3,9.
    PasteAt(3, 8);
    EXPECT_FALSE(doc.m_multiCircuitMode);
    EXPECT_EQ(StoredRows(), "1:1,1 1:1,2 1:1,3 2:2,1 2:2,2 3:3,5 3:3,6 4:2,5 4:2,6 5:3,8 5:3,9");
    EXPECT_EQ(Refusals(), 0);
}

TEST_F(CircuitPasteTest, TwoCircuitsKeepTheirRelativePlaces)
{
    OnCircuit(1, ID_COPY_CIRCUIT);
    OnCircuit(2, ID_ADD_CIRCUIT_TO_SELECTION);
    PasteAt(1, 5);
    // Both circuits take the first circuit's shift of (0, 4): circuit 1 goes to 1,5-1,7 and
    // circuit 2 to 2,5-2,6, stored as 4 and 5.
    EXPECT_EQ(StoredRows(), "1:1,1 1:1,2 1:1,3 2:2,1 2:2,2 3:3,5 3:3,6 4:1,5 4:1,6 4:1,7 5:2,5 5:2,6");
    EXPECT_EQ(doc.m_circuitsDrawn, 5);
}

TEST_F(CircuitPasteTest, APasteThatDoesNotFitStoresNothing)
{
    struct Case {
        const char* name;
        Points clipboard;
        QPoint target; // (0, 0): beside every tube
    };
    // Each case shifts the clipboard so its first tube lands on the target. For example, 1,5 and
    // 1,4 at 2,1 give 2,1 and 2,0, which falls below tube 1.
    const Case cases[] = {
        {"beyond the last row", {{1, 1}, {2, 1}}, {3, 8}},
        {"beyond the last tube", {{2, 1}, {2, 2}}, {2, 10}},
        {"below tube 1", {{1, 5}, {1, 4}}, {2, 1}},
        {"the first tube on a stored tube", {{2, 1}, {2, 2}}, {1, 3}},
        {"a later tube on a stored tube", {{2, 1}, {2, 2}}, {3, 4}},
        {"beside every tube", {{2, 1}}, {0, 0}},
        {"the first of two circuits on a stored tube", {{2, 1}, kSep, {3, 5}}, {1, 3}},
    };
    const QString before = StoredRows();
    for (const Case& c : cases) {
        boxes.shown.clear();
        view->m_circuitClipboard = c.clipboard;
        PasteAt(c.target.x(), c.target.y());
        EXPECT_EQ(Refusals(), 1) << c.name;
        EXPECT_EQ(boxes.shown.size(), 1u) << c.name;
        EXPECT_EQ(StoredRows(), before) << c.name;
        // A refused paste leaves the clipboard as it was.
        EXPECT_EQ(view->m_circuitClipboard, c.clipboard) << c.name;
        EXPECT_EQ(doc.m_circuitsDrawn, 3) << c.name;
    }
}

TEST_F(CircuitPasteTest, ACollisionIsFoundAnywhereAlongALongCircuit)
{
    // 25 tubes down rows 1 to 3, pasted three rows to the right.
    OpenCoil(ScratchCoil{6, 10, 4, 2, 2});
    Points tubes;
    // Rows 1 and 2 are filled and row 3 holds tubes 1 to 5; pasted at 4,1, the copy covers rows 4
    // and 5 and tubes 1 to 5 of row 6.
    for (int i = 0; i < 25; ++i)
        db.exec(QStringLiteral("INSERT INTO COORDINATE (IDBATTERIA, NUMCIRC, X, Y) VALUES (%1, 1, %2, %3)")
                    .arg(coilId)
                    .arg(i / 10 + 1)
                    .arg(i % 10 + 1));
    // Only blocker 6,6 lies outside the pasted image, so it alone lets the paste through.
    for (const auto& [blocker, refused] : {std::pair{QPoint(4, 1), true}, {QPoint(5, 1), true}, {QPoint(5, 2), true},
                                           {QPoint(6, 1), true}, {QPoint(6, 5), true}, {QPoint(6, 6), false}}) {
        // Each round starts with circuit 1 alone; the blocker becomes circuit 2 and the paste
        // would be circuit 3.
        db.exec(QStringLiteral("DELETE FROM COORDINATE WHERE NUMCIRC > 1"));
        AddStoredCircuit(2, {blocker});
        boxes.shown.clear();
        OnCircuit(1, ID_COPY_CIRCUIT);
        PasteAt(4, 1);
        EXPECT_EQ(Refusals(), refused ? 1 : 0) << blocker.x() << "," << blocker.y();
        EXPECT_EQ(db.count("SELECT COUNT(*) FROM COORDINATE WHERE NUMCIRC = 3"), refused ? 0 : 25)
            << blocker.x() << "," << blocker.y();
    }
}

TEST_F(CircuitPasteTest, SymmetricAndMirroredImagesOfTheSelectedCircuit)
{
    OnCircuit(1, ID_CREATE_SYMMETRIC_CIRCUIT);
    // Tube y maps to 11 - y in the same row, and section(' ', 7) skips the seven stored rows, so
    // circuit 1 becomes 1,10, 1,9 and 1,8.
    EXPECT_EQ(StoredRows().section(' ', 7), "4:1,10 4:1,9 4:1,8");
    EXPECT_EQ(view->m_circuitClipboard, (Points{{1, 10}, {1, 9}, {1, 8}}));
    OnCircuit(1, ID_CREATE_MIRRORED_SYMMETRIC_CIRCUIT);
    // The mirrored image also maps row x to 4 - x, so row 1 becomes row 3.
    EXPECT_EQ(StoredRows().section(' ', 10), "5:3,10 5:3,9 5:3,8");
    EXPECT_FALSE(view->m_pasteSymmetric);
    EXPECT_FALSE(view->m_pasteMirrored);

    // Circuit 3 lies symmetric to itself: its image falls on it.
    OnCircuit(3, ID_CREATE_SYMMETRIC_CIRCUIT);
    EXPECT_EQ(Refusals(), 1);
    EXPECT_EQ(doc.m_circuitsDrawn, 5);

    boxes.shown.clear();
    OnCircuit(0, ID_CREATE_SYMMETRIC_CIRCUIT); // nothing selected: nothing happens
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(doc.m_circuitsDrawn, 5);
}

TEST_F(CircuitPasteTest, GenerateImagesOfEveryCircuit)
{
    OnCircuit(2, ID_GENERATE_SYMMETRIC_FOR_ALL);
    // The images of circuits 1 and 2 are stored as 4 and 5, and circuit 3 is refused; a single box
    // reports the count.
    EXPECT_EQ(StoredRows().section(' ', 7), "4:1,10 4:1,9 4:1,8 5:2,10 5:2,9");
    ASSERT_EQ(boxes.shown.size(), 1u) << "circuit 3's image falls on itself";
    EXPECT_EQ(boxes.shown[0].text, "The circuit cannot be copied in this position\n(1 of 3 circuits were not copied)");
    EXPECT_TRUE(doc.m_selectedCircuit.IsNone());

    // Drops the generated circuits and reloads, so the mirrored run starts from the three
    // circuits.
    db.exec("DELETE FROM COORDINATE WHERE NUMCIRC > 3");
    doc.OpenCoil(coilId);
    doc.LoadCircuits();
    boxes.shown.clear();
    OnCircuit(1, ID_GENERATE_MIRRORED_SYMMETRIC_FOR_ALL);
    // Circuit 2 stays in row 2, since 4 - 2 = 2, and circuit 3 (3,5 and 3,6) lands on 1,6 and 1,5.
    EXPECT_EQ(StoredRows().section(' ', 7), "4:3,10 4:3,9 4:3,8 5:2,10 5:2,9 6:1,6 6:1,5");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(doc.m_circuits.size(), 6u);
}

TEST_F(CircuitPasteTest, ImagesThatDoNotFitAreToldOnceAfterTheCommandWithTheirCount)
{
    // Two more circuits whose images fall on themselves, beside circuit 3.
    AddStoredCircuit(4, {{1, 5}, {1, 6}});
    AddStoredCircuit(5, {{2, 4}, {2, 7}});
    // Mirrored, circuit 3 falls on circuit 4, circuit 4 falls on circuit 3 and circuit 5 falls on
    // itself, so 3 of 5 are refused.
    OnCircuit(0, ID_GENERATE_MIRRORED_SYMMETRIC_FOR_ALL);
    EXPECT_EQ(StoredRows().section(' ', 11), "6:3,10 6:3,9 6:3,8 7:2,10 7:2,9");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "The circuit cannot be copied in this position\n(3 of 5 circuits were not copied)");
    EXPECT_EQ(boxes.shown[0].caption, "SPIRENCO");
    EXPECT_EQ(doc.m_circuits.size(), 7u);
    EXPECT_EQ(CoilInvariants::Problems(db.databasePath()), "");
}

TEST_F(CircuitPasteTest, CircuitsCopiedInOneCoilPasteIntoAnother)
{
    OnCircuit(2, ID_COPY_CIRCUIT);
    const int first = coilId;
    // The clipboard survives opening another coil; 2,1 and 2,2 pasted at 1,3 shift by (-1, 2).
    OpenCoil(ScratchCoil{2, 4, 2, 2, 2});
    PasteAt(1, 3);
    EXPECT_EQ(StoredRows(), "1:1,3 1:1,4");
    EXPECT_EQ(StoredRows(first), "1:1,1 1:1,2 1:1,3 2:2,1 2:2,2 3:3,5 3:3,6");
}

TEST_F(CircuitPasteTest, ACircuitThatDoesNotFitEndsThePasteAndThoseBeforeItStay)
{
    struct Case {
        const char* name;
        Points clipboard;
        QPoint target;
        const char* added;
    };
    // The first circuit is stored before the second is found not to fit. In the first case, the
    // shift (-1, 6) puts the second on 1,8 and 1,9, where the first was just pasted.
    const Case cases[] = {
        {"the second on the first", {{2, 1}, {2, 2}, kSep, {2, 2}, {2, 3}}, {1, 7}, "4:1,7 4:1,8"},
        {"the second on a stored tube", {{2, 1}, kSep, {3, 2}}, {2, 4}, "4:2,4"},
        {"the second beyond the last row", {{1, 1}, kSep, {3, 1}}, {2, 8}, "4:2,8"},
    };
    const QString before = StoredRows();
    for (const Case& c : cases) {
        db.exec("DELETE FROM COORDINATE WHERE NUMCIRC > 3");
        doc.OpenCoil(coilId);
        doc.LoadCircuits();
        boxes.shown.clear();
        view->m_circuitClipboard = c.clipboard;
        PasteAt(c.target.x(), c.target.y());
        EXPECT_EQ(Refusals(), 1) << c.name;
        EXPECT_EQ(boxes.shown.size(), 1u) << c.name;
        EXPECT_EQ(StoredRows(), before + " " + c.added) << c.name;
        // Unlike a complete paste, a paste that stops partway leaves the clipboard as copied.
        EXPECT_EQ(view->m_circuitClipboard, c.clipboard) << c.name;
        EXPECT_EQ(doc.m_circuitsDrawn, 4) << c.name;
        EXPECT_EQ(CoilInvariants::Problems(db.databasePath()), "") << c.name;
    }
}

TEST_F(CircuitPasteTest, ADatabaseFailureEndsThePasteAndKeepsTheCircuitsBefore)
{
    // Rows of row 2 are refused: the first pasted circuit is stored, the
    // second is rolled back and ends the paste, which says what it stored
    // after the failure's own box.
    db.exec("CREATE TRIGGER refuse_row BEFORE INSERT ON COORDINATE WHEN NEW.X = 2 "
            "BEGIN SELECT RAISE(ABORT, 'row refused'); END");
    const QString before = StoredRows();
    OnCircuit(1, ID_COPY_CIRCUIT);
    OnCircuit(2, ID_ADD_CIRCUIT_TO_SELECTION);
    const Points copied = view->m_circuitClipboard;
    // Shifted by (0, 5), circuit 1's image in row 1 is stored; circuit 2's image in row 2 hits the
    // trigger and is rolled back.
    PasteAt(1, 6);
    EXPECT_EQ(StoredRows(), before + " 4:1,6 4:1,7 4:1,8");
    EXPECT_EQ(view->m_circuitClipboard, copied);
    EXPECT_EQ(doc.m_circuits.size(), 4u);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[0].text.contains("row refused"));
    EXPECT_EQ(boxes.shown[1].text, "1 of 2 circuits were pasted, then the command stopped: the database reported an "
                                   "error.");

    // Generating images: circuit 1's image is stored, circuit 2's fails and
    // ends the command, so circuit 3's is not tried; after the failure's
    // own box the command says what it stored.
    db.exec("DELETE FROM COORDINATE WHERE NUMCIRC > 3");
    doc.OpenCoil(coilId);
    doc.LoadCircuits();
    boxes.shown.clear();
    OnCircuit(0, ID_GENERATE_SYMMETRIC_FOR_ALL);
    // Only circuit 1's image lies outside row 2, so it is the only one stored.
    EXPECT_EQ(StoredRows(), before + " 4:1,10 4:1,9 4:1,8");
    EXPECT_EQ(doc.m_circuits.size(), 4u);
    EXPECT_EQ(doc.m_circuitsDrawn, 4);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[0].text.contains("row refused"));
    EXPECT_EQ(boxes.shown[1].text, "Symmetric circuits were generated for 1 of 3 circuits, then the command "
                                   "stopped: the database reported an error.");
    EXPECT_EQ(CoilInvariants::Problems(db.databasePath()), "");
}
