#pragma once
// Stand-in for the program's resource script: menus, accelerator tables,
// toolbars, strings, icons and bitmaps registered by id, so that the frame,
// the toolbar and the status bar load them by number as the framework does.
// The program registers its resources once at start-up.

#include <QIcon>
#include <QKeySequence>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class ModuleResources {
public:
    // A menu item; a popup when it has items; a separator when id is 0 and
    // the text is empty.
    struct MenuItem {
        unsigned id = 0;
        QString text;
        bool checked = false;
        std::vector<MenuItem> items;

        bool IsSeparator() const { return id == 0 && text.isEmpty() && items.empty(); }
    };
    struct Accelerator {
        QKeySequence key;
        unsigned id;
    };
    // Button ids in order, 0 for a separator; one image per button in the
    // strip, side by side.
    struct ToolBar {
        QSize buttonSize;
        std::vector<unsigned> buttons;
        std::function<QPixmap()> strip;
    };

    static void AddString(unsigned id, const QString& text);
    // The string, or an empty text when there is none.
    static QString LoadString(unsigned id);
    static bool HasString(unsigned id);

    static void AddMenu(unsigned id, std::vector<MenuItem> popups);
    static const std::vector<MenuItem>* FindMenu(unsigned id);

    static void AddAccelerators(unsigned id, std::vector<Accelerator> keys);
    static const std::vector<Accelerator>* FindAccelerators(unsigned id);

    static void AddToolBar(unsigned id, ToolBar toolBar);
    static const ToolBar* FindToolBar(unsigned id);

    static void AddIcon(unsigned id, std::function<QIcon()> make);
    static QIcon LoadIcon(unsigned id);

    static void AddBitmap(unsigned id, std::function<QPixmap()> make);
    // A null pixmap when there is no such bitmap.
    static QPixmap LoadBitmap(unsigned id);

private:
    struct Table {
        std::map<unsigned, QString> strings;
        std::map<unsigned, std::vector<MenuItem>> menus;
        std::map<unsigned, std::vector<Accelerator>> accelerators;
        std::map<unsigned, ToolBar> toolBars;
        std::map<unsigned, std::function<QIcon()>> icons;
        std::map<unsigned, std::function<QPixmap()>> bitmaps;
    };
    static Table& Resources();
};
