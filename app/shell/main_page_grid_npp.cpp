// The main page's NPP grid: eleven key values of the nuclear power plant,
// the detail screen behind each, and their capture with the checks and the
// knock-on calculations that go with it.

#include <memory>

#include <QWidget>

#include "base/decimal_figures.h"
#include "base/entry_rules.h"
#include "base/year_span.h"
#include "decom/npp_decom_parts.h"
#include "capital/cash_flow.h"
#include "model/consumable_advance.h"
#include "decom/yearwise_decom.h"
#include "fuel/front_end_cost.h"
#include "model/case_model.h"
#include "base/numtext.h"
#include "om/yearwise_om.h"
#include "platform/prompter.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "shell/main_page_grid.h"
#include "shell/main_page_widgets.h"
#include "technical/thermal_split.h"

namespace ovix {

using namespace mainpage;

namespace {

enum NppRow : int {
    kThermal = 1,
    kHeatForH2 = 2,
    kElecRating = 3,
    kUnits = 4,
    kInitialLoad = 5,
    kAnnualFeed = 6,
    kCapCost = 7,
    kElecShare = 8,
    kFuelCost = 9,
    kOM = 10,
    kDecom = 11,
    kNppRows = 12,
};

constexpr const char* kAddInp = "Add.Inp.";
constexpr const char* kAdInp = "Ad.Inp.";
constexpr const char* kAddInpNoPoint = "Add.Inp";

bool usesProcessing(const FuelCostFEData& fe, bool anyAboveZero) {
    for (int process = 1; process <= 3; ++process) {
        const std::int32_t v = fe.FuelProcessSelected(1, process);
        if (anyAboveZero ? v > 0 : v == 1) return true;
    }
    return false;
}

class NppGridPart final : public FacilityGridPart {
public:
    explicit NppGridPart(const GridPartContext& ctx)
        : FacilityGridPart(Facility::NPP, ctx,
                           {{kCapCost}, {kThermal, kUnits, kCapCost}, {kElecShare}, {kUnits},
                            {kThermal, kHeatForH2, kElecRating, kAnnualFeed, kElecShare}, {kOM, kDecom}}) {}

