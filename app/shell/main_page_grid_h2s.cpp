// The main page's grid of the hydrogen storage: seven key values whose
// captions follow the storage method, the detail screen behind each, and
// their capture.

#include <QWidget>

#include "decom/yearwise_decom.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "model/warnings.h"
#include "om/energy_cost.h"
#include "om/yearwise_om.h"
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

constexpr const char* kAddInp = "Add.Inp.";
constexpr const char* kAddInpNoPoint = "Add.Inp";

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

    const OMCostData& om = r.om;
    if (om.OMEnergyCalc == 0) {
        showRounded2(g, kEnergyCost, om.OMEnergyCost);
        paintWhite(g, kEnergyCost);
    } else if (om.OMEnergyCalc == 1) {
        if (om.OMOption == 0) showSci(g, kEnergyCost, om.OMEnergyCost);
        else if (om.OMOption == 1) g->setCellText(kEnergyCost, kValueCol, kAddInp);
        paintFace(g, kEnergyCost);
    }
    if (om.OMOption != 0) {
        showMarker(g, kOtherOM, kAddInp);
    } else {
        showPercent2(g, kOtherOM, om.OMSpCost);
        paintWhite(g, kOtherOM);
    }
    if (r.decom.DecomOption != 0) {
        showMarker(g, kDecom, kAddInpNoPoint);
    } else {
        showPercent2(g, kDecom, r.decom.DecomSpCost);
        paintWhite(g, kDecom);
    }
}

bool FrmMainPage::rowLockedH2S(int row) const {
    const FacilityRecords& r = m_[Facility::H2S];
    switch (row) {
        case kCapacity:
        case kSecond:
        case kThird: return m_.techH2S.ParamOption == 0;
        case kCapCost: return r.cap.CapCostBuiltIn == 1;
        case kEnergyCost: return r.om.OMEnergyCalc == 1;
        case kOtherOM: return r.om.OMOption == 1;
        case kDecom: return r.decom.DecomOption == 1;
        default: return false;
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

    OMCostData& om = r.om;
    if (om.OMEnergyCalc == 0 || (om.OMEnergyCalc == 1 && om.OMOption == 0))
        takeFloat(g, kEnergyCost, om.OMEnergyCost, p);
    if (om.OMOption == 0) {
        takeFloat(g, kOtherOM, om.OMSpCost, p, 0.01);
        CalcYearwiseOMH2S(m_, p, om.OMSpCost, om.RefurbSpCost, om.OMEnergyCost);
    }
    m_.stored[Facility::H2S].OMCost = true;

    // With year-wise decommissioning the grid shows no figure to capture.
    if (r.decom.DecomOption == 0) {
        takeFloat(g, kDecom, r.decom.DecomSpCost, p, 0.01);
        CalcYearwiseDecomH2S(m_, p, r.decom.DecomSpCost);
        m_.stored[Facility::H2S].DecomCost = true;
    }
}

void FrmMainPage::recomputeAfterEditH2S(int row) {
    const OMCostData& om = m_[Facility::H2S].om;
    if ((row == kSecond || row == kThird) && om.OMEnergyInputMode == 0 && om.OMOption == 0 && om.OMEnergyCalc == 1) {
        if (CalcEnergyCostH2S(m_, ctx_.prompter)) writeDerived(Facility::H2S, kEnergyCost, om.OMEnergyCost);
    }
}

void FrmMainPage::openDetailH2S(int row) {
    CaseModel& m = m_;
    Prompter& p = ctx_.prompter;
    std::function<void(QWidget*)> prepare;
    const char* form = "frmTechDetOVIX";
    switch (row) {
        case kCapCost:
            form = "frmCapCost";
            prepare = [&m](QWidget* s) {
                if (m[Facility::H2S].cap.CapCostOption == 1) prepareMajorHeads(s);
            };
            break;
        case kEnergyCost:
        case kOtherOM:
            form = "frmOMCost";
            prepare = [&m, &p](QWidget* s) { prepareOMScreen(s, m, Facility::H2S, p); };
            break;
        case kDecom:
            form = "frmDecomCost";
            prepare = [&m](QWidget* s) {
                if (m[Facility::H2S].decom.DecomOption == 1) prepareYearwiseDecom(s);
            };
            break;
        default: break;
    }
    openDetailScreen(FacilityCode::H2S, form, prepare);
}

}  // namespace ovix
