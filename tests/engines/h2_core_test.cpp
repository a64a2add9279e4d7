// Hydrogen levelised-cost core: cases worked by hand (each derivation in the
// comment beside it), the NPP energy parts and the invariants.
#include <array>
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "engine_cases.h"
#include "hydrogen/h2_core.h"
#include "near.h"

namespace ovix::hydrogen {
namespace {

using test::H2Case;

H2Outcome run(const H2Case& c) {
    float idc = 2.0f;
    H2Outcome out = CalcUnitCostsH2(c.inputs(), idc);
    EXPECT_EQ(idc, 1.0f);
    return out;
}

// The golden case: away from the NPP (L = 2), no consumables, no refurbishment or
// decommissioning, C = 1000 spent in one construction year, all equity, i = r = 0,
// depreciation and repayment 10 years, N2 = 10, N3 = N4 = 0, H = 100 kg a year,
// O&M 10 every year.
H2Case golden(float taxRate) {
    H2Case c;
    c.financeRates[4] = taxRate;
    return c;
}

struct Expected {
    const char* what;
    H2Case c;
    std::array<double, 6> own;  // results 1..6
    double total;               // result 15
};

TEST(H2Core, CasesByHand) {
    // Common to all: PV_H = 10 * 100 = 1000 (r = 0); PV_OM = 100, so result 1 = 0.1.
    // K = C = 1000 and s = 1 (e = 1); Dcap = 10 * 0.9 * 1000 / 10 = 900; E = 1000.
    //  T = 0:   Xcap = 1000, Xop = 100: total 1.1; equity 1000 / 1000 = 1.0.
    //  T = 0.5: Xcap = (1000 - 0.5 * 900) / 0.5 = 1100: total 1.2;
    //           equity (1000 - 1 * 0.5 * 900) / 0.5 / 1000 = 1.1.
    //  T = 0.5, Nd = 20 > N2: Dep = 45 a year, 10 years count: Dcap = 450;
    //           equity (1000 - 225) / 0.5 / 1000 = 1.55, total 1.65.
    //  T = 0.5, Nd = 5 < N2: Dep = 180 in years 1..5, Dcap = 900 as with 10.
    // With debt (e = 0.5, i = 0.1, n = 2, T = 0) and 100 of refurbishment in year 3:
    //  E = 500: equity 0.5; the drawing 500 repaid as 288.095 twice: P = 500 (r = 0),
    //  I = 50 + 26.190: debt 0.576190; refurbishment 100 / 1000 = 0.1; total 1.276190.
    // One consumable, 2 units at 10 bought 1 year ahead, 3 a year (r = 0):
    //  20 + 10 * 30 = 320: consumables 0.32, total 1.42.
    // Decommissioning 50 in positions 13 and 14 after 2 cooling years (N3 = 2, N4 = 2):
    //  0.1, total 1.2.
    H2Case longDep = golden(0.5f);
    longDep.periodYears[4] = 20;
    H2Case shortDep = golden(0.5f);
    shortDep.periodYears[4] = 5;
    H2Case debt = golden(0.0f);
    debt.financeRates[1] = 0.1f;
    debt.financeRates[2] = 0.5f;
    debt.loanRepayYears = 2;
    debt.refurb[2] = 100;
    H2Case consumables = golden(0.0f);
    consumables.addConsumable(2, 1, 10, 3);
    H2Case decommissioning = golden(0.0f);
    decommissioning.periodYears[2] = 2;
    decommissioning.periodYears[3] = 2;
    decommissioning.sizeYears();
    decommissioning.decom[12] = 50;
    decommissioning.decom[13] = 50;

    const Expected cases[] = {
        {"T = 0", golden(0.0f), {0.1, 0, 1.0, 0, 0, 0}, 1.1},
        {"T = 0.5", golden(0.5f), {0.1, 0, 1.1, 0, 0, 0}, 1.2},
        {"Nd > N2", longDep, {0.1, 0, 1.55, 0, 0, 0}, 1.65},
        {"Nd < N2", shortDep, {0.1, 0, 1.1, 0, 0, 0}, 1.2},
        {"debt and refurbishment", debt, {0.1, 0, 0.5, 0.576190476, 0.1, 0}, 1.276190476},
        {"consumables", consumables, {0.1, 0, 1.0, 0, 0, 0.32}, 1.42},
        {"decommissioning after cooling", decommissioning, {0.1, 0.1, 1.0, 0, 0, 0}, 1.2},
    };
    for (const auto& e : cases) {
        const H2Outcome out = run(e.c);
        ASSERT_TRUE(out.computed()) << e.what << ": " << out.note;
        for (int k = 0; k < 6; ++k) EXPECT_REL(out.results[k], e.own[k]) << e.what << ", result " << k + 1;
        for (int k = 6; k < 14; ++k) EXPECT_EQ(out.results[k], 0.0f) << e.what << ", result " << k + 1;
        EXPECT_REL(out.results[14], e.total) << e.what;
    }
}

TEST(H2Core, DepreciationPeriodLeavesNoTraceInALaterCall) {
    H2Case longDep = golden(0.5f);
    longDep.periodYears[4] = 20;
    run(longDep);
    EXPECT_REL(run(golden(0.5f)).results[14], 1.2);
}

TEST(H2Core, NppEnergyPartsOnlyWhenCoLocated) {
    // Heat costs 0.001 m and electricity 0.001 (m + 7) per kWh for part m = 1..7;
    // 1000 kWh of heat and 500 of electricity a year for 100 kg: part m costs
    // (m + 0.5 (m + 7)) / 100 per kg; fuel (m = 1) 0.05, all seven (42 + 24.5) / 100 = 0.665.
    H2Case c = golden(0.0f);
    for (int m = 0; m < 14; ++m) c.nppCostPerKwh[m] = 0.001f * (m + 1);
    c.heatFromNpp = 1000;
    c.elecFromNpp = 500;
    c.locationCode = 1.0f;
    const H2Outcome coLocated = run(c);
    for (int m = 1; m <= 7; ++m) EXPECT_REL(coLocated.results[5 + m], (m + 0.5 * (m + 7)) / 100) << "part " << m;
    EXPECT_REL(coLocated.results[13], 0.665);
    EXPECT_REL(coLocated.results[14], 1.1 + 0.665);

    // Away from the NPP (any code but 1.0), or co-located without energy taken: no NPP parts.
    for (float code : {2.0f, 0.0f, 1.5f}) {
        c.locationCode = code;
        const H2Outcome away = run(c);
        for (int k = 6; k < 14; ++k) EXPECT_EQ(away.results[k], 0.0f) << "code " << code << ", result " << k + 1;
        EXPECT_REL(away.results[14], 1.1);
    }
    c.locationCode = 1.0f;
    c.heatFromNpp = c.elecFromNpp = 0;
    for (int k = 6; k < 14; ++k) EXPECT_EQ(run(c).results[k], 0.0f);
}

TEST(H2Core, TotalIsTheOwnPartsPlusTheNppParts) {
    const H2Outcome out = run(test::fullH2Case());
    ASSERT_TRUE(out.computed()) << out.note;
    const double own = std::accumulate(&out.results[0], &out.results[6], 0.0);
    const double npp = std::accumulate(&out.results[6], &out.results[13], 0.0);
    EXPECT_REL(out.results[13], npp);
    EXPECT_REL(out.results[14], own + npp);
}

TEST(H2Core, WithoutTaxTheCapitalPartsAreTheirPresentValues) {
    // T = 0: depreciation has no effect, whatever its period.
    H2Case c = test::fullH2Case();
    c.financeRates[4] = 0;
    const H2Outcome d15 = run(c);
    c.periodYears[4] = 3;
    const H2Outcome d3 = run(c);
    for (int k = 0; k < 15; ++k) EXPECT_REL(d3.results[k], d15.results[k]);
}

TEST(H2Core, ZeroCapitalWithDebtHasNoEquityOrDebtPart) {
    H2Case c = test::fullH2Case();
    c.capitalCost = 0;
    const H2Outcome out = run(c);
    ASSERT_TRUE(out.computed()) << out.note;
    EXPECT_EQ(out.results[2], 0.0f);
    EXPECT_EQ(out.results[3], 0.0f);
}

TEST(H2Core, RefusedCallsReturnZerosWithTheirReason) {
    struct Case {
        const char* what;
        void (*change)(H2Case&);
        const char* note;
    } cases[] = {
        {"tax rate 1", [](H2Case& c) { c.financeRates[4] = 1; }, "tax rate"},
        {"no hydrogen", [](H2Case& c) { c.h2Output = 0; }, "no hydrogen output"},
        {"negative hydrogen", [](H2Case& c) { c.h2Output = -1; }, "no hydrogen output"},
        {"no operating years",
         [](H2Case& c) {
             c.periodYears[1] = 0;
             c.sizeYears();
         },
         "no hydrogen output"},
        {"21 construction years",
         [](H2Case& c) {
             c.periodYears[0] = 21;
             c.costFrac.resize(21, 0.0f);
         },
         "Construction period 21"},
        {"201 years in all",
         [](H2Case& c) {
             c.periodYears[3] = 159;
             c.sizeYears();
         },
         "decommissioning years 201"},
        {"201 depreciation years", [](H2Case& c) { c.periodYears[4] = 201; }, "Depreciation period 201"},
        {"201 repayment years", [](H2Case& c) { c.loanRepayYears = 201; }, "Repayment period 201"},
        {"11 consumables",
         [](H2Case& c) {
             for (int k = 0; k < 6; ++k) c.addConsumable(1, 0, 1, 1);
         },
         "consumables 11"},
        {"fewer O&M years than operating years", [](H2Case& c) { c.om.pop_back(); }, "Yearly O&M"},
        // (1 + r)^(1 - k) divides by 0: the discount sums overflow.
        {"discount rate -1", [](H2Case& c) { c.financeRates[0] = -1; }, "discount sum"},
        // The hydrogen of all operating years is beyond a 4-byte real:
        // every cost over it would come out as 0.
        {"hydrogen output of 1e38", [](H2Case& c) { c.h2Output = 1e38f; }, "discount sum"},
        {"capital cost of 3.4e38", [](H2Case& c) { c.capitalCost = 3.4e38f; }, "discount sum"},
    };
    for (const auto& k : cases) {
        H2Case c = test::fullH2Case();
        k.change(c);
        const H2Outcome out = run(c);
        EXPECT_NE(out.note.find(k.note), std::string::npos) << k.what << ": " << out.note;
        for (int r = 0; r < 15; ++r) EXPECT_EQ(out.results[r], 0.0f) << k.what << ", result " << r + 1;
    }
}

}  // namespace
}  // namespace ovix::hydrogen
