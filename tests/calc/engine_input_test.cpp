// Engine input preparation: rates, O&M, refurbishment and decommissioning
// series, the NPP's electricity shared out, the write-backs into the case,
// and the cases refused before any engine runs. Expected numbers are worked
// out by hand beside each case.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "calc/engine_input.h"
#include "calc/run_cases.h"
#include "model/case_model.h"
#include "files/chronology_section.h"

namespace ovix {
namespace {

// Runs the builder of any facility; the arrays every engine takes.
FacilityEngineArrays buildFor(CaseModel& m, Facility f, YearTable* decomElec = nullptr) {
    if (f == Facility::NPP) {
        NppEngineInput in;
        BuildEngineInputNPP(m, in);
        if (decomElec) *decomElec = in.EngDecomElecCost;
        return in;
    }
    H2EngineInput in;
    BuildEngineInputH2(m, f, in);
    return in;
}

TEST(EngineRate, NominalRatesBecomeRealOnesAndRealRatesPass) {
    struct C {
        int useReal;
        float rate, infl, expected;
        const char* why;
    } cases[] = {
        {0, 0.08f, 0.03f, 0.0485437f, "(0.08 - 0.03) / 1.03"},
        {0, 0.02f, 0.03f, 0.0f, "below inflation"},
        {0, 0.03f, 0.03f, 0.0f, "equal to inflation"},
        {0, 0.30f, 0.03f, 0.2621359f, "a tax rate: (0.30 - 0.03) / 1.03"},
        {1, 0.08f, 0.03f, 0.08f, "real rates pass unchanged"},
        {1, 0.30f, 0.03f, 0.30f, "a real tax rate passes unchanged"},
    };
    for (const C& c : cases) {
        GeneralFinance g;
        g.UseRealRates = c.useReal;
        g.InflRate = c.infl;
        EXPECT_NEAR(EngineRate(c.rate, g), c.expected, 1e-7f) << c.why;
    }
}

TEST(EngineInput, TheTaxRateIsConvertedAndTheEquityShareIsNot) {
    // Small case: nominal, discount 8 %, inflation 3 %. Z2IZ borrowing 9 %,
    // equity 40 %, return 11 %, tax 25 %; NPP borrowing 10 %, equity 30 %,
    // return 12 %, tax 30 %.
    auto m = test::smallFourFacilityCase();
    H2EngineInput z;
    BuildEngineInputH2(*m, Facility::Z2IZ, z);
    const float zExpected[] = {0.0485437f /*(0.08-0.03)/1.03*/, 0.0582524f /*0.06/1.03*/, 0.4f,
                               0.0776699f /*0.08/1.03*/, 0.2135922f /*0.22/1.03*/};
    for (int k = 1; k <= 5; ++k) EXPECT_NEAR(z.rates[k], zExpected[k - 1], 1e-6f) << k;

    NppEngineInput n;
    BuildEngineInputNPP(*m, n);
    // The NPP's order: discount, borrowing, tax, equity share, return on equity.
    const float nExpected[] = {0.0485437f, 0.0679612f /*0.07/1.03*/, 0.2621359f /*0.27/1.03*/, 0.3f,
                               0.0873786f /*0.09/1.03*/};
    for (int k = 1; k <= 5; ++k) EXPECT_NEAR(n.rates[k], nExpected[k - 1], 1e-6f) << k;
}

// Each engine takes the depreciation period within its facility's operating
// period, as the case reader gives it: one from 1 to the period stays, 0 or
// one above it follows from the period (3 years of operation: 3; H2T's 2: 2).
// The case keeps the period it was given.
TEST(EngineInput, TheDepreciationPeriodIsTakenWithinTheOperatingPeriod) {
    struct C {
        std::int32_t held;
        std::int32_t npp, z2iz, h2t;
    } cases[] = {{2, 2, 2, 2}, {3, 3, 3, 2}, {0, 3, 3, 2}, {20, 3, 3, 2}, {201, 3, 3, 2}};
    for (const C& c : cases) {
        auto m = test::smallFourFacilityCase();
        m->gen.DepPeriod = c.held;
        for (Facility f : kAllFacilities) (*m)[f].fin.DepPeriod = c.held;
        EXPECT_FALSE(EngineInputRefusal(*m, Facility::NPP)) << c.held;
        NppEngineInput n;
        BuildEngineInputNPP(*m, n);
        H2EngineInput z, t;
        BuildEngineInputH2(*m, Facility::Z2IZ, z);
        BuildEngineInputH2(*m, Facility::H2T, t);
        EXPECT_EQ(n.years[7], c.npp) << c.held;
        EXPECT_EQ(z.years[5], c.z2iz) << c.held;
        EXPECT_EQ(t.years[5], c.h2t) << c.held;
        EXPECT_EQ(m->gen.DepPeriod, c.held);
        EXPECT_EQ((*m)[Facility::Z2IZ].fin.DepPeriod, c.held);
    }
}

TEST(EngineInput, OMYearSplitsRefurbishmentAndScalesEnergyHeadsByTheLoad) {
    // Heads: refurbishment 5, other O&M 100, thermal energy 40, electricity
    // 60; generation plant of 2 units at capacity 90 %, availability 100 %.
    //   Z2IZ: O&M = 100 x 2 + (40 + 60) x 0.9 = 290, refurbishment = 5 x 2 = 10.
    //   H2S:  O&M = 100 + (40 + 60) x 0.9 = 190, refurbishment = 5 (no units).
    struct C {
        Facility f;
        float om, refurb;
    } cases[] = {{Facility::Z2IZ, 290, 10}, {Facility::H2S, 190, 5}, {Facility::H2T, 190, 5}};
    for (const C& c : cases) {
        auto m = test::smallFourFacilityCase();
        OMCostData& om = (*m)[c.f].om;
        om.NOMHeads[1] = 4;
        om.OMHeadCost(1, 1) = 5;
        om.OMHeadCost(1, 2) = 100;
        om.OMHeadCost(1, 3) = 40;
        om.OMHeadCost(1, 4) = 60;
        H2EngineInput in;
        BuildEngineInputH2(*m, c.f, in);
        EXPECT_FLOAT_EQ(in.EngOMCost[1], c.om) << tag(c.f);
        EXPECT_FLOAT_EQ(in.EngRefurbCost[1], c.refurb) << tag(c.f);
    }
}

TEST(EngineInput, AYearWithFewerThanTwoHeadsHasNoOM) {
    auto m = test::smallFourFacilityCase();
    OMCostData& om = (*m)[Facility::Z2IZ].om;
    om.NOMHeads[2] = 1;
    H2EngineInput in;
    BuildEngineInputH2(*m, Facility::Z2IZ, in);
    EXPECT_EQ(in.EngOMCost[2], 0.0f);
}

// A year whose heads were all deleted holds no head, whatever a slot of it
// still holds: it gives its engine no refurbishment and no O&M, as a year
// that never had the head does.
TEST(EngineInput, AYearWithoutHeadsTakesNoHeadFromItsSlots) {
    for (Facility f : kAllFacilities) {
        auto never = test::smallFourFacilityCase();
        auto stale = test::smallFourFacilityCase();
        for (auto* m : {never.get(), stale.get()}) {
            OMCostData& om = (*m)[f].om;
            om.NOMHeads[2] = 0;
            om.OMYearCost[2] = 0;
            for (Utility u : kAllUtilities) om.OMYearCostUtil[u][2] = 0;
        }
        OMCostData& om = (*stale)[f].om;
        om.OMHeadCost(2, 1) = 5e7f;
        om.OMHeadCost(2, 2) = 300;
        om.OMHeadCostUtil[kElec](2, 1) = 5e7f;
        if (f == Facility::NPP) {
            NppEngineInput a, b;
            BuildEngineInputNPP(*never, a);
            BuildEngineInputNPP(*stale, b);
            EXPECT_EQ(b.EngRefurbCost[2], 0.0f);
            EXPECT_EQ(b.EngOMCost[2], 0.0f);
            EXPECT_EQ(b.EngRefurbElecCost[2], 0.0f);
            EXPECT_EQ(b.EngOMElecCost[2], 0.0f);
            EXPECT_EQ(b.EngRefurbCost, a.EngRefurbCost);
            EXPECT_EQ(b.EngOMCost, a.EngOMCost);
        } else {
            H2EngineInput a, b;
            BuildEngineInputH2(*never, f, a);
            BuildEngineInputH2(*stale, f, b);
            EXPECT_EQ(b.EngRefurbCost[2], 0.0f) << tag(f);
            EXPECT_EQ(b.EngOMCost[2], 0.0f) << tag(f);
            EXPECT_EQ(b.EngRefurbCost, a.EngRefurbCost) << tag(f);
        }
    }
}

TEST(EngineInput, DecommissioningStartsAfterOperationAndCooling) {
    // Operating 30 years, cooling 2, decommissioning 5: the start of
    // decommissioning is 32 years after the start of operation, so positions
    // 1-32 hold 0 and 33-37 the decommissioning years 1-5 (here 1, 2, ..., 5
    // per unit: x 2 for the 2-unit plants, as entered for storage).
    struct C {
        Facility f;
        float units;
    } cases[] = {{Facility::NPP, 2}, {Facility::Z2IZ, 2}, {Facility::H2S, 1}, {Facility::H2T, 1}};
    for (const C& c : cases) {
        auto m = test::smallFourFacilityCase();
        TimeSchedule& ts = (*m)[c.f].ts;
        ts.StartConstYr = 2030;
        ts.ConstPeriod = 2;
        ts.OperPeriod = 30;
        ts.CoolBeforeDecomPeriod = 2;
        ts.DecomPeriod = 5;
        ASSERT_TRUE(DeriveEventYears(ts));
        DecomCostData& d = (*m)[c.f].decom;
        for (int y = 1; y <= 5; ++y) d.DecomYearCost[y] = d.DecomYearCostUtil[kElec][y] = static_cast<float>(y);
        YearTable decomElec;
        const FacilityEngineArrays e = buildFor(*m, c.f, &decomElec);
        for (int i = 1; i <= 32; ++i) EXPECT_EQ(e.EngDecomCost[i], 0.0f) << tag(c.f) << " " << i;
        for (int y = 1; y <= 5; ++y) EXPECT_FLOAT_EQ(e.EngDecomCost[32 + y], y * c.units) << tag(c.f) << " " << y;
        EXPECT_EQ(e.EngDecomCost[38], 0.0f);
        if (c.f == Facility::NPP) {
            for (int y = 1; y <= 5; ++y) EXPECT_FLOAT_EQ(decomElec[32 + y], y * c.units);
        }
    }
}

TEST(EngineInput, NppElectricityGoesToGenerationThenStorageThenTransport) {
    // The NPP delivers S MWe (one unit, both factors 1); the generation plant
    // needs 100 MWe at a load of 1 (capacity and availability 100 %), storage
    // 10 and transport 5. kWh a year = MW x 1000 x 8760. A facility gets its
    // demand only when S is greater than the demand of it and those before
    // it; equality leaves the later ones what is left.
    struct C {
        float supply;
        double z2iz, h2s, h2t;
    } cases[] = {
        {100, 876.0e6, 0, 0},            // supply equals the plant's demand: it takes all, storage 0
        {105, 876.0e6, 43.8e6, 0},       // storage gets the 5 MWe left
        {110, 876.0e6, 87.6e6, 0},       // storage's demand exactly met, nothing left for transport
        {112, 876.0e6, 87.6e6, 17.52e6}, // transport gets the 2 MWe left
        {150, 876.0e6, 87.6e6, 43.8e6},  // everyone fully served
        {60, 525.6e6, 0, 0},             // short: the plant takes the NPP's whole 60 MWe
    };
    for (const C& c : cases) {
        auto m = test::smallFourFacilityCase();
        m->techNPP.Units = 1;
        m->techNPP.CapacityFactor = m->techNPP.AvailFactor = 1;
        m->techNPP.MaxElecGen = c.supply;
        m->techZ2IZ.Units = 1;
        m->techZ2IZ.CapacityFactor = m->techZ2IZ.AvailFactor = 100;
        m->techZ2IZ.ElecDemand = 100;
        m->techH2S.ElecDemand = 10;
        m->techH2T.ElecDemand = 5;
        H2EngineInput z2iz, h2s, h2t;
        BuildEngineInputH2(*m, Facility::Z2IZ, z2iz);
        BuildEngineInputH2(*m, Facility::H2S, h2s);
        BuildEngineInputH2(*m, Facility::H2T, h2t);
        EXPECT_NEAR(z2iz.ElecFromNPP, c.z2iz, c.z2iz * 1e-7) << c.supply;
        EXPECT_NEAR(h2s.ElecFromNPP, c.h2s, c.h2s * 1e-7 + 1) << c.supply;
        EXPECT_NEAR(h2t.ElecFromNPP, c.h2t, c.h2t * 1e-7 + 1) << c.supply;
    }
}

TEST(EngineInput, HeatFromTheNppFollowsThePlantsLoadExceptForTransport) {
    // Load 0.9 (capacity 90 %, availability 100 %). Plant: 50 MWth x 2 units x
    // 8,760,000 x 0.9 = 788,400,000 kWh; storage 4 MWth x 8,760,000 x 0.9 =
    // 31,536,000; transport 3 MWth x 8,760,000 = 26,280,000 (not scaled).
    auto m = test::smallFourFacilityCase();
    m->techH2S.HeatDemand = 4;
    m->techH2T.HeatDemand = 3;
    H2EngineInput z2iz, h2s, h2t;
    BuildEngineInputH2(*m, Facility::Z2IZ, z2iz);
    BuildEngineInputH2(*m, Facility::H2S, h2s);
    BuildEngineInputH2(*m, Facility::H2T, h2t);
    EXPECT_FLOAT_EQ(z2iz.HeatFromNPP, 788400000.0f);
    EXPECT_FLOAT_EQ(h2s.HeatFromNPP, 31536000.0f);
    EXPECT_FLOAT_EQ(h2t.HeatFromNPP, 26280000.0f);
}

TEST(EngineInput, AwayFromTheNppNoFacilityTakesItsEnergy) {
    auto m = test::smallFourFacilityCase();
    m->techZ2IZ.Location = kAwayFromNPP;
    m->techH2S.HeatDemand = 4;
    m->techH2T.HeatDemand = 3;
    for (Facility f : {Facility::Z2IZ, Facility::H2S, Facility::H2T}) {
        H2EngineInput in;
        BuildEngineInputH2(*m, f, in);
        EXPECT_EQ(in.locationCode, 2.0f);
        EXPECT_EQ(in.HeatFromNPP, 0.0f) << tag(f);
        EXPECT_EQ(in.ElecFromNPP, 0.0f) << tag(f);
    }
}

TEST(EngineInput, AZeroCapitalCostOfThePlantIsRaisedAndKept) {
    // 0.001 per unit x 2 units reaches the engine; storage passes its 0.
    auto m = test::smallFourFacilityCase();
    (*m)[Facility::Z2IZ].cap.TotCapCost = 0;
    (*m)[Facility::H2S].cap.TotCapCost = 0;
    H2EngineInput z, s;
    BuildEngineInputH2(*m, Facility::Z2IZ, z);
    BuildEngineInputH2(*m, Facility::H2S, s);
    EXPECT_FLOAT_EQ(z.capitalCost, 0.002f);
    EXPECT_FLOAT_EQ((*m)[Facility::Z2IZ].cap.TotCapCost, 0.001f);
    EXPECT_EQ(s.capitalCost, 0.0f);
    EXPECT_EQ((*m)[Facility::H2S].cap.TotCapCost, 0.0f);
}

// Slot 1 of the empty list still holds a deleted item's figures: the engine
// gets one zero consumable and the case keeps what it held.
TEST(EngineInput, AFacilityWithoutConsumablesGetsOneZeroConsumable) {
    auto m = test::smallFourFacilityCase();
    ConsumCostData& c = (*m)[Facility::H2S].consum;
    c.NConsum = 0;
    c.ConsumDesc[1] = "Left over";
    c.ConsumInitQty[1] = 7;
    c.ConsumAdvPeriod[1] = 2;
    c.ConsumRate[1] = 3;
    c.ConsumAnnualFeed[1] = 9;
    const ConsumCostData stored = c;
    H2EngineInput in;
    BuildEngineInputH2(*m, Facility::H2S, in);
    EXPECT_EQ(in.EngConsum.NConsum, 1);
    EXPECT_EQ(in.EngConsum.ConsumAdvPeriod[1], 0.0f);
    EXPECT_EQ(in.EngConsum.ConsumRate[1], 0.0f);
    EXPECT_EQ(in.EngConsumInitQty[1], 0.0f);
    EXPECT_EQ(in.EngConsumAnnualFeed[1], 0.0f);
    EXPECT_EQ(c, stored);

    const engine::H2EngineArgs a = H2EngineArgsOf(*m, in);
    EXPECT_EQ(*a.NConsum, 1);
    EXPECT_EQ(a.ConsumAdvPeriod[0], 0.0f);
    EXPECT_EQ(a.ConsumRate[0], 0.0f);
}

TEST(EngineInput, ConsumablesAreForAllUnitsOfThePlants) {
    // 10 per unit, 2 units -> 20; storage and transport as entered.
    struct C {
        Facility f;
        float expected;
    } cases[] = {{Facility::NPP, 20}, {Facility::Z2IZ, 20}, {Facility::H2S, 10}, {Facility::H2T, 10}};
    for (const C& c : cases) {
        auto m = test::smallFourFacilityCase();
        ConsumCostData& cs = (*m)[c.f].consum;
        cs.NConsum = 1;
        cs.ConsumInitQty[1] = 10;
        cs.ConsumAnnualFeed[1] = 10;
        const FacilityEngineArrays e = buildFor(*m, c.f);
        EXPECT_FLOAT_EQ(e.EngConsumInitQty[1], c.expected) << tag(c.f);
        EXPECT_FLOAT_EQ(e.EngConsumAnnualFeed[1], c.expected) << tag(c.f);
    }
}

TEST(EngineInput, BackEndCodeOfTheNppEngine) {
    // Direct disposal (0) is the engine's code 2, reprocessing (1) its code 1.
    for (auto [option, code] : {std::pair{0, 2}, std::pair{1, 1}}) {
        auto m = test::smallFourFacilityCase();
        m->fuelBE.BackEndOption = option;
        NppEngineInput in;
        BuildEngineInputNPP(*m, in);
        EXPECT_EQ(in.EngBackEndOption, code);
        EXPECT_EQ(m->fuelBE.BackEndOption, option);
    }
}

TEST(EngineInput, NppFuelLoadsFollowUnitsCapacityAndAvailability) {
    // 1000 kg initial core and 400 kg a year; 2 units, capacity 0.9,
    // availability 0.95: x 1.71 -> 1710 and 684.
    auto m = test::smallFourFacilityCase();
    NppEngineInput in;
    BuildEngineInputNPP(*m, in);
    EXPECT_FLOAT_EQ(in.EngFuelInitialLoad[1], 1710.0f);
    EXPECT_FLOAT_EQ(in.EngFuelAnnualFeed[1], 684.0f);
}

// The engine takes each fuel type's years within the operating period (an
// end year beyond it counts as the period, then a start year beyond it as
// 1, as a case read back gives them); the case keeps the years it was given,
// so a period put right gives them back whole.
TEST(EngineInput, FuelYearsAreTakenWithinTheOperatingPeriodAndKept) {
    auto m = test::smallFourFacilityCase();
    FuelCostFEData& fe = m->fuelFE;
    fe.NFuelTypes = 3;
    const std::int32_t given[][2] = {{1, 40}, {30, 40}, {2, 3}};
    for (int t = 1; t <= 3; ++t) {
        fe.FuelStartYr[t] = given[t - 1][0];
        fe.FuelEndYr[t] = given[t - 1][1];
    }
    (*m)[Facility::NPP].ts.OperPeriod = 22;
    NppEngineInput in;
    BuildEngineInputNPP(*m, in);
    const engine::NppEngineArgs a = NppEngineArgsOf(*m, in);
    const std::int32_t used[][2] = {{1, 22}, {1, 22}, {2, 3}};
    for (int t = 1; t <= 3; ++t) {
        EXPECT_EQ(a.FuelStartYr[t - 1], used[t - 1][0]) << "type " << t;
        EXPECT_EQ(a.FuelEndYr[t - 1], used[t - 1][1]) << "type " << t;
        EXPECT_EQ(fe.FuelStartYr[t], given[t - 1][0]) << "type " << t;
        EXPECT_EQ(fe.FuelEndYr[t], given[t - 1][1]) << "type " << t;
    }
}

TEST(EngineInput, ArraysBeyondTheYearsOfThisRunHoldNothingOfAnEarlierOne) {
    auto m = test::smallFourFacilityCase();
    H2EngineInput in;
    in.EngOMCost[50] = 123;
    in.EngDecomCost[60] = 456;
    BuildEngineInputH2(*m, Facility::Z2IZ, in);
    EXPECT_EQ(in.EngOMCost[50], 0.0f);
    EXPECT_EQ(in.EngDecomCost[60], 0.0f);
}

// ---- refusals before any engine runs ----------------------------------------

struct Refusal {
    const char* name;
    Facility f;
    void (*change)(CaseModel&);
    const char* firstLine;
};

const Refusal kRefusals[] = {
    {"tax of 100 %", Facility::Z2IZ, [](CaseModel& m) { m[Facility::Z2IZ].fin.TaxRate = 1.0f; },
     "Z2IZ: the tax rate is 100 % or more."},
    {"NPP tax above 100 %", Facility::NPP, [](CaseModel& m) { m[Facility::NPP].fin.TaxRate = 1.5f; },
     "NPP: \"Tax Rate (%)\" must lie between 0 % and 100 % (150)."},
    // Rates and shares as a file may hold them: a per cent written for a
    // fraction (6 for 0.06), a huge or a negative figure.
    {"discount rate written as a per cent", Facility::NPP, [](CaseModel& m) { m.gen.DiscRate = 6; },
     "NPP: \"Discount rate %\" must lie above -100 % and at most 100 % (600): it is set on the main page, in the "
     "box \"Discount rate\" of \"Finance Details\"."},
    // Discounting at -100 % divides by 1 - 1 = 0.
    {"discount rate of -100 %", Facility::Z2IZ, [](CaseModel& m) { m.gen.DiscRate = -1; },
     "Z2IZ: \"Discount rate %\" must lie above -100 % and at most 100 % (-100): it is set on the main page, in the "
     "box \"Discount rate\" of \"Finance Details\"."},
    {"inflation rate of -5", Facility::Z2IZ, [](CaseModel& m) { m.gen.InflRate = -5; },
     "Z2IZ: \"Inflation rate %\" must lie between -100 % and 100 % (-500)."},
    {"borrowing interest of 1e9", Facility::H2S, [](CaseModel& m) { m[Facility::H2S].fin.BorrowInt = 1e9f; },
     "H2S: \"Borrowing interest (%)\" must lie between -100 % and 100 % (1E+11)."},
    {"negative tax rate", Facility::H2T, [](CaseModel& m) { m[Facility::H2T].fin.TaxRate = -0.05f; },
     "H2T: \"Tax Rate (%)\" must lie between 0 % and 100 % (-5)."},
    {"equity share above 100 %", Facility::NPP, [](CaseModel& m) { m[Facility::NPP].fin.EquityShare = 1.2f; },
     "NPP: \"Equity %\" must lie between 0 % and 100 % (120)."},
    {"negative equity share", Facility::Z2IZ, [](CaseModel& m) { m[Facility::Z2IZ].fin.EquityShare = -0.3f; },
     "Z2IZ: \"Equity %\" must lie between 0 % and 100 % (-30)."},
    {"tax of 99 % with 2 % deflation: (0.99 + 0.02) / 0.98 > 1", Facility::H2T,
     [](CaseModel& m) {
         m.gen.InflRate = -0.02f;
         m[Facility::H2T].fin.TaxRate = 0.99f;
     },
     "H2T: the tax rate converted to a real rate with the inflation rate is 100 % or more."},
    // A figure of the output at 0 is named with where it is set.
    {"no capacity factor", Facility::NPP, [](CaseModel& m) { m.techNPP.CapacityFactor = 0; },
     "NPP: the thermal output (capacity factor x thermal power x number of units) is zero or negative.\r"
     "\"Capacity factor (%)\" of NPP is 0. It is set on the screen \"Technical Details of facilities for "
     "nuclear hydrogen generation\" (the menu \"Additional inputs\", \"Technical Details\", \"Nuclear Power "
     "Plant\", or \"Edit\" in the row \"Number of units\" of NPP on the main page), in its row of \"Technical "
     "Parameters of NPP\"."},
    {"no thermal power", Facility::NPP, [](CaseModel& m) { m.techNPP.ThermalPower = 0; },
     "NPP: the thermal output (capacity factor x thermal power x number of units) is zero or negative.\r"
     "\"Rated Thermal Power (MWth/unit)\" of NPP is 0. It is set on the screen \"Technical Details of facilities for "
     "nuclear hydrogen generation\" (the menu \"Additional inputs\", \"Technical Details\", \"Nuclear Power "
     "Plant\", or \"Edit\" in the row \"Number of units\" of NPP on the main page), in its row of \"Technical "
     "Parameters of NPP\"."},
    {"no units", Facility::NPP, [](CaseModel& m) { m.techNPP.Units = 0; },
     "NPP: the thermal output (capacity factor x thermal power x number of units) is zero or negative.\r"
     "\"Number of nuclear power generating units in plant\" of NPP is 0. It is set on the main page, in the row "
     "\"Number of units\" of NPP, or on the screen \"Technical Details of facilities for nuclear hydrogen "
     "generation\" (the menu \"Additional inputs\", \"Technical Details\", \"Nuclear Power Plant\", or \"Edit\" in "
     "that row), in its box in \"Nuclear Power Plant Details\"."},
    {"no availability", Facility::NPP, [](CaseModel& m) { m.techNPP.AvailFactor = 0; },
     "NPP: the availability factor is zero or negative.\r"
     "\"Availability factor (%)\" of NPP is 0. It is set on the screen \"Technical Details of facilities for "
     "nuclear hydrogen generation\" (the menu \"Additional inputs\", \"Technical Details\", \"Nuclear Power "
     "Plant\", or \"Edit\" in the row \"Number of units\" of NPP on the main page), in its row of \"Technical "
     "Parameters of NPP\"."},
    {"NPP not operating", Facility::NPP, [](CaseModel& m) { m[Facility::NPP].ts.OperPeriod = 0; },
     "NPP: the operating period is zero or negative."},
    {"no rated output", Facility::Z2IZ, [](CaseModel& m) { m.techZ2IZ.RatedAnnualProd = 0; },
     "Z2IZ: the hydrogen output of Z2IZ (capacity factor x rated annual production x availability factor x "
     "number of units) is zero or negative.\r\"Rated annual hydrogen generation (kg/unit)\" of Z2IZ is 0. It is "
     "set on the screen \"Technical Details of facilities for nuclear hydrogen generation\" (the menu \"Additional "
     "inputs\", \"Technical Details\", \"Hydrogen Generation Plant\", or \"Edit\" in the row \"Number of units\" "
     "of Z2IZ on the main page), in its row of the grid in \"H2 Generation Plant details\"."},
    // The plant's figure, which the storage takes its hydrogen from.
    {"storage of a plant without output", Facility::H2S, [](CaseModel& m) { m.techZ2IZ.AvailFactor = 0; },
     "H2S: the hydrogen output of Z2IZ (capacity factor x rated annual production x availability factor x "
     "number of units) is zero or negative.\r\"Unit availability factor (%)\" of Z2IZ is 0. It is set on the "
     "screen \"Technical Details of facilities for nuclear hydrogen generation\" (the menu \"Additional inputs\", "
     "\"Technical Details\", \"Hydrogen Generation Plant\", or \"Edit\" in the row \"Number of units\" of Z2IZ on "
     "the main page), in its row of the grid in \"H2 Generation Plant details\"."},
    {"storage not operating", Facility::H2S, [](CaseModel& m) { m[Facility::H2S].ts.OperPeriod = -1; },
     "H2S: the operating period is zero or negative."},
    {"11 construction years", Facility::Z2IZ, [](CaseModel& m) { m[Facility::Z2IZ].ts.ConstPeriod = 11; },
     "Z2IZ: the construction period (11 years) must be 1 to 10 years, and the operating, cooling and "
     "decommissioning periods (3, 0 and 1 years) none negative and together at most 100 years."},
    {"101 years of operation to closure", Facility::H2T,
     [](CaseModel& m) { m[Facility::H2T].ts.DecomPeriod = 99; },
     "H2T: the construction period (1 years) must be 1 to 10 years, and the operating, cooling and "
     "decommissioning periods (2, 0 and 99 years) none negative and together at most 100 years."},
    {"schedule years beyond the tables", Facility::Z2IZ,
     [](CaseModel& m) { m[Facility::Z2IZ].ts.SiteClosureYr = 2032 + 100; },
     "Z2IZ: the time schedule has 101 years from the start of operation or decommissioning to the site closure; "
     "at most 100 are possible."},
    {"construction years of the schedule", Facility::NPP,
     [](CaseModel& m) { m[Facility::NPP].ts.StartConstYr = 2020; },
     "NPP: the time schedule has 12 years from the start of construction to the start of operation; at most 10 are "
     "possible."},
    {"11 O&M heads", Facility::H2S, [](CaseModel& m) { m[Facility::H2S].om.NOMHeads[2] = 11; },
     "H2S: O&M year 2 has 11 heads; at most 10 are possible."},
    {"6 consumables", Facility::Z2IZ, [](CaseModel& m) { m[Facility::Z2IZ].consum.NConsum = 6; },
     "Z2IZ: the number of consumables (6) must be 0 to 5."},
    {"6 fuel types", Facility::NPP, [](CaseModel& m) { m.fuelFE.NFuelTypes = 6; },
     "NPP: the number of fuel types (6) must be 0 to 5."},
    {"fuel years before the engine's", Facility::NPP, [](CaseModel& m) { m.fuelFE.FuelStartYr[1] = -1; },
     "NPP: the years of fuel type 1 (-1 to 3) must lie within 0 to 200."},
    {"201 repayment years", Facility::H2T, [](CaseModel& m) { m[Facility::H2T].fin.BorrowRepayYrs = 201; },
     "H2T: the repayment period of the borrowing (201 years) is more than 200 years."},
    // Borrowed capital over no repayment years would never be repaid.
    {"borrowings repaid over 0 years", Facility::H2S,
     [](CaseModel& m) {
         m[Facility::H2S].fin.EquityShare = 0.25f;
         m[Facility::H2S].fin.BorrowRepayYrs = 0;
     },
     "H2S: \"Return period (yrs)\" of the market borrowings is 0 years while 75 % of the base cost is borrowed "
     "(equity share 25 %): nothing of the borrowings would be repaid, and the cost of the debt would come out "
     "negative.\rThe period is set on the screen \"Details of Capital Cost of Hydrogen Storage Plant\" (the menu "
     "\"Additional inputs\", \"Cost Components\", \"Capital Cost\", \"Hydrogen Storage Facility\"), in the box "
     "\"Return period (yrs)\" under \"Market Borrowings\" of \"Finance Options of Base Cost\": 1 to 200 years are "
     "taken there."},
    // Nominal rates made real: (x - i) / (1 + i) divides by 0 at i = -100 %.
    {"nominal rates beside an inflation of -100 %", Facility::NPP,
     [](CaseModel& m) {
         m.gen.UseRealRates = 0;
         m.gen.DiscRate = 0.08f;
         m.gen.InflRate = -1;
     },
     "NPP: With nominal rates (\"Use \"Real\" rates\" unticked) the discount rate (8 %) and the inflation rate "
     "(-100 %) give no real discount rate: the real rate is (discount rate - inflation rate) / (1 + inflation "
     "rate), and 1 + inflation rate is 0. Both are set on the main page, in the boxes \"Discount rate\" and "
     "\"Inflation rate\" of \"Finance Details\"."},
};

TEST(EngineInputRefusal, NamesTheFacilityAndTheEntry) {
    for (const Refusal& r : kRefusals) {
        auto m = test::smallFourFacilityCase();
        ASSERT_FALSE(EngineInputRefusal(*m, r.f)) << r.name;
        r.change(*m);
        const auto why = EngineInputRefusal(*m, r.f);
        ASSERT_TRUE(why) << r.name;
        const std::string tagText(tag(r.f));
        EXPECT_EQ(*why, std::string(r.firstLine) + "\r\rNo cost of " + tagText +
                            " can be calculated with it.\rPlease correct the entry and run again.")
            << r.name;
    }
}

TEST(EngineInputRefusal, LimitsThemselvesPass) {
    // 10 construction years, 100 years from operation to closure, 5
    // consumables and fuel types, 200 years of depreciation and repayment.
    auto m = test::smallFourFacilityCase();
    TimeSchedule& ts = (*m)[Facility::NPP].ts;
    ts.StartConstYr = 2030;
    ts.ConstPeriod = 10;
    ts.OperPeriod = 90;
    ts.CoolBeforeDecomPeriod = 5;
    ts.DecomPeriod = 5;
    ASSERT_TRUE(DeriveEventYears(ts));
    (*m)[Facility::NPP].consum.NConsum = 5;
    m->fuelFE.NFuelTypes = 5;
    for (int t = 1; t <= 5; ++t) {
        m->fuelFE.FuelStartYr[t] = 1;
        m->fuelFE.FuelEndYr[t] = 90;
    }
    m->gen.DepPeriod = 200;
    (*m)[Facility::NPP].fin.BorrowRepayYrs = 200;
    (*m)[Facility::NPP].fin.TaxRate = 0.999f;
    EXPECT_FALSE(EngineInputRefusal(*m, Facility::NPP));

    // Rates of -100 % and 100 %, shares of 0 % and 100 %, a tax rate of 0 %.
    for (float share : {0.0f, 1.0f}) {
        auto r = test::smallFourFacilityCase();
        r->gen.UseRealRates = 1;
        r->gen.DiscRate = 1;
        r->gen.InflRate = -1;
        (*r)[Facility::H2S].fin.BorrowInt = -1;
        (*r)[Facility::H2S].fin.TaxRate = 0;
        (*r)[Facility::H2S].fin.EquityShare = share;
        EXPECT_FALSE(EngineInputRefusal(*r, Facility::H2S)) << share;
    }
}

TEST(EngineInput, NonFiniteProductsAreNamed) {
    // 3e38 per unit x 2 units is beyond a 4-byte real.
    auto m = test::smallFourFacilityCase();
    (*m)[Facility::NPP].cap.TotCapCost = 3e38f;
    NppEngineInput in;
    BuildEngineInputNPP(*m, in);
    const auto why = NonFiniteEngineInput(*m, in);
    ASSERT_TRUE(why);
    EXPECT_EQ(*why,
              "The cost of NPP could not be computed: the capital cost of all units is not a finite number.\r\r"
              "No cost of NPP is reported. Please check the entries of NPP.");

    auto z = test::smallFourFacilityCase();
    (*z)[Facility::Z2IZ].om.OMHeadCost(1, 2) = 3e38f;
    H2EngineInput zin;
    BuildEngineInputH2(*z, Facility::Z2IZ, zin);
    ASSERT_TRUE(NonFiniteEngineInput(*z, zin));
    EXPECT_NE(NonFiniteEngineInput(*z, zin)->find("the O&M cost is not a finite number"), std::string::npos);
}

}  // namespace
}  // namespace ovix
