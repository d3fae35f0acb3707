#pragma once

#include "core/app_state.h"
#include "pages/texts.h"
#include "pages/camera/camera_page_context.h"
#include "core/menu_file.h"
#include "platform/host.h"
#include "platform/page.h"

// The camera setup page (templates 108 and 113): edits the current model's menu record
// and writes it as menu.dat. Ends with PageId::Main.
class DlgCamSetup final : public platform::Page {
public:
    DlgCamSetup(AppState& state, platform::Host& host);

    void OnInit(platform::Dialog& dialog) override;
    void OnCommand(platform::Dialog& dialog, int id, platform::Notify notify) override;
    void OnClose(platform::Dialog& dialog) override;
    void OnTimer(platform::Dialog& dialog, int timerId) override;

    // The id of the page's one-second clock timer.
    static constexpr int kClockTimerId = 1;

private:
    // The model's own record: kept from an earlier opening in this run, else read from
    // menu.dat, else its defaults. Says how the read went; Ok when none was made.
    ReadResult LoadModelRecord();
    void KeepModelRecord();
    void PresetFlag();
    // Fills the page from the record; a stored value out of range is corrected quietly.
    void Fill(platform::Dialog& dialog, bool refreshOnly);
    void OnPicked(platform::Dialog& dialog, int id);
    void OnBrowse(platform::Dialog& dialog);
    void OnGenerate(platform::Dialog& dialog);
    void OnDefault(platform::Dialog& dialog);
    // Reads the page into the record, writes menu.dat and reads it back; the notice
    // appears only when both the write and the read-back succeeded, and a warning says
    // why when either failed.
    void WriteAndConfirm(platform::Dialog& dialog, const TextPair& success);
    MenuFileContext FileContext() const;
    int SetClockMode();

    AppState& state_;
    platform::Host& host_;
    CameraPageContext context_;
};
