#pragma once
// The result pies of the main page: each routine draws its pie over what the
// picture holds (the caller clears it first where the view changes), records
// the kind of pie in AppState::PieViewMode (1 a whole pie, 2 a facility's
// part pie) and answers the legend changes for the main page to apply.

#include <array>

#include "calc/cost_breakup.h"
#include "calc/pie_legends.h"
#include "calc/ui/pie_chart.h"
#include "model/app_state.h"
#include "model/case_model.h"

class QLabel;
class QGroupBox;

namespace ovix {

PieLegendUpdate DrawH2CostPie(PieChart& pie, const CostBreakupState& s, const CaseModel& m, AppState& app);
// `code` 1..4; any other code draws nothing and shows zeros in the legend.
PieLegendUpdate DrawFacilityCostPie(PieChart& pie, const CostBreakupState& s, const CaseModel& m, AppState& app,
                                    int code);
PieLegendUpdate DrawElectricityCostPie(PieChart& pie, const CostBreakupState& s, const CaseModel& m, AppState& app);
PieLegendUpdate DrawThermalCostPie(PieChart& pie, const CostBreakupState& s, const CaseModel& m, AppState& app);

// The main page's legend controls; a control left null is skipped.
struct PieLegendControls {
    QWidget* resultsTab = nullptr;  // SSTResults
    QGroupBox* frameL1 = nullptr;   // FrameL1Legend
    QGroupBox* frameL2 = nullptr;   // FrameL2Legend
    std::array<QWidget*, 4> shapeL1{};
    std::array<QLabel*, 4> lblL1{};
    QLabel* lblH2Cost = nullptr;
    QLabel* lblBP = nullptr;
    std::array<QWidget*, 6> shapeL2{};
    std::array<QLabel*, 6> lblL2{};
};

// Applies the changes of a legend update; what it leaves empty stays as it is.
// Label captions show "\r" as a line break and "&&" as "&".
void applyPieLegend(const PieLegendUpdate& u, const PieLegendControls& c);

}  // namespace ovix
