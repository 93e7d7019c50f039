// The split view of multi-circuit mode: the multi-circuit panel and a second
// layout view, out of sight until the mode is switched on; the switch both
// ways; commands reaching the layout view beside the panel; the panel's
// choice repainting it.

#include "AppTestSupport.h"

#include "app/ApplicationResources.h"
#include "controls/KeyTyping.h"
#include "data/CVumoDoc.h"
#include "dialogs/CDlgRicercaBat.h"
#include "dialogs/CQuamboriGasView.h"
#include "layout_view/LayoutGeometry.h"
#include "layout_view/CQuamboroView.h"
#include "platform/framework/CSingleDocTemplate.h"
#include "platform/framework/CSplitterWnd.h"
#include "res/Resource.h"
#include "support/WhenModal.h"

#include <QApplication>
#include <QScrollBar>

namespace {

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int paints = 0;
};

class SplitViewTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        coil = database.addCoil(4, 12, 6, 1, 1, 0, 2);
        ASSERT_NO_FATAL_FAILURE(OpenFrame());
        single = dynamic_cast<CQuamboroView*>(frame->GetActiveView());
        ASSERT_NE(single, nullptr);
        document->m_rowCount = 4;
        document->m_tubeCount = 12;
        document->m_circuitCount = 6;
        document->m_circuitType = 2;
        document->OpenCoil(coil);
        ASSERT_NE(frame->Splitter(), nullptr);
        panel = dynamic_cast<CQuamboriGasView*>(frame->Splitter()->GetPane(0, 0));
        beside = dynamic_cast<CQuamboroView*>(frame->Splitter()->GetPane(0, 1));
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(beside, nullptr);
    }
    // The multi-circuit mode command, as the frame routes it.
    void ToggleMode() { ASSERT_TRUE(frame->ExecuteCommand(ID_MULTI_CIRCUIT_MODE)); }
    int AddSet(const QString& description)
    {
        database.exec(QString("INSERT INTO [QUAMBORI MULTIPLI - TESTA] (IDBATTERIA, NCOLLETTORE, NCIR1, NCIR2, NCIR3, "
                              "DESCR) VALUES (%1, 1, 6, 0, 0, '%2')")
                          .arg(coil)
                          .arg(description));
        return static_cast<int>(database.count("SELECT MAX(IDMULTICIRCTESTA) FROM [QUAMBORI MULTIPLI - TESTA]"));
    }
    QRect ClientRect() const { return frame->GetClientArea()->rect(); }
    bool CommandEnabled(unsigned id)
    {
        CCmdUI state(id);
        return state.DoUpdate(frame);
    }
    void ExpectSingleView()
    {
        EXPECT_FALSE(frame->IsSplitViewShown());
        EXPECT_TRUE(single->isVisible());
        EXPECT_EQ(single->geometry(), ClientRect());
        EXPECT_TRUE(frame->Splitter()->geometry().isEmpty() || !frame->Splitter()->isVisible());
        EXPECT_EQ(frame->GetActiveView(), single);
    }
    void ExpectSplitView()
    {
        EXPECT_TRUE(frame->IsSplitViewShown());
        EXPECT_FALSE(single->isVisible());
        EXPECT_EQ(frame->Splitter()->geometry(), ClientRect());
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(panel->width(), std::max(350, panel->WholeFormWidth())); // the whole panel, never less
        EXPECT_TRUE(beside->isVisible());
    }

    CQuamboroView* single = nullptr;
    CQuamboriGasView* panel = nullptr;
    CQuamboroView* beside = nullptr;
    int coil = -1;
};

} // namespace

TEST_F(SplitViewTest, SplitViewWaitsOutOfSightWithViewsOfTheOneDocument)
{
    EXPECT_EQ(CFrameWnd::GetDlgCtrlID(frame->Splitter()), AFX_IDW_PANE_FIRST + 18u);
    EXPECT_EQ(frame->Splitter()->parentWidget(), frame->GetClientArea());
    ExpectSingleView();
    EXPECT_EQ(document->GetViews().size(), 3u);
    EXPECT_EQ(panel->GetDocument(), document);
    EXPECT_EQ(beside->GetDocument(), document);
    // Every view got its initial update: the panel's list is bound.
    EXPECT_TRUE(panel->m_comboSets.IsBound());
    // Neither the single view nor the splitter answers the switch message.
    EXPECT_EQ(single->SendMessage(UWM_SWITCH_VIEW), 0);
    EXPECT_EQ(frame->Splitter()->SendMessage(UWM_SWITCH_VIEW), 0);
    ExpectSingleView();
}

