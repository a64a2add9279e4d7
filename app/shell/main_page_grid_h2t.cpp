// The main page's grid of the hydrogen transport: five key values whose
// energy caption follows the transport type, the detail screen behind each,
// and their capture with the built-in pipeline calculation; a new transport
// type sizes and costs the transport again.

#include <QRadioButton>
#include <QWidget>

#include "capital/equipment_cost.h"
#include "model/case_model.h"
#include "model/warnings.h"
#include "om/energy_cost.h"
#include "platform/prompter.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "shell/main_page_grid.h"
#include "shell/main_page_widgets.h"
#include "technical/energy_demand.h"
#include "technical/pipeline_calc.h"
#include "technical/tech_capture.h"

namespace ovix {

using namespace mainpage;

namespace {

enum H2tRow : int {
    kDistance = 1,
    kCapCost = 2,
    kEnergyCost = 3,
    kOtherOM = 4,
    kDecom = 5,
    kH2tRows = 6,
};

constexpr CostRows kCostRows{kEnergyCost, kOtherOM, kDecom};
constexpr double kMetresPerKm = 1000;

class H2tGridPart final : public OptionGridPart {
public:
    H2tGridPart(const GridPartContext& ctx, std::vector<QRadioButton*> types)
        : OptionGridPart(Facility::H2T, ctx,
                         {{kCapCost, kEnergyCost}, {kCapCost}, {}, {}, {kDistance}, {kOtherOM, kDecom}}),
          types_(std::move(types)) {}

