#pragma once
// Command, control-bar and indicator ids of the main window, its menus and
// context menus, and the messages and hints of multi-circuit mode. One list so
// that menus, toolbar, keys and command maps agree on every number.

// The framework's standard commands.
inline constexpr unsigned ID_SEPARATOR = 0;
inline constexpr unsigned ID_FILE_NEW = 57600;
inline constexpr unsigned ID_FILE_OPEN = 57601;
inline constexpr unsigned ID_FILE_SAVE = 57603;
inline constexpr unsigned ID_FILE_PRINT_SETUP = 57606;
inline constexpr unsigned ID_FILE_PRINT = 57607;
inline constexpr unsigned ID_FILE_PRINT_DIRECT = 57608;
inline constexpr unsigned ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr unsigned ID_EDIT_COPY = 57634;
inline constexpr unsigned ID_EDIT_CUT = 57635;
inline constexpr unsigned ID_EDIT_PASTE = 57637;
inline constexpr unsigned ID_EDIT_UNDO = 57643;
inline constexpr unsigned ID_APP_ABOUT = 57664;
inline constexpr unsigned ID_APP_EXIT = 57665;
inline constexpr unsigned ID_NEXT_PANE = 57680;
inline constexpr unsigned ID_PREV_PANE = 57681;
inline constexpr unsigned ID_VIEW_TOOLBAR = 59392;
inline constexpr unsigned ID_VIEW_STATUS_BAR = 59393;

// Strings of the framework.
inline constexpr unsigned AFX_IDS_APP_TITLE = 57344;   // the application title
inline constexpr unsigned AFX_IDS_IDLEMESSAGE = 57345; // the message pane when idle

// Control bars and panes of the frame.
inline constexpr unsigned AFX_IDW_TOOLBAR = 59392;
inline constexpr unsigned AFX_IDW_STATUS_BAR = 59393;
inline constexpr unsigned AFX_IDW_PANE_FIRST = 59648;

// Status bar indicators.
inline constexpr unsigned ID_INDICATOR_CAPS = 59137;
inline constexpr unsigned ID_INDICATOR_NUM = 59138;
inline constexpr unsigned ID_INDICATOR_SCRL = 59139;
inline constexpr unsigned ID_INDICATOR_ROWS = 59142;
inline constexpr unsigned ID_INDICATOR_TUBES = 59143;
inline constexpr unsigned ID_INDICATOR_CIRCUITS = 59144;

// The program's own commands.
inline constexpr unsigned ID_SHOW_CIRCUITS = 32771;
inline constexpr unsigned ID_ZOOM_IN = 32772;
inline constexpr unsigned ID_ZOOM_OUT = 32773;
inline constexpr unsigned ID_ZOOM_TO_FIT = 32774;
inline constexpr unsigned ID_STANDARD_ZOOM = 32775;
inline constexpr unsigned ID_INSERT_CIRCUIT = 32776;
inline constexpr unsigned ID_REMOVE_CIRCUIT = 32778;
inline constexpr unsigned ID_BEND_VIEW = 32779;
inline constexpr unsigned ID_COPY_CIRCUIT = 32780;
inline constexpr unsigned ID_PASTE_CIRCUIT = 32781;
inline constexpr unsigned ID_COIL_INFORMATION = 32783;
inline constexpr unsigned ID_ADD_CIRCUIT = 32784;
inline constexpr unsigned ID_FINISH_CIRCUIT = 32789;
inline constexpr unsigned ID_CREATE_SYMMETRIC_CIRCUIT = 32790;
inline constexpr unsigned ID_CREATE_MIRRORED_SYMMETRIC_CIRCUIT = 32791;
inline constexpr unsigned ID_CLEAR_LAYOUT = 32792;
inline constexpr unsigned ID_DATABASE_SETTINGS = 32793;
inline constexpr unsigned ID_GENERATE_SYMMETRIC_FOR_ALL = 32796;
inline constexpr unsigned ID_GENERATE_MIRRORED_SYMMETRIC_FOR_ALL = 32797;
inline constexpr unsigned ID_REMOVE_LAST_TUBE = 32798;
inline constexpr unsigned ID_SECOND_ROW_UP = 32799;
inline constexpr unsigned ID_MULTI_CIRCUIT_MODE = 32803;
inline constexpr unsigned ID_ADD_CIRCUIT_TO_SELECTION = 32804;
inline constexpr unsigned ID_DELETE_COIL = 32805;

// Resource ids of the main window and its context menus.
inline constexpr unsigned IDR_MAINFRAME = 128;
inline constexpr unsigned IDR_CIRCUIT_MENU = 102;
inline constexpr unsigned IDR_MULTI_CIRCUIT_MENU = 129;
inline constexpr unsigned IDD_ABOUTBOX = 100;

// Private window messages of multi-circuit mode (sent, never posted; the
// receiver answers 1).
inline constexpr unsigned WM_USER = 0x0400;
inline constexpr unsigned UWM_SWITCH_VIEW = WM_USER + 1; // to the main frame: show the arrangement of the mode
inline constexpr unsigned UWM_VIEW_SHOWN = WM_USER + 2;  // from the frame to the window it is about to show

// Update hints of multi-circuit mode. They share their numbers with the two
// messages but travel through the document's view update.
inline constexpr int HINT_MULTI_CIRCUIT_MODE = 1025; // to every view but the toggling one
inline constexpr int HINT_SET_ADDED = 1026;          // to every view
// The selected set was read again after a change of it was refused, to every
// view: each shows the set as stored.
inline constexpr int HINT_SET_READ_AGAIN = 1027;
