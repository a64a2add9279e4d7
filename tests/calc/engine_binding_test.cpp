// The program's binding of the engine libraries: loaded from the program
// folder by absolute path at the first call and kept; a missing library or
// routine named in the message that stops the run.

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "calc/calculation_run.h"
#include "calc/engine_binding.h"
#include "calc/engine_input.h"
#include "calc/run_cases.h"
#include "calc/run_test_support.h"
#include "common/child_process.h"
#include "common/temp_dir.h"
#include "engines/in_temp_folder.h"

namespace ovix {
namespace {

// A copy of a built engine library under a name of the test's choosing.
void copyLibrary(const char* built, const std::string& to) {
    std::filesystem::copy_file(std::filesystem::path(OVIX_TEST_PROGRAM_DIR) / built, to);
}

// The message of an NPP engine call that cannot be bound in `folder`.
std::string levnucError(const std::string& folder) {
    LibraryEngineBinding b(folder);
    auto m = test::smallFourFacilityCase();
    NppEngineInput in;
    BuildEngineInputNPP(*m, in);
    std::string error;
    EXPECT_FALSE(b.callLevnuc(NppEngineArgsOf(*m, in), error));
    EXPECT_FALSE(b.isBound(EngineKind::Levnuc));
    return error;
}

TEST(EngineBinding, EachLibraryIsLoadedFromTheProgramFolderAtItsFirstCall) {
    test::InTempFolder engineTraces;
    LibraryEngineBinding b(OVIX_TEST_PROGRAM_DIR);
    for (EngineKind e : {EngineKind::Levnuc, EngineKind::Levgen, EngineKind::Levsto, EngineKind::Levtrn})
        EXPECT_FALSE(b.isBound(e));

    auto m = test::smallFourFacilityCase();
    H2EngineInput in;
    BuildEngineInputH2(*m, Facility::Z2IZ, in);
    std::string error;
    ASSERT_TRUE(b.callH2Engine(EngineKind::Levgen, H2EngineArgsOf(*m, in), error)) << error;
    EXPECT_TRUE(b.isBound(EngineKind::Levgen));
    EXPECT_FALSE(b.isBound(EngineKind::Levnuc));
    EXPECT_FALSE(b.isBound(EngineKind::Levsto));
    EXPECT_GT(in.EngResults[15], 0.0f);
    EXPECT_TRUE(std::filesystem::exists("FromKalkyonZ2IZ.txt"));  // the engine's own trace, in the current folder

    NppEngineInput nin;
    BuildEngineInputNPP(*m, nin);
    ASSERT_TRUE(b.callLevnuc(NppEngineArgsOf(*m, nin), error)) << error;
    EXPECT_TRUE(b.isBound(EngineKind::Levnuc));
    EXPECT_NE(nin.EngResultsNPP[16], 0.0f);
}

TEST(EngineBinding, AMissingLibraryIsNamed) {
    test::TempDir folder;
    const std::string error = levnucError(folder.path());
    const std::string head = "The calculation library \"liblevnuc.so\" could not be loaded from\r" + folder.path() + "\r";
    EXPECT_EQ(error.substr(0, head.size()), head);
    const std::string tail = "\r\rThe calculation is stopped.";
    ASSERT_GT(error.size(), head.size() + tail.size());  // the loader's reason between them
    EXPECT_EQ(error.substr(error.size() - tail.size()), tail);
}

TEST(EngineBinding, ALibraryWithoutItsRoutineIsNamed) {
    test::TempDir folder;
    copyLibrary("liblevgen.so", folder.file("liblevnuc.so"));
    EXPECT_EQ(levnucError(folder.path()), "The calculation library \"liblevnuc.so\" in\r" + folder.path() +
                                              "\rhas no routine \"levnuc\".\r\rThe calculation is stopped.");
}

TEST(EngineBinding, ALibraryWithoutItsRefusalRoutineIsNamedAndNotCalled) {
    // Its engine is never called: the run could not learn whether it computed.
    test::TempDir folder;
    std::filesystem::copy_file(OVIX_LEVNUC_WITHOUT_REFUSAL, folder.file("liblevnuc.so"));
    EXPECT_EQ(levnucError(folder.path()), "The calculation library \"liblevnuc.so\" in\r" + folder.path() +
                                              "\rhas no routine \"levnuc_refusal\".\r\rThe calculation is stopped.");
}

TEST(EngineBinding, ALibraryWithoutItsTraceFaultRoutineComputesAllTheSame) {
    // Built before the routine: its traces are not known to fail, and it runs.
    test::InTempFolder engineTraces;
    test::TempDir folder;
    std::filesystem::copy_file(OVIX_LEVNUC_WITHOUT_TRACE_FAULT, folder.file("liblevnuc.so"));
    LibraryEngineBinding b(folder.path());
    auto m = test::smallFourFacilityCase();
    NppEngineInput in;
    BuildEngineInputNPP(*m, in);
    std::string error;
    ASSERT_TRUE(b.callLevnuc(NppEngineArgsOf(*m, in), error)) << error;
    EXPECT_TRUE(b.isBound(EngineKind::Levnuc));
    for (int k = 1; k <= engine::kNppResultCount; ++k) EXPECT_EQ(in.EngResultsNPP[k], static_cast<float>(k)) << k;
    EXPECT_EQ(b.lastRefusal(EngineKind::Levnuc), "");
    EXPECT_EQ(b.lastTraceFault(EngineKind::Levnuc).file, "");
}

// The NPP's engine and the storage's of a small case, called as the run
// calls them, their traces written in a temporary current folder.
struct TwoEngineCalls {
    TwoEngineCalls() {
        BuildEngineInputNPP(*m, npp);
        BuildEngineInputH2(*m, Facility::H2S, h2s);
    }
    bool callNpp() { return b.callLevnuc(NppEngineArgsOf(*m, npp), error); }
    bool callStorage() { return b.callH2Engine(EngineKind::Levsto, H2EngineArgsOf(*m, h2s), error); }

