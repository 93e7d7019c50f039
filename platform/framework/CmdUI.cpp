/*
 * Each setter records its value and a flag saying it was set. DoUpdate clears only the enable
 * flag, so a handler that calls Enable decides; otherwise whether any target handles the id
 * decides.
 */
#include "platform/framework/CmdUI.h"

#include "platform/framework/CommandTarget.h"

void CCmdUI::Enable(bool on)
{
    m_enabled = on;
    m_enableChanged = true;
}

void CCmdUI::SetCheck(int check)
{
    m_check = check;
    m_checkSet = true;
}

void CCmdUI::SetText(const QString& text)
{
    m_text = text;
    m_textSet = true;
}

bool CCmdUI::DoUpdate(CCmdTarget* target, bool disableIfNoHandler)
{
    m_enableChanged = false;
    if (target)
        target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this);
    if (!m_enableChanged && disableIfNoHandler)
        Enable(target && target->OnCmdMsg(m_nID, CN_QUERY_HANDLER, nullptr));
    return m_enabled;
}
