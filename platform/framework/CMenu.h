#pragma once
// Stand-in for the framework's menu object as the context menus use it: a
// menu resource loaded by id, its popups, and a popup tracked at a screen
// point. Each item is enabled and checked as the owner's command route says
// when the popup opens, and the chosen command runs through the owner as a
// menu command does (only while its update state enables it).

#include "platform/framework/ModuleResources.h"

#include <memory>
#include <vector>

class CCmdTarget;

// Flags of TrackPopupMenu: the popup's left edge at the point; items are
// chosen with either button.
enum TrackPopupFlags : unsigned {
    TPM_LEFTALIGN = 0x0000,
    TPM_RIGHTBUTTON = 0x0002,
};

class CMenu {
public:
    CMenu() = default;
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Loads the menu resource; false when there is none.
    bool LoadMenu(unsigned resourceId);
    // The popup at this position of a loaded menu, or null; owned by this menu.
    CMenu* GetSubMenu(int position);
    // Shows this popup with its top-left corner at the screen point and waits
    // until it closes; the chosen command is then run through the owner.
    // True when a command was chosen.
    bool TrackPopupMenu(unsigned flags, int x, int y, CCmdTarget* owner);
    void DestroyMenu();

private:
    std::vector<ModuleResources::MenuItem> m_items;
    std::vector<std::unique_ptr<CMenu>> m_subMenus;
};
