#pragma once

#include <string_view>

#include "pages/texts.h"
#include "platform/host.h"

// OK-only message boxes owned by the page, in the interface language.
void ShowWarning(platform::Host& host, platform::Dialog& owner, const TextPair& text, int uiLanguage);
// A notice that files were written, with the folder they went to on a line of its own.
void ShowWrittenNotice(platform::Host& host, platform::Dialog& owner, const TextPair& text, std::string_view folder,
                       int uiLanguage);

// A warning whose text the page composed itself, for example naming a file.
void ShowWarningText(platform::Host& host, platform::Dialog& owner, std::string_view text, int uiLanguage);
