// The main page's grid of the hydrogen generation plant with its location:
// eight key values, the detail screen behind each, and their capture.

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

#include "base/entry_rules.h"
#include "capital/cash_flow.h"
#include "model/consumable_advance.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "model/warnings.h"
#include "platform/prompter.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "platform/twips.h"
#include "shell/main_page_grid.h"
#include "shell/main_page_widgets.h"
#include "technical/energy_demand.h"
#include "technical/heat_balance.h"

namespace ovix {

using namespace mainpage;

namespace {

enum Z2izRow : int {
    kProduction = 1,
    kHeat = 2,
    kElecReq = 3,
    kUnits = 4,
    kCapCost = 5,
    kEnergyCost = 6,
    kOtherOM = 7,
    kDecom = 8,
    kZ2izRows = 9,
};

constexpr CostRows kCostRows{kEnergyCost, kOtherOM, kDecom};

class Z2izGridPart final : public FacilityGridPart {
public:
    Z2izGridPart(const GridPartContext& ctx, Z2izGridWidgets widgets, std::function<void()> outputChanged)
        : FacilityGridPart(Facility::Z2IZ, ctx,
                           {{kCapCost, kEnergyCost}, {kProduction, kUnits}, {}, {kUnits},
                            {kProduction, kHeat, kElecReq}, {kOtherOM, kDecom}}),
          w_(std::move(widgets)),
          outputChanged_(std::move(outputChanged)) {}

