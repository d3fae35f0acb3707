#pragma once

#include "platform/host.h"

// One printf-style diagnostic line of the wireless pages to the host's trace sink.
void WirelessTrace(platform::Host& host, const char* format, ...) __attribute__((format(printf, 2, 3)));
