#include <gtest/gtest.h>

#include <QApplication>

// Widgets need a QApplication; without a display the offscreen platform serves with a
// desktop screen, also when the build lists the tests.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TRAILCAM_DESKTOP_SCREEN);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
