#pragma once
// What "Estimate hydrogen cost" does before the run: the facility grids must
// be valid, the construction period is held to 10 years and the operating
// period to what the cooling and decommissioning periods leave of 100 years;
// then the main page is captured and the run starts.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "model/app_state.h"
#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

inline constexpr int kMaxEstimateConstructionPeriod = 10;
inline constexpr int kEstimateYears = 100;  // operating + cooling + decommissioning

// The period boxes' texts an estimate puts back; empty where a box keeps its text.
struct EstimatePeriodResets {
    std::optional<std::string> construction;  // "10"
    std::optional<std::string> operating;     // the limit with a leading blank, " 85"
};

// Holds the periods typed on the main page to their limits, warning about
// each period reset. Only the periods' leading numbers are compared; a text
// that is no number reads 0 and passes.
EstimatePeriodResets LimitEstimatePeriods(std::string_view constructionText, std::string_view operatingText,
                                          int coolBeforeDecomPeriod, int decomPeriod, MessageSink& p);

// The main page's period boxes (TxtTPConst, TxtTPOp).
enum class PeriodBox { Construction, Operating };

// The main page's part in an estimate.
struct EstimateSteps {
    // Checks the facility grids and leaves its verdict in AppState::GridsValid
    // (-1 valid, 0 not), showing nothing about the verdict itself.
    std::function<void()> validateFacilityGrids;
    std::function<std::string(PeriodBox)> periodText;
    std::function<void(PeriodBox, const std::string&)> setPeriodText;
    std::function<void()> storeMainPageData;
    std::function<void()> calculateHydrogenCost;
    // Hides the results of an earlier estimate, so an estimate that is
    // refused or fails shows none as the new case's. May be left empty.
    std::function<void()> clearResults;
};

enum class EstimateOutcome {
    GridsInvalid,  // said so; nothing captured
    NotRun,        // the grid check gave no verdict; nothing said, nothing captured
    Ran,           // the periods limited, the page captured and the run started
};

// The estimate: grids, period limits (with the case-wide cooling and
// decommissioning periods), capture, run.
EstimateOutcome RunEstimate(const EstimateSteps& steps, const CaseModel& m, const AppState& state, MessageSink& p);

}  // namespace ovix
