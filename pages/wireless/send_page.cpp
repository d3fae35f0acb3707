/*
 * Runs the send settings page. SendPage routes the dialog's notifications to the character
 * filters, coordinate checks, remote-control enabling, Browse, Previous Page and Generate. Most
 * edits stay in the dialog until Previous Page copies them into state_.SendSettingsShadow. A few
 * handlers write state_.sSendSet directly: the remote e-mail on leaving its edit, the coordinate
 * directions, NoCmd22Flag and the remote switch. OpenSendPage builds the page on its own stack and
 * blocks in host.RunPage until the page ends.
 */
#include "pages/wireless/send_page.h"

#include "core/fixed_text.h"
#include "pages/checks.h"
#include "pages/host_trace.h"
#include "pages/save_folder.h"
#include "pages/wireless/generate.h"
#include "pages/wireless/remote_interval.h"
#include "pages/wireless/send_page_controls.h"
#include "pages/wireless/send_page_coordinates.h"
#include "pages/wireless/send_page_open.h"
#include "pages/wireless/send_page_read.h"

using namespace send_page;

namespace {

// The remote e-mail kept when its edit loses the focus; Generate reads the edit again.
constexpr std::size_t kRemoteEmailKeptOnLeave = 47;

}  // namespace

// Only references are kept; OpenSendPage keeps the state and host alive for the whole run.
SendPage::SendPage(AppState& state, platform::Host& host) : state_(state), host_(host) {}

void SendPage::OnInit(platform::Dialog& dialog) { OpenSendPageControls(dialog, state_, host_); }

void SendPage::OnCommand(platform::Dialog& dialog, int id, platform::Notify notify)
{
    switch (notify) {
    case platform::Notify::TextChanged: OnTextChanged(dialog, id); break;
    case platform::Notify::FocusLost:
        if (id == kRemoteEmail) {
            SetFieldText(state_.sSendSet.szRemoteEmail, dialog.Text(kRemoteEmail), kRemoteEmailKeptOnLeave);
            TraceLine(HostTrace(host_), "# EN_KILLFOCUS, szRemoteEmail:%s\n",
                          state_.sSendSet.szRemoteEmail);
        }
        break;
    case platform::Notify::SelectionChanged:
        // Position 0 is Remote Off, so picking it disables the remote controls and any other
        // position enables them.
        if (id == kRemoteInterval)
            SetRemoteControlsEnabled(dialog, state_, dialog.SelectedEntry(kRemoteInterval) != kRemoteOffPosition);
        // A picked direction replaces a stored byte the list had no entry for.
        if (id == kLonDir) state_.sSendSet.sLongitude.byDirection = static_cast<std::uint8_t>(dialog.SelectedEntry(id));
        if (id == kLatDir) state_.sSendSet.sLatitude.byDirection = static_cast<std::uint8_t>(dialog.SelectedEntry(id));
        break;
    case platform::Notify::Clicked: OnClicked(dialog, id); break;
    }
}

void SendPage::OnTextChanged(platform::Dialog& dialog, int id)
{
    if (id == kPhone1 || id == kPhone2 || id == kRemotePhone) {
        // Phone edits keep only digits and '+', and Max Send keeps only digits.
        FilterChars(dialog, id, kPhoneCharacters);
    } else if (id == kMaxSend) {
        FilterChars(dialog, id, kDigits);
    } else if (IsSendPageCoordinateEdit(id)) {
        CheckSendPageCoordinate(dialog, host_, id, state_.UiLanguage);
    }
}

void SendPage::OnClicked(platform::Dialog& dialog, int id)
{
    switch (id) {
    case kNoCommand22:
        // The ticked box is stored as 1 or 0, and it disables the remote e-mail edit while it is
        // ticked.
        state_.NoCmd22Flag = dialog.IsTicked(kNoCommand22) ? 1 : 0;
        dialog.Enable(kRemoteEmail, state_.NoCmd22Flag == 0);
        break;
    case kBrowse: OnBrowse(dialog); break;
    case kPreviousPage: OnPreviousPage(dialog); break;
    case kGenerate: GenerateSendSettings(dialog, state_, host_); break;
    default: break;
    }
}

void SendPage::OnBrowse(platform::Dialog& dialog) { BrowseForSaveFolder(dialog, host_, state_, kSaveFolder); }

// Hands the page back to the wireless page through the shadow, unchecked; only Generate
// checks.
void SendPage::OnPreviousPage(platform::Dialog& dialog)
{
    SendSettings& shadow = state_.SendSettingsShadow;
    ReadRecipients(dialog, shadow);
    ReadCoordinates(dialog, state_.sSendSet, shadow);
    const int imageSize = dialog.SelectedEntry(kImageSize);
    // An unselected list (-1) is stored as entry 0, since the byte cannot hold -1.
    shadow.bySendImgSize = static_cast<std::uint8_t>(imageSize < 0 ? 0 : imageSize);
    shadow.uwMaxSendImgNum = 0;
    const int sendMode = dialog.SelectedEntry(kSendMode);
    shadow.bySendMode = static_cast<std::uint8_t>(sendMode < 0 ? 0 : sendMode);
    // The daily send time is taken from the record, not read from the dialog.
    shadow.byDailySendTime = state_.sSendSet.byDailySendTime;
    shadow.byRemoteInterval = RemoteIntervalAt(dialog.SelectedEntry(kRemoteInterval), GetModelCode(state_));
    // Example: an interval of 3 hours with the method Off gives a switch of 0. The result is
    // written to both the shadow and the record.
    const bool remoteOn = shadow.byRemoteInterval != kRemoteIntervalOff && state_.sSendSet.bySendBy != send_by::kOff;
    shadow.byRemoteSwitch = remoteOn ? 1 : 0;
    state_.sSendSet.byRemoteSwitch = shadow.byRemoteSwitch;
    ReadRemoteFields(dialog, shadow);
    dialog.End(static_cast<int>(PageId::Wireless));
}

// Closing drops the page's edits: neither the record nor the shadow is written.
void SendPage::OnClose(platform::Dialog& dialog) { dialog.End(static_cast<int>(PageId::Main)); }

PageId OpenSendPage(AppState& state, platform::Host& host)
{
    SendPage page(state, host);
    // RunPage returns the value given to End, which is either Wireless or Main.
    return static_cast<PageId>(host.RunPage(send_page::Template(), page));
}
