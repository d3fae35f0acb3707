#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "app/app_state.h"
#include "app/navigation.h"
#include "platform/qt/qt_host.h"

namespace {

// Qt aborts without a display; say so plainly instead.
bool HasDisplay()
{
    const char* platformName = std::getenv("QT_QPA_PLATFORM");
    if (platformName && *platformName) return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!HasDisplay()) {
        std::fputs("trailcam-setup needs a graphical display; none was found (on a machine without one, "
                   "run it as: xvfb-run ./build/app/trailcam-setup).\n",
                   stderr);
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
