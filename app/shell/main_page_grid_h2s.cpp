// The main page's grid of the hydrogen storage: seven key values whose
// captions follow the storage method, the detail screen behind each, and
// their capture; a new storage method sizes and costs the storage again.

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
#include "technical/storage_calc.h"

namespace ovix {

using namespace mainpage;

namespace {

// Shows the hydrogen storage figures of the case model in a grid, takes typed cells back into the
// model, and works the storage out again when its method changes. The model is the state that
// everything shares: capture writes cells and the chosen radio button into it, while fill and
// showDerived write it back to the cells. Rows 2 and 3 have no fixed field, so each reader and
// writer asks secondField and thirdField, which follow the stored method. That method must
// therefore be in the model before those rows are read, captured or shown.
enum H2sRow : int {
    kCapacity = 1,
    kSecond = 2,  // cooling water, or hydride heating
    kThird = 3,   // electricity, or hydride cooling water
    kCapCost = 4,
    kEnergyCost = 5,
    kOtherOM = 6,
    kDecom = 7,
    kH2sRows = 8,
};

// Tells the shared cost-row helpers of the base class which rows hold energy, other O&M and
// decommissioning here (5, 6 and 7); the transport grid passes its own 3, 4 and 5 to the same
// helpers.
constexpr CostRows kCostRows{kEnergyCost, kOtherOM, kDecom};

// The fields behind rows 2 and 3 for the storage method; none for a method
// the grid does not know.
float* secondField(TechDetH2S& t) {
    // The pointer leads into the case's own record, so writing through it changes the case.
    // Callers must test for null, which leaves the row's value alone.
    switch (t.StorageMethod) {
        case kCompressedGas:
        case kLiquefaction: return &t.CoolWaterFlow;
        case kMetalHydrides: return &t.HydrideHeatPower;
        default: return nullptr;
    }
}

float* thirdField(TechDetH2S& t) {
    // CoolWaterFlow moves between the rows: it stands in row 2 for compressed gas and
    // liquefaction, but in row 3 for metal hydrides, where row 2 holds the heating power.
    switch (t.StorageMethod) {
        case kCompressedGas: return &t.CompPower;
        case kLiquefaction: return &t.LiqPower;
        case kMetalHydrides: return &t.CoolWaterFlow;
        default: return nullptr;
    }
}

class H2sGridPart final : public OptionGridPart {
public:
    H2sGridPart(const GridPartContext& ctx, std::vector<QRadioButton*> methods)
        : OptionGridPart(Facility::H2S, ctx,
                         {{kCapacity, kSecond, kThird, kCapCost}, {kCapCost}, {}, {}, {kEnergyCost},
                          {kOtherOM, kDecom}}),
          methods_(std::move(methods)) {}

