/*
 * Shows OK-only message boxes through the host. The caption comes from the shared warning or
 * notice text, and the body from a TextPair or a composed string, in the interface language.
 */
#include "pages/message_box.h"

#include <string>

void ShowWarning(platform::Host& host, platform::Dialog& owner, const TextPair& text, int uiLanguage)
{
    host.ShowMessage(owner, platform::MessageKind::Warning, texts::kWarningCaption.In(uiLanguage), text.In(uiLanguage));
}

void ShowWrittenNotice(platform::Host& host, platform::Dialog& owner, const TextPair& text, std::string_view folder,
                       int uiLanguage)
{
    // "\r\n" puts the folder on its own line under the translated sentence.
    const std::string message = std::string(text.In(uiLanguage)) + "\r\n" + std::string(folder);
    host.ShowMessage(owner, platform::MessageKind::Notice, texts::kNoticeCaption.In(uiLanguage), message);
}

void ShowWarningText(platform::Host& host, platform::Dialog& owner, std::string_view text, int uiLanguage)
{
    host.ShowMessage(owner, platform::MessageKind::Warning, texts::kWarningCaption.In(uiLanguage), text);
}
