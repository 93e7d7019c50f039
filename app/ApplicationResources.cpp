/*
 * Fills the module resource tables that the framework reads by id: strings, the main menu, the key
 * table, the toolbar with its image strip, the icon, and two bitmaps. Menus are built as trees of
 * MenuItem values through three small helpers. The toolbar, icon and bitmaps are registered as
 * painting functions rather than finished images. Register has to run before anything loads these
 * ids, and it loads the icon itself right after adding it.
 */
#include "app/ApplicationResources.h"

#include "app/ApplicationIcon.h"
#include "app/SplashPicture.h"
#include "app/ToolbarImages.h"
#include "dialogs/BrowseFolderBitmap.h"
#include "dialogs/CDlgConfig.h"
#include "layout_view/CircuitContextMenus.h"
#include "platform/framework/ModuleResources.h"
#include "res/Resource.h"

#include <QApplication>

namespace {

using Item = ModuleResources::MenuItem;

// A plain command entry with no children; checked asks for a tick mark.
Item Command(unsigned id, const char* text, bool checked = false)
{
    return Item{id, QString::fromUtf8(text), checked, {}};
}

// A value-initialised item, with id 0, no text and no children, stands for a separator.
Item Separator()
{
    return Item{};
}

// A submenu: id 0, never checked, and owning the given children.
Item Popup(const char* text, std::vector<Item> items)
{
    return Item{0, QString::fromUtf8(text), false, std::move(items)};
}

void RegisterStrings()
{
    // Each pair maps an id to UTF-8 text. A command text without a newline, such as ID_APP_ABOUT,
    // has only the message-pane part.
    const std::pair<unsigned, const char*> strings[] = {
        {AFX_IDS_APP_TITLE, "SPIRENCO"},
        {AFX_IDS_IDLEMESSAGE, "Ready"},
        {ApplicationResources::kDocumentString,
         "BRIXO\n\nBRIXO\n\n\nbrixo.Circuit..Document\nBrixo circuit document"},
        // Texts that size the indicator panes.
        {ID_INDICATOR_CAPS, "MA"},
        {ID_INDICATOR_NUM, "NUM"},
        {ID_INDICATOR_SCRL, "BS"},
        {ID_INDICATOR_ROWS, "XXXXX"},
        {ID_INDICATOR_TUBES, "XXXXX"},
        {ID_INDICATOR_CIRCUITS, "XXXXXXXXXX"},
        // Command prompts: message pane text, then the toolbar tooltip.
        {ID_FILE_NEW, "Creare a new circuit layout\nNew"},
        {ID_FILE_OPEN, "Open an existing document\nOpen"},
        {ID_FILE_SAVE, "Save document\nSave"},
        {ID_FILE_PRINT, "Print active document\nPrint"},
        {ID_FILE_PRINT_PREVIEW, "Show preview\nPrint preview"},
        {ID_FILE_PRINT_SETUP, "Printer setting\nPrinter settings"},
        {ID_APP_EXIT, "Close application\nExit"},
        {ID_ZOOM_IN, "Zoom in\nZoom in"},
        {ID_ZOOM_OUT, "Zoom out\nZoom out"},
        {ID_ZOOM_TO_FIT, "Zoom to fit\nZoom to fit"},
        {ID_STANDARD_ZOOM, "Standard zoom\nStandard zoom"},
        {ID_BEND_VIEW, "Show bend side\nShow bend side"},
        {ID_COIL_INFORMATION, "Coil information\nCoil information"},
        {ID_APP_ABOUT, "Spirenco information"},
        {ID_CLEAR_LAYOUT, "Clear circuits layou from current coil\nClear all circuits"},
        {ID_NEXT_PANE, "Passa al riquadro della finestra successivo\nRiquadro successivo"},
        {ID_PREV_PANE, "Ritorna al riquadro della finestra precedente\nRiquadro precedente"},
    };
    // Each literal is converted from UTF-8 when it is registered, so the table itself stays plain
    // const char data.
    for (const auto& [id, text] : strings)
        ModuleResources::AddString(id, QString::fromUtf8(text));
}

void RegisterMenu()
{
    // The main menu under IDR_MAINFRAME, with its four popups in menu-bar order. The shortcut text
    // after each tab is only a label; the working keys come from RegisterAccelerators.
    ModuleResources::AddMenu(IDR_MAINFRAME, {
        Popup("&File", {
            Command(ID_FILE_NEW, "&New\tCtrl+N"),
            Command(ID_FILE_OPEN, "&Open...\tCtrl+O"),
            Command(ID_FILE_SAVE, "&Save\tCtrl+S", true),
            Separator(),
            Command(ID_FILE_PRINT, "&Print...\tCtrl+P"),
            Command(ID_FILE_PRINT_PREVIEW, "Print Previe&w"),
            Command(ID_FILE_PRINT_SETUP, "Printer se&ttings"),
            Separator(),
            Command(ID_APP_EXIT, "&Exit"),
        }),
        Popup("&Actions", {
            Command(ID_ZOOM_IN, "Z&oom in"),
            Command(ID_ZOOM_OUT, "Zoo&m out"),
            Command(ID_ZOOM_TO_FIT, "&Center on screen"),
            Command(ID_STANDARD_ZOOM, "Zoom &standard"),
            Command(ID_BEND_VIEW, "Bend view"),
            Separator(),
            Command(ID_DATABASE_SETTINGS, "Database settings"),
        }),
        Popup("&Show", {
            Command(ID_VIEW_TOOLBAR, "Toolbar"),
            Command(ID_VIEW_STATUS_BAR, "Status bar"),
        }),
        Popup("&?", {
            Command(ID_COIL_INFORMATION, "Coil information..."),
            Command(ID_APP_ABOUT, "Infor&mazion in Spirenco..."),
        }),
    });
}

void RegisterAccelerators()
{
    // The key table uses the same id as the menu. Some commands have two keys: Ctrl+C and
    // Ctrl+Insert both send ID_EDIT_COPY. Plain C with no modifier sends ID_REMOVE_LAST_TUBE, and
    // Escape sends ID_FINISH_CIRCUIT.
    ModuleResources::AddAccelerators(IDR_MAINFRAME, {
        {QKeySequence(Qt::Key_C), ID_REMOVE_LAST_TUBE},
        {QKeySequence(Qt::CTRL | Qt::Key_C), ID_EDIT_COPY},
        {QKeySequence(Qt::CTRL | Qt::Key_Insert), ID_EDIT_COPY},
        {QKeySequence(Qt::CTRL | Qt::Key_X), ID_EDIT_CUT},
        {QKeySequence(Qt::SHIFT | Qt::Key_Delete), ID_EDIT_CUT},
        {QKeySequence(Qt::CTRL | Qt::Key_V), ID_EDIT_PASTE},
        {QKeySequence(Qt::SHIFT | Qt::Key_Insert), ID_EDIT_PASTE},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), ID_EDIT_UNDO},
        {QKeySequence(Qt::ALT | Qt::Key_Backspace), ID_EDIT_UNDO},
        {QKeySequence(Qt::CTRL | Qt::Key_N), ID_FILE_NEW},
        {QKeySequence(Qt::CTRL | Qt::Key_O), ID_FILE_OPEN},
        {QKeySequence(Qt::CTRL | Qt::Key_P), ID_FILE_PRINT},
        {QKeySequence(Qt::CTRL | Qt::Key_S), ID_FILE_SAVE},
        {QKeySequence(Qt::Key_Escape), ID_FINISH_CIRCUIT},
        {QKeySequence(Qt::Key_F6), ID_NEXT_PANE},
        {QKeySequence(Qt::SHIFT | Qt::Key_F6), ID_PREV_PANE},
    });
}

} // namespace

