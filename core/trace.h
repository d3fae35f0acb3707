#pragma once

#include <cstdarg>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// Where diagnostic lines go; the user never sees them.
using TraceFn = std::function<void(std::string_view)>;

// One diagnostic line formatted printf-style, the way the lines are quoted.
inline std::string FormatTraceLine(const char* format, std::va_list arguments)
{
    std::va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length < 0) return {};
    std::string line(static_cast<std::size_t>(length), '\0');
    std::vsnprintf(line.data(), line.size() + 1, format, arguments);
    return line;
}
