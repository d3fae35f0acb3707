#pragma once

#include "core/app_state.h"
#include "pages/page_id.h"
#include "platform/host.h"
#include "platform/page.h"

// The send settings page (template 115): recipients, coordinates, image size and remote
// control, the save folder, and Generate, which writes CFG.BIN. Previous Page hands the
// edits back to the wireless page through the shadow record and ends with
// PageId::Wireless; closing drops them and ends with PageId::Main.
class SendPage final : public platform::Page {
public:
    SendPage(AppState& state, platform::Host& host);

    void OnInit(platform::Dialog& dialog) override;
    void OnCommand(platform::Dialog& dialog, int id, platform::Notify notify) override;
    void OnClose(platform::Dialog& dialog) override;

private:
    void OnTextChanged(platform::Dialog& dialog, int id);
    void OnClicked(platform::Dialog& dialog, int id);
    void OnBrowse(platform::Dialog& dialog);
    void OnPreviousPage(platform::Dialog& dialog);

    AppState& state_;
    platform::Host& host_;
};

// Runs the page until it ends; returns the page to show next.
PageId OpenSendPage(AppState& state, platform::Host& host);
