/*
 * Fills the send settings page when it opens. OpenSendPageControls sets byte limits, puts texts
 * and lists in place through AppUiStringSet_WinSendSet, and on later openings replaces the record
 * with SendSettingsShadow. It then writes recipients, image size, remote interval and remote
 * fields from the record, and enables or hides controls by send method, model and wireless
 * function. Some steps also change state.sSendSet: the daily hour is reset when out of range, a
 * daily send mode becomes immediate, and byRemoteSwitch is derived from byRemoteInterval. Order
 * matters: later steps override earlier ones, and the compact layout comes last, at most once.
 */
#include "pages/wireless/send_page_open.h"

#include <string>

#include "core/catalogue.h"
#include "core/fixed_text.h"
#include "core/model_codes.h"
#include "core/wireless_capability.h"
#include "pages/host_trace.h"
#include "pages/page_text.h"
#include "pages/wireless/remote_interval.h"
#include "pages/wireless/send_page_controls.h"
#include "pages/wireless/send_page_layout.h"
#include "pages/wireless/send_page_read.h"
#include "pages/wireless/send_page_texts.h"

using namespace send_page;

namespace {

// The daily send time list has 24 entries, for hours 0 to 23. A stored hour above this has no
// entry and is reset to 0.
constexpr std::uint8_t kLastDailyHour = 23;
// Any interval up to 24 counts as remote control on. A larger byte, such as 25 or 255, shows
// Remote Off.
constexpr std::uint8_t kLastRemoteHour = 24;
// Record value 1 selects list entry 1 (Thumbnail). Any other value shows entry 0.
constexpr std::uint8_t kThumbnail = 1;
// A stored send mode of 1 is reset to 0, so the record matches the list, which always shows Send
// Immediately.
constexpr std::uint8_t kDailySend = 1;
constexpr int kSendImmediately = 0;

// The direction goes through DirectionPosition, so a byte past the list's last entry shows entry
// 0. The numbers are shown as the decimal text of their bytes.
void ShowCoordinate(platform::Dialog& dialog, const Coordinate& coordinate, int direction, int degrees, int minutes,
                    int seconds)
{
    dialog.SelectEntry(direction, DirectionPosition(coordinate.byDirection));
    dialog.SetText(degrees, std::to_string(coordinate.byDegree));
    dialog.SetText(minutes, std::to_string(coordinate.byMinute));
    dialog.SetText(seconds, std::to_string(coordinate.bySecond));
}

// Gives every id the same visibility and enabled state.
void SetAll(platform::Dialog& dialog, std::span<const int> ids, bool shown, bool enabled)
{
    for (int id : ids) {
        dialog.Show(id, shown);
        dialog.Enable(id, enabled);
    }
}

// Only hides the controls; their enabled state is left as it was.
void HideCoordinateSection(platform::Dialog& dialog)
{
    for (int id : kCoordinateControls) dialog.Show(id, false);
    for (int id : kCoordinateFrame) dialog.Show(id, false);
}

// The longitude degree field has its own limit. The other five coordinate number fields share one.
void SetLimits(platform::Dialog& dialog)
{
    for (int id : {kPhone1, kPhone2, kRemotePhone}) dialog.SetTextLimitBytes(id, kPhoneLimit);
    for (int id : {kEmail1, kEmail2, kRemoteEmail}) dialog.SetTextLimitBytes(id, kEmailLimit);
    dialog.SetTextLimitBytes(kLonDeg, kLongitudeDegreeLimit);
    for (int id : {kLonMin, kLonSec, kLatDeg, kLatMin, kLatSec}) dialog.SetTextLimitBytes(id, kCoordinateFieldLimit);
    dialog.SetTextLimitBytes(kMaxSend, kMaxSendLimit);
    dialog.SetTextLimitBytes(kSaveFolder, kFolderLimit);
}

// Which recipients and whether the coordinates can be edited depend on the send method.
void ApplySendMethod(platform::Dialog& dialog, const AppState& state)
{
    // The phone edits are disabled whatever the method. The e-mail edits follow the e-mail method.
    // Coordinates are shown and editable only under FTP or cloud with eFtpEditUse equal to 1.
    const std::uint8_t sendBy = state.sSendSet.bySendBy;
    dialog.Enable(kPhone1, false);
    dialog.Enable(kPhone2, false);
    dialog.Enable(kEmail1, sendBy == send_by::kEmail);
    dialog.Enable(kEmail2, sendBy == send_by::kEmail);
    const bool coordinates = (sendBy == send_by::kFtp || sendBy == send_by::kCloud) && state.eFtpEditUse == 1;
    SetAll(dialog, kCoordinateControls, coordinates, coordinates);
}

// byRemoteSwitch is derived here from the interval. For example, an interval of 6 gives switch 1,
// a model-dependent list position and enabled remote controls. An interval of 255 gives switch 0,
// Remote Off and disabled controls.
void ShowRemoteState(platform::Dialog& dialog, AppState& state, std::uint16_t modelCode)
{
    SendSettings& record = state.sSendSet;
    if (record.byRemoteInterval <= kLastRemoteHour) {
        record.byRemoteSwitch = 1;
        dialog.SelectEntry(kRemoteInterval, RemoteIntervalPosition(record.byRemoteInterval, modelCode));
        SetRemoteControlsEnabled(dialog, state, true);
    } else {
        record.byRemoteSwitch = 0;
        dialog.SelectEntry(kRemoteInterval, kRemoteOffPosition);
        SetRemoteControlsEnabled(dialog, state, false);
    }
}

// Runs after ShowRemoteState, so a stored interval that turned remote on is overridden with switch
// 0 and Remote Off.
void ApplySendMethodOff(platform::Dialog& dialog, AppState& state)
{
    for (int id : {kImageSize, kMaxSend, kSendMode, kDailySendTime}) dialog.Enable(id, false);
    state.sSendSet.byRemoteSwitch = 0;
    dialog.SelectEntry(kRemoteInterval, kRemoteOffPosition);
    SetRemoteControlsEnabled(dialog, state, false);
}

// Disables the coordinate controls as well as hiding them, together with their frame.
void ApplyWifiModel(platform::Dialog& dialog)
{
    SetAll(dialog, kCoordinateControls, false, false);
    for (int id : kCoordinateFrame) dialog.Show(id, false);
    for (int id : {kImageSize, kSendMode, kDailySendTimeLabel, kRemoteInterval, kRemoteIntervalLabel, kRemotePhoneLabel,
                   kRemoteEmailLabel})
        dialog.Enable(id, false);
}

}  // namespace

