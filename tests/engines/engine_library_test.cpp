// The four engine libraries as the program uses them: loaded from the program
// folder by absolute path, their routines looked up by name
// and called.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_abi.h"
#include "engine_cases.h"
#include "in_temp_folder.h"
#include "near.h"

// POSIX leaves this declaration to the program; it is handed to the spawned process as its
// environment.
extern char** environ;

namespace ovix::test {
namespace {

using engine::callH2Engine;
using engine::callLevnuc;

// Loaded on first use and kept for later calls. If loading throws, the static stays uninitialised
// and the next call tries again.
LevnucFn levnuc() {
    static const LevnucFn fn =
        loadEngine<LevnucFn>(OVIX_TEST_PROGRAM_DIR, engine::kLevnucLibrary, engine::kLevnucSymbol);
    return fn;
}

// Refers to the same loaded instance as levnuc(), so it reports on the calls made through that
// pointer.
EngineRefusalFn levnucRefusal() {
    static const EngineRefusalFn fn =
        loadEngine<EngineRefusalFn>(OVIX_TEST_PROGRAM_DIR, engine::kLevnucLibrary, engine::kLevnucRefusalSymbol);
    return fn;
}

struct H2Library {
    const char* library;
    const char* symbol;
    const char* refusalSymbol;
};
// The order matters: tests take index 0 as the generation plant and indices 1 and 2 as storage and
// transport.
const H2Library kH2Libraries[] = {
    {engine::kLevgenLibrary, engine::kLevgenSymbol, engine::kLevgenRefusalSymbol},
    {engine::kLevstoLibrary, engine::kLevstoSymbol, engine::kLevstoRefusalSymbol},
    {engine::kLevtrnLibrary, engine::kLevtrnSymbol, engine::kLevtrnRefusalSymbol}};

// Looks the routine up anew each time, yet reaches the instance already loaded, so the refusal
// text of an earlier call is still there for h2Refusal().
LevH2Fn h2Engine(const H2Library& l) { return loadEngine<LevH2Fn>(OVIX_TEST_PROGRAM_DIR, l.library, l.symbol); }
EngineRefusalFn h2Refusal(const H2Library& l) {
    return loadEngine<EngineRefusalFn>(OVIX_TEST_PROGRAM_DIR, l.library, l.refusalSymbol);
}

// Takes the case by reference because the engine writes into it: afterwards c holds the results
// and an IDC method of 1. The returned vector is a copy that later calls do not alter.
std::vector<float> callNpp(NppCase& c) {
    callLevnuc(levnuc(), c.args());
    return c.results;
}

std::vector<float> callH2(const H2Library& l, H2Case& c) {
    callH2Engine(h2Engine(l), c.args());
    return c.results;
}

// Runs a program with its arguments (no shell) and returns what it wrote to stdout.
std::string runProgram(const std::vector<std::string>& argv) {
    int fds[2];
    // An empty string stands for failure; the export test then finds no symbols and fails instead
    // of passing unnoticed.
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the write end of the pipe, and the read end, which it
    // does not need, is closed in it.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> args;
    // The pointers refer to the caller's strings, which outlive the spawn; the cast is needed
    // because the interface takes non-const pointers.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    // The argument list must end with a null pointer.
    args.push_back(nullptr);
    pid_t pid = 0;
    // Searches PATH for the program and returns an error number instead of setting errno; pid has
    // a meaning only when rc is 0.
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end has to be closed before reading, or read() would never see the end of
    // the output and the loop below would hang.
    close(fds[1]);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    // Waits only after the pipe is drained: a child blocked on a full pipe would never exit.
    // Without a started child there is nothing to wait for.
    if (rc == 0) waitpid(pid, nullptr, 0);
    return out;
}

// Symbols the linker or a sanitizer runtime may define in any shared library.
bool isForeignSymbol(const std::string& name) {
    static const std::set<std::string> linker = {"_init", "_fini", "_edata", "_end", "__bss_start"};
    for (const char* prefix : {"__asan", "__ubsan", "__sanitizer", "__lsan", "__interceptor_", "___asan"}) {
        // rfind() with position 0 can match only at the start, so this is a prefix test; the
        // linker's names below are compared whole.
        if (name.rfind(prefix, 0) == 0) return true;
    }
    return linker.count(name) > 0;
}

class EngineLibrary : public ::testing::Test {
protected:
    // The engines write their trace files into the current folder, so each test runs in a
    // temporary one.
    InTempFolder folder_;
};

TEST_F(EngineLibrary, ExportsItsThreeRoutinesAndNothingElse) {
    // The first entry is the library's file name, the other three are the symbols it may export.
    const std::array<const char*, 4> libraries[] = {
        {engine::kLevnucLibrary, engine::kLevnucSymbol, engine::kLevnucRefusalSymbol, engine::kLevnucTraceFaultSymbol},
        {engine::kLevgenLibrary, engine::kLevgenSymbol, engine::kLevgenRefusalSymbol, engine::kLevgenTraceFaultSymbol},
        {engine::kLevstoLibrary, engine::kLevstoSymbol, engine::kLevstoRefusalSymbol, engine::kLevstoTraceFaultSymbol},
        {engine::kLevtrnLibrary, engine::kLevtrnSymbol, engine::kLevtrnRefusalSymbol, engine::kLevtrnTraceFaultSymbol}};
    for (const auto& [library, symbol, refusal, traceFault] : libraries) {
        const std::string path = std::string(OVIX_TEST_PROGRAM_DIR) + "/" + library;
        // Lists the dynamic symbols the library itself defines, one per line as address, type and
        // name.
        std::istringstream listing(runProgram({"nm", "-D", "--defined-only", path}));
        std::set<std::string> ours;
        std::string line;
        while (std::getline(listing, line)) {
            std::istringstream fields(line);
            std::string address, type, name;
            // Lines without all three fields, such as blank ones, are not symbol entries.
            if (!(fields >> address >> type >> name)) continue;
            // The prefix _Z marks a mangled C++ name. This is checked before the foreign names are
            // filtered, so a mangled name fails in any case.
            EXPECT_NE(name.rfind("_Z", 0), 0u) << library << " exports the C++ symbol " << name;
            if (!isForeignSymbol(name)) ours.insert(name);
        }
        // Comparing whole sets catches a missing routine as well as an extra one.
        EXPECT_EQ(ours, (std::set<std::string>{symbol, refusal, traceFault})) << library;
    }
}

TEST_F(EngineLibrary, ConsumablesOnlyNppCase) {
    // OLD_LTEC = 300 / 17,520,000 and LUEC_E = 300 / 8,760,000 (see the NPP core's worked case).
    NppCase c = consumablesOnlyNppCase();
    const std::vector<float> r = callNpp(c);
    // Consumables are the only cost, so their component (elements 6 and 13) equals the total
    // (elements 14 and 15). The electricity figure is twice the other because the thermal
    // efficiency is 0.5.
    EXPECT_REL(r[6], 300 / 8.76e6);
    EXPECT_REL(r[13], 300 / 17.52e6);
    EXPECT_REL(r[14], 300 / 8.76e6);
    EXPECT_REL(r[15], 300 / 17.52e6);
}

TEST_F(EngineLibrary, HydrogenGoldenCases) {
    // O&M 0.1, equity 1.0, total 1.1 without tax; equity 1.1, total 1.2 with T = 0.5
    // (worked in the hydrogen core's tests). Every hydrogen engine gives them.
    for (const auto& l : kH2Libraries) {
        for (const auto& [tax, equity, total] : {std::array<double, 3>{0.0, 1.0, 1.1}, {0.5, 1.1, 1.2}}) {
            H2Case c;
            // The tax rate is the last rate of a hydrogen case, but the third of an NPP case.
            c.financeRates[4] = static_cast<float>(tax);
            const std::vector<float> r = callH2(l, c);
            EXPECT_REL(r[0], 0.1) << l.symbol;
            EXPECT_REL(r[2], equity) << l.symbol;
            EXPECT_REL(r[14], total) << l.symbol;
        }
    }
}

TEST_F(EngineLibrary, LevnucChangesOnlyItsResultsAndStoresOneAsIDCMethod) {
    for (int32_t backEnd : {1, 2}) {
        std::vector<float> first;
        // Four IDC methods on otherwise equal cases must give bit-identical results; the first run
        // supplies the reference.
        for (int32_t idc : {1, 2, 3, 4}) {
            NppCase c = fullNppCase();
            c.backEndCode = backEnd;
            c.idcMethod = idc;
            const NppCase before = c;
            const std::vector<float> r = callNpp(c);
            EXPECT_EQ(c.idcMethod, 1);
            for (int k = 16; k < 20; ++k) EXPECT_EQ(r[k], kPad) << "element " << k + 1 << " written";
            // Puts back the two fields a call may change, so that the comparison of the whole case
            // then covers every other input.
            c.idcMethod = before.idcMethod;
            c.results = before.results;
            EXPECT_TRUE(c == before) << "an input changed, IDC method " << idc;
            if (first.empty()) first = r;
            EXPECT_EQ(r, first) << "IDC method " << idc;
        }
    }
}

TEST_F(EngineLibrary, HydrogenEnginesChangeOnlyTheirResults) {
    for (const auto& l : kH2Libraries) {
        for (int32_t idc : {1, 2}) {
            H2Case c = fullH2Case();
            c.idcMethod = idc;
            const H2Case before = c;
            // The IDC method is not restored here as it is for the NPP: these engines must leave
            // it alone, and the comparison below would show a change.
            const std::vector<float> r = callH2(l, c);
            // The hydrogen engines write 15 elements, one fewer than the NPP engine, so the
            // padding starts at index 15.
            for (int k = 15; k < 20; ++k) EXPECT_EQ(r[k], kPad) << l.symbol << ", element " << k + 1 << " written";
            c.results = before.results;
            EXPECT_TRUE(c == before) << l.symbol << ": an input changed";
        }
    }
}

TEST_F(EngineLibrary, TraceOnlyInputsChangeNoResult) {
    for (int32_t backEnd : {1, 2}) {
        NppCase c = fullNppCase();
        c.backEndCode = backEnd;
        const std::vector<float> plain = callNpp(c);
        c.financeRates[4] = 0.9f;  // return on equity
        c.valueU = 1.0e6f;         // recovered uranium
        // Still three values, one per fuel type, because the engine reads this array for its trace
        // even though no result depends on it.
        c.material3 = {5, 6, 7};   // third back-end material
        // The case is reused, so its results already hold the first call's values; the second call
        // must write the same ones again.
        EXPECT_EQ(callNpp(c), plain) << "back end " << backEnd;
    }
    for (const auto& l : kH2Libraries) {
        H2Case c = fullH2Case();
        const std::vector<float> plain = callH2(l, c);
        c.idcMethod = 2;
        c.financeRates[3] = 0.9f;  // return on equity
        // Only elements 14 to 19 change; the 14 heat and electricity costs before them do affect
        // the results.
        for (int k = 14; k < 20; ++k) c.nppCostPerKwh[k] = 1.0e6f;
        EXPECT_EQ(callH2(l, c), plain) << l.symbol;
    }
}

TEST_F(EngineLibrary, TheThreeHydrogenEnginesAgree) {
    // One algorithm: the storage and transport engines cost refurbishment like the
    // generation plant's.
    H2Case c = fullH2Case();
    const std::vector<float> generation = callH2(kH2Libraries[0], c);
    // The refurbishment cost must be non-zero, or equal results would say nothing about how the
    // engines treat it.
    EXPECT_GT(generation[4], 0.0f);
    for (const auto& l : {kH2Libraries[1], kH2Libraries[2]}) {
        H2Case same = fullH2Case();
        EXPECT_EQ(callH2(l, same), generation) << l.symbol;
    }
}

TEST_F(EngineLibrary, ACallAfterADifferentCallGivesTheFreshResult) {
    NppCase direct = fullNppCase();
    const std::vector<float> fresh = callNpp(direct);
    NppCase other = fullNppCase();
    other.backEndCode = 1;
    // The call in between depreciates over 60 years instead of 20 and uses the other back end, so
    // values left over in the library from the longer period would show up in the third call.
    other.periodYears[6] = 60;
    callNpp(other);
    NppCase again = fullNppCase();
    EXPECT_EQ(callNpp(again), fresh);

    for (const auto& l : kH2Libraries) {
        H2Case c = fullH2Case();
        const std::vector<float> h2Fresh = callH2(l, c);
        H2Case longer = fullH2Case();
        // 80 depreciation years against 15, for the same reason as in the NPP case.
        longer.periodYears[4] = 80;
        callH2(l, longer);
        H2Case h2Again = fullH2Case();
        EXPECT_EQ(callH2(l, h2Again), h2Fresh) << l.symbol;
    }
}

TEST_F(EngineLibrary, CountsBeyondTheLimitsReadNothingAndReturnZeros) {
    // The arrays stay at their sizes while the counts grow far beyond them: an
    // engine that read or wrote by those counts would leave its arrays.
    const std::vector<float> zeros16(16, 0.0f), zeros15(15, 0.0f);
    // Each change is applied to a fresh case after its arrays were sized, which is what makes
    // counts and arrays disagree. The lambdas capture nothing and so convert to plain function
    // pointers.
    const std::vector<void (*)(NppCase&)> nppChanges = {
        [](NppCase& c) { c.periodYears[0] = 100000; },  [](NppCase& c) { c.periodYears[1] = 100000; },
        [](NppCase& c) { c.periodYears[3] = 100000; },  [](NppCase& c) { c.nConsum = 100000; },
        [](NppCase& c) { c.nFuelTypes = 100000; },      [](NppCase& c) { c.periodYears[6] = INT32_MAX; },
        [](NppCase& c) { c.loanRepayYears = INT32_MAX; }, [](NppCase& c) { c.periodYears[2] = INT32_MAX; },
        // Periods whose sum is the operating period: one is beyond its own
        // limit, the other negative.
        [](NppCase& c) {
            // The two values cancel, so N2 + N3 + N4 is still 40 and a check of the sum alone
            // would accept them; each period has to be checked by itself.
            c.periodYears[2] = 2147483547;
            c.periodYears[3] = -2147483547;
        },
        [](NppCase& c) {
            // Again the sum is unchanged, this time with small numbers: the negative period alone
            // must cause the refusal.
            c.periodYears[2] = -5;
            c.periodYears[3] = 5;
        },
    };
    for (std::size_t k = 0; k < nppChanges.size(); ++k) {
        NppCase c = fullNppCase();
        nppChanges[k](c);
        const std::vector<float> r = callNpp(c);
        // Only the 16 elements the engine owns have to be zero; the four behind them hold padding.
        EXPECT_EQ(std::vector<float>(r.begin(), r.begin() + 16), zeros16) << "change " << k;
    }
    const std::vector<void (*)(H2Case&)> h2Changes = {
        [](H2Case& c) { c.periodYears[0] = 100000; }, [](H2Case& c) { c.periodYears[1] = 100000; },
        [](H2Case& c) { c.periodYears[3] = 100000; }, [](H2Case& c) { c.nConsum = 100000; },
        [](H2Case& c) { c.periodYears[4] = INT32_MAX; }, [](H2Case& c) { c.loanRepayYears = INT32_MAX; },
        [](H2Case& c) {
            c.periodYears[2] = 2147483547;
            c.periodYears[3] = -2147483547;
        },
        [](H2Case& c) {
            // 7 and -7 cancel too, here with the negative value in the decommissioning period.
            c.periodYears[2] = 7;
            c.periodYears[3] = -7;
        },
    };
    for (const auto& l : kH2Libraries) {
        for (std::size_t k = 0; k < h2Changes.size(); ++k) {
            H2Case c = fullH2Case();
            h2Changes[k](c);
            const std::vector<float> r = callH2(l, c);
            EXPECT_EQ(std::vector<float>(r.begin(), r.begin() + 15), zeros15) << l.symbol << ", change " << k;
        }
    }
}

TEST_F(EngineLibrary, UndefinedCasesReturnZerosNeverNaNOrInfinity) {
    NppCase npp = fullNppCase();
    // At a tax rate of 1 the factor 1 - T is 0.
    npp.financeRates[2] = 1;
    // NaN compares unequal to everything and infinity to both values, so this one condition
    // rejects them as well as any ordinary number.
    for (float v : callNpp(npp)) EXPECT_TRUE(v == 0.0f || v == kPad);
    for (const auto& l : kH2Libraries) {
        H2Case noHydrogen = fullH2Case();
        // With no hydrogen there is nothing to divide the costs by.
        noHydrogen.h2Output = 0;
        for (float v : callH2(l, noHydrogen)) EXPECT_TRUE(v == 0.0f || v == kPad) << l.symbol;
    }
}

TEST_F(EngineLibrary, TheRefusalRoutineTellsWhyTheLastCallComputedNothing) {
    // Each refused call gives its reason; the next call that computes clears it.
    struct NppRefusal {
        const char* what;
        void (*change)(NppCase&);
        const char* reason;
    } nppRefusals[] = {
        {"tax rate of 100 %", [](NppCase& c) { c.financeRates[2] = 1; }, "the tax rate is 100 % or more"},
        {"no thermal output", [](NppCase& c) { c.thermalOutput = 0; },
         "no thermal energy (thermal output, availability factor or operating period is 0 or less)"},
        {"21 construction years", [](NppCase& c) { c.periodYears[0] = 21; },
         "Construction period 21 is beyond the engine's limit of 20"},
        // A discount rate of -100 % divides by (1 + r) = 0.
        {"discount rate -1", [](NppCase& c) { c.financeRates[0] = -1; },
         "an energy, cost or discount sum is too large to be computed"},
    };
    // A computed call comes first to show that the reason is empty before any refusal.
    NppCase first = fullNppCase();
    callNpp(first);
    EXPECT_STREQ(levnucRefusal()(), "") << "a computed call";
    for (const NppRefusal& r : nppRefusals) {
        NppCase c = fullNppCase();
        // Changes the case after it was built, so the 21 construction years meet cost shares for
        // only three.
        r.change(c);
        callNpp(c);
        // The first pair of parentheses fetches the routine, the second calls it. EXPECT_STREQ
        // compares the text, not the pointers.
        EXPECT_STREQ(levnucRefusal()(), r.reason) << r.what;
        // A good call follows every refusal, so a reason seen in the next round cannot be left
        // over from this one.
        NppCase good = fullNppCase();
        callNpp(good);
        EXPECT_STREQ(levnucRefusal()(), "") << "after " << r.what;
    }

    struct H2Refusal {
        const char* what;
        void (*change)(H2Case&);
        const char* reason;
    } h2Refusals[] = {
        {"tax rate of 100 %", [](H2Case& c) { c.financeRates[4] = 1; }, "the tax rate is 100 % or more"},
        {"no hydrogen", [](H2Case& c) { c.h2Output = 0; },
         "no hydrogen output (hydrogen output or operating period is 0 or less)"},
        {"11 consumables", [](H2Case& c) { c.nConsum = 11; }, "Number of consumables 11 is beyond the engine's limit of 10"},
        {"discount rate -1", [](H2Case& c) { c.financeRates[0] = -1; },
         "an energy, cost or discount sum is too large to be computed"},
    };
    for (const auto& l : kH2Libraries) {
        // One lookup serves the whole loop: the routine answers for the latest call made into its
        // library.
        const EngineRefusalFn refusal = h2Refusal(l);
        for (const H2Refusal& r : h2Refusals) {
            H2Case c = fullH2Case();
            r.change(c);
            callH2(l, c);
            EXPECT_STREQ(refusal(), r.reason) << l.symbol << ", " << r.what;
            H2Case good = fullH2Case();
            callH2(l, good);
            EXPECT_STREQ(refusal(), "") << l.symbol << ", after " << r.what;
        }
    }
}

TEST_F(EngineLibrary, EachHydrogenLibraryTellsOfItsOwnCalls) {
    // A refused call of one hydrogen engine is not reported by another.
    H2Case refused = fullH2Case();
    refused.h2Output = 0;
    // The order is essential: storage is refused first, then generation computes. If the libraries
    // shared one reason, the second call would clear it and the last check would find an empty
    // text.
    callH2(kH2Libraries[1], refused);
    H2Case good = fullH2Case();
    callH2(kH2Libraries[0], good);
    EXPECT_STREQ(h2Refusal(kH2Libraries[0])(), "");
    EXPECT_STRNE(h2Refusal(kH2Libraries[1])(), "");
}

}  // namespace
}  // namespace ovix::test
