/*
 * Two independent steps around an estimate: one compares the typed periods with their limits and
 * hands back replacement texts, the other turns the state of the grid check into an outcome.
 * Neither writes to a screen box or to the state; messages go to the sink, and it is the caller
 * that applies the resets and acts on the outcome.
 */
#include "calc/estimate_limits.h"

#include "base/numtext.h"

namespace ovix {
namespace {

constexpr const char* kWarningTitle = "Warning message .....";

}  // namespace

EstimatePeriodResets LimitEstimatePeriods(std::string_view constructionText, std::string_view operatingText,
                                          int coolBeforeDecomPeriod, int decomPeriod, MessageSink& p) {
    EstimatePeriodResets resets;
    if (leadingNumber(constructionText) > kMaxEstimateConstructionPeriod) {
        p.message("You have entered construction period more than 10.\r"
                  "Construction period should be less than or equal to 10.\r"
                  "Programme will reset construction period to 10 years only.",
                  MsgIcon::None, kWarningTitle);
        resets.construction = ordinaryText(kMaxEstimateConstructionPeriod);
    }
    // The years the operation may take; cooling and decommissioning of 100
    // years or more leave none, and the run then refuses the operating period.
    const long long limit = static_cast<long long>(kEstimateYears) - coolBeforeDecomPeriod - decomPeriod;
    // With cooling 5 and decommissioning 10 the limit is 85, so "90" warns and resets to " 85"
    // while "85" passes. When the two take more than 100 years the limit is negative, and even a
    // text that reads 0 exceeds it.
    if (leadingNumber(operatingText) > static_cast<double>(limit)) {
        const std::string x = signedText(limit);
        p.message("You have entered operating period more than " + x + "\r" +
                      "Operating period should be less than or equal to " + x + "\r" +
                      "Programme will reset operating period to " + x + " years only.",
                  MsgIcon::None, kWarningTitle);
        resets.operating = x;
    }
    return resets;
}

EstimateOutcome EstimateGridVerdict(const AppState& state, MessageSink& p, const std::string& which) {
    if (state.GridsValid == 0) {
        p.message(which.empty() ? std::string("Please check data entered in the tables")
                                : "Please check data entered in the tables\r\r" + which,
                  MsgIcon::Critical);
        return EstimateOutcome::GridsInvalid;
    }
    return state.GridsValid == -1 ? EstimateOutcome::Ran : EstimateOutcome::NotRun;
}

}  // namespace ovix
