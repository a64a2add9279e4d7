#include "calc/value_limits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "base/entry_rules.h"
#include "base/numtext.h"
#include "base/year_span.h"
#include "model/consumable_advance.h"
#include "om/npp_cost_parts.h"
#include "capital/equipment_entry.h"
#include "fuel/fuel_capture.h"
#include "model/counted_lists.h"
#include "model/schedule_rules.h"
#include "technical/storage_form.h"

namespace ovix {

namespace {

std::string quoted(const std::string& label) { return "\"" + label + "\""; }

// A figure as the screens show it: a 4-byte figure with its 7 digits.
std::string shownText(double v) {
    if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max())
        return ordinaryText(static_cast<float>(v));
    return ordinaryText(v);
}

// A label as a refusal names its figure: a text, or what makes it, which
// runs only when a figure is refused (the year-wise tables hold thousands
// of figures, and an estimate judges every one of them).
std::string labelText(const std::string& what) { return what; }
template <class Make>
std::string labelText(const Make& make) {
    return make();
}

// Collects the first figure out of its limits. Each figure is judged by the
// typed-entry rule itself (the limits it applies to the number a text
// gives), on the figure as its screen shows it, so the two never differ on
// what a screen would take.
class Limits {
public:
    // A quantity that cannot be negative.
    template <class What>
    void nonNegative(const What& what, double shown) {
        if (!problem_ && !accepted(shown, EntryKind::NonNegative))
            say(labelText(what), shown, " cannot be negative", EntryKind::NonNegative);
    }
    // A share of a whole, or an efficiency, in per cent.
    template <class What>
    void percent(const What& what, double shownPercent) {
        if (!problem_ && !accepted(shownPercent, EntryKind::SharePercent))
            say(labelText(what), shownPercent, " must lie between 0 % and 100 %", EntryKind::SharePercent);
    }
    // A share of a cost spread over years: the spreads write negative rests
    // where the typed shares exceed the whole, and the engines take them as
    // they come; only a figure that is no number at all is refused.
    template <class What>
    void finite(const What& what, double shownPercent) {
        if (!problem_ && !std::isfinite(shownPercent)) problem_ = labelText(what) + " is not a finite number.";
    }
    // A construction or operating period: no engine can spread a cost over
    // less than one year.
    void period(const std::string& what, std::int32_t years) {
        if (!problem_ && years < 1) problem_ = what + " must be 1 year or more (" + ordinaryText(years) + ").";
    }
    // The years of a fuel type, taken within the operating period as the
    // engine takes them, must hold at least one year of operation: a type
    // used in no year would be estimated as no fuel at all.
    void fuelYears(const std::string& type, std::int32_t start, std::int32_t end, std::int32_t operPeriod) {
        if (problem_) return;
        const FuelYears used = FuelYearsWithinOperation(start, end, operPeriod);
        if (used.end >= 1 && used.end >= used.start) return;
        problem_ = "The years of fuel type " + type + " (" + ordinaryText(start) + " to " + ordinaryText(end) +
                   ") hold no year of operation: the end year must be 1 or more and not before the start year.\r"
                   "They are set on the screen \"Fuel cost for Nuclear Power Plant\" (the \"Edit\" cell of "
                   "\"Initial fuel load (kg/unit)\" on the main page, or the menu \"Additional inputs\", \"Cost "
                   "Components\", \"Operating Cost\", \"Nuclear Power Plant\", \"Fuel Cycle Cost\", \"Front End\"), "
                   "in the columns \"From Year\" and \"To Year\" of \"Details of Nuclear Power Plant Fuel\".";
    }

    // The utilities' parts of one of the NPP's costs of a year, together,
    // within the NPP's own (NppPartsAboveWhole): the engine takes the whole
    // less its electricity part as the heat's, and a part above its whole
    // would be estimated as a negative cost.
    template <class What>
    void partsWithinWhole(const What& what, const std::string& year, const std::optional<PartsAboveWhole>& above,
                          const std::string& currency) {
        if (problem_ || !above) return;
        std::string partsText = shownText(above->parts), wholeText = shownText(above->whole);
        if (partsText == wholeText) {
            constexpr int kFourByteDigits = 9;
            partsText = significantText(above->parts, kFourByteDigits);
            wholeText = significantText(above->whole, kFourByteDigits);
        }
        problem_ = labelText(what) + " of its utilities together is larger than the NPP's own" + year + " (" +
                   partsText + " " + currency + " against " + wholeText + " " + currency +
                   "): no part of a cost can be larger than the whole.";
    }

