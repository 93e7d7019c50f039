#pragma once
// The application: start-up (settings, splash window, database folder
// default, the document template and File New), exit, and the About box.

#include "platform/framework/CWinApp.h"

class CVumoApp : public CWinApp {
public:
    CVumoApp();

    bool InitInstance() override;
    int ExitInstance() override;

    void OnAppAbout();
    // Writes the default database folder when none is set.
    void InitDatabaseFolder();

    static constexpr const char* kRegistryKey = "KVQ";
    static constexpr const char* kVersion = "Rel. 1.2 20-05-2005";
    static constexpr const char* kDefaultDatabaseFolder = ".\\Archivi\\";
};

extern CVumoApp theApp;
