// Whole runs per second: the shipped four-facility sample case (and its NPP
// alone), read from its file as a user opens it, run in-process through the
// engine libraries of the program folder, each library loaded once before
// timing. Every run writes its four run traces and the engines their own
// traces, as a user's run does; both go to a folder that serves as program
// folder and current folder. The four-facility run is timed twice, with that
// folder on the disk (beside the build) and in a RAM-backed folder
// (/dev/shm), and the two figures are printed side by side at the end.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "calc/calculation_run.h"
#include "calc/engine_binding.h"
#include "calc/run_cases.h"
#include "files/case_file.h"
#include "model/finance_capture.h"

namespace {

using namespace ovix;
namespace stdfs = std::filesystem;

// Mean wall time of one run, in milliseconds, by benchmark name.
std::map<std::string, double> g_meanMs;

// The shipped four-facility sample case, read from its file.
std::unique_ptr<CaseModel> sampleFourFacilityCase(MessageSink& p) {
    auto m = std::make_unique<CaseModel>();
    ReadCaseFile(std::string(OVIX_BENCH_PROGRAM_DIR) + "/CaseFile/Sample_FourFacilities.cas", *m, p);
    CopyGeneralFinanceToFacilities(*m);
    return m;
}

void runCase(benchmark::State& state, const std::string& name, const std::string& folder,
             std::unique_ptr<CaseModel> (*build)(MessageSink&)) {
    test::SilentPrompter p;
    std::unique_ptr<CaseModel> m = build(p);
    if (!m) {
        state.SkipWithError("the case could not be built");
        return;
    }
    // The engines write their traces into the current folder.
    stdfs::current_path(folder);
    AppState app;
    app.programFolder = folder;
    LibraryEngineBinding engines(OVIX_BENCH_PROGRAM_DIR);
    test::NoView view;
    // The first run loads the libraries; it is not timed.
    if (CalculateHydrogenCost(*m, app, p, engines, view) != RunOutcome::Completed) {
        state.SkipWithError("the case did not run");
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        p.texts.clear();
        benchmark::DoNotOptimize(CalculateHydrogenCost(*m, app, p, engines, view));
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (state.iterations() > 0) g_meanMs[name] = took.count() / static_cast<double>(state.iterations());
    state.counters["runs/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate);
}

// A fresh folder from a mkdtemp pattern, or empty when it cannot be made.
std::string makeFolder(std::string pattern) {
    return mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
}

}  // namespace

int main(int argc, char** argv) {
    // The disk folder sits beside the build's program folder, on the disk the
    // program is built on; the RAM folder in /dev/shm.
    const std::string disk =
        makeFolder((stdfs::path(OVIX_BENCH_PROGRAM_DIR).parent_path() / "bench-run-XXXXXX").string());
    const std::string ram = stdfs::is_directory("/dev/shm") ? makeFolder("/dev/shm/ovix-bench-XXXXXX") : "";
    if (disk.empty()) {
        std::fprintf(stderr, "no folder for the runs could be made\n");
        return 1;
    }
    const stdfs::path previous = stdfs::current_path();

    auto add = [](const std::string& name, const std::string& folder, std::unique_ptr<CaseModel> (*build)(MessageSink&)) {
        benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& s) { runCase(s, name, folder, build); })
            ->UseRealTime();  // wall time: much of a run is writing its trace files
    };
    add("SampleFourFacilities/disk", disk, sampleFourFacilityCase);
    if (!ram.empty()) add("SampleFourFacilities/ram", ram, sampleFourFacilityCase);
    add("NppAlone/disk", disk, test::plantNppOnlyCase);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    stdfs::current_path(previous);
    const auto diskMs = g_meanMs.find("SampleFourFacilities/disk");
    const auto ramMs = g_meanMs.find("SampleFourFacilities/ram");
    if (diskMs != g_meanMs.end()) {
        std::printf("\nFour-facility run, wall time per run:\n  disk %-40s %8.3f ms\n", disk.c_str(), diskMs->second);
        if (ramMs != g_meanMs.end())
            std::printf("  RAM  %-40s %8.3f ms\n  disk / RAM = %.2f\n", ram.c_str(), ramMs->second,
                        diskMs->second / ramMs->second);
    }
    std::error_code ec;
    stdfs::remove_all(disk, ec);
    if (!ram.empty()) stdfs::remove_all(ram, ec);
    return 0;
}