    void layOut() override;
    void fill() override;
    bool rowLocked(int row) const override;
    void capture() override;
    void recomputeAfterEdit(int row) override;
    void showDerived() override;
    DetailRoad detailRoad(int row) override { return hydrogenDetailRoad(row, kCapCost, kCostRows); }
    std::vector<CaseSection> rowSections(int row) const override;
    // A count of units its consumables' cost cannot be held for (they are
    // given for one unit) is refused.
    std::optional<std::string> entryRefusal(int row, double value) const override {
        if (row != kUnits) return std::nullopt;
        return ConsumableUnitsRefusal(m_, Facility::Z2IZ, grid()->cellString(row, 0), value);
    }
    bool weighsInHeatBalance(int row) const override { return row == kHeat || row == kUnits; }
    bool givesPlantHeat(int row) const override { return row == kHeat; }
    void keepHeatBalance(AppState& st) override;

private:
    Z2izGridWidgets w_;
    std::function<void()> outputChanged_;
};

}  // namespace

void Z2izGridPart::layOut() {
    CellGrid* g = grid();
    layOutFrame(kZ2izRows, kGridColumnsTw);
    const std::string cur = m_.currency.SelectedCurrency;
    const std::array<std::string, kZ2izRows> captions{
        "",
        "H2 generation per unit (kg/yr)",
        "Heat consumption (MWth/unit)",
        "Electricity required (MWe/unit)",
        "Number of units",
        "Overnight Capital cost(" + cur + "/unit)",
        "Energy usage cost# (" + cur + ")",
        "Other O&M cost(% of capital cost)",
        "Decommissioning cost (% of capital cost)",
    };
    for (int r = 1; r < kZ2izRows; ++r) g->setCellText(r, 0, captions[static_cast<std::size_t>(r)]);
    g->setRowHeightTw(kDecom, 480);
    const int topTw = pixelsToTwips(w_.locationFrame->y() + w_.locationFrame->height());
    g->fitRowsToText(0);
    placeTw(g, 0, topTw, 100 + g->sumColWidthsTw(), 110 + g->sumRowHeightsTw());
    w_.note->move(w_.note->x(), g->y() + g->height());
}

void Z2izGridPart::fill() {
    CellGrid* g = grid();
    TechDetZ2IZ& td = m_.techZ2IZ;
    const FacilityRecords& r = m_[Facility::Z2IZ];
    // A plant without an NPP cannot stand next to one.
    if (!m_.selected(Facility::NPP)) {
        td.Location = kAwayFromNPP;
        m_.techH2S.Location = kAwayFromNPP;
    }
    selectOption(w_.location, td.Location);

    showRounded2(g, kProduction, td.RatedAnnualProd);
    showRounded2(g, kHeat, td.ProcessHeat);
    showRounded2(g, kElecReq, td.ProcessElec);
    paintLocked(g, kElecReq, td.AddElec != 0);
    showWhole(g, kUnits, td.Units);
    showSci(g, kCapCost, r.cap.TotCapCost);
    paintLocked(g, kCapCost, r.cap.CapCostBuiltIn != 0);

    fillCostRows(kCostRows, false);
}

bool Z2izGridPart::rowLocked(int row) const {
    const FacilityRecords& r = m_[Facility::Z2IZ];
    switch (row) {
        case kElecReq: return m_.techZ2IZ.AddElec != 0;
        case kCapCost: return r.cap.CapCostBuiltIn == 1;
        default: return costRowLocked(kCostRows, row);
    }
}

void Z2izGridPart::capture() {
    Prompter& p = p_;
    CellGrid* g = grid();
    TechDetZ2IZ& td = m_.techZ2IZ;
    FacilityRecords& r = m_[Facility::Z2IZ];

    const int location = selectedOption(w_.location);
    if (location < 0) {
        WarnMissingOption(p, "Z2IZ location");
    } else {
        td.Location = location;
        m_.techH2S.Location = location;
    }

    // Storage and transport are sized from the hydrogen output, so a new
    // output sizes them again.
    float production = td.RatedAnnualProd;
    if (takeFloat(g, kProduction, production, p) && production != td.RatedAnnualProd) {
        td.RatedAnnualProd = production;
        outputChanged_();
    }
    takeFloat(g, kHeat, td.ProcessHeat, p);
    takeFloat(g, kElecReq, td.ProcessElec, p);
    takeWhole(g, kUnits, td.Units, p);
    CalcEnergyDemandZ2IZ(m_);
    m_.stored[Facility::Z2IZ].TechDet = true;

    takeFloat(g, kCapCost, r.cap.TotCapCost, p);
    m_.stored[Facility::Z2IZ].CapCost = true;

    storeCostRows(kCostRows, true);
}

void Z2izGridPart::recomputeAfterEdit(int row) {
    // The energy-use charges follow every entry with the other derived
    // figures (showDerived); the capital built up from a specific cost
    // follows the output here.
    const FacilityRecords& r = m_[Facility::Z2IZ];
    if (row == kProduction && r.cap.CapCostBuiltIn == 1 && r.cap.CapCostOption == 0) {
        const double total = BuiltUpCapitalCost(r.cap.SpCapCost, m_.techZ2IZ.RatedAnnualProd);
        if (fitsFourBytes(total)) {
            m_[Facility::Z2IZ].cap.TotCapCost = static_cast<float>(total);
            writeDerived(Facility::Z2IZ, kCapCost, m_[Facility::Z2IZ].cap.TotCapCost);
        }
    }
}

void Z2izGridPart::showDerived() {
    const CapCostData& cap = m_[Facility::Z2IZ].cap;
    if (cap.CapCostBuiltIn != 0) showSci(grid(), kCapCost, cap.TotCapCost);
    showWorkedOutEnergyRow(kCostRows);
}

void Z2izGridPart::keepHeatBalance(AppState& st) {
    if (WeighPlantHeat(m_, st, p_)) showRounded2(grid(), kHeat, m_.techZ2IZ.ProcessHeat);
}

std::vector<CaseSection> Z2izGridPart::rowSections(int row) const {
    if (row >= kProduction && row <= kUnits) return {CaseSection::TechDet};
    if (row == kCapCost) return {CaseSection::CapCost};
    if (row == kEnergyCost || row == kOtherOM) return {CaseSection::OMCost};
    if (row == kDecom) return {CaseSection::DecomCost};
    return {};
}

std::unique_ptr<FacilityGridPart> makeZ2izGridPart(const GridPartContext& ctx, Z2izGridWidgets widgets,
                                                   std::function<void()> outputChanged) {
    return std::make_unique<Z2izGridPart>(ctx, std::move(widgets), std::move(outputChanged));
}

}  // namespace ovix
