// NPP levelised-cost core: worked cases, the branches on eta and h, and the
// invariants that hold for every call.
#include <array>
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "engine_cases.h"
#include "near.h"
#include "nuclear/npp_core.h"

namespace ovix::nuclear {
namespace {

using test::NppCase;

// Result indexes (0-based) of the 16 results.
constexpr int kElec = 0;    // LUEC_E_1..7 at 0..6
constexpr int kHeat = 7;    // OLD_LTEC_1..7 at 7..13
constexpr int kElecTotal = 14;
constexpr int kHeatTotal = 15;

NppOutcome run(const NppCase& c) {
    int32_t idc = 3;
    NppOutcome out = CalcUnitCostsNPP(c.inputs(), idc);
    EXPECT_EQ(idc, 1);
    return out;
}

double sum(const std::array<float, 16>& r, int first) { return std::accumulate(&r[first], &r[first + 7], 0.0); }

void expectZeros(const NppOutcome& out, int first, int count) {
    for (int k = first; k < first + count; ++k) EXPECT_EQ(out.results[k], 0.0f) << "result " << k + 1;
}

TEST(NppCore, ConsumablesOnlyCase) {
    // S_cons = 100 (first purchase) + 2 * 100 (one a year) = 300; E = 8,760,000 kWh,
    // PV_E = 17,520,000; OLD_LTEC = 300 / 17,520,000; Z = 0.5 * 17,520,000 * 0.5, so
    // LUEC_E = (300 - 0.5 * 300) / Z = 300 / 8,760,000.
    const NppOutcome out = run(test::consumablesOnlyNppCase());
    ASSERT_TRUE(out.computed()) << out.note;
    EXPECT_REL(out.results[kHeat + 6], 300 / 17.52e6);
    EXPECT_REL(out.results[kHeatTotal], 300 / 17.52e6);
    EXPECT_REL(out.results[kElec + 6], 300 / 8.76e6);
    EXPECT_REL(out.results[kElecTotal], 300 / 8.76e6);
    for (int k : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12}) EXPECT_EQ(out.results[k], 0.0f) << "result " << k + 1;
}

TEST(NppCore, CapitalAndOMCase) {
    // C = 1000 all spent in year 1 (N1 = 1), 40 % of it on electricity (g = 0.4), e = 1,
    // r = T = 0, N2 = 2, O&M 10 a year of which 4 electricity; P = a = 1, eta = h = 0.5.
    NppCase c;
    c.totalCC = 1000;
    c.costFracElec = {0.4f};
    c.sizeYears();
    c.om = {10, 10};
    c.omElec = {4, 4};
    // Heat: PV_OMh = 2 * 6 = 12; the heat-related overnight total Ch = 600 takes the
    // heat fraction 0.6 again in the equity outlay: EqH = 600 * 0.6 = 360; no loans.
    // OLD_LTEC = (12 + 360) / 17.52e6.
    // Whole plant: PV_OM = 20, EqW = 1000, Tot_W = 1020; Z = 4.38e6;
    // LUEC_E = (1020 - 0.5 * 372) / Z = 834 / Z, with O&M (20 - 6) / Z and equity (1000 - 180) / Z.
    const NppOutcome out = run(c);
    ASSERT_TRUE(out.computed()) << out.note;
    EXPECT_REL(out.results[kHeat + 1], 12 / 17.52e6);
    EXPECT_REL(out.results[kHeat + 3], 360 / 17.52e6);
    EXPECT_REL(out.results[kHeatTotal], 372 / 17.52e6);
    EXPECT_REL(out.results[kElec + 1], 14 / 4.38e6);
    EXPECT_REL(out.results[kElec + 3], 820 / 4.38e6);
    EXPECT_REL(out.results[kElecTotal], 834 / 4.38e6);
    EXPECT_EQ(out.results[kElec + 4], 0.0f);  // no debt with e = 1
}

TEST(NppCore, FuelCase) {
    // One fuel type, r = 0: first core 10 kg at 4 a kg = 40; reloads of 5 kg in years 1 and 2 = 40;
    // direct disposal with Ls = Lw = 0 at 1 + 1 a kg: 2 * 5 * 2 + 10 * 2 = 40. Fuel = 120.
    NppCase c = test::consumablesOnlyNppCase();
    c.addFuel({.start = 1, .end = 2, .load = 10, .feed = 5, .purch = 1, .conv = 1, .enr = 1, .fab = 1});
    c.spentFuelTrans = 1;
    c.wasteDisposal = 1;
    const NppOutcome out = run(c);
    ASSERT_TRUE(out.computed()) << out.note;
    EXPECT_REL(out.results[kHeat], 120 / 17.52e6);
    EXPECT_REL(out.results[kElec], 60 / 4.38e6);
    EXPECT_REL(out.results[kHeatTotal], 420 / 17.52e6);
    EXPECT_REL(out.results[kElecTotal], 210 / 4.38e6);
}

TEST(NppCore, ComponentsSumToTheTotals) {
    NppCase reprocessing = test::fullNppCase();
    reprocessing.backEndCode = 1;
    for (const NppCase& c : {test::fullNppCase(), reprocessing, test::consumablesOnlyNppCase()}) {
        const NppOutcome out = run(c);
        ASSERT_TRUE(out.computed()) << out.note;
        EXPECT_REL(sum(out.results, kElec), out.results[kElecTotal]);
        EXPECT_REL(sum(out.results, kHeat), out.results[kHeatTotal]);
    }
}

TEST(NppCore, FuelAndConsumablesCostTheElectricityAsTheHeatOverEta) {
    const NppCase c = test::fullNppCase();
    const NppOutcome out = run(c);
    ASSERT_TRUE(out.computed()) << out.note;
    // (1 - h) X / ((1 - h) PV_E eta) = (X / PV_E) / eta for fuel (1) and consumables (7).
    EXPECT_REL(out.results[kElec], out.results[kHeat] / c.thermalEff);
    EXPECT_REL(out.results[kElec + 6], out.results[kHeat + 6] / c.thermalEff);
}

TEST(NppCore, BranchesOnEfficiencyAndHeatShare) {
    const NppCase base = test::fullNppCase();
    const NppOutcome both = run(base);
    ASSERT_TRUE(both.computed());

    // eta = 0: no electricity; the heat does not depend on eta.
    NppCase noEff = base;
    noEff.thermalEff = 0;
    const NppOutcome heatOnly = run(noEff);
    expectZeros(heatOnly, kElec, 7);
    EXPECT_EQ(heatOnly.results[kElecTotal], 0.0f);
    for (int k : {7, 8, 9, 10, 11, 12, 13, kHeatTotal}) {
        EXPECT_EQ(heatOnly.results[k], both.results[k]) << "result " << k + 1;
    }

    // h = 1 (all heat to hydrogen): no electricity either, the heat still priced.
    NppCase allHeat = base;
    allHeat.heatShareH2 = 1;
    const NppOutcome allHeatOut = run(allHeat);
    ASSERT_TRUE(allHeatOut.computed());
    expectZeros(allHeatOut, kElec, 7);
    EXPECT_EQ(allHeatOut.results[kElecTotal], 0.0f);
    EXPECT_EQ(allHeatOut.results[kHeatTotal], both.results[kHeatTotal]);

    // h = 0: no heat results; LUEC_E = Tot_W / (PV_E eta). With h > 0,
    // LUEC_E(h) (1 - h) = Tot_W / (PV_E eta) - h OLD_LTEC / eta = LUEC_E(0) - h OLD_LTEC / eta.
    NppCase noHeat = base;
    noHeat.heatShareH2 = 0;
    const NppOutcome elecOnly = run(noHeat);
    expectZeros(elecOnly, kHeat, 7);
    EXPECT_EQ(elecOnly.results[kHeatTotal], 0.0f);
    const double h = base.heatShareH2, eta = base.thermalEff;
    EXPECT_REL(both.results[kElecTotal] * (1 - h), elecOnly.results[kElecTotal] - h * both.results[kHeatTotal] / eta);
}

TEST(NppCore, EveryBackEndCodeButOneTakesDirectDisposal) {
    NppCase c = test::fullNppCase();
    c.backEndCode = 2;
    const NppOutcome direct = run(c);
    for (int32_t code : {0, 3, -1}) {
        c.backEndCode = code;
        EXPECT_EQ(run(c).results, direct.results) << "code " << code;
    }
    c.backEndCode = 1;
    const NppOutcome reprocessing = run(c);
    EXPECT_NE(reprocessing.results[kHeat], direct.results[kHeat]);
    // Only the fuel components differ.
    for (int k : {1, 2, 3, 4, 5, 6}) EXPECT_EQ(reprocessing.results[kHeat + k], direct.results[kHeat + k]);
    // A direct-disposal call after a reprocessing call gives the fresh result.
    c.backEndCode = 2;
    EXPECT_EQ(run(c).results, direct.results);
}

TEST(NppCore, DepreciationPeriodLeavesNoTraceInALaterCall) {
    NppCase shortD = test::fullNppCase();
    shortD.periodYears[6] = 10;
    const NppOutcome fresh = run(shortD);
    NppCase longD = shortD;
    longD.periodYears[6] = 60;
    const NppOutcome longOut = run(longD);
    EXPECT_NE(longOut.results[kHeat + 3], fresh.results[kHeat + 3]);
    EXPECT_EQ(run(shortD).results, fresh.results);
}

TEST(NppCore, WithoutTaxDepreciationChangesNothing) {
    NppCase c = test::fullNppCase();
    c.financeRates[2] = 0;
    const NppOutcome d20 = run(c);
    c.periodYears[6] = 7;
    const NppOutcome d7 = run(c);
    for (int k = 0; k < 16; ++k) EXPECT_REL(d7.results[k], d20.results[k]);
}

TEST(NppCore, AllEquityHasNoDebtAndNoInterestDuringConstruction) {
    NppCase c = test::fullNppCase();
    c.financeRates[3] = 1;
    const NppOutcome out = run(c);
    ASSERT_TRUE(out.computed());
    EXPECT_EQ(out.results[kElec + 4], 0.0f);
    EXPECT_EQ(out.results[kHeat + 4], 0.0f);
    // Neither the interest rate nor the repayment period matters then.
    c.financeRates[1] = 0.2f;
    c.loanRepayYears = 3;
    EXPECT_EQ(run(c).results, out.results);
}

TEST(NppCore, DecommissioningBeforeTheDecommissioningYearsCostsOnlyTheElectricity) {
    NppCase c = test::fullNppCase();
    const NppOutcome before = run(c);
    // 1e9 more in the second cooling year (position N2 + 2 = 42): the heat-related
    // decommissioning counts the decommissioning years only; the whole plant's grows
    // by 1e9 (1 + r)^(1 - 42), charged on the electricity as 1e9 / 1.05^41 / Z.
    c.decom[41] += 1.0e9f;
    const NppOutcome after = run(c);
    EXPECT_EQ(after.results[kHeat + 2], before.results[kHeat + 2]);
    double discount = 0;
    for (int j = 1; j <= 40; ++j) discount += std::pow(1.05, 1 - j);
    const double pvEnergy = 2700.0 * 8760 * 0.9 * 1000 * discount;
    const double Z = (1 - 0.3) * pvEnergy * 0.33;
    EXPECT_REL(after.results[kElec + 2] - before.results[kElec + 2], 1.0e9 / std::pow(1.05, 41) / Z);
}

TEST(NppCore, ZeroCapitalWithDebtHasNoEquityOrDebtPart) {
    NppCase c = test::fullNppCase();
    c.totalCC = 0;
    const NppOutcome out = run(c);
    ASSERT_TRUE(out.computed()) << out.note;
    for (int k : {kElec + 3, kElec + 4, kHeat + 3, kHeat + 4}) EXPECT_EQ(out.results[k], 0.0f) << k + 1;
}

TEST(NppCore, RefusedCallsReturnZerosWithTheirReason) {
    struct Case {
        const char* what;
        void (*change)(NppCase&);
        const char* note;
    } cases[] = {
        {"tax rate 1", [](NppCase& c) { c.financeRates[2] = 1; }, "tax rate"},
        {"tax rate 1.5", [](NppCase& c) { c.financeRates[2] = 1.5f; }, "tax rate"},
        {"no thermal output", [](NppCase& c) { c.thermalOutput = 0; }, "no thermal energy"},
        {"negative thermal output", [](NppCase& c) { c.thermalOutput = -5; }, "no thermal energy"},
        {"no availability", [](NppCase& c) { c.availFactor = 0; }, "no thermal energy"},
        {"no operating years",
         [](NppCase& c) {
             c.periodYears[1] = 0;
             c.sizeYears();
         },
         "no thermal energy"},
        {"21 construction years",
         [](NppCase& c) {
             c.periodYears[0] = 21;
             c.costFrac.resize(21, 0.0f);
             c.costFracElec.resize(21, 0.0f);
         },
         "Construction period 21"},
        {"201 operating years",
         [](NppCase& c) {
             c.periodYears = {3, 201, 0, 0, 5, 10, 20};
             c.sizeYears();
         },
         "Operating period 201"},
        {"201 years in all",
         [](NppCase& c) {
             c.periodYears[3] = 159;
             c.sizeYears();
         },
         "decommissioning years 201"},
        {"201 depreciation years", [](NppCase& c) { c.periodYears[6] = 201; }, "Depreciation period 201"},
        {"201 repayment years", [](NppCase& c) { c.loanRepayYears = 201; }, "Repayment period 201"},
        {"11 consumables",
         [](NppCase& c) {
             for (int k = 0; k < 6; ++k) c.addConsumable(1, 0, 1, 1);
         },
         "consumables 11"},
        {"11 fuel types",
         [](NppCase& c) {
             for (int k = 0; k < 8; ++k)
                 c.addFuel({.start = 1, .end = 2, .load = 1, .feed = 1, .purch = 1, .conv = 0, .enr = 0, .fab = 0});
         },
         "fuel types 11"},
        {"fuel used in year 201", [](NppCase& c) { c.fuelEndYr[0] = 201; }, "Fuel end year 201"},
        {"fuel used from year -1", [](NppCase& c) { c.fuelStartYr[0] = -1; }, "Fuel start year -1"},
        {"fewer fractions than years", [](NppCase& c) { c.periodYears[0] = 4; }, "Construction fractions"},
        // (1 + r)^(1 - k) divides by 0: the discount sums overflow.
        {"discount rate -1", [](NppCase& c) { c.financeRates[0] = -1; }, "discount sum"},
        // The yearly energy, 1e35 MWth x 8760 h x 1000, is beyond a 4-byte
        // real: every cost over it would come out as 0.
        {"thermal output of 1e35", [](NppCase& c) { c.thermalOutput = 1e35f; }, "discount sum"},
        {"thermal output of 3e38", [](NppCase& c) { c.thermalOutput = 3e38f; }, "discount sum"},
        // The capital with its interest during construction is beyond one.
        {"capital cost of 3.4e38", [](NppCase& c) { c.totalCC = 3.4e38f; }, "discount sum"},
    };
    for (const auto& k : cases) {
        NppCase c = test::fullNppCase();
        k.change(c);
        const NppOutcome out = run(c);
        EXPECT_NE(out.note.find(k.note), std::string::npos) << k.what << ": " << out.note;
        expectZeros(out, 0, 16);
    }
}

}  // namespace
}  // namespace ovix::nuclear
