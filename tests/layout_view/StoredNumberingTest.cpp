// Circuits as another program may leave them: numbered with a gap (1, 2, 4),
// with the rows of two circuits interleaved, or stored under a value that is
// no circuit number of the program's (a text, NULL, 0, a fraction, a number
// beyond 32 bits). The commands act on the circuit by the value its rows are
// stored under, leave the rows as their statements make them, and never
// give a new circuit a number another row holds.
#include "LayoutEditingFixture.h"

#include <functional>

namespace {

// A row of COORDINATE: its NUMCIRC as an SQL literal, and its tube.
struct StoredRow {
    StoredRow(int number, QPoint at) : circuit(QString::number(number)), tube(at) {}
    StoredRow(const char* literal, QPoint at) : circuit(QString::fromLatin1(literal)), tube(at) {}
    QString circuit;
    QPoint tube;
};

class StoredNumberingTest : public LayoutEditingFixture {
protected:
    // An in-line coil of 3 rows and 10 tubes holding `rows` in this order.
    void OpenWithRows(const std::vector<StoredRow>& rows)
    {
        OpenCoil(ScratchCoil{3, 10, 6, 2, 2});
        for (const StoredRow& row : rows)
            db.exec(QStringLiteral("INSERT INTO COORDINATE (IDBATTERIA, NUMCIRC, X, Y) VALUES (%1, %2, %3, %4)")
                        .arg(coilId)
                        .arg(row.circuit)
                        .arg(row.tube.x())
                        .arg(row.tube.y()));
        doc.OpenCoil(coilId);
        doc.LoadCircuits();
    }
    void Choose(QPoint tube, const char* item) { RightClick(Centre(tube.x(), tube.y()), QString::fromLatin1(item)); }
    // Draws a new circuit of two tubes with the mouse; the right button ends it.
    void Draw(QPoint first, QPoint second)
    {
        Click(Centre(first.x(), first.y()));
        Click(Centre(second.x(), second.y()));
        RightClick(Centre(second.x(), second.y()));
    }
    // The coil's rows as "NUMCIRC:x,y ...", each NUMCIRC as an SQL literal.
    QString QuotedRows() const
    {
        return db.scalar(QStringLiteral("SELECT group_concat(quote(NUMCIRC) || ':' || X || ',' || Y, ' ') FROM "
                                        "(SELECT * FROM COORDINATE WHERE IDBATTERIA = %1 ORDER BY IDCOORDINATA)")
                             .arg(coilId));
    }

    struct Case {
        const char* name;
        std::function<void()> run;
        QString rowsAfter;
        QString box = {}; // the one message the command shows, if any
    };
    void Check(const std::vector<StoredRow>& rows, const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            db.exec("DELETE FROM COORDINATE");
            OpenWithRows(rows);
            boxes.shown.clear();
            c.run();
            QStringList told;
            for (const auto& box : boxes.shown)
                told << box.text;
            EXPECT_EQ(told, c.box.isEmpty() ? QStringList() : QStringList{c.box}) << c.name;
            EXPECT_EQ(QuotedRows(), c.rowsAfter) << c.name;
        }
    }
};

} // namespace

TEST_F(StoredNumberingTest, CircuitsNumberedWithAGap)
{
    const QString stored = "1:1,1 1:1,2 2:2,1 2:2,2 4:3,1 4:3,2";
    Check({{1, {1, 1}}, {1, {1, 2}}, {2, {2, 1}}, {2, {2, 2}}, {4, {3, 1}}, {4, {3, 2}}},
          {
              {"remove circuit 4", [&] { Choose({3, 1}, "Remove circuit"); }, "1:1,1 1:1,2 2:2,1 2:2,2"},
              {"remove circuit 2", [&] { Choose({2, 2}, "Remove circuit"); }, "1:1,1 1:1,2 3:3,1 3:3,2"},
              {"copy circuit 4 and paste it",
               [&] {
                   Choose({3, 2}, "Copy circuit");
                   Choose({1, 5}, "Paste circuit ...");
               },
               stored + " 5:1,5 5:1,6"},
              {"the symmetric image of circuit 4", [&] { Choose({3, 1}, "Create simmetric circuit"); },
               stored + " 5:3,10 5:3,9"},
              {"the images of every circuit",
               [&] { Choose({1, 5}, "Generate simmetric circuits for all circuits"); },
               stored + " 5:1,10 5:1,9 6:2,10 6:2,9 7:3,10 7:3,9"},
          });
}

