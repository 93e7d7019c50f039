// Circuits as another program may leave them: numbered with a gap (1, 2, 4),
// or with the rows of two circuits interleaved. The commands act on the
// circuit by the number its rows are stored under, and leave the rows as
// their statements make them.
#include "LayoutEditingFixture.h"

#include <functional>

namespace {

struct StoredRow {
    int circuit;
    QPoint tube;
};

class StoredNumberingTest : public LayoutEditingFixture {
protected:
    // An in-line coil of 3 rows and 10 tubes holding `rows` in this order.
    void OpenWithRows(std::initializer_list<StoredRow> rows)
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

    struct Case {
        const char* name;
        std::function<void()> run;
        QString rowsAfter;
    };
    void Check(std::initializer_list<StoredRow> rows, const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            db.exec("DELETE FROM COORDINATE");
            OpenWithRows(rows);
            boxes.shown.clear();
            c.run();
            EXPECT_EQ(boxes.shown.size(), 0u) << c.name << ": nothing to tell";
            EXPECT_EQ(StoredRows(), c.rowsAfter) << c.name;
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
