#pragma once

#include <functional>
#include <string_view>

// Where diagnostic lines go; the user never sees them.
using TraceFn = std::function<void(std::string_view)>;
