// The checks of "Estimate hydrogen cost" before the run: the period limits
// with their warnings and the texts put back, and the order of the steps
// with a stand-in main page.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/estimate_limits.h"
#include "common/scripted_prompter.h"

namespace ovix {
namespace {

using ::testing::ElementsAre;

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

// The main page as the estimate sees it: every step goes into a log.
class StandInPage {
public:
    StandInPage(AppState& state, int verdict) {
        steps.validateFacilityGrids = [&state, verdict, this] {
            log.push_back("validate");
            state.GridsValid = verdict;
        };
        steps.periodText = [this](PeriodBox b) {
            log.push_back(b == PeriodBox::Construction ? "read construction" : "read operating");
            return boxes[b];
        };
        steps.setPeriodText = [this](PeriodBox b, const std::string& text) {
            log.push_back((b == PeriodBox::Construction ? "set construction " : "set operating ") + text);
            boxes[b] = text;
        };
        steps.storeMainPageData = [this] { log.push_back("store"); };
        steps.calculateHydrogenCost = [this] { log.push_back("run"); };
    }

    EstimateSteps steps;
    std::map<PeriodBox, std::string> boxes{{PeriodBox::Construction, "10.5"}, {PeriodBox::Operating, "90"}};
    std::vector<std::string> log;
};

std::unique_ptr<CaseModel> caseCooling5Decom10() {
    auto m = std::make_unique<CaseModel>();
    m->schedule.CoolBeforeDecomPeriod = 5;
    m->schedule.DecomPeriod = 10;
    return m;
}

// A grid check that does not pass stops before either period is looked at:
// with its message when the grids are invalid, silently without a verdict.
TEST(Estimate, GridCheckThatDoesNotPassStopsFirst) {
    struct {
        int verdict;
        EstimateOutcome outcome;
        std::vector<std::string> messages;
    } cases[] = {
        {0, EstimateOutcome::GridsInvalid, {"Please check data entered in the tables"}},
        {1, EstimateOutcome::NotRun, {}},
    };
    auto m = caseCooling5Decom10();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.verdict);
        AppState state;
        StandInPage page(state, c.verdict);
        test::ScriptedPrompter p;
        EXPECT_EQ(RunEstimate(page.steps, *m, state, p), c.outcome);
        EXPECT_THAT(page.log, ElementsAre("validate"));
        EXPECT_EQ(p.texts(), c.messages);
        for (const auto& msg : p.messages) {
            EXPECT_EQ(msg.icon, MsgIcon::Critical);
            EXPECT_EQ(msg.buttons, MsgButtons::Ok);
            EXPECT_EQ(msg.title, "OVIX");
        }
    }
}

TEST(Estimate, ValidGridsLimitThePeriodsOfTheCaseThenCaptureAndRun) {
    auto m = caseCooling5Decom10();
    AppState state;
    StandInPage page(state, -1);
    test::ScriptedPrompter p;
    EXPECT_EQ(RunEstimate(page.steps, *m, state, p), EstimateOutcome::Ran);
    EXPECT_THAT(page.log, ElementsAre("validate", "read construction", "read operating", "set construction 10",
                                      "set operating  85", "store", "run"));
    EXPECT_THAT(p.texts(), ElementsAre(kConstructionWarning, kOperatingWarning85));
    EXPECT_EQ(page.boxes[PeriodBox::Construction], "10");
    EXPECT_EQ(page.boxes[PeriodBox::Operating], " 85");

    // Periods within their limits are left as typed.
    StandInPage within(state, -1);
    within.boxes = {{PeriodBox::Construction, "10"}, {PeriodBox::Operating, "85"}};
    p.clear();
    EXPECT_EQ(RunEstimate(within.steps, *m, state, p), EstimateOutcome::Ran);
    EXPECT_THAT(within.log, ElementsAre("validate", "read construction", "read operating", "store", "run"));
    EXPECT_TRUE(p.messages.empty());
}

}  // namespace
}  // namespace ovix
