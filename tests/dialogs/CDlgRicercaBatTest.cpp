/*
 * Tests the coil search dialog: the SQL built from three filters, the grid's headers, texts,
 * hidden columns and display-scaled sizes, and how OK, a double click or Enter loads a grid row
 * into the document. The fixture opens the dialog modeless on the base fixture's document, fills
 * the rows, tubes and circuits edits and calls OnFilter. The tests then read the grid through
 * m_grid and the document's fields. Coils come from db.addCoil and are edited with direct SQL to
 * reach NULL or out-of-range column values. TearDown cancels any dialog still running, so each
 * test starts clean.
 */
#include "dialogs/CDlgRicercaBat.h"

#include "CoilDocumentFixture.h"
#include "controls/KeyTyping.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTimer>

namespace {

class CDlgRicercaBatTest : public CoilDocumentFixture {
protected:
    void TearDown() override
    {
        if (dialog && dialog->IsRunning())
            dialog->EndDialog(IDCANCEL);
    }

    CDlgRicercaBat& Open()
    {
        dialog = std::make_unique<CDlgRicercaBat>(doc);
        EXPECT_TRUE(dialog->Create());
        return *dialog;
    }

    // Fills all three filter edits before filtering, so a value from an earlier search never
    // carries over; 0 leaves that filter out, as the SQL cases show.
    void Search(int rows, int tubes, int circuits)
    {
        SetText(dialog->GetDlgItem(CDlgRicercaBat::IDC_ROWS), QString::number(rows));
        SetText(dialog->GetDlgItem(CDlgRicercaBat::IDC_TUBES), QString::number(tubes));
        SetText(dialog->GetDlgItem(CDlgRicercaBat::IDC_CIRCUITS), QString::number(circuits));
        dialog->OnFilter();
    }

    // Grid rows and columns are both counted from 1, so this walks rows 1 through GetRowCount.
    QStringList Column(int col) const
    {
        QStringList texts;
        for (int row = 1; row <= dialog->m_grid.GetRowCount(); ++row)
            texts << dialog->m_grid.GetValueRowCol(row, col);
        return texts;
    }

    std::unique_ptr<CDlgRicercaBat> dialog;
};

} // namespace

