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
        // The heat for hydrogen (150 MWth) over the rating gives a share of
        // 1.5e32 of the heat, and the electricity share 1 - 1.5e32 makes the
        // engine's figures overflow.
        {"thermal rating of 1e-30", [](CaseModel& m) { m.techNPP.ThermalPower = 1e-30f; },
         "a result is not a finite number"},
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

}  // namespace
}  // namespace ovix
