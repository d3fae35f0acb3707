/*
 * Runs the navigation loop on the headless host for 100,000 main page visits, with a driver
 * playing the user: it closes every other page at once, and each main page visit picks a model and
 * opens one of two setup pages in turn. The run must return 0, never stack pages, leave no timer
 * running and barely grow in memory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/app_state.h"
#include "app/navigation.h"
#include "platform/headless/headless_host.h"
#include "resources/templates/main_page_template.h"

namespace {

// Takes the number after "VmRSS:" in /proc/self/status, so "VmRSS:   51200 kB" gives 51200;
// returns -1 if no such line is read.
long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

TEST(NavigationTest, GoingBackAndForthNeitherNestsNorGrows)
{
    constexpr int kTransitions = 100'000;
    AppState state;
    platform::HeadlessHost host;
    host.SetCurrentDirectory("/nonexistent/trailcam-navigation-test");  // the camera page only reads
    int opened = 0;
    long residentAfterWarmUp = 0;
    host.SetDriver([&](platform::HeadlessDialog& dialog) {
        host.ClearTrace();
        if (dialog.TemplateId() != main_page::kTemplateId) {
            dialog.Close();
            return;
        }
        // The baseline is taken after 1,000 visits, so one-off allocations made before them do not
        // count as growth.
        if (++opened == 1'000) residentAfterWarmUp = ResidentKilobytes();
        if (opened >= kTransitions) {
            dialog.Close();
        } else {
            // The slot cycles from 0 to 11; odd visits open the camera page and even ones the
            // wireless page, so visit 1001 opens slot 5's camera page.
            dialog.Pick(main_page::kGroup2ModelList, opened % 12);
            dialog.Click(opened % 2 ? main_page::kCameraSetupButton : main_page::kWirelessSetupButton);
            if (!dialog.IsEnded()) dialog.PressEnter();
        }
    });

    EXPECT_EQ(RunNavigation(state, host), 0);
    EXPECT_EQ(opened, kTransitions);
    EXPECT_EQ(host.MaxPageDepth(), 1);
    EXPECT_EQ(host.RunningTimerCount(), 0);
#ifndef __SANITIZE_ADDRESS__  // the address sanitizer holds freed memory back on purpose
    // A leak of even a few bytes per page would show as megabytes here.
    EXPECT_LT(ResidentKilobytes() - residentAfterWarmUp, 2'048);
#endif
}

}  // namespace
