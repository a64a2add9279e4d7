// The checks of "Estimate hydrogen cost" before the run: the period limits
// with their warnings and the texts put back, and the grid check's verdict.

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/estimate_limits.h"
#include "common/scripted_prompter.h"

namespace ovix {
namespace {

const std::string kTitle = "Warning message .....";
const std::string kConstructionWarning =
    "You have entered construction period more than 10.\r"
    "Construction period should be less than or equal to 10.\r"
    "Programme will reset construction period to 10 years only.";
// 100 - cooling 5 - decommissioning 10 = 85, written with its leading blank,
// so "more than" is followed by two blanks.
const std::string kOperatingWarning85 =
    "You have entered operating period more than  85\r"
    "Operating period should be less than or equal to  85\r"
    "Programme will reset operating period to  85 years only.";

TEST(EstimateLimits, PeriodsAboveTheirLimitsAreResetWithTheirWarnings) {
    struct Case {
        const char* construction;
        const char* operating;
        int cool, decom;
        std::optional<std::string> newConstruction, newOperating;
        std::vector<std::string> warnings;
    } cases[] = {
        {"10", "85", 5, 10, {}, {}, {}},  // both exactly at their limits
        {"10.5", "40", 5, 10, "10", {}, {kConstructionWarning}},
        {"4", "90", 5, 10, {}, " 85", {kOperatingWarning85}},
        {"12", "85.5", 5, 10, "10", " 85", {kConstructionWarning, kOperatingWarning85}},
        // Only the leading number counts; text that is no number reads 0.
        {"11 years", "", 5, 10, "10", {}, {kConstructionWarning}},
        {"abc", "x", 0, 0, {}, {}, {}},
        // No cooling or decommissioning: all 100 years may be operation.
        {"4", "100", 0, 0, {}, {}, {}},
        // Cooling and decommissioning overrunning 100 years leave a negative
        // limit, written without a blank; the run then refuses the period.
        {"4", "30", 60, 50, {}, "-10",
         {"You have entered operating period more than -10\r"
          "Operating period should be less than or equal to -10\r"
          "Programme will reset operating period to -10 years only."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.construction) + " / " + c.operating);
        test::ScriptedPrompter p;
        const EstimatePeriodResets r = LimitEstimatePeriods(c.construction, c.operating, c.cool, c.decom, p);
        EXPECT_EQ(r.construction, c.newConstruction);
        EXPECT_EQ(r.operating, c.newOperating);
        EXPECT_EQ(p.texts(), c.warnings);
        for (const auto& msg : p.messages) {
            EXPECT_EQ(msg.title, kTitle);
            EXPECT_EQ(msg.buttons, MsgButtons::Ok);
            EXPECT_EQ(msg.icon, MsgIcon::None);
        }
    }
}

// A grid check that does not pass stops the estimate: with its message when
// the grids are invalid, silently without a verdict. (The order of the
// steps that follow is the main page's, tested with it.)
TEST(Estimate, GridCheckThatDoesNotPassStopsFirst) {
    struct {
        int verdict;
        EstimateOutcome outcome;
        std::vector<std::string> messages;
    } cases[] = {
        {0, EstimateOutcome::GridsInvalid, {"Please check data entered in the tables"}},
        {1, EstimateOutcome::NotRun, {}},
        {-1, EstimateOutcome::Ran, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verdict);
        AppState state;
        state.GridsValid = c.verdict;
        test::ScriptedPrompter p;
        EXPECT_EQ(EstimateGridVerdict(state, p), c.outcome);
        EXPECT_EQ(p.texts(), c.messages);
        for (const auto& msg : p.messages) {
            EXPECT_EQ(msg.icon, MsgIcon::Critical);
            EXPECT_EQ(msg.buttons, MsgButtons::Ok);
            EXPECT_EQ(msg.title, "OVIX");
        }
    }
}

}  // namespace
}  // namespace ovix
