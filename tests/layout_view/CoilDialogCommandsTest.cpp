/*
 * Drives the layout view's coil commands, File Open through the search dialog, New coil, Coil
 * information and Delete coil, on a document over the scratch database of CoilDocumentFixture. It
 * checks the document's fields, the circuit clipboard, the drawn grid, the scroll range and the
 * message boxes recorded in boxes. Each modal dialog is answered by a callback that WhenShown
 * queues before the command that opens it. The view is added to the document in SetUp and removed
 * in TearDown. Loops over cases clear the coil tables first, so the search lists only the coil
 * just added.
 */
#include "dialogs/CDlgBatinfo.h"
#include "dialogs/CDlgRicercaBat.h"
#include "layout_view/CQuamboroView.h"
#include "layout_view/LayoutGeometry.h"
#include "platform/framework/CmdUI.h"
#include "res/Resource.h"

#include "dialogs/CoilDocumentFixture.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTimer>

namespace {

// The word on a coil stored beyond the ranges ends by how to put it right.
const QString kOpenedWithoutGrid = "\nIt is opened without its grid. Correct its sizes with Coil information, or "
                                   "delete it with Delete coil.";
// Ends the word when only the circuit count is wrong and the grid is still shown.
const QString kCorrectIt = "\nCorrect it with Coil information, or delete it with Delete coil.";

class CoilDialogCommandsTest : public CoilDocumentFixture {
protected:
    void SetUp() override
    {
        // The fixture's document has to be set up before the view can be added to it.
        CoilDocumentFixture::SetUp();
        doc.AddView(&view);
    }
    void TearDown() override { doc.RemoveView(&view); }

    // Runs `act` on the modal dialog of type Dialog once it is shown.
    template <class Dialog>
    void WhenShown(std::function<void(Dialog&)> act)
    {
        // A zero timer fires only once an event loop runs, here the one the dialog's modal run
        // starts, so WhenShown must come before the command that shows the dialog; a failed ASSERT
        // in it leaves only this callback.
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            // Cancelling a dialog that act left open ends its modal run, so the command under test
            // returns instead of waiting.
            if (dialog->IsRunning())
                dialog->EndDialog(IDCANCEL); // never left open
        });
    }

    // File Open, the search's first coil chosen.
    void OpenThroughTheSearch()
    {
        WhenShown<CDlgRicercaBat>([](CDlgRicercaBat& dialog) {
            // The filter runs before OK so that OK acts on the listed results.
            dialog.OnFilter();
            dialog.OnCommand(IDOK);
        });
        view.OnOpenCoil();
    }

    bool CoilInformationEnabled()
    {
        // DoUpdate reports whether the view enables the Coil information command, as a menu update
        // would.
        CCmdUI ui(ID_COIL_INFORMATION);
        return ui.DoUpdate(&view);
    }

    CQuamboroView view;
};

} // namespace

TEST_F(CoilDialogCommandsTest, CoilInformationOnlyWhileACoilIsOpen)
{
    EXPECT_FALSE(CoilInformationEnabled());
    // A coil of 4 rows by 12 tubes with 6 circuits; its id opens it.
    doc.OpenCoil(db.addCoil(4, 12, 6, 1));
    EXPECT_TRUE(CoilInformationEnabled());
    doc.OpenCoil(-1); // as after the coil was deleted
    EXPECT_FALSE(CoilInformationEnabled());
}

TEST_F(CoilDialogCommandsTest, NewCoilEmptiesTheClipboardOnlyWhenConfirmed)
{
    // Two points, to see whether New coil empties the clipboard.
    view.m_circuitClipboard = {QPoint(1, 1), QPoint(-1, -1)};
    WhenShown<CDlgBatinfo>([](CDlgBatinfo& dialog) { dialog.OnCancelButton(); });
    view.OnNewCoil();
    // Cancelling keeps the clipboard and leaves the document in new-coil mode 1.
    EXPECT_EQ(view.m_circuitClipboard.size(), 2u);
    EXPECT_EQ(doc.m_newCoilMode, 1);

    WhenShown<CDlgBatinfo>([](CDlgBatinfo& dialog) {
        // 2 rows by 8 tubes allow up to 16 circuits, so 4 is in range.
        const std::pair<int, const char*> fields[] = {{CDlgBatinfo::IDC_ROWS, "2"}, {CDlgBatinfo::IDC_TUBES, "8"},
                                                      {CDlgBatinfo::IDC_CIRCUITS, "4"}, {CDlgBatinfo::IDC_LENGTH, "900"},
                                                      {CDlgBatinfo::IDC_FIN_PITCH, "2.1"}};
        for (const auto& [id, text] : fields)
            static_cast<QLineEdit*>(dialog.GetDlgItem(id))->setText(text);
        dialog.OnAddCircuitLayout();
    });
    view.OnNewCoil();
    // Only the added layout empties the clipboard, and the document takes the new size.
    EXPECT_TRUE(view.m_circuitClipboard.empty());
    EXPECT_EQ(doc.m_rowCount, 2);
}

