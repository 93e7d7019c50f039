#pragma once
// Stand-in for the framework's application object: start-up and exit steps,
// the message loop, the profile functions (on QSettings, under the registry
// key and the application name), the document template, and the end of the
// command route.

#include "platform/framework/CFrameWnd.h"

#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class CSingleDocTemplate;
class QPrinter;
class QWidget;

class CWinApp : public CCmdTarget {
public:
    // The one application; its name is the title and the settings' application key.
    explicit CWinApp(const QString& appName);
    ~CWinApp() override;

    virtual bool InitInstance();
    // Runs when the message loop ends, or when start-up failed; the exit code.
    virtual int ExitInstance();
    // The message loop, until the main window is closed.
    virtual int Run();

    // Settings go to the organisation company, application m_pszAppName.
    void SetRegistryKey(const QString& company);
    const QString& GetRegistryKey() const { return m_registryKey; }
    QString GetProfileString(const QString& section, const QString& entry, const QString& defaultValue = {}) const;
    bool WriteProfileString(const QString& section, const QString& entry, const QString& value);
    int GetProfileInt(const QString& section, const QString& entry, int defaultValue) const;
    bool WriteProfileInt(const QString& section, const QString& entry, int value);

    // Registers a template; the application owns it from then on.
    void AddDocTemplate(CSingleDocTemplate* docTemplate);
    CSingleDocTemplate* GetDocTemplate() const;

    CFrameWnd* GetMainWnd() const { return m_pMainWnd; }
    void SetMainWnd(CFrameWnd* frame);

    // The printer the print set-up chooses and printing uses.
    QPrinter& GetPrinter();

    const QString m_pszAppName;

protected:
    // The template's new-document step (start-up's File New); false when it
    // failed.
    bool OnFileNew();
    // ID_APP_EXIT: closes the main window.
    void OnAppExit();
    // ID_FILE_PRINT_SETUP: the print set-up dialog, after a message when no
    // printer is installed.
    void OnFilePrintSetup();
    // Deletes the templates, with their frame and document.
    void CloseAllDocuments();

private:
    QString m_registryKey;
    std::vector<std::unique_ptr<CSingleDocTemplate>> m_templates;
    QPointer<CFrameWnd> m_pMainWnd;
    std::unique_ptr<QPrinter> m_printer;
};

// The application object, or null before it is constructed.
CWinApp* AfxGetApp();
// The application's title (string AFX_IDS_APP_TITLE, else its name).
QString AfxGetAppName();
