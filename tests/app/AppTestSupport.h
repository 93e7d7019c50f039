#pragma once
// Start-up tests run the real application object on a scratch database, with
// the settings kept in a folder of the test's own, and put everything away
// afterwards.

#include "app/ApplicationResources.h"
#include "app/CMainFrame.h"
#include "app/CVumoApp.h"
#include "data/CVumoDoc.h"
#include "dialogs/CDlgRicercaBat.h"
#include "layout_view/CQuamboroView.h"
#include "platform/framework/CSingleDocTemplate.h"
#include "res/Resource.h"
#include "support/MessageBoxRecorder.h"
#include "support/ScratchDatabase.h"
#include "support/WhenModal.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// The search dialog, once shown, opens the coil with this id.
inline void ChooseInTheSearch(int coilId)
{
    WhenModal<CDlgRicercaBat>([coilId](CDlgRicercaBat& search) {
        search.OnFilter();
        for (int row = 1; row <= search.m_grid.GetRowCount(); ++row)
            if (search.m_grid.GetValueRowCol(row, 1) == QString::number(coilId))
                search.m_grid.SetCurrentCell(row, 1);
        search.OnCommand(IDOK);
    });
}

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        database.enter();
    }
    void TearDown() override
    {
        theApp.ExitInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QSettings Settings() { return QSettings(QStringLiteral("KVQ"), QStringLiteral("SPIRENCO")); }
    static CMainFrame* Frame() { return dynamic_cast<CMainFrame*>(theApp.GetMainWnd()); }

    QTemporaryDir settingsFolder;
    ScratchDatabase database;
    MessageBoxRecorder boxes;
};

// The main frame on a new document of the application's template, with the
// layout view as its single view; the template goes before the clean-up.
class FrameFixture : public AppFixture {
protected:
    void TearDown() override
    {
        docTemplate.reset();
        AppFixture::TearDown();
    }

    void OpenFrame()
    {
        ApplicationResources::Register();
        docTemplate = std::make_unique<CSingleDocTemplate>(
            IDR_MAINFRAME, [] { return new CVumoDoc; }, [] { return new CMainFrame; },
            [](QWidget* parent) -> CView* { return new CQuamboroView(parent); });
        ASSERT_NE(docTemplate->OpenDocumentFile(), nullptr);
        frame = dynamic_cast<CMainFrame*>(docTemplate->GetFrame());
        ASSERT_NE(frame, nullptr);
        document = frame->GetActiveCoilDocument();
        ASSERT_NE(document, nullptr);
    }

    std::unique_ptr<CSingleDocTemplate> docTemplate;
    CMainFrame* frame = nullptr;
    CVumoDoc* document = nullptr;
};