TEST_F(CoilDialogCommandsTest, OpenCoilLoadsTheChosenCoil)
{
    const int coil = db.addCoil(4, 12, 6, 1);
    OpenThroughTheSearch();
    EXPECT_EQ(doc.m_coilId, coil);
    EXPECT_EQ(doc.m_tubeCount, 12);

    WhenShown<CDlgBatinfo>([](CDlgBatinfo& dialog) {
        // The information dialog of an opened coil offers Save.
        EXPECT_TRUE(dialog.GetDlgItem(CDlgBatinfo::IDC_SAVE)->isVisible());
        dialog.OnCancelButton();
    });
    view.OnCoilInformation();
    // Closing it for an opened coil leaves new-coil mode at 0, unlike New coil.
    EXPECT_EQ(doc.m_newCoilMode, 0);
}

TEST_F(CoilDialogCommandsTest, CoilStoredBeyondTheRangesOpensWithAWordAndCanBeDeleted)
{
    // Written by another program: opening says which size is wrong and how
    // to put it right; rows or tubes out of range open it without its grid
    // (nothing drawn, no tube hit, no circuit started); Delete coil removes
    // it either way.
    struct Case {
        int rows;
        int tubes;
        int circuits;
        QString message;
    } cases[] = {
        {100000, 100000, 6, "This coil has 100000 rows; rows must be from 1 to 100." + kOpenedWithoutGrid},
        {2, 1000000000, 6,
         "This coil has 1000000000 tubes per row; tubes must be from 1 to 1000." + kOpenedWithoutGrid},
        {4, 12, 0, "This coil has 0 circuits; circuits must be from 1 to 48 (rows x tubes)." + kCorrectIt},
        {4, 12, 49, "This coil has 49 circuits; circuits must be from 1 to 48 (rows x tubes)." + kCorrectIt},
    };
    // The view is shown so that grabbing its viewport paints what a user sees.
    view.resize(400, 300);
    view.show();
    for (const Case& c : cases) {
        // Both tables are emptied so the search lists only this coil and the counts after Delete
        // coil start from zero.
        db.exec("DELETE FROM TIPI_BATTERIE; DELETE FROM COORDINATE");
        const int coil = db.addCoil(c.rows, c.tubes, c.circuits, 1);
        // Circuit 1 gets tubes (1, 1) and (2, tubes), the last tube of row 2 at the stored size.
        db.exec(QString("INSERT INTO COORDINATE (IDBATTERIA, NUMCIRC, X, Y) VALUES (%1, 1, 1, 1), (%1, 1, 2, %2)")
                    .arg(coil)
                    .arg(c.tubes));
        boxes.shown.clear();
        OpenThroughTheSearch();

        ASSERT_EQ(doc.m_coilId, coil) << c.rows << "x" << c.tubes;
        ASSERT_EQ(boxes.shown.size(), 1u) << c.rows << "x" << c.tubes;
        EXPECT_EQ(boxes.shown[0].text, c.message);
        EXPECT_EQ(boxes.shown[0].caption, "SPIRENCO");
        // Only the circuit cases keep their grid; a row or tube count out of range opens the coil
        // without it.
        const bool gridShown = c.circuits == 0 || c.circuits == 49;
        QImage white(view.viewport()->size(), QImage::Format_RGB32);
        white.fill(Qt::white);
        // Without a grid nothing is drawn, so the grabbed viewport equals an all-white image of
        // its size.
        EXPECT_EQ(view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32) == white, !gridShown);
        // Without a grid the view's total size is 100 x 100 rather than the coil's extents.
        EXPECT_EQ(view.GetTotalSize() == QSize(100, 100), !gridShown);
        // Where tube (1, 2) is drawn.
        EXPECT_EQ(view.HitTestTube(QPoint(97, 194)), gridShown ? QPoint(2, 3) : QPoint(-1, -1));
        if (!gridShown) {
            // Add circuit then starts nothing: no tubes wait to be placed.
            view.OnAddCircuit();
            EXPECT_EQ(view.m_tubesToPlace, 0);
        }
        // Coil information stays enabled so the wrong size can be corrected.
        EXPECT_TRUE(CoilInformationEnabled());

        view.OnDeleteCoil(); // answered Yes
        // Deleting removes the coil's row and its coordinates and leaves no coil open.
        EXPECT_EQ(db.count("SELECT COUNT(*) FROM TIPI_BATTERIE"), 0) << c.rows << "x" << c.tubes;
        EXPECT_EQ(db.count("SELECT COUNT(*) FROM COORDINATE"), 0) << c.rows << "x" << c.tubes;
        EXPECT_EQ(doc.m_coilId, -1);
    }
}