TEST_F(StoredNumberingTest, CircuitsWithInterleavedRows)
{
    // Circuit 1 at the first and third row, circuit 2 at the second and fourth.
    const QString stored = "1:1,1 2:2,1 1:1,2 2:2,2";
    Check({{1, {1, 1}}, {2, {2, 1}}, {1, {1, 2}}, {2, {2, 2}}},
          {
              {"remove circuit 1", [&] { Choose({1, 2}, "Remove circuit"); }, "1:2,1 1:2,2"},
              {"copy circuit 1 and paste it",
               [&] {
                   Choose({1, 1}, "Copy circuit");
                   Choose({3, 5}, "Paste circuit ...");
               },
               stored + " 3:3,5 3:3,6"},
              {"the mirrored symmetric image of circuit 2",
               [&] { Choose({2, 1}, "Create mirrored simmetric circuit"); }, stored + " 3:2,10 3:2,9"},
              {"the images of every circuit",
               [&] { Choose({3, 5}, "Generate simmetric circuits for all circuits"); },
               stored + " 3:1,10 3:1,9 4:2,10 4:2,9"},
          });
    EXPECT_EQ(doc.m_circuits.size(), 6u) << "four runs of one tube and the two images";
}

TEST_F(StoredNumberingTest, ANewCircuitNeverTakesANumberAStoredRowHolds)
{
    // One past the highest of the program's numbers (1 to 2147483647),
    // whatever else the rows hold.
    struct NumberCase {
        const char* name;
        std::vector<StoredRow> rows;
        QString added;
    } cases[] = {
        {"beyond 32 bits", {{1, {1, 1}}, {"99999999999", {2, 1}}}, "2:3,9 2:3,10"},
        {"16 digits", {{1, {1, 1}}, {"4000000000000000", {2, 1}}}, "2:3,9 2:3,10"},
        {"a text", {{1, {1, 1}}, {"'x'", {2, 1}}}, "2:3,9 2:3,10"},
        {"a text starting with a number", {{1, {1, 1}}, {"'2x'", {2, 1}}, {3, {3, 1}}}, "4:3,9 4:3,10"},
        {"NULL and 0", {{"NULL", {1, 1}}, {0, {2, 1}}}, "1:3,9 1:3,10"},
        {"a fraction", {{"2.5", {1, 1}}}, "3:3,9 3:3,10"},
        {"only a number below 1", {{"-5", {1, 1}}}, "1:3,9 1:3,10"},
        {"a BLOB", {{1, {1, 1}}, {"X'02'", {2, 1}}}, "2:3,9 2:3,10"},
    };
    for (const NumberCase& c : cases) {
        db.exec("DELETE FROM COORDINATE");
        OpenWithRows(c.rows);
        const QString before = QuotedRows();
        Draw({3, 9}, {3, 10});
        EXPECT_EQ(QuotedRows(), before + " " + c.added) << c.name;
        // Removing it removes it alone.
        Choose({3, 9}, "Remove circuit");
        EXPECT_EQ(QuotedRows(), before) << c.name;
        EXPECT_TRUE(boxes.shown.empty()) << c.name;
    }
}

TEST_F(StoredNumberingTest, NoCircuitIsStoredWhenNoNumberIsLeft)
{
    const QString stored = "2147483647:1,1 2147483647:1,2";
    const QString full = ": this coil already has a circuit numbered 2147483647, the highest circuit number.";
    Check({{2147483647, {1, 1}}, {2147483647, {1, 2}}},
          {
              {"drawn", [&] { Draw({3, 9}, {3, 10}); }, stored, "The circuit was not stored" + full},
              {"pasted",
               [&] {
                   Choose({1, 1}, "Copy circuit");
                   Choose({2, 5}, "Paste circuit ...");
               },
               stored, "The circuit was not stored" + full},
              {"an image", [&] { Choose({1, 1}, "Create simmetric circuit"); }, stored,
               "The symmetric circuit was not created" + full},
              {"the images of all", [&] { Choose({1, 1}, "Generate mirrored simmetric circtuis for all circuits"); },
               stored, "The mirrored symmetric circuits were not generated" + full},
          });

    // Two circuits pasted together: the first takes the last number left,
    // and the message says it is stored.
    Check({{2147483646, {1, 1}}, {1, {2, 1}}},
          {
              {"a paste of two",
               [&] {
                   Choose({1, 1}, "Copy circuit");
                   Choose({2, 1}, "Add circuit to selection");
                   Choose({2, 5}, "Paste circuit ...");
               },
               "2147483646:1,1 1:2,1 2147483647:2,5", "1 of 2 circuits were pasted, then the command stopped" + full},
          });
}

