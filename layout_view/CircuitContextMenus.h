#pragma once
// The layout view's context menus: menu 102 on a tube in normal mode, menu
// 129 in multi-circuit mode. Registered with the program's resources once,
// before the first context menu opens.

class CircuitContextMenus {
public:
    static void Register();
};