void AppUiStringSet_WinSendSet(platform::Dialog& dialog, const AppState& state, platform::Host& host)
{
    const int language = state.UiLanguage;
    dialog.SetCaption(send_texts::kCaption.In(language));
    ApplyLabels(dialog, send_texts::Labels(), language);
    for (const LabelEntry& name : send_texts::ControlNames())
        dialog.SetAccessibleName(name.controlId, name.text.In(language));

    FillList(dialog, kLonDir, send_texts::LongitudeDirectionList(), language);
    FillList(dialog, kLatDir, send_texts::LatitudeDirectionList(), language);
    FillList(dialog, kImageSize, send_texts::ImageSizeList(), language);
    FillList(dialog, kSendMode, send_texts::SendModeList(), language);
    FillList(dialog, kDailySendTime, send_texts::DailySendTimeList(), language);
    // The remote interval list depends on the model code.
    FillList(dialog, kRemoteInterval, RemoteIntervalList(GetModelCode(state)), language);
    // Every list starts at entry 0. OpenSendPageControls then selects the record's values.
    for (int id : {kImageSize, kSendMode, kDailySendTime, kRemoteInterval}) dialog.SelectEntry(id, 0);

    const SendSettings& record = state.sSendSet;
    ShowCoordinate(dialog, record.sLongitude, kLonDir, kLonDeg, kLonMin, kLonSec);
    ShowCoordinate(dialog, record.sLatitude, kLatDir, kLatDeg, kLatMin, kLatSec);
    TraceLine(HostTrace(host), "Longitude: %d, %d, %d, %d\n", record.sLongitude.byDirection,
                  record.sLongitude.byDegree, record.sLongitude.byMinute, record.sLongitude.bySecond);
}

