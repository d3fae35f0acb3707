/*
 * Implements the Windows host: runs pages as native dialogs, wraps the system message box and the
 * shell folder picker, passes timers to a page's dialog, and reads the clock, time zone, interface
 * language, current directory, drives and per-user registry settings. RunPage keeps a stack of
 * open dialogs, so a page opened from another page's handler gets the topmost one as its owner.
 * WindowOf and the timer calls act only on dialogs that really are Win32Dialog. Settings are
 * string values under one key in HKEY_CURRENT_USER, and Trace writes only when an environment
 * variable is set to 1.
 */
#include "platform/win32/win32_host.h"

#include <shobjidl.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "platform/terminal_text.h"
#include "platform/win32/wide_text.h"

namespace platform::win32 {
namespace {

// A dialog of any other type yields nullptr, which the message box and picker take as having no
// owner window.
HWND WindowOf(Dialog& dialog)
{
    auto* page = dynamic_cast<Win32Dialog*>(&dialog);
    return page ? page->Window() : nullptr;
}

// Releases a COM interface when it goes out of scope.
template <typename Interface>
struct Held {
    // Filled through its address by the creating call; it stays null when creation fails, so
    // nothing is released.
    Interface* pointer = nullptr;
    ~Held()
    {
        if (pointer) pointer->Release();
    }
};

}  // namespace

Win32Host::Win32Host(HINSTANCE instance, std::wstring settingsKey)
    : instance_(instance), settingsKey_(std::move(settingsKey))
{
}

int Win32Host::RunPage(const DialogTemplate& dialogTemplate, Page& page)
{
    Win32Dialog dialog(dialogTemplate, page, instance_);
    // A page opened from another page's handler stands on top of it.
    HWND owner = open_.empty() ? nullptr : open_.back()->Window();
    open_.push_back(&dialog);
    // The guard pops the stack even when Run throws, so open_ never keeps a pointer to this dialog
    // once it is destroyed.
    struct Closed {
        std::vector<Win32Dialog*>& open;
        ~Closed() { open.pop_back(); }
    } closed{open_};
    // Pages opened while this one runs push and pop above it, so back() is this dialog again when
    // Run returns.
    const int result = dialog.Run(owner, onShown);
    return result;
}

void Win32Host::ShowMessage(Dialog& owner, MessageKind kind, std::string_view caption, std::string_view text)
{
    // Every kind other than Warning gets the information icon.
    const UINT icon = kind == MessageKind::Warning ? MB_ICONWARNING : MB_ICONINFORMATION;
    MessageBoxW(WindowOf(owner), DisplayText(text).c_str(), DisplayText(caption).c_str(), MB_OK | icon);
}

std::optional<std::string> Win32Host::PickFolder(Dialog& owner, std::string_view startFolder)
{
    Held<IFileOpenDialog> picker;
    // Any failure to create the picker returns nullopt, the same as a cancel.
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog,
                                reinterpret_cast<void**>(&picker.pointer))))
        return std::nullopt;
    FILEOPENDIALOGOPTIONS options = 0;
    // The picker's existing options are kept. FOS_FORCEFILESYSTEM keeps virtual locations out, so
    // the SIGDN_FILESYSPATH request below has a real path to give.
    picker.pointer->GetOptions(&options);
    picker.pointer->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    // A start folder that is gone leaves the picker at the system's own start place.
    if (!startFolder.empty() && FolderExists(startFolder)) {
        Held<IShellItem> folder;
        if (SUCCEEDED(SHCreateItemFromParsingName(Widen(startFolder).c_str(), nullptr, IID_IShellItem,
                                                  reinterpret_cast<void**>(&folder.pointer))))
            picker.pointer->SetFolder(folder.pointer);
    }
    // A cancel makes Show return a failure code, so it also ends in nullopt.
    if (FAILED(picker.pointer->Show(WindowOf(owner)))) return std::nullopt;
    Held<IShellItem> chosen;
    if (FAILED(picker.pointer->GetResult(&chosen.pointer))) return std::nullopt;
    wchar_t* path = nullptr;
    if (FAILED(chosen.pointer->GetDisplayName(SIGDN_FILESYSPATH, &path))) return std::nullopt;
    std::string folder = Narrow(path);
    // The shell allocates the path with the COM task allocator, so it is freed here once it has
    // been copied into folder.
    CoTaskMemFree(path);
    return folder;
}

void Win32Host::StartTimer(Dialog& dialog, int timerId, int periodMs)
{
    if (auto* page = dynamic_cast<Win32Dialog*>(&dialog)) page->StartTimer(timerId, periodMs);
}

