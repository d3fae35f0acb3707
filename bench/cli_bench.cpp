#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bench/temporary_folder.h"
#include "cli/commands.h"
#include "core/app_state.h"
#include "core/fixed_text.h"
#include "core/menu_file.h"
#include "core/model_codes.h"
#include "core/send_file.h"

namespace {

constexpr int kCardCount = 100;

// A TC-580-4G card as Generate writes it: both files, the GPS mailbox in use.
bool WritePreparedCard(const std::string& folder)
{
    AppState state;
    SelectModel(state, model::kTc5804G & 0xFF);
    state.SaveFolder = folder;
    LoadMenuDefaults(state.Menu, 2, state.ModelCode);
    const MenuFileContext context{.folder = folder, .family = 2, .modelCode = state.ModelCode, .standardOffsetMinutes = 0, .trace = {}};
    LoadSendDefaults(state, {});
    state.sSendSet.bySendBy = send_by::kFtp;
    SetFieldText(state.sSendSet.sFtpSet.szServer, "ftp.example.org");
    SetFieldText(state.sGpsMail.szGpsServer, "smtp.example.org");
    return WriteMenuFile(state.Menu, context).Ok() && WriteSendSettingsFile(state, {}).Ok();
}

// `show` on one card, as the shell runs it: the catalogue read, both files decoded,
// every setting named and printed.
void ShowCard(benchmark::State& run, std::vector<std::string> options)
{
    const TemporaryFolder folder;
    if (!WritePreparedCard(folder.Path())) {
        run.SkipWithError("cannot write the card");
        return;
    }
    std::vector<std::string> arguments = {"show"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(folder.Path());
    for (auto _ : run) {
        std::ostringstream out;
        std::ostringstream err;
        benchmark::DoNotOptimize(RunCli(arguments, out, err));
    }
}
BENCHMARK_CAPTURE(ShowCard, Inferred, std::vector<std::string>{})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ShowCard, GivenModelJson, std::vector<std::string>{"--model", "TC-580-4G", "--json"})
    ->Unit(benchmark::kMicrosecond);

// `copy` onto 100 cards: each file written through a temporary file, synced, renamed
// and read back. The "card" counter is the time per card.
void CopyOntoCards(benchmark::State& run)
{
    const TemporaryFolder folder;
    const std::string source = folder.Path() + "/source";
    std::filesystem::create_directory(source);
    if (!WritePreparedCard(source)) {
        run.SkipWithError("cannot write the card");
        return;
    }
    std::vector<std::string> arguments = {"copy", source};
    for (int i = 0; i < kCardCount; ++i) {
        arguments.push_back(folder.Path() + "/card" + std::to_string(i));
        std::filesystem::create_directory(arguments.back());
    }
    for (auto _ : run) {
        std::ostringstream out;
        std::ostringstream err;
        if (RunCli(arguments, out, err) != 0) run.SkipWithError("a copy failed");
    }
    run.counters["card"] =
        benchmark::Counter(kCardCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(CopyOntoCards)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