void SetRemoteControlsEnabled(platform::Dialog& dialog, const AppState& state, bool on)
{
    dialog.Enable(kRemotePhone, on);
    // While NoCmd22Flag is nonzero, the remote e-mail stays disabled even when `on` is true.
    dialog.Enable(kRemoteEmail, on && state.NoCmd22Flag == 0);
    dialog.Enable(kNoCommand22, on);
}

void OpenSendPageControls(platform::Dialog& dialog, AppState& state, platform::Host& host)
{
    const TraceFn trace = HostTrace(host);
    dialog.SetSmallIcon(kPageIcon);

    SetLimits(dialog);
    // Max send starts empty and is disabled further down, so it never shows a stored value.
    dialog.SetText(kMaxSend, "");
    dialog.SetTicked(kNoCommand22, state.NoCmd22Flag == 1);
    dialog.SetText(kSaveFolder, state.SaveFolder);

    AppUiStringSet_WinSendSet(dialog, state, host);

    // Later openings take what the wireless page handed over.
    if (state.SendPageFirstOpen) {
        state.SendPageFirstOpen = false;
    } else {
        state.sSendSet = state.SendSettingsShadow;
    }
    SendSettings& record = state.sSendSet;

    // Only recipients with a nonzero stored length are written. The other edits keep their current
    // text.
    for (std::size_t i = 0; i < kRecipientEdits.size(); ++i) {
        if (record.uwRecpLen[i] != 0) dialog.SetText(kRecipientEdits[i], FieldText(record.szRecp[i]));
    }

    ApplySendMethod(dialog, state);

    const std::uint16_t modelCode = GetModelCode(state);
    bool compact = false;
    // These models have no coordinate section. Hiding it marks the page for the compact layout.
    if (modelCode == model::kTc4604G || catalogue::IsExtendedRecordModel(modelCode)) {
        HideCoordinateSection(dialog);
        compact = true;
    }

    // The image size list is disabled for the model line named here, but it still shows the
    // record's size.
    dialog.Enable(kImageSize, !model::IsTc590Or570Line(modelCode));
    dialog.SelectEntry(kImageSize, record.bySendImgSize == kThumbnail ? 1 : 0);

    for (int id : {kMaxSend, kMaxSendLabel, kPerDayLabel}) dialog.Enable(id, false);

    dialog.SelectEntry(kRemoteInterval, RemoteIntervalPosition(record.byRemoteInterval, modelCode));
    // With sending off, the interval is disabled; ShowRemoteState re-enables nothing, and
    // ApplySendMethodOff then forces Remote Off.
    if (record.bySendBy == send_by::kOff) dialog.Enable(kRemoteInterval, false);

    // An empty stored field leaves its edit unchanged.
    if (record.szRemotePhoneNum[0] != '\0') dialog.SetText(kRemotePhone, FieldText(record.szRemotePhoneNum));
    if (record.szRemoteEmail[0] != '\0') dialog.SetText(kRemoteEmail, FieldText(record.szRemoteEmail));

    TraceLine(trace, ":: byDailySendTime = %d, bySendMode = %d\n", record.byDailySendTime, record.bySendMode);
    // For example, a stored 30 becomes 0 in the record itself, not only in the list.
    if (record.byDailySendTime > kLastDailyHour) record.byDailySendTime = 0;
    dialog.SelectEntry(kDailySendTime, record.byDailySendTime);
    if (record.bySendMode == kDailySend) record.bySendMode = 0;
    dialog.SelectEntry(kSendMode, kSendImmediately);
    // The daily send time is disabled here and hidden further down, so its selection is never
    // shown.
    dialog.Enable(kDailySendTime, false);

    ShowRemoteState(dialog, state, modelCode);

    if (record.bySendBy == send_by::kOff) ApplySendMethodOff(dialog, state);

    // A Wi-Fi camera also gets the compact layout, whether or not the model check already set it.
    if (GetCamWirelessFunc(state, trace) == kCamWirelessWifi) {
        ApplyWifiModel(dialog);
        compact = true;
    }

    dialog.Enable(kDailySendTimeLabel, false);
    dialog.Show(kDailySendTime, false);
    dialog.Enable(kSendMode, false);

    // Applied only once, after every show and hide is done, because it moves the sections that
    // remain.
    if (compact) ApplyCompactLayout(dialog);
}
