#include "pages/message_box.h"

void ShowWarning(platform::Host& host, platform::Dialog& owner, const TextPair& text, int uiLanguage)
{
    host.ShowMessage(owner, platform::MessageKind::Warning, texts::kWarningCaption.In(uiLanguage), text.In(uiLanguage));
}

void ShowNotice(platform::Host& host, platform::Dialog& owner, const TextPair& text, int uiLanguage)
{
    host.ShowMessage(owner, platform::MessageKind::Notice, texts::kNoticeCaption.In(uiLanguage), text.In(uiLanguage));
}

void ShowWarningText(platform::Host& host, platform::Dialog& owner, std::string_view text, int uiLanguage)
{
    host.ShowMessage(owner, platform::MessageKind::Warning, texts::kWarningCaption.In(uiLanguage), text);
}
