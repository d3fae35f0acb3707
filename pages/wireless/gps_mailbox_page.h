#pragma once

#include "core/app_state.h"
#include "platform/host.h"
#include "platform/page.h"

// The GPS coordinate mailbox page (template 138) of TC-580-4G and TC-580-5G: the outbox
// through which the camera mails its coordinates, and the address that receives them.
// OK stores the page and checks it; closing stores it without a check.
class GpsMailboxPage final : public platform::Page {
public:
    GpsMailboxPage(AppState& state, platform::Host& host) : state_(state), host_(host) {}

    void OnInit(platform::Dialog& dialog) override;
    void OnCommand(platform::Dialog& dialog, int id, platform::Notify notify) override;
    void OnClose(platform::Dialog& dialog) override;

private:
    void ReadPage(const platform::Dialog& dialog);
    void OnOk(platform::Dialog& dialog);

    AppState& state_;
    platform::Host& host_;
};

// Runs the page over the wireless page and returns when it ends. AppState::GpsMailboxPageOpen
// is set meanwhile: the wireless page below stays usable but must not move on or close.
void ShowGpsMailboxPage(AppState& state, platform::Host& host);
