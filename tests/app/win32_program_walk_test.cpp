/*
 * Plays one WalkPlan twice: on the headless host, and on the Windows host with a fixed clock. Each
 * run gets its own temporary card folder, which is also the current directory. It then compares
 * the pages shown in order, the messages with the folder path replaced, and the bytes of menu.dat
 * and CFG.BIN. The headless host copies the Windows host's clock, standard offset and system
 * language, so the only difference between the runs is the page code. The three tests build plans
 * for the camera page, for each wireless send method, and for the GPS mailbox page.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/navigation.h"
#include "core/app_state.h"
#include "platform/headless/headless_host.h"
#include "platform/win32/win32_host.h"
#include "resources/templates/camera_page_template.h"
#include "resources/templates/gps_mailbox_template.h"
#include "resources/templates/main_page_template.h"
#include "resources/templates/send_page_template.h"
#include "resources/templates/wireless_page_template.h"
#include "tests/app/user_actions.h"
#include "tests/app/win32_walk.h"
#include "tests/core/test_files.h"

// The Windows program, its pages driven through their controls' messages, writes the same
// card files, byte for byte, and says the same things as the pages on the headless host
// (the Linux program's page code) for the same edits.
namespace {

namespace fs = std::filesystem;

// The one local time both hosts report, so the times the runs write match.
constexpr platform::LocalDateTime kClock{2025, 3, 4, 5, 6, 7};

// The Windows host with the test's clock, so that both runs write the same time.
class FixedClockHost final : public platform::win32::Win32Host {
public:
    using Win32Host::Win32Host;
    platform::LocalDateTime Now() const override { return kClock; }
};

// What a run leaves behind: the template ids of the shown pages in order, the message texts, and
// the two files' bytes. A file that was not written is empty.
struct Outcome {
    std::vector<int> pages;
    std::vector<std::string> messages;
    std::vector<std::uint8_t> menuFile;
    std::vector<std::uint8_t> sendFile;
};

// A missing file reads as an empty vector, and the callers rely on that to tell whether it was
// written.
std::vector<std::uint8_t> FileBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Runs the program from a card folder of its own, the save folder it starts with.
template <typename Run>
Outcome InFolder(const char* stem, Run run)
{
    const fs::path folder = MakeTemporaryFolder(stem);
    const fs::path previous = fs::current_path();
    // The run starts in the card folder, which the program takes as its first save folder; the old
    // directory is restored before the files are read.
    fs::current_path(folder);
    Outcome outcome = run(folder);
    fs::current_path(previous);
    // Each run has a card folder of its own, which the success message names.
    for (std::string& message : outcome.messages) {
        // Replaces every occurrence; the search starts again from the front each time, which ends
        // because the placeholder does not contain the path.
        for (std::size_t at; (at = message.find(folder.string())) != std::string::npos;)
            message.replace(at, folder.string().size(), "<card folder>");
    }
    outcome.menuFile = FileBytes(folder / "menu.dat");
    outcome.sendFile = FileBytes(folder / "CFG.BIN");
    // The folder is removed after both files have been read into the outcome.
    fs::remove_all(folder);
    return outcome;
}

Outcome PlayOnWindows(const WalkPlan& plan)
{
    return InFolder("win32_walk", [&plan](const fs::path&) {
        Outcome outcome;
        AppState state;
        FixedClockHost host{GetModuleHandleW(nullptr)};
        // The Windows run records its shown pages through PlayPlan, and the answerer's texts
        // become the messages.
        win32_walk::PlayPlan(host, plan, outcome.pages);
        win32_walk::MessageBoxAnswerer answerer;
        EXPECT_EQ(RunNavigation(state, host), 0);
        outcome.messages = answerer.texts;
        return outcome;
    });
}

void PlayHeadless(platform::HeadlessDialog& dialog, const std::vector<UserAction>& actions)
{
    for (const UserAction& action : actions) {
        // Stops at once when an action has ended the page, so the actions after it are dropped.
        if (dialog.IsEnded()) return;
        switch (action.kind) {
        case UserAction::Kind::Pick:
            dialog.Pick(action.id, action.index);
            break;
        case UserAction::Kind::Type:
            // After text is typed, the field loses focus, as when a user moves on to the next
            // field.
            if (dialog.TypeText(action.id, action.text)) dialog.LoseFocus(action.id);
            break;
        case UserAction::Kind::Click:
            dialog.Click(action.id);
            break;
        case UserAction::Kind::Close:
            dialog.Close();
            break;
        }
    }
}

Outcome PlayHeadless(const WalkPlan& plan, const platform::win32::Win32Host& windows)
{
    return InFolder("headless_walk", [&](const fs::path& folder) {
        Outcome outcome;
        AppState state;
        platform::HeadlessHost host;
        host.SetNow(kClock);
        host.SetStandardOffsetMinutes(windows.StandardOffsetMinutes());
        host.SetSystemLanguageId(windows.SystemLanguageId());
        host.SetCurrentDirectory(folder.string());
        // Counts visits per template id: the n-th visit plays the n-th plan. A visit with no plan
        // left, or a page still open after its plan, is closed, as WalkPlan states.
        std::map<int, std::size_t> counts;
        host.SetDriver([&](platform::HeadlessDialog& dialog) {
            outcome.pages.push_back(dialog.TemplateId());
            const std::size_t visit = counts[dialog.TemplateId()]++;
            const auto pagePlans = plan.visits.find(dialog.TemplateId());
            if (pagePlans != plan.visits.end() && visit < pagePlans->second.size())
                PlayHeadless(dialog, pagePlans->second[visit]);
            if (!dialog.IsEnded()) dialog.Close();
        });
        EXPECT_EQ(RunNavigation(state, host), 0);
        for (const platform::HeadlessHost::Message& message : host.Messages()) outcome.messages.push_back(message.text);
        return outcome;
    });
}

void ExpectSameOnBothHosts(const WalkPlan& plan, bool writesSendFile)
{
    const platform::win32::Win32Host windows{GetModuleHandleW(nullptr)};
    // The headless run goes first, and its files are what the two assertions check before the
    // byte-for-byte comparison.
    const Outcome headless = PlayHeadless(plan, windows);
    const Outcome onWindows = PlayOnWindows(plan);
    EXPECT_EQ(onWindows.pages, headless.pages);
    EXPECT_EQ(onWindows.messages, headless.messages);
    // Fails only when there is no menu.dat on a walk that writes no CFG.BIN, so send-file walks
    // may lack menu.dat.
    ASSERT_FALSE(headless.menuFile.empty() && !writesSendFile) << "the walk wrote no menu.dat";
    // CFG.BIN must exist exactly when the walk is meant to write it.
    ASSERT_EQ(headless.sendFile.empty(), !writesSendFile) << "CFG.BIN written or not as the walk meant";
    EXPECT_EQ(onWindows.menuFile, headless.menuFile);
    EXPECT_EQ(onWindows.sendFile, headless.sendFile);
}

// Main page: pick the model, open a page; the second visit closes the program.
std::vector<UserAction> ChooseModel(int slot, int button)
{
    // Planned for the main page's first visit only; the next visit has no plan, so it is closed.
    return {Pick(main_page::kGroup2ModelList, slot), Click(button)};
}

TEST(Win32ProgramWalkTest, CameraSetupWritesTheSameMenuFile)
{
    // A model of each family and layout, its lists moved off their first entries.
    for (int slot : {0, 1, 3, 6, 9, 11}) {
        SCOPED_TRACE("model slot " + std::to_string(slot));
        using namespace camera_page;
        WalkPlan plan;
        plan.visits[main_page::kTemplateId] = {ChooseModel(slot, main_page::kCameraSetupButton)};
        std::vector<UserAction> edits;
        // Every list moves to its second entry (index 1), so none keeps its first entry.
        for (int list : {kMode, kPhotoSize, kVideoSize, kSenseLevel, kIntervalValue, kBeepSound, kSdCycle, kZoneOrSound})
            edits.push_back(Pick(list, 1));
        edits.push_back(Click(kGenerate));
        // Both camera page templates get the same edits, because the model chooses which one is
        // shown.
        plan.visits[kTemplateDefault] = {edits};
        plan.visits[kTemplateWithCoordinates] = {edits};
        ExpectSameOnBothHosts(plan, false);
    }
}

// Each wireless model kind with each send method it offers: the method picked, every field
// it enables filled, Next Page, a recipient, Generate.
TEST(Win32ProgramWalkTest, WirelessPagesWriteTheSameSendFile)
{
    using namespace wireless_page;
    // Fills every field for each method; fields the method leaves hidden or disabled are passed
    // over, as WalkPlan states.
    for (int slot : {2, 4, 6}) {
        for (int method = 0; method < 4; ++method) {
            SCOPED_TRACE("model slot " + std::to_string(slot) + ", method " + std::to_string(method));
            WalkPlan plan;
            plan.visits[main_page::kTemplateId] = {ChooseModel(slot, main_page::kWirelessSetupButton)};
            plan.visits[kTemplateId] = {{
                Pick(kSendMethod, method),
                Type(kNetAccount, "farm-wifi"),
                Type(kNetPassword, "hunter22"),
                Type(kOutboxServer, "smtp.example.org"),
                Type(kOutboxPort, "25"),
                Type(kOutboxAddress, "camera@example.org"),
                Type(kOutboxAccount, "camera@example.org"),
                Type(kOutboxPassword, "secret"),
                Type(kFtpServer, "cloud@example.org"),
                Type(kFtpPort, "2121"),
                Type(kFtpUser, "13800000000"),
                Type(kFtpPassword, "secret"),
                Click(kNextPage),
            }};
            plan.visits[send_page::kTemplateId] = {{
                Type(send_page::kEmail1, "me@example.org"),
                Type(send_page::kPhone1, "13900000000"),
                Pick(send_page::kImageSize, 1),
                Click(send_page::kGenerate),
            }};
            ExpectSameOnBothHosts(plan, true);
        }
    }
}

// The GPS mailbox page opens over the wireless page, which stays usable under it.
TEST(Win32ProgramWalkTest, GpsMailboxOpensOverTheWirelessPage)
{
    using namespace wireless_page;
    WalkPlan plan;
    plan.visits[main_page::kTemplateId] = {ChooseModel(6, main_page::kWirelessSetupButton)};
    // Clicking the mailbox button opens the GPS page (the first plan); Next Page then shows it
    // again, and the second plan only clicks OK.
    plan.visits[kTemplateId] = {{
        Pick(kSendMethod, 1),
        Type(kOutboxServer, "smtp.example.org"),
        Type(kOutboxPort, "25"),
        Type(kOutboxAddress, "camera@example.org"),
        Type(kOutboxPassword, "secret"),
        Click(kGpsMailbox),
        Click(kNextPage),
    }};
    plan.visits[gps_mailbox_page::kTemplateId] = {
        {Type(gps_mailbox_page::kServer, "smtp.gps.example.org"), Type(gps_mailbox_page::kPort, "587"),
         Type(gps_mailbox_page::kAddress, "gps@example.org"), Type(gps_mailbox_page::kPassword, "pw"),
         Type(gps_mailbox_page::kInboxAddress, "where@example.org"), Click(gps_mailbox_page::kOk)},
        {Click(gps_mailbox_page::kOk)},
    };
    plan.visits[send_page::kTemplateId] = {{Type(send_page::kEmail1, "me@example.org"), Click(send_page::kGenerate)}};
    ExpectSameOnBothHosts(plan, true);
}

}  // namespace
