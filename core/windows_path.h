#pragma once

#include <optional>
#include <string>

// Paths on Windows: the program speaks UTF-8, Windows speaks UTF-16.

// The UTF-16 form of a UTF-8 text; nothing when the text is not valid UTF-8.
std::optional<std::wstring> WideFromUtf8(const std::string& text);
std::string Utf8FromWide(const std::wstring& text);

// The absolute "\\?\" form of a UTF-8 path, which Windows takes at any length and
// without rewriting it; nothing when the path cannot be made absolute.
std::optional<std::wstring> ExtendedLengthPath(const std::string& path);
