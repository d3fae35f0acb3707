/*
 * Formats a printf-style diagnostic line into an exactly sized string and passes it to the trace
 * callback; nothing happens when no callback is set.
 */
#include "core/trace.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace {

std::string FormatTraceLine(const char* format, std::va_list arguments)
{
    std::va_list measuring;
    // vsnprintf consumes a va_list, so the measuring pass uses a copy, leaving the original for
    // the second pass.
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length < 0) return {};
    std::string line(static_cast<std::size_t>(length), '\0');
    // size() + 1 leaves room for the terminator vsnprintf writes; std::string already holds that
    // byte past its size.
    std::vsnprintf(line.data(), line.size() + 1, format, arguments);
    return line;
}

}  // namespace

void TraceLine(const TraceFn& trace, const char* format, ...)
{
    if (!trace) return;
    std::va_list arguments;
    va_start(arguments, format);
    trace(FormatTraceLine(format, arguments));
    va_end(arguments);
}
