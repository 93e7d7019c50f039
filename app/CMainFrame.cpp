#include "app/CMainFrame.h"

#include "data/CVumoDoc.h"
#include "dialogs/CQuamboriGasView.h"
#include "layout_view/CQuamboroView.h"
#include "platform/framework/CCreateContext.h"
#include "platform/framework/CSplitterWnd.h"
#include "platform/framework/CStatusBar.h"
#include "platform/framework/CToolBar.h"
#include "platform/framework/View.h"
#include "res/Resource.h"

#include <algorithm>

namespace {

const unsigned kIndicators[] = {
    ID_SEPARATOR,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
    ID_INDICATOR_ROWS,
    ID_INDICATOR_TUBES,
    ID_INDICATOR_CIRCUITS,
};

struct ToolTip {
    unsigned id;
    const char* text;
};
const ToolTip kToolTips[] = {
    {ID_SHOW_CIRCUITS, "Visualizza quambori"},
    {ID_ZOOM_IN, "Aumenta zoom"},
    {ID_ZOOM_OUT, "Diminuisci zoom"},
    {ID_ZOOM_TO_FIT, "Centra nello schermo"},
    {ID_STANDARD_ZOOM, "zoom standard"},
    {ID_INSERT_CIRCUIT, "Inserisci nuovo quamboro"},
    {ID_BEND_VIEW, "Vista posteriore"},
};

// The framework's tooltip buffer holds 80 characters with the terminator.
constexpr int kToolTipLength = 79;

// The split view's control id while it is out of sight.
constexpr unsigned kSplitterId = AFX_IDW_PANE_FIRST + 18;
constexpr int kPanelWidth = 350;

} // namespace

CMainFrame::CMainFrame()
{
    MapUpdateCommand(ID_INDICATOR_ROWS, &CMainFrame::OnUpdateRowsPane);
    MapUpdateCommand(ID_INDICATOR_TUBES, &CMainFrame::OnUpdateTubesPane);
    MapUpdateCommand(ID_INDICATOR_CIRCUITS, &CMainFrame::OnUpdateCircuitsPane);
}

int CMainFrame::OnCreate(CCreateContext* context)
{
    if (CFrameWnd::OnCreate(context) == -1)
        return -1;

    m_wndToolBar = new CToolBar(this, AFX_IDW_TOOLBAR);
    if (!m_wndToolBar->LoadToolBar(IDR_MAINFRAME))
        return -1;
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);

    m_wndStatusBar = new CStatusBar(this, AFX_IDW_STATUS_BAR);
    if (!m_wndStatusBar->SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators))))
        return -1;
    setStatusBar(m_wndStatusBar);
    return 0;
}

bool CMainFrame::OnCreateClient(CCreateContext* context)
{
    const bool created = CFrameWnd::OnCreateClient(context);

    // The split view beside the single view, with no size until it is shown.
    m_wndSplitter = new CSplitterWnd;
    if (!m_wndSplitter->CreateStatic(GetClientArea(), 1, 2, kSplitterId)) {
        delete m_wndSplitter;
        m_wndSplitter = nullptr;
        return false;
    }
    if (!m_wndSplitter->CreateView(0, 0, &CQuamboriGasView::CreateObject, QSize(kPanelWidth, -1), context)
        || !m_wndSplitter->CreateView(0, 1, [](QWidget* parent) -> CView* { return new CQuamboroView(parent); },
                                      QSize(-1, -1), context)) {
        delete m_wndSplitter;
        m_wndSplitter = nullptr;
        return false;
    }
    // The panel's pane shows the whole width of the panel, whatever the
    // dialog font's size: it never scrolls sideways.
    if (const auto* panel = dynamic_cast<const CFormView*>(m_wndSplitter->GetPane(0, 0)))
        m_wndSplitter->SetColumnInfo(0, std::max(kPanelWidth, panel->WholeFormWidth()));
    // Hidden as well as without a size, so that no key finds its controls.
    m_wndSplitter->hide();
    return created;
}

bool CMainFrame::OnCmdMsg(unsigned id, int code, CCmdUI* pCmdUI)
{
    const bool handled = RouteCommand(id, code, pCmdUI);
    if (handled && code == CN_COMMAND)
        ShowSingleViewWhenModeEnded();
    return handled;
}

void CMainFrame::ShowSingleViewWhenModeEnded()
{
    // Opening, creating or deleting a coil and pasting end multi-circuit mode
    // in the document without a switch: the split view goes with the mode.
    const CVumoDoc* document = GetActiveCoilDocument();
    if (IsSplitViewShown() && m_pSingleView && !(document && document->m_multiCircuitMode))
        SwitchView(kSingleView);
}

