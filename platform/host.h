#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/page.h"

namespace platform {

enum class MessageKind {
    Warning,  // exclamation icon
    Notice,   // information icon
};

struct LocalDateTime {
    int year = 2016;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

inline constexpr std::uint16_t kLanguageIdChineseSimplified = 0x0804;
inline constexpr std::uint16_t kLanguageIdChineseTaiwan = 0x0404;
inline constexpr std::uint16_t kLanguageIdChineseHongKong = 0x0C04;
inline constexpr std::uint16_t kLanguageIdEnglishUs = 0x0409;

// The services of the windowing system and the machine that pages use.
class Host {
public:
    virtual ~Host() = default;

    // Runs a page modally from its template; returns the value the page ended with.
    virtual int RunPage(const DialogTemplate& dialogTemplate, Page& page) = 0;

    // OK-only message box owned by the page; returns when it is closed.
    virtual void ShowMessage(Dialog& owner, MessageKind kind, std::string_view caption,
                             std::string_view text) = 0;
    // The system folder picker, opened at `startFolder` (the system's own start place when
    // it is empty or gone); nothing when the user cancels.
    virtual std::optional<std::string> PickFolder(Dialog& owner, std::string_view startFolder) = 0;

    // A repeating timer delivered to the page's OnTimer.
    virtual void StartTimer(Dialog& dialog, int timerId, int periodMs) = 0;
    virtual void StopTimer(Dialog& dialog, int timerId) = 0;

    virtual LocalDateTime Now() const = 0;
    // The standard UTC offset of the PC's time zone as its rules stand today, in minutes
    // east of UTC.
    virtual int StandardOffsetMinutes() const = 0;
    virtual std::uint16_t SystemLanguageId() const = 0;
    // Nothing when the current directory cannot be read.
    virtual std::optional<std::string> CurrentDirectory() const = 0;
    virtual bool FolderExists(std::string_view folder) const = 0;
    // The root folders of the removable volumes (SD cards, USB sticks) mounted now, in a
    // stable order; the machine's own disks are never among them.
    virtual std::vector<std::string> RemovableVolumes() const = 0;

    // The language the pages now speak, kLanguageIdChineseSimplified or
    // kLanguageIdEnglishUs: the host's own texts (message-box buttons, the folder picker)
    // and its choice of glyphs for Chinese text follow it, also on pages already open.
    virtual void UseLanguage(std::uint16_t languageId) = 0;

    // The user's choices kept between runs in the platform's settings store (per user).
    // Keys are short ASCII names, values UTF-8 text; a key never stored reads as nothing.
    // A value stored is read back by every later call, in this run and in later runs.
    virtual std::optional<std::string> Setting(std::string_view key) const = 0;
    virtual void StoreSetting(std::string_view key, std::string_view value) = 0;

    virtual void Trace(std::string_view line) = 0;
};

}  // namespace platform
