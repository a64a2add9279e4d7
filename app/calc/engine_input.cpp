#include "calc/engine_input.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "calc/finance_limits.h"
#include "calc/value_limits.h"
#include "capital/cash_flow.h"
#include "finance/finance.h"
#include "base/numtext.h"
#include "technical/output_figures.h"
#include "model/counted_lists.h"
#include "model/schedule_rules.h"
#include "files/chronology_section.h"
#include "base/year_span.h"

namespace ovix {

namespace {

constexpr double kHoursPerYear = 8760.0;
constexpr double kKwPerMw = 1000.0;

// The hydrogen generation plant's two factors are held in per cent.
double z2izLoadFraction(const CaseModel& m) {
    return static_cast<double>(m.techZ2IZ.CapacityFactor) * m.techZ2IZ.AvailFactor * 0.01 * 0.01;
}

// Engine arguments that are products of case values, as the engines get them.
float nppThermalOutput(const CaseModel& m) {
    const TechDetNPP& t = m.techNPP;
    return static_cast<float>(static_cast<double>(t.CapacityFactor) * t.ThermalPower * t.Units);
}

float z2izHydrogenOutput(const CaseModel& m) {
    const TechDetZ2IZ& t = m.techZ2IZ;
    return static_cast<float>(static_cast<double>(t.CapacityFactor) * t.RatedAnnualProd * t.AvailFactor * t.Units *
                              0.01 * 0.01);
}

// An option + 1 as the engines take it. The engines only print it; an option
// so large that + 1 would overflow keeps its value rather than wrapping.
std::int32_t optionPlusOne(std::int32_t option) { return option < INT32_MAX ? option + 1 : option; }

// Consumables, O&M, refurbishment and decommissioning are entered per unit for
// the NPP and the generation plant, and for the whole facility otherwise.
std::int32_t unitsOf(const CaseModel& m, Facility f) {
    switch (f) {
        case Facility::NPP: return m.techNPP.Units;
        case Facility::Z2IZ: return m.techZ2IZ.Units;
        case Facility::H2S:
        case Facility::H2T: break;
    }
    return 1;
}

// Heat and electricity (kWh a year) a hydrogen facility takes from a
// co-located NPP. The NPP's electricity goes to the generation plant first,
// then to storage, then to transport; each gets at most what is left.
struct EnergyTaken {
    double heat = 0;
    double elec = 0;
};

EnergyTaken energyFromNPP(const CaseModel& m, Facility f) {
    if (m.techZ2IZ.Location != kCoLocated) return {};
    const double load = z2izLoadFraction(m);
    const TechDetNPP& npp = m.techNPP;
    // MWe the NPP can deliver (its factors are fractions).
    const double supply = static_cast<double>(npp.MaxElecGen) * npp.Units * npp.CapacityFactor * npp.AvailFactor;
    const double perYear = kKwPerMw * kHoursPerYear;
    const double genDemand = static_cast<double>(m.techZ2IZ.ElecDemand) * m.techZ2IZ.Units;
    const double d1 = genDemand * load;
    const double d2 = (genDemand + m.storageElecDemand()) * load;
    const double d3 = (genDemand + m.storageElecDemand() + m.techH2T.ElecDemand) * load;

    EnergyTaken e;
    switch (f) {
        case Facility::Z2IZ:
            e.heat = static_cast<double>(m.techZ2IZ.HeatDemand) * m.techZ2IZ.Units * perYear * load;
            e.elec = supply > d1 ? d1 * perYear : supply * perYear;
            break;
        case Facility::H2S:
            e.heat = static_cast<double>(m.techH2S.HeatDemand) * perYear * load;
            e.elec = supply > d2   ? static_cast<double>(m.techH2S.ElecDemand) * perYear * load
                     : supply > d1 ? (supply - d1) * perYear
                                   : 0.0;
            break;
        case Facility::H2T:
            // Transport draws no heat; its demand is not scaled by the plant's load.
            e.heat = static_cast<double>(m.techH2T.HeatDemand) * perYear;
            e.elec = supply > d3   ? static_cast<double>(m.techH2T.ElecDemand) * perYear * load
                     : supply > d2 ? (supply - d2) * perYear
                                   : 0.0;
            break;
        case Facility::NPP: break;
    }
    return e;
}

// The engines are always given at least one consumable: a facility without
// any is given one of zero quantity, advance period, rate and annual feed.
// Slot 1 of an empty list may still hold an item since deleted, so it is
// cleared in the engine's copy, never in the case.
void buildConsumables(const CaseModel& m, Facility f, FacilityEngineArrays& eng) {
    ConsumCostData& c = eng.EngConsum;
    c = m[f].consum;
    if (c.NConsum == 0) {
        c.NConsum = 1;
        c.ConsumInitQty[1] = c.ConsumAdvPeriod[1] = c.ConsumRate[1] = c.ConsumAnnualFeed[1] = 0;
    }
    eng.EngConsumInitQty.fill(0);
    eng.EngConsumAnnualFeed.fill(0);
    const float units = static_cast<float>(unitsOf(m, f));
    for (int i = 1; i <= c.NConsum; ++i) {
        eng.EngConsumInitQty[i] = c.ConsumInitQty[i] * units;
        eng.EngConsumAnnualFeed[i] = c.ConsumAnnualFeed[i] * units;
    }
}

// Decommissioning year 1 lands on the engine year of the start of
// decommissioning; the years before it hold 0.
void spreadDecom(const TimeSchedule& ts, const YearTable& yearCost, float units, YearTable& eng) {
    eng.fill(0);
    const long long k = static_cast<long long>(ts.StartDecomYr) - ts.StartOpYr;
    const long long n = yearSpan(ts.StartOpYr, ts.SiteClosureYr);
    for (long long i = std::max(k + 1, 1LL); i <= n; ++i) {
        eng[static_cast<int>(i)] = yearCost[static_cast<int>(i - k)] * units;
    }
}

// `outcome`: what becomes of the facility's cost, after "No cost of <tag>".
std::string refusal(Facility f, const std::string& problem,
                    const std::string& outcome = " can be calculated with it") {
    const std::string t(tag(f));
    return t + ": " + problem + "\r\rNo cost of " + t + outcome + ".\rPlease correct the entry and run again.";
}

// The figure of the technical details of `f` that leaves it no output,
// named with where it is set, on a line of its own; nothing when none is 0
// or less (the product of figures each above 0 may still be held as 0).
// `availability`: the NPP's availability factor alone, which its thermal
// output leaves out; otherwise the first figure of that output.
std::string whichFigure(const CaseModel& m, Facility f, bool availability) {
    for (const OutputFigure& z : NoOutputFigures(m, f))
        if (f != Facility::NPP || (z.part == OutputPart::AvailFactor) == availability)
            return "\r" + NoOutputFigureText(z, f);
    return {};
}

std::string yearsText(long long v) { return std::to_string(v); }

// A facility whose output is too small for the program to estimate. An
// engine divides each cost of the facility (the NPP's by its heat, kWh; a
// hydrogen facility's by the generation plant's hydrogen, kg) by the
// present value of that output over the facility's operating years. Below
// 1 (kWh or kg) the program estimates nothing: far enough below it the
// engine's 4-byte figures overflow (a plant factor of 1e-40 % left no
// finite cost), and nearer 1 the costs per unit the engine gives are those
// of a facility that makes next to nothing. The engines may compute such a
// case, so the words say only that it is beyond what the program
// estimates, never that no cost could be held. Said with the output, its
// present value and the figures it is worked out from, where they are set.
std::optional<std::string> outputTooSmall(const CaseModel& m, Facility f) {
    const std::int32_t years = m[f].ts.OperPeriod;
    if (years < 1 || years > kMaxYears) return std::nullopt;  // refused on its own
    const float rate = EngineRate(m.gen.DiscRate, m.gen);
    const bool npp = f == Facility::NPP;
    // The NPP engine's yearly heat: thermal output x 8760 h x availability x 1000 kWh/MWh.
    const float perYear = npp ? nppThermalOutput(m) * 8760.0f * m.techNPP.AvailFactor * 1000.0f : z2izHydrogenOutput(m);
    const float present = finance::PresentValueOfYearlyAmount(perYear, rate, years);
    if (present >= 1.0f) return std::nullopt;
    const std::string t(tag(f));
    const char* unit = npp ? "kWh" : "kg";
    const std::string output =
        npp ? "the thermal energy of NPP (capacity factor x thermal power x number of units x 8760 h x availability "
              "factor)"
            : "the hydrogen output of Z2IZ (capacity factor x rated annual production x availability factor x number "
              "of units)";
    return output + " is " + ordinaryText(perYear) + " " + unit + " a year; over the " + ordinaryText(years) +
           " operating years of " + t + " at the real discount rate the estimate takes, " + percentText(rate) +
           " % (from \"Finance Details\" on the main page), it comes to " + ordinaryText(present) + " " + unit +
           ". The calculation divides each cost of " + t + " by that figure, and an output that comes to "
           "less than 1 " + unit + " over the operating years is beyond what OVIX estimates.\r" +
           OutputFiguresText(m, npp ? Facility::NPP : Facility::Z2IZ);
}

// Schedule years, heads, consumables and fuel types within the model's
// tables and the engines' limits.
std::optional<std::string> tableProblem(const CaseModel& m, Facility f) {
    const FacilityRecords& r = m[f];
    const TimeSchedule& ts = r.ts;
    if (!PeriodsFitTheYearTables(ts.ConstPeriod, ts.OperPeriod, ts.CoolBeforeDecomPeriod, ts.DecomPeriod))
        return "the construction period (" + yearsText(ts.ConstPeriod) +
               " years) must be 1 to 10 years, and the operating, cooling and decommissioning periods (" +
               yearsText(ts.OperPeriod) + ", " + yearsText(ts.CoolBeforeDecomPeriod) + " and " +
               yearsText(ts.DecomPeriod) + " years) none negative and together at most 100 years.";
    const long long constYears = static_cast<long long>(ts.StartOpYr) - ts.StartConstYr;
    if (constYears > kMaxConstYears)
        return "the time schedule has " + yearsText(constYears) +
               " years from the start of construction to the start of operation; at most 10 are possible.";
    const long long opYears = yearSpan(ts.StartOpYr, ts.EndOpYr);
    const long long seriesYears = yearSpan(ts.StartOpYr, ts.SiteClosureYr);
    const long long decomYears = yearSpan(ts.StartDecomYr, ts.SiteClosureYr);
    if (opYears > kMaxYears || seriesYears > kMaxYears || decomYears > kMaxYears)
        return "the time schedule has " + yearsText(std::max({opYears, seriesYears, decomYears})) +
               " years from the start of operation or decommissioning to the site closure; at most 100 are possible.";
    if (f != Facility::NPP) {
        for (int i = 1; i <= opYears; ++i) {
            if (r.om.NOMHeads[i] > kMaxYearHeads)
                return "O&M year " + yearsText(i) + " has " + yearsText(r.om.NOMHeads[i]) +
                       " heads; at most 10 are possible.";
        }
    }
    const std::int32_t dep = DepreciationPeriodInUse(m, f);
    if (dep > engine::kMaxYears)
        return "the depreciation period (" + yearsText(dep) + " years) is more than 200 years.";
    if (r.fin.BorrowRepayYrs > engine::kMaxYears)
        return "the repayment period of the borrowing (" + yearsText(r.fin.BorrowRepayYrs) +
               " years) is more than 200 years.";
    if (r.consum.NConsum < 0 || r.consum.NConsum > kMaxItems)
        return "the number of consumables (" + yearsText(r.consum.NConsum) + ") must be 0 to 5.";
    if (f == Facility::NPP) {
        const FuelCostFEData& fe = m.fuelFE;
        if (fe.NFuelTypes < 0 || fe.NFuelTypes > kMaxFuelTypes)
            return "the number of fuel types (" + yearsText(fe.NFuelTypes) + ") must be 0 to 5.";
        for (int t = 1; t <= fe.NFuelTypes; ++t) {
            // The years as the engine takes them, within the operating period.
            const FuelYears used = FuelYearsWithinOperation(fe, t, m[Facility::NPP].ts.OperPeriod);
            const std::int32_t first = used.start, last = used.end;
            if (first <= last && (first < 0 || last > engine::kMaxYears))
                return "the years of fuel type " + yearsText(t) + " (" + yearsText(first) + " to " +
                       yearsText(last) + ") must lie within 0 to 200.";
        }
    }
    return std::nullopt;
}

// A set of engine values checked for finiteness, named for the user.
struct Finite {
    std::optional<std::string> problem;
    void scalar(const char* what, double v) {
        if (!problem && !std::isfinite(v)) problem = what;
    }
    template <class T>
    void table(const char* what, const T& values) {
        for (float v : values) scalar(what, v);
    }
};

std::string nonFinite(Facility f, const std::string& what) {
    return CostNotComputedText(f, what + " is not a finite number");
}

// The arguments both argument blocks take from the facility's records.
template <class Args>
void pointToFacility(Args& a, FacilityRecords& r, FacilityEngineArrays& eng) {
    a.LoanRepayYears = &r.fin.BorrowRepayYrs;
    a.CostFracByYear = &r.cap.CostFracByYear[1];
    a.NConsum = &eng.EngConsum.NConsum;
    a.ConsumInitQty = &eng.EngConsumInitQty[1];
    a.ConsumAdvPeriod = &eng.EngConsum.ConsumAdvPeriod[1];
    a.ConsumRate = &eng.EngConsum.ConsumRate[1];
    a.ConsumAnnualFeed = &eng.EngConsumAnnualFeed[1];
    a.OMCost = &eng.EngOMCost[1];
    a.RefurbCost = &eng.EngRefurbCost[1];
    a.DecomCost = &eng.EngDecomCost[1];
}

}  // namespace

std::string CostNotComputedText(Facility f, const std::string& reason) {
    const std::string t(tag(f));
    return "The cost of " + t + " could not be computed: " + reason + ".\r\rNo cost of " + t +
           " is reported. Please check the entries of " + t + ".";
}

std::optional<std::string> EngineInputRefusal(const CaseModel& m, Facility f) {
    const FacilityRecords& r = m[f];
    if (auto problem = FinanceRangeProblem(m, f)) return refusal(f, *problem + ".");
    if (auto problem = RepaymentPeriodProblem(m, f)) return refusal(f, *problem);
    if (f == Facility::NPP) {
        if (!(nppThermalOutput(m) > 0.0f))
            return refusal(f, "the thermal output (capacity factor x thermal power x number of units) is zero or "
                              "negative." +
                                  whichFigure(m, Facility::NPP, false));
        if (!(m.techNPP.AvailFactor > 0.0f))
            return refusal(f, "the availability factor is zero or negative." + whichFigure(m, Facility::NPP, true));
    } else if (!(z2izHydrogenOutput(m) > 0.0f)) {
        return refusal(f, "the hydrogen output of Z2IZ (capacity factor x rated annual production x availability "
                          "factor x number of units) is zero or negative." +
                              whichFigure(m, Facility::Z2IZ, false));
    }
    if (r.ts.OperPeriod <= 0) return refusal(f, "the operating period is zero or negative.");
    if (!(r.fin.TaxRate < 1.0f)) return refusal(f, "the tax rate is 100 % or more.");
    if (!(EngineRate(r.fin.TaxRate, m.gen) < 1.0f))
        return refusal(f, "the tax rate converted to a real rate with the inflation rate is 100 % or more.");
    if (auto problem = EntryLimitProblem(m, f)) return refusal(f, *problem);
    if (auto problem = tableProblem(m, f)) return refusal(f, *problem);
    if (auto problem = outputTooSmall(m, f)) return refusal(f, *problem, " is estimated with it");
    return std::nullopt;
}

void WriteBackEngineInput(CaseModel& m, Facility f) {
    FacilityRecords& r = m[f];
    if (f == Facility::Z2IZ && r.cap.TotCapCost == 0.0f) r.cap.TotCapCost = 0.001f;
    NormaliseBCCashFlow(m, f);
}

void BuildEngineInputNPP(CaseModel& m, NppEngineInput& in) {
    WriteBackEngineInput(m, Facility::NPP);
    const FacilityRecords& r = m[Facility::NPP];
    const TimeSchedule& ts = r.ts;
    in.years.fill(0);
    in.years[1] = ts.ConstPeriod;
    in.years[2] = ts.OperPeriod;
    in.years[3] = ts.CoolBeforeDecomPeriod;
    in.years[4] = ts.DecomPeriod;
    in.years[5] = ts.SpentFuelCoolPeriod;
    in.years[6] = ts.WasteCoolPeriod;
    in.years[7] = DepreciationPeriodInUse(m, Facility::NPP);

    // The NPP's order of rates differs from the hydrogen engines'.
    in.rates.fill(0);
    in.rates[1] = EngineRate(m.gen.DiscRate, m.gen);
    in.rates[2] = EngineRate(r.fin.BorrowInt, m.gen);
    in.rates[3] = EngineRate(r.fin.TaxRate, m.gen);
    in.rates[4] = r.fin.EquityShare;
    in.rates[5] = EngineRate(r.fin.ReturnOnEquity, m.gen);

    buildConsumables(m, Facility::NPP, in);

    const float units = static_cast<float>(m.techNPP.Units);
    const OMCostData& om = r.om;
    in.EngOMCost.fill(0);
    in.EngRefurbCost.fill(0);
    in.EngOMElecCost.fill(0);
    in.EngRefurbElecCost.fill(0);
    const long long opYears = yearSpan(ts.StartOpYr, ts.EndOpYr);
    for (int i = 1; i <= opYears; ++i) {
        const float refurb = RefurbishmentCost(om, i);
        const float refurbElec = RefurbishmentCost(om, kElec, i);
        in.EngOMCost[i] = (om.OMYearCost[i] - refurb) * units;
        in.EngRefurbCost[i] = refurb * units;
        in.EngOMElecCost[i] = (om.OMYearCostUtil[kElec][i] - refurbElec) * units;
        in.EngRefurbElecCost[i] = refurbElec * units;
    }
    spreadDecom(ts, r.decom.DecomYearCost, units, in.EngDecomCost);
    spreadDecom(ts, r.decom.DecomYearCostUtil[kElec], units, in.EngDecomElecCost);

    in.EngBackEndOption = m.fuelBE.BackEndOption == 1 ? 1 : 2;  // 1 reprocessing, 2 direct disposal

    // Both the initial core and the reloads follow the plant's capacity and availability.
    const FuelCostFEData& fe = m.fuelFE;
    in.EngFuelInitialLoad.fill(0);
    in.EngFuelAnnualFeed.fill(0);
    in.EngFuelStartYr.fill(0);
    in.EngFuelEndYr.fill(0);
    const float scale = units * m.techNPP.CapacityFactor * m.techNPP.AvailFactor;
    for (int t = 1; t <= fe.NFuelTypes; ++t) {
        in.EngFuelInitialLoad[t] = fe.FuelInitialLoad[t] * scale;
        in.EngFuelAnnualFeed[t] = fe.FuelAnnualFeed[t] * scale;
        const FuelYears years = FuelYearsWithinOperation(fe, t, ts.OperPeriod);
        in.EngFuelStartYr[t] = years.start;
        in.EngFuelEndYr[t] = years.end;
    }
    in.EngResultsNPP.fill(0);

    const TechDetNPP& t = m.techNPP;
    in.thermalOutput = nppThermalOutput(m);
    in.heatShareH2 = static_cast<float>(static_cast<double>(t.HeatForH2) / t.ThermalPower);
    in.totalCapCost = static_cast<float>(static_cast<double>(r.cap.TotCapCost) * t.Units);
    in.idcMethod = optionPlusOne(r.cap.IDCOption);
}

void BuildEngineInputH2(CaseModel& m, Facility f, H2EngineInput& in) {
    WriteBackEngineInput(m, f);
    const FacilityRecords& r = m[f];
    const TimeSchedule& ts = r.ts;
    in.facility = f;
    in.years.fill(0);
    in.years[1] = ts.ConstPeriod;
    in.years[2] = ts.OperPeriod;
    in.years[3] = ts.CoolBeforeDecomPeriod;
    in.years[4] = ts.DecomPeriod;
    in.years[5] = DepreciationPeriodInUse(m, f);

    // The equity share is a share, not a rate: it is never converted.
    in.rates.fill(0);
    in.rates[1] = EngineRate(m.gen.DiscRate, m.gen);
    in.rates[2] = EngineRate(r.fin.BorrowInt, m.gen);
    in.rates[3] = r.fin.EquityShare;
    in.rates[4] = EngineRate(r.fin.ReturnOnEquity, m.gen);
    in.rates[5] = EngineRate(r.fin.TaxRate, m.gen);

    const EnergyTaken e = energyFromNPP(m, f);
    in.HeatFromNPP = static_cast<float>(e.heat);
    in.ElecFromNPP = static_cast<float>(e.elec);

    buildConsumables(m, f, in);

    // Head 1 is the refurbishment, head 2 the other O&M of each unit (of the
    // whole facility for storage and transport), heads 3 and up the energy
    // use, which follows the generation plant's capacity and availability.
    const float units = static_cast<float>(unitsOf(m, f));
    const double load = z2izLoadFraction(m);
    const OMCostData& om = r.om;
    in.EngOMCost.fill(0);
    in.EngRefurbCost.fill(0);
    const long long opYears = yearSpan(ts.StartOpYr, ts.EndOpYr);
    for (int i = 1; i <= opYears; ++i) {
        float sum = 0;
        for (int j = 2; j <= om.NOMHeads[i]; ++j) {
            const double head = om.OMHeadCost(i, j);
            sum = static_cast<float>(sum + (j == 2 ? head * units : head * load));
        }
        in.EngOMCost[i] = sum;
        in.EngRefurbCost[i] = RefurbishmentCost(om, i) * units;
    }
    spreadDecom(ts, r.decom.DecomYearCost, units, in.EngDecomCost);

    const TechDetZ2IZ& gen = m.techZ2IZ;
    in.locationCode = static_cast<float>(gen.Location) + 1.0f;
    in.h2Output = z2izHydrogenOutput(m);
    in.capitalCost = f == Facility::Z2IZ ? static_cast<float>(static_cast<double>(r.cap.TotCapCost) * gen.Units)
                                         : r.cap.TotCapCost;
    in.idcMethod = optionPlusOne(r.cap.IDCOption);
    in.EngResults.fill(0);
}

std::optional<std::string> NonFiniteEngineInput(const CaseModel&, const NppEngineInput& in) {
    Finite c;
    c.scalar("the thermal output", in.thermalOutput);
    c.scalar("the share of heat for hydrogen", in.heatShareH2);
    c.scalar("the capital cost of all units", in.totalCapCost);
    c.table("a rate converted to a real rate", in.rates);
    c.table("the consumables of all units", in.EngConsumInitQty);
    c.table("the consumables of all units", in.EngConsumAnnualFeed);
    c.table("the O&M cost of all units", in.EngOMCost);
    c.table("the refurbishment cost of all units", in.EngRefurbCost);
    c.table("the O&M cost of electricity generation of all units", in.EngOMElecCost);
    c.table("the refurbishment cost of electricity generation of all units", in.EngRefurbElecCost);
    c.table("the decommissioning cost of all units", in.EngDecomCost);
    c.table("the decommissioning cost of electricity generation of all units", in.EngDecomElecCost);
    c.table("the fuel loads of all units", in.EngFuelInitialLoad);
    c.table("the fuel loads of all units", in.EngFuelAnnualFeed);
    if (c.problem) return nonFinite(Facility::NPP, *c.problem);
    return std::nullopt;
}

std::optional<std::string> NonFiniteEngineInput(const CaseModel&, const H2EngineInput& in) {
    Finite c;
    c.scalar("the hydrogen output", in.h2Output);
    c.scalar("the capital cost", in.capitalCost);
    c.table("a rate converted to a real rate", in.rates);
    c.scalar("the energy taken from the NPP", in.HeatFromNPP);
    c.scalar("the energy taken from the NPP", in.ElecFromNPP);
    c.table("the consumables", in.EngConsumInitQty);
    c.table("the consumables", in.EngConsumAnnualFeed);
    c.table("the O&M cost", in.EngOMCost);
    c.table("the refurbishment cost", in.EngRefurbCost);
    c.table("the decommissioning cost", in.EngDecomCost);
    if (c.problem) return nonFinite(in.facility, *c.problem);
    return std::nullopt;
}

engine::NppEngineArgs NppEngineArgsOf(CaseModel& m, NppEngineInput& in) {
    FacilityRecords& r = m[Facility::NPP];
    TechDetNPP& t = m.techNPP;
    FuelCostFEData& fe = m.fuelFE;
    FuelCostBEData& be = m.fuelBE;
    engine::NppEngineArgs a{};
    a.ThermalOutput = &in.thermalOutput;
    a.HeatShareH2 = &in.heatShareH2;
    a.ThermalEff = &t.ThermalEff;
    a.AvailFactor = &t.AvailFactor;
    a.PeriodYears = &in.years[1];
    a.FinanceRates = &in.rates[1];
    pointToFacility(a, r, in);
    a.TotalCC_NPP = &in.totalCapCost;
    a.CostFracByYearElec = &r.cap.CostFracByYearElec[1];
    a.IDCMethod = &in.idcMethod;
    a.OMElecCost = &in.EngOMElecCost[1];
    a.RefurbElecCost = &in.EngRefurbElecCost[1];
    a.DecomElecCost = &in.EngDecomElecCost[1];
    a.NFuelTypes = &fe.NFuelTypes;
    a.FuelStartYr = &in.EngFuelStartYr[1];
    a.FuelEndYr = &in.EngFuelEndYr[1];
    a.TotalInitialLoad = &in.EngFuelInitialLoad[1];
    a.TotalAnnualFeed = &in.EngFuelAnnualFeed[1];
    a.CostPurchKg = &fe.CostPurchKg[1];
    a.CostConvKg = &fe.CostConvKg[1];
    a.CostEnrKg = &fe.CostEnrKg[1];
    a.CostFabKg = &fe.CostFabKg[1];
    a.FuelLeadTimePurch = &fe.FuelLeadTimePurch[1];
    a.FuelLeadTimeConv = &fe.FuelLeadTimeConv[1];
    a.FuelLeadTimeEnr = &fe.FuelLeadTimeEnr[1];
    a.FuelLeadTimeFab = &fe.FuelLeadTimeFab[1];
    a.BackEndCode = &in.EngBackEndOption;
    a.SpentFuelTransCharge = &be.SpentFuelTransCharge;
    a.WasteDisposalCharge = &be.WasteDisposalCharge;
    a.ReprocessCharge = &be.ReprocessCharge;
    a.RecoveredUValue = &be.RecoveredUValue;
    a.RecoveredPuValue = &be.RecoveredPuValue;
    a.RecoveredThValue = &be.RecoveredThValue;
    a.BackEndMaterial1 = &be.BackEndMaterial[1][1];
    a.BackEndMaterial2 = &be.BackEndMaterial[2][1];
    a.BackEndMaterial3 = &be.BackEndMaterial[3][1];
    a.BackEndMaterial4 = &be.BackEndMaterial[4][1];
    a.BackEndMaterial5 = &be.BackEndMaterial[5][1];
    a.BackEndMaterial6 = &be.BackEndMaterial[6][1];
    a.CostResults = &in.EngResultsNPP[1];
    return a;
}

engine::H2EngineArgs H2EngineArgsOf(CaseModel& m, H2EngineInput& in) {
    FacilityRecords& r = m[in.facility];
    engine::H2EngineArgs a{};
    a.NppCostPerKwh = &m.results.NPPEnergyCosts[1];
    a.Z2IZLocationCode = &in.locationCode;
    a.H2AnnualOutput = &in.h2Output;
    a.H2PeriodYears = &in.years[1];
    a.H2FinanceRates = &in.rates[1];
    pointToFacility(a, r, in);
    a.CapitalCost = &in.capitalCost;
    a.IDCMethod = &in.idcMethod;
    a.HeatFromNpp = &in.HeatFromNPP;
    a.ElecFromNpp = &in.ElecFromNPP;
    a.H2CostResults = &in.EngResults[1];
    return a;
}

}  // namespace ovix
