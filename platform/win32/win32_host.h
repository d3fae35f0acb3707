#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/win32/win32_dialog.h"

namespace platform::win32 {

// The machine's services and real windows through the Windows API. Images and icons are
// the executable's resources: bitmap <id> and icon group <id>. COM must be initialised
// (apartment-threaded) on the thread for the folder picker and screen-reader names.
class Win32Host : public platform::Host {
public:
    // The user's settings live under HKEY_CURRENT_USER\<settingsKey>.
    explicit Win32Host(HINSTANCE instance, std::wstring settingsKey = L"Software\\trailcam-setup");

    // For tests: called once for each page as soon as it is on screen, so that a test can
    // play the user's part through the controls' windows and end the page.
    Win32Dialog::ShownHook onShown;

    int RunPage(const DialogTemplate& dialogTemplate, Page& page) override;

    void ShowMessage(Dialog& owner, MessageKind kind, std::string_view caption, std::string_view text) override;
    std::optional<std::string> PickFolder(Dialog& owner, std::string_view startFolder) override;

    void StartTimer(Dialog& dialog, int timerId, int periodMs) override;
    void StopTimer(Dialog& dialog, int timerId) override;

    LocalDateTime Now() const override;
    int StandardOffsetMinutes() const override;
    std::uint16_t SystemLanguageId() const override;
    std::optional<std::string> CurrentDirectory() const override;
    bool FolderExists(std::string_view folder) const override;
    std::vector<std::string> RemovableVolumes() const override;
    void UseLanguage(std::uint16_t languageId) override;
    std::optional<std::string> Setting(std::string_view key) const override;
    void StoreSetting(std::string_view key, std::string_view value) override;

    // Written to standard error only when TRAILCAM_TRACE is "1".
    void Trace(std::string_view line) override;

private:
    HINSTANCE instance_;
    std::wstring settingsKey_;
    std::vector<Win32Dialog*> open_;  // pages open now, the newest on top
};

}  // namespace platform::win32
