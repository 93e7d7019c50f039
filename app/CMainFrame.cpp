#include "app/CMainFrame.h"

#include "data/CVumoDoc.h"
#include "platform/CStatusBar.h"
#include "platform/CToolBar.h"
#include "res/Resource.h"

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
    return CFrameWnd::OnCreateClient(context);
}

bool CMainFrame::OnCmdMsg(unsigned id, int code, CCmdUI* pCmdUI)
{
    return CFrameWnd::OnCmdMsg(id, code, pCmdUI);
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
