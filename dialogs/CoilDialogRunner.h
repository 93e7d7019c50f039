#pragma once
// Runs the coil data and coil search dialogs modally for the layout view's
// File New, Coil information and File Open commands. The view sits in a
// library below the dialogs, so the application installs these at start-up.

class CVumoDoc;

class CoilDialogRunner {
public:
    // Lets the layout views open the coil dialogs.
    static void Install();

    // The coil data dialog in the mode the document holds; its result.
    static int RunCoilData(CVumoDoc& document);
    // The coil search dialog; its result.
    static int RunCoilSearch(CVumoDoc& document);
};
