// The database folder dialog: the stored folder shown, a picked folder taken
// only when the database file can be read there, and the profile written on
// OK only. The folder chooser is the real file dialog, answered as a user.

#include "dialogs/BrowseFolderBitmap.h"
#include "dialogs/CDlgConfig.h"
#include "platform/framework/CWinApp.h"
#include "platform/framework/ModuleResources.h"
#include "support/MessageBoxRecorder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

namespace {

const char* const kInvalidPath = "Invalid path.\nSelect a path containing database file QUAMBORI.MDB";

// Each test gets its own temporary settings folder and database folder, so stored paths cannot
// leak between tests or into the real user profile.
class CDlgConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Points user-scope native settings at the temporary folder; it must run before anything
        // reads or writes the profile, or the values would land in the real one.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        // With this key the dialog writes under the same organisation and application pair that
        // Settings() opens, so StoredFolder() reads back what OK wrote.
        app.SetRegistryKey(QStringLiteral("KVQ"));
        ModuleResources::AddBitmap(CDlgConfig::IDB_BROWSE, &BrowseFolderBitmap::Paint);
    }
    void TearDown() override
    {
        // A dialog left running would outlive the test, so it is cancelled here; cancelling keeps
        // the profile unchanged.
        if (dialog && dialog->IsRunning())
            dialog->EndDialog(IDCANCEL);
    }

    static QSettings Settings() { return QSettings(QStringLiteral("KVQ"), QStringLiteral("SPIRENCO")); }
    static QVariant StoredFolder() { return Settings().value("Path/QUAMBORIMDBPATH"); }

    CDlgConfig& Open()
    {
        // Each call replaces the previous dialog and creates it modeless, so the test can send
        // commands and read controls while it runs.
        dialog = std::make_unique<CDlgConfig>();
        EXPECT_TRUE(dialog->Create());
        return *dialog;
    }
    QString Shown() const { return static_cast<QLineEdit*>(dialog->GetDlgItem(CDlgConfig::IDC_PATH))->text(); }

    // Browses, answering the folder chooser with `folder`, or cancelling it.
    void Browse(std::optional<QString> folder)
    {
        // Browse blocks inside the modal chooser until it closes, so the answer has to be queued
        // first; the zero-delay timer fires once the chooser's event loop is running.
        QTimer::singleShot(0, [this, folder] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* chooser = qobject_cast<QFileDialog*>(modal);
            // Any other modal window, or none, is a failure; closing the stray modal keeps
            // OnCommand from blocking forever.
            if (!chooser) {
                ADD_FAILURE() << "no folder chooser open";
                if (modal)
                    modal->close();
                return;
            }
            chooserTitle = chooser->windowTitle();
            if (!folder) {
                chooser->reject();
                return;
            }
            chooser->setDirectory(*folder);
            static_cast<QDialog*>(chooser)->accept(); // the Choose button
            // If the chooser is still visible after accept, it did not take the folder; rejecting
            // it lets the browse command return instead of hanging.
            if (chooser->isVisible()) {
                ADD_FAILURE() << "the chooser refused " << folder->toStdString();
                chooser->reject();
            }
        });
        dialog->OnCommand(CDlgConfig::IDC_BROWSE);
    }

    // A folder holding a database file.
    QString DatabaseFolder()
    {
        QFile file(databases.filePath("quambori.mdb"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return databases.path();
    }
    // Expected display form: native separators plus one trailing separator, so "/tmp/abc" becomes
    // "/tmp/abc/".
    static QString Native(const QString& folder) { return QDir::toNativeSeparators(folder) + QDir::separator(); }

    QTemporaryDir settingsFolder;
    QTemporaryDir databases;
    CWinApp app{QStringLiteral("SPIRENCO")};
    MessageBoxRecorder boxes;
    std::unique_ptr<CDlgConfig> dialog;
    QString chooserTitle;
};

TEST_F(CDlgConfigTest, ShowsTheStoredFolderReadOnlyBesideTheFolderButton)
{
    Settings().setValue("Path/QUAMBORIMDBPATH", "D:\\Dati\\");
    CDlgConfig& d = Open();
    EXPECT_EQ(d.windowTitle(), "Configurazione programma");
    EXPECT_EQ(Shown(), "D:\\Dati\\");
    EXPECT_TRUE(static_cast<QLineEdit*>(d.GetDlgItem(CDlgConfig::IDC_PATH))->isReadOnly());
    EXPECT_EQ(static_cast<QLabel*>(d.GetDlgItem(CDlgConfig::IDC_PATH_LABEL))->text(), "Percorso archivi");

    auto* browse = static_cast<QPushButton*>(d.GetDlgItem(CDlgConfig::IDC_BROWSE));
    // The button shows only the 16 by 16 icon, with no caption.
    EXPECT_TRUE(browse->text().isEmpty());
    EXPECT_EQ(browse->iconSize(), QSize(16, 16));
    EXPECT_FALSE(browse->icon().isNull());
}

TEST_F(CDlgConfigTest, BrowseBitmapIsAYellowFolderOnButtonGrey)
{
    const QImage image = BrowseFolderBitmap::Paint().toImage();
    ASSERT_EQ(image.size(), QSize(16, 16));
    // Both opposite corners are background grey and a point inside the folder is yellow.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(192, 192, 192));
    EXPECT_EQ(image.pixelColor(15, 15), QColor(192, 192, 192));
    EXPECT_EQ(image.pixelColor(8, 10), QColor(255, 255, 0));
}

TEST_F(CDlgConfigTest, OkStoresTheShownFolderEvenUnchanged)
{
    // With no folder stored, OK stores the empty one shown.
    Open();
    // OK writes the empty string even though nothing was stored, so the key exists afterwards.
    dialog->OnCommand(IDOK);
    EXPECT_EQ(dialog->result(), IDOK);
    EXPECT_EQ(StoredFolder(), QVariant(QString()));

    Settings().setValue("Path/QUAMBORIMDBPATH", ".\\Archivi\\");
    Open();
    EXPECT_EQ(Shown(), ".\\Archivi\\");
    dialog->OnCommand(IDOK);
    EXPECT_EQ(dialog->result(), IDOK);
    EXPECT_EQ(StoredFolder(), QVariant(".\\Archivi\\"));
}

TEST_F(CDlgConfigTest, FolderHoldingTheDatabaseIsShownWithASeparatorAndStoredOnOk)
{
    Settings().setValue("Path/QUAMBORIMDBPATH", ".\\Archivi\\");
    const QString folder = DatabaseFolder();
    Open();
    Browse(folder);
    EXPECT_EQ(chooserTitle, "Selezionare percorso contentente il file QUAMBORI.MDB");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Shown(), Native(folder));
    EXPECT_EQ(dialog->m_strPath, Native(folder));
    EXPECT_EQ(StoredFolder(), QVariant(".\\Archivi\\")); // nothing stored before OK

    dialog->OnCommand(IDOK);
    EXPECT_EQ(StoredFolder(), QVariant(Native(folder)));
}

