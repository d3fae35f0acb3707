#pragma once

#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/send_file.h"
#include "core/ui_language.h"
#include "pages/camera/camera_page.h"
#include "pages/main/main_page.h"
#include "pages/wireless/gps_mailbox_page.h"
#include "pages/wireless/send_page.h"
#include "pages/wireless/wireless_page.h"
#include "platform/host.h"
#include "resources/templates/camera_page_template.h"
#include "resources/templates/main_page_template.h"

// Every page as the page sweeps visit it: each model's camera page, the wireless pages of
// each kind of wireless model with each send method, the main and GPS mailbox pages, in
// both languages.
namespace page_cases {

enum class PageKind { Main, Camera, Wireless, Send, GpsMailbox };

struct PageCase {
    std::string name;
    PageKind kind;
    int language;
    int modelSlot;
    std::uint8_t sendBy;
    bool largeFont = false;  // the Qt sweep's large desktop font
};

constexpr int kUnnamedSlot = 12;  // a family-0 model on the old camera layout
constexpr int kOfferedModels = 12;
constexpr int kNanoAWifiSlot = 2;
constexpr int kTc460_4gSlot = 4;
constexpr int kTc580_4gSlot = 6;

inline std::vector<PageCase> Pages()
{
    std::vector<PageCase> pages;
    for (int language : {kEnglish, kChinese}) {
        const std::string suffix = language == kChinese ? "_zh" : "_en";
        pages.push_back({"main" + suffix, PageKind::Main, language, 0, 0});
        pages.push_back({"gps_mailbox" + suffix, PageKind::GpsMailbox, language, kTc580_4gSlot, 0});
        for (int slot = 0; slot < kOfferedModels; ++slot)
            pages.push_back({"camera_" + std::to_string(slot) + suffix, PageKind::Camera, language, slot, 0});
        pages.push_back({"camera_old_layout" + suffix, PageKind::Camera, language, kUnnamedSlot, 0});
        for (int slot : {kNanoAWifiSlot, kTc460_4gSlot, kTc580_4gSlot}) {
            for (std::uint8_t sendBy : {send_by::kOff, send_by::kEmail, send_by::kFtp, send_by::kCloud}) {
                if (slot == kNanoAWifiSlot && sendBy == send_by::kFtp) continue;  // no FTP over Wi-Fi
                const std::string tail = std::to_string(slot) + "_by" + std::to_string(sendBy) + suffix;
                pages.push_back({"wireless_" + tail, PageKind::Wireless, language, slot, sendBy});
                pages.push_back({"send_" + tail, PageKind::Send, language, slot, sendBy});
            }
        }
        pages.push_back({"main_large_font" + suffix, PageKind::Main, language, 0, 0, true});
        pages.push_back({"camera_6_large_font" + suffix, PageKind::Camera, language, kTc580_4gSlot, 0, true});
        pages.push_back({"wireless_6_by2_large_font" + suffix, PageKind::Wireless, language, kTc580_4gSlot,
                         send_by::kEmail, true});
        pages.push_back({"send_4_by2_large_font" + suffix, PageKind::Send, language, kTc460_4gSlot,
                         send_by::kEmail, true});
        pages.push_back({"gps_mailbox_large_font" + suffix, PageKind::GpsMailbox, language, kTc580_4gSlot, 0, true});
    }
    return pages;
}

// The state the wireless pages meet once the wireless page has handed a record over.
inline void HandOver(AppState& state, std::uint8_t sendBy, platform::Host& host)
{
    LoadSendDefaults(state, [&host](std::string_view line) { host.Trace(line); });
    state.sSendSet.bySendBy = sendBy;
    state.SendSettingsShadow = state.sSendSet;
    state.WirelessPageFirstOpen = false;
    state.SendPageFirstOpen = false;
    state.eFtpEditUse = sendBy == send_by::kFtp ? 0 : 1;
}

// Opens the page of a case, with the state it meets there, on the given host.
inline void OpenPage(const PageCase& page, AppState& state, platform::Host& host)
{
    switch (page.kind) {
    case PageKind::Main: {
        MainPage main(state, host);
        host.RunPage(main_page::Template(), main);
        break;
    }
    case PageKind::Camera: {
        DlgCamSetup camera(state, host);
        host.RunPage(camera_page::Template(state.CameraLayoutId), camera);
        break;
    }
    case PageKind::Wireless:
        HandOver(state, page.sendBy, host);
        OpenWirelessPage(state, host);
        break;
    case PageKind::Send:
        HandOver(state, page.sendBy, host);
        OpenSendPage(state, host);
        break;
    case PageKind::GpsMailbox:
        ShowGpsMailboxPage(state, host);
        break;
    }
}

}  // namespace page_cases
