// A user's whole way through the running program: start it on a coil
// database, create a coil type in the coil data dialog, find and open it in
// the search dialog, draw one circuit by clicking its tubes, and see the
// circuit in COORDINATE, the coil in the title and the counts in the panes.
// Everything goes through the real main window, its menu, keys, dialogs and
// the layout view, by key presses and mouse clicks.

#include "AppTestSupport.h"

#include "controls/CDAOCombo.h"
#include "controls/KeyTyping.h"
#include "data/CVumoDoc.h"
#include "dialogs/CDlgBatinfo.h"
#include "dialogs/CDlgRicercaBat.h"
#include "layout_view/CQuamboroView.h"
#include "layout_view/LayoutGeometry.h"
#include "platform/framework/CStatusBar.h"
#include "res/Resource.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace {

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A left click at a point of the widget.
void Click(QWidget* widget, QPoint at)
{
    SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

// Deletes what an edit holds, as with End and Backspace, and types the text.
void Retype(QWidget* edit, const QString& text)
{
    PressKey(edit, Qt::Key_End);
    for (int n = static_cast<QLineEdit*>(edit)->text().size(); n > 0; --n)
        PressKey(edit, Qt::Key_Backspace, QStringLiteral("\b"));
    TypeText(edit, text);
}

// Moves a combo box's selection with the arrow keys until it shows the text.
void Choose(QWidget* widget, const QString& text)
{
    auto* combo = static_cast<CDAOCombo*>(widget);
    for (int tries = combo->count(); tries > 0 && combo->GetSelectedText() != text; --tries)
        PressKey(combo, combo->findText(text) > combo->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
}

class EndToEnd : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // A coil type of the same size but in line, with a circuit of its own:
        // the search shows it beside the new one, and opening the wrong one
        // would show its circuit. In line, it is no twin of the new coil.
        otherCoil = database.addCoil(3, 10, 4, 1, 2);
        database.exec(QStringLiteral("INSERT INTO COORDINATE (IDBATTERIA, NUMCIRC, X, Y) VALUES "
                                     "(%1, 1, 1, 1), (%1, 1, 2, 1)")
                          .arg(otherCoil));
        database.addCoil(2, 8, 2);
    }

    // Runs `act` on the modal dialog of type Dialog once the event loop shows
    // it; whatever happens, the dialog does not stay open.
    template <class Dialog>
    void WhenShown(std::function<void(Dialog&)> act)
    {
        QTimer::singleShot(0, [act] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* dialog = qobject_cast<Dialog*>(modal);
            if (dialog)
                act(*dialog);
            else
                ADD_FAILURE() << "the expected dialog is not the modal window";
            if (dialog && dialog->IsRunning()) {
                ADD_FAILURE() << "the dialog stayed open";
                dialog->EndDialog(IDCANCEL);
            } else if (!dialog) {
                if (auto* other = qobject_cast<QDialog*>(modal))
                    other->done(IDCANCEL);
            }
        });
    }

    QAction* MenuItem(const QString& text) const
    {
        for (QAction* popup : frame->menuBar()->actions())
            for (QAction* item : popup->menu()->actions())
                if (item->text() == text)
                    return item;
        return nullptr;
    }

    // Lets the event loop go idle once, as between a user's actions: the
    // frame's idle update of title, panes and buttons runs.
    static void Idle()
    {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // The centre of a stored tube (X, Y) in the view's client coordinates.
    QPoint TubeCentre(int x, int y) const
    {
        const CVumoDoc& doc = *view->GetDocument();
        QPoint point = LayoutGeometry(doc.m_rowCount, doc.m_tubeCount, doc.m_staggered, doc.m_staggerSide)
                           .LinePoint(x, y);
        view->LogicalToDevice(&point, 1);
        return point;
    }

    QString PaneText(unsigned id) const
    {
        CStatusBar* panes = frame->StatusBar();
        return panes->GetPaneText(panes->CommandToIndex(id));
    }

    int otherCoil = 0;
    CMainFrame* frame = nullptr;
    CQuamboroView* view = nullptr;
};

