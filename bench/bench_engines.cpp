// Calls per second of each engine on a 40-year case with 5 consumables (and 3
// fuel types for the NPP): the exported routine as the program calls it (with
// the trace file every call writes) and, separately, the C++ core behind it.
// The trace files are written into a temporary folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine_abi.h"
#include "engine_cases.h"
#include "hydrogen/h2_core.h"
#include "nuclear/npp_core.h"

namespace {

using namespace ovix;

void countCalls(benchmark::State& state) {
    state.counters["calls/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

void ExportedLevnuc(benchmark::State& state) {
    const auto fn = test::loadEngine<LevnucFn>(OVIX_BENCH_PROGRAM_DIR, engine::kLevnucLibrary, engine::kLevnucSymbol);
    test::NppCase c = test::fullNppCase();
    c.backEndCode = static_cast<int32_t>(state.range(0));
    const engine::NppEngineArgs args = c.args();
    for (auto _ : state) {
        engine::callLevnuc(fn, args);
        benchmark::DoNotOptimize(c.results.data());
    }
    countCalls(state);
}

void CoreNpp(benchmark::State& state) {
    test::NppCase c = test::fullNppCase();
    c.backEndCode = static_cast<int32_t>(state.range(0));
    const nuclear::NppInputs in = c.inputs();
    for (auto _ : state) {
        int32_t idc = 1;
        benchmark::DoNotOptimize(nuclear::CalcUnitCostsNPP(in, idc));
    }
    countCalls(state);
}

void ExportedH2(benchmark::State& state, const char* library, const char* symbol) {
    const auto fn = test::loadEngine<LevH2Fn>(OVIX_BENCH_PROGRAM_DIR, library, symbol);
    test::H2Case c = test::fullH2Case();
    const engine::H2EngineArgs args = c.args();
    for (auto _ : state) {
        engine::callH2Engine(fn, args);
        benchmark::DoNotOptimize(c.results.data());
    }
    countCalls(state);
}

void CoreH2(benchmark::State& state) {
    const test::H2Case c = test::fullH2Case();
    const hydrogen::H2Inputs in = c.inputs();
    for (auto _ : state) {
        float idc = 1.0f;
        benchmark::DoNotOptimize(hydrogen::CalcUnitCostsH2(in, idc));
    }
    countCalls(state);
}

// Back-end code 2 direct disposal, 1 reprocessing. Wall-clock time, since the
// exported routines spend much of theirs writing the trace file.
BENCHMARK(ExportedLevnuc)->Arg(2)->Arg(1)->UseRealTime();
BENCHMARK(CoreNpp)->Arg(2)->Arg(1)->UseRealTime();
BENCHMARK_CAPTURE(ExportedH2, levgen, engine::kLevgenLibrary, engine::kLevgenSymbol)->UseRealTime();
BENCHMARK_CAPTURE(ExportedH2, levsto, engine::kLevstoLibrary, engine::kLevstoSymbol)->UseRealTime();
BENCHMARK_CAPTURE(ExportedH2, levtrn, engine::kLevtrnLibrary, engine::kLevtrnSymbol)->UseRealTime();
BENCHMARK(CoreH2)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    std::string folder = (std::filesystem::temp_directory_path() / "ovix-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return 1;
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
