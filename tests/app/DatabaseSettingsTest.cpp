// The Database settings item of the running program opens the database folder
// dialog on the stored folder; OK keeps it stored and leaves the document's
// connection as it was.

#include "AppTestSupport.h"

#include "data/CVumoDoc.h"
#include "dialogs/CDlgConfig.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace {

using DatabaseSettings = AppFixture;

TEST_F(DatabaseSettings, MenuItemOpensTheFolderDialogOnTheStoredFolder)
{
    ASSERT_TRUE(theApp.InitInstance());
    CDbConnection* connection = g_pConnection;
    ASSERT_NE(connection, nullptr);

    QAction* item = nullptr;
    for (QAction* popup : Frame()->menuBar()->actions())
        for (QAction* action : popup->menu()->actions())
            if (action->text() == "Database settings")
                item = action;
    ASSERT_NE(item, nullptr);

    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CDlgConfig*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_EQ(dialog->parentWidget(), nullptr);
        EXPECT_EQ(static_cast<QLineEdit*>(dialog->GetDlgItem(CDlgConfig::IDC_PATH))->text(), ".\\Archivi\\");
        // The application registered the browse button's bitmap.
        EXPECT_FALSE(static_cast<QPushButton*>(dialog->GetDlgItem(CDlgConfig::IDC_BROWSE))->icon().isNull());
        dialog->OnCommand(IDOK);
        if (dialog->IsRunning())
            dialog->EndDialog(IDCANCEL);
    });
    item->trigger();

    EXPECT_TRUE(shown);
    EXPECT_EQ(Settings().value("Path/QUAMBORIMDBPATH").toString(), QStringLiteral(".\\Archivi\\"));
    EXPECT_EQ(g_pConnection, connection);
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
