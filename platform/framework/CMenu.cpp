/*
 * Holds a copy of a menu resource's items and builds a new QMenu from it on each TrackPopupMenu.
 * Submenus from GetSubMenu copy one popup's items and stay owned by their parent until DestroyMenu
 * or the next LoadMenu clears them, which ends their pointers too. As the popup is built, each
 * item's state comes from a CCmdUI update through the owner; once it closes, the chosen id runs
 * through the owner's ExecuteCommand.
 */
#include "platform/framework/CMenu.h"

#include "platform/framework/CmdUI.h"
#include "platform/framework/CommandTarget.h"

#include <QAction>
#include <QMenu>
#include <functional>

CMenu::~CMenu() = default;

bool CMenu::LoadMenu(unsigned resourceId)
{
    // Clearing first means a failed load still leaves the menu empty.
    DestroyMenu();
    const std::vector<ModuleResources::MenuItem>* items = ModuleResources::FindMenu(resourceId);
    if (!items)
        return false;
    m_items = *items;
    return true;
}

CMenu* CMenu::GetSubMenu(int position)
{
    if (position < 0 || position >= static_cast<int>(m_items.size()) || m_items[position].items.empty())
        return nullptr;
    auto sub = std::make_unique<CMenu>();
    sub->m_items = m_items[position].items;
    // Each call makes a new copy, so asking twice for one position keeps two submenus until
    // DestroyMenu.
    m_subMenus.push_back(std::move(sub));
    return m_subMenus.back().get();
}

void CMenu::DestroyMenu()
{
    m_items.clear();
    m_subMenus.clear();
}

bool CMenu::TrackPopupMenu(unsigned, int x, int y, CCmdTarget* owner)
{
    if (m_items.empty())
        return false;
    unsigned chosen = 0;
    QMenu popup;
    std::function<void(QMenu*, const std::vector<ModuleResources::MenuItem>&)> fill =
        [&](QMenu* menu, const std::vector<ModuleResources::MenuItem>& items) {
            for (const ModuleResources::MenuItem& item : items) {
                if (item.IsSeparator()) {
                    menu->addSeparator();
                    continue;
                }
                if (!item.items.empty()) {
                    fill(menu->addMenu(item.text), item.items);
                    continue;
                }
                QAction* action = menu->addAction(item.text);
                CCmdUI state(item.id);
                action->setEnabled(state.DoUpdate(owner));
                // An item is checkable when the resource marks it checked or the update sets a
                // check; the update's check wins over the resource's.
                action->setCheckable(item.checked || state.IsCheckSet());
                action->setChecked(state.IsCheckSet() ? state.GetCheck() != 0 : item.checked);
                if (state.IsTextSet())
                    action->setText(state.GetText());
                const unsigned id = item.id;
                // Only the id is recorded; the action and this connection end with the popup.
                QObject::connect(action, &QAction::triggered, &popup, [&chosen, id] { chosen = id; });
            }
        };
    fill(&popup, m_items);
    // exec blocks until an item is chosen or the popup is dismissed; a dismissal leaves chosen at
    // 0, so nothing runs.
    popup.exec(QPoint(x, y));
    // The command runs once the popup has gone, as a menu command does.
    return chosen != 0 && owner && owner->ExecuteCommand(chosen);
}
