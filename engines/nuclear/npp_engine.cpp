/*
 * Runs one cost calculation from a caller's raw pointers and leaves a text record of it. runLevnuc
 * takes the counts once, traces the inputs, wraps the arrays in spans for CalcUnitCostsNPP, copies
 * the 16 results back and traces them as well. The counts reach the trace before the core has
 * checked them, so the trace calls carry limits of their own. Two thread-local texts keep the
 * outcome after the return: the refusal is set inside runLevnuc, the trace fault only when the
 * trace object is destroyed on the way out.
 */
#include "nuclear/npp_engine.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "nuclear/npp_core.h"
#include "support/engine_limits.h"
#include "support/engine_trace.h"
#include "support/trace_open.h"

namespace ovix::nuclear {

using engine::elements;
using engine::EngineTrace;
using engine::kMaxConstructionYears;
using engine::kMaxItems;
using engine::kMaxYears;
using engine::NppEngineArgs;

namespace {

const char* const kStars = "*************";

// One per thread, so that a caller in another thread never reads this one's.
thread_local std::string lastRefusalText;
// EngineTrace holds a reference to this text and sets it in its destructor, so while runLevnuc is
// running it still tells of the thread's previous call.
thread_local std::string lastTraceFaultText;

// Indexed like the result array, so the order has to follow that of NppOutcome: index 0 is the
// first electricity component, 7 the first heat component, 14 the electricity total and 15 the
// heat total.
const char* const kResultLabels[engine::kNppResultCount] = {
    "LUEC_E_1",   "LUEC_E_2",   "LUEC_E_3",   "LUEC_E_4",   "LUEC_E_5",   "LUEC_E_6",   "LUEC_E_7",   "OLD_LTEC_1",
    "OLD_LTEC_2", "OLD_LTEC_3", "OLD_LTEC_4", "OLD_LTEC_5", "OLD_LTEC_6", "OLD_LTEC_7", "LUEC_E",     "OLD_LTEC"};

struct Counts {
    int32_t N1, N2, NC, NF;
    int64_t series;  // operating, cooling and decommissioning years
};

// Reads through the pointers before anything has been checked. With 40 operating, 5 cooling and 10
// decommissioning years the series is 55 long.
Counts countsOf(const NppEngineArgs& a) {
    const int32_t* years = a.PeriodYears;
    return {years[0], years[1], *a.NConsum, *a.NFuelTypes, engine::seriesYears(years[1], years[2], years[3])};
}

// Runs before the core has judged the call, so a refused call has its inputs on record too. Many
// records carry no label and are told apart by their position alone. An array whose count is
// outside its limit leaves no records, while the headings around it are still written.
void traceInputs(EngineTrace& tr, const NppEngineArgs& a, const Counts& n) {
    tr.head();
    tr.value(*a.ThermalOutput);
    tr.value(*a.HeatShareH2);
    tr.value(*a.ThermalEff);
    tr.value(*a.AvailFactor);
    tr.series(a.PeriodYears, 6, 6);
    tr.labelled("Depreciation period", a.PeriodYears[6]);
    tr.text("Currency not Printed neither transferred");
    tr.value(a.FinanceRates[0]);
    tr.value(a.FinanceRates[1]);
    tr.labelled("Tax rate", a.FinanceRates[2]);
    tr.value(a.FinanceRates[3]);
    tr.value(a.FinanceRates[4]);
    tr.value(*a.LoanRepayYears);
    tr.text("TotalCC_NPP = TotalCC_NPP * NU_NPP");
    tr.value(*a.TotalCC_NPP);
    tr.text(kStars);
    tr.series(a.CostFracByYear, n.N1, kMaxConstructionYears);
    tr.text(kStars);
    tr.series(a.CostFracByYearElec, n.N1, kMaxConstructionYears);
    tr.text(kStars);
    tr.value(*a.IDCMethod);
    tr.value(*a.NConsum);
    // Written array after array, not item by item: two consumables give both ConsumInitQty values
    // first, then both ConsumAdvPeriod values, and so on to eight records.
    for (const float* consum : {a.ConsumInitQty, a.ConsumAdvPeriod, a.ConsumRate, a.ConsumAnnualFeed})
        tr.series(consum, n.NC, kMaxItems);
    const std::pair<const char*, const float*> yearly[] = {
        {"************* OM Cost", a.OMCost},         {"************* Refur Cost", a.RefurbCost},
        {"************* OM_ele Cost", a.OMElecCost}, {"************* Refur_ele Cost", a.RefurbElecCost}};
    for (const auto& [head, values] : yearly) {
        tr.text(head);
        tr.series(values, n.N2, kMaxYears);
    }
    tr.text("************* DC Cost");
    tr.series(a.DecomCost, n.series, kMaxYears);
    tr.text("************* DC_ele Cost");
    tr.series(a.DecomElecCost, n.series, kMaxYears);
    tr.value(*a.NFuelTypes);
    tr.series(a.FuelStartYr, n.NF, kMaxItems);
    tr.series(a.FuelEndYr, n.NF, kMaxItems);
    for (const float* fuel : {a.TotalInitialLoad, a.TotalAnnualFeed, a.CostPurchKg, a.CostConvKg, a.CostEnrKg,
                              a.CostFabKg, a.FuelLeadTimePurch, a.FuelLeadTimeConv, a.FuelLeadTimeEnr,
                              a.FuelLeadTimeFab})
        tr.series(fuel, n.NF, kMaxItems);
    tr.value(*a.BackEndCode);
    for (const float* charge : {a.SpentFuelTransCharge, a.WasteDisposalCharge, a.ReprocessCharge,
                                a.RecoveredUValue, a.RecoveredPuValue, a.RecoveredThValue})
        tr.value(*charge);
    for (const float* material : {a.BackEndMaterial1, a.BackEndMaterial2, a.BackEndMaterial3, a.BackEndMaterial4,
                                  a.BackEndMaterial5, a.BackEndMaterial6})
        tr.series(material, n.NF, kMaxItems);
}

void traceResults(EngineTrace& tr, const float* results) {
    tr.empty();
    tr.text("*****************Output*******");
    for (int k = 0; k < engine::kNppResultCount; ++k) {
        tr.labelled(kResultLabels[k], results[k]);
        // A blank line parts two results but does not follow the last one, so the 16 labelled
        // records have 15 blank ones between them.
        if (k + 1 < engine::kNppResultCount) tr.empty();
    }
    tr.text("************* End");
}

// The core's view of the caller's arrays; the core checks the counts against
// its limits before it reads any of them.
NppInputs inputsOf(const NppEngineArgs& a, const Counts& n) {
    const int32_t* years = a.PeriodYears;
    const float* rates = a.FinanceRates;
    // The upper bound has to come before the cast in atLeastZero: two periods of 2,000,000,000
    // years sum to 4,000,000,000, which would wrap to a negative count, but is cut to INT32_MAX
    // here. A negative sum becomes 0 and gives empty spans.
    const int32_t seriesCount = engine::atLeastZero(std::min<int64_t>(n.series, INT32_MAX));
    NppInputs in;
    in.thermalOutput = *a.ThermalOutput;
    in.heatShareH2 = *a.HeatShareH2;
    in.thermalEff = *a.ThermalEff;
    in.availFactor = *a.AvailFactor;
    in.constructionYears = years[0];
    in.operatingYears = years[1];
    in.coolingYears = years[2];
    in.decomYears = years[3];
    in.spentFuelCoolYears = years[4];
    in.wasteCoolYears = years[5];
    in.depreciationYears = years[6];
    in.discountRate = rates[0];
    in.interestRate = rates[1];
    in.taxRate = rates[2];
    in.equityShare = rates[3];
    in.repayYears = *a.LoanRepayYears;
    in.capitalCost = *a.TotalCC_NPP;
    // The spans hold only the caller's pointer and a count; no element is copied or read here. The
    // caller's arrays must therefore stay valid until the core has returned.
    in.costFrac = elements(a.CostFracByYear, n.N1);
    in.costFracElec = elements(a.CostFracByYearElec, n.N1);
    in.nConsum = n.NC;
    in.consum = engine::consumablesOf(a.ConsumInitQty, a.ConsumAdvPeriod, a.ConsumRate, a.ConsumAnnualFeed, n.NC);
    in.om = elements(a.OMCost, n.N2);
    in.refurb = elements(a.RefurbCost, n.N2);
    in.omElec = elements(a.OMElecCost, n.N2);
    in.refurbElec = elements(a.RefurbElecCost, n.N2);
    in.decom = elements(a.DecomCost, seriesCount);
    in.decomElec = elements(a.DecomElecCost, seriesCount);
    in.nFuelTypes = n.NF;
    // The braces fill FuelTypes by position, so swapping two arrays of the same type still
    // compiles but gives the core the wrong quantity.
    in.fuel = {elements(a.FuelStartYr, n.NF),       elements(a.FuelEndYr, n.NF),
               elements(a.TotalInitialLoad, n.NF),  elements(a.TotalAnnualFeed, n.NF),
               elements(a.CostPurchKg, n.NF),       elements(a.CostConvKg, n.NF),
               elements(a.CostEnrKg, n.NF),         elements(a.CostFabKg, n.NF),
               elements(a.FuelLeadTimePurch, n.NF), elements(a.FuelLeadTimeConv, n.NF),
               elements(a.FuelLeadTimeEnr, n.NF),   elements(a.FuelLeadTimeFab, n.NF)};
    in.backEndCode = *a.BackEndCode;
    in.spentFuelTransCharge = *a.SpentFuelTransCharge;
    in.wasteDisposalCharge = *a.WasteDisposalCharge;
    in.reprocessCharge = *a.ReprocessCharge;
    in.recoveredPuValue = *a.RecoveredPuValue;
    in.recoveredThValue = *a.RecoveredThValue;
    in.material1 = elements(a.BackEndMaterial1, n.NF);
    in.material2 = elements(a.BackEndMaterial2, n.NF);
    in.material4 = elements(a.BackEndMaterial4, n.NF);
    in.material5 = elements(a.BackEndMaterial5, n.NF);
    in.material6 = elements(a.BackEndMaterial6, n.NF);
    return in;
}

}  // namespace

// Seven periods, five finance rates and room for 16 results are used whatever the counts say, so
// those arrays must be at least that long.
void runLevnuc(const NppEngineArgs& a) {
    const Counts n = countsOf(a);
    EngineTrace trace(kNppTraceFile, lastTraceFaultText);
    // Has to come before the core call, which sets IDCMethod to 1 through the reference it is
    // given; traced later, the caller's own value would be lost.
    traceInputs(trace, a, n);

    const NppOutcome outcome = CalcUnitCostsNPP(inputsOf(a, n), *a.IDCMethod);
    // Done for a refused call as well, so the caller gets zeros and not what its array held
    // before.
    for (int k = 0; k < engine::kNppResultCount; ++k) a.CostResults[k] = outcome.results[k];
    if (!outcome.computed()) trace.text(outcome.note);
    // Set on every call, so a computed one clears the refusal of the call before it. The trace
    // gets the full note, this text only the part after "Not computed: ".
    lastRefusalText = engine::refusalReason(outcome.note);
    // The reprocessing back end leaves an (empty) side file in the current folder;
    // an existing one keeps its content.
    if (outcome.computed() && *a.BackEndCode == 1) (void)engine::createFileIfMissing(kReprocessingFile);

    traceResults(trace, a.CostResults);
}

const char* lastRefusal() { return lastRefusalText.c_str(); }

const char* lastTraceFault() { return lastTraceFaultText.c_str(); }

}  // namespace ovix::nuclear
