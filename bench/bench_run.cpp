// Whole runs per second: a case of four facilities (and an NPP alone) built
// through the case model, run in-process through the engine libraries of the
// program folder, each library loaded once before timing. Every run writes
// its four run traces and the engines their own traces, as a user's run
// does; both go to a temporary folder that serves as program folder and
// current folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "calc/calculation_run.h"
#include "calc/engine_binding.h"
#include "calc/run_cases.h"
#include "files/case_file.h"
#include "model/finance_capture.h"

namespace {

using namespace ovix;

std::string g_folder;

void runCase(benchmark::State& state, std::unique_ptr<CaseModel> (*build)(MessageSink&)) {
    test::SilentPrompter p;
    std::unique_ptr<CaseModel> m = build(p);
    AppState app;
    app.programFolder = g_folder;
    LibraryEngineBinding engines(OVIX_BENCH_PROGRAM_DIR);
    test::NoView view;
    // The first run loads the libraries; it is not timed.
    if (CalculateHydrogenCost(*m, app, p, engines, view) != RunOutcome::Completed) {
        state.SkipWithError("the case did not run");
        return;
    }
    for (auto _ : state) {
        p.texts.clear();
        benchmark::DoNotOptimize(CalculateHydrogenCost(*m, app, p, engines, view));
    }
    state.counters["runs/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}

// The shipped four-facility sample case, read from its file as a user opens it.
std::unique_ptr<CaseModel> sampleFourFacilityCase(MessageSink& p) {
    auto m = std::make_unique<CaseModel>();
    ReadCaseFile(std::string(OVIX_BENCH_PROGRAM_DIR) + "/CaseFile/Sample_FourFacilities.cas", *m, p);
    CopyGeneralFinanceToFacilities(*m);
    return m;
}

void SampleFourFacilities(benchmark::State& state) { runCase(state, sampleFourFacilityCase); }
void FourFacilities(benchmark::State& state) { runCase(state, test::plantFourFacilityCase); }
void NppAlone(benchmark::State& state) { runCase(state, test::plantNppOnlyCase); }

// Wall-clock time: much of a run is writing its trace files.
BENCHMARK(SampleFourFacilities)->UseRealTime();
BENCHMARK(FourFacilities)->UseRealTime();
BENCHMARK(NppAlone)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    std::string folder = (std::filesystem::temp_directory_path() / "ovix-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return 1;
    g_folder = folder;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::filesystem::current_path(previous);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return 0;
}
