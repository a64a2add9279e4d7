/*
 * Adapts the pointer-based arguments of three hydrogen engines to the one core calculation and
 * writes a text trace around it. A run gathers the raw counts, traces the inputs, builds the
 * core's input view, computes, copies the results to the caller and traces them. The engines
 * differ here only in trace file, trace layout and labels. The refusal and trace fault texts
 * outlive the run in per-thread storage, one slot per engine, where the two query functions find
 * them.
 */
#include "hydrogen/h2_engine.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "hydrogen/h2_core.h"
#include "support/engine_limits.h"
#include "support/engine_trace.h"

namespace ovix::hydrogen {

using engine::elements;
using engine::EngineTrace;
using engine::H2EngineArgs;
using engine::kMaxConstructionYears;
using engine::kMaxItems;
using engine::kMaxYears;

namespace {

// One per engine and thread: each library holds one engine, but the tests
// link all three into one program.
thread_local std::array<std::string, 3> lastRefusalText;
// The engine's enum value is the index, so it must lie in 0 to 2.
thread_local std::array<std::string, 3> lastTraceFaultText;

// Counts exactly as the caller gave them, not yet checked. The series is 64-bit because a sum of
// three 32-bit periods can exceed 32 bits.
struct Counts {
    int32_t N1, N2, NC;
    int64_t series;  // operating, cooling and decommissioning years
};

Counts countsOf(const H2EngineArgs& a) {
    const int32_t* years = a.H2PeriodYears;
    return {years[0], years[1], *a.NConsum, engine::seriesYears(years[1], years[2], years[3])};
}

// Maps a result index to its trace label: 0-5 are the own parts, 6-13 the NPP parts with their
// sum, 14 the total. For enum value 1, k = 2 gives OLD_LTEC_HS_3, k = 7 gives o_m_NPP2 and k = 14
// gives OLD_LTEC_HS.
std::string resultLabel(H2Engine engine, int k) {
    static const char* const own[] = {"OLD_LTEC_H", "OLD_LTEC_HS", "OLD_LTEC_HT"};
    static const char* const nppParts[] = {"fuel_NPP", "o_m_NPP", "DC_NPP",  "EQ_NPP",
                                           "DB_NPP",   "RF_NPP",  "CNS_NPP", "NPP_Comp"};
    const auto e = static_cast<int>(engine);
    if (k < 6) return std::string(own[e]) + "_" + std::to_string(k + 1);
    if (k < 14) return std::string(nppParts[k - 6]) + std::to_string(e + 1);
    return own[e];
}

// Runs before the core has checked anything, so each series call gets a fixed limit besides the
// caller's count.
void traceInputs(EngineTrace& tr, H2Engine engine, const H2EngineArgs& a, const Counts& n) {
    tr.head();
    if (engine == H2Engine::Storage) tr.text("Cost array elements");
    if (engine == H2Engine::Transport) tr.text("Cost array");
    tr.series(a.NppCostPerKwh, engine::kNppCostPerKwhRead, engine::kNppCostPerKwhRead);
    tr.value(*a.Z2IZLocationCode);
    tr.value(*a.H2AnnualOutput);

    const int32_t* years = a.H2PeriodYears;
    const float* rates = a.H2FinanceRates;
    switch (engine) {
    case H2Engine::Generation:
        tr.series(years, 4, 4);
        tr.series(rates, 5, 5);
        break;
    case H2Engine::Storage:
        tr.text("Integer array elements");
        tr.series(years, 4, 4);
        tr.labelled("Depreciation period", years[4]);
        tr.text("------Rate array elements");
        for (int k = 0; k < 4; ++k) tr.twice(rates[k]);
        tr.labelledTwice("Tax_rate", rates[4]);
        tr.text("--------------");
        break;
    case H2Engine::Transport:
        tr.text("Integer array");
        tr.series(years, 4, 4);
        tr.labelled("Depre", years[4]);
        tr.text("Rate array");
        tr.series(rates, 5, 5);
        tr.text("-----");
        break;
    }

    tr.value(*a.LoanRepayYears);
    tr.value(*a.CapitalCost);
    tr.text("*************");
    tr.series(a.CostFracByYear, n.N1, kMaxConstructionYears);
    tr.text("*************");
    tr.value(static_cast<float>(*a.IDCMethod));
    tr.value(*a.HeatFromNpp);
    tr.value(*a.ElecFromNpp);
    tr.value(*a.NConsum);
    tr.text("********");
    for (const float* consum : {a.ConsumAdvPeriod, a.ConsumRate, a.ConsumAnnualFeed})
        tr.series(consum, n.NC, kMaxItems);
    tr.text("************* OM Cost");
    tr.series(a.OMCost, n.N2, kMaxYears);
    tr.text("************* Refur Cost");
    tr.series(a.RefurbCost, n.N2, kMaxYears);
    tr.text("************* DC Cost");
    tr.series(a.DecomCost, n.series, kMaxYears);
}

void traceResults(EngineTrace& tr, H2Engine engine, const float* results) {
    if (engine == H2Engine::Transport) {
        tr.text("Output");
    } else {
        tr.empty();
        tr.text("*****************Output*******");
    }
    for (int k = 0; k < engine::kH2ResultCount; ++k) {
        tr.labelled(resultLabel(engine, k), results[k]);
        if (k + 1 < engine::kH2ResultCount) tr.empty();
    }
    tr.text("************* End");
}

// The core's view of the caller's arrays; the core checks the counts against
// its limits before it reads any of them.
H2Inputs inputsOf(const H2EngineArgs& a, const Counts& n) {
    const int32_t* years = a.H2PeriodYears;
    const float* rates = a.H2FinanceRates;
    H2Inputs in;
    // The caller's array holds 14 values, seven for heat and then seven for electricity. They are
    // copied whatever the location code is, so they must be readable even when the core ignores
    // them.
    std::copy_n(a.NppCostPerKwh, 7, in.nppHeatCost.begin());
    std::copy_n(a.NppCostPerKwh + 7, 7, in.nppElecCost.begin());
    in.locationCode = *a.Z2IZLocationCode;
    in.h2Output = *a.H2AnnualOutput;
    in.constructionYears = years[0];
    in.operatingYears = years[1];
    in.coolingYears = years[2];
    in.decomYears = years[3];
    in.depreciationYears = years[4];
    in.discountRate = rates[0];
    in.interestRate = rates[1];
    in.equityShare = rates[2];
    // The tax rate is element 4; element 3 is traced but not passed to the core.
    in.taxRate = rates[4];
    in.repayYears = *a.LoanRepayYears;
    in.capitalCost = *a.CapitalCost;
    in.costFrac = elements(a.CostFracByYear, n.N1);
    in.heatFromNpp = *a.HeatFromNpp;
    in.elecFromNpp = *a.ElecFromNpp;
    in.nConsum = n.NC;
    in.consum = engine::consumablesOf(a.ConsumInitQty, a.ConsumAdvPeriod, a.ConsumRate, a.ConsumAnnualFeed, n.NC);
    in.om = elements(a.OMCost, n.N2);
    in.refurb = elements(a.RefurbCost, n.N2);
    // Capped before narrowing so that a huge sum cannot wrap to a small count: three periods of
    // 1,000,000,000 give 2,147,483,647 instead of a negative number. The core recomputes the
    // uncapped sum from the periods for its own check.
    in.decom = elements(a.DecomCost, engine::atLeastZero(std::min<int64_t>(n.series, INT32_MAX)));
    return in;
}

}  // namespace

const char* traceFileName(H2Engine engine) {
    switch (engine) {
    case H2Engine::Generation: return "FromKalkyonZ2IZ.txt";
    case H2Engine::Storage: return "FromKalkyonH2S.txt";
    case H2Engine::Transport: return "FromKalkyonH2T.txt";
    }
    return "FromKalkyonZ2IZ.txt";
}

// Inputs are traced before computing, so a refused call still leaves a record of what it was
// given. The results are copied out in either case, which means a refusal overwrites the caller's
// array with zeros.
void runH2Engine(H2Engine engine, const H2EngineArgs& a) {
    const Counts n = countsOf(a);
    EngineTrace trace(traceFileName(engine), lastTraceFaultText[static_cast<std::size_t>(engine)]);
    traceInputs(trace, engine, a, n);

    // The core sets its method to 1.0; it gets a copy, so the caller's argument stays.
    float idcMethod = static_cast<float>(*a.IDCMethod);
    const H2Outcome outcome = CalcUnitCostsH2(inputsOf(a, n), idcMethod);
    for (int k = 0; k < engine::kH2ResultCount; ++k) a.H2CostResults[k] = outcome.results[k];
    if (!outcome.computed()) trace.text(outcome.note);
    // Assigned on every run, refused or not, so the text belongs to this engine's latest run on
    // this thread.
    lastRefusalText[static_cast<std::size_t>(engine)] = engine::refusalReason(outcome.note);

    traceResults(trace, engine, a.H2CostResults);
}

// Call it on the thread that ran the engine. The pointer refers to the stored string, so copy the
// text before that engine runs again on the thread.
const char* lastRefusal(H2Engine engine) { return lastRefusalText[static_cast<std::size_t>(engine)].c_str(); }

const char* lastTraceFault(H2Engine engine) { return lastTraceFaultText[static_cast<std::size_t>(engine)].c_str(); }

}  // namespace ovix::hydrogen
