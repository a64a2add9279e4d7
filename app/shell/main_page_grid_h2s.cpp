// The main page's grid of the hydrogen storage: seven key values whose
// captions follow the storage method, the detail screen behind each, and
// their capture.

#include <QWidget>

#include "model/app_state.h"
#include "model/case_model.h"
#include "model/warnings.h"
#include "om/energy_cost.h"
#include "platform/prompter.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "shell/frm_main_page.h"
#include "shell/main_page_widgets.h"
#include "technical/energy_demand.h"

namespace ovix {

using namespace mainpage;

namespace {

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

constexpr CostRows kCostRows{kEnergyCost, kOtherOM, kDecom};

// The fields behind rows 2 and 3 for the storage method; none for a method
// the grid does not know.
float* secondField(TechDetH2S& t) {
    switch (t.StorageMethod) {
        case kCompressedGas:
        case kLiquefaction: return &t.CoolWaterFlow;
        case kMetalHydrides: return &t.HydrideHeatPower;
        default: return nullptr;
    }
}

float* thirdField(TechDetH2S& t) {
    switch (t.StorageMethod) {
        case kCompressedGas: return &t.CompPower;
        case kLiquefaction: return &t.LiqPower;
        case kMetalHydrides: return &t.CoolWaterFlow;
        default: return nullptr;
    }
}

}  // namespace

void FrmMainPage::layoutGridH2S() {
    CellGrid* g = grid_[idx(Facility::H2S)];
    layOutGridFrame(g, kH2sRows, {2520, 690, 510});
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
    placeTw(g, 0, 2520, 100 + g->sumColWidthsTw(), 110 + g->sumRowHeightsTw());
}

void FrmMainPage::fillGridH2S() {
    selectOption(optH2StoreMethod_, m_.techH2S.StorageMethod);
    CellGrid* g = grid_[idx(Facility::H2S)];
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

    fillCostRows(Facility::H2S, kCostRows, true);
}

bool FrmMainPage::rowLockedH2S(int row) const {
    const FacilityRecords& r = m_[Facility::H2S];
    switch (row) {
        case kCapacity:
        case kSecond:
        case kThird: return m_.techH2S.ParamOption == 0;
        case kCapCost: return r.cap.CapCostBuiltIn == 1;
        default: return costRowLocked(Facility::H2S, kCostRows, row);
    }
}

void FrmMainPage::StoreMainPageH2S() {
    Prompter& p = ctx_.prompter;
    CellGrid* g = grid_[idx(Facility::H2S)];
    TechDetH2S& td = m_.techH2S;
    FacilityRecords& r = m_[Facility::H2S];

    const int method = selectedOption(optH2StoreMethod_);
    if (method < 0)
        WarnMissingOption(p, "H2 storage method");
    else
        td.StorageMethod = method;

    takeFloat(g, kCapacity, td.StorageCapacity, p);
    if (float* second = secondField(td)) takeFloat(g, kSecond, *second, p);
    if (float* third = thirdField(td)) takeFloat(g, kThird, *third, p);
    CalcEnergyDemandH2S(m_);
    m_.stored[Facility::H2S].TechDet = true;

    takeFloat(g, kCapCost, r.cap.TotCapCost, p);
    m_.stored[Facility::H2S].CapCost = true;

    storeCostRows(Facility::H2S, kCostRows, false);
}

void FrmMainPage::recomputeAfterEditH2S(int row) {
    const OMCostData& om = m_[Facility::H2S].om;
    if ((row == kSecond || row == kThird) && om.OMEnergyInputMode == 0 && om.OMOption == 0 && om.OMEnergyCalc == 1) {
        if (CalcEnergyCostH2S(m_, ctx_.prompter)) writeDerived(Facility::H2S, kEnergyCost, om.OMEnergyCost);
    }
}

void FrmMainPage::openDetailH2S(int row) {
    openDetailH2(Facility::H2S, row, kCapCost, kCostRows);
}

}  // namespace ovix
