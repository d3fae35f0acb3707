/*
 * Runs the camera setup page. On opening it works out the model's menu family and line, loads the
 * model's record, fills the controls and starts a one-second clock timer tracked in the shared
 * state. Notifications are dispatched to the clock, coordinate and row handlers. Generate and
 * Default read the page into the record, write menu.dat and read it back before keeping the record
 * for the model. Closing keeps the page's values in memory, stops the timer and returns to the
 * main page.
 */
#include "pages/camera/camera_page.h"

#include "core/catalogue.h"
#include "pages/message_box.h"
#include "pages/page_id.h"
#include "pages/write_failure_text.h"
#include "pages/camera/camera_clock.h"
#include "pages/camera/camera_coordinates.h"
#include "pages/camera/camera_page_changes.h"
#include "pages/camera/camera_page_populate.h"
#include "pages/camera/camera_page_read.h"
#include "pages/camera/camera_page_texts.h"
#include "pages/host_trace.h"
#include "pages/save_folder.h"
#include "resources/templates/camera_page_template.h"

using namespace camera_page;

namespace {

// The Auto clock display refreshes once a second.
constexpr int kClockPeriodMs = 1000;
// Per-family flag values, preset before a record is used; Generate and Default each give family 1
// its own value.
constexpr std::uint16_t kFlagF0 = 0x8080;
constexpr std::uint16_t kFlagF1Generate = 0x8081;
constexpr std::uint16_t kFlagF1Default = 0x8082;
constexpr std::uint16_t kFlagF2 = 0x8083;
constexpr std::string_view kMenuFileName = "menu.dat";
// Longitude degrees take three characters to allow 180; every other coordinate and clock field
// except the year takes two.
constexpr int kLongitudeDegreeLimit = 3;
constexpr int kFieldLimit = 2;
constexpr int kYearLimit = 4;
constexpr int kFolderLimit = 260;

}  // namespace

DlgCamSetup::DlgCamSetup(AppState& state, platform::Host& host) : state_(state), host_(host), context_{state, host} {}

void DlgCamSetup::OnInit(platform::Dialog& dialog)
{
    dialog.SetSmallIcon(kPageIcon);
    // Coordinate limits are set only when the template has the coordinate edits.
    if (dialog.HasControl(kLonDeg)) {
        dialog.SetTextLimitBytes(kLonDeg, kLongitudeDegreeLimit);
        for (int id : {kLonMin, kLonSec, kLatDeg, kLatMin, kLatSec}) dialog.SetTextLimitBytes(id, kFieldLimit);
    }

    context_.family = catalogue::MenuFamily(state_.ModelCode, state_.CameraLayoutId);
    context_.line = CameraLineOf(state_.ModelCode);
    // Family and line must be set before loading, because the flag preset, defaults and video
    // length check all branch on them.
    LoadModelRecord();

    Fill(dialog, false);
    // Off leaves the clock edits empty; Auto and Input start from the PC's time.
    if (SetClockMode() != kSetClockOff) ShowPcClock(dialog, host_);
    dialog.SetText(kSaveFolder, state_.SaveFolder);

    dialog.SetTextLimitBytes(kYear, kYearLimit);
    for (int id : {kMonth, kDay, kHour, kMinute, kSecond}) dialog.SetTextLimitBytes(id, kFieldLimit);
    dialog.SetTextLimitBytes(kSaveFolder, kFolderLimit);

    // iTimerID is kept in the shared state, so a running timer is not started twice; OnClose stops
    // it and clears the id.
    if (state_.iTimerID == 0) {
        host_.StartTimer(dialog, kClockTimerId, kClockPeriodMs);
        state_.iTimerID = kClockTimerId;
    }
}

// menu.dat is read on a model's first opening in a run only; later openings keep the
// edits made in memory, each model its own, since the models of one family place the
// same value at different list positions.
void DlgCamSetup::LoadModelRecord()
{
    const auto kept = state_.MenuByModel.find(state_.ModelCode);
    // A copy kept from an earlier opening is restored first, so its values stand when menu.dat is
    // not read again.
    if (kept != state_.MenuByModel.end()) RestoreMenuRecord(state_.Menu, kept->second);
    PresetFlag();
    // insert reports true only for a model not yet seen in this run, so the file is read once per
    // model.
    if (state_.MenuLoadedModels.insert(state_.ModelCode).second) {
        const bool read = ReadMenuFile(state_.Menu, FileContext());
        VisitMenuRecord(context_, [&](auto& record) {
            if (!read) {
                // When the file cannot be read, this family's and model's defaults are loaded
                // instead.
                LoadMenuDefaults(state_.Menu, context_.family, state_.ModelCode);
            } else if (record.VideoLen > LongestVideoLength(context_.line)) {
                // Longer than this model's list offers: its own 10-second position.
                record.VideoLen = TenSecondVideoLength(context_.line);
            }
            // Whatever the file or defaults held, the clock mode starts as Auto on a model's first
            // opening.
            record.SetClock = kSetClockAuto;
        });
    }
    KeepModelRecord();
}

void DlgCamSetup::KeepModelRecord()
{
    // insert_or_assign replaces any earlier copy kept for this model.
    state_.MenuByModel.insert_or_assign(state_.ModelCode, CopyMenuRecord(state_.Menu, context_.family));
}

void DlgCamSetup::PresetFlag()
{
    switch (context_.family) {
    case 1: state_.Menu.F1.Flag = kFlagF1Generate; break;
    case 2: state_.Menu.F2.Flag1 = kFlagF2; break;
    default: state_.Menu.F0.Flag = kFlagF0; break;
    }
}

