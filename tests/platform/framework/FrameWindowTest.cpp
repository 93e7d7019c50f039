// The frame built from resources: menus updated when they open, keys acting
// as the frame's accelerators before the focused view, toolbar buttons and
// status panes updated when idle, prompts in the message pane; and the
// template's new-document step in its order.

#include "ShellTestTargets.h"

#include "platform/framework/CCreateContext.h"
#include "platform/framework/CSingleDocTemplate.h"
#include "platform/framework/CStatusBar.h"
#include "platform/framework/CToolBar.h"
#include "platform/framework/ModuleResources.h"
#include "res/Resource.h"
#include "support/MessageBoxRecorder.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <gtest/gtest.h>

namespace {

// One resource id names the menu, the accelerator table and the toolbar, so the template finds all
// three through it.
constexpr unsigned kFrameResource = 9128;

void RegisterTestResources()
{
    using Item = ModuleResources::MenuItem;
    // The newline splits a command string into its status prompt and its tooltip; the prompt test
    // expects "Zoom in" in the message pane and "Zoom in tip" as the button's tooltip.
    ModuleResources::AddString(AFX_IDS_IDLEMESSAGE, QStringLiteral("Ready"));
    ModuleResources::AddString(ID_ZOOM_IN, QStringLiteral("Zoom in\nZoom in tip"));
    ModuleResources::AddString(ID_INDICATOR_ROWS, QStringLiteral("XXXXX"));
    // An empty Item is a separator. Save carries the only true flag, and the menu test expects
    // Save to show checked even though no target handles it.
    ModuleResources::AddMenu(kFrameResource,
                             {Item{0, "&Actions", false,
                                   {Item{ID_ZOOM_IN, "Z&oom in", false, {}}, Item{}, Item{ID_BEND_VIEW, "Bend view", false, {}},
                                    Item{ID_FILE_SAVE, "&Save\tCtrl+S", true, {}}}}});
    // Escape and C map to commands that tests give the view a handler for. Ctrl+N maps to
    // ID_FILE_NEW, which no test target handles.
    ModuleResources::AddAccelerators(kFrameResource, {{QKeySequence(Qt::Key_Escape), ID_FINISH_CIRCUIT},
                                                      {QKeySequence(Qt::Key_C), ID_REMOVE_LAST_TUBE},
                                                      {QKeySequence(Qt::CTRL | Qt::Key_N), ID_FILE_NEW}});
    // The 0 in the id list is a separator. The 38-pixel strip holds one 19-pixel image for each of
    // the two real buttons (2 × 19 = 38).
    ModuleResources::AddToolBar(kFrameResource, {QSize(19, 15),
                                                 {ID_ZOOM_IN, 0, ID_BEND_VIEW},
                                                 [] {
                                                     QPixmap strip(38, 15);
                                                     strip.fill(Qt::gray);
                                                     return strip;
                                                 }});
}

// A frame made by the template from the test resources, with one test view.
class FrameTest : public ::testing::Test {
protected:
    // Each factory stores what it builds in the fixture so tests can reach it. The document logs
    // its own construction through TestDocument, but TestView does not, so the view factory writes
    // "view constructed" itself.
    void SetUp() override
    {
        RegisterTestResources();
        docTemplate = std::make_unique<CSingleDocTemplate>(
            kFrameResource, [this] { return document = new TestDocument(&log); },
            [this] {
                frame = new TestFrame("frame", &log);
                return frame;
            },
            [this](QWidget* parent) -> CView* {
                log.push_back("view constructed");
                return view = new TestView("view", &log, parent);
            });
    }

    // After the template opens a document, the bars are added under their standard ids. Events are
    // processed so activation settles, and the log is then cleared so each test sees only its own
    // calls.
    void Open()
    {
        ASSERT_NE(docTemplate->OpenDocumentFile(), nullptr);
        toolBar = new CToolBar(frame, AFX_IDW_TOOLBAR);
        ASSERT_TRUE(toolBar->LoadToolBar(kFrameResource));
        frame->addToolBar(toolBar);
        statusBar = new CStatusBar(frame, AFX_IDW_STATUS_BAR);
        // Pane 0 is the separator, which the prompt test reads as the message pane. Pane 1 is the
        // rows indicator, whose text is set at idle time.
        const unsigned panes[] = {ID_SEPARATOR, ID_INDICATOR_ROWS};
        ASSERT_TRUE(statusBar->SetIndicators(panes, 2));
        frame->setStatusBar(statusBar);
        frame->activateWindow();
        QApplication::processEvents();
        log.clear();
    }

