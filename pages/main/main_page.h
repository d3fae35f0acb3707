/*
 * MainPage is a platform::Page whose handlers read and change the AppState and Host it is given.
 * It holds them by reference, so both must outlive the page.
 */
#pragma once

#include "core/app_state.h"
#include "platform/host.h"
#include "platform/page.h"

// The first page: model, interface language, and the way to the settings pages.
class MainPage final : public platform::Page {
public:
    MainPage(AppState& state, platform::Host& host) : state_(state), host_(host) {}

    void OnInit(platform::Dialog& dialog) override;
    void OnCommand(platform::Dialog& dialog, int id, platform::Notify notify) override;
    void OnClose(platform::Dialog& dialog) override;

private:
    void Relabel(platform::Dialog& dialog);
    void ShowModelPicture(platform::Dialog& dialog);
    void UpdateWirelessButton(platform::Dialog& dialog);
    void OnModelPicked(platform::Dialog& dialog);
    void OnLanguagePicked(platform::Dialog& dialog);
    void OnWirelessSetup(platform::Dialog& dialog);

    // Shared with the other pages, not owned.
    AppState& state_;
    platform::Host& host_;
};