// Each case stores one size in a form the document reads as 0 and expects the box to quote it as
// stored.
TEST_F(CoilDialogCommandsTest, ASizeThatReadsAs0WithoutHoldingItIsQuotedAsStored)
{
    // Stored by another program; the document reads each as 0. A number
    // beyond 32 bits is quoted as the coil data dialog shows it, a text with
    // no number in quotation marks; a NULL reads 0 by rule and is named so.
    struct Case {
        const char* column;
        const char* stored;
        QString message;
        int field = 0; // the coil data dialog's field that shows the same, if any
    } cases[] = {
        {"NUMRANGHI", "4294967302", "This coil has 4294967302 rows; rows must be from 1 to 100." + kOpenedWithoutGrid,
         CDlgBatinfo::IDC_ROWS},
        {"NUMTUBI", "-99999999999",
         "This coil has -99999999999 tubes per row; tubes must be from 1 to 1000." + kOpenedWithoutGrid,
         CDlgBatinfo::IDC_TUBES},
        {"NUMQUAMBORI", "'4294967302 circuits'",
         "This coil has 4294967302 circuits; circuits must be from 1 to 48 (rows x tubes)." + kCorrectIt,
         CDlgBatinfo::IDC_CIRCUITS},
        {"NUMRANGHI", "'abc'", "This coil has \"abc\" rows; rows must be from 1 to 100." + kOpenedWithoutGrid},
        {"NUMTUBI", "''", "This coil has \"\" tubes per row; tubes must be from 1 to 1000." + kOpenedWithoutGrid},
        {"NUMQUAMBORI", "X'616263'",
         "This coil has \"abc\" circuits; circuits must be from 1 to 48 (rows x tubes)." + kCorrectIt},
        {"NUMRANGHI", "NULL", "This coil has 0 rows; rows must be from 1 to 100." + kOpenedWithoutGrid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        db.exec("DELETE FROM TIPI_BATTERIE");
        const int coil = db.addCoil(4, 12, 6, 1);
        // The stored value is spliced into the SQL as written, so it keeps its SQL type: an
        // integer, a text, a blob or NULL.
        db.exec(QString("UPDATE TIPI_BATTERIE SET %1 = %2 WHERE IDBATTERIA = %3").arg(c.column, c.stored).arg(coil));
        boxes.shown.clear();
        OpenThroughTheSearch();
        ASSERT_EQ(doc.m_coilId, coil);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, c.message);
        // Cases with no field in the coil data dialog end with the box.
        if (c.field == 0)
            continue;

        QString shown;
        // shown is captured by reference; the callback runs inside OnCoilInformation, before shown
        // is read.
        WhenShown<CDlgBatinfo>([&](CDlgBatinfo& dialog) { shown = TextOf(dialog.GetDlgItem(c.field)); });
        view.OnCoilInformation();
        // The box and the dialog quote the same value: the message begins with the dialog's text,
        // such as 4294967302 for rows.
        EXPECT_TRUE(c.message.startsWith("This coil has " + shown + " ")) << shown.toStdString();
    }
}

