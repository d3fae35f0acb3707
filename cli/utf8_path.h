#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The program's paths are UTF-8; the C++ library takes a plain string in the system's
// narrow code page, which on Windows is not UTF-8. Given as UTF-8, a path names the same
// folder on every system.
inline std::filesystem::path PathFromUtf8(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}