    // The consumables of a facility whose cost, carried their advance
    // periods ahead at the engines' real discount rate and added as the
    // engines add them, grows beyond what the engines hold
    // (ConsumablesTooCostlyIn): named, with the longest periods they take
    // and where they are set.
    void consumablesHeld(const CaseModel& m, Facility f) {
        if (!problem_) problem_ = ConsumablesTooCostlyIn(m, f);
    }

    const std::optional<std::string>& problem() const { return problem_; }

private:
    static bool accepted(double shown, EntryKind kind) {
        return std::isfinite(shown) && entryValueFault(shown, kind) == EntryValueFault::None;
    }
    void say(const std::string& what, double shown, const char* wrong, EntryKind kind) {
        if (!std::isfinite(shown)) {
            problem_ = what + " is not a finite number.";
            return;
        }
        const std::string quote =
            refusedFigureText(shown, shownText(shown), [kind](double v) { return accepted(v, kind); });
        problem_ = what + wrong + " (" + quote + ").";
    }

    std::optional<std::string> problem_;
};

double percentOf(float fraction) { return static_cast<double>(fraction) * 100.0; }

// The counts of a table as far as the table holds them; the run's own check
// refuses a count beyond it.
int within(long long count, int last) { return static_cast<int>(std::clamp<long long>(count, 0, last)); }

void technical(const CaseModel& m, Facility f, Limits& l) {
    switch (f) {
        case Facility::NPP: {
            const TechDetNPP& t = m.techNPP;
            l.nonNegative(quoted("Rated Thermal Power (MWth/unit)"), t.ThermalPower);
            l.percent(quoted("Thermal Efficiency (%)"), percentOf(t.ThermalEff));
            l.nonNegative(quoted("Maximum Electricity generation (MWe/unit)"), t.MaxElecGen);
            l.percent(quoted("Capacity factor (%)"), percentOf(t.CapacityFactor));
            l.percent(quoted("Availability factor (%)"), percentOf(t.AvailFactor));
            l.nonNegative(quoted("Thermal Power for H2 gen. (MWth/unit)"), t.HeatForH2);
            l.nonNegative(quoted("Number of nuclear power generating units"), t.Units);
            break;
        }
        case Facility::Z2IZ: {
            const TechDetZ2IZ& t = m.techZ2IZ;
            l.nonNegative(quoted("Rated annual hydrogen generation (kg/unit)"), t.RatedAnnualProd);
            l.percent(quoted("Unit capacity factor (%)"), t.CapacityFactor);
            l.percent(quoted("Unit availability factor (%)"), t.AvailFactor);
            l.nonNegative(quoted("Maximum process thermal energy required (MWth/unit)"), t.ProcessHeat);
            l.nonNegative(quoted("Maximum process electricity required  (MWe/unit)"), t.ProcessElec);
            l.nonNegative(quoted("additional electricity"), t.AddElec);
            l.nonNegative(quoted("Number of hydrogen generating units"), t.Units);
            break;
        }
        case Facility::H2S: {
            const TechDetH2S& t = m.techH2S;
            if (const StorageGridSpec* grid = storageGridSpec(t.StorageMethod))
                for (int r = 1; r < grid->gridRows(); ++r) {
                    const StorageRowSpec& row = grid->row(r);
                    l.nonNegative(quoted(row.caption), storageToShown(row, t.*row.field));
                }
            break;
        }
        case Facility::H2T: {
            const TechDetH2T& t = m.techH2T;
            constexpr double kmPerMetre = 0.001, mpaPerPa = 0.000001;
            l.nonNegative(quoted("Transport distance (km)"), t.Distance * kmPerMetre);
            if (t.TransportType == kPipeline) {
                l.nonNegative(quoted("Equivalent diameter of Pipe  (m)"), t.PipeDiameter);
                l.nonNegative(quoted("Friction factor"), t.FrictionFactor);
                l.nonNegative(quoted("Temperature of H2 (K)"), t.GasTemp);
                l.nonNegative(quoted("Delivery Pressure (MPa)"), t.DeliveryPressure * mpaPerPa);
                l.nonNegative(quoted("Inlet pressure (MPa)"), t.InletPressure * mpaPerPa);
                l.nonNegative(quoted("Compressor Power (kWe)"), t.CompPower);
            } else if (t.TransportType == kVehicle) {
                l.nonNegative(quoted("Capacity of vehicle (kg of H2)"), t.VehicleCapacity);
                l.nonNegative(quoted("Average Speed of vehicle (km/hr)"), t.VehicleSpeed);
                l.nonNegative(quoted("Milage of vehicle (km/Lit)"), t.VehicleMileage);
                l.nonNegative(quoted("Loading Time per vehicle trip (hrs)"), t.LoadTime);
            }
            break;
        }
    }
}

// The periods as the time schedule holds them, and the finance periods.
void periods(const CaseModel& m, Facility f, Limits& l) {
    const FacilityRecords& r = m[f];
    const TimeSchedule& ts = r.ts;
    l.period(quoted("Construction period"), ts.ConstPeriod);
    l.period(quoted("Operating period"), ts.OperPeriod);
    l.nonNegative(quoted("Cooling period before de-commissioning"), ts.CoolBeforeDecomPeriod);
    l.nonNegative(quoted("De-commissioning period"), ts.DecomPeriod);
    if (f == Facility::NPP) {
        l.nonNegative(quoted("Cooling period for spent fuel"), ts.SpentFuelCoolPeriod);
        l.nonNegative(quoted("Cooling period for waste"), ts.WasteCoolPeriod);
    }
    l.nonNegative(quoted("Depreciation period (yrs)"), DepreciationPeriodHeld(m, f));
    l.nonNegative(quoted("Return period of market borrowings (yrs)"), r.fin.BorrowRepayYrs);
}

void capital(const CaseModel& m, Facility f, Limits& l) {
    const CapCostData& cap = m[f].cap;
    const bool perUnit = f == Facility::NPP || f == Facility::Z2IZ;
    if (cap.CapCostBuiltIn == 1 && cap.CapCostOption == 0 && perUnit)
        l.nonNegative(quoted(f == Facility::NPP ? "Specific capital cost of nuclear power plant"
                                                : "Specific capital cost of hydrogen generation plant"),
                      cap.SpCapCost);
    if (cap.CapCostBuiltIn == 1 && cap.CapCostOption == 1) {
        for (int i = 1; i <= within(cap.NMainHeads, kMaxCapHeads); ++i)
            for (int j = 1; j <= within(cap.NSubHeads[i], kMaxCapHeads); ++j)
                l.nonNegative("The cost of " + quoted(cap.SubHeadDesc(i, j)) + " (" + cap.MainHeadDesc[i] + ")",
                              cap.SubHeadCost(i, j));
    }
    const std::string cur = m.currency.SelectedCurrency;
    // The storage and transport costs are worked out from reference
    // equipment, as the others are from a specific cost: its figures are
    // held to the limits of the capital-cost screen's grids.
    if (cap.CapCostBuiltIn == 1 && cap.CapCostOption == 0 && !perUnit) {
        const bool storage = f == Facility::H2S;
        std::vector<EquipmentRow> rows =
            storage ? StorageParamRows(m.techH2S.StorageMethod) : TransportParamRows(m.techH2T.TransportType);
        const std::vector<EquipmentRow> costs =
            storage ? StorageCostRows(m.techH2S.StorageMethod) : TransportCostRows(m.techH2T.TransportType);
        rows.insert(rows.end(), costs.begin(), costs.end());
        // The rows reach their fields through a model they may change; here
        // they are only read.
        CaseModel& fields = const_cast<CaseModel&>(m);
        for (const EquipmentRow& row : rows)
            if (row.kind == EntryKind::NonNegative) l.nonNegative(quoted(row.caption(cur)), row.field(fields));
    }
    l.nonNegative(quoted(perUnit ? "Overnight Capital cost(" + cur + "/unit)" : "Overnight Capital cost (" + cur + ")"),
                  cap.TotCapCost);

    const std::string share = "Fraction of total Capital Cost required during the year for " + std::string(tag(f)) +
                              (f == Facility::NPP ? " including all cost for all utilities (%)" : " (%)");
    const int years = within(m[f].ts.ConstPeriod, kMaxConstYears);
    for (int y = 1; y <= years; ++y)
        l.finite([&] { return quoted(share) + " of year " + ordinaryText(y); }, cap.CostPctByYear[y]);
    if (f == Facility::NPP) {
        const auto elec = ElectricityPercentsInUse(cap, years);
        for (int y = 1; y <= years; ++y)
            l.finite(
                [y] {
                    return quoted("Fraction of total Capital Cost required during the year for NPP components "
                                  "generating electricitty (%)") +
                           " of year " + ordinaryText(y);
                },
                elec[y]);
        l.percent(quoted("Capital cost fraction for electricity generating infrastructure (%)"),
                  cap.CapCostPctUtil[kElec]);
    }
}

void fuel(const CaseModel& m, Limits& l) {
    const FuelCostFEData& fe = m.fuelFE;
    // A count beyond the table has its own refusal, which says more.
    if (fe.NFuelTypes < 0 || fe.NFuelTypes > kMaxFuelTypes) return;
    for (int t = 1; t <= within(fe.NFuelTypes, kMaxFuelTypes); ++t) {
        l.fuelYears(quoted(fe.FuelTypeName[t]), fe.FuelStartYr[t], fe.FuelEndYr[t], m[Facility::NPP].ts.OperPeriod);
        const std::string type = " of fuel type " + quoted(fe.FuelTypeName[t]);
        l.nonNegative(quoted("Initial inventory") + type, fe.FuelInitialLoad[t]);
        l.nonNegative(quoted("Annual Feed") + type, fe.FuelAnnualFeed[t]);
        for (int k = 1; k <= 5; ++k) {
            l.percent(quoted("Weight %") + " of the fresh fuel" + type, percentOf(fe.FreshComp[t][k]));
            l.percent(quoted("Weight %") + " of the spent fuel" + type, percentOf(fe.SpentComp[t][k]));
        }
        for (int h = 1; h <= within(fe.FuelNMainHeads[t], kMaxFuelHeads); ++h) {
            // The process heads carry the screen's names; the case keeps none.
            const std::string& name = h <= kFuelProcessHeads ? fuelProcessHeadName(h) : fe.FuelMHName(t, h);
            const std::string head = " of " + quoted(name) + type;
            l.nonNegative(quoted("Cost") + head, fe.FuelMHCost(t, h));
            l.nonNegative(quoted("Advance Period") + head, fe.FuelMHAdvance(t, h));
        }
    }
    const FuelCostBEData& be = m.fuelBE;
    l.nonNegative(quoted("Spent Fuel Transportation Charges"), be.SpentFuelTransCharge);
    l.nonNegative(quoted("Waste Disposal Charges"), be.WasteDisposalCharge);
    if (be.BackEndOption == 1) {
        l.nonNegative(quoted("Spent Fuel Re-processing Charges"), be.ReprocessCharge);
        l.nonNegative(quoted("Cost of Reprocessed Uranium"), be.RecoveredUValue);
        l.nonNegative(quoted("Cost of recovered Pu"), be.RecoveredPuValue);
        l.nonNegative(quoted("Cost of recovered Thorium"), be.RecoveredThValue);
    }
}

void consumables(const CaseModel& m, Facility f, Limits& l) {
    const ConsumCostData& c = m[f].consum;
    for (int i = 1; i <= within(c.NConsum, kMaxItems); ++i) {
        const std::string of = " of " + quoted(c.ConsumDesc[i]);
        l.nonNegative(quoted("Initial Quantity") + of, c.ConsumInitQty[i]);
        l.nonNegative(quoted("Annual Feed") + of, c.ConsumAnnualFeed[i]);
        l.nonNegative(quoted("Cost of Consumable (" + m.currency.SelectedCurrency + "/unit)") + of, c.ConsumRate[i]);
        l.nonNegative(quoted("Advance Period* (Yrs)") + of, c.ConsumAdvPeriod[i]);
    }
    // The engines carry each consumable's cost over its advance period and
    // the operating years, and add them all.
    l.consumablesHeld(m, f);
}

void operation(const CaseModel& m, Facility f, Limits& l) {
    const FacilityRecords& r = m[f];
    const OMCostData& om = r.om;
    if (om.OMOption == 0) {
        l.nonNegative(quoted("Routine O&M (% of total capital cost)"), percentOf(om.OMSpCost));
        l.nonNegative(quoted("Refurbishment (% of total capital cost)"), percentOf(om.RefurbSpCost));
        if (f == Facility::NPP) {
            l.nonNegative(quoted("Routine O&M (% of total capital cost)") + " of electricity generation",
                          percentOf(om.OMSpCostUtil[kElec]));
            l.nonNegative(quoted("Refurbishment (% of total capital cost)") + " of electricity generation",
                          percentOf(om.RefurbSpCostUtil[kElec]));
        } else if (om.OMEnergyCalc == 0) {
            l.nonNegative(quoted("Operating cost for energy consumption"), om.OMEnergyCost);
        }
    }
    // The year-wise heads the engines take, whether typed or set out from
    // the block estimate.
    const TimeSchedule& ts = r.ts;
    const int years = within(yearSpan(ts.StartOpYr, ts.EndOpYr), kMaxOMYears);
    for (int y = 1; y <= years; ++y) {
        auto year = [&ts, y] {
            return " of the O&M cost of year " + ordinaryText(static_cast<long long>(ts.StartOpYr) + y - 1);
        };
        for (int j = 1; j <= within(om.NOMHeads[y], kMaxYearHeads); ++j) {
            l.nonNegative([&] { return quoted(om.OMHeadDesc(y, j)) + year(); }, om.OMHeadCost(y, j));
            if (f == Facility::NPP)
                l.nonNegative([&] { return quoted(om.OMHeadDesc(y, j)) + " of electricity generation" + year(); },
                              om.OMHeadCostUtil[kElec](y, j));
        }
        l.nonNegative([&] { return "The total" + year(); }, om.OMYearCost[y]);
        if (f == Facility::NPP)
            l.nonNegative([&] { return "The total of electricity generation" + year(); }, om.OMYearCostUtil[kElec][y]);
    }
    if (f != Facility::NPP) return;
    // The first head of a year is its refurbishment, as the engine takes it.
    const bool block = om.OMOption == 0;
    const std::string& currency = m.currency.SelectedCurrency;
    for (int y = 1; y <= years; ++y) {
        const std::string year = " in the O&M cost of year " + ordinaryText(static_cast<long long>(ts.StartOpYr) + y - 1);
        l.partsWithinWhole(
            [&] {
                return block ? quoted("Routine O&M (% of total capital cost)")
                             : "The O&M cost besides " + quoted(om.OMHeadDesc(y, 1));
            },
            year, NppPartsAboveWhole(m, NppCostPart::RoutineOM, y), currency);
        l.partsWithinWhole(
            [&] { return quoted(block ? std::string("Refurbishment (% of total capital cost)") : om.OMHeadDesc(y, 1)); },
            year, NppPartsAboveWhole(m, NppCostPart::Refurbishment, y), currency);
    }
}

void decommissioning(const CaseModel& m, Facility f, Limits& l) {
    const FacilityRecords& r = m[f];
    const DecomCostData& d = r.decom;
    if (d.DecomOption == 0) {
        l.nonNegative(quoted("Routine Decommissioning (% of capital cost)"), percentOf(d.DecomSpCost));
        if (f == Facility::NPP)
            l.nonNegative(quoted("Routine Decommissioning (% of capital cost)") + " of electricity generation",
                          percentOf(d.DecomSpCostUtil[kElec]));
    }
    const TimeSchedule& ts = r.ts;
    const int years = within(yearSpan(ts.StartDecomYr, ts.SiteClosureYr), kMaxOMYears);
    for (int y = 1; y <= years; ++y) {
        auto year = [&ts, y] {
            return " of the decommissioning cost of year " +
                   ordinaryText(static_cast<long long>(ts.StartDecomYr) + y - 1);
        };
        for (int j = 1; j <= within(d.NDecomHeads[y], kMaxYearHeads); ++j)
            l.nonNegative([&] { return quoted(d.DecomHeadDesc(y, j)) + year(); }, d.DecomHeadCost(y, j));
        l.nonNegative([&] { return "The total" + year(); }, d.DecomYearCost[y]);
        if (f == Facility::NPP)
            l.nonNegative([&] { return "The total of electricity generation" + year(); },
                          d.DecomYearCostUtil[kElec][y]);
    }
    if (f != Facility::NPP) return;
    for (int y = 1; y <= years; ++y)
        l.partsWithinWhole(
            [&] {
                return d.DecomOption == 0 ? quoted("Routine Decommissioning (% of capital cost)")
                                          : std::string("The decommissioning cost");
            },
            " in the decommissioning cost of year " + ordinaryText(static_cast<long long>(ts.StartDecomYr) + y - 1),
            NppPartsAboveWhole(m, NppCostPart::Decommissioning, y), m.currency.SelectedCurrency);
}

// The by-products give the credit the run takes from the generation plant's cost.
void byProducts(const CaseModel& m, Limits& l) {
    const BPCostData& b = m.bp;
    for (int i = 1; i <= within(b.NByProd, kMaxItems); ++i) {
        const std::string of = " of " + quoted(b.BPDesc[i]);
        l.nonNegative(quoted("Annual production") + of, b.BPAnnualProd[i]);
        l.nonNegative(quoted("By-product revenue (" + m.currency.SelectedCurrency + "/unit)") + of, b.BPRate[i]);
    }
}

}  // namespace

std::optional<std::string> EntryLimitProblem(const CaseModel& m, Facility f) {
    Limits l;
    technical(m, f, l);
    periods(m, f, l);
    capital(m, f, l);
    if (f == Facility::NPP) fuel(m, l);
    consumables(m, f, l);
    operation(m, f, l);
    decommissioning(m, f, l);
    if (f == Facility::Z2IZ) byProducts(m, l);
    return l.problem();
}

}  // namespace ovix
