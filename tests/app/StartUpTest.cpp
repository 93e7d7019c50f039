// Start-up and exit of the application: the settings written at start, the
// main window as the first activation shows it, a database that cannot be
// opened, and File Exit ending the message loop.

#include "AppTestSupport.h"

#include "app/CAboutDlg.h"
#include "app/CSplashWnd.h"
#include "data/CVumoDoc.h"
#include "dialogs/CDlgRicercaBat.h"
#include "layout_view/CQuamboroView.h"
#include "platform/framework/CSingleDocTemplate.h"
#include "platform/framework/CStatusBar.h"
#include "res/Resource.h"
#include "support/DatabaseLock.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

namespace {

using StartUp = AppFixture;

TEST_F(StartUp, WritesTheVersionAndTheDefaultFolderOnlyWhenEmpty)
{
    struct Case {
        QString storedPath;
        QString expectedPath;
    };
    // An empty folder is replaced by the default one; a stored folder is kept.
    for (const Case& c : {Case{QString(), QStringLiteral(".\\Archivi\\")},
                          Case{QStringLiteral("D:\\Dati\\"), QStringLiteral("D:\\Dati\\")}}) {
        // An older version string is stored first, so the check below shows that start-up
        // overwrites it.
        Settings().setValue("Settings/Version", "Rel. 0.9");
        Settings().setValue("Path/QUAMBORIMDBPATH", c.storedPath);

        ASSERT_TRUE(theApp.InitInstance());
        EXPECT_EQ(Settings().value("Settings/Version").toString(), QStringLiteral("Rel. 1.2 20-05-2005"));
        EXPECT_EQ(Settings().value("Path/QUAMBORIMDBPATH").toString(), c.expectedPath);
        // Each pass ends the instance, so the next InitInstance starts anew.
        theApp.ExitInstance();
    }
}

TEST_F(StartUp, OpensTheMaximisedWindowOnTheDatabaseWithNoCoil)
{
    ASSERT_TRUE(theApp.InitInstance());
    CMainFrame* frame = Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->isMaximized());
    // A database that opens at start shows no message box.
    EXPECT_TRUE(boxes.shown.empty());

    auto* view = dynamic_cast<CQuamboroView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    CVumoDoc* document = view->GetDocument();
    ASSERT_NE(document, nullptr);
    // The global connection is the document's own, and no coil is open (id -1).
    EXPECT_EQ(g_pConnection, &document->m_connection);
    EXPECT_EQ(document->m_coilId, -1);

    frame->OnIdleUpdateCmdUI();
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Quambori"));
    CStatusBar* panes = frame->StatusBar();
    // Panes 0, 4 and 6 hold the ready text, the rows, and the circuits laid out of those declared.
    EXPECT_EQ(panes->GetPaneText(0), QStringLiteral("Ready"));
    EXPECT_EQ(panes->GetPaneText(4), QStringLiteral("NR:0"));
    EXPECT_EQ(panes->GetPaneText(6), QStringLiteral("NC:0/0"));
}

TEST_F(StartUp, DatabaseThatCannotBeOpenedIsReportedOnceAndTheWindowStillOpens)
{
    // The data-link file points into a folder that does not exist, so opening the database fails.
    ScratchDatabase::writeUdl(database.udlPath(),
                              QStringLiteral("Provider=SQLite;Data Source=%1/missing/quambori.mdb")
                                  .arg(database.folder()));

    ASSERT_TRUE(theApp.InitInstance());
    // The failure gives one box, and start-up still returns true with a visible window.
    EXPECT_EQ(boxes.shown.size(), 1u);
    ASSERT_NE(Frame(), nullptr);
    EXPECT_TRUE(Frame()->isVisible());
    auto* view = dynamic_cast<CQuamboroView*>(Frame()->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDocument()->m_coilId, -1);
}