TEST_F(StoredNumberingTest, RemoveRenumbersOnlyTheProgramsNumbers)
{
    struct RemoveCase {
        const char* name;
        std::vector<StoredRow> rows;
        QPoint removed;
        QString rowsAfter;
    } cases[] = {
        {"a text after", {{1, {1, 1}}, {2, {2, 1}}, {"'x'", {3, 1}}}, {1, 1}, "1:2,1 'x':3,1"},
        {"a text starting with a number", {{1, {1, 1}}, {2, {2, 1}}, {"'2x'", {3, 1}}}, {1, 1}, "1:2,1 '2x':3,1"},
        {"NULL between", {{1, {1, 1}}, {"NULL", {2, 1}}, {2, {3, 1}}}, {1, 1}, "NULL:2,1 1:3,1"},
        {"beyond 32 bits", {{1, {1, 1}}, {"99999999999", {2, 1}}}, {1, 1}, "99999999999:2,1"},
        {"circuit -1 removed", {{"-1", {1, 1}}, {1, {2, 1}}}, {1, 1}, "1:2,1"},
        {"circuit 0 removed", {{0, {1, 1}}, {1, {2, 1}}}, {1, 1}, "1:2,1"},
        {"a text removed", {{1, {1, 1}}, {"'2x'", {2, 1}}, {3, {3, 1}}}, {2, 1}, "1:1,1 3:3,1"},
        {"NULL removed", {{"NULL", {1, 1}}, {1, {2, 1}}}, {1, 1}, "1:2,1"},
        {"a fraction after", {{1, {1, 1}}, {"2.5", {2, 1}}}, {1, 1}, "2.5:2,1"},
        {"a BLOB after", {{1, {1, 1}}, {2, {2, 1}}, {"X'03'", {3, 1}}}, {1, 1}, "1:2,1 X'03':3,1"},
        {"a BLOB removed", {{"X'01'", {1, 1}}, {1, {2, 1}}}, {1, 1}, "1:2,1"},
    };
    for (const RemoveCase& c : cases) {
        db.exec("DELETE FROM COORDINATE");
        OpenWithRows(c.rows);
        boxes.shown.clear();
        Choose(c.removed, "Remove circuit");
        EXPECT_EQ(QuotedRows(), c.rowsAfter) << c.name;
        EXPECT_TRUE(boxes.shown.empty()) << c.name;
    }
}

TEST_F(StoredNumberingTest, ACircuitStoredUnderAnotherValueIsCopiedAndImagedFromItsOwnRows)
{
    // A text beside circuits of the program's.
    const QString stored = "1:1,1 1:1,2 '2x':2,1 '2x':2,2 3:3,1 3:3,2";
    Check({{1, {1, 1}}, {1, {1, 2}}, {"'2x'", {2, 1}}, {"'2x'", {2, 2}}, {3, {3, 1}}, {3, {3, 2}}},
          {
              {"copy and paste it",
               [&] {
                   Choose({2, 1}, "Copy circuit");
                   Choose({1, 5}, "Paste circuit ...");
               },
               stored + " 4:1,5 4:1,6"},
              {"add it to the selection",
               [&] {
                   Choose({1, 1}, "Copy circuit");
                   Choose({2, 2}, "Add circuit to selection");
                   Choose({1, 5}, "Paste circuit ...");
               },
               stored + " 4:1,5 4:1,6 5:2,5 5:2,6"},
              {"its image", [&] { Choose({2, 2}, "Create simmetric circuit"); }, stored + " 4:2,10 4:2,9"},
              {"the images of all", [&] { Choose({1, 5}, "Generate simmetric circuits for all circuits"); },
               stored + " 4:1,10 4:1,9 5:3,10 5:3,9 6:2,10 6:2,9"},
          });

    // 0 and NULL are circuits too, with a stale clipboard from another coil.
    for (const char* value : {"0", "NULL"}) {
        const QString mine = QString("%1:1,1 %1:1,2 1:2,1 1:2,2").arg(value);
        const auto staleClipboard = [&] { view->m_circuitClipboard = {QPoint(3, 5), QPoint(3, 6)}; };
        Check({{value, {1, 1}}, {value, {1, 2}}, {1, {2, 1}}, {1, {2, 2}}},
              {
                  {"its image",
                   [&] {
                       staleClipboard();
                       Choose({1, 2}, "Create simmetric circuit");
                   },
                   mine + " 2:1,10 2:1,9"},
                  {"the images of all",
                   [&] {
                       staleClipboard();
                       Choose({3, 5}, "Generate simmetric circuits for all circuits");
                   },
                   mine + " 2:2,10 2:2,9 3:1,10 3:1,9"},
              });
    }

    // A fraction is no other circuit's number: the image of the circuit
    // beside it is made.
    Check({{"2.5", {1, 1}}, {"2.5", {1, 2}}, {3, {3, 1}}, {3, {3, 2}}},
          {
              {"the mirrored image beside a fraction",
               [&] { Choose({3, 1}, "Create mirrored simmetric circuit"); },
               "2.5:1,1 2.5:1,2 3:3,1 3:3,2 4:1,10 4:1,9"},
          });
}

