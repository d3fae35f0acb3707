#pragma once

#include <string>

// The system's own words for the error number a failed file call left (errno, or
// GetLastError on Windows), as UTF-8 text; they come in the system's language.
std::string SystemErrorText(int errorNumber);
