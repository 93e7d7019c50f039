/*
 * Builds the folder dialog's controls and reads the stored folder from the profile's Path section
 * in the constructor, before any exchange runs. OnInitDialog puts the browse bitmap on its button,
 * and OnCommand sends the browse button to OnBrowse and OK to OnClickedOk. OnBrowse sets m_strPath
 * only after the database file opens in the chosen folder, then shows it with UpdateData(false).
 * OnClickedOk writes m_strPath back to the same profile entry.
 */
#include "dialogs/CDlgConfig.h"

#include "dialogs/CChooseDirDlg.h"
#include "platform/framework/CDataExchange.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/ModuleResources.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString kSection = QStringLiteral("Path");
const QString kEntry = QStringLiteral("QUAMBORIMDBPATH");
const QString kDatabaseFile = QStringLiteral("quambori.mdb");

} // namespace

CDlgConfig::CDlgConfig(QWidget* parent) : CDialog(QStringLiteral("Configurazione programma"), QSize(288, 73), parent)
{
    // The last argument true makes OK the default button.
    AddButton(IDOK, QStringLiteral("OK"), QRect(99, 52, 50, 14), true);
    AddButton(IDCANCEL, QStringLiteral("Cancel"), QRect(155, 52, 50, 14));
    AddFrame(QRect(7, 7, 274, 39));
    auto* path = AddControl(IDC_PATH, new QLineEdit, QRect(35, 24, 236, 13));
    path->setReadOnly(true);
    AddStatic(IDC_PATH_LABEL, QStringLiteral("Percorso archivi"), QRect(15, 11, 122, 8));
    // A bitmap button: it shows bitmap 190, never its text.
    AddButton(IDC_BROWSE, QString(), QRect(15, 23, 15, 15));

    // Without an application object the path stays empty and the edit starts blank.
    if (CWinApp* app = AfxGetApp())
        m_strPath = app->GetProfileString(kSection, kEntry);
}

CDlgConfig::~CDlgConfig() = default;

void CDlgConfig::DoDataExchange(CDataExchange& dx)
{
    dx.Text(IDC_PATH, m_strPath);
}

bool CDlgConfig::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_bmpBrowse = ModuleResources::LoadBitmap(IDB_BROWSE);
    auto* browse = static_cast<QPushButton*>(GetDlgItem(IDC_BROWSE));
    browse->setIcon(QIcon(m_bmpBrowse));
    // The icon takes the bitmap's own size, so it is not scaled to the button.
    browse->setIconSize(m_bmpBrowse.size());
    return true;
}

void CDlgConfig::OnCommand(int id)
{
    if (id == IDC_BROWSE)
        OnBrowse();
    else if (id == IDOK)
        OnClickedOk();
    else
        CDialog::OnCommand(id);
}

QString CDlgConfig::FolderText(const QString& chosenFolder)
{
    // Always one more separator, even after a drive's root.
    return chosenFolder + QDir::separator();
}

bool CDlgConfig::HoldsDatabaseFile(const QString& folderText)
{
    // Only whether it can be read: the file is closed again at once.
    QFile database(folderText + kDatabaseFile);
    return database.open(QIODevice::ReadOnly);
}

void CDlgConfig::OnBrowse()
{
    QString folder;
    CChooseDirDlg chooser;
    if (!chooser.GetDirectory(folder, this, QStringLiteral("Selezionare percorso contentente il file QUAMBORI.MDB")))
        return;
    // The separator is added before the test, so a chosen folder F is checked as F, a separator,
    // then quambori.mdb.
    folder = FolderText(folder);
    if (!HoldsDatabaseFile(folder)) {
        AfxMessageBox(QStringLiteral("Invalid path.\nSelect a path containing database file QUAMBORI.MDB"), MB_OK);
        return;
    }
    // The stored text keeps the trailing separator. The edit is read-only, so this push is the
    // only way its text changes.
    m_strPath = folder;
    UpdateData(false);
}

void CDlgConfig::OnClickedOk()
{
    if (CWinApp* app = AfxGetApp())
        app->WriteProfileString(kSection, kEntry, m_strPath);
    CDialog::OnOK();
}
