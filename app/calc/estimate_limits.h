#pragma once
// What "Estimate hydrogen cost" checks before the run: the facility grids must
// be valid, the construction period is held to 10 years and the operating
// period to what the cooling and decommissioning periods leave of 100 years.
// The main page takes these steps itself, then captures its entries and
// starts the run.

#include <optional>
#include <string>
#include <string_view>

#include "model/app_state.h"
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

enum class EstimateOutcome {
    GridsInvalid,  // said so; nothing captured
    NotRun,        // the grid check gave no verdict; nothing said, nothing captured
    Ran,           // the periods limited, the page captured and the run started
};

// The verdict the main page's grid check left in AppState::GridsValid, as
// the estimate takes it: -1 lets it go on (Ran); 0 stops it with a message
// that the tables hold bad data, followed by `which`, the figure that does
// and where it is set, when given; anything else stops it silently.
EstimateOutcome EstimateGridVerdict(const AppState& state, MessageSink& p, const std::string& which = {});

}  // namespace ovix