TEST_F(StartUp, WithNoDatabaseOpenTheNextActionSaysWhyInPlainWordsOnceAndOpensNoDialog)
{
    const QString missing = database.folder() + QStringLiteral("/missing/quambori.mdb");
    ScratchDatabase::writeUdl(database.udlPath(), QStringLiteral("Provider=SQLite;Data Source=") + missing);
    const QString why =
        QStringLiteral("No database is open, so this cannot be done. When the program started, the database could "
                       "not be opened:\nThe database file \"%1\" was not found.\n\nCorrect the data-link file "
                       "\"Quambori.udl\" and start the program again.")
            .arg(missing);
    // Nothing can be searched, and a new coil could not be stored: neither
    // the search nor the coil data dialog follows the box.
    for (const int command : {ID_FILE_OPEN, ID_FILE_NEW}) {
        SCOPED_TRACE(command);
        boxes.shown.clear();
        // Each pass restarts the application, so the first box is the start-up one and the command
        // must add exactly a second.
        ASSERT_TRUE(theApp.InitInstance());
        ASSERT_EQ(boxes.shown.size(), 1u);
        QCoreApplication::processEvents();

        QString opened;
        // A zero-delay timer catches any modal dialog the command opens, records its class name
        // and rejects it, so a wrong dialog fails the check below rather than hanging the test.
        QTimer::singleShot(0, [&opened] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = QString::fromLatin1(dialog->metaObject()->className());
                dialog->reject();
            }
        });
        Frame()->ExecuteCommand(command);
        QCoreApplication::processEvents();
        EXPECT_TRUE(opened.isEmpty()) << opened.toStdString();
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[1].caption, "SPIRENCO");
        EXPECT_EQ(boxes.shown[1].text, why);
        // Reporting the fault must not have created the missing database file.
        EXPECT_FALSE(QFile::exists(missing));
        theApp.ExitInstance();
    }
}

TEST_F(StartUp, ALockHeldAtStartIsSaidOnceAndTheNextActionOpensTheDatabase)
{
    {
        // The lock lasts only to the end of this block. While it is held, start-up shows one box
        // and still opens the window.
        DatabaseLock lock(database.databasePath());
        ASSERT_TRUE(theApp.InitInstance());
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].text.startsWith(
            QStringLiteral("Another program is using the database, so this could not be done now. "
                           "Try again in a moment.\n\n")));
        ASSERT_NE(Frame(), nullptr);
        EXPECT_TRUE(Frame()->isVisible());
    }
    QCoreApplication::processEvents();
    // With the lock gone, the next statement reaches the database and no further box is shown.
    EXPECT_TRUE(g_pConnection->Execute(QStringLiteral("UPDATE TIPI_QUAMBORI SET DESCRIZIONE = DESCRIZIONE")));
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(StartUp, FileExitClosesTheWindowEndsTheLoopAndTheDocument)
{
    ASSERT_TRUE(theApp.InitInstance());
    // The exit command is queued to run once Run's event loop has started.
    QTimer::singleShot(0, [] { theApp.GetMainWnd()->ExecuteCommand(ID_APP_EXIT); });
    // A hung loop fails the test by its timeout.
    EXPECT_EQ(theApp.Run(), 0);
    // After exit, the main window and the template's document are both cleared.
    EXPECT_EQ(theApp.GetMainWnd(), nullptr);
    EXPECT_EQ(theApp.GetDocTemplate()->GetDocument(), nullptr);
}

TEST_F(StartUp, SplashWindowGoesOnItsFirstTickAndTheApplicationHandlesItsCommands)
{
    // Timing starts before start-up, so the wait covers the splash window's whole life.
    QElapsedTimer waited;
    waited.start();
    ASSERT_TRUE(theApp.InitInstance());
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    EXPECT_EQ(CSplashWnd::Current()->size(), QSize(1000, 300));

    // Events are processed in 50 ms slices until the splash closes or 5 s pass.
    while (CSplashWnd::Current() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    // The splash must have stayed for its display time, less 10 ms.
    EXPECT_GE(waited.elapsed(), CSplashWnd::kDisplayMilliseconds - 10);

    // Each id must find a handler on the application object when queried with CN_QUERY_HANDLER.
    for (unsigned id : {ID_APP_ABOUT, ID_FILE_PRINT_SETUP, ID_APP_EXIT})
        EXPECT_TRUE(theApp.OnCmdMsg(id, CN_QUERY_HANDLER, nullptr)) << id;
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Informazioni su QUAMBORI"));
}

} // namespace