TEST_F(SplitViewTest, ModeOnShowsThePanelBesideASecondLayoutViewAndOffBringsTheSingleViewBack)
{
    AddSet("Alfa");
    ToggleMode();
    ExpectSplitView();
    EXPECT_EQ(frame->GetActiveView(), panel);
    EXPECT_EQ(panel->m_comboSets.GetSelectedText(), "Alfa");

    // A zoom button acts on the layout view beside the panel.
    ASSERT_TRUE(CommandEnabled(ID_ZOOM_IN));
    ASSERT_TRUE(frame->ExecuteCommand(ID_ZOOM_IN));
    EXPECT_EQ(beside->GetZoomMode(), 1);
    EXPECT_EQ(single->GetZoomMode(), 0);

    // Drawing left in the single view stops when it is shown again.
    single->m_tubesToPlace = 3;
    single->m_currentCircuit = {QPoint(2, 2)};
    ToggleMode();
    ExpectSingleView();
    EXPECT_EQ(single->m_tubesToPlace, 0);
    EXPECT_TRUE(single->m_currentCircuit.empty());

    // And on again.
    ToggleMode();
    ExpectSplitView();
}

TEST_F(SplitViewTest, RepeatedSwitchKeepsTheArrangementShown)
{
    frame->activateWindow();
    QApplication::processEvents();
    ToggleMode();
    // The user has clicked into the layout view beside the panel (a click
    // gives the focus as this does).
    beside->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(frame->GetActiveView(), beside);

    // The flag cleared outside any command: the toggle in the layout view
    // there sets it again, and the split view stays.
    document->m_multiCircuitMode = false;
    ToggleMode();
    ASSERT_TRUE(document->m_multiCircuitMode);
    ExpectSplitView();

    ToggleMode();
    ExpectSingleView();
    EXPECT_EQ(frame->SendMessage(UWM_SWITCH_VIEW), 1);
    ExpectSingleView();
    frame->SwitchView(7);
    ExpectSingleView();
}

TEST_F(SplitViewTest, PanesGoFirstOnlyInMultiCircuitMode)
{
    ToggleMode();
    ASSERT_EQ(frame->GetActiveView(), panel);
    EXPECT_TRUE(CommandEnabled(ID_STANDARD_ZOOM));

    // The flag cleared while the split view stays: the panel, active, has no
    // zoom command.
    document->m_multiCircuitMode = false;
    EXPECT_FALSE(CommandEnabled(ID_STANDARD_ZOOM));
    // The frame's own panes are still served.
    EXPECT_TRUE(CommandEnabled(ID_VIEW_STATUS_BAR));
}

