/*
 * Tests the Windows host against what Windows itself reports: message boxes, the clock and UI
 * language, the time zone's standard offset, the current directory, tracing, nested pages, the
 * folder picker, registry settings and folder checks. Tests that open a system dialog arm a thread
 * timer before the blocking call. The timer's callback then runs inside that dialog's own modal
 * loop, records what it finds in the shared globals `seen` or `pickerOwner`, and posts the button
 * press that closes it. Each test builds its own `Win32Host` from the running module's handle.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "tests/platform/win32_test_page.h"

// The machine's services as the Windows host gives them.
namespace {

using namespace platform;
using namespace platform::win32::testing;
using platform::win32::Narrow;
using platform::win32::Win32Dialog;
using platform::win32::Win32Host;

// A message box as it stood on screen before the test pressed its OK button.
struct SeenMessageBox {
    // The window that owns the box; the test expects it to be the page's dialog window.
    HWND owner = nullptr;
    std::string caption;
    // Filled by `ReadChild` in enumeration order; icon statics go to `icon` instead, so only the
    // message text and the buttons land here.
    std::vector<std::string> texts;  // its static texts and buttons
    HICON icon = nullptr;
};

// Shared between the enumeration callbacks and the tests, so each loop pass resets it before the
// box opens.
SeenMessageBox seen;

BOOL CALLBACK ReadChild(HWND child, LPARAM)
{
    // Longer class names are cut at 31 characters, which is enough to match "Static".
    wchar_t className[32] = {};
    GetClassNameW(child, className, 32);
    // A static with the icon style holds the box's icon, so it is read through STM_GETICON rather
    // than as text.
    if (std::wstring(className) == L"Static" && (GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
        seen.icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
    else if (GetWindowTextLengthW(child) > 0)
        seen.texts.push_back(WindowTextOf(child));
    // Returning TRUE keeps the enumeration going over every child.
    return TRUE;
}

BOOL CALLBACK FindMessageBox(HWND window, LPARAM)
{
    wchar_t className[32] = {};
    GetClassNameW(window, className, 32);
    // Skips every window that is not a visible standard dialog, so the page itself, also a dialog,
    // is not picked while hidden.
    if (std::wstring(className) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    seen.owner = GetWindow(window, GW_OWNER);
    seen.caption = WindowTextOf(window);
    EnumChildWindows(window, ReadChild, 0);
    // Posting rather than sending lets the box's own loop handle OK after this callback returns,
    // which ends the blocking call in the test.
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    // FALSE stops the enumeration, and that is the signal `AnswerMessageBox` reads as "found".
    return FALSE;
}

// Runs inside the message box's own loop: reads it and presses OK.
void CALLBACK AnswerMessageBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    // EnumThreadWindows reports FALSE once `FindMessageBox` stopped early. Until then the 20 ms
    // timer keeps firing, so a box that appears late is still caught.
    if (EnumThreadWindows(GetCurrentThreadId(), FindMessageBox, 0) == FALSE) KillTimer(nullptr, timer);
}

// Runs once per kind so that both the warning icon and the information icon are checked against
// the system's stock icons.
TEST(Win32HostTest, MessageBoxIsOwnedByThePageWithItsKindCaptionAndLines)
{
    Win32Host host{GetModuleHandleW(nullptr)};
    RecordingPage page;
    for (const MessageKind kind : {MessageKind::Warning, MessageKind::Notice}) {
        seen = {};
        HWND pageWindow = nullptr;
        RunScripted(host, page, kTestTemplate, [&](Win32Dialog& dialog) {
            pageWindow = dialog.Window();
            // A thread timer with no window; its callback is delivered by whatever loop runs next,
            // here the message box's modal loop.
            SetTimer(nullptr, 0, 20, AnswerMessageBox);
            // Blocks until the timer callback presses OK; the text holds a lone "\r" line break.
            host.ShowMessage(dialog, kind, "提示 Notice", "First line\rsecond line");
        });
        EXPECT_EQ(seen.owner, pageWindow);
        EXPECT_EQ(seen.caption, "提示 Notice");
        // The lone "\r" is expected back as "\r\n" in the box's text.
        EXPECT_NE(std::find(seen.texts.begin(), seen.texts.end(), "First line\r\nsecond line"), seen.texts.end());
        EXPECT_EQ(seen.texts.size(), 2u) << "the text and one button";
        const auto systemIcon = reinterpret_cast<LPCWSTR>(kind == MessageKind::Warning ? IDI_WARNING : IDI_INFORMATION);
        EXPECT_EQ(seen.icon, LoadIconW(nullptr, systemIcon));
    }
}

TEST(Win32HostTest, MachineServicesComeFromWindows)
{
    const Win32Host host{GetModuleHandleW(nullptr)};
    // Only the date is compared, so a second or minute turning over between the two reads cannot
    // fail the test, except at midnight.
    const LocalDateTime before = host.Now();
    SYSTEMTIME now{};
    GetLocalTime(&now);
    EXPECT_EQ(before.year, now.wYear);
    EXPECT_EQ(before.month, now.wMonth);
    EXPECT_EQ(before.day, now.wDay);

    EXPECT_EQ(host.SystemLanguageId(), GetUserDefaultUILanguage());
}

// The test runs in Adelaide's zone (TZ, which Wine maps to a Windows zone): UTC+9:30, with
// daylight saving from October to April that must never count.
TEST(Win32HostTest, StandardOffsetIsTodaysWithoutDaylightSaving)
{
    wchar_t zoneName[64] = {};
    GetEnvironmentVariableW(L"TZ", zoneName, 64);
    // ASSERT rather than EXPECT: with another zone the offset check below would be meaningless, so
    // the test stops here.
    ASSERT_EQ(Narrow(zoneName), "Australia/Adelaide") << "the test's environment sets the zone";
    const Win32Host host{GetModuleHandleW(nullptr)};
    // 9 × 60 + 30 = 570 minutes, the standard offset, whatever the season the test runs in.
    EXPECT_EQ(host.StandardOffsetMinutes(), 9 * 60 + 30);
}

TEST(Win32HostTest, CurrentDirectoryIsUtf8EvenWithChineseCharacters)
{
    const Win32Host host{GetModuleHandleW(nullptr)};

    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    // Two CJK characters appended to the temp path, which ends in a backslash, so they form a
    // subfolder name.
    const std::wstring chinese = std::wstring(folder) + L"\u5361\u7247";
    CreateDirectoryW(chinese.c_str(), nullptr);
    wchar_t previous[MAX_PATH] = {};
    // Saved so the process's working directory is put back for the tests that follow.
    GetCurrentDirectoryW(MAX_PATH, previous);
    ASSERT_TRUE(SetCurrentDirectoryW(chinese.c_str()));
    // The wide path narrowed to UTF-8 is the expected form of the host's answer.
    EXPECT_EQ(host.CurrentDirectory(), Narrow(chinese)) << "a folder with Chinese characters, in UTF-8";
    SetCurrentDirectoryW(previous);
    RemoveDirectoryW(chinese.c_str());
}

TEST(Win32HostTest, TraceGoesToStandardErrorOnlyWhenAsked)
{
    Win32Host host{GetModuleHandleW(nullptr)};
    // Three cases: enabled, set to "0", and not set at all.
    for (const auto& [setting, written] : {std::pair{L"1", true}, std::pair{L"0", false}, std::pair{L"", false}}) {
        SCOPED_TRACE(Narrow(setting));
        // An empty setting is passed as nullptr, which deletes the variable rather than setting it
        // empty.
        SetEnvironmentVariableW(L"TRAILCAM_TRACE", *setting ? setting : nullptr);
        ::testing::internal::CaptureStderr();
        host.Trace("line\n");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), written ? "line\n" : "");
    }
    // Cleared so later tests start with tracing off.
    SetEnvironmentVariableW(L"TRAILCAM_TRACE", nullptr);
}

TEST(Win32HostTest, TraceWritesOutControlCharactersOfCardText)
{
    Win32Host host{GetModuleHandleW(nullptr)};
    SetEnvironmentVariableW(L"TRAILCAM_TRACE", L"1");
    ::testing::internal::CaptureStderr();
    // Card text holding an escape byte (0x1b) and a bell byte (0x07) in the middle of the line.
    host.Trace("APN \x1b]52;c;aGk=\x07\n");
    // Each control byte comes out as a four-character "\x" escape, while the final newline passes
    // through unchanged.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "APN \\x1b]52;c;aGk=\\x07\n");
    SetEnvironmentVariableW(L"TRAILCAM_TRACE", nullptr);
}

}  // namespace

namespace {

// A page opened from another page's handler stands on top of it, owned by it, while the
// page beneath stays usable: its buttons still reach it.
TEST(Win32HostTest, APageOpenedFromAPageLeavesTheOneBeneathUsable)
{
    // One host runs both pages, so `onShown` fires for each one in turn.
    Win32Host host{GetModuleHandleW(nullptr)};
    RecordingPage beneath;
    RecordingPage onTop;
    HWND beneathWindow = nullptr;
    bool checkedOnTop = false;
    host.onShown = [&](Win32Dialog& dialog) {
        // The first call is the page beneath; the nested `RunPage` blocks here until the page on
        // top is ended.
        if (!beneathWindow) {
            beneathWindow = dialog.Window();
            EXPECT_EQ(host.RunPage(kTestTemplate, onTop), kScriptDone);
            // Reached only after the page on top has closed, so the page beneath is ended last.
            dialog.End(kScriptDone);
            return;
        }
        // Second call: the page on top must be owned by the page beneath.
        EXPECT_EQ(GetWindow(dialog.Window(), GW_OWNER), beneathWindow);
        // If the page beneath were disabled, as under a modal owner, the click below would not
        // reach it.
        EXPECT_TRUE(IsWindowEnabled(beneathWindow));
        // Cleared so only notifications caused by the click are compared.
        beneath.heard.clear();
        onTop.heard.clear();
        // The click takes the focus from the page on top to the one beneath.
        SendMessageW(GetDlgItem(beneathWindow, kBrowseButton), BM_CLICK, 0, 0);
        // Only the last notification is checked, since the click may also bring focus
        // notifications to the page beneath.
        EXPECT_EQ(beneath.heard.back(), (Heard{kBrowseButton, Notify::Clicked}));
        // The page on top should hear exactly one thing: its name edit losing focus.
        EXPECT_EQ(onTop.heard, (std::vector<Heard>{{kNameEdit, Notify::FocusLost}}));
        checkedOnTop = true;
        dialog.End(kScriptDone);
    };
    EXPECT_EQ(host.RunPage(kTestTemplate, beneath), kScriptDone);
    // Proves the second branch ran at all; without it the test would pass with none of its checks
    // made.
    EXPECT_TRUE(checkedOnTop);
}

}  // namespace

namespace {

// Set by `CancelPicker`; null means no picker was ever seen.
HWND pickerOwner = nullptr;

BOOL CALLBACK CancelPicker(HWND window, LPARAM)
{
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (std::wstring(className) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    pickerOwner = GetWindow(window, GW_OWNER);
    // Cancel is posted so the picker's own loop closes it and `PickFolder` returns.
    PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
    return FALSE;
}

void CALLBACK CancelPickerLater(HWND, UINT, UINT_PTR timer, DWORD)
{
    // Retries every 50 ms until a visible picker is found, then stops the timer.
    if (EnumThreadWindows(GetCurrentThreadId(), CancelPicker, 0) == FALSE) KillTimer(nullptr, timer);
}

// The system's folder picker opens over the page; cancelled, it chooses nothing.
TEST(Win32HostTest, FolderPickerCancelledChoosesNothing)
{
    Win32Host host{GetModuleHandleW(nullptr)};
    RecordingPage page;
    HWND pageWindow = nullptr;
    // Starts as a value so that a nullopt afterwards shows `PickFolder` really returned nothing.
    std::optional<std::string> chosen = "not asked";
    RunScripted(host, page, kTestTemplate, [&](Win32Dialog& dialog) {
        pageWindow = dialog.Window();
        SetTimer(nullptr, 0, 50, CancelPickerLater);
        // The empty string is the folder the picker starts in.
        chosen = host.PickFolder(dialog, "");
    });
    EXPECT_EQ(pickerOwner, pageWindow);
    EXPECT_EQ(chosen, std::nullopt);
}

}  // namespace

namespace {

// Settings are the user's own registry values: what is stored reads back, in this host and
// in a later one, Chinese text included; a key never stored reads as nothing.
TEST(Win32HostTest, SettingsKeepWhatWasStored)
{
    // The process id in the key name keeps parallel test runs from sharing values.
    const std::wstring key = L"Software\\trailcam-setup-test-" + std::to_wstring(GetCurrentProcessId());
    {
        // Scoped so this host is destroyed before `later` reads the same key.
        Win32Host host{GetModuleHandleW(nullptr), key};
        EXPECT_EQ(host.Setting("folder"), std::nullopt);
        host.StoreSetting("folder", "E:\\相机");
        host.StoreSetting("model", "6");
        // A second store overwrites the first; `later` must read "7".
        host.StoreSetting("model", "7");
        EXPECT_EQ(host.Setting("folder"), "E:\\相机");
    }
    const Win32Host later{GetModuleHandleW(nullptr), key};
    EXPECT_EQ(later.Setting("folder"), "E:\\相机");
    EXPECT_EQ(later.Setting("model"), "7");
    EXPECT_EQ(later.Setting("language"), std::nullopt);
    // Removes the test key and all its values from the user's registry.
    RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
}

TEST(Win32HostTest, FolderExistsOnlyForFolders)
{
    const Win32Host host{GetModuleHandleW(nullptr)};
    wchar_t temporary[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temporary);
    EXPECT_TRUE(host.FolderExists(Narrow(temporary)));
    // The temp path already ends in a backslash, so this names a missing child folder.
    EXPECT_FALSE(host.FolderExists(Narrow(temporary) + "no such folder"));
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    // The test program's own path exists but is a file.
    EXPECT_FALSE(host.FolderExists(Narrow(program))) << "a file is no folder";
}

}  // namespace