TEST(CDlgRicercaBatSqlTest, ConditionForEachFilterCombination)
{
    const QString base = "select IDBATTERIA, DESCRIZIONE, DATA, NUMRANGHI, NUMTUBI, NUMQUAMBORI, DISTUBI, DISRANGHI, "
                         "POSATTACCHI, SFALSATA, ORIZZONTALE, LUNGHEZZA, PASALETTE, POSCOLLETTORE, TIPOQUAMBORO, "
                         "SFALSATOALTO from TIPI_BATTERIE";
    const QString order = " ORDER BY NUMRANGHI, NUMTUBI, NUMQUAMBORI";
    struct Case {
        int rows, tubes, circuits;
        const char* condition;
    } cases[] = {
        {4, 0, 0, " where NUMRANGHI = 4"},
        {4, 12, 0, " where NUMRANGHI = 4 and NUMTUBI = 12"},
        {4, 0, 8, " where NUMRANGHI = 4 and NUMQUAMBORI = 8"},
        {4, 12, 8, " where NUMRANGHI = 4 and NUMQUAMBORI = 8 and NUMTUBI = 12"},
        {0, 12, 0, " where NUMTUBI = 12"},
        {0, 12, 8, " where NUMQUAMBORI = 8 and NUMTUBI = 12"},
        {0, 0, 8, " where NUMQUAMBORI = 8"},
        {0, 0, 0, ""},
        {-2, 0, 0, " where NUMRANGHI = -2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDlgRicercaBat::SearchSql(c.rows, c.tubes, c.circuits), base + c.condition + order) << c.condition;
}

TEST_F(CDlgRicercaBatTest, GridShowsTheSetUpHeadersUntilASearchFindsRows)
{
    CDlgRicercaBat& d = Open();
    EXPECT_EQ(d.windowTitle(), "Search tool");
    EXPECT_EQ(TextOf(d.GetDlgItem(CDlgRicercaBat::IDC_ROWS)), "0");
    EXPECT_FALSE(d.GetDlgItem(CDlgRicercaBat::IDC_NEW_COIL)->isVisibleTo(&d));
    EXPECT_EQ(d.m_grid.GetColCount(), 16);
    EXPECT_EQ(d.m_grid.GetRowCount(), 0);
    EXPECT_EQ(d.m_grid.GetHeaderText(2), "Descrizione");
    EXPECT_EQ(d.m_grid.GetHeaderText(9), "Posizione attacchi");
    for (int col : {7, 8, 12, 13})
        EXPECT_TRUE(d.m_grid.IsColHidden(col)) << col;

    // No coil has 99 rows, so the grid keeps its empty, set-up state.
    Search(99, 0, 0); // nothing found: the grid stays as it was
    EXPECT_EQ(d.m_grid.GetRowCount(), 0);
    EXPECT_EQ(d.m_grid.GetHeaderText(2), "Descrizione");
}

TEST_F(CDlgRicercaBatTest, ResultColumnsShowTheirTexts)
{
    const int a = db.addCoil(4, 12, 6, 2, 1, 1, 3, 2);
    const int b = db.addCoil(2, 10, 5, 3, 2, 0, 1, 1);
    // Gives b a NULL second-row-up and a horizontal layout, to check the No and Oriz texts.
    db.exec(QString("UPDATE TIPI_BATTERIE SET SFALSATOALTO = NULL, ORIZZONTALE = 1 WHERE IDBATTERIA = %1").arg(b));
    CDlgRicercaBat& d = Open();
    Search(0, 0, 0);

    ASSERT_EQ(d.m_grid.GetRowCount(), 2);
    // b has 2 rows and a has 4, so ORDER BY NUMRANGHI puts b first.
    EXPECT_EQ(Column(1), QStringList({QString::number(b), QString::number(a)})); // by rows, tubes, circuits
    EXPECT_EQ(Column(9), QStringList({"A3", "A2"}));
    EXPECT_EQ(Column(10), QStringList({"In line", "Staggered"}));
    EXPECT_EQ(Column(11), QStringList({"Oriz", "Vert"}));
    EXPECT_EQ(Column(14), QStringList({"Same side", "Opposite side"}));
    EXPECT_EQ(Column(15), QStringList({"1", "3"}));
    EXPECT_EQ(Column(16), QStringList({"No", "Yes"})); // NULL shows No
    EXPECT_EQ(Column(7), QStringList({"25", "25"}));
    // Columns 7 and 8 are hidden but still hold the tube and row distances.
    EXPECT_EQ(Column(8), QStringList({"21.65", "21.65"}));

    const char* headers[] = {"ID", "Description", "Date", "Rows", "Tubes", "Circuits", "Tube distance",
                             "Rows distance", "Manifold position", "Staggered", "Horz/Vert", "LUNGHEZZA",
                             "PASALETTE", "Manifold position", "Coil type", "Second row up"};
    for (int col = 1; col <= 16; ++col)
        EXPECT_EQ(d.m_grid.GetHeaderText(col), headers[col - 1]) << col;
    // 60 and 40 pixels at 96 logical pixels per inch, scaled to the display.
    const double scale = d.m_grid.LogicalPixelsX() / 96.0;
    EXPECT_EQ(d.m_grid.GetColWidth(3), int(60 * scale));
    EXPECT_EQ(d.m_grid.GetColWidth(16), int(60 * scale));
    EXPECT_EQ(d.m_grid.GetHeaderHeight(), int(40 * scale));
    EXPECT_GT(d.m_grid.GetColWidth(2), d.m_grid.GetColWidth(1));

    // A later search that finds nothing leaves the rows shown and readable.
    Search(7, 0, 0);
    ASSERT_EQ(d.m_grid.GetRowCount(), 2);
    EXPECT_EQ(Column(9), QStringList({"A3", "A2"}));
}

TEST(CGXOfferWndTest, ResultSizesFollowTheDisplaysLogicalPixelsPerInch)
{
    // Columns of 60 and a header row of 40 pixels at 96 logical pixels per
    // inch, truncated: 120 gives 75 and 50.
    struct Case {
        int dpi, width, height;
    } cases[] = {{96, 60, 40}, {120, 75, 50}, {144, 90, 60}, {97, 60, 40}, {110, 68, 45}};
    for (const Case& c : cases) {
        EXPECT_EQ(CGXOfferWnd::ScaledPixels(60, c.dpi), c.width) << c.dpi;
        EXPECT_EQ(CGXOfferWnd::ScaledPixels(40, c.dpi), c.height) << c.dpi;
    }
}

TEST_F(CDlgRicercaBatTest, OkLoadsTheCurrentRowIntoTheDocument)
{
    db.addCoil(2, 10, 5, 1);
    const int chosen = db.addCoil(4, 12, 6, 3, 2, 0, 6, 2);
    db.exec(QString("UPDATE TIPI_BATTERIE SET SFALSATOALTO = NULL, PASALETTE = 2.5, DESCRIZIONE = 'Chosen', "
                    "LUNGHEZZA = 1750, DISTUBI = 30.5, ORIZZONTALE = 1 WHERE IDBATTERIA = %1")
                .arg(chosen));
    // Both points share NUMCIRC 1, so they load as one circuit with two points.
    db.exec(QString("INSERT INTO COORDINATE (IDBATTERIA, NUMCIRC, X, Y) VALUES (%1, 1, 1, 1), (%1, 1, 2, 1)")
                .arg(chosen));
    doc.m_secondRowUp = 1;
    CDlgRicercaBat& d = Open();
    Search(0, 0, 0);
    // Row 2 is the chosen coil, since its 4 rows sort after the other coil's 2.
    d.m_grid.SetCurrentCell(2, 4);
    d.OnCommand(IDOK);

    EXPECT_EQ(d.result(), IDOK);
    EXPECT_EQ(doc.m_coilId, chosen);
    EXPECT_EQ(doc.m_rowCount, 4);
    EXPECT_EQ(doc.m_tubeCount, 12);
    EXPECT_EQ(doc.m_circuitCount, 6);
    EXPECT_EQ(doc.m_description, "Chosen");
    EXPECT_EQ(doc.m_staggered, 2);
    EXPECT_EQ(doc.m_orientation, 1);
    EXPECT_EQ(doc.m_length, 1750);
    EXPECT_DOUBLE_EQ(doc.m_finPitch, 2.5);
    EXPECT_DOUBLE_EQ(doc.m_tubeDistance, 30.5);
    EXPECT_DOUBLE_EQ(doc.m_rowDistance, 21.65);
    EXPECT_EQ(doc.m_connectionPosition, 3);
    EXPECT_EQ(doc.m_headerPosition, 2);
    EXPECT_EQ(doc.m_circuitType, 6);
    EXPECT_EQ(doc.m_secondRowUp, 0); // NULL loads 0
    EXPECT_FALSE(doc.m_staggerSide);
    ASSERT_EQ(doc.m_circuits.size(), 1u);
    EXPECT_EQ(doc.m_circuits[0].size(), 2u);
}

TEST_F(CDlgRicercaBatTest, ACoilKeyedBeyond32BitsIsNotOpenedAsAnother)
{
    // Read as 32 bits its key would name coil 3, and as a number coil 0.
    for (const int other : {3, 0}) {
        SCOPED_TRACE(other);
        db.exec("DELETE FROM TIPI_BATTERIE");
        const int shown = db.addCoil(4, 12, 6, 1);
        db.exec(QString("UPDATE TIPI_BATTERIE SET IDBATTERIA = %1 WHERE IDBATTERIA = %2").arg(other).arg(shown));
        const int chosen = db.addCoil(2, 10, 5, 1);
        // 4294967299 is 2^32 + 3, beyond any 32-bit int.
        db.exec(QString("UPDATE TIPI_BATTERIE SET IDBATTERIA = 4294967299 WHERE IDBATTERIA = %1").arg(chosen));
        boxes.shown.clear();
        CDlgRicercaBat& d = Open();
        Search(2, 10, 5);
        d.OnCommand(IDOK);

        // The row is refused: the dialog stays open and the document keeps -1, its value with no
        // coil loaded.
        EXPECT_TRUE(d.IsRunning());
        EXPECT_EQ(doc.m_coilId, -1);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "The coil was not opened: it is stored under the id 4294967299, and the "
                                       "program opens only coils whose id is a whole number from 0 to 2147483647.");
        d.EndDialog(IDCANCEL);
    }
}

TEST_F(CDlgRicercaBatTest, StaggerSideFollowsPositionAndSecondRowUp)
{
    struct Case {
        int position, secondRowUp;
        bool side;
    } cases[] = {{2, 0, true}, {3, 1, true}, {1, 0, false}, {4, 1, false}};
    for (const Case& c : cases) {
        db.exec("DELETE FROM TIPI_BATTERIE");
        db.addCoil(4, 12, 6, c.position, 1, c.secondRowUp);
        Open();
        Search(0, 0, 0);
        dialog->m_grid.clearSelection();
        dialog->m_grid.setCurrentIndex(QModelIndex()); // no current cell: row 1 is loaded
        dialog->OnCommand(IDOK);
        EXPECT_EQ(doc.m_staggerSide, c.side) << c.position << "/" << c.secondRowUp;
    }
}

TEST_F(CDlgRicercaBatTest, OkBeforeAnySearchLeavesTheDocumentAlone)
{
    // A coil is already open; with no search run the grid is empty, so OK closes without touching
    // it.
    const int coil = db.addCoil(4, 12, 6, 1);
    doc.OpenCoil(coil);
    doc.m_description = "Open one";
    Open();
    dialog->OnCommand(IDOK);
    EXPECT_EQ(dialog->result(), IDOK);
    EXPECT_EQ(doc.m_coilId, coil);
    EXPECT_EQ(doc.m_description, "Open one");
}

TEST_F(CDlgRicercaBatTest, AFilterThatDoesNotValidateStopsTheSearch)
{
    db.addCoil(4, 12, 6, 1);
    db.addCoil(2, 10, 5, 1);
    CDlgRicercaBat& d = Open();
    Search(2, 0, 0);
    ASSERT_EQ(d.m_grid.GetRowCount(), 1);

    // An empty edit fails the integer check, so OnFilter shows the message and does not query; the
    // earlier row stays.
    SetText(d.GetDlgItem(CDlgRicercaBat::IDC_ROWS), "");
    d.OnFilter();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Please enter an integer.");
    EXPECT_EQ(d.m_grid.GetRowCount(), 1);
    // OK with that edit still wrong loads nothing and keeps the dialog open.
    d.OnCommand(IDOK);
    EXPECT_TRUE(d.IsRunning());
    EXPECT_EQ(doc.m_coilId, -1);
}

TEST_F(CDlgRicercaBatTest, DoubleClickOnACellLoadsItsRowAndCloses)
{
    db.addCoil(2, 10, 5, 1);
    const int second = db.addCoil(4, 12, 6, 1);
    CDlgRicercaBat& d = Open();
    // Forces a layout, so visualRect returns a real place for the cell.
    d.resize(d.size()); // laid out, so cells have places
    Search(0, 0, 0);
    QApplication::processEvents();
    // Model rows count from 0, so row 1 here is grid row 2, the 4-row coil.
    const QRect cell = d.m_grid.visualRect(d.m_grid.model()->index(1, 1));
    ASSERT_TRUE(cell.isValid());
    // Sent in the same order as a real mouse: a press on the cell, then the double click.
    QMouseEvent press(QEvent::MouseButtonPress, cell.center(), d.m_grid.viewport()->mapToGlobal(cell.center()),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(d.m_grid.viewport(), &press);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, cell.center(),
                            d.m_grid.viewport()->mapToGlobal(cell.center()), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(d.m_grid.viewport(), &doubleClick);
    EXPECT_FALSE(d.IsRunning());
    EXPECT_EQ(d.result(), IDOK);
    EXPECT_EQ(doc.m_coilId, second);
}

TEST_F(CDlgRicercaBatTest, ModalRunEndsWithOkAndCancel)
{
    db.addCoil(4, 12, 6, 1);
    {
        CDlgRicercaBat modal(doc);
        // The timer fires inside DoModal's event loop, so DoModal returns the code that OK or
        // close ended it with.
        QTimer::singleShot(0, &modal, [&] {
            modal.OnFilter();
            modal.OnCommand(IDOK);
        });
        EXPECT_EQ(modal.DoModal(), IDOK);
    }
    {
        CDlgRicercaBat modal(doc);
        QTimer::singleShot(0, &modal, [&] { modal.close(); });
        EXPECT_EQ(modal.DoModal(), IDCANCEL);
    }
}

TEST_F(CDlgRicercaBatTest, EnterInAFilterEditRunsTheSearch)
{
    db.addCoil(4, 12, 6, 1);
    CDlgRicercaBat& d = Open();
    d.activateWindow();
    d.GetDlgItem(CDlgRicercaBat::IDC_TUBES)->setFocus();
    SetText(d.GetDlgItem(CDlgRicercaBat::IDC_TUBES), "12");
    // Return in a filter edit runs the search instead of pressing OK, so the dialog stays open.
    PressKey(d.GetDlgItem(CDlgRicercaBat::IDC_TUBES), Qt::Key_Return);
    EXPECT_TRUE(d.IsRunning());
    EXPECT_EQ(d.m_grid.GetRowCount(), 1);
}

TEST_F(CDlgRicercaBatTest, TheWholeSearchRunsFromTheKeyboard)
{
    db.addCoil(4, 10, 5, 1);
    const int second = db.addCoil(4, 12, 6, 1);
    db.addCoil(2, 10, 5, 1);
    CDlgRicercaBat& d = Open();
    d.activateWindow();
    QApplication::processEvents();
    const auto focused = [] { return QApplication::focusWidget(); };
    const auto selected = [&] {
        auto* edit = qobject_cast<QLineEdit*>(focused());
        return edit ? edit->selectedText() : QString();
    };

    // Each edit the dialog gives the focus to has its "0" selected, so that
    // typing replaces it.
    ASSERT_EQ(focused(), d.GetDlgItem(CDlgRicercaBat::IDC_ROWS));
    EXPECT_EQ(selected(), "0");
    TypeText(focused(), "4");
    EXPECT_EQ(TextOf(d.GetDlgItem(CDlgRicercaBat::IDC_ROWS)), "4");
    PressKey(focused(), Qt::Key_Tab);
    ASSERT_EQ(focused(), d.GetDlgItem(CDlgRicercaBat::IDC_TUBES));
    EXPECT_EQ(selected(), "0");
    PressKey(focused(), Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    ASSERT_EQ(focused(), d.GetDlgItem(CDlgRicercaBat::IDC_ROWS));
    // Going back with Shift+Tab selects the whole "4" typed earlier, not only a leading "0".
    EXPECT_EQ(selected(), "4");
    PressKey(focused(), Qt::Key_Return);
    ASSERT_EQ(d.m_grid.GetRowCount(), 2);

    // Tab and Shift+Tab leave the grid for the buttons on either side.
    d.m_grid.setFocus(Qt::TabFocusReason);
    PressKey(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), d.GetDlgItem(IDOK));
    PressKey(focused(), Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    EXPECT_EQ(focused(), &d.m_grid);
    // Shift+Tab from the grid goes back to the filter button.
    PressKey(focused(), Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    EXPECT_EQ(focused(), d.GetDlgItem(CDlgRicercaBat::IDC_FILTER));

    // The row chosen with the arrow keys is the one Enter loads.
    d.m_grid.setFocus(Qt::TabFocusReason);
    // Down moves from row 1 to row 2, the second coil; Return in the grid then acts as OK.
    PressKey(focused(), Qt::Key_Down);
    PressKey(focused(), Qt::Key_Return);
    EXPECT_FALSE(d.IsRunning());
    EXPECT_EQ(d.result(), IDOK);
    EXPECT_EQ(doc.m_coilId, second);
}

TEST_F(CDlgRicercaBatTest, OkLoadsTheRowChosenWithTheArrowKeys)
{
    db.addCoil(4, 10, 5, 1);
    const int second = db.addCoil(4, 12, 6, 1);
    CDlgRicercaBat& d = Open();
    d.activateWindow();
    QApplication::processEvents();
    Search(0, 0, 0);
    d.m_grid.setFocus(Qt::TabFocusReason);
    PressKey(&d.m_grid, Qt::Key_Down);
    // Tab carries the chosen row over to the OK button; Return there loads that row.
    PressKey(&d.m_grid, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), d.GetDlgItem(IDOK));
    PressKey(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(d.result(), IDOK);
    EXPECT_EQ(doc.m_coilId, second);
}
