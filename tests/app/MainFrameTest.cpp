// The main window as the user sees it: title, status panes, tooltips,
// toolbar order, and the menu, toolbar and keys reaching the layout view;
// and the icon and title every window of the program shows.

#include "AppTestSupport.h"

#include "app/ApplicationResources.h"
#include "data/CVumoDoc.h"
#include "dialogs/CDlgBatinfo.h"
#include "dialogs/CDlgConfig.h"
#include "dialogs/CDlgRicercaBat.h"
#include "layout_view/CDlgAntStampa.h"
#include "layout_view/CQuamboroView.h"
#include "platform/framework/CSingleDocTemplate.h"
#include "platform/framework/CStatusBar.h"
#include "platform/framework/CToolBar.h"
#include "res/Resource.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace {

// The layout view with handlers for the commands whose own handlers are not
// yet there; it records what reached it.
class ReceivingLayoutView : public CQuamboroView {
public:
    // The caller's vector is kept by pointer, so every id that reaches a handler lands in the
    // fixture's received list, which must outlive the view.
    ReceivingLayoutView(QWidget* parent, std::vector<unsigned>* received) : CQuamboroView(parent), m_received(received)
    {
        // Each id is mapped as a range of one. All five share one handler that only records the
        // id, so the test sees which commands arrived and in what order.
        for (unsigned id : {ID_FILE_NEW, ID_FILE_OPEN, ID_COIL_INFORMATION, ID_FINISH_CIRCUIT, ID_REMOVE_LAST_TUBE})
            MapCommandRange(id, id, &ReceivingLayoutView::OnReceived);
        // Coil information is enabled here with no coil open, so that its route
        // is tested; key C keeps the view's own rule.
        MapUpdateCommand(ID_COIL_INFORMATION, &ReceivingLayoutView::OnUpdateEnabled);
    }

private:
    void OnReceived(unsigned id) { m_received->push_back(id); }
    void OnUpdateEnabled(CCmdUI* pCmdUI) { pCmdUI->Enable(true); }
    std::vector<unsigned>* m_received;
};

class MainFrameTest : public AppFixture {
protected:
    // Every test calls this first. It registers the resources, then builds a single-document
    // template whose view factory captures the fixture, so the view it makes records into
    // received. The ASSERTs end the test if no document, frame or view comes out.
    void Open()
    {
        ApplicationResources::Register();
        docTemplate = std::make_unique<CSingleDocTemplate>(
            IDR_MAINFRAME, [] { return new CVumoDoc; }, [] { return new CMainFrame; },
            [this](QWidget* parent) -> CView* { return new ReceivingLayoutView(parent, &received); });
        ASSERT_NE(docTemplate->OpenDocumentFile(), nullptr);
        frame = dynamic_cast<CMainFrame*>(docTemplate->GetFrame());
        ASSERT_NE(dynamic_cast<ReceivingLayoutView*>(frame->GetActiveView()), nullptr);
        ASSERT_NE(frame, nullptr);
        document = frame->GetActiveCoilDocument();
        ASSERT_NE(document, nullptr);
    }
    void TearDown() override
    {
        docTemplate.reset();
        AppFixture::TearDown();
    }

    // Looks one level deep, at the items of each top-level popup. It compares the whole text,
    // ampersand, tab and shortcut included, as in the Open item below. The first match is
    // returned, or nullptr if none.
    QAction* MenuItem(const QString& text) const
    {
        for (QAction* popup : frame->menuBar()->actions())
            for (QAction* item : popup->menu()->actions())
                if (item->text() == text)
                    return item;
        return nullptr;
    }
    // Sends only a press, no release, to whichever widget has the focus, so the frame must be
    // active first.
    void Key(QKeyCombination key)
    {
        QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }

    std::unique_ptr<CSingleDocTemplate> docTemplate;
    CMainFrame* frame = nullptr;
    CVumoDoc* document = nullptr;
    std::vector<unsigned> received;
};

TEST_F(MainFrameTest, TitleFollowsTheCoilDescription)
{
    Open();
    struct Case {
        QString description;
        QString title;
    };
    // An empty description gives the application's title; otherwise "Batteria " goes before the
    // text as it stands, so a leading blank shows as two spaces.
    for (const Case& c : {Case{"", "Quambori"}, Case{"BT 4x12", "Batteria BT 4x12"},
                          Case{" lead blank", "Batteria  lead blank"}}) {
        document->m_description = c.description;
        // The title is read after an idle update, the pass in which the frame takes up the
        // document's description.
        frame->OnIdleUpdateCmdUI();
        EXPECT_EQ(frame->windowTitle(), c.title);
    }
}

