#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/file_read.h"

// What the user is told when a page opens over a settings file of the card that it could
// not take: the file, the reason, and that the page shows the factory settings, which
// Generate will write over the file. Nothing for a file that is not there at all, the
// usual state of a card that was never written.
std::optional<std::string> UnreadFileNotice(const ReadResult& result, std::string_view fileName, int uiLanguage);
