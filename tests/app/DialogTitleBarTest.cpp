// Every dialog and message box the program shows has the title bar of a
// modal frame with caption and system menu: the close box, and no minimise,
// maximise or help button.

#include "AppTestSupport.h"

#include "dialogs/CChooseDirDlg.h"
#include "platform/framework/MessageBoxPresenter.h"
#include "res/Resource.h"

#include <QApplication>
#include <QTimer>
#include <functional>
#include <map>

namespace {

using DialogTitleBar = AppFixture;

// The window flags of each modal window that `show` brings up, by class; each
// is closed as soon as it is seen, so that the next one can come.
std::map<std::string, Qt::WindowFlags> ModalWindowsOf(const std::function<void()>& show)
{
    std::map<std::string, Qt::WindowFlags> seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&seen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        seen[modal->metaObject()->className()] = modal->windowFlags();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
    watch.start(5);
    show();
    return seen;
}

TEST_F(DialogTitleBar, EveryDialogAndMessageBoxOffersTheCloseBoxAndNoOtherButton)
{
    database.addCoil(4, 12, 6);
    ASSERT_TRUE(theApp.InitInstance());
    std::map<std::string, Qt::WindowFlags> seen;
    for (const unsigned command :
         {ID_APP_ABOUT, ID_FILE_NEW, ID_FILE_OPEN, ID_DATABASE_SETTINGS, ID_FILE_PRINT, ID_FILE_PRINT_SETUP})
        seen.merge(ModalWindowsOf([command] { Frame()->ExecuteCommand(command); }));
    seen.merge(ModalWindowsOf([] {
        QString folder;
        CChooseDirDlg().GetDirectory(folder, Frame(), QStringLiteral("Database folder"));
    }));
    MessageBoxPresenter::Install(nullptr); // the boxes as the program shows them
    seen.merge(ModalWindowsOf([] {
        AfxMessageBox(QStringLiteral("Do you want to reset the current circuit layout"), MB_YESNO | MB_ICONQUESTION);
    }));
    MessageBoxPresenter::Install(&boxes);

    for (const char* kind : {"CAboutDlg", "CDlgBatinfo", "CDlgRicercaBat", "CDlgConfig", "QPrintDialog",
                             "CDlgAntStampa", "CPrintSetupDialog", "QFileDialog", "QMessageBox"})
        EXPECT_EQ(seen.count(kind), 1u) << kind << " was not shown";
    const Qt::WindowFlags titleBar = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint
        | Qt::WindowFullscreenButtonHint;
    for (const auto& [kind, flags] : seen) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        // The hints given are the whole title bar: the caption, the system
        // menu and the close box.
        EXPECT_EQ(flags & titleBar, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                        | Qt::WindowCloseButtonHint);
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    }
}

} // namespace
