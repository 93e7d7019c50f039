#pragma once
// Start-up tests run the real application object on a scratch database, with
// the settings kept in a folder of the test's own, and put everything away
// afterwards.

#include "app/CMainFrame.h"
#include "app/CVumoApp.h"
#include "support/MessageBoxRecorder.h"
#include "support/ScratchDatabase.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
