/*
 * Runs pages in memory for tests and answers the host's queries from values a test set beforehand.
 * RunPage opens a page, lets the driver act, requires that the page has ended and then drops that
 * page's timers. The other members record calls or replay queued answers.
 */
#include "platform/headless/headless_host.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace platform {

std::unique_ptr<HeadlessDialog> HeadlessHost::Open(const DialogTemplate& dialogTemplate, Page& page)
{
    auto dialog = std::make_unique<HeadlessDialog>(*this, dialogTemplate, page);
    dialog->Init();
    return dialog;
}

int HeadlessHost::RunPage(const DialogTemplate& dialogTemplate, Page& page)
{
    struct DepthGuard {
        int& depth;
        // Counts nested RunPage calls. The destructor undoes the count even when the left-open
        // check throws.
        explicit DepthGuard(int& d, int& maxDepth) : depth(d) { maxDepth = std::max(maxDepth, ++depth); }
        ~DepthGuard() { --depth; }
    } guard(depth_, maxDepth_);

    std::unique_ptr<HeadlessDialog> dialog = Open(dialogTemplate, page);
    // The driver runs only for a page that did not already end during OnInit.
    if (driver_ && !dialog->IsEnded()) driver_(*dialog);
    if (!dialog->IsEnded())
        throw std::logic_error("headless page " + std::to_string(dialogTemplate.id) + " was left open");
    // Timers are keyed by dialog address. Dropping them before the dialog is freed stops a later
    // dialog at the same address from finding them still running.
    for (auto it = timers_.begin(); it != timers_.end();) {
        it = it->first == dialog.get() ? timers_.erase(it) : std::next(it);
    }
    return dialog->Result();
}

void HeadlessHost::ShowMessage(Dialog& owner, MessageKind kind, std::string_view caption, std::string_view text)
{
    messages_.push_back({owner.TemplateId(), kind, std::string(caption), std::string(text)});
}

std::optional<std::string> HeadlessHost::PickFolder(Dialog&, std::string_view startFolder)
{
    folderPickerStarts_.emplace_back(startFolder);
    // With no answer queued, the picker returns nullopt, as a cancelled picker would. Queued
    // answers are used in the order they were queued.
    if (folderAnswers_.empty()) return std::nullopt;
    std::optional<std::string> answer = std::move(folderAnswers_.front());
    folderAnswers_.pop_front();
    return answer;
}

bool HeadlessHost::FolderExists(std::string_view folder) const
{
    std::error_code error;
    // The UTF-8 text becomes a path through u8string. The error_code overload makes a missing or
    // unreadable path return false instead of throwing.
    return std::filesystem::is_directory(std::filesystem::path(std::u8string(folder.begin(), folder.end())), error);
}

std::optional<std::string> HeadlessHost::Setting(std::string_view key) const
{
    const auto found = settings_.find(key);
    if (found == settings_.end()) return std::nullopt;
    return found->second;
}

void HeadlessHost::StoreSetting(std::string_view key, std::string_view value)
{
    settings_.insert_or_assign(std::string(key), std::string(value));
}

void HeadlessHost::StartTimer(Dialog& dialog, int timerId, int)
{
    // The period is ignored: a timer fires only when a test calls FireTimer, and starting the same
    // timer twice keeps a single entry.
    timers_.insert({&dialog, timerId});
}

void HeadlessHost::StopTimer(Dialog& dialog, int timerId)
{
    timers_.erase({&dialog, timerId});
}

bool HeadlessHost::IsTimerRunning(const Dialog& dialog, int timerId) const
{
    return timers_.contains({&dialog, timerId});
}

}  // namespace platform