    // The action is found by the start of its menu text, since only three ids are used. Any id
    // other than zoom or bend matches "&Save".
    QAction* MenuAction(unsigned id)
    {
        QMenu* menu = frame->menuBar()->actions().at(0)->menu();
        for (QAction* action : menu->actions())
            if (action->text().startsWith(id == ID_ZOOM_IN ? "Z&oom" : id == ID_BEND_VIEW ? "Bend" : "&Save"))
                return action;
        return nullptr;
    }

    // Only the first key combination of the sequence is sent, as a press event. It goes to the
    // focused widget, or to the view when nothing has focus, so the frame's accelerators are
    // tested on the same path real keys take.
    void Key(QKeySequence key)
    {
        const QKeyCombination combination = key[0];
        QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : view, &press);
    }

    CallLog log;
    TestApp application{&log};
    std::unique_ptr<CSingleDocTemplate> docTemplate;
    TestDocument* document = nullptr;
    TestFrame* frame = nullptr;
    TestView* view = nullptr;
    CToolBar* toolBar = nullptr;
    CStatusBar* statusBar = nullptr;
};

TEST_F(FrameTest, NewDocumentStepRunsInTheFrameworkOrder)
{
    ASSERT_NE(docTemplate->OpenDocumentFile(), nullptr);
    // The document exists before the frame. The frame's OnCreate builds the view, and only then
    // does OnNewDocument run, followed by activation and the title update.
    EXPECT_EQ(log, (CallLog{"document constructed", "frame create", "view constructed", "document new",
                            "frame activate", "frame title"}));
    EXPECT_EQ(view->initialUpdates, 1);
    EXPECT_EQ(application.GetMainWnd(), frame);
    EXPECT_EQ(frame->GetActiveView(), view);
    EXPECT_EQ(frame->GetActiveDocument(), document);
    EXPECT_TRUE(frame->isVisible());
}

// When OnNewDocument fails, OpenDocumentFile returns null and the template keeps neither the frame
// nor the document. The application's main window stays unset.
TEST_F(FrameTest, FailedNewDocumentLeavesNoFrame)
{
    docTemplate = std::make_unique<CSingleDocTemplate>(
        kFrameResource,
        [this] {
            auto* failing = new TestDocument(&log);
            failing->failNew = true;
            return failing;
        },
        [this] { return frame = new TestFrame("frame", &log); },
        [this](QWidget* parent) -> CView* { return new TestView("view", &log, parent); });
    EXPECT_EQ(docTemplate->OpenDocumentFile(), nullptr);
    EXPECT_EQ(application.GetMainWnd(), nullptr);
    EXPECT_EQ(docTemplate->GetFrame(), nullptr);
    EXPECT_EQ(docTemplate->GetDocument(), nullptr);
}

// Menu items take their state from update handlers run on aboutToShow. Zoom is enabled only
// because the view now handles it, and the bend check is worked out again on each show.
TEST_F(FrameTest, MenuItemsTakeTheirStateWhenTheMenuOpens)
{
    Open();
    view->Handle(ID_ZOOM_IN);
    view->Handle(ID_BEND_VIEW);
    bool bent = true;
    view->Update(ID_BEND_VIEW, [&](CCmdUI* ui) { ui->SetCheck(bent ? 1 : 0); });

    QMenu* menu = frame->menuBar()->actions().at(0)->menu();
    emit menu->aboutToShow();
    EXPECT_TRUE(MenuAction(ID_ZOOM_IN)->isEnabled());
    EXPECT_TRUE(MenuAction(ID_BEND_VIEW)->isChecked());
    // Save is shown checked, and nothing handles it.
    EXPECT_FALSE(MenuAction(ID_FILE_SAVE)->isEnabled());
    EXPECT_TRUE(MenuAction(ID_FILE_SAVE)->isChecked());

    bent = false;
    emit menu->aboutToShow();
    EXPECT_FALSE(MenuAction(ID_BEND_VIEW)->isChecked());

    // Triggering the action sends the command to the view's handler, which logs "view <id>".
    MenuAction(ID_ZOOM_IN)->trigger();
    EXPECT_EQ(log, CallLog{"view " + std::to_string(ID_ZOOM_IN)});
}

// Of the three keys only Escape runs a command. C is turned off by its update rule and Ctrl+N has
// no handler, yet none of the three reaches the view's keyPressEvent.
TEST_F(FrameTest, KeysAreTheFramesAcceleratorsBeforeTheFocusedView)
{
    Open();
    view->Handle(ID_FINISH_CIRCUIT);
    view->Handle(ID_REMOVE_LAST_TUBE);
    view->Update(ID_REMOVE_LAST_TUBE, [](CCmdUI* ui) { ui->Enable(false); });
    view->setFocus();
    ASSERT_TRUE(frame->isActiveWindow());

    Key(QKeySequence(Qt::Key_Escape));
    Key(QKeySequence(Qt::Key_C));          // disabled: nothing runs
    Key(QKeySequence(Qt::CTRL | Qt::Key_N)); // nothing maps it

    EXPECT_EQ(log, CallLog{"view " + std::to_string(ID_FINISH_CIRCUIT)});
    EXPECT_EQ(view->keys, std::vector<int>{}) << "an accelerator key does not reach the view";
}

