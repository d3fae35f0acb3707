#pragma once

#include <QDialog>
#include <QSettings>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/host.h"
#include "platform/qt/interface_language.h"
#include "platform/qt/page_resources.h"
#include "platform/qt/removable_volumes.h"

namespace platform::qt {

// The machine's services and real windows through Qt Widgets. A QApplication
// must exist before the first page runs. Images and icons come from the Qt
// resources ":/images/bitmap_<id>.png" and ":/images/icon_<group>_<size>.png",
// which the executable links in.
class QtHost final : public platform::Host {
public:
    // The user's own settings store (~/.config/trailcam-setup/trailcam-setup.conf).
    QtHost();
    // The settings kept in `settingsFile`.
    explicit QtHost(const QString& settingsFile);
    ~QtHost() override;

    // For tests without a display: called once for each page as soon as it is
    // on screen, with its window and its controls, so that a test can play the
    // user's part, grab the window as an image and end the page. Controls are
    // found as children of the window whose objectName is their template id.
    std::function<void(QDialog& window, platform::Dialog& dialog)> onShown;
    // Where RemovableVolumes looks; a test that runs the program puts a list of its own
    // here, so that it never writes onto a card in the machine.
    std::function<std::vector<std::string>()> listRemovableVolumes = MountedRemovableVolumes;

    int RunPage(const DialogTemplate& dialogTemplate, Page& page) override;

    void ShowMessage(Dialog& owner, MessageKind kind, std::string_view caption,
                     std::string_view text) override;
    std::optional<std::string> PickFolder(Dialog& owner, std::string_view startFolder) override;

    void StartTimer(Dialog& dialog, int timerId, int periodMs) override;
    void StopTimer(Dialog& dialog, int timerId) override;

    LocalDateTime Now() const override;
    int StandardOffsetMinutes() const override;
    std::uint16_t SystemLanguageId() const override;
    std::optional<std::string> CurrentDirectory() const override;
    bool FolderExists(std::string_view folder) const override;
    std::vector<std::string> RemovableVolumes() const override { return listRemovableVolumes(); }
    void UseLanguage(std::uint16_t languageId) override { language_.Use(languageId); }
    std::optional<std::string> Setting(std::string_view key) const override;
    void StoreSetting(std::string_view key, std::string_view value) override;

    // Written to standard error only when TRAILCAM_TRACE is "1".
    void Trace(std::string_view line) override;

private:
    std::unique_ptr<QSettings> settings_;
    InterfaceLanguage language_;
    PageResources pageResources_;
};

}  // namespace platform::qt
