#pragma once
// How the main page asks a detail screen it has just opened to show the part
// the user came for: the capital cost's heads or cash flow, a fuel type's
// heads, the year-wise grids, a hydrogen facility's energy-use grids. The
// request is a typed value and each screen answers it with its own routines,
// so a renamed routine or a request sent to the wrong screen is caught by the
// compiler or refused, never silently skipped.

#include "model/facility.h"
#include "screens/screen_names.h"

namespace ovix {

// What the screen is asked to show; each runs the screen's routines for that
// grid in the order the main page has always run them.
enum class DetailView {
    CapCostMajorHeads,  // the major-head grid laid out, then filled
    CapCostCashFlow,    // the base cost's cash-flow grid laid out, then filled
    FuelMainHeads,      // fuel type `row` selected, its head grid filled, then laid out
    FuelSubHeads,       // head `head` selected, its sub heads (of type `row`) filled, then laid out
    YearwiseOM,         // the year-wise O&M grid laid out, then filled
    EnergyParamGrid,    // the facility's energy-use parameter grid laid out, then filled
    EnergyCostGrid,     // the facility's energy-cost grid laid out, then filled
    YearwiseDecom,      // the year-wise decommissioning grid laid out, then filled
};

struct DetailRequest {
    ScreenName screen;  // the screen the request is meant for
    Facility facility;  // the facility the screen was opened for
    DetailView view;
    int row = 0;   // the fuel-type row (type = row + 1)
    int head = 0;  // the fuel process head (1 the first)
};

// A detail screen the main page prepares once it is loaded.
class PreparedScreen {
public:
    virtual ~PreparedScreen() = default;
    // Shows what the request asks for. False, with nothing done, for a
    // request meant for another screen or a view this screen does not have.
    virtual bool prepare(const DetailRequest& request) = 0;
};

// The view's name, for the message that reports a request refused.
constexpr const char* viewName(DetailView v) {
    switch (v) {
        case DetailView::CapCostMajorHeads: return "capital-cost major heads";
        case DetailView::CapCostCashFlow: return "base-cost cash flow";
        case DetailView::FuelMainHeads: return "fuel process heads";
        case DetailView::FuelSubHeads: return "fuel sub heads";
        case DetailView::YearwiseOM: return "year-wise O&M";
        case DetailView::EnergyParamGrid: return "energy-use parameters";
        case DetailView::EnergyCostGrid: return "energy cost";
        case DetailView::YearwiseDecom: return "year-wise decommissioning";
    }
    return "";
}

}  // namespace ovix
