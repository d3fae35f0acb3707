#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "bench/temporary_folder.h"
#include "core/app_state.h"
#include "core/fixed_text.h"
#include "core/send_file.h"

namespace {

constexpr int kTc460_4g = 4;  // the 1320-byte form
constexpr int kTc580_4g = 6;  // the 1500-byte form

// Generate's file work: CFG.BIN written through a temporary file, then read back and
// checked against the stamp, with the trace collected as the program does.
void WriteAndVerify(benchmark::State& run)
{
    const TemporaryFolder folder;
    if (folder.Path().empty()) {
        run.SkipWithError("no temporary folder");
        return;
    }
    AppState state;
    state.SaveFolder = folder.Path();
    SelectModel(state, static_cast<int>(run.range(0)));
    LoadSendDefaults(state, {});
    SetFieldText(state.sSendSet.sSmtpSet.szServer, "smtp.example.org");
    SetFieldText(state.sGpsMail.szGpsServer, "smtp.gps.example");
    state.sSendSet.sTime = {24, 6, 1, 8, 30, 0};
    state.GenerationStamp = state.sSendSet.sTime;
    std::size_t traced = 0;
    const TraceFn trace = [&traced](std::string_view line) { traced += line.size(); };
    for (auto _ : run) {
        if (!WriteSendSettingsFile(state, trace) || !ReadSendSettingsFile(state, true, trace)) {
            run.SkipWithError("CFG.BIN did not read back");
            return;
        }
    }
    benchmark::DoNotOptimize(traced);
}
BENCHMARK(WriteAndVerify)->Arg(kTc460_4g)->Arg(kTc580_4g)->ArgName("slot")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