bool CMainFrame::RouteCommand(unsigned id, int code, CCmdUI* pCmdUI)
{
    // In multi-circuit mode the panel may be the active view, and it handles
    // only its own controls: the layout view beside it gets the commands.
    const CVumoDoc* document = GetActiveCoilDocument();
    if (document && document->m_multiCircuitMode && m_wndSplitter) {
        for (int column = 0; column < 2; ++column)
            if (CView* pane = m_wndSplitter->GetPane(0, column); pane && pane->OnCmdMsg(id, code, pCmdUI))
                return true;
    }
    // F6 and Shift+F6 go round the split view's panes, as any view in a
    // splitter takes them; the single view has no other pane to go to.
    if ((id == ID_NEXT_PANE || id == ID_PREV_PANE) && m_wndSplitter && m_wndSplitter->GetActivePane()) {
        if (code == CN_COMMAND)
            m_wndSplitter->ActivateNext(id == ID_PREV_PANE);
        else if (code == CN_UPDATE_COMMAND_UI && pCmdUI)
            pCmdUI->Enable(true);
        return true;
    }
    return CFrameWnd::OnCmdMsg(id, code, pCmdUI);
}

long CMainFrame::WindowProc(unsigned message, unsigned long wParam, long lParam)
{
    if (message == UWM_SWITCH_VIEW)
        return OnSwitchView(wParam, lParam);
    return CFrameWnd::WindowProc(message, wParam, lParam);
}

long CMainFrame::OnSwitchView(unsigned long, long)
{
    if (!m_pSingleView)
        m_pSingleView = GetActiveView();
    const CVumoDoc* document = GetActiveCoilDocument();
    SwitchView(document && document->m_multiCircuitMode ? kSplitView : kSingleView);
    return 1;
}

bool CMainFrame::IsSplitViewShown() const
{
    return m_wndSplitter && GetDlgCtrlID(m_wndSplitter) == AFX_IDW_PANE_FIRST;
}

void CMainFrame::SwitchView(int arrangement)
{
    if ((arrangement != kSingleView && arrangement != kSplitView) || !m_wndSplitter)
        return;
    // Swapping ids with the arrangement already shown would leave the client
    // area to a pane, or to nothing.
    if ((arrangement == kSplitView) == IsSplitViewShown())
        return;
    const bool split = arrangement == kSplitView;
    CView* singleView = split ? GetActiveView() : m_pSingleView;
    auto* singleWindow = dynamic_cast<QWidget*>(singleView);
    if (!singleWindow)
        return;
    QWidget* toHide = split ? singleWindow : m_wndSplitter;
    QWidget* toShow = split ? m_wndSplitter : singleWindow;

    const unsigned hiddenId = GetDlgCtrlID(toShow);
    SetDlgCtrlID(toShow, GetDlgCtrlID(toHide));
    SetDlgCtrlID(toHide, hiddenId);
    // The window to show takes the client area before it is told it is
    // shown: the layout view fits its zoom to its size then.
    RecalcLayout();

    toHide->hide();
    if (split) {
        singleView->SendMessage(UWM_SWITCH_VIEW);
        m_wndSplitter->SendMessage(UWM_VIEW_SHOWN);
    } else {
        m_wndSplitter->SendMessage(UWM_SWITCH_VIEW);
        singleView->SendMessage(UWM_VIEW_SHOWN);
    }
    toShow->show();

    SetActiveView(split ? m_wndSplitter->GetPane(0, 0) : singleView);
    RecalcLayout();
    GetClientArea()->update();
}

void CMainFrame::ActivateFrame(int nCmdShow)
{
    if (!m_bActivated) {
        m_bActivated = true;
        nCmdShow = SW_SHOWMAXIMIZED;
    }
    CFrameWnd::ActivateFrame(nCmdShow);
}

void CMainFrame::OnUpdateFrameTitle(bool addToTitle)
{
    const CVumoDoc* document = GetActiveCoilDocument();
    if (!document) {
        CFrameWnd::OnUpdateFrameTitle(addToTitle);
        return;
    }
    const QString title = document->m_description.isEmpty() ? QStringLiteral("Quambori")
                                                            : QStringLiteral("Batteria ") + document->m_description;
    if (windowTitle() != title)
        setWindowTitle(title);
}

bool CMainFrame::OnToolTipText(unsigned id, QString& text)
{
    for (const ToolTip& tip : kToolTips) {
        if (tip.id == id) {
            text = QString::fromUtf8(tip.text).left(kToolTipLength);
            return true;
        }
    }
    return false;
}

CVumoDoc* CMainFrame::GetActiveCoilDocument() const
{
    return dynamic_cast<CVumoDoc*>(GetActiveDocument());
}

// With no active document the panes show 0 rather than read a document that
// is not there.
void CMainFrame::OnUpdateRowsPane(CCmdUI* pCmdUI)
{
    const CVumoDoc* document = GetActiveCoilDocument();
    pCmdUI->SetText(QStringLiteral("NR:%1").arg(document ? document->m_rowCount : 0));
}

void CMainFrame::OnUpdateTubesPane(CCmdUI* pCmdUI)
{
    const CVumoDoc* document = GetActiveCoilDocument();
    pCmdUI->SetText(QStringLiteral("NT:%1").arg(document ? document->m_tubeCount : 0));
}

void CMainFrame::OnUpdateCircuitsPane(CCmdUI* pCmdUI)
{
    const CVumoDoc* document = GetActiveCoilDocument();
    const int laidOut = document ? static_cast<int>(document->m_circuits.size()) : 0;
    pCmdUI->SetText(QStringLiteral("NC:%1/%2").arg(laidOut).arg(document ? document->m_circuitCount : 0));
}
