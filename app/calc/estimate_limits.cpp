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

EstimateOutcome RunEstimate(const EstimateSteps& steps, const CaseModel& m, const AppState& state, MessageSink& p) {
    if (steps.clearResults) steps.clearResults();
    steps.validateFacilityGrids();
    if (state.GridsValid == 0) {
        p.message("Please check data entered in the tables", MsgIcon::Critical);
        return EstimateOutcome::GridsInvalid;
    }
    if (state.GridsValid != -1) return EstimateOutcome::NotRun;

    const std::string construction = steps.periodText(PeriodBox::Construction);
    const std::string operating = steps.periodText(PeriodBox::Operating);
    const EstimatePeriodResets resets = LimitEstimatePeriods(construction, operating, m.schedule.CoolBeforeDecomPeriod,
                                                             m.schedule.DecomPeriod, p);
    if (resets.construction) steps.setPeriodText(PeriodBox::Construction, *resets.construction);
    if (resets.operating) steps.setPeriodText(PeriodBox::Operating, *resets.operating);

    steps.storeMainPageData();
    steps.calculateHydrogenCost();
    return EstimateOutcome::Ran;
}

}  // namespace ovix