    void layOut() override;
    void fill() override;
    bool rowLocked(int row) const override;
    void capture() override;
    // The energy-use charges follow every entry with the other derived figures.
    void recomputeAfterEdit(int) override {}
    void showDerived() override;
    DetailRoad detailRoad(int row) override { return hydrogenDetailRoad(row, kCapCost, kCostRows); }
    std::vector<CaseSection> rowSections(int row) const override;
    void optionChanged(bool chosen) override;

private:
    // A button's position in the list is the StorageMethod value it stands for, since capture
    // stores the selected index as the method and fill selects by it.
    std::vector<QRadioButton*> methods_;
};

}  // namespace

void H2sGridPart::layOut() {
    CellGrid* g = grid();
    layOutFrame(kH2sRows, kGridColumnsTw);
    const std::string cur = m_.currency.SelectedCurrency;
    g->setCellText(kCapacity, 0, "Storage capacity (kg)");
    switch (m_.techH2S.StorageMethod) {
        case kCompressedGas:
            g->setCellText(kSecond, 0, "Compressor cooling water (Lit/hr) ");
            g->setCellText(kThird, 0, "Electricity requirement (KWe)");
            g->setCellText(kEnergyCost, 0, "Compressor operating cost (" + cur + ")");
            break;
        case kLiquefaction:
            g->setCellText(kSecond, 0, "Liquefier cooling water (Lit/hr) ");
            g->setCellText(kThird, 0, "Electricity requirement (KWe)");
            g->setCellText(kEnergyCost, 0, "Liquefier operating cost (" + cur + ")");
            break;
        case kMetalHydrides:
            g->setCellText(kSecond, 0, "Heating requirement (KWth)");
            g->setCellText(kThird, 0, "Hydride cooling water (Lit/hr)");
            g->setCellText(kEnergyCost, 0, "Energy usage cost (" + cur + ")");
            break;
        default: break;
    }
    g->setCellText(kCapCost, 0, "Overnight Capital cost (" + cur + ")");
    g->setCellText(kOtherOM, 0, "Other O&M cost (% of capital cost)");
    g->setCellText(kDecom, 0, "Decommissioning cost (% of capital cost)");
    g->setRowHeightTw(kDecom, 480);
    g->fitRowsToText(0);
    // The sums are read last, once captions and row heights are settled, so that the frame takes
    // them in: columns adding up to 6000 give a width of 6100.
    placeTw(g, 0, 2520, 100 + g->sumColWidthsTw(), 110 + g->sumRowHeightsTw());
}

void H2sGridPart::fill() {
    // The buttons are set from the model, so after a change of method they agree with the captions
    // and fields shown.
    selectOption(methods_, m_.techH2S.StorageMethod);
    CellGrid* g = grid();
    TechDetH2S& td = m_.techH2S;
    const FacilityRecords& r = m_[Facility::H2S];
    const bool typedParams = td.ParamOption == 1;
    showSci(g, kCapacity, td.StorageCapacity);
    paintLocked(g, kCapacity, !typedParams);
    if (const float* second = secondField(td)) showSci(g, kSecond, *second);
    if (const float* third = thirdField(td)) showSci(g, kThird, *third);
    paintLocked(g, kSecond, !typedParams);
    paintLocked(g, kThird, !typedParams);

    showSci(g, kCapCost, r.cap.TotCapCost);
    paintLocked(g, kCapCost, r.cap.CapCostBuiltIn != 0);

    fillCostRows(kCostRows, true);
}

bool H2sGridPart::rowLocked(int row) const {
    const FacilityRecords& r = m_[Facility::H2S];
    switch (row) {
        case kCapacity:
        case kSecond:
        // The three technical rows lock together: with ParamOption 0 their values are calculated,
        // and optionChanged would replace them.
        case kThird: return m_.techH2S.ParamOption == 0;
        case kCapCost: return r.cap.CapCostBuiltIn == 1;
        default: return costRowLocked(kCostRows, row);
    }
}

void H2sGridPart::capture() {
    Prompter& p = p_;
    CellGrid* g = grid();
    TechDetH2S& td = m_.techH2S;
    FacilityRecords& r = m_[Facility::H2S];

    // The method is taken before the cells because it decides where rows 2 and 3 go. With metal
    // hydrides chosen, the number in row 3 lands in CoolWaterFlow; read under the old method,
    // compressed gas, it would land in CompPower. With no button selected, the user is warned and
    // the stored method goes on deciding.
    const int method = selectedOption(methods_);
    if (method < 0)
        WarnMissingOption(p, "H2 storage method");
    else
        td.StorageMethod = method;

    takeFloat(g, kCapacity, td.StorageCapacity, p);
    if (float* second = secondField(td)) takeFloat(g, kSecond, *second, p);
    if (float* third = thirdField(td)) takeFloat(g, kThird, *third, p);
    // Comes after the three values are taken, so the demand is worked out with the new entries
    // already in the case.
    CalcEnergyDemandH2S(m_);
    m_.stored[Facility::H2S].TechDet = true;

    takeFloat(g, kCapCost, r.cap.TotCapCost, p);
    // A built-in capital cost whose equipment formula was refused on the
    // capital-cost screen stays not stored, so the run refuses it.
    if (r.cap.CapCostBuiltIn == 0 || !m_.storageEq.FormulaRefused) m_.stored[Facility::H2S].CapCost = true;

    storeCostRows(kCostRows, false);
}

void H2sGridPart::showDerived() {
    CellGrid* g = grid();
    TechDetH2S& td = m_.techH2S;
    // Calculated values alone are written again; with typed parameters the cells keep what the
    // user entered.
    if (td.ParamOption == 0) {
        showSci(g, kCapacity, td.StorageCapacity);
        if (const float* second = secondField(td)) showSci(g, kSecond, *second);
        if (const float* third = thirdField(td)) showSci(g, kThird, *third);
    }
    if (m_[Facility::H2S].cap.CapCostBuiltIn != 0) showSci(g, kCapCost, m_[Facility::H2S].cap.TotCapCost);
    showWorkedOutEnergyRow(kCostRows);
}

std::vector<CaseSection> H2sGridPart::rowSections(int row) const {
    // Relies on rows 1 to 3 staying next to each other in the enum. The heading row and unknown
    // rows belong to no section.
    if (row >= kCapacity && row <= kThird) return {CaseSection::TechDet};
    if (row == kCapCost) return {CaseSection::CapCost};
    if (row == kEnergyCost || row == kOtherOM) return {CaseSection::OMCost};
    if (row == kDecom) return {CaseSection::DecomCost};
    return {};
}

void H2sGridPart::optionChanged(bool) {
    Prompter& p = p_;
    // The method comes from the model, not from the buttons, so the caller must have stored the
    // new one first. The order below matters: sizes, energy demand, equipment costs and their sum,
    // energy charges, then the display.
    const int method = m_.techH2S.StorageMethod;
    if (m_.techH2S.ParamOption == 0) {
        CalcStorageParams(m_, method);
        CalcEnergyDemandH2S(m_);
    }
    const CapCostData& cap = m_[Facility::H2S].cap;
    // An entered capital cost stays untouched. For liquefaction with a built-in cost, the dewar
    // and the liquefier are costed one after the other, and the sum below then makes the total
    // from the components.
    if (cap.CapCostBuiltIn == 1 && cap.CapCostOption == 0) {
        switch (method) {
            case kCompressedGas:
                CalcStorageCompressorCost(m_, p);
                CalcStorageTankCost(m_, p);
                break;
            case kLiquefaction:
                CalcDewarCost(m_, p);
                CalcLiquefierCost(m_, p);
                break;
            case kMetalHydrides: CalcHydrideStorageCost(m_, p); break;
            default: break;
        }
        // Applies only when transport is part of the case and goes by pipeline; the transport grid
        // gives the same warning when its type becomes pipeline.
        if ((method == kLiquefaction || method == kMetalHydrides) && m_.selected(Facility::H2T) &&
            m_.techH2T.TransportType == kPipeline)
            warnLiquidStorageWithPipeline(method);
        SumStorageComponentCost(m_);
    }
    // Charges the user typed stand; only worked-out ones follow the method.
    const OMCostData& om = m_[Facility::H2S].om;
    if (om.OMEnergyCalc == 1 && om.OMEnergyInputMode == 0) CalcEnergyCostH2S(m_, p);
    // The captions of rows 2, 3 and 5 depend on the method, so the grid is laid out again before
    // the values are filled in.
    layOut();
    fill();
}

std::unique_ptr<OptionGridPart> makeH2sGridPart(const GridPartContext& ctx, std::vector<QRadioButton*> methods) {
    return std::make_unique<H2sGridPart>(ctx, std::move(methods));
}

}  // namespace ovix