TEST_F(CDlgConfigTest, CancelStoresNothingEvenAfterAFolderWasTaken)
{
    Settings().setValue("Path/QUAMBORIMDBPATH", ".\\Archivi\\");
    const QString folder = DatabaseFolder();
    // The unary plus turns both captureless lambdas into plain function pointers, so the braced
    // list has one element type; the two ways to cancel are the Cancel command and closing the
    // window.
    for (const auto cancel : {+[](CDlgConfig& d) { d.OnCommand(IDCANCEL); }, +[](CDlgConfig& d) { d.close(); }}) {
        Open();
        Browse(folder);
        ASSERT_EQ(Shown(), Native(folder));
        cancel(*dialog);
        EXPECT_FALSE(dialog->IsRunning());
        EXPECT_EQ(dialog->result(), IDCANCEL);
        EXPECT_EQ(StoredFolder(), QVariant(".\\Archivi\\"));
    }
}

TEST_F(CDlgConfigTest, FolderWithoutAReadableDatabaseIsRefusedAndTheShownOneKept)
{
    struct Case {
        const char* name;
        void (*prepare)(const QDir& folder);
    };
    // None of these has a readable file named quambori.mdb: the third has a folder under that
    // name, which still counts as refused.
    const Case cases[] = {
        {"empty folder", [](const QDir&) {}},
        {"other files only", [](const QDir& f) { QFile(f.filePath("quambori.bak")).open(QIODevice::WriteOnly); }},
        {"a folder named like the database", [](const QDir& f) { f.mkdir("quambori.mdb"); }},
    };
    Settings().setValue("Path/QUAMBORIMDBPATH", "D:\\Dati\\");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        c.prepare(QDir(folder.path()));
        // The recorder is cleared each pass, so the size check at 189 counts only this case's box.
        boxes.shown.clear();
        Open();
        Browse(folder.path());
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, kInvalidPath);
        EXPECT_EQ(boxes.shown[0].caption, "SPIRENCO");
        // MB_TYPEMASK keeps only the button-set bits, so the check requires a plain OK box
        // whatever icon bits are also set.
        EXPECT_EQ(boxes.shown[0].type & MB_TYPEMASK, unsigned(MB_OK));
        EXPECT_EQ(Shown(), "D:\\Dati\\");
        // OK after a refusal stores the folder that was shown before browsing, not the refused
        // one.
        dialog->OnCommand(IDOK);
        EXPECT_EQ(StoredFolder(), QVariant("D:\\Dati\\"));
    }
}

TEST_F(CDlgConfigTest, CancellingTheChooserChangesNothing)
{
    Settings().setValue("Path/QUAMBORIMDBPATH", "D:\\Dati\\");
    Open();
    Browse(std::nullopt);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(Shown(), "D:\\Dati\\");
    // Cancelling the chooser leaves the configuration dialog open and shows no message.
    EXPECT_TRUE(dialog->IsRunning());
}

TEST_F(CDlgConfigTest, RootFolderGetsOneMoreSeparator)
{
    const QString root = QDir::toNativeSeparators(QDir::rootPath());
    // FolderText adds a separator even when the path already ends in one, so "/" becomes "//".
    EXPECT_EQ(CDlgConfig::FolderText(root), root + QDir::separator());
}

} // namespace
