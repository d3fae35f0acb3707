#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "core/catalogue.h"
#include "core/menu_record.h"
#include "core/model_menu_record.h"
#include "core/send_record.h"
#include "core/trace.h"
#include "core/ui_language.h"
#include "core/wireless_capability.h"

// Everything that lives for the whole run, created once in main and handed to every page.
struct AppState {
    // The model selection.
    int ModelGroup = catalogue::kActiveGroup;
    int ModelIndex = 0;
    std::uint16_t ModelCode = 0x0200;
    std::uint16_t ModelPictureId = 107;
    std::uint16_t CameraLayoutId = catalogue::kLayoutDefault;

    int UiLanguage = kEnglish;
    // Replaced by the current directory at the first start.
    std::string SaveFolder = "/";
    bool FirstStart = true;

    // The three menu.dat records and the time zone packed into the family-2 clock byte.
    MenuStore Menu;
    // Models whose menu.dat was already read in this run.
    std::set<std::uint16_t> MenuLoadedModels;
    // Each loaded model's record as the camera setup page last left it, so that models
    // of one family never show each other's list positions.
    std::map<std::uint16_t, ModelMenuRecord> MenuByModel;
    // The camera setup page's clock timer, 0 when none runs.
    int iTimerID = 0;

    // CFG.BIN: the send-settings record, the live GPS-mailbox extension of the two
    // models that have one, and the copy through which the two wireless pages hand
    // edits to each other.
    SendSettings sSendSet{};
    GpsMailSettings sGpsMail{};
    SendSettings SendSettingsShadow{};
    // The send settings of each other model the wireless pages were opened for in this run,
    // as they left them, so that each model shows its own edits, else its card's file,
    // else its defaults (WirelessPageFirstOpen then reads the card again).
    struct ModelSendSettings {
        SendSettings record{};
        GpsMailSettings gpsMail{};
    };
    std::map<std::uint16_t, ModelSendSettings> SendByModel;
    // The time stamp the latest Generate put into sSendSet.sTime; its read-back must match.
    SendTime GenerationStamp{};

    bool WirelessPageFirstOpen = true;
    bool SendPageFirstOpen = true;
    // Set while the GPS mailbox page sits over the wireless page.
    bool GpsMailboxPageOpen = false;
    // The send page's "do not use remote command 22" box.
    int NoCmd22Flag = 0;
    // Layout of the wireless page's FTP/cloud group: 0 FTP, 1 camera cloud system.
    int eFtpEditUse = 1;
    // The wireless page has shown its FTP/cloud group in this run; from then on it stays
    // shown under Off too.
    bool FtpGroupShown = false;
    // The wireless page's country list must be filled afresh (program start, and after
    // manual input left only "Others" in it).
    bool CountryListRefill = true;
};

inline std::uint16_t GetModelCode(const AppState& state) { return state.ModelCode; }

// Reads the catalogue every time; writes a trace line with the value.
std::uint8_t GetCamWirelessFunc(const AppState& state, const TraceFn& trace);

// Makes the current directory the save folder at the first start, unless it is longer
// than the folder edit holds (259 bytes); then the old one stays, said only in the trace.
bool SetSaveFolder(AppState& state, const std::string& folder, const TraceFn& trace);

// Makes `slot` the selected model of the active group and looks up its picture and layout.
// On a change of model the wireless edits of the one before are kept aside, and the new
// one's come back, or are read from the card when its wireless page first opens.
void SelectModel(AppState& state, int slot);
