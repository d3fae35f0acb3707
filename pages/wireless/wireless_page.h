#pragma once

#include "core/app_state.h"
#include "core/file_read.h"
#include "pages/page_id.h"
#include "pages/wireless/wireless_page_context.h"
#include "platform/host.h"
#include "platform/page.h"

// The wireless parameter page (template 114): the send method, the operator or typed
// network parameters, the outbox and the FTP or camera cloud settings of the CFG.BIN
// record. Next Page ends it toward the send settings page, closing toward the main page.
class WirelessPage final : public platform::Page {
public:
    WirelessPage(AppState& state, platform::Host& host);

    void OnInit(platform::Dialog& dialog) override;
    void OnCommand(platform::Dialog& dialog, int id, platform::Notify notify) override;
    void OnClose(platform::Dialog& dialog) override;

private:
    void PrepareControls(platform::Dialog& dialog);
    // Says how the read of CFG.BIN went; Ok when the page continues from memory.
    ReadResult LoadRecord();
    void SanitiseRecord();
    void OnPicked(platform::Dialog& dialog, int id);
    void OnGpsMailboxClicked(platform::Dialog& dialog);
    void OnLanguagePicked(platform::Dialog& dialog);
    void OnNextPage(platform::Dialog& dialog);
    // The GPS mailbox of the two models that have one is kept only while its box is ticked.
    void DropUnusedGpsMailbox(platform::Dialog& dialog);
    bool HasGpsMailbox() const;

    AppState& state_;
    platform::Host& host_;
    WirelessPageContext context_;
};

// Runs the wireless parameter page and returns the page to show next.
PageId OpenWirelessPage(AppState& state, platform::Host& host);
