/*
 * Starts the Qt program. It picks the interface language from the environment, answers help or
 * version without a window, checks that a display can be used, then sets up QApplication and runs
 * the page navigation until it ends.
 */
#include <QApplication>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/navigation.h"
#include "core/app_state.h"
#include "core/ui_language.h"
#include "platform/host.h"
#include "platform/language_id.h"
#include "platform/qt/display_check.h"
#include "platform/qt/qt_host.h"

int main(int argc, char* argv[])
{
    const std::optional<std::uint16_t> system = platform::LanguageIdFromEnvironment();
    // Only Simplified Chinese maps to kChinese; any other language, or none found, gives English.
    const int language = system == platform::kLanguageIdChineseSimplified ? kChinese : kEnglish;
    if (const std::optional<int> status = AnswerWithoutWindow({argv + 1, argv + argc}, language, std::cout)) return *status;
    // Checked before QApplication exists, so a missing display gives one line on standard error
    // and exit status 1.
    if (const std::optional<std::string> problem = platform::qt::DisplayProblem(argc > 0 ? argv[0] : "trailcam-setup")) {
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
