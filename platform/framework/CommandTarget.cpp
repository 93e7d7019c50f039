/*
 * Keeps a target's command map as a list of id ranges with handlers, searched newest first.
 * OnCmdMsg offers commands to this target only, while ExecuteCommand runs the update check through
 * the whole virtual route before it dispatches.
 */
#include "platform/framework/CommandTarget.h"

bool CCmdTarget::OnCmdMsg(unsigned id, int code, CCmdUI* pCmdUI)
{
    return DispatchOwnCommand(id, code, pCmdUI);
}

bool CCmdTarget::ExecuteCommand(unsigned id)
{
    CCmdUI state(id);
    // A command that is disabled, or that nothing on the route handles, is not run.
    if (!state.DoUpdate(this))
        return false;
    return OnCmdMsg(id, CN_COMMAND, nullptr);
}

bool CCmdTarget::DispatchOwnCommand(unsigned id, int code, CCmdUI* pCmdUI)
{
    switch (code) {
    case CN_COMMAND:
        if (const Entry* entry = Find(id, false)) {
            entry->call(id, nullptr);
            return true;
        }
        return false;
    case CN_UPDATE_COMMAND_UI:
        if (const Entry* entry = Find(id, true); entry && pCmdUI) {
            entry->call(id, pCmdUI);
            return true;
        }
        return false;
    case CN_QUERY_HANDLER:
        // Queries look only at command entries, not update handlers, so an id with only an update
        // handler reports none.
        return Find(id, false) != nullptr;
    default:
        return false;
    }
}

void CCmdTarget::AddEntry(unsigned first, unsigned last, bool update,
                          std::function<void(unsigned, CCmdUI*)> call)
{
    m_commandMap.push_back({first, last, update, std::move(call)});
}

const CCmdTarget::Entry* CCmdTarget::Find(unsigned id, bool update) const
{
    // Newest first: a derived class's entries shadow its base's.
    for (auto it = m_commandMap.rbegin(); it != m_commandMap.rend(); ++it)
        if (it->update == update && id >= it->first && id <= it->last)
            return &*it;
    return nullptr;
}
