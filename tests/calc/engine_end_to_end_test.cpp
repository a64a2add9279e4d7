// Whole runs through the real engine libraries, without a screen: cases
// built through the case model, run, and their results checked for sense,
// and one case small enough to work out by hand.

#include <chrono>
#include <filesystem>
#include <memory>

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/hand_case.h"
#include "calc/run_cases.h"
#include "calc/run_test_support.h"
#include "common/planted_links.h"
#include "engines/in_temp_folder.h"
#include "files/chronology_section.h"
#include "platform/file_system.h"

namespace ovix {
namespace {

using ::testing::ElementsAre;

TEST(EndToEnd, FourFacilitiesOfAPlant) {
    test::ScriptedPrompter setup;
    auto m = test::plantFourFacilityCase(setup);
    ASSERT_TRUE(setup.messages.empty());

    test::EndToEndRun run = test::runEndToEnd(*m);
    ASSERT_EQ(run.outcome, RunOutcome::Completed);
    EXPECT_THAT(run.messages, ElementsAre("Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                          "H2S seamless completed", "H2T seamless completed"));
    test::expectSoundResults(*m, run.engine);
    // Co-located: every hydrogen facility carries part of the NPP's cost.
    EXPECT_GT(m->results.NPPShareZ2IZ.Total, 0.0f);
    EXPECT_GT(m->results.NPPShareH2S.Total, 0.0f);
    EXPECT_GT(m->results.NPPShareH2T.Total, 0.0f);
    // By-products: 680,000,000 kg of oxygen x 0.05 a year over the hydrogen
    // of 2 units x 5e7 kg x 90 % x 95 % = 85,500,000 kg a year:
    // 34,000,000 / 85,500,000 = 0.3976608.
    EXPECT_NEAR(m->bp.ByProductCredit, 0.3976608f, 1e-6f);
    EXPECT_THAT(run.view.actions, ElementsAre("show", "choose 0"));
    for (const char* name : {"out_NPP.txt", "out_Z2IZ.txt", "out_H2S.txt", "out_H2T.txt"})
        EXPECT_TRUE(fs::fileExists(run.programFolder->file(name))) << name;
}

// An engine trace that cannot be written (a FIFO or a folder under its
// name) is said as a run trace that cannot be written is, naming the file,
// its folder and why, in one message with the run trace not written, once
// every facility has said it completed; the estimate completes with the
// costs of an untouched run.
TEST(EndToEnd, AnEngineTraceThatCannotBeWrittenIsSaidAsARunTraceIs) {
    namespace stdfs = std::filesystem;
    test::ScriptedPrompter setup;
    auto m = test::plantFourFacilityCase(setup);
    const test::EndToEndRun untouched = test::runEndToEnd(*m);
    ASSERT_EQ(untouched.outcome, RunOutcome::Completed);

    // The program folder is the current folder, as the program makes it.
    test::InTempFolder program;
    const std::string folder = stdfs::current_path().string();
    ASSERT_EQ(::mkfifo("FromKalkyon_withTax.txt", 0644), 0);
    stdfs::create_directory("FromKalkyonZ2IZ.txt");
    ASSERT_EQ(::mkfifo("out_H2S.txt", 0644), 0);
    AppState state;
    state.programFolder = folder;
    LibraryEngineBinding engines(OVIX_TEST_PROGRAM_DIR);
    test::ScriptedPrompter p;
    test::RecordingView view;
    EngineResults results;
    RunOutcome outcome = RunOutcome::Stopped;
    test::finishesWithin(std::chrono::seconds(20),
                         [&] { outcome = CalculateHydrogenCost(*m, state, p, engines, view, &results); },
                         {folder + "/FromKalkyon_withTax.txt", folder + "/out_H2S.txt"});
    ASSERT_EQ(outcome, RunOutcome::Completed);
    const auto notAFile = [&](const std::string& what, const std::string& file) {
        return "The " + what + " \"" + file + "\": \"" + file + "\" is not a regular file.\r";
    };
    EXPECT_THAT(p.texts(),
                ElementsAre("Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                            "H2S seamless completed", "H2T seamless completed",
                            "These traces of the estimate could not be written:\r\rIn " + folder + ":\r" +
                                notAFile("engine trace", "FromKalkyon_withTax.txt") +
                                notAFile("engine trace", "FromKalkyonZ2IZ.txt") +
                                notAFile("run trace", "out_H2S.txt") +
                                "\rThe results do not depend on them.\r\rPlease check the folder and the file name."));
    EXPECT_EQ(p.messages[4].icon, MsgIcon::Warning);
    EXPECT_EQ(p.messages[4].title, "Warning message");
    EXPECT_EQ(results.EngResultsNPP, untouched.engine.EngResultsNPP);
    EXPECT_EQ(results.EngResultsZ2IZ, untouched.engine.EngResultsZ2IZ);
    EXPECT_EQ(results.EngResultsH2S, untouched.engine.EngResultsH2S);
    EXPECT_EQ(results.EngResultsH2T, untouched.engine.EngResultsH2T);
    EXPECT_EQ(stdfs::status("FromKalkyon_withTax.txt").type(), stdfs::file_type::fifo);
    EXPECT_TRUE(stdfs::is_directory("FromKalkyonZ2IZ.txt"));
}

TEST(EndToEnd, AnNppAlone) {
    test::ScriptedPrompter setup;
    auto m = test::plantNppOnlyCase(setup);
    test::EndToEndRun run = test::runEndToEnd(*m);
    ASSERT_EQ(run.outcome, RunOutcome::Completed);
    ASSERT_EQ(run.messages.size(), 2u);
    EXPECT_EQ(run.messages[0], "Nuclear Power Plant seamless completed");
    test::expectSoundResults(*m, run.engine);
    EXPECT_FALSE(m->results.H2CostZ2IZ.Debt);
    EXPECT_THAT(run.view.actions, ElementsAre("show", "choose 1"));
}

TEST(EndToEnd, TheSamePlantTwiceGivesTheSameCosts) {
    test::ScriptedPrompter setup;
    auto m = test::plantFourFacilityCase(setup);
    const test::EndToEndRun first = test::runEndToEnd(*m);
    ASSERT_EQ(first.outcome, RunOutcome::Completed);
    const test::EndToEndRun second = test::runEndToEnd(*m);
    ASSERT_EQ(second.outcome, RunOutcome::Completed);
    EXPECT_EQ(second.engine.EngResultsNPP, first.engine.EngResultsNPP);
    EXPECT_EQ(second.engine.EngResultsZ2IZ, first.engine.EngResultsZ2IZ);
    EXPECT_EQ(second.engine.EngResultsH2S, first.engine.EngResultsH2S);
    EXPECT_EQ(second.engine.EngResultsH2T, first.engine.EngResultsH2T);
}

TEST(EndToEnd, AHydrogenCostWorkedOutByHand) {
    struct C {
        const char* name;
        float discRate, inflRate;
        int useReal, years;
        float equity, om, decom;
    } cases[] = {
        // r = 0, N = 10: PV_H = 9,000,000; equity 9e6 / 9e6 = 1; decommissioning 900,000 / 9e6 = 0.1.
        {"no discounting", 0.0f, 0.03f, 1, 10, 1.0f, 0.5f, 0.1f},
        // Nominal 13.3 % with 3 % inflation is r = 0.103 / 1.03 = 0.1; N = 2: PV_H = 900,000 x 21/11;
        // equity 9.9e6 / PV_H = 121/21 = 5.7619048; decommissioning 900,000 / 1.21 / PV_H = 1/2.31 = 0.4329004.
        {"nominal rates", 0.133f, 0.03f, 0, 2, 5.7619048f, 0.5f, 0.4329004f},
    };
    for (const C& c : cases) {
        auto m = test::plantAwayByHand(c.discRate, c.inflRate, c.useReal, c.years);
        test::EndToEndRun run = test::runEndToEnd(*m);
        ASSERT_EQ(run.outcome, RunOutcome::Completed) << c.name;
        const H2CostParts& h = m->results.H2CostZ2IZ;
        const float tol = 2e-5f;
        EXPECT_NEAR(*h.Equity, c.equity, tol * c.equity) << c.name;
        EXPECT_NEAR(*h.OM, c.om, tol) << c.name;
        EXPECT_NEAR(*h.Decom, c.decom, tol * c.decom) << c.name;
        EXPECT_NEAR(*h.Debt, 0.0f, 1e-7f) << c.name;
        EXPECT_NEAR(*h.Refurb, 0.0f, 1e-7f) << c.name;
        EXPECT_NEAR(*h.Consum, 0.0f, 1e-7f) << c.name;
        EXPECT_EQ(m->results.NPPShareZ2IZ.Total, 0.0f) << c.name;
        const float total = c.equity + c.om + c.decom;
        EXPECT_NEAR(test::hydrogenCostOf(*m, Facility::Z2IZ), total, tol * total) << c.name;
        EXPECT_NEAR(run.engine.EngResultsZ2IZ[15], total, tol * total) << c.name;
        test::expectSoundResults(*m, run.engine);
    }
}

}  // namespace
}  // namespace ovix
