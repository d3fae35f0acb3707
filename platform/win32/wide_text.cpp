/*
 * Converts text between UTF-8 and UTF-16 with the system's converters. It also turns every line
 * break into CR LF for display and maps a code-point position to a UTF-16 offset.
 */
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <algorithm>

namespace platform::win32 {

std::wstring Widen(std::string_view utf8)
{
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    // Two calls: the first, with no buffer, returns the length needed, and the second fills a
    // string of that size. Empty input returns early, so the converter is never asked about zero
    // bytes.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string Narrow(std::wstring_view utf16)
{
    if (utf16.empty()) return {};
    const int size = static_cast<int>(utf16.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

std::wstring DisplayText(std::string_view utf8)
{
    const std::wstring wide = Widen(utf8);
    std::wstring shown;
    shown.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        if (wide[i] == L'\r' || wide[i] == L'\n') {
            shown += L"\r\n";
            // A CR followed by LF counts as one break, so the LF is skipped rather than doubled.
            // "a\r\nb", "a\nb" and "a\rb" all come out as "a\r\nb".
            if (wide[i] == L'\r' && i + 1 < wide.size() && wide[i + 1] == L'\n') ++i;
        } else {
            shown += wide[i];
        }
    }
    return shown;
}

int Utf16Position(std::wstring_view text, int characters)
{
    int units = 0;
    for (int character = 0; character < characters && units < static_cast<int>(text.size()); ++character) {
        const wchar_t unit = text[static_cast<std::size_t>(units)];
        // A high surrogate starts a two-unit character. Example: for "a", an emoji, "b", character
        // position 2 is unit 3.
        units += unit >= 0xD800 && unit <= 0xDBFF ? 2 : 1;
    }
    // Clamped because a text ending in a lone high surrogate would step one unit past its end.
    return std::min(units, static_cast<int>(text.size()));
}

}  // namespace platform::win32
