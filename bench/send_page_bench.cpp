#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/temporary_folder.h"
#include "core/app_state.h"
#include "core/fixed_text.h"
#include "core/send_file.h"
#include "pages/wireless/send_page.h"
#include "platform/headless/headless_host.h"
#include "resources/templates/send_page_template.h"

namespace {

// The wireless models of the active group.
constexpr int kNanoAWifi = 2;
constexpr int kTc4604G = 4;
constexpr int kTc5804G = 6;
constexpr int kTc5805G = 7;
constexpr int kTc5904G = 8;
constexpr int kTc5905G = 9;
constexpr int kTc5704G = 10;
constexpr int kTc570Wifi = 11;

// The record as the wireless page hands it over: defaults with a complete outbox.
void PrepareRecord(AppState& state, int slot)
{
    SelectModel(state, slot);
    LoadSendDefaults(state, {});
    SetFieldText(state.sSendSet.sSmtpSet.szWLNetApN, "internet");
    SetFieldText(state.sSendSet.sSmtpSet.szServer, "smtp.example.org");
    state.sSendSet.sSmtpSet.iPort = 465;
    SetFieldText(state.sSendSet.sSmtpSet.szAddr, "cam@example.org");
    SetFieldText(state.sSendSet.sSmtpSet.szPassword, "secret");
    SetFieldText(state.sSendSet.szRecp[2], "me@example.org");
    state.sSendSet.uwRecpLen[2] = 14;
    state.SendSettingsShadow = state.sSendSet;
}

// Opening the page: texts, lists, the record from the shadow, the rules of method and
// model, and the compact layout where it applies.
void OpenSendPage(benchmark::State& run)
{
    platform::HeadlessHost host;
    AppState state;
    PrepareRecord(state, static_cast<int>(run.range(0)));
    state.SendPageFirstOpen = false;
    for (auto _ : run) {
        SendPage page(state, host);
        auto dialog = host.Open(send_page::Template(), page);
        benchmark::DoNotOptimize(dialog->SelectedEntry(send_page::kRemoteInterval));
        dialog->Close();
        host.ClearTrace();
    }
}
BENCHMARK(OpenSendPage)
    ->ArgName("slot")
    ->Arg(kNanoAWifi)
    ->Arg(kTc4604G)
    ->Arg(kTc5804G)
    ->Arg(kTc5805G)
    ->Arg(kTc5904G)
    ->Arg(kTc5905G)
    ->Arg(kTc5704G)
    ->Arg(kTc570Wifi);

// Generate: the checks, CFG.BIN written through a temporary file and read back to verify.
void GenerateWithReadBack(benchmark::State& run)
{
    const TemporaryFolder folder;
    if (folder.Path().empty()) {
        run.SkipWithError("no temporary folder");
        return;
    }
    platform::HeadlessHost host;
    AppState state;
    state.SaveFolder = folder.Path();
    PrepareRecord(state, static_cast<int>(run.range(0)));
    SendPage page(state, host);
    auto dialog = host.Open(send_page::Template(), page);
    for (auto _ : run) {
        dialog->Click(send_page::kGenerate);
        if (host.Messages().back().kind != platform::MessageKind::Notice) {
            run.SkipWithError("Generate refused or failed");
            return;
        }
        host.ClearMessages();
        host.ClearTrace();
    }
}
BENCHMARK(GenerateWithReadBack)->ArgName("slot")->Arg(kTc4604G)->Arg(kTc5804G)->Arg(kNanoAWifi);

}  // namespace

BENCHMARK_MAIN();