void DlgCamSetup::Fill(platform::Dialog& dialog, bool refreshOnly)
{
    // While set, text changes made by the code are not warned about as typed values; OnCommand
    // passes its inverse as `warn`.
    context_.filling = true;
    PopulateCameraPage(dialog, context_, refreshOnly);
    ApplyCameraPageStates(dialog, context_);
    context_.filling = false;
}

void DlgCamSetup::OnCommand(platform::Dialog& dialog, int id, platform::Notify notify)
{
    switch (notify) {
    case platform::Notify::TextChanged:
        if (IsClockEdit(id)) {
            OnClockEditChanged(dialog, id);
        } else if (IsCoordinateEdit(id)) {
            CheckCoordinateEdit(dialog, host_, id, state_.UiLanguage, !context_.filling);
        }
        break;
    case platform::Notify::FocusLost:
        if (IsClockEdit(id)) OnClockEditLeft(dialog, host_, id, state_.UiLanguage);
        break;
    case platform::Notify::SelectionChanged: OnPicked(dialog, id); break;
    case platform::Notify::Clicked:
        if (id == kBrowse) {
            OnBrowse(dialog);
        } else if (id == kDefault) {
            OnDefault(dialog);
        } else if (id == kGenerate) {
            OnGenerate(dialog);
        }
        break;
    }
}

void DlgCamSetup::OnPicked(platform::Dialog& dialog, int id)
{
    if (id == kIntervalUnit) {
        OnIntervalUnitPicked(dialog, context_);
    } else if (id == kSetClock) {
        OnSetClockPicked(dialog, context_);
    } else {
        OnRowSwitchPicked(dialog, context_, id);
    }
}

void DlgCamSetup::OnTimer(platform::Dialog& dialog, int timerId)
{
    // Only Auto follows the PC clock on each tick; Input keeps what the user typed.
    if (timerId == kClockTimerId && SetClockMode() == kSetClockAuto) ShowPcClock(dialog, host_);
}

void DlgCamSetup::OnBrowse(platform::Dialog& dialog) { BrowseForSaveFolder(dialog, host_, state_, kSaveFolder); }

void DlgCamSetup::OnGenerate(platform::Dialog& dialog)
{
    // Generate marks family 1 with its generate flag and family 2 by clearing Reset, then writes.
    if (context_.family == 1) state_.Menu.F1.Flag = kFlagF1Generate;
    if (context_.family == 2) state_.Menu.F2.Reset = 0;
    WriteAndConfirm(dialog, camera_texts::kGenerateSuccess);
}

void DlgCamSetup::OnDefault(platform::Dialog& dialog)
{
    LoadMenuDefaults(state_.Menu, context_.family, state_.ModelCode);
    // The default flag and Reset are set after the defaults are loaded.
    if (context_.family == 1) state_.Menu.F1.Flag = kFlagF1Default;
    if (context_.family == 2) state_.Menu.F2.Reset = 1;
    // The interval value list is emptied before the refresh fills the page.
    dialog.ClearEntries(kIntervalValue);
    Fill(dialog, true);
    // The defaults set the clock to Auto; edits emptied by an earlier Off would otherwise
    // be read back as the date 0000-00-00.
    if (SetClockMode() != kSetClockOff) ShowPcClock(dialog, host_);
    WriteAndConfirm(dialog, camera_texts::kDefaultSuccess);
}

void DlgCamSetup::WriteAndConfirm(platform::Dialog& dialog, const TextPair& success)
{
    // The page's current values go into the record first, so the file holds what is shown.
    ReadCameraPage(dialog, context_);
    const MenuFileContext file = FileContext();
    // Reading back after a failed write would report an older menu.dat as the new one
    // and replace the edits in memory with it.
    const WriteResult written = WriteMenuFile(state_.Menu, file);
    if (!written) {
        ShowWarningText(host_, dialog, WriteFailureMessage(written, kMenuFileName, state_.UiLanguage),
                        state_.UiLanguage);
        return;
    }
    // The read-back compares against the file just written; if it fails, a warning is shown and
    // the kept copy is left unchanged.
    if (!ReadMenuFile(state_.Menu, file)) {
        ShowWarningText(host_, dialog, UnverifiedWriteMessage(kMenuFileName, state_.UiLanguage), state_.UiLanguage);
        return;
    }
    // Only a write that was read back updates the model's kept copy.
    KeepModelRecord();
    ShowWrittenNotice(host_, dialog, success, state_.SaveFolder, state_.UiLanguage);
}

void DlgCamSetup::OnClose(platform::Dialog& dialog)
{
    // Edits are kept in memory even when never written, so the next opening of this model shows
    // them.
    ReadCameraPage(dialog, context_);
    KeepModelRecord();
    TraceLine(HostTrace(host_), "DlgCamSetup CLOSE, s_iTimerID = %d\n", state_.iTimerID);
    if (state_.iTimerID != 0) {
        host_.StopTimer(dialog, kClockTimerId);
        state_.iTimerID = 0;
    }
    // The page ends with the main page's id as its result.
    dialog.End(static_cast<int>(PageId::Main));
}

MenuFileContext DlgCamSetup::FileContext() const
{
    // Each read and write also carries the host's standard UTC offset and a trace callback.
    return {state_.SaveFolder, context_.family, state_.ModelCode, host_.StandardOffsetMinutes(),
            HostTrace(host_)};
}

int DlgCamSetup::SetClockMode()
{
    // The clock mode is read from whichever family record the context selects.
    return VisitMenuRecord(context_, [](const auto& record) -> int { return record.SetClock; });
}
