// Entries that fit their fields but overflow the figures an engine makes of
// them, run without the main page (which would hold the heat for hydrogen to
// the thermal rating) through the real engines: the facility is named with
// the reason, nothing is reported as completed and no cost of 0 is left.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "calc/run_test_support.h"
#include "common/scripted_prompter.h"
#include "calc/run_cases.h"

namespace ovix {
namespace {

TEST(OverflowRun, AnNppEngineThatCouldNotComputeIsNamedAndNoCostIsKept) {
    struct C {
        const char* what;
        void (*change)(CaseModel&);
        const char* reason;
    } cases[] = {
        // 3e38 a unit for two units is beyond a 4-byte real before any engine
        // runs. Typed as a total: one built up from a specific cost would
        // follow the rating.
        {"capital cost of 3e38 for two units",
         [](CaseModel& m) {
             m.techNPP.Units = 2;
             m[Facility::NPP].cap.CapCostBuiltIn = 0;
             m[Facility::NPP].cap.TotCapCost = 3e38f;
         },
         "the capital cost of all units is not a finite number"},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScriptedPrompter p;
        std::unique_ptr<CaseModel> m = test::plantNppOnlyCase(p);
        ASSERT_TRUE(m);
        c.change(*m);
        const test::EndToEndRun run = test::runEndToEnd(*m);
        EXPECT_EQ(run.outcome, RunOutcome::Stopped);
        EXPECT_EQ(run.messages, std::vector<std::string>{"The cost of NPP could not be computed: " +
                                                         std::string(c.reason) +
                                                         ".\r\rNo cost of NPP is reported. Please check the "
                                                         "entries of NPP."});
        EXPECT_FALSE(run.view.visible);
        EXPECT_EQ(m->results.ThermCost.Total, 0.0f);
        EXPECT_EQ(m->results.ElecCost.Total, 0.0f);
    }
}

// A thermal rating of 1e-30 MWth gives 0.9 x 1e-30 x 8760 h x 1000 =
// 7.9E-24 kWh of heat a year, and its present value over the operating
// years is far below the 1 kWh below which the program estimates nothing:
// refused before any engine runs (the engine overflowed with it: the heat for
// hydrogen, 150 MWth, over the rating gave a share of 1.5e32 of the heat),
// the results of an earlier run cleared and none shown.
TEST(OverflowRun, AnNppGivingTooLittleHeatIsRefusedBeforeAnyEngineRuns) {
    test::ScriptedPrompter p;
    std::unique_ptr<CaseModel> m = test::plantNppOnlyCase(p);
    ASSERT_TRUE(m);
    m->techNPP.ThermalPower = 1e-30f;
    const test::EndToEndRun run = test::runEndToEnd(*m);
    EXPECT_EQ(run.outcome, RunOutcome::Refused);
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0].substr(0, run.messages[0].find(" is ")),
              "NPP: the thermal energy of NPP (capacity factor x thermal power x number of units x 8760 h x "
              "availability factor)");
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(run.engine.EngResultsNPP[k], 0.0f) << "no engine ran";
    EXPECT_FALSE(run.view.visible);
}

}  // namespace
}  // namespace ovix
