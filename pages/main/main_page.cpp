/*
 * Runs the first page. OnInit restores the remembered choices, selects the model, shows its
 * picture and labels the page; OnCommand routes model and language picks and ends the dialog with
 * the PageId of the next page. All state lives in the shared AppState, updated through the state
 * helpers together with the host. The wireless button's enablement and caption follow
 * GetCamWirelessFunc for the selected model, so it is refreshed after every model or language
 * change.
 */
#include "pages/main/main_page.h"

#include <array>
#include <string>

#include "core/wireless_capability.h"
#include "pages/host_trace.h"
#include "pages/page_id.h"
#include "pages/page_text.h"
#include "pages/remembered_choices.h"
#include "resources/templates/main_page_template.h"

namespace {

using namespace main_page;

constexpr TextPair kCaption{"设置", "Setup"};
constexpr TextPair kWirelessSetup{"无线设置", "Wireless Setup"};
constexpr TextPair kWifiSetup{"WIFI设置", "WIFI Setup"};
// Shown as-is in the version text box, in both languages.
constexpr std::string_view kVersion = "1,1,0,43";
constexpr std::array<std::string_view, 2> kLanguageEntries{"中文", "English"};

constexpr std::array<LabelEntry, 4> kLabels{{
    {kModelGroup, {"相机型号", "Camera Model"}},
    {kCameraSetupButton, {"相机设置", "Camera Setup"}},
    {kLanguageGroup, {"界面语言", "Interface Language"}},
    {kVersionGroup, {"软件版本", "Version"}},
}};


}  // namespace

void MainPage::OnInit(platform::Dialog& dialog)
{
    // First, so that the page opens with the model the last run left selected.
    if (state_.FirstStart) RestoreChoicesOnFirstStart(state_, host_);
    dialog.SetSmallIcon(kPageIcon);
    dialog.SetPicture(kBannerArea, kBannerImage);
    // Selects the current model again so that the model-dependent state, including ModelPictureId,
    // matches before the picture is drawn.
    SelectModel(state_, state_.ModelIndex);
    // Only group 2's list takes picks: the other two model lists are disabled, and OnCommand
    // handles only kGroup2ModelList.
    dialog.SetTicked(kGroup2Marker, true);
    dialog.Enable(kGroup0ModelList, false);
    dialog.Enable(kGroup1ModelList, false);
    ShowModelPicture(dialog);
    Relabel(dialog);
}

// Clears and refills both lists on every call, then reselects the current index, so calling it
// again after a language switch leaves no stale entries.
void MainPage::Relabel(platform::Dialog& dialog)
{
    const int language = state_.UiLanguage;
    dialog.SetCaption(kCaption.In(language));
    dialog.SetAccessibleName(kBannerArea, kCaption.In(language));
    ApplyLabels(dialog, kLabels, language);
    dialog.SetText(kVersionText, kVersion);

    dialog.ClearEntries(kLanguageList);
    for (std::string_view entry : kLanguageEntries) dialog.AddEntry(kLanguageList, entry);
    dialog.SelectEntry(kLanguageList, language);

    dialog.ClearEntries(kGroup2ModelList);
    for (int slot = 0; slot < catalogue::kSlotCount; ++slot)
        dialog.AddEntry(kGroup2ModelList, catalogue::Lookup(state_.ModelGroup, slot).name.value_or(""));
    dialog.SelectEntry(kGroup2ModelList, state_.ModelIndex);

    UpdateWirelessButton(dialog);
}

void MainPage::ShowModelPicture(platform::Dialog& dialog)
{
    dialog.SetPicture(kModelPictureArea, state_.ModelPictureId);
    dialog.SetAccessibleName(kModelPictureArea, catalogue::Lookup(state_.ModelGroup, state_.ModelIndex).name.value_or(""));
}

// A wireless value of 0 disables the button; the Wifi value relabels it WIFI Setup, and any other
// nonzero value shows Wireless Setup.
void MainPage::UpdateWirelessButton(platform::Dialog& dialog)
{
    const std::uint8_t wireless = GetCamWirelessFunc(state_, HostTrace(host_));
    dialog.Enable(kWirelessSetupButton, wireless != 0);
    dialog.SetText(kWirelessSetupButton, (wireless == kCamWirelessWifi ? kWifiSetup : kWirelessSetup).In(state_.UiLanguage));
}

void MainPage::OnCommand(platform::Dialog& dialog, int id, platform::Notify notify)
{
    if (notify == platform::Notify::SelectionChanged && id == kGroup2ModelList) {
        OnModelPicked(dialog);
    } else if (notify == platform::Notify::SelectionChanged && id == kLanguageList) {
        OnLanguagePicked(dialog);
    } else if (notify == platform::Notify::Clicked && id == kCameraSetupButton) {
        dialog.End(static_cast<int>(PageId::CameraSetup));
    } else if (notify == platform::Notify::Clicked && id == kWirelessSetupButton) {
        OnWirelessSetup(dialog);
    }
}

void MainPage::OnModelPicked(platform::Dialog& dialog)
{
    // -1 (nothing selected) and a pick of the current slot are both ignored. The picture and the
    // button are updated only after SelectModel has changed the state.
    const int slot = dialog.SelectedEntry(kGroup2ModelList);
    if (slot < 0 || slot == state_.ModelIndex) return;
    SelectModel(state_, slot);
    RememberModel(state_, host_);
    ShowModelPicture(dialog);
    dialog.Repaint();
    UpdateWirelessButton(dialog);
}

void MainPage::OnLanguagePicked(platform::Dialog& dialog)
{
    const int language = dialog.SelectedEntry(kLanguageList);
    // Only the two known language indices are accepted; anything else leaves the language
    // unchanged.
    if (language != kChinese && language != kEnglish) return;
    SwitchUiLanguage(state_, host_, language);
    Relabel(dialog);
}

void MainPage::OnWirelessSetup(platform::Dialog& dialog)
{
    const std::uint8_t wireless = GetCamWirelessFunc(state_, HostTrace(host_));
    // The capability is read again here, and the page ends only if the model has wireless pages.
    if (HasWirelessPages(wireless)) dialog.End(static_cast<int>(PageId::Wireless));
}

// Closing the page ends the navigation loop rather than returning to another page.
void MainPage::OnClose(platform::Dialog& dialog)
{
    dialog.End(static_cast<int>(PageId::Exit));
}
