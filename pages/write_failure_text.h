#pragma once

#include <string>
#include <string_view>

#include "core/file_io.h"

// What the user is told when a settings file could not be written, or was written but
// did not read back: the file, the reason, and what to do about it; the folder where that
// is what is wrong. A NotDurable result is a warning too: the file was replaced, but may
// not be on the card yet.
std::string WriteFailureMessage(const WriteResult& result, std::string_view fileName, std::string_view folder,
                                int uiLanguage);
// The same without the closing sentence that the earlier settings were kept, for a caller
// that has already changed other files and says itself what became of them.
std::string WriteFailureReason(const WriteResult& result, std::string_view fileName, std::string_view folder,
                               int uiLanguage);
std::string UnverifiedWriteMessage(std::string_view fileName, int uiLanguage);