void ApplicationResources::Register()
{
    RegisterStrings();
    RegisterMenu();
    RegisterAccelerators();
    // The context menus add themselves to the same tables through their own module.
    CircuitContextMenus::Register();
    // In the button list, 0 marks a separator. The strip paints its 14 images in the same order as
    // these 14 non-zero ids, from ID_FILE_NEW to ID_APP_ABOUT.
    ModuleResources::AddToolBar(IDR_MAINFRAME, {
        ToolbarImages::ButtonSize(),
        {ID_FILE_NEW, 0, ID_FILE_OPEN, ID_CLEAR_LAYOUT, ID_SECOND_ROW_UP, 0, ID_DELETE_COIL, 0,
         ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT, 0, ID_ZOOM_IN, ID_ZOOM_OUT, ID_ZOOM_TO_FIT, ID_STANDARD_ZOOM,
         ID_BEND_VIEW, 0, ID_COIL_INFORMATION, ID_APP_ABOUT},
        &ToolbarImages::Strip,
    });
    // The icon is registered as a factory. The next line loads it through the same table, so that
    // line has to come after AddIcon.
    ModuleResources::AddIcon(IDR_MAINFRAME, &ApplicationIcon::Make);
    // Every window of the program shows its icon, dialogs and message boxes
    // as well as the main window.
    QApplication::setWindowIcon(ModuleResources::LoadIcon(IDR_MAINFRAME));
    // The splash window loads kSplashBitmap by this id when it is created, so this registration
    // must come before CSplashWnd::ShowSplashScreen.
    ModuleResources::AddBitmap(kSplashBitmap, &SplashPicture::Paint);
    ModuleResources::AddBitmap(CDlgConfig::IDB_BROWSE, &BrowseFolderBitmap::Paint);
}
