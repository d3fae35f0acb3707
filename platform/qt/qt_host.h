#pragma once

#include <QDialog>
#include <functional>

#include "platform/host.h"
#include "platform/qt/page_resources.h"

namespace platform::qt {

// The machine's services and real windows through Qt Widgets. A QApplication
// must exist before the first page runs. Images and icons come from the Qt
// resources ":/images/bitmap_<id>.png" and ":/images/icon_<group>_<size>.png",
// which the executable links in.
class QtHost final : public platform::Host {
public:
    // For tests without a display: called once for each page as soon as it is
    // on screen, with its window and its controls, so that a test can play the
    // user's part, grab the window as an image and end the page. Controls are
    // found as children of the window whose objectName is their template id.
    std::function<void(QDialog& window, platform::Dialog& dialog)> onShown;

    int RunPage(const DialogTemplate& dialogTemplate, Page& page) override;

    void ShowMessage(Dialog& owner, MessageKind kind, std::string_view caption,
                     std::string_view text) override;
    std::optional<std::string> PickFolder(Dialog& owner) override;

    void StartTimer(Dialog& dialog, int timerId, int periodMs) override;
    void StopTimer(Dialog& dialog, int timerId) override;

    LocalDateTime Now() const override;
    int StandardOffsetMinutes() const override;
    std::uint16_t SystemLanguageId() const override;
    std::optional<std::string> CurrentDirectory() const override;

    // Written to standard error only when TRAILCAM_TRACE is "1".
    void Trace(std::string_view line) override;

private:
    PageResources pageResources_;
};

}  // namespace platform::qt