TEST_F(MainFrameTest, PanesShowRowsTubesAndCircuitsLaidOutOfDeclared)
{
    const int coil = database.addCoil(4, 12, 6);
    // Two circuits, numbered 1 and 2, with two points each: LoadCircuits yields two of the six
    // declared, hence the pane NC:2/6.
    database.exec(QStringLiteral("INSERT INTO COORDINATE (IDBATTERIA, NUMCIRC, X, Y) VALUES "
                                 "(%1, 1, 1, 1), (%1, 1, 2, 1), (%1, 2, 1, 2), (%1, 2, 2, 2)")
                      .arg(coil));
    Open();
    document->m_rowCount = 4;
    document->m_tubeCount = 12;
    document->m_circuitCount = 6;
    document->OpenCoil(coil);
    document->LoadCircuits();
    ASSERT_EQ(document->m_circuits.size(), 2u);

    frame->OnIdleUpdateCmdUI();
    CStatusBar* panes = frame->StatusBar();
    EXPECT_EQ(panes->GetPaneText(panes->CommandToIndex(ID_INDICATOR_ROWS)), QStringLiteral("NR:4"));
    EXPECT_EQ(panes->GetPaneText(panes->CommandToIndex(ID_INDICATOR_TUBES)), QStringLiteral("NT:12"));
    EXPECT_EQ(panes->GetPaneText(panes->CommandToIndex(ID_INDICATOR_CIRCUITS)), QStringLiteral("NC:2/6"));
}

TEST_F(MainFrameTest, AfterDeleteCoilTitleAndPanesShowNoCoilAsAtStartUp)
{
    const int coil = database.addCoil(6, 8, 4);
    database.exec(QStringLiteral("UPDATE TIPI_BATTERIE SET DESCRIZIONE = 'BT 6x8' WHERE IDBATTERIA = %1; "
                                 "INSERT INTO COORDINATE (IDBATTERIA, NUMCIRC, X, Y) VALUES (%1, 1, 1, 1)")
                      .arg(coil));
    Open();
    // Opened as the search opens it, so that the document holds the coil as stored.
    ChooseInTheSearch(coil);
    // The search dialog runs modally and opens the coil chosen above, filling the document's id
    // and description.
    CDlgRicercaBat(*document).DoModal();
    ASSERT_EQ(document->m_coilId, coil);
    frame->OnIdleUpdateCmdUI();
    ASSERT_EQ(frame->windowTitle(), QStringLiteral("Batteria BT 6x8"));

    // Delete must report the command handled and remove the coil's row. The idle update after it
    // has to bring back the start-up title and all-zero panes.
    EXPECT_TRUE(frame->ExecuteCommand(ID_DELETE_COIL));
    EXPECT_EQ(database.count(QStringLiteral("SELECT COUNT(*) FROM TIPI_BATTERIE WHERE IDBATTERIA = %1").arg(coil)), 0);
    frame->OnIdleUpdateCmdUI();
    CStatusBar* panes = frame->StatusBar();
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Quambori"));
    EXPECT_EQ(panes->GetPaneText(panes->CommandToIndex(ID_INDICATOR_ROWS)), QStringLiteral("NR:0"));
    EXPECT_EQ(panes->GetPaneText(panes->CommandToIndex(ID_INDICATOR_TUBES)), QStringLiteral("NT:0"));
    EXPECT_EQ(panes->GetPaneText(panes->CommandToIndex(ID_INDICATOR_CIRCUITS)), QStringLiteral("NC:0/0"));
}

TEST_F(MainFrameTest, WithoutADocumentPanesShowZeroAndTitleTheApplication)
{
    Open();
    // With no active view the frame reads no document, so the row count and description set next
    // must not show. The pane stays NR:0 and the title is the program name rather than the no-coil
    // title.
    frame->SetActiveView(nullptr, false);
    document->m_rowCount = 4;
    document->m_description = QStringLiteral("BT");
    frame->OnIdleUpdateCmdUI();
    EXPECT_EQ(frame->StatusBar()->GetPaneText(4), QStringLiteral("NR:0"));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("SPIRENCO"));
}

TEST_F(MainFrameTest, TooltipsOfTheFrameThenOfTheStringTable)
{
    Open();
    QString text;
    // The frame has its own text for the zoom id. For the id below it has none and returns false,
    // leaving the toolbar to take its text from the string table.
    EXPECT_TRUE(frame->OnToolTipText(ID_ZOOM_IN, text));
    EXPECT_EQ(text, QStringLiteral("Aumenta zoom"));
    EXPECT_FALSE(frame->OnToolTipText(32777, text));

    CToolBar* bar = frame->ToolBar();
    EXPECT_EQ(bar->FindButton(ID_ZOOM_IN)->toolTip(), QStringLiteral("Aumenta zoom"));
    EXPECT_EQ(bar->FindButton(ID_BEND_VIEW)->toolTip(), QStringLiteral("Vista posteriore"));
    EXPECT_EQ(bar->FindButton(ID_FILE_OPEN)->toolTip(), QStringLiteral("Open"));
    EXPECT_EQ(bar->FindButton(ID_FILE_OPEN)->statusTip(), QStringLiteral("Open an existing document"));
}