TEST_F(StoredNumberingTest, ACircuitStoredAsABlobIsFoundByItsBytes)
{
    // Bound as stored, a BLOB finds its own rows and no text's.
    const QString stored = "X'41':1,1 X'41':1,2 1:2,1 1:2,2";
    Check({{"X'41'", {1, 1}}, {"X'41'", {1, 2}}, {1, {2, 1}}, {1, {2, 2}}},
          {
              {"remove it", [&] { Choose({1, 2}, "Remove circuit"); }, "1:2,1 1:2,2"},
              {"copy it and paste it",
               [&] {
                   Choose({1, 1}, "Copy circuit");
                   Choose({3, 5}, "Paste circuit ...");
               },
               stored + " 2:3,5 2:3,6"},
              {"add it to the selection",
               [&] {
                   Choose({2, 1}, "Copy circuit");
                   Choose({1, 1}, "Add circuit to selection");
                   Choose({3, 5}, "Paste circuit ...");
               },
               stored + " 2:3,5 2:3,6 3:2,5 3:2,6"},
              {"its image", [&] { Choose({1, 1}, "Create simmetric circuit"); }, stored + " 2:1,10 2:1,9"},
          });

    // Each value its own circuit, the BLOB among them, with one image each.
    Check({{1, {1, 1}}, {"X'02'", {2, 1}}, {"99999999999", {3, 1}}},
          {
              {"the images of all", [&] { Choose({1, 5}, "Generate simmetric circuits for all circuits"); },
               "1:1,1 X'02':2,1 99999999999:3,1 2:1,10 3:3,10 4:2,10"},
          });

    // Two BLOBs, one of them in two runs: each is visited once.
    Check({{"X'01'", {1, 1}}, {"X'02'", {2, 1}}, {"X'01'", {1, 2}}},
          {
              {"the images of two BLOBs", [&] { Choose({1, 5}, "Generate simmetric circuits for all circuits"); },
               "X'01':1,1 X'02':2,1 X'01':1,2 1:1,10 1:1,9 2:2,10"},
          });

    // The text 'x' and the BLOB of its byte are two circuits.
    const QString textAndBytes = "'x':1,1 X'78':1,2";
    Check({{"'x'", {1, 1}}, {"X'78'", {1, 2}}},
          {
              {"remove the BLOB", [&] { Choose({1, 2}, "Remove circuit"); }, "'x':1,1"},
              {"remove the text", [&] { Choose({1, 1}, "Remove circuit"); }, "X'78':1,2"},
              {"copy the text and paste it",
               [&] {
                   Choose({1, 1}, "Copy circuit");
                   Choose({3, 5}, "Paste circuit ...");
               },
               textAndBytes + " 1:3,5"},
          });
}

TEST_F(StoredNumberingTest, ANewCircuitNeverJoinsANumberStoredAsText)
{
    // Another program's table, whose NUMCIRC keeps texts: its circuit '1'
    // equals 1 there, so the next circuit must be numbered past it.
    db.exec("DROP TABLE COORDINATE");
    db.exec("CREATE TABLE COORDINATE (IDCOORDINATA INTEGER PRIMARY KEY AUTOINCREMENT, IDBATTERIA INTEGER, "
            "NUMCIRC TEXT, X INTEGER, Y INTEGER)");
    OpenWithRows({{"'1'", {1, 1}}, {"'1'", {1, 2}}});
    Draw({3, 9}, {3, 10});
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(*) FROM COORDINATE WHERE NUMCIRC = '1'")), 2);
    EXPECT_EQ(db.count(QStringLiteral("SELECT COUNT(DISTINCT NUMCIRC) FROM COORDINATE")), 2);
    EXPECT_EQ(doc.m_circuits.size(), 2u);
}
