// Test entry point: a QApplication on the offscreen platform, so that widget
// tests run without a display (also when test discovery runs the binary at
// build time, outside ctest's environment).
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName("KVQ-tests");
    QApplication::setApplicationName("SPIRENCO-tests");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
