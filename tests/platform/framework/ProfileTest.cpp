// The profile functions keep values by section and entry under the
// application's registry key, in a settings folder of the test's own.

#include "platform/framework/CWinApp.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Profile, ValuesRoundTripUnderTheRegistryKeyWithDefaultsWhenMissing)
{
    QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    CWinApp app(QStringLiteral("SPIRENCO"));
    app.SetRegistryKey(QStringLiteral("KVQ"));

    EXPECT_EQ(app.GetProfileString("Path", "QUAMBORIMDBPATH"), QString());
    EXPECT_EQ(app.GetProfileInt("Opzioni", "Altezza", 900), 900);
    EXPECT_TRUE(app.WriteProfileString("Path", "QUAMBORIMDBPATH", ".\\Archivi\\"));
    EXPECT_TRUE(app.WriteProfileInt("Opzioni", "Altezza", 750));
    EXPECT_TRUE(app.WriteProfileString("Opzioni", "Distanza", "not a number"));

    EXPECT_EQ(app.GetProfileString("Path", "QUAMBORIMDBPATH"), QStringLiteral(".\\Archivi\\"));
    EXPECT_EQ(app.GetProfileInt("Opzioni", "Altezza", 900), 750);
    EXPECT_EQ(app.GetProfileInt("Opzioni", "Distanza", 1900), 1900);
    EXPECT_EQ(QSettings("KVQ", "SPIRENCO").value("Path/QUAMBORIMDBPATH").toString(), QStringLiteral(".\\Archivi\\"));
}

} // namespace
