#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless_dialog.h"
#include "platform/host.h"

namespace platform {

// The host in memory, answering from a script: a test sets the clock, the language, the
// current directory and the removable volumes, queues folder-picker answers, and reads the
// message boxes, trace lines and stored settings afterwards. Folders are looked up on the
// real file system, where tests make their own. The settings store lives as long as the
// host; a test hands it to the host of a later run with Settings() and SetSettings().
class HeadlessHost final : public Host {
public:
    struct Message {
        int ownerTemplateId = 0;
        MessageKind kind = MessageKind::Warning;
        std::string caption;
        std::string text;
    };
    // Plays the user's part on a page that RunPage opened; it must end the page.
    using Driver = std::function<void(HeadlessDialog&)>;

    // Opens a page for a test to drive step by step.
    std::unique_ptr<HeadlessDialog> Open(const DialogTemplate& dialogTemplate, Page& page);
    void SetDriver(Driver driver) { driver_ = std::move(driver); }

    // Host
    int RunPage(const DialogTemplate& dialogTemplate, Page& page) override;
    void ShowMessage(Dialog& owner, MessageKind kind, std::string_view caption,
                     std::string_view text) override;
    std::optional<std::string> PickFolder(Dialog& owner, std::string_view startFolder) override;
    void StartTimer(Dialog& dialog, int timerId, int periodMs) override;
    void StopTimer(Dialog& dialog, int timerId) override;
    LocalDateTime Now() const override { return now_; }
    int StandardOffsetMinutes() const override { return standardOffsetMinutes_; }
    std::uint16_t SystemLanguageId() const override { return languageId_; }
    std::optional<std::string> CurrentDirectory() const override { return currentDirectory_; }
    bool FolderExists(std::string_view folder) const override;
    std::vector<std::string> RemovableVolumes() const override { return removableVolumes_; }
    void UseLanguage(std::uint16_t languageId) override { languageInUse_ = languageId; }
    std::optional<std::string> Setting(std::string_view key) const override;
    void StoreSetting(std::string_view key, std::string_view value) override;
    void Trace(std::string_view line) override { traceLines_.emplace_back(line); }

    // The script.
    void SetNow(const LocalDateTime& now) { now_ = now; }
    void SetStandardOffsetMinutes(int minutes) { standardOffsetMinutes_ = minutes; }
    void SetSystemLanguageId(std::uint16_t id) { languageId_ = id; }
    void SetCurrentDirectory(std::optional<std::string> directory) { currentDirectory_ = std::move(directory); }
    void QueueFolderAnswer(std::optional<std::string> answer) { folderAnswers_.push_back(std::move(answer)); }
    void SetRemovableVolumes(std::vector<std::string> roots) { removableVolumes_ = std::move(roots); }
    using SettingsStore = std::map<std::string, std::string, std::less<>>;
    void SetSettings(SettingsStore settings) { settings_ = std::move(settings); }

    // What happened.
    const std::vector<Message>& Messages() const { return messages_; }
    void ClearMessages() { messages_.clear(); }
    const std::vector<std::string>& TraceLines() const { return traceLines_; }
    void ClearTrace() { traceLines_.clear(); }
    int FolderPickerCalls() const { return static_cast<int>(folderPickerStarts_.size()); }
    // Where each folder picker opened, in order.
    const std::vector<std::string>& FolderPickerStarts() const { return folderPickerStarts_; }
    // The language the pages last told the host they speak; 0 before they told it.
    std::uint16_t LanguageInUse() const { return languageInUse_; }
    const SettingsStore& Settings() const { return settings_; }
    bool IsTimerRunning(const Dialog& dialog, int timerId) const;
    int RunningTimerCount() const { return static_cast<int>(timers_.size()); }
    int MaxPageDepth() const { return maxDepth_; }

private:
    Driver driver_;
    LocalDateTime now_{};
    int standardOffsetMinutes_ = 0;
    std::uint16_t languageId_ = kLanguageIdEnglishUs;
    std::optional<std::string> currentDirectory_ = std::string("/tmp");
    std::deque<std::optional<std::string>> folderAnswers_;
    std::vector<std::string> folderPickerStarts_;
    std::vector<std::string> removableVolumes_;
    std::uint16_t languageInUse_ = 0;
    SettingsStore settings_;
    std::vector<Message> messages_;
    std::vector<std::string> traceLines_;
    std::set<std::pair<const Dialog*, int>> timers_;
    int depth_ = 0;
    int maxDepth_ = 0;
};

}  // namespace platform
