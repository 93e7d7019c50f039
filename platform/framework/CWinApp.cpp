/*
 * Keeps the one application object in a file-level pointer for AfxGetApp, set on construction and
 * cleared on destruction. Start-up sets the template and main window, and Run then runs the Qt
 * event loop until that window is destroyed. Each profile call opens its own QSettings under the
 * registry key and application name, with section/entry paths. The printer is made on first use
 * and reused after that.
 */
#include "platform/framework/CWinApp.h"

#include "platform/framework/CFrameWnd.h"
#include "platform/framework/CPrintSetupDialog.h"
#include "platform/framework/CSingleDocTemplate.h"
#include "platform/framework/MessageBoxPresenter.h"
#include "platform/framework/ModuleResources.h"
#include "platform/framework/UserAction.h"
#include "res/Resource.h"

#include <QApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>

namespace {
CWinApp* g_application = nullptr;
}

CWinApp* AfxGetApp()
{
    return g_application;
}

QString AfxGetAppName()
{
    // The string resource wins over the name; without an application object the built-in title is
    // used.
    if (ModuleResources::HasString(AFX_IDS_APP_TITLE))
        return ModuleResources::LoadString(AFX_IDS_APP_TITLE);
    return g_application ? g_application->m_pszAppName : QString::fromLatin1(kApplicationTitle);
}

CWinApp::CWinApp(const QString& appName) : m_pszAppName(appName)
{
    g_application = this;
    MapCommand(ID_APP_EXIT, &CWinApp::OnAppExit);
    MapCommand(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup);
}

CWinApp::~CWinApp()
{
    CloseAllDocuments();
    // Clears the global only if no later application object has replaced it.
    if (g_application == this)
        g_application = nullptr;
}

bool CWinApp::InitInstance()
{
    return true;
}

int CWinApp::ExitInstance()
{
    CloseAllDocuments();
    return 0;
}

int CWinApp::Run()
{
    // Without a main window there is nothing to run, so the exit code is 0 at once.
    if (!m_pMainWnd)
        return 0;
    // What the user does from here on is told apart action by action.
    UserAction::Watch();
    // The loop ends with the main window, whatever other windows are open.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(m_pMainWnd, &QObject::destroyed, qApp, &QCoreApplication::quit);
    return QApplication::exec();
}

void CWinApp::SetRegistryKey(const QString& company)
{
    m_registryKey = company;
}

QString CWinApp::GetProfileString(const QString& section, const QString& entry, const QString& defaultValue) const
{
    QSettings settings(m_registryKey, m_pszAppName);
    // Example: section Settings and entry Path read the key Settings/Path; a missing key gives
    // defaultValue.
    return settings.value(section + '/' + entry, defaultValue).toString();
}

bool CWinApp::WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    QSettings settings(m_registryKey, m_pszAppName);
    settings.setValue(section + '/' + entry, value);
    // sync writes at once, so the status tells whether this write reached the store.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

int CWinApp::GetProfileInt(const QString& section, const QString& entry, int defaultValue) const
{
    QSettings settings(m_registryKey, m_pszAppName);
    bool ok = false;
    // A missing or non-numeric value fails toInt, so the default is returned rather than 0.
    const int value = settings.value(section + '/' + entry).toInt(&ok);
    return ok ? value : defaultValue;
}

bool CWinApp::WriteProfileInt(const QString& section, const QString& entry, int value)
{
    QSettings settings(m_registryKey, m_pszAppName);
    settings.setValue(section + '/' + entry, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void CWinApp::AddDocTemplate(CSingleDocTemplate* docTemplate)
{
    m_templates.emplace_back(docTemplate);
}

CSingleDocTemplate* CWinApp::GetDocTemplate() const
{
    // Only the first template registered is used; null when none is registered.
    return m_templates.empty() ? nullptr : m_templates.front().get();
}

void CWinApp::SetMainWnd(CFrameWnd* frame)
{
    m_pMainWnd = frame;
}

QPrinter& CWinApp::GetPrinter()
{
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution); // the device's own dots, not screen pixels
    return *m_printer;
}

bool CWinApp::OnFileNew()
{
    CSingleDocTemplate* docTemplate = GetDocTemplate();
    // False with no template, or when the template opens no document.
    return docTemplate && docTemplate->OpenDocumentFile() != nullptr;
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd)
        m_pMainWnd->close();
}

void CWinApp::OnFilePrintSetup()
{
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    if (printers.isEmpty())
        AfxMessageBox(QStringLiteral("No printer is installed.\nThe layout can still be printed to a PDF file."),
                      MB_ICONINFORMATION);
    // The dialog opens even without printers, so output can still go to a PDF file.
    CPrintSetupDialog dialog(GetPrinter(), printers, m_pMainWnd);
    dialog.DoModal();
}

void CWinApp::CloseAllDocuments()
{
    // The templates are destroyed here, and m_pMainWnd is cleared so that later exit steps see no
    // window.
    m_templates.clear();
    m_pMainWnd = nullptr;
}
