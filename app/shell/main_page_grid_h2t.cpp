// The main page's grid of the hydrogen transport: five key values whose
// energy caption follows the transport type, the detail screen behind each,
// and their capture with the built-in pipeline calculation.

#include <QRadioButton>
#include <QWidget>

#include "capital/equipment_cost.h"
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
#include "technical/pipeline_calc.h"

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

}  // namespace

void FrmMainPage::layoutGridH2T() {
    CellGrid* g = grid_[idx(Facility::H2T)];
    layOutGridFrame(g, kH2tRows, {2520, 690, 510});
    const std::string cur = m_.currency.SelectedCurrency;
    g->setCellText(kDistance, 0, "Distance for transport (km)");
    g->setCellText(kCapCost, 0, "Overnight Capital cost (" + cur + ")");
    g->setCellText(kEnergyCost, 0, "Electricity charges  (" + cur + "/MWe)");
    g->setCellText(kOtherOM, 0, "Other O&M cost (% of capital cost)");
    g->setCellText(kDecom, 0, "Decommissioning cost (% of capital cost)");
    g->setRowHeightTw(kDecom, 480);
    // The energy row names what the chosen transport spends.
    if (optH2TTy_[kPipeline]->isChecked())
        g->setCellText(kEnergyCost, 0, "Electricity charges  (" + cur + ")");
    else if (optH2TTy_[kVehicle]->isChecked())
        g->setCellText(kEnergyCost, 0, "Fuel cost & driver's pay (" + cur + ")");
    placeTw(g, 0, 2520, 100 + g->sumColWidthsTw(), 110 + g->sumRowHeightsTw());
}

void FrmMainPage::fillGridH2T() {
    selectOption(optH2TTy_, m_.techH2T.TransportType);
    CellGrid* g = grid_[idx(Facility::H2T)];
    const FacilityRecords& r = m_[Facility::H2T];
    showRounded2(g, kDistance, m_.techH2T.Distance / kMetresPerKm);
    showSci(g, kCapCost, r.cap.TotCapCost);
    paintLocked(g, kCapCost, r.cap.CapCostBuiltIn != 0);

    fillCostRows(Facility::H2T, kCostRows, false);
}

bool FrmMainPage::rowLockedH2T(int row) const {
    const FacilityRecords& r = m_[Facility::H2T];
    switch (row) {
        case kCapCost: return r.cap.CapCostBuiltIn == 1;
        default: return costRowLocked(Facility::H2T, kCostRows, row);
    }
}

void FrmMainPage::StoreMainPageH2T() {
    Prompter& p = ctx_.prompter;
    CellGrid* g = grid_[idx(Facility::H2T)];
    TechDetH2T& td = m_.techH2T;
    FacilityRecords& r = m_[Facility::H2T];

    const int type = selectedOption(optH2TTy_);
    if (type < 0)
        WarnMissingOption(p, "H2 transportation method");
    else
        td.TransportType = type;

    takeFloat(g, kDistance, td.Distance, p, kMetresPerKm);
    if (td.TransportType == kPipeline && td.ParamOption == 0) CalcPipelineParamsOfCase(m_, p);
    CalcEnergyDemandH2T(m_);
    m_.stored[Facility::H2T].TechDet = true;

    takeFloat(g, kCapCost, r.cap.TotCapCost, p);
    m_.stored[Facility::H2T].CapCost = true;

    storeCostRows(Facility::H2T, kCostRows, false);
}

void FrmMainPage::recomputeAfterEditH2T(int row) {
    if (row != kDistance) return;
    Prompter& p = ctx_.prompter;
    const FacilityRecords& r = m_[Facility::H2T];
    if (r.cap.CapCostOption == 0 && r.cap.CapCostBuiltIn == 1) {
        CalcTransportEquipmentCosts(m_, p);
        writeDerived(Facility::H2T, kCapCost, r.cap.TotCapCost);
    }
    if (r.om.OMEnergyInputMode == 0 && r.om.OMOption == 0 && r.om.OMEnergyCalc == 1) {
        if (CalcEnergyCostH2T(m_, p)) writeDerived(Facility::H2T, kEnergyCost, r.om.OMEnergyCost);
    }
}

void FrmMainPage::openDetailH2T(int row) {
    openDetailH2(Facility::H2T, row, kCapCost, kCostRows);
}

}  // namespace ovix
