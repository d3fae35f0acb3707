/*
 * Converts between the program's UTF-8 and Windows UTF-16, each time measuring the size first and
 * then filling the result. It also builds absolute "\\?\" paths: WideFromUtf8 runs first, then
 * GetFullPathNameW, then the plain or UNC extended prefix is added.
 */
#include "core/windows_path.h"

#include <windows.h>

#include <string_view>

namespace {

constexpr std::wstring_view kExtendedPrefix = L"\\\\?\\";
constexpr std::wstring_view kExtendedUncPrefix = L"\\\\?\\UNC\\";
constexpr std::wstring_view kUncPrefix = L"\\\\";

}  // namespace

std::optional<std::wstring> WideFromUtf8(const std::string& text)
{
    // Empty input returns early, because a zero-length conversion call fails and would otherwise
    // come back as nullopt.
    if (text.empty()) return std::wstring();
    // MB_ERR_INVALID_CHARS makes invalid UTF-8 fail with 0 instead of being replaced, and that 0
    // becomes nullopt below.
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                                             nullptr, 0);
    if (length <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), wide.data(),
                          length);
    return wide;
}

std::string Utf8FromWide(const std::wstring& text)
{
    if (text.empty()) return {};
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                             nullptr, nullptr);
    // A failed measuring call leaves the result empty instead of reporting an error.
    std::string utf8(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), length, nullptr,
                          nullptr);
    return utf8;
}

std::optional<std::wstring> ExtendedLengthPath(const std::string& path)
{
    const std::optional<std::wstring> wide = WideFromUtf8(path);
    if (!wide || wide->empty()) return std::nullopt;
    // A path already in "\\?\" form is returned unchanged, with no resolution.
    if (wide->starts_with(kExtendedPrefix)) return wide;
    // The full path resolves "." and "..", the current folder and forward slashes, which a
    // "\\?\" path would take literally.
    const DWORD needed = ::GetFullPathNameW(wide->c_str(), 0, nullptr, nullptr);
    if (needed == 0) return std::nullopt;
    std::wstring full(needed, L'\0');
    const DWORD length = ::GetFullPathNameW(wide->c_str(), needed, full.data(), nullptr);
    // The first call's size includes the terminator and the second call's length does not, so any
    // length not below `needed` is treated as failure.
    if (length == 0 || length >= needed) return std::nullopt;
    full.resize(length);
    // The two leading backslashes are replaced, not kept: "\\server\share\x" becomes
    // "\\?\UNC\server\share\x".
    if (full.starts_with(kUncPrefix)) return std::wstring(kExtendedUncPrefix) + full.substr(kUncPrefix.size());
    return std::wstring(kExtendedPrefix) + full;
}
