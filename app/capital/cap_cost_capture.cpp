#include "capital/cap_cost_capture.h"

#include <algorithm>
#include <memory>

#include "model/section_marks.h"
#include "base/numtext.h"
#include "base/entry_rules.h"
#include "capital/cap_cost_entry.h"
#include "capital/cash_flow.h"
#include "capital/equipment_cost.h"
#include "capital/equipment_entry.h"
#include "model/warnings.h"

namespace ovix {

namespace {

const char* totalItem(Facility f) {
    switch (f) {
        case Facility::NPP: return "Capital cost of nuclear power plant";
        case Facility::Z2IZ: return "capital cost of H2 generation plant";
        case Facility::H2S: return "capital cost of H2 storage facility";
        case Facility::H2T: return "capital cost for H2 transportation";
    }
    return "";
}

// The storage or transport equipment behind a built-in total: the shown
// grids read back, or the formulas run on the parameters the case holds;
// then the equipment summed into the total either way.
void storeEquipment(CaseModel& m, Facility f, const CapCostForm& form, MessageSink& p) {
    if (f == Facility::H2S) {
        if (form.equipment) {
            StoreRefEquipmentParamsH2S(m, form.equipment->paramRows, form.equipment->params, p);
            StoreEquipmentCostH2S(m, form.equipment->costs, p);
        } else {
            if (StorageParamsMissing(m) && form.useDefaultStorageParams && form.useDefaultStorageParams())
                SetDefaultStorageCostParams(m);
            StoreRefEquipmentParamsH2S(m, 0, {}, p);
        }
        SumStorageComponentCost(m);
    } else {
        if (form.equipment) {
            StoreRefEquipmentParamsH2T(m, form.equipment->paramRows, form.equipment->params, p);
            StoreEquipmentCostH2T(m, form.equipment->costs, p);
        } else {
            StoreRefEquipmentParamsH2T(m, 0, {}, p);
        }
        SumTransportComponentCost(m);
    }
}

// A capital cost as the screen shows it: in the largest unit it is given in.
std::string totalAsShown(double total, const std::string& currency) {
    static const char* const kUnits[] = {"", "Million ", "Billion "};
    const int position = CostUnitCount(total) - 1;
    return ordinaryText(TotalInUnit(total, position)) + " " + kUnits[position] + currency;
}

// The heads the store leaves: the open head frames stored into them, and
// each major head the sum of its sub heads, the total theirs. A major head
// without sub heads is said, with the total that follows from its counting
// 0, before the frames' own notices; it is weighed as the store leaves it,
// so one whose sub heads are typed into the open frame is not said. Heads
// whose sum no 4-byte field holds (refused where they are typed) are not
// taken: false, said, and the case keeps what it held.
bool storeHeads(CaseModel& m, Facility f, const CapCostForm& form, MessageSink& p) {
    CapCostData& cap = m[f].cap;
    const auto stored = std::make_unique<CapCostData>(cap);
    QuietSink quiet;
    if (form.subHeads) StoreCapitalCostSubHeads(*stored, form.subHeads->first, form.subHeads->second, quiet);
    if (form.mainHeads) StoreCapitalCostMainHeads(*stored, *form.mainHeads, quiet);
    const float sum = CapitalCostOfHeads(*stored);
    if (const auto beyond = CapitalCostBeyondFourBytes(f, sum)) {
        p.message(withPreviousValueKept(*beyond), MsgIcon::Warning, kEntryRefusedTitle);
        return false;
    }
    const std::string total =
        "the capital cost of " + std::string(tag(f)) + " is " + totalAsShown(sum, m.currency.SelectedCurrency) + ".";
    if (stored->NMainHeads == 0) {
        WarnMissingData(p, "major and minor heads of capital cost", "Without major heads " + total);
    } else {
        for (int k = 1; k <= std::min(stored->NMainHeads, kMaxCapHeads); ++k)
            if (stored->NSubHeads[k] == 0)
                WarnMissingData(p, "minor heads for major head " + stored->MainHeadDesc[k],
                                "Without minor heads the major head \"" + stored->MainHeadDesc[k] +
                                    "\" costs 0, and " + total);
    }
    if (form.subHeads) StoreCapitalCostSubHeads(cap, form.subHeads->first, form.subHeads->second, p);
    if (form.mainHeads) StoreCapitalCostMainHeads(cap, *form.mainHeads, p);
    SumCapitalCostHeads(cap);
    return true;
}

// The cash flow and the interest option. A hidden grid stands for the
// case's own shares, laid out afresh for the schedule.
void storeCashFlow(CaseModel& m, Facility f, const CapCostForm& form, MessageSink& p) {
    CapCostData& cap = m[f].cap;
    const TimeSchedule& ts = m[f].ts;
    const long long years = static_cast<long long>(ts.StartOpYr) - ts.StartConstYr;
    int idc = form.idcOption;
    if (form.cashFlowShown) {
        if (form.cashFlow) StoreBaseCostCashFlow(m, f, *form.cashFlow, ts.StartConstYr, p);
    } else {
        int n = static_cast<int>(std::clamp(years, 0LL, static_cast<long long>(kMaxConstYears)));
        if (const auto problem = CashFlowScheduleProblem(m, f)) {
            p.message(*problem, MsgIcon::Warning, "Warning message");
            n = 0;
        }
        // The shares the grid would show, stored as the grid would store them.
        const auto whole = ConstructionPercentsInUse(cap, n);
        const auto elec = ElectricityPercentsInUse(cap, n);
        std::vector<std::array<CellEntry, 5>> rows;
        for (int i = 1; i <= n; ++i) {
            std::array<CellEntry, 5> r{};
            r[0] = {false, whole[i]};
            if (f == Facility::NPP)
                for (int u = 1; u <= 4; ++u)
                    r[static_cast<std::size_t>(u)] = {false, u == kElec ? elec[i] : cap.CostPctByYearUtil[u][i]};
            rows.push_back(r);
        }
        if (n >= 1 && cap.IDCOption >= 0 && cap.IDCOption <= 3) idc = cap.IDCOption;
        if (n == years) StoreBaseCostCashFlow(m, f, rows, ts.StartConstYr, p);
    }
    if (idc < 0)
        WarnMissingOption(p, f == Facility::H2S && !form.cashFlowShown ? "interest as part of equity or debt"
                                                                       : "interest as part of euity or debt");
    else
        cap.IDCOption = idc;
}

}  // namespace

std::optional<std::string> CashFlowScheduleProblem(const CaseModel& m, Facility f) {
    const TimeSchedule& ts = m[f].ts;
    const long long years = static_cast<long long>(ts.StartOpYr) - ts.StartConstYr;
    if (years >= 0 && years <= kMaxConstYears) return std::nullopt;
    return "The time schedule of " + std::string(tag(f)) + " has construction from " +
           std::to_string(ts.StartConstYr) + " to the start of operation in " + std::to_string(ts.StartOpYr) +
           ".\r\rThe cash flow can hold from 0 to 10 construction years, so it is not shown."
           "\rPlease correct the time schedule first.";
}

CapCostStoreResult StoreCapitalCost(CaseModel& m, Facility f, const CapCostForm& form, MessageSink& p) {
    CapCostData& cap = m[f].cap;
    CapCostStoreResult result;
    if (f == Facility::H2S) {
        StorageEquipmentH2S& eq = m.storageEq;
        eq.CalcDoneCompressor = eq.CalcDoneTank = eq.CalcDoneDewar = eq.CalcDoneLiquefier = eq.CalcDoneHydride = true;
    }
    if (f == Facility::H2T) {
        TransportEquipmentH2T& eq = m.transportEq;
        eq.CalcDoneCompressor = eq.CalcDonePipeline = eq.CalcDoneVehicles = true;
    }
    result.refusedFinance = StoreFinanceOptions(m, f, form.finance, form.realRates, p);

    // The base-cost year and escalation are carried through unchanged unless
    // their boxes were given new texts.
    if (form.refYrText)
        if (const auto y = toInt32(roundHalfEven(leadingNumber(*form.refYrText), 0))) cap.BaseCostRefYr = *y;
    if (form.escalText) cap.BaseCostEscal = static_cast<float>(leadingNumber(*form.escalText) / 100.0);

    const int v = form.builtIn ? 1 : 0;
    cap.CapCostBuiltIn = v;
    if (f == Facility::H2T) {
        if (m.techH2T.TransportType == kPipeline) cap.CapCostBuiltInPipe = v;
        if (m.techH2T.TransportType == kVehicle) cap.CapCostBuiltInVehicle = v;
    }
    if (v == 1) {
        if (!form.option)
            WarnMissingOption(p, "entering capital cost");
        else
            cap.CapCostOption = *form.option;
    } else {
        cap.CapCostOption = 0;
    }

    // The equipment's sum is worked out below, and so is the heads' sum: a
    // capital given at component level is the sum of its heads, which is
    // all the case file keeps of it. A specific cost's total is the cost
    // times the rating it is specific to, as the main page, the estimate and
    // the case reader work it out, so all of them take the one total. Any
    // other total is the screen's. One no 4-byte field holds is refused
    // where it is entered; one that got this far leaves the costs held, the
    // capital cost not stored.
    const bool equipmentTotal = v == 1 && form.option == 0 && f != Facility::NPP && f != Facility::Z2IZ;
    const bool headsTotal = v == 1 && form.option == 1;
    const bool specificTotal = v == 1 && form.option == 0 && !equipmentTotal;
    const double total =
        specificTotal ? BuiltUpCapitalCost(form.entered.value,
                                           f == Facility::NPP ? m.techNPP.ThermalPower : m.techZ2IZ.RatedAnnualProd)
                      : form.total;
    const std::optional<std::string> beyond =
        equipmentTotal || headsTotal ? std::nullopt : CapitalCostBeyondFourBytes(f, total);
    bool headsRefused = false;
    if (beyond) {
        p.message(withPreviousValueKept(*beyond), MsgIcon::Warning, kEntryRefusedTitle);
    } else if (v == 0) {
        if (form.entered.empty) WarnMissingData(p, totalItem(f));
        cap.TotCapCost = static_cast<float>(form.entered.value);
    } else if (form.option == 0) {
        if (f == Facility::NPP || f == Facility::Z2IZ) {
            if (form.entered.empty)
                WarnMissingData(p, f == Facility::NPP ? "specific cost of nuclear power plant"
                                                      : "specific cost of H2 generation plant");
            cap.SpCapCost = static_cast<float>(form.entered.value);
        } else {
            storeEquipment(m, f, form, p);
        }
    } else if (form.option == 1) {
        headsRefused = !storeHeads(m, f, form, p);
    }
    // The total shown in its unit stands for the exact total behind it; the
    // built-in equipment's and the heads' totals are their sums, which the
    // case file's reader computes again.
    if (!equipmentTotal && !headsTotal && !beyond) cap.TotCapCost = static_cast<float>(total);

    storeCashFlow(m, f, form, p);

    if (f == Facility::H2S) {
        StorageEquipmentH2S& eq = m.storageEq;
        result.stored = eq.CalcDoneCompressor && eq.CalcDoneTank && eq.CalcDoneDewar && eq.CalcDoneLiquefier &&
                        eq.CalcDoneHydride;
        eq.FormulaRefused = !result.stored;
    } else if (f == Facility::H2T) {
        TransportEquipmentH2T& eq = m.transportEq;
        result.stored = eq.CalcDoneCompressor && eq.CalcDonePipeline && eq.CalcDoneVehicles;
        eq.FormulaRefused = !result.stored;
    } else {
        result.stored = true;
    }
    if (beyond || headsRefused) result.stored = false;
    // The screen sets the flag from the result; a store that succeeded gives
    // the section.
    if (result.stored) SectionGiven(m, f, CaseSection::CapCost);
    return result;
}

}  // namespace ovix
