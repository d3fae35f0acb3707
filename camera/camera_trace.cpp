/*
 * Formats a printf-style line to fit exactly and passes it to the host's trace.
 */
#include "camera/camera_trace.h"

#include <cstdarg>
#include <cstdio>
#include <string>

void TraceFormat(platform::Host& host, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    va_list measuring;
    // Measuring uses up a va_list, so a copy is measured and the original is kept for the write.
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length >= 0) {
        std::string line(static_cast<std::size_t>(length), '\0');
        std::vsnprintf(line.data(), line.size() + 1, format, arguments);
        host.Trace(line);
    }
    va_end(arguments);
}