    test::InTempFolder engineTraces;
    LibraryEngineBinding b{OVIX_TEST_PROGRAM_DIR};
    std::unique_ptr<CaseModel> m = test::smallFourFacilityCase();
    NppEngineInput npp;
    H2EngineInput h2s;
    std::string error;
};

// Each engine names the trace it could not write in its last call, and
// why, and only its own; a call that writes its trace clears the name.
TEST(EngineBinding, TellsWhichTraceTheLastCallOfAnEngineCouldNotWrite) {
    TwoEngineCalls c;
    std::filesystem::create_directory("FromKalkyonH2S.txt");
    ASSERT_TRUE(c.callNpp()) << c.error;
    ASSERT_TRUE(c.callStorage()) << c.error;
    EXPECT_EQ(c.b.lastTraceFault(EngineKind::Levnuc).file, "");
    const EngineTraceFault fault = c.b.lastTraceFault(EngineKind::Levsto);
    EXPECT_EQ(fault.file, "FromKalkyonH2S.txt");
    EXPECT_EQ(fault.why, "\"FromKalkyonH2S.txt\" is not a regular file.");
    EXPECT_GT(c.h2s.EngResults[15], 0.0f) << "the results stand";

    std::filesystem::remove("FromKalkyonH2S.txt");
    ASSERT_TRUE(c.callStorage()) << c.error;
    EXPECT_EQ(c.b.lastTraceFault(EngineKind::Levsto).file, "");
}

// An engine's trace beyond the process's file-size limit is a trace not
// written, named with why as on a full disk: the process lives, whatever
// the signal's disposition was, the results stand, and no part of the trace
// is left to pass for the whole. In a child process under a limit of 256
// bytes, with SIGXFSZ at its default, which would end it.
TEST(EngineBinding, AnEngineTraceBeyondTheFileSizeLimitIsNamedAndTheProcessLives) {
    TwoEngineCalls c;
    // Bound here, so the child only calls.
    ASSERT_TRUE(c.callNpp()) << c.error;
    ASSERT_TRUE(c.callStorage()) << c.error;
    const auto nppResults = c.npp.EngResultsNPP;
    const auto h2sResults = c.h2s.EngResults;
    const test::ChildEnd end = test::inChild([&] {
        test::limitFileSize(256);
        if (!c.callNpp() || !c.callStorage()) return 1;
        if (c.npp.EngResultsNPP != nppResults || c.h2s.EngResults != h2sResults) return 2;
        for (EngineKind e : {EngineKind::Levnuc, EngineKind::Levsto})
            if (c.b.lastTraceFault(e).why != "File too large") return 3;
        return 0;
    });
    EXPECT_TRUE(end.succeeded()) << end << " (2: other results; 3: the trace not named as a full file)";
    for (const char* trace : {"FromKalkyon_withTax.txt", "FromKalkyonH2S.txt"})
        EXPECT_FALSE(std::filesystem::exists(trace)) << trace;
}

TEST(EngineBinding, TellsWhyTheLastCallOfAnEngineComputedNothing) {
    test::InTempFolder engineTraces;
    LibraryEngineBinding b(OVIX_TEST_PROGRAM_DIR);
    EXPECT_EQ(b.lastRefusal(EngineKind::Levnuc), "") << "no call yet";
    auto m = test::smallFourFacilityCase();
    std::string error;

    NppEngineInput refused;
    BuildEngineInputNPP(*m, refused);
    refused.rates[3] = 1;  // a tax rate of 100 %, past the run's own checks
    ASSERT_TRUE(b.callLevnuc(NppEngineArgsOf(*m, refused), error)) << error;
    EXPECT_EQ(b.lastRefusal(EngineKind::Levnuc), "the tax rate is 100 % or more");
    for (float v : refused.EngResultsNPP) EXPECT_EQ(v, 0.0f);

    NppEngineInput good;
    BuildEngineInputNPP(*m, good);
    ASSERT_TRUE(b.callLevnuc(NppEngineArgsOf(*m, good), error)) << error;
    EXPECT_EQ(b.lastRefusal(EngineKind::Levnuc), "");

    H2EngineInput noHydrogen;
    BuildEngineInputH2(*m, Facility::H2T, noHydrogen);
    noHydrogen.h2Output = 0;
    ASSERT_TRUE(b.callH2Engine(EngineKind::Levtrn, H2EngineArgsOf(*m, noHydrogen), error)) << error;
    EXPECT_EQ(b.lastRefusal(EngineKind::Levtrn),
              "no hydrogen output (hydrogen output or operating period is 0 or less)");
    EXPECT_EQ(b.lastRefusal(EngineKind::Levnuc), "") << "each engine its own";
}

TEST(EngineBinding, ALibraryPutInPlaceLaterIsFoundAtTheNextCall) {
    test::InTempFolder engineTraces;
    test::TempDir folder;
    LibraryEngineBinding b(folder.path());
    auto m = test::smallFourFacilityCase();
    H2EngineInput in;
    BuildEngineInputH2(*m, Facility::H2S, in);
    std::string error;
    EXPECT_FALSE(b.callH2Engine(EngineKind::Levsto, H2EngineArgsOf(*m, in), error));
    copyLibrary("liblevsto.so", folder.file("liblevsto.so"));
    error.clear();
    EXPECT_TRUE(b.callH2Engine(EngineKind::Levsto, H2EngineArgsOf(*m, in), error)) << error;
    EXPECT_TRUE(b.isBound(EngineKind::Levsto));
}

TEST(EngineBinding, TheNppRoutineTakesNoHydrogenArguments) {
    LibraryEngineBinding b(OVIX_TEST_PROGRAM_DIR);
    auto m = test::smallFourFacilityCase();
    H2EngineInput in;
    BuildEngineInputH2(*m, Facility::Z2IZ, in);
    std::string error;
    EXPECT_FALSE(b.callH2Engine(EngineKind::Levnuc, H2EngineArgsOf(*m, in), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(b.isBound(EngineKind::Levnuc));
}

TEST(EngineBinding, ARunNeedsOnlyTheLibrariesOfTheEnginesItCalls) {
    // A generation plant alone, away from any NPP, in a program folder that
    // holds levgen only.
    test::InTempFolder engineTraces;
    test::TempDir folder;
    copyLibrary("liblevgen.so", folder.file("liblevgen.so"));
    auto m = test::smallFourFacilityCase();
    m->techZ2IZ.Location = kAwayFromNPP;
    test::selectAndStore(*m, false, true, false, false);
    AppState state;
    state.programFolder = folder.path();
    LibraryEngineBinding b(folder.path());
    test::ScriptedPrompter p;
    test::RecordingView view;
    EXPECT_EQ(CalculateHydrogenCost(*m, state, p, b, view), RunOutcome::Completed);
    EXPECT_EQ(p.texts().back(), "Z2IZ seamless completed");
    EXPECT_GT(test::hydrogenCostOf(*m, Facility::Z2IZ), 0.0f);
}

TEST(EngineBinding, AMissingLibraryStopsTheRunWithItsName) {
    test::InTempFolder engineTraces;
    test::TempDir folder;
    auto m = test::smallFourFacilityCase();
    AppState state;
    state.programFolder = folder.path();
    LibraryEngineBinding b(folder.path());
    test::ScriptedPrompter p;
    test::RecordingView view;
    view.visible = true;
    EXPECT_EQ(CalculateHydrogenCost(*m, state, p, b, view), RunOutcome::Stopped);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_NE(p.messages[0].text.find("\"liblevnuc.so\""), std::string::npos);
    EXPECT_EQ(p.messages[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(view.visible);
}

}  // namespace
}  // namespace ovix
