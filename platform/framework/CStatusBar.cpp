/*
 * Keeps its own list of panes, each with a label, the text last set and an enabled flag, and shows
 * text only through Show, which blanks a disabled pane. SetIndicators rebuilds the list: id 0
 * becomes a stretching label in the normal area, and other ids become permanent sunken labels
 * sized from their resource strings. The idle update refreshes the indicator panes through CCmdUI
 * against the given target, while SetMessageText writes pane 0.
 */
#include "platform/framework/CStatusBar.h"

#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CmdUI.h"
#include "platform/framework/ModuleResources.h"

#include "res/Resource.h"

#include <QLabel>

CStatusBar::CStatusBar(CFrameWnd* owner, unsigned id) : QStatusBar(owner)
{
    CFrameWnd::SetDlgCtrlID(this, id);
    setSizeGripEnabled(true);
}

bool CStatusBar::SetIndicators(const unsigned* ids, int count)
{
    // On failure the existing panes are left as they were.
    if (!ids || count <= 0)
        return false;
    // The old labels are deleted first, so repeated calls do not stack panes.
    for (Pane& pane : m_panes)
        delete pane.label;
    m_panes.clear();
    for (int i = 0; i < count; ++i) {
        auto* label = new QLabel(this);
        Pane pane{ids[i], label, QString(), true};
        if (ids[i] == 0) {
            addWidget(label, 1);
        } else {
            const QString sizing = ModuleResources::LoadString(ids[i]);
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Sunken);
            label->setAlignment(Qt::AlignCenter);
            // The minimum width is the string's advance plus 8 pixels, so 40 becomes 48. The
            // string only sizes the pane and is not shown.
            label->setMinimumWidth(label->fontMetrics().horizontalAdvance(sizing) + 8);
            addPermanentWidget(label);
        }
        m_panes.push_back(pane);
    }
    SetMessageText(ModuleResources::LoadString(AFX_IDS_IDLEMESSAGE));
    return true;
}

int CStatusBar::CommandToIndex(unsigned id) const
{
    for (size_t i = 0; i < m_panes.size(); ++i)
        if (m_panes[i].id == id)
            return static_cast<int>(i);
    return -1;
}

QString CStatusBar::GetPaneText(int index) const
{
    // at() throws std::out_of_range for a bad index, including the -1 CommandToIndex returns for
    // an unknown id.
    return m_panes.at(index).label->text();
}

void CStatusBar::SetPaneText(int index, const QString& text)
{
    Pane& pane = m_panes.at(index);
    // The stored text survives while the pane is disabled and shows again once it is enabled.
    pane.text = text;
    Show(pane);
}

void CStatusBar::SetMessageText(const QString& text)
{
    if (!m_panes.empty())
        SetPaneText(0, text);
}

void CStatusBar::OnUpdateCmdUI(CCmdTarget* target)
{
    for (Pane& pane : m_panes) {
        // Message panes are skipped here, so they keep whatever text was last given them.
        if (pane.id == 0)
            continue;
        CCmdUI state(pane.id);
        // A pane nothing maps keeps its text.
        state.DoUpdate(target, false);
        pane.enabled = state.IsEnabled();
        if (state.IsTextSet())
            pane.text = state.GetText();
        Show(pane);
    }
}

void CStatusBar::Show(Pane& pane)
{
    const QString shown = pane.enabled ? pane.text : QString();
    // Comparing first skips relabelling when the idle update changes nothing.
    if (pane.label->text() != shown)
        pane.label->setText(shown);
}