void Win32Host::StopTimer(Dialog& dialog, int timerId)
{
    if (auto* page = dynamic_cast<Win32Dialog*>(&dialog)) page->StopTimer(timerId);
}

LocalDateTime Win32Host::Now() const
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

int Win32Host::StandardOffsetMinutes() const
{
    // The zone's rules as they stand now; the bias counts minutes west of UTC.
    DYNAMIC_TIME_ZONE_INFORMATION zone{};
    if (GetDynamicTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID) return 0;
    // Daylight saving is left out. Example: for a zone five hours behind UTC, Bias is 300 and
    // StandardBias 0, giving -300. An invalid zone gives 0, the same as UTC.
    return -static_cast<int>(zone.Bias + zone.StandardBias);
}

std::uint16_t Win32Host::SystemLanguageId() const
{
    return GetUserDefaultUILanguage();
}

std::optional<std::string> Win32Host::CurrentDirectory() const
{
    // With no buffer, the call returns the length needed including the null. The second call
    // returns the length without it, so written >= length means the directory grew between the
    // calls.
    const DWORD length = GetCurrentDirectoryW(0, nullptr);
    if (length == 0) return std::nullopt;
    std::wstring directory(length, L'\0');
    const DWORD written = GetCurrentDirectoryW(length, directory.data());
    if (written == 0 || written >= length) return std::nullopt;
    directory.resize(written);
    return Narrow(directory);
}

bool Win32Host::FolderExists(std::string_view folder) const
{
    const DWORD attributes = GetFileAttributesW(Widen(folder).c_str());
    // A missing path and a path to a file both give false.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::vector<std::string> Win32Host::RemovableVolumes() const
{
    // The drives' roots, "C:\\" after another, each ended by a null, in drive letter order.
    std::wstring roots(GetLogicalDriveStringsW(0, nullptr) + 1, L'\0');
    // The count this call returns leaves out the final null. The string therefore ends with the
    // last root's null, and the loop stops when start reaches the size. A return of 0 empties the
    // string and lists no volumes.
    roots.resize(GetLogicalDriveStringsW(static_cast<DWORD>(roots.size()), roots.data()));
    std::vector<std::string> volumes;
    for (std::size_t start = 0; start < roots.size();) {
        const std::size_t end = roots.find(L'\0', start);
        const std::wstring root = roots.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
        // Only removable drives are kept. Each root keeps its trailing backslash, as in "E:\\".
        if (!root.empty() && GetDriveTypeW(root.c_str()) == DRIVE_REMOVABLE) volumes.push_back(Narrow(root));
        if (end == std::wstring::npos) break;
        start = end + 1;
    }
    return volumes;
}

void Win32Host::UseLanguage(std::uint16_t languageId)
{
    // The system's own dialogs (message-box buttons, the folder picker) speak the thread's
    // interface language where the system has it installed.
    SetThreadUILanguage(languageId);
}

std::optional<std::string> Win32Host::Setting(std::string_view key) const
{
    const std::wstring name = Widen(key);
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, settingsKey_.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &bytes) !=
        ERROR_SUCCESS)
        return std::nullopt;
    // The size is in bytes and includes the null. Example: 10 bytes gives 6 wide characters, one
    // more than needed. If the value grows between the two calls, the second call fails and
    // nullopt is returned.
    std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(value.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, settingsKey_.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, value.data(),
                     &bytes) != ERROR_SUCCESS)
        return std::nullopt;
    // Cuts the string at the first null, dropping the terminator and any spare characters.
    value.resize(wcsnlen(value.c_str(), value.size()));
    return Narrow(value);
}

void Win32Host::StoreSetting(std::string_view key, std::string_view value)
{
    const std::wstring text = Widen(value);
    const LSTATUS stored = RegSetKeyValueW(HKEY_CURRENT_USER, settingsKey_.c_str(), Widen(key).c_str(), REG_SZ,
                                           text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    if (stored != ERROR_SUCCESS) Trace("settings: could not store " + std::string(key) + "\n");
}

void Win32Host::Trace(std::string_view line)
{
    wchar_t enabled[2] = {};
    // The buffer holds one character plus a null. The call returns 1 only for a value exactly one
    // character long, so only "1" turns tracing on; longer values report a larger required size.
    if (GetEnvironmentVariableW(L"TRAILCAM_TRACE", enabled, 2) != 1 || enabled[0] != L'1') return;
    // Card text in a trace line must not steer the console it is read in.
    const std::string safe = TerminalSafeLine(line);
    std::fwrite(safe.data(), 1, safe.size(), stderr);
    std::fflush(stderr);
}

}  // namespace platform::win32