TEST_F(MainFrameTest, ToolbarHoldsTheButtonsInOrder)
{
    Open();
    std::vector<unsigned> order;
    // Separators are recorded as 0 and every button by the command id in its spirencoCommandId
    // property, so the list below reads left to right with 0 for each gap.
    for (QAction* action : frame->ToolBar()->actions())
        order.push_back(action->isSeparator() ? 0 : action->property("spirencoCommandId").toUInt());
    EXPECT_EQ(order, (std::vector<unsigned>{57600, 0, 57601, 32792, 32799, 0, 32805, 0, 57609, 57607, 0, 32772,
                                            32773, 32774, 32775, 32779, 0, 32783, 57664}));
    EXPECT_EQ(frame->ToolBar()->iconSize(), QSize(19, 15));
}

TEST_F(MainFrameTest, MenuToolbarAndKeysReachTheLayoutView)
{
    Open();
    // Activating the window and processing events puts the focus in it, where the key events are
    // sent.
    frame->activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(frame->isActiveWindow());

    Key(Qt::CTRL | Qt::Key_N);
    Key(Qt::CTRL | Qt::Key_O);
    // Escape reaches the view as ID_FINISH_CIRCUIT, the third entry expected; the two C keys add
    // nothing.
    Key(QKeyCombination(Qt::Key_Escape));
    Key(QKeyCombination(Qt::Key_C)); // the view's update handler: only while drawing
    Key(Qt::CTRL | Qt::Key_C);       // copy has no handler: nothing happens
    // The toolbar button and the menu item take the same route as the keys, adding the fourth and
    // fifth entries.
    frame->ToolBar()->FindButton(ID_FILE_OPEN)->trigger();
    QAction* information = MenuItem(QStringLiteral("Coil information..."));
    ASSERT_NE(information, nullptr);
    information->trigger();

    EXPECT_EQ(received, (std::vector<unsigned>{ID_FILE_NEW, ID_FILE_OPEN, ID_FINISH_CIRCUIT, ID_FILE_OPEN,
                                               ID_COIL_INFORMATION}));
}

TEST_F(MainFrameTest, MenuShowsTheItemsOfTheMainWindow)
{
    Open();
    QStringList popups;
    for (QAction* popup : frame->menuBar()->actions())
        popups << popup->text();
    EXPECT_EQ(popups, (QStringList{"&File", "&Actions", "&Show", "&?"}));
    ASSERT_NE(MenuItem(QStringLiteral("&Open...\tCtrl+O")), nullptr);
    EXPECT_TRUE(MenuItem(QStringLiteral("&Save\tCtrl+S"))->isChecked());

    QMenu* show = frame->menuBar()->actions().at(2)->menu();
    // The Show popup is told it is about to open, so its items are read as an opened menu shows
    // them.
    emit show->aboutToShow();
    EXPECT_TRUE(MenuItem(QStringLiteral("Toolbar"))->isChecked());
    EXPECT_TRUE(MenuItem(QStringLiteral("Status bar"))->isEnabled());
}

TEST_F(MainFrameTest, EveryWindowShowsTheProgramsIconAndADialogWithoutCaptionItsTitle)
{
    Open();
    // QIcon has no equality, so icons are compared as 32-pixel images.
    const QImage icon = frame->windowIcon().pixmap(32).toImage();
    ASSERT_FALSE(icon.isNull());
    document->m_newCoilMode = 1;
    CDlgBatinfo coilData(*document, frame);
    CDlgRicercaBat search(*document, frame);
    CDlgAntStampa printOptions(*document, frame);
    CDlgConfig databaseFolder(frame);
    // The four dialogs are built with the frame as parent. Each must carry the same icon, and a
    // failure names the dialog by its title.
    for (CDialog* dialog : std::initializer_list<CDialog*>{&coilData, &search, &printOptions, &databaseFolder})
        EXPECT_EQ(dialog->windowIcon().pixmap(32).toImage(), icon) << dialog->windowTitle().toStdString();
    EXPECT_EQ(coilData.windowTitle(), "SPIRENCO");
}

TEST_F(MainFrameTest, RightClickOnTheToolbarOpensNoMenu)
{
    Open();
    frame->activateWindow();
    QApplication::processEvents();
    QStringList menuShown;
    // A zero-delay timer fires once events are processed, even inside a popup's own loop. It
    // records any popup's items and closes it, so an opened menu neither blocks the test nor goes
    // unseen.
    QTimer::singleShot(0, [&menuShown] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* item : menu->actions())
                menuShown << item->text();
            menu->close();
        }
    });
    CToolBar* bar = frame->ToolBar();
    // A point two pixels in from the bar's right edge, halfway down, lies on the bar itself.
    const QPoint inside(bar->width() - 2, bar->height() / 2);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, inside, bar->mapToGlobal(inside));
    QApplication::sendEvent(bar, &rightClick);
    QApplication::processEvents();
    EXPECT_EQ(menuShown, QStringList());
    EXPECT_TRUE(bar->isVisible());
}

} // namespace
