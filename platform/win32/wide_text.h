#pragma once

#include <string>
#include <string_view>

namespace platform::win32 {

// UTF-8 at the platform boundary, UTF-16 inside the Windows API.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// A text as a control or message box shows it: every line break a CR LF, as the system
// controls expect, whether the page wrote "\r\n", "\n" or a lone "\r".
std::wstring DisplayText(std::string_view utf8);

// UTF-16 units before the given character (code point) position of a text.
int Utf16Position(std::wstring_view text, int characters);

}  // namespace platform::win32
