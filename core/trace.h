#pragma once

#include <functional>
#include <string_view>

// Where diagnostic lines go; the user never sees them.
using TraceFn = std::function<void(std::string_view)>;

// One diagnostic line formatted printf-style, the way the lines are quoted; nothing
// when `trace` is empty.
void TraceLine(const TraceFn& trace, const char* format, ...) __attribute__((format(printf, 2, 3)));
