/*
 * Builds tool buttons from a module toolbar resource. Each nonzero command id takes the next image
 * cut from a horizontal strip, records its id as a dynamic property and triggers the owner frame's
 * ExecuteCommand. Zero ids become separators and use no image. The idle update reads each button's
 * id back from the property and applies the enabled and check state from CCmdUI.
 */
#include "platform/framework/CToolBar.h"

#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CmdUI.h"
#include "platform/framework/ModuleResources.h"

#include <QAction>
#include <QPixmap>

namespace {
// The property that carries a command id on each action; FindButton and OnUpdateCmdUI read it
// back.
constexpr const char* kCommandId = "spirencoCommandId";
}

CToolBar::CToolBar(CFrameWnd* owner, unsigned id) : QToolBar(owner), m_owner(owner)
{
    CFrameWnd::SetDlgCtrlID(this, id);
    // The name is unique per id, which QMainWindow's state saving uses to tell toolbars apart.
    setObjectName(QStringLiteral("toolbar%1").arg(id));
    setMovable(true);
    setAllowedAreas(Qt::AllToolBarAreas);
}

bool CToolBar::LoadToolBar(unsigned resourceId)
{
    const ModuleResources::ToolBar* resource = ModuleResources::FindToolBar(resourceId);
    // A missing resource or strip adds no buttons and answers false.
    if (!resource || !resource->strip)
        return false;
    const QPixmap strip = resource->strip();
    if (strip.isNull())
        return false;
    const QSize size = resource->buttonSize;
    setIconSize(size);

    int image = 0;
    for (unsigned id : resource->buttons) {
        if (id == 0) {
            addSeparator();
            continue;
        }
        // Button n copies the n-th cell from the left of the strip: with 16-pixel buttons, the
        // third copies from x = 32. Separators do not advance the image.
        QAction* button = addAction(QIcon(strip.copy(image * size.width(), 0, size.width(), size.height())), QString());
        ++image;
        button->setProperty(kCommandId, id);
        QString tip;
        // The owner's own tooltip wins; otherwise the frame's default string for the id is used.
        if (!m_owner->OnToolTipText(id, tip))
            tip = CFrameWnd::GetToolTipString(id);
        button->setToolTip(tip);
        button->setStatusTip(m_owner->GetMessageString(id));
        // The lambda holds the owner and id by value.
        connect(button, &QAction::triggered, m_owner, [owner = m_owner, id] { owner->ExecuteCommand(id); });
    }
    return true;
}

QAction* CToolBar::FindButton(unsigned id) const
{
    for (QAction* action : actions())
        if (action->property(kCommandId).toUInt() == id && !action->isSeparator())
            return action;
    return nullptr;
}

void CToolBar::OnUpdateCmdUI(CCmdTarget* target)
{
    for (QAction* button : actions()) {
        if (button->isSeparator())
            continue;
        CCmdUI state(button->property(kCommandId).toUInt());
        state.DoUpdate(target);
        // The state is set only when it differs from the button's current state.
        if (button->isEnabled() != state.IsEnabled())
            button->setEnabled(state.IsEnabled());
        // A button becomes checkable only once a handler sets a check, and nothing here turns that
        // back.
        if (state.IsCheckSet()) {
            button->setCheckable(true);
            if (button->isChecked() != (state.GetCheck() != 0))
                button->setChecked(state.GetCheck() != 0);
        }
    }
}
