#pragma once

#include "platform/host.h"

// One printf-style diagnostic line to the host's trace sink.
void TraceFormat(platform::Host& host, const char* format, ...) __attribute__((format(printf, 2, 3)));