TEST_F(CoilDialogCommandsTest, CoilCorrectedThroughCoilInformationShowsItsGrid)
{
    // 100000 rows is beyond 1 to 100, so the coil opens without its grid and with a 100 x 100
    // total size.
    const int coil = db.addCoil(100000, 12, 6, 1);
    OpenThroughTheSearch();
    ASSERT_EQ(doc.m_coilId, coil);
    ASSERT_EQ(view.GetTotalSize(), QSize(100, 100));

    WhenShown<CDlgBatinfo>([](CDlgBatinfo& dialog) {
        // Only the row count changes, to 4, which brings it into range.
        static_cast<QLineEdit*>(dialog.GetDlgItem(CDlgBatinfo::IDC_ROWS))->setText("4");
        dialog.OnSave();
    });
    view.OnCoilInformation();
    EXPECT_EQ(db.scalar(QString("SELECT NUMRANGHI FROM TIPI_BATTERIE WHERE IDBATTERIA = %1").arg(coil)), "4");
    // Saving lays the view out again with the extents a 4 x 12 coil has at the standard zoom.
    EXPECT_EQ(view.GetTotalSize(), LayoutGeometry::StandardExtents(4, 12, 1));
}

TEST_F(CoilDialogCommandsTest, ViewFollowsANewCoilOrANewSizeAndKeepsItsZoomOtherwise)
{
    // A coil of 4 rows by 12 tubes is open and zoomed in; the coil dialogs
    // then add a coil, or save this one, with the size of each case.
    struct Case {
        const char* what;
        bool newCoil;
        int rows;
        int tubes;
        bool laidOutAgain;
    } cases[] = {
        {"Add new circuit layout", true, 10, 40, true},
        {"Save with more rows", false, 10, 12, true},
        {"Save with more tubes", false, 4, 40, true},
        {"Save with fewer rows and tubes", false, 2, 5, true},
        {"Save with the same size", false, 4, 12, false},
    };
    view.resize(400, 300);
    view.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.exec("DELETE FROM TIPI_BATTERIE");
        // Each case starts from a freshly added 4 x 12 coil opened through the search.
        const int first = db.addCoil(4, 12, 6, 1);
        OpenThroughTheSearch();
        ASSERT_EQ(doc.m_coilId, first);
        // Zooming in to 1.25 lets a kept zoom be told apart from the standard 1.0.
        view.ZoomInAt(QPoint(0, 0), 1.25f);

        // c is captured by reference; the callback runs within this iteration, inside OnNewCoil or
        // OnCoilInformation.
        WhenShown<CDlgBatinfo>([&c](CDlgBatinfo& dialog) {
            const std::pair<int, QString> fields[] = {
                {CDlgBatinfo::IDC_ROWS, QString::number(c.rows)}, {CDlgBatinfo::IDC_TUBES, QString::number(c.tubes)},
                {CDlgBatinfo::IDC_CIRCUITS, "4"}, {CDlgBatinfo::IDC_LENGTH, "900"},
                {CDlgBatinfo::IDC_FIN_PITCH, "2.1"}};
            for (const auto& [id, text] : fields)
                SetText(dialog.GetDlgItem(id), text);
            if (c.newCoil)
                dialog.OnAddCircuitLayout();
            else
                dialog.OnSave();
        });
        if (c.newCoil)
            view.OnNewCoil();
        else
            view.OnCoilInformation();
        ASSERT_EQ(doc.m_rowCount, c.rows);
        ASSERT_EQ(doc.m_tubeCount, c.tubes);
        // Only Add new circuit layout gives a coil of its own id.
        EXPECT_EQ(doc.m_coilId != first, c.newCoil);

        if (!c.laidOutAgain) {
            // An unchanged size keeps the zoom the user set.
            EXPECT_FLOAT_EQ(view.GetZoomScale(), 1.25f);
            continue;
        }
        // The standard zoom, as opening the coil gives: the whole coil can
        // be scrolled to, down to its last tube.
        const QSize extents = LayoutGeometry::StandardExtents(c.rows, c.tubes, doc.m_staggered);
        EXPECT_EQ(view.GetTotalSize(), extents);
        EXPECT_FLOAT_EQ(view.GetZoomScale(), 1.0f);
        // Each scroll range is the extent less the viewport, never below 0: extents 200 high in a
        // viewport 280 high give a maximum of 0.
        EXPECT_EQ(view.verticalScrollBar()->maximum(),
                  std::max(0, extents.height() - view.viewport()->height()));
        EXPECT_EQ(view.horizontalScrollBar()->maximum(),
                  std::max(0, extents.width() - view.viewport()->width()));
    }
}
