#include "platform/win32/win32_host.h"

#include <shobjidl.h>

#include <cstdio>
#include <string>

#include "platform/win32/wide_text.h"

namespace platform::win32 {
namespace {

HWND WindowOf(Dialog& dialog)
{
    auto* page = dynamic_cast<Win32Dialog*>(&dialog);
    return page ? page->Window() : nullptr;
}

// Releases a COM interface when it goes out of scope.
template <typename Interface>
struct Held {
    Interface* pointer = nullptr;
    ~Held()
    {
        if (pointer) pointer->Release();
    }
};

}  // namespace

Win32Host::Win32Host(HINSTANCE instance) : instance_(instance) {}

int Win32Host::RunPage(const DialogTemplate& dialogTemplate, Page& page)
{
    Win32Dialog dialog(dialogTemplate, page, instance_);
    // A page opened from another page's handler stands on top of it.
    HWND owner = open_.empty() ? nullptr : open_.back()->Window();
    open_.push_back(&dialog);
    struct Closed {
        std::vector<Win32Dialog*>& open;
        ~Closed() { open.pop_back(); }
    } closed{open_};
    const int result = dialog.Run(owner, onShown);
    return result;
}

void Win32Host::ShowMessage(Dialog& owner, MessageKind kind, std::string_view caption, std::string_view text)
{
    const UINT icon = kind == MessageKind::Warning ? MB_ICONWARNING : MB_ICONINFORMATION;
    MessageBoxW(WindowOf(owner), DisplayText(text).c_str(), DisplayText(caption).c_str(), MB_OK | icon);
}

std::optional<std::string> Win32Host::PickFolder(Dialog& owner)
{
    Held<IFileOpenDialog> picker;
    if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog,
                                reinterpret_cast<void**>(&picker.pointer))))
        return std::nullopt;
    FILEOPENDIALOGOPTIONS options = 0;
    picker.pointer->GetOptions(&options);
    picker.pointer->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
    if (const std::optional<std::string> start = CurrentDirectory()) {
        Held<IShellItem> folder;
        if (SUCCEEDED(SHCreateItemFromParsingName(Widen(*start).c_str(), nullptr, IID_IShellItem,
                                                  reinterpret_cast<void**>(&folder.pointer))))
            picker.pointer->SetFolder(folder.pointer);
    }
    if (FAILED(picker.pointer->Show(WindowOf(owner)))) return std::nullopt;
    Held<IShellItem> chosen;
    if (FAILED(picker.pointer->GetResult(&chosen.pointer))) return std::nullopt;
    wchar_t* path = nullptr;
    if (FAILED(chosen.pointer->GetDisplayName(SIGDN_FILESYSPATH, &path))) return std::nullopt;
    std::string folder = Narrow(path);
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
    return -static_cast<int>(zone.Bias + zone.StandardBias);
}

std::uint16_t Win32Host::SystemLanguageId() const
{
    return GetUserDefaultUILanguage();
}

std::optional<std::string> Win32Host::CurrentDirectory() const
{
    const DWORD length = GetCurrentDirectoryW(0, nullptr);
    if (length == 0) return std::nullopt;
    std::wstring directory(length, L'\0');
    const DWORD written = GetCurrentDirectoryW(length, directory.data());
    if (written == 0 || written >= length) return std::nullopt;
    directory.resize(written);
    return Narrow(directory);
}

void Win32Host::Trace(std::string_view line)
{
    wchar_t enabled[2] = {};
    if (GetEnvironmentVariableW(L"TRAILCAM_TRACE", enabled, 2) != 1 || enabled[0] != L'1') return;
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace platform::win32
