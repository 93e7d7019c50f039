#pragma once
// The program's resources: menu 128, accelerators 128, toolbar 128, icon 128,
// the splash picture 134 and the string table (titles, status texts and
// command prompts). Registered once, before the main window is built.

class ApplicationResources {
public:
    static void Register();

    // Resource ids that only the shell uses.
    static constexpr unsigned kSplashBitmap = 134;
    static constexpr unsigned kDocumentString = 128;
};
