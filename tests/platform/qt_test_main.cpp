#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

// Widgets need a QApplication; without a display the offscreen platform serves with a
// desktop screen, also when the build lists the tests. A host's settings store goes into
// a folder of the run's own, never the user's.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TRAILCAM_DESKTOP_SCREEN);
    const QTemporaryDir configHome;
    if (!configHome.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
