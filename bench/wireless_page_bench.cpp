#include <benchmark/benchmark.h>

#include "core/app_state.h"
#include "core/send_file.h"
#include "pages/wireless/wireless_page.h"
#include "platform/headless/headless_host.h"
#include "resources/templates/wireless_page_template.h"

namespace {

// The wireless models of the active group: NANO-A-WIFI, TC-460-4G, TC-580-4G, TC-580-5G,
// TC-590-4G, TC-590-5G, TC-570-4G and TC-570-WIFI.
constexpr int kWirelessSlots[] = {2, 4, 6, 7, 8, 9, 10, 11};

// Opening the page for one model from the record in memory, as every opening after the
// first does: texts, lists, operator section and method section, then closing it.
void OpenWirelessPage(benchmark::State& run)
{
    platform::HeadlessHost host;
    AppState state;
    SelectModel(state, static_cast<int>(run.range(0)));
    LoadSendDefaults(state, [](std::string_view) {});
    state.SendSettingsShadow = state.sSendSet;
    state.WirelessPageFirstOpen = false;
    for (auto _ : run) {
        WirelessPage page(state, host);
        auto dialog = host.Open(wireless_page::Template(), page);
        benchmark::DoNotOptimize(dialog->SelectedEntry(wireless_page::kOperator));
        dialog->Close();
        host.ClearTrace();
    }
}

void WirelessSlots(benchmark::internal::Benchmark* benchmark)
{
    for (int slot : kWirelessSlots) benchmark->Arg(slot);
}

}  // namespace

BENCHMARK(OpenWirelessPage)->Apply(WirelessSlots);

BENCHMARK_MAIN();
