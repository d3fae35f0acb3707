#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/temporary_folder.h"
#include "core/app_state.h"
#include "pages/camera/camera_page.h"
#include "platform/headless/headless_host.h"
#include "resources/templates/camera_page_template.h"

namespace {

constexpr int kFirstSlot = 0;   // NANO-A
constexpr int kLastSlot = 11;   // TC-570-WIFI

// Opening the page for one model, its record already in memory: every list filled and
// selected, every state applied, the clock shown.
void OpenAndPopulate(benchmark::State& run)
{
    platform::HeadlessHost host;
    AppState state;
    SelectModel(state, static_cast<int>(run.range(0)));
    state.MenuLoadedModels.insert(state.ModelCode);
    const platform::DialogTemplate& dialogTemplate = camera_page::Template(state.CameraLayoutId);
    for (auto _ : run) {
        DlgCamSetup page(state, host);
        auto dialog = host.Open(dialogTemplate, page);
        benchmark::DoNotOptimize(dialog->SelectedEntry(camera_page::kMode));
        dialog->Close();
        host.ClearTrace();
        host.ClearMessages();
    }
}
BENCHMARK(OpenAndPopulate)->DenseRange(kFirstSlot, kLastSlot)->ArgName("slot");

// Generate: the page read into the record, menu.dat written through a temporary file
// and read back.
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
    SelectModel(state, static_cast<int>(run.range(0)));
    DlgCamSetup page(state, host);
    auto dialog = host.Open(camera_page::Template(state.CameraLayoutId), page);
    for (auto _ : run) {
        dialog->Click(camera_page::kGenerate);
        host.ClearTrace();
        host.ClearMessages();
    }
    dialog->Close();
}
BENCHMARK(GenerateWithReadBack)->Arg(1)->Arg(5)->ArgName("slot");

}  // namespace

BENCHMARK_MAIN();
