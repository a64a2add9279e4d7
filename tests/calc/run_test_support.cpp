#include "calc/run_test_support.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engines/in_temp_folder.h"

namespace ovix::test {

namespace {

// Copies the values because the engine arguments are plain pointers into the caller's storage.
// With a count of zero or less the pointer is not read at all, and the copy is empty.
template <class T>
std::vector<T> copyOf(const T* first, int32_t count) {
    return count > 0 ? std::vector<T>(first, first + count) : std::vector<T>();
}

// The consumables and yearly series both engine kinds take.
template <class Call, class Args>
void copyFacilitySeries(Call& c, const Args& a, int32_t operatingYears, int32_t seriesYears) {
    // The count must be read first, as it sets the length of the four consumable copies below.
    c.nConsum = *a.NConsum;
    c.consumQty = copyOf(a.ConsumInitQty, c.nConsum);
    c.consumAdv = copyOf(a.ConsumAdvPeriod, c.nConsum);
    c.consumRate = copyOf(a.ConsumRate, c.nConsum);
    c.consumFeed = copyOf(a.ConsumAnnualFeed, c.nConsum);
    c.om = copyOf(a.OMCost, operatingYears);
    c.refurb = copyOf(a.RefurbCost, operatingYears);
    c.decom = copyOf(a.DecomCost, seriesYears);
}

const char* engineName(EngineKind e) {
    switch (e) {
        case EngineKind::Levnuc: return "levnuc";
        case EngineKind::Levgen: return "levgen";
        case EngineKind::Levsto: return "levsto";
        case EngineKind::Levtrn: return "levtrn";
    }
    // Reached only by a value outside the enumeration. Leaving out a default label lets the
    // compiler warn when a new engine kind has no name here.
    return "?";
}

}  // namespace

// Gives each answer a value that tells where it came from. The NPP results are 1 to 16, the
// generation plant's 101 to 115, storage's 201 to 215 and transport's 301 to 315. Slot 0 holds
// result 1.
RecordingEngines::RecordingEngines(RunLog* log) : log_(log) {
    for (int k = 0; k < 16; ++k) nppResults[k] = static_cast<float>(k + 1);
    int base = 100;
    for (EngineKind e : {EngineKind::Levgen, EngineKind::Levsto, EngineKind::Levtrn}) {
        std::array<float, 15> r{};
        for (int k = 0; k < 15; ++k) r[k] = static_cast<float>(base + k + 1);
        h2Results[e] = r;
        base += 100;
    }
}

// The call is logged before anything else, so an engine set as missing still appears in the log,
// but its arguments are neither read nor kept in nppCalls.
bool RecordingEngines::callLevnuc(const engine::NppEngineArgs& a, std::string& error) {
    if (log_) log_->events.push_back("levnuc");
    if (missing.count(EngineKind::Levnuc)) {
        error = "levnuc is missing";
        return false;
    }
    NppCall c;
    c.thermalOutput = *a.ThermalOutput;
    c.heatShareH2 = *a.HeatShareH2;
    c.thermalEff = *a.ThermalEff;
    c.availFactor = *a.AvailFactor;
    c.years = copyOf(a.PeriodYears, 7);
    c.rates = copyOf(a.FinanceRates, 5);
    c.repayYears = *a.LoanRepayYears;
    c.totalCapCost = *a.TotalCC_NPP;
    // The year counts set the length of every yearly copy. With 2 construction, 3 operating, 1
    // cooling and 2 decommissioning years, the cost fractions have 2 entries, the O&M series 3 and
    // the decommissioning series 3 + 1 + 2 = 6.
    const int32_t n1 = c.years[0], n2 = c.years[1], series = c.years[1] + c.years[2] + c.years[3];
    c.costFrac = copyOf(a.CostFracByYear, n1);
    c.costFracElec = copyOf(a.CostFracByYearElec, n1);
    // Has to be read before the next line overwrites the caller's variable. A run that reused that
    // variable for a later call would then pass on 1, and the recorded calls would show it.
    c.idcMethod = *a.IDCMethod;
    *a.IDCMethod = 1;  // as the engine does
    copyFacilitySeries(c, a, n2, series);
    c.omElec = copyOf(a.OMElecCost, n2);
    c.refurbElec = copyOf(a.RefurbElecCost, n2);
    c.decomElec = copyOf(a.DecomElecCost, series);
    c.nFuel = *a.NFuelTypes;
    c.fuelStart = copyOf(a.FuelStartYr, c.nFuel);
    c.fuelEnd = copyOf(a.FuelEndYr, c.nFuel);
    c.initialLoad = copyOf(a.TotalInitialLoad, c.nFuel);
    c.annualFeed = copyOf(a.TotalAnnualFeed, c.nFuel);
    c.costPurch = copyOf(a.CostPurchKg, c.nFuel);
    c.costConv = copyOf(a.CostConvKg, c.nFuel);
    c.costEnr = copyOf(a.CostEnrKg, c.nFuel);
    c.costFab = copyOf(a.CostFabKg, c.nFuel);
    c.leadPurch = copyOf(a.FuelLeadTimePurch, c.nFuel);
    c.leadConv = copyOf(a.FuelLeadTimeConv, c.nFuel);
    c.leadEnr = copyOf(a.FuelLeadTimeEnr, c.nFuel);
    c.leadFab = copyOf(a.FuelLeadTimeFab, c.nFuel);
    c.backEndCode = *a.BackEndCode;
    c.spentFuelTrans = *a.SpentFuelTransCharge;
    c.wasteDisposal = *a.WasteDisposalCharge;
    c.reprocess = *a.ReprocessCharge;
    c.recoveredU = *a.RecoveredUValue;
    c.recoveredPu = *a.RecoveredPuValue;
    c.recoveredTh = *a.RecoveredThValue;
    // The arguments carry the six materials as separate pointers. Gathering them in an array lets
    // one loop copy them, material 1 to index 0.
    const float* materials[6] = {a.BackEndMaterial1, a.BackEndMaterial2, a.BackEndMaterial3,
                                 a.BackEndMaterial4, a.BackEndMaterial5, a.BackEndMaterial6};
    for (int k = 0; k < 6; ++k) c.material[k] = copyOf(materials[k], c.nFuel);
    nppCalls.push_back(std::move(c));

    const bool refuses = refusals.count(EngineKind::Levnuc) > 0;
    // A refusal still returns true, with all results 0; the reason is had from lastRefusal. Only
    // an engine that cannot be called returns false.
    for (int k = 0; k < 16; ++k) a.CostResults[k] = refuses ? 0.0f : nppResults[k];
    // Written after the loop, so it stands even when the engine is also set to refuse.
    if (nonFinite.count(EngineKind::Levnuc)) a.CostResults[0] = std::numeric_limits<float>::quiet_NaN();
    return true;
}

// Serves the three hydrogen engines, told apart by e. It works like callLevnuc, but leaves the
// caller's IDCMethod as it was.
bool RecordingEngines::callH2Engine(EngineKind e, const engine::H2EngineArgs& a, std::string& error) {
    if (log_) log_->events.push_back(engineName(e));
    if (missing.count(e)) {
        error = std::string(engineName(e)) + " is missing";
        return false;
    }
    H2Call c;
    c.engine = e;
    c.nppCosts = copyOf(a.NppCostPerKwh, 20);
    c.locationCode = *a.Z2IZLocationCode;
    c.h2Output = *a.H2AnnualOutput;
    c.years = copyOf(a.H2PeriodYears, 5);
    c.rates = copyOf(a.H2FinanceRates, 5);
    c.repayYears = *a.LoanRepayYears;
    c.capitalCost = *a.CapitalCost;
    const int32_t n1 = c.years[0], n2 = c.years[1], series = c.years[1] + c.years[2] + c.years[3];
    c.costFrac = copyOf(a.CostFracByYear, n1);
    c.idcMethod = *a.IDCMethod;
    c.heatFromNpp = *a.HeatFromNpp;
    c.elecFromNpp = *a.ElecFromNpp;
    copyFacilitySeries(c, a, n2, series);
    h2Calls.push_back(std::move(c));

    // Throws std::out_of_range when no results are set for e. The constructor sets them for the
    // three hydrogen engines, not for levnuc.
    const std::array<float, 15>& r = h2Results.at(e);
    const bool refuses = refusals.count(e) > 0;
    for (int k = 0; k < 15; ++k) a.H2CostResults[k] = refuses ? 0.0f : r[k];
    // The value here is infinity where levnuc gives NaN, so a check has to catch both.
    if (nonFinite.count(e)) a.H2CostResults[0] = std::numeric_limits<float>::infinity();
    return true;
}

// An empty text means that the engine did not refuse.
std::string RecordingEngines::lastRefusal(EngineKind e) const {
    const auto it = refusals.find(e);
    return it == refusals.end() ? std::string() : it->second;
}

// Finds the first call made to the engine, or null when there was none. The pointer leads into
// h2Calls, so a further recorded call may leave it dangling.
const H2Call* RecordingEngines::callOf(EngineKind e) const {
    for (const H2Call& c : h2Calls)
        if (c.engine == e) return &c;
    return nullptr;
}

void RecordingView::setResultsVisible(bool v) {
    visible = v;
    actions.push_back(v ? "show" : "hide");
    if (log_) log_->events.push_back("view " + actions.back());
}

void RecordingView::setViewChosen(ResultView view, bool c) {
    const int i = static_cast<int>(view);
    // The view's number is used as an index, so it must be 0 to 2, the size of chosen.
    chosen[static_cast<std::size_t>(i)] = c;
    actions.push_back((c ? "choose " : "unchoose ") + std::to_string(i));
    if (log_) log_->events.push_back("view " + actions.back());
}

MsgAnswer LoggingPrompter::showMessage(const std::string& title, const std::string& text, MsgButtons buttons,
                                       MsgIcon icon, MsgAnswer defaultButton) {
    // The text is logged before onMessage runs, so anything the callback causes to be logged comes
    // after it. The scripted answer is looked up last.
    if (log_) log_->events.push_back("message " + text);
    if (onMessage) onMessage(text);
    return ScriptedPrompter::showMessage(title, text, buttons, icon, defaultButton);
}

EndToEndRun runEndToEnd(CaseModel& m) {
    EndToEndRun run;
    // The folder belongs to the returned run, so a test can still read the run traces afterwards.
    // engineTraces is local and ends with this function.
    run.programFolder = std::make_unique<TempDir>();
    InTempFolder engineTraces;
    AppState state;
    state.programFolder = run.programFolder->path();
    // The engines are loaded from the build's program folder, not from the temporary one that
    // state points to.
    LibraryEngineBinding engines(OVIX_TEST_PROGRAM_DIR);
    ScriptedPrompter p;
    run.outcome = CalculateHydrogenCost(m, state, p, engines, run.view, &run.engine);
    run.messages = p.texts();
    return run;
}

namespace {

float sumOf(std::initializer_list<float> parts) {
    // Adds up in double and rounds once at the end, so the sum itself brings in hardly any error
    // of its own.
    double s = 0;
    for (float v : parts) s += v;
    return static_cast<float>(s);
}

// Sums of 4-byte parts agree with their total to a few units of the last
// place of the largest part.
void expectSum(float total, std::initializer_list<float> parts, const std::string& what) {
    // The tolerance scales with the largest magnitude, not with the total, because parts of
    // opposite sign can cancel to a small total. A largest part of 20 allows about 0.0002. The
    // 1e-12 keeps a little room when everything is 0.
    float largest = std::fabs(total);
    for (float v : parts) {
        EXPECT_TRUE(std::isfinite(v)) << what;
        largest = std::max(largest, std::fabs(v));
    }
    EXPECT_TRUE(std::isfinite(total)) << what;
    EXPECT_NEAR(total, sumOf(parts), 1e-5f * largest + 1e-12f) << what;
}

void expectEnergyParts(const EnergyCostParts& p, const std::string& what) {
    expectSum(p.Total, {p.Debt, p.Equity, p.OM, p.Refurb, p.Consum, p.Decom, p.Fuel}, what);
}

}  // namespace

// Any facility other than storage or transport is taken as the generation plant, the NPP included.
// Parts without a value count as 0, and the NPP's fuel comes in through the share's total.
float hydrogenCostOf(const CaseModel& m, Facility f) {
    const RunResults& r = m.results;
    const H2CostParts& own = f == Facility::H2S ? r.H2CostH2S : f == Facility::H2T ? r.H2CostH2T : r.H2CostZ2IZ;
    const EnergyCostParts& share = f == Facility::H2S   ? r.NPPShareH2S
                                   : f == Facility::H2T ? r.NPPShareH2T
                                                        : r.NPPShareZ2IZ;
    return sumOf({valueOr0(own.Debt), valueOr0(own.Equity), valueOr0(own.Consum), valueOr0(own.OM),
                  valueOr0(own.Refurb), valueOr0(own.Decom), share.Total});
}

void expectSoundResults(const CaseModel& m, const EngineResults& e) {
    const RunResults& r = m.results;
    expectEnergyParts(r.ElecCost, "electricity cost");
    expectEnergyParts(r.ThermCost, "heat cost");
    expectEnergyParts(r.NPPShareZ2IZ, "NPP share of Z2IZ");
    expectEnergyParts(r.NPPShareH2S, "NPP share of H2S");
    expectEnergyParts(r.NPPShareH2T, "NPP share of H2T");

    // The engines' own totals: each facility's parts and the NPP's share.
    struct Own {
        Facility f;
        const Table<float, 15>& engine;
        const H2CostParts& own;
        const EnergyCostParts& share;
    };
    for (const Own& o : {Own{Facility::Z2IZ, e.EngResultsZ2IZ, r.H2CostZ2IZ, r.NPPShareZ2IZ},
                         Own{Facility::H2S, e.EngResultsH2S, r.H2CostH2S, r.NPPShareH2S},
                         Own{Facility::H2T, e.EngResultsH2T, r.H2CostH2T, r.NPPShareH2T}}) {
        if (!m.selected(o.f)) continue;
        const std::string what = "hydrogen cost of " + std::string(tag(o.f));
        for (const auto* part : {&o.own.Debt, &o.own.Equity, &o.own.Consum, &o.own.OM, &o.own.Refurb, &o.own.Decom})
            ASSERT_TRUE(part->has_value()) << what;
        // Result 15 is the engine's own total. It has to equal the six own parts plus the whole
        // NPP share.
        expectSum(o.engine[15], {*o.own.Debt, *o.own.Equity, *o.own.Consum, *o.own.OM, *o.own.Refurb,
                                 *o.own.Decom, o.share.Total},
                  what);
        EXPECT_GT(hydrogenCostOf(m, o.f), 0.0f) << what;
    }

    const H2CostParts& n = r.H2CostNPP;
    // Takes a pointer to a member, so one lambda adds up the same part over the three shares.
    // Unselected facilities are not skipped here, unlike in the loop above.
    auto shares = [&](float EnergyCostParts::*field) {
        return sumOf({r.NPPShareH2S.*field, r.NPPShareZ2IZ.*field, r.NPPShareH2T.*field});
    };
    EXPECT_FLOAT_EQ(valueOr0(n.Debt), shares(&EnergyCostParts::Debt));
    EXPECT_FLOAT_EQ(valueOr0(n.Equity), shares(&EnergyCostParts::Equity));
    EXPECT_FLOAT_EQ(valueOr0(n.OM), shares(&EnergyCostParts::OM));
    EXPECT_FLOAT_EQ(valueOr0(n.Refurb), shares(&EnergyCostParts::Refurb));
    EXPECT_FLOAT_EQ(valueOr0(n.Decom), shares(&EnergyCostParts::Decom));
    EXPECT_FLOAT_EQ(valueOr0(n.Fuel), shares(&EnergyCostParts::Fuel));
    EXPECT_FLOAT_EQ(valueOr0(n.Consum), shares(&EnergyCostParts::Consum));

    if (m.selected(Facility::NPP)) {
        EXPECT_GT(r.ThermCost.Total, 0.0f);
        EXPECT_GT(r.ElecCost.Total, 0.0f);
    }
    EXPECT_TRUE(std::isfinite(m.bp.ByProductCredit));
}

}  // namespace ovix::test
