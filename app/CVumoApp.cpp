#include "app/CVumoApp.h"

#include "app/ApplicationResources.h"
#include "app/CAboutDlg.h"
#include "app/CMainFrame.h"
#include "app/CSplashWnd.h"
#include "data/CVumoDoc.h"
#include "dialogs/CDlgConfig.h"
#include "layout_view/CQuamboroView.h"
#include "platform/framework/CSingleDocTemplate.h"
#include "res/Resource.h"

CVumoApp theApp;

CVumoApp::CVumoApp() : CWinApp(QString::fromLatin1(kApplicationTitle))
{
    MapCommand(ID_APP_ABOUT, &CVumoApp::OnAppAbout);
}

bool CVumoApp::InitInstance()
{
    ApplicationResources::Register();
    SetRegistryKey(QString::fromLatin1(kRegistryKey));
    WriteProfileString(QStringLiteral("Settings"), QStringLiteral("Version"), QString::fromLatin1(kVersion));

    CSplashWnd::EnableSplashScreen(true);
    CSplashWnd::ShowSplashScreen(nullptr);

    // Command-line arguments are ignored: the program always starts as File New.
    InitDatabaseFolder();

    // The data layer is linked below the dialogs, so the application hands the
    // document the dialog its Database settings command opens.
    CVumoDoc::s_runDatabaseSettingsDialog = [] {
        CDlgConfig dialog(nullptr);
        dialog.DoModal();
    };
    AddDocTemplate(new CSingleDocTemplate(
        IDR_MAINFRAME, [] { return new CVumoDoc; }, [] { return new CMainFrame; },
        [](QWidget* parent) -> CView* { return new CQuamboroView(parent); }));
    // Start as File New. The application maps no File New or File Open of its
    // own: from the menu, toolbar and keys the layout view takes them.
    if (!OnFileNew())
        return false;

    GetMainWnd()->show();
    GetMainWnd()->repaint();
    return true;
}

int CVumoApp::ExitInstance()
{
    // A splash window whose tick never came (start-up failed) goes too.
    if (CSplashWnd* splash = CSplashWnd::Current())
        splash->HideSplashScreen();
    return CWinApp::ExitInstance();
}

void CVumoApp::InitDatabaseFolder()
{
    const QString section = QStringLiteral("Path");
    const QString entry = QStringLiteral("QUAMBORIMDBPATH");
    if (GetProfileString(section, entry).isEmpty())
        WriteProfileString(section, entry, QString::fromLatin1(kDefaultDatabaseFolder));
}

void CVumoApp::OnAppAbout()
{
    CAboutDlg about(GetMainWnd());
    about.DoModal();
}
