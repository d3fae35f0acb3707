#include <QApplication>

#include <cstdio>
#include <optional>
#include <string>

#include "core/app_state.h"
#include "app/navigation.h"
#include "platform/qt/display_check.h"
#include "platform/qt/qt_host.h"

int main(int argc, char* argv[])
{
    if (const std::optional<std::string> problem = platform::qt::DisplayProblem()) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName("trailcam-setup");
    QApplication::setApplicationDisplayName("Trail Camera Setup");
    QApplication::setDesktopFileName("trailcam-setup");

    AppState state;
    platform::qt::QtHost host;
    return RunNavigation(state, host);
}
