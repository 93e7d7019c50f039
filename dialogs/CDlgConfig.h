#pragma once
// The database folder dialog (dialog 135): shows the folder of the database
// file kept in the profile, lets the user pick another one that holds the
// database file, and stores it on OK. Cancel stores nothing. The folder is
// only stored: the database itself is opened through the data-link file.

#include "platform/framework/CDialog.h"

#include <QPixmap>
#include <QString>

class CDlgConfig : public CDialog {
    Q_OBJECT
public:
    enum : int {
        IDD = 135,
        IDB_BROWSE = 190,
        IDC_PATH = 1018,
        IDC_BROWSE = 1144,
        IDC_PATH_LABEL = 1306,
    };

    // Reads the stored folder (empty when there is none).
    explicit CDlgConfig(QWidget* parent = nullptr);
    ~CDlgConfig() override;

    void OnCommand(int id) override;
    // Asks for a folder and takes it only when the database file can be read there.
    void OnBrowse();
    // Stores the folder shown, changed or not, then ends with IDOK.
    void OnClickedOk();

    // The folder as shown and stored: the chosen folder and one separator more.
    static QString FolderText(const QString& chosenFolder);
    // True when the database file in folderText can be opened for reading.
    static bool HoldsDatabaseFile(const QString& folderText);

    QString m_strPath;
    QPixmap m_bmpBrowse;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
};
