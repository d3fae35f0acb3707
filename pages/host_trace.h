#pragma once

#include "core/trace.h"
#include "platform/host.h"

// The host's trace sink as the core's diagnostic callback.
inline TraceFn HostTrace(platform::Host& host)
{
    return [&host](std::string_view line) { host.Trace(line); };
}