TEST_F(FrameTest, IdleUpdateSetsButtonsAndPanes)
{
    Open();
    view->Handle(ID_ZOOM_IN);
    int rows = 4;
    frame->Update(ID_INDICATOR_ROWS, [&](CCmdUI* ui) { ui->SetText(QStringLiteral("NR:%1").arg(rows)); });

    // Idle update runs the update path for each toolbar button and status pane. Bend stays
    // disabled until a handler exists, and the frame's rule writes the row count into pane 1.
    frame->OnIdleUpdateCmdUI();
    EXPECT_TRUE(toolBar->FindButton(ID_ZOOM_IN)->isEnabled());
    EXPECT_FALSE(toolBar->FindButton(ID_BEND_VIEW)->isEnabled());
    EXPECT_EQ(statusBar->GetPaneText(1), QStringLiteral("NR:4"));

    rows = 7;
    view->Handle(ID_BEND_VIEW);
    frame->OnIdleUpdateCmdUI();
    EXPECT_TRUE(toolBar->FindButton(ID_BEND_VIEW)->isEnabled());
    EXPECT_EQ(statusBar->GetPaneText(1), QStringLiteral("NR:7"));

    log.clear();
    toolBar->FindButton(ID_ZOOM_IN)->trigger();
    EXPECT_EQ(log, CallLog{"view " + std::to_string(ID_ZOOM_IN)});
}

// Pane 0 starts with the idle message. A status-tip event with text replaces it, and an empty tip
// brings back "Ready".
TEST_F(FrameTest, PromptsGoToTheMessagePaneAndTooltipsComeFromTheStringTable)
{
    Open();
    EXPECT_EQ(statusBar->GetPaneText(0), QStringLiteral("Ready"));
    EXPECT_EQ(toolBar->FindButton(ID_ZOOM_IN)->toolTip(), QStringLiteral("Zoom in tip"));

    QStatusTipEvent hover(toolBar->FindButton(ID_ZOOM_IN)->statusTip());
    QApplication::sendEvent(frame, &hover);
    EXPECT_EQ(statusBar->GetPaneText(0), QStringLiteral("Zoom in"));
    QStatusTipEvent leave{QString()};
    QApplication::sendEvent(frame, &leave);
    EXPECT_EQ(statusBar->GetPaneText(0), QStringLiteral("Ready"));
}

TEST_F(FrameTest, ShowMenuCommandsHideAndShowTheBars)
{
    Open();
    // The command toggles the status bar. While the bar is hidden, its update leaves the check at
    // 0.
    EXPECT_TRUE(frame->ExecuteCommand(ID_VIEW_STATUS_BAR));
    EXPECT_FALSE(statusBar->isVisible());
    CCmdUI state(ID_VIEW_STATUS_BAR);
    state.DoUpdate(frame);
    EXPECT_EQ(state.GetCheck(), 0);
    EXPECT_TRUE(frame->ExecuteCommand(ID_VIEW_STATUS_BAR));
    EXPECT_TRUE(statusBar->isVisible());
}

TEST_F(FrameTest, ClosingTheMainWindowEndsTheDocument)
{
    Open();
    frame->close();
    // Closing queues the frame's deletion; flushing deferred deletes makes it happen now, so the
    // template can be seen to drop the frame and the document.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(docTemplate->GetFrame(), nullptr);
    EXPECT_EQ(docTemplate->GetDocument(), nullptr);
}

TEST_F(FrameTest, FailedFrameCreationShowsTheFrameworkMessage)
{
    docTemplate = std::make_unique<CSingleDocTemplate>(
        kFrameResource, [this] { return new TestDocument(&log); },
        [this] {
            frame = new TestFrame("frame", &log);
            // OnCreate returning -1 fails creation before OnNewDocument would run. The user then
            // gets one message box captioned with the application name.
            frame->failCreate = true;
            return frame;
        },
        [this](QWidget* parent) -> CView* { return new TestView("view", &log, parent); });
    MessageBoxRecorder boxes;
    EXPECT_EQ(docTemplate->OpenDocumentFile(), nullptr);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Failed to create empty document."));
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("SPIRENCO"));
    EXPECT_EQ(application.GetMainWnd(), nullptr);
    EXPECT_EQ(log, (CallLog{"document constructed", "frame create"})) << "the document's new step does not run";
}

} // namespace