TEST_F(SplitViewTest, ChoosingASetRepaintsTheLayoutViewBeside)
{
    AddSet("Alfa");
    const int beta = AddSet("Beta");
    ToggleMode();
    frame->activateWindow();
    QApplication::processEvents();
    PaintCounter paints(beside->viewport());

    panel->m_comboSets.setFocus();
    PressKey(&panel->m_comboSets, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(document->m_setId, beta);
    EXPECT_GT(paints.paints, 0);
}

TEST_F(SplitViewTest, NextAndPreviousPaneGoRoundTheSplitViewOnly)
{
    // The single view has no other pane.
    EXPECT_FALSE(CommandEnabled(ID_NEXT_PANE));
    EXPECT_FALSE(frame->ExecuteCommand(ID_PREV_PANE));
    EXPECT_EQ(frame->GetActiveView(), single);

    ToggleMode();
    ASSERT_EQ(frame->GetActiveView(), panel);
    for (const auto& [command, reached] : {std::pair{ID_NEXT_PANE, static_cast<CView*>(beside)},
                                           {ID_NEXT_PANE, panel},
                                           {ID_PREV_PANE, beside},
                                           {ID_PREV_PANE, panel}}) {
        EXPECT_TRUE(CommandEnabled(command));
        EXPECT_TRUE(frame->ExecuteCommand(command));
        EXPECT_EQ(frame->GetActiveView(), reached) << command;
    }
    // With the layout view beside active, its commands reach it first.
    ASSERT_TRUE(frame->ExecuteCommand(ID_NEXT_PANE));
    document->m_multiCircuitMode = false;
    ASSERT_TRUE(frame->ExecuteCommand(ID_ZOOM_IN));
    EXPECT_EQ(beside->GetZoomMode(), 1);
}

TEST_F(SplitViewTest, EveryReturnToTheSingleViewFitsTheStandardExtentsToTheWholeClientArea)
{
    single->OnStandardZoom();
    single->OnZoomToFit();
    const float fitted = single->GetZoomScale();
    const QSize fittedSize = single->GetTotalDeviceSize();
    ASSERT_GT(fittedSize.width(), 100);
    for (int trip = 1; trip <= 2; ++trip) {
        single->ZoomInAt(QPoint(100, 100), 1.25f);
        ToggleMode();
        ToggleMode();
        ExpectSingleView();
        EXPECT_EQ(single->GetTotalSize(), LayoutGeometry::StandardExtents(document->m_rowCount, document->m_tubeCount,
                                                                         document->m_staggered));
        EXPECT_FLOAT_EQ(single->GetZoomScale(), fitted) << trip;
        EXPECT_EQ(single->GetTotalDeviceSize(), fittedSize) << trip;
    }
}

TEST_F(SplitViewTest, OpeningOrDeletingACoilInMultiCircuitModeBringsTheSingleViewBack)
{
    for (const unsigned command : {ID_FILE_OPEN, ID_DELETE_COIL}) {
        ToggleMode();
        ExpectSplitView();
        if (command == ID_FILE_OPEN)
            ChooseInTheSearch(coil);
        ASSERT_TRUE(frame->ExecuteCommand(command)) << command;
        EXPECT_FALSE(document->m_multiCircuitMode) << command;
        ExpectSingleView();
        // The commands of the layout view reach it again.
        ASSERT_TRUE(frame->ExecuteCommand(ID_ZOOM_IN));
        EXPECT_EQ(single->GetZoomMode(), 1);
        single->SetZoomMode(0);
    }
    EXPECT_EQ(document->m_coilId, -1); // deleted
}

TEST_F(SplitViewTest, TheLayoutViewBesideLaysOutEachCoilTheFirstTimeItShowsIt)
{
    const auto expectStandardZoom = [this](int rows, int tubes) {
        const QSize extents = LayoutGeometry::StandardExtents(rows, tubes, document->m_staggered);
        EXPECT_EQ(beside->GetTotalSize(), extents);
        EXPECT_FLOAT_EQ(beside->GetZoomScale(), 1.0f);
        // The whole coil can be scrolled to, down to its last tube.
        EXPECT_EQ(beside->verticalScrollBar()->maximum(),
                  std::max(0, extents.height() - beside->viewport()->height()));
    };
    ToggleMode();
    ExpectSplitView();
    expectStandardZoom(4, 12);

    // Shown again on the same coil, it keeps the zoom it was left with (the
    // toggle off, which it took, fitted it to its pane).
    ToggleMode();
    const float left = beside->GetZoomScale();
    ASSERT_NE(left, 1.0f);
    ToggleMode();
    EXPECT_FLOAT_EQ(beside->GetZoomScale(), left);

    // Another coil, opened in the single view, is laid out when the view
    // beside first shows it.
    ToggleMode();
    const int larger = database.addCoil(10, 40, 6, 1, 1, 0, 2);
    ChooseInTheSearch(larger);
    ASSERT_TRUE(frame->ExecuteCommand(ID_FILE_OPEN));
    ASSERT_EQ(document->m_coilId, larger);
    ToggleMode();
    ExpectSplitView();
    expectStandardZoom(10, 40);
}
