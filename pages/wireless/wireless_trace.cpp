/*
 * Formats a printf-style line from the variadic arguments and passes it to the host's trace sink.
 */
#include "pages/wireless/wireless_trace.h"

#include <cstdarg>

#include "core/trace.h"

void WirelessTrace(platform::Host& host, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    host.Trace(FormatTraceLine(format, arguments));
    va_end(arguments);
}