    void layOut() override;
    void fill() override;
    bool rowLocked(int row) const override;
    void capture() override;
    void recomputeAfterEdit(int row) override;
    void showDerived() override;
    DetailRoad detailRoad(int row) override;
    std::vector<CaseSection> rowSections(int row) const override;
    // An electricity rating above the heat left, a share of the capital
    // for electricity while the NPP makes none, a fuel cost whose cost per
    // kg no field holds, or a count of units its consumables' cost cannot
    // be held for, is refused; a thermal rating or heat for
    // hydrogen that leaves the rating above the heat left is said.
    std::optional<std::string> entryRefusal(int row, double value) const override;
    std::optional<std::string> entryNotice(int row) const override;
    // An O&M or decommissioning per cent below the parts its utilities bear
    // (0 and an emptied cell included), which the estimate refuses.
    std::optional<std::string> costShareRefusal(int row, double value) const;
    // The rating holds the heat for hydrogen, the electricity rating splits it.
    bool weighsInHeatBalance(int row) const override {
        return row == kThermal || row == kHeatForH2 || row == kElecRating || row == kUnits;
    }
};

}  // namespace

void NppGridPart::layOut() {
    CellGrid* g = grid();
    layOutFrame(kNppRows, kGridColumnsTw);
    const std::string cur = m_.currency.SelectedCurrency;
    const std::array<std::string, kNppRows> captions{
        "",
        "Thermal rating (MWth/unit)",
        "Heat for H2 plant (MWth/unit)",
        "Electricity rating (MWe/unit)",
        "Number of units",
        "Initial fuel load (kg/unit)",
        "Annual fuel feed (kg/unit)",
        "Overnight Capital cost(" + cur + "/unit)",
        "Capital cost fraction for electricity generating infrastructure (%)",
        "Fuel cost (" + cur + "/kg)",
        "O&M cost (% of capital cost)",
        "Decommissioning cost (% of capital cost)*",
    };
    for (int r = 1; r < kNppRows; ++r) g->setCellText(r, 0, captions[static_cast<std::size_t>(r)]);
    g->setRowHeightTw(kElecShare, 480);
    g->setRowHeightTw(kDecom, 480);
    g->fitRowsToText(0);
    placeTw(g, 0, 1680, 100 + g->sumColWidthsTw(), 110 + g->sumRowHeightsTw());
}

void NppGridPart::fill() {
    CellGrid* g = grid();
    const TechDetNPP& td = m_.techNPP;
    const FuelCostFEData& fe = m_.fuelFE;
    const FacilityRecords& r = m_[Facility::NPP];
    showRounded2(g, kThermal, td.ThermalPower);
    showRounded2(g, kHeatForH2, td.HeatForH2);
    showRounded2(g, kElecRating, td.MaxElecGen);
    showWhole(g, kUnits, td.Units);

    if (fe.NFuelTypes == 1) {
        showPlain(g, kInitialLoad, fe.FuelInitialLoad[1]);
        paintWhite(g, kInitialLoad);
        showRounded2(g, kAnnualFeed, fe.FuelAnnualFeed[1]);
        paintWhite(g, kAnnualFeed);
    } else if (fe.NFuelTypes > 1) {
        showMarker(g, kInitialLoad, kAddInp);
        showMarker(g, kAnnualFeed, kAddInp);
    }
    if (fe.NFuelTypes == 1 && !usesProcessing(fe, true)) {
        showPlain(g, kFuelCost, fe.FuelSHValue[1](1, 1));
        paintWhite(g, kFuelCost);
    } else if (fe.NFuelTypes > 1 || usesProcessing(fe, true)) {
        showMarker(g, kFuelCost, kAdInp);
    }

    showSci(g, kCapCost, r.cap.TotCapCost);
    paintLocked(g, kCapCost, r.cap.CapCostBuiltIn != 0);
    showRounded2(g, kElecShare, r.cap.CapCostPctUtil[kElec]);

    if (r.om.OMOption != 0) {
        showMarker(g, kOM, kAddInp);
    } else {
        showPercent2(g, kOM, r.om.OMSpCost);
        paintWhite(g, kOM);
    }
    if (r.decom.DecomOption != 0) {
        showMarker(g, kDecom, kAddInpNoPoint);
    } else {
        showPercent2(g, kDecom, r.decom.DecomSpCost);
        paintWhite(g, kDecom);
    }
}

std::optional<std::string> NppGridPart::entryRefusal(int row, double value) const {
    if (row == kOM || row == kDecom) return costShareRefusal(row, value);
    // The consumables are given for one unit: more units may carry their
    // cost beyond what the estimate holds.
    if (row == kUnits) return ConsumableUnitsRefusal(m_, Facility::NPP, grid()->cellString(row, 0), value);
    if (row == kElecRating)
        return ElectricityRatingRefusal(m_.techNPP.ThermalPower, m_.techNPP.HeatForH2, Decimal(value));
    // Taken while the NPP makes no electricity, the share would be dropped
    // to 0 again by the next capture of the grid.
    if (row == kElecShare) return ElectricityShareRefusal(m_.techNPP, value, "\"" + grid()->cellString(row, 0) + "\"");
    // A purchase rate whose cost per kg no field holds would leave the cost
    // of the rate before it: refused as the fuel screen refuses it. A rate
    // its field cannot hold is the capture's to refuse.
    const FuelCostFEData& fe = m_.fuelFE;
    if (row != kFuelCost || fe.NFuelTypes != 1 || usesProcessing(fe, false) || !fitsFourBytes(value))
        return std::nullopt;
    const auto after = std::make_unique<FuelCostFEData>(fe);
    after->FuelSHValue[1](1, 1) = static_cast<float>(value);
    after->PurchRate[1][kNatOrLEU] = static_cast<float>(value);
    return FuelCostEntryRefusal(fe, *after, 1, grid()->cellString(kFuelCost, 0), m_.currency.SelectedCurrency);
}

std::optional<std::string> NppGridPart::costShareRefusal(int row, double value) const {
    const FacilityRecords& r = m_[Facility::NPP];
    const bool om = row == kOM;
    if ((om ? r.om.OMOption : r.decom.DecomOption) != 0) return std::nullopt;
    // Judged as the capture holds it; a per cent its field cannot hold is
    // the capture's to refuse.
    const std::optional<float> fraction = asFiniteFloat(value * 0.01);
    if (!fraction) return std::nullopt;
    const auto after = std::make_unique<CaseModel>(m_);
    FacilityRecords& a = (*after)[Facility::NPP];
    (om ? a.om.OMSpCost : a.decom.DecomSpCost) = *fraction;
    std::string label = grid()->cellString(row, 0);
    if (!label.empty() && label.back() == '*') label.pop_back();
    const auto refusal = om ? NppOMShareEntryRefusal(*after, NppCostPart::RoutineOM, label)
                            : NppDecomShareEntryRefusal(*after, label);
    if (!refusal) return std::nullopt;
    return withPreviousValueKept(*refusal);
}

std::optional<std::string> NppGridPart::entryNotice(int row) const {
    if (row != kThermal && row != kHeatForH2) return std::nullopt;
    return ElectricityBeyondHeatLeftNotice(m_.techNPP);
}

bool NppGridPart::rowLocked(int row) const {
    const FuelCostFEData& fe = m_.fuelFE;
    const FacilityRecords& r = m_[Facility::NPP];
    switch (row) {
        case kInitialLoad:
        case kAnnualFeed: return fe.NFuelTypes > 1;
        case kCapCost: return r.cap.CapCostBuiltIn == 1;
        case kFuelCost: return fe.NFuelTypes > 1 || usesProcessing(fe, false);
        case kOM: return r.om.OMOption == 1;
        case kDecom: return r.decom.DecomOption == 1;
        default: return false;
    }
}

void NppGridPart::capture() {
    Prompter& p = p_;
    CellGrid* g = grid();
    TechDetNPP& td = m_.techNPP;
    FuelCostFEData& fe = m_.fuelFE;
    FacilityRecords& r = m_[Facility::NPP];

    takeFloat(g, kThermal, td.ThermalPower, p);
    takeFloat(g, kHeatForH2, td.HeatForH2, p);
    if (HoldHeatForH2ToRating(td, p) && !g->cellText(kHeatForH2, kValueCol).isEmpty())
        showRounded2(g, kHeatForH2, td.HeatForH2);

    float elec = td.MaxElecGen;
    takeFloat(g, kElecRating, elec, p);
    if (SplitNppHeatForElectricity(m_, elec, p)) g->setCellText(kElecShare, kValueCol, "0");
    if (!g->cellText(kElecRating, kValueCol).isEmpty()) showRounded2(g, kElecRating, td.MaxElecGen);

    takeWhole(g, kUnits, td.Units, p);
    m_.stored[Facility::NPP].TechDet = true;

    if (fe.NFuelTypes == 1) {
        takeFloat(g, kInitialLoad, fe.FuelInitialLoad[1], p);
        takeFloat(g, kAnnualFeed, fe.FuelAnnualFeed[1], p);
        if (!usesProcessing(fe, false)) {
            const float held = fe.FuelSHValue[1](1, 1);
            float rate = held;
            if (takeFloat(g, kFuelCost, rate, p)) {
                fe.FuelSHValue[1](1, 1) = rate;
                fe.PurchRate[1][kNatOrLEU] = rate;
            }
            // Only a new rate changes the costs per kg: worked out again from
            // the rate held, they would be rounded to the cent of the chosen
            // currency, not of the dollar the case was filed in.
            if (rate != held) CalcFrontEndCostPerKg(m_, 1, p);
        }
    }
    m_.stored.FuelCostFE = true;
    m_.stored.FuelCostBE = true;

    takeFloat(g, kCapCost, r.cap.TotCapCost, p);
    takeFloat(g, kElecShare, r.cap.CapCostPctUtil[kElec], p);
    if (DefaultElectricityShareNPP(m_, p)) g->setCellText(kElecShare, kValueCol, "25");
    SetElectricityShareNPP(m_);
    m_.stored[Facility::NPP].CapCost = true;

    OMCostData& om = r.om;
    if (om.OMOption == 0) {
        const float kept = om.OMSpCost;
        const float keptElec = om.OMSpCostUtil[kElec];
        takeFloat(g, kOM, om.OMSpCost, p, 0.01);
        if (td.MaxElecGen != 0 && om.OMSpCostUtil[kElec] == 0 && om.OMSpCost != 0) {
            const MsgAnswer a = p.message(
                "Routine O&M cost for electricity generating utility is '0'\r"
                "Do you want to change the O&M cost of electricity generating utility to " +
                    percentText(om.OMSpCost) +
                    "%?\r\r"
                    "Press 'OK' to change.\rPress 'Cancel' to retain O&M cost as '0'.",
                MsgButtons::OkCancel, MsgIcon::Question, "O&M cost clarification");
            if (a == MsgAnswer::Ok) om.OMSpCostUtil[kElec] = om.OMSpCost;
        }
        const auto setOut = [&] {
            return CalcYearwiseOMNPP(m_, p, om.OMSpCost, om.RefurbSpCost, om.OMSpCostUtil[kElec],
                                     om.OMSpCostUtil[kDesal], om.OMSpCostUtil[kDistHeat], om.OMSpCostUtil[kIndHeat],
                                     om.RefurbSpCostUtil[kElec], om.RefurbSpCostUtil[kDesal],
                                     om.RefurbSpCostUtil[kDistHeat], om.RefurbSpCostUtil[kIndHeat]);
        };
        // A share whose yearly costs cannot be worked out is refused and the
        // kept one set out again, so the share shown and the yearly costs the
        // estimate uses stay one case.
        if (!setOut() && (om.OMSpCost != kept || om.OMSpCostUtil[kElec] != keptElec)) {
            om.OMSpCost = kept;
            om.OMSpCostUtil[kElec] = keptElec;
            showPercent2(g, kOM, kept);
            setOut();
        }
    }
    m_.stored[Facility::NPP].OMCost = true;

    DecomCostData& dc = r.decom;
    if (dc.DecomOption == 0) {
        const float kept = dc.DecomSpCost;
        takeFloat(g, kDecom, dc.DecomSpCost, p, 0.01);
        const auto setOut = [&] {
            return CalcYearwiseDecomNPP(m_, p, dc.DecomSpCost, dc.DecomSpCostUtil[kElec], dc.DecomSpCostUtil[kDesal],
                                        dc.DecomSpCostUtil[kDistHeat], dc.DecomSpCostUtil[kIndHeat]);
        };
        if (!setOut() && dc.DecomSpCost != kept) {
            dc.DecomSpCost = kept;
            showPercent2(g, kDecom, kept);
            setOut();
        }
    }
    m_.stored[Facility::NPP].DecomCost = true;
}

void NppGridPart::recomputeAfterEdit(int row) {
    const CapCostData& cap = m_[Facility::NPP].cap;
    if (row == kThermal && cap.CapCostBuiltIn == 1 && cap.CapCostOption == 0) {
        const double total = BuiltUpCapitalCost(cap.SpCapCost, m_.techNPP.ThermalPower);
        if (fitsFourBytes(total)) {
            m_[Facility::NPP].cap.TotCapCost = static_cast<float>(total);
            writeDerived(Facility::NPP, kCapCost, m_[Facility::NPP].cap.TotCapCost);
        }
    }
    // The hydrogen facilities' energy-use charges follow the NPP's
    // electricity with every entry (the page shows them again).
}

void NppGridPart::showDerived() {
    const CapCostData& cap = m_[Facility::NPP].cap;
    if (cap.CapCostBuiltIn != 0) showSci(grid(), kCapCost, cap.TotCapCost);
}

DetailRoad NppGridPart::detailRoad(int row) {
    CaseModel& m = m_;
    std::function<void(QWidget*)> prepare;
    ScreenName form = ScreenName::TechDet;
    switch (row) {
        case kInitialLoad:
        case kAnnualFeed:
            form = ScreenName::FuelCost;
            prepare = [](QWidget* s) { selectChild(s, QStringLiteral("OptFEBE_0")); };
            break;
        case kFuelCost:
            form = ScreenName::FuelCost;
            prepare = [](QWidget* s) {
                selectChild(s, QStringLiteral("OptFEBE_0"));
                // The first fuel type's purchase head.
                prepareScreen(s, {.screen = ScreenName::FuelCost, .facility = Facility::NPP,
                                  .view = DetailView::FuelMainHeads, .row = 0});
                showChild(s, "FrameFMH");
                prepareScreen(s, {.screen = ScreenName::FuelCost, .facility = Facility::NPP,
                                  .view = DetailView::FuelSubHeads, .row = 0, .head = 1});
                showChild(s, "FrameFSH");
            };
            break;
        case kCapCost:
            form = ScreenName::CapCost;
            prepare = [&m](QWidget* s) {
                if (m[Facility::NPP].cap.CapCostOption != 1) return;
                prepareScreen(s, {ScreenName::CapCost, Facility::NPP, DetailView::CapCostMajorHeads});
                showChild(s, "FrameCCMH");
                setCaption(s, "cmdBCComp", QStringLiteral("Hide Base Cost Components"));
            };
            break;
        case kElecShare:
            form = ScreenName::CapCost;
            prepare = [](QWidget* s) {
                showChild(s, "FrameCCMH", false);
                showChild(s, "FrameCCSH", false);
                showChild(s, "FrameBCCF");
                prepareScreen(s, {ScreenName::CapCost, Facility::NPP, DetailView::CapCostCashFlow});
                setCaption(s, "cmdBCCF", QStringLiteral("Hide Base cost Cash flow"));
                setCaption(s, "cmdBCComp", QStringLiteral("View/Edit Base Cost Components"));
            };
            break;
        case kOM:
            form = ScreenName::OMCost;
            prepare = [&m](QWidget* s) {
                if (m[Facility::NPP].om.OMOption == 1) prepareYearwiseOM(s, Facility::NPP);
            };
            break;
        case kDecom:
            form = ScreenName::DecomCost;
            prepare = [&m](QWidget* s) {
                if (m[Facility::NPP].decom.DecomOption == 1) prepareYearwiseDecom(s, Facility::NPP);
            };
            break;
        default: break;
    }
    return {form, prepare};
}

std::vector<CaseSection> NppGridPart::rowSections(int row) const {
    if (row >= kThermal && row <= kUnits) return {CaseSection::TechDet};
    if (row == kCapCost || row == kElecShare) return {CaseSection::CapCost};
    if (row == kInitialLoad || row == kAnnualFeed || row == kFuelCost) return {CaseSection::FuelCostFE};
    if (row == kOM) return {CaseSection::OMCost};
    if (row == kDecom) return {CaseSection::DecomCost};
    return {};
}

std::unique_ptr<FacilityGridPart> makeNppGridPart(const GridPartContext& ctx) {
    return std::make_unique<NppGridPart>(ctx);
}

}  // namespace ovix
