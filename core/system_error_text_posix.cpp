/*
 * Returns the C library's message for an errno value.
 */
#include <cstring>

#include "core/system_error_text.h"

std::string SystemErrorText(int errorNumber) { return std::strerror(errorNumber); }