    void layOut() override;
    void fill() override;
    bool rowLocked(int row) const override;
    void capture() override;
    // The built-in equipment follows a new distance with the other derived
    // figures, which judge the entry (one whose equipment gives no cost is
    // refused as a whole, in the formula's words) and show the capital cost
    // again (showDerived).
    void recomputeAfterEdit(int) override {}
    void showDerived() override;
    DetailRoad detailRoad(int row) override { return hydrogenDetailRoad(row, kCapCost, kCostRows); }
    std::vector<CaseSection> rowSections(int row) const override;
    void optionChanged(bool chosen) override;

private:
    std::vector<QRadioButton*> types_;
};

}  // namespace

void H2tGridPart::layOut() {
    CellGrid* g = grid();
    layOutFrame(kH2tRows, kGridColumnsTw);
    const std::string cur = m_.currency.SelectedCurrency;
    g->setCellText(kDistance, 0, "Distance for transport (km)");
    g->setCellText(kCapCost, 0, "Overnight Capital cost (" + cur + ")");
    g->setCellText(kEnergyCost, 0, "Electricity charges  (" + cur + "/MWe)");
    g->setCellText(kOtherOM, 0, "Other O&M cost (% of capital cost)");
    g->setCellText(kDecom, 0, "Decommissioning cost (% of capital cost)");
    g->setRowHeightTw(kDecom, 480);
    // The energy row names what the chosen transport spends.
    if (types_[kPipeline]->isChecked())
        g->setCellText(kEnergyCost, 0, "Electricity charges  (" + cur + ")");
    else if (types_[kVehicle]->isChecked())
        g->setCellText(kEnergyCost, 0, "Fuel cost & driver's pay (" + cur + ")");
    g->fitRowsToText(0);
    placeTw(g, 0, 2520, 100 + g->sumColWidthsTw(), 110 + g->sumRowHeightsTw());
}

void H2tGridPart::fill() {
    selectOption(types_, m_.techH2T.TransportType);
    CellGrid* g = grid();
    const FacilityRecords& r = m_[Facility::H2T];
    showRounded2(g, kDistance, m_.techH2T.Distance / kMetresPerKm);
    showSci(g, kCapCost, r.cap.TotCapCost);
    paintLocked(g, kCapCost, r.cap.CapCostBuiltIn != 0);

    fillCostRows(kCostRows, false);
}

bool H2tGridPart::rowLocked(int row) const {
    const FacilityRecords& r = m_[Facility::H2T];
    switch (row) {
        case kCapCost: return r.cap.CapCostBuiltIn == 1;
        default: return costRowLocked(kCostRows, row);
    }
}

void H2tGridPart::capture() {
    Prompter& p = p_;
    CellGrid* g = grid();
    TechDetH2T& td = m_.techH2T;
    FacilityRecords& r = m_[Facility::H2T];

    const int type = selectedOption(types_);
    if (type < 0)
        WarnMissingOption(p, "H2 transportation method");
    else
        td.TransportType = type;

    takeFloat(g, kDistance, td.Distance, p, kMetresPerKm);
    if (td.TransportType == kPipeline && td.ParamOption == 0) {
        // Without a diameter the pipeline keeps its values: the entry that
        // leaves it so says why, once, and the estimate refuses the case,
        // so a capture before each estimate or screen says nothing more.
        QuietSink quiet;
        CalcPipelineParamsOfCase(m_, quiet);
    }
    CalcEnergyDemandH2T(m_);
    m_.stored[Facility::H2T].TechDet = true;

    takeFloat(g, kCapCost, r.cap.TotCapCost, p);
    // As for storage: a refused equipment formula keeps the capital cost not stored.
    if (r.cap.CapCostBuiltIn == 0 || !m_.transportEq.FormulaRefused) m_.stored[Facility::H2T].CapCost = true;

    storeCostRows(kCostRows, false);
}

void H2tGridPart::showDerived() {
    const CapCostData& cap = m_[Facility::H2T].cap;
    if (cap.CapCostBuiltIn != 0) showSci(grid(), kCapCost, cap.TotCapCost);
    showWorkedOutEnergyRow(kCostRows);
}

std::vector<CaseSection> H2tGridPart::rowSections(int row) const {
    if (row == kDistance) return {CaseSection::TechDet};
    if (row == kCapCost) return {CaseSection::CapCost};
    if (row == kEnergyCost || row == kOtherOM) return {CaseSection::OMCost};
    if (row == kDecom) return {CaseSection::DecomCost};
    return {};
}

void H2tGridPart::optionChanged(bool chosen) {
    Prompter& p = p_;
    CapCostData& cap = m_[Facility::H2T].cap;
    OMCostData& om = m_[Facility::H2T].om;
    TechDetH2T& td = m_.techH2T;
    if (td.TransportType == kPipeline) {
        const int method = m_.techH2S.StorageMethod;
        if (m_.selected(Facility::H2S) && (method == kLiquefaction || method == kMetalHydrides))
            warnLiquidStorageWithPipeline(method);
    }
    // A case that holds vehicles keeps the costs typed for them when the
    // page shows it: a read must not lose them.
    SetTransportTypeOptions(m_, chosen);
    // A figure waiting for a value (a pipe diameter, a vehicle's speed) is
    // said by the choice of the type; where the page only follows another
    // entry (a new hydrogen output) or shows the case, that entry's own
    // judgement says it, once.
    QuietSink quiet;
    MessageSink& waiting = chosen ? static_cast<MessageSink&>(p) : quiet;
    if (td.TransportType == kPipeline && td.ParamOption == 0) {
        CalcPipelineParamsOfCase(m_, waiting);
        CalcEnergyDemandH2T(m_);
    }
    if (cap.CapCostOption == 0 && cap.CapCostBuiltIn == 1) CalcTransportEquipmentCosts(m_, p);
    if (om.OMEnergyCalc == 1 && om.OMEnergyInputMode == 0) CalcEnergyCostH2T(m_, waiting);
    layOut();
    fill();
}

std::unique_ptr<OptionGridPart> makeH2tGridPart(const GridPartContext& ctx, std::vector<QRadioButton*> types) {
    return std::make_unique<H2tGridPart>(ctx, std::move(types));
}

}  // namespace ovix