TEST_F(EndToEnd, NewCoilOpenedFromTheSearchAndACircuitDrawnByClicks)
{
    ASSERT_TRUE(theApp.InitInstance());
    frame = Frame();
    ASSERT_NE(frame, nullptr);
    view = dynamic_cast<CQuamboroView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    frame->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(frame->isActiveWindow());

    // File New with Ctrl+N: the coil data dialog in new-coil mode.
    WhenShown<CDlgBatinfo>([](CDlgBatinfo& dialog) {
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.GetDlgItem(CDlgBatinfo::IDC_ADD_CIRCUIT_LAYOUT)->isVisible());
        Retype(dialog.GetDlgItem(CDlgBatinfo::IDC_DESCRIPTION), QStringLiteral("Evaporatore 3x10"));
        Retype(dialog.GetDlgItem(CDlgBatinfo::IDC_ROWS), QStringLiteral("3"));
        Retype(dialog.GetDlgItem(CDlgBatinfo::IDC_TUBES), QStringLiteral("10"));
        Retype(dialog.GetDlgItem(CDlgBatinfo::IDC_CIRCUITS), QStringLiteral("4"));
        Retype(dialog.GetDlgItem(CDlgBatinfo::IDC_LENGTH), QStringLiteral("1200"));
        Retype(dialog.GetDlgItem(CDlgBatinfo::IDC_FIN_PITCH), QStringLiteral("2,1"));
        Choose(dialog.GetDlgItem(CDlgBatinfo::IDC_CONNECTION_POSITION), QStringLiteral("2A"));
        Choose(dialog.GetDlgItem(CDlgBatinfo::IDC_HEADER_POSITION), QStringLiteral("Opposite side"));
        auto* add = static_cast<QPushButton*>(dialog.GetDlgItem(CDlgBatinfo::IDC_ADD_CIRCUIT_LAYOUT));
        Click(add, add->rect().center());
    });
    PressKey(QApplication::focusWidget(), Qt::Key_N, QString(), Qt::ControlModifier);

    const int coil = database.scalar("SELECT MAX(IDBATTERIA) FROM TIPI_BATTERIE").toInt();
    ASSERT_GT(coil, otherCoil + 1) << "no coil type was added";
    EXPECT_EQ(database.scalar(QStringLiteral("SELECT DESCRIZIONE || '|' || NUMRANGHI || '|' || NUMTUBI || '|' || "
                                             "NUMQUAMBORI || '|' || LUNGHEZZA || '|' || POSATTACCHI || '|' || "
                                             "POSCOLLETTORE || '|' || SFALSATA || '|' || PASALETTE FROM TIPI_BATTERIE WHERE "
                                             "IDBATTERIA = %1")
                                  .arg(coil)),
              QStringLiteral("Evaporatore 3x10|3|10|4|1200|2|2|1|2.1"));
    ASSERT_EQ(boxes.shown.size(), 1u) << "only the confirmation of the new coil";
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Confirm the addition of a new circuit layout?"));

    // File Open from the menu: filter by the coil's size, pick its row, OK.
    QAction* open = MenuItem(QStringLiteral("&Open...\tCtrl+O"));
    ASSERT_NE(open, nullptr);
    WhenShown<CDlgRicercaBat>([coil](CDlgRicercaBat& dialog) {
        CGXOfferWnd& grid = dialog.m_grid;
        // The set-up headers wrap onto two lines and are shown whole.
        EXPECT_GE(grid.horizontalHeader()->height(), 2 * grid.horizontalHeader()->fontMetrics().height());
        Retype(dialog.GetDlgItem(CDlgRicercaBat::IDC_ROWS), QStringLiteral("3"));
        Retype(dialog.GetDlgItem(CDlgRicercaBat::IDC_TUBES), QStringLiteral("10"));
        Retype(dialog.GetDlgItem(CDlgRicercaBat::IDC_CIRCUITS), QStringLiteral("4"));
        auto* filter = static_cast<QPushButton*>(dialog.GetDlgItem(CDlgRicercaBat::IDC_FILTER));
        Click(filter, filter->rect().center());

        ASSERT_EQ(grid.GetRowCount(), 2) << "the two coil types of 3 x 10 with 4 circuits";
        // The row that OK would load is the one shown selected.
        EXPECT_TRUE(grid.selectionModel()->isRowSelected(0, QModelIndex()));
        int row = 1;
        while (row <= grid.GetRowCount() && grid.GetValueRowCol(row, 1).toInt() != coil)
            ++row;
        ASSERT_LE(row, grid.GetRowCount());
        const QRect cell = grid.visualRect(grid.model()->index(row - 1, 1));
        ASSERT_TRUE(grid.viewport()->rect().contains(cell.center()));
        Click(grid.viewport(), cell.center());

        auto* ok = static_cast<QPushButton*>(dialog.GetDlgItem(IDOK));
        Click(ok, ok->rect().center());
    });
    open->trigger();

    CVumoDoc* doc = view->GetDocument();
    ASSERT_EQ(doc->m_coilId, coil);
    ASSERT_EQ(doc->m_circuitCount, 4);
    EXPECT_TRUE(doc->m_circuits.empty());

    // Three rows of ten tubes in four circuits of eight (header on the
    // opposite side): the eighth click stores the circuit.
    const std::vector<QPoint> tubes{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {2, 2}, {1, 2}, {1, 3}, {2, 3}};
    QString expected;
    for (const QPoint& tube : tubes) {
        const QPoint at = TubeCentre(tube.x(), tube.y());
        ASSERT_TRUE(view->viewport()->rect().contains(at)) << "tube " << tube.x() << "," << tube.y() << " off screen";
        Click(view->viewport(), at);
        expected += QStringLiteral("%1:1:%2,%3 ").arg(coil).arg(tube.x()).arg(tube.y());
    }
    EXPECT_EQ(database.scalar(QStringLiteral("SELECT group_concat(IDBATTERIA || ':' || NUMCIRC || ':' || X || ',' || "
                                             "Y, ' ') FROM (SELECT * FROM COORDINATE WHERE IDBATTERIA <> %1 "
                                             "ORDER BY IDCOORDINATA)")
                                  .arg(otherCoil)),
              expected.trimmed());
    EXPECT_EQ(database.count(QStringLiteral("SELECT COUNT(*) FROM COORDINATE WHERE IDBATTERIA = %1").arg(otherCoil)),
              2);
    EXPECT_EQ(view->m_tubesToPlace, 0);

    Idle();
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Batteria Evaporatore 3x10"));
    EXPECT_EQ(PaneText(ID_INDICATOR_ROWS), QStringLiteral("NR:3"));
    EXPECT_EQ(PaneText(ID_INDICATOR_TUBES), QStringLiteral("NT:10"));
    EXPECT_EQ(PaneText(ID_INDICATOR_CIRCUITS), QStringLiteral("NC:1/4"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(boxes.shown.size(), 1u);

    // Two tubes of a second circuit, then File Open with Ctrl+O: the tubes
    // clicked so far are stored as a circuit before the search dialog shows.
    Click(view->viewport(), TubeCentre(3, 3));
    Click(view->viewport(), TubeCentre(3, 4));
    ASSERT_NE(view->m_tubesToPlace, 0);
    frame->activateWindow();
    QApplication::processEvents();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    const QString secondCircuit = QStringLiteral("SELECT group_concat(X || ',' || Y, ' ') FROM (SELECT * FROM "
                                                 "COORDINATE WHERE IDBATTERIA = %1 AND NUMCIRC = 2 ORDER BY "
                                                 "IDCOORDINATA)")
                                      .arg(coil);
    WhenShown<CDlgRicercaBat>([&](CDlgRicercaBat& dialog) {
        EXPECT_EQ(database.scalar(secondCircuit), QStringLiteral("3,3 3,4"));
        auto* cancel = static_cast<QPushButton*>(dialog.GetDlgItem(IDCANCEL));
        Click(cancel, cancel->rect().center());
    });
    PressKey(QApplication::focusWidget(), Qt::Key_O, QString(), Qt::ControlModifier);
    EXPECT_EQ(view->m_tubesToPlace, 0);
    EXPECT_EQ(doc->m_coilId, coil);
    EXPECT_EQ(doc->m_circuits.size(), 2u);
    EXPECT_EQ(database.scalar(secondCircuit), QStringLiteral("3,3 3,4"));
    EXPECT_EQ(boxes.shown.size(), 1u);
}

} // namespace
