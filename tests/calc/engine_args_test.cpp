// Every argument of every engine call of a run of the small four-facility
// case (tests/calc/run_cases.cpp), through stand-in engines. The expected
// values are worked out by hand from the case's entries:
//   rates nominal, discount 8 %, inflation 3 %: x -> (x - 0.03) / 1.03;
//   NPP 2 units, capacity 0.9, availability 0.95, 1000 MWth with 200 for
//   hydrogen, 264 MWe; it can deliver S = 264 x 2 x 0.9 x 0.95 = 451.44 MWe;
//   generation plant 2 units of 1,000,000 kg a year at 90 % and 100 %
//   (load 0.9), 50 MWth and 25 MWe per unit; storage 10 MWe; transport 4 MWe.

#include <algorithm>
#include <cmath>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "calc/calculation_run.h"
#include "calc/run_cases.h"
#include "calc/run_test_support.h"
#include "common/temp_dir.h"

namespace ovix {
namespace {

using ::testing::ElementsAre;

MATCHER_P(FloatsNear, expected, "") {
    if (arg.size() != expected.size()) return false;
    for (std::size_t i = 0; i < arg.size(); ++i) {
        const float tol = 1e-6f * std::max(1.0f, std::fabs(expected[i]));
        if (std::fabs(arg[i] - expected[i]) > tol) {
            *result_listener << "element " << i << " is " << arg[i] << ", expected " << expected[i];
            return false;
        }
    }
    return true;
}

std::vector<float> v(std::initializer_list<float> x) { return x; }

class EngineArguments : public ::testing::Test {
protected:
    void SetUp() override {
        m = test::smallFourFacilityCase();
        state.programFolder = folder.path();
        ASSERT_EQ(CalculateHydrogenCost(*m, state, p, engines, view), RunOutcome::Completed);
        ASSERT_EQ(engines.nppCalls.size(), 1u);
        ASSERT_EQ(engines.h2Calls.size(), 3u);
    }

    std::unique_ptr<CaseModel> m;
    test::TempDir folder;
    AppState state;
    test::ScriptedPrompter p;
    test::RecordingEngines engines;
    test::RecordingView view;
};

TEST_F(EngineArguments, Levnuc) {
    const test::NppCall& c = engines.nppCalls[0];
    EXPECT_FLOAT_EQ(c.thermalOutput, 1800.0f);  // 0.9 x 1000 x 2
    EXPECT_FLOAT_EQ(c.heatShareH2, 0.2f);       // 200 / 1000
    EXPECT_FLOAT_EQ(c.thermalEff, 0.33f);
    EXPECT_FLOAT_EQ(c.availFactor, 0.95f);
    // Construction, operation, cooling, decommissioning, spent fuel and
    // waste cooling, depreciation.
    EXPECT_THAT(c.years, ElementsAre(2, 3, 1, 2, 5, 10, 3));
    // Discount, borrowing 10 %, tax 30 %, equity share 30 % (unchanged), return 12 %.
    EXPECT_THAT(c.rates, FloatsNear(v({0.0485437f, 0.0679612f, 0.2621359f, 0.3f, 0.0873786f})));
    EXPECT_EQ(c.repayYears, 6);
    EXPECT_FLOAT_EQ(c.totalCapCost, 6.0e9f);  // 3e9 per unit x 2
    EXPECT_THAT(c.costFrac, FloatsNear(v({0.4f, 0.6f})));
    EXPECT_THAT(c.costFracElec, FloatsNear(v({0.3f, 0.7f})));
    EXPECT_EQ(c.idcMethod, 1);  // option 0 + 1
    EXPECT_EQ(c.nConsum, 1);
    EXPECT_THAT(c.consumQty, FloatsNear(v({20})));  // 10 per unit x 2
    EXPECT_THAT(c.consumAdv, FloatsNear(v({1})));
    EXPECT_THAT(c.consumRate, FloatsNear(v({5})));
    EXPECT_THAT(c.consumFeed, FloatsNear(v({4})));  // 2 per unit x 2
    // Year totals 100 (+ 50 refurbishment in year 2), electricity part 40 (+ 20); x 2 units.
    EXPECT_THAT(c.om, FloatsNear(v({200, 200, 200})));
    EXPECT_THAT(c.refurb, FloatsNear(v({0, 100, 0})));
    EXPECT_THAT(c.omElec, FloatsNear(v({80, 80, 80})));
    EXPECT_THAT(c.refurbElec, FloatsNear(v({0, 40, 0})));
    // Decommissioning 30, 70 (electricity 10, 20) starting 4 years after the
    // start of operation (2036 - 2032), x 2 units.
    EXPECT_THAT(c.decom, FloatsNear(v({0, 0, 0, 0, 60, 140})));
    EXPECT_THAT(c.decomElec, FloatsNear(v({0, 0, 0, 0, 20, 40})));
    EXPECT_EQ(c.nFuel, 1);
    EXPECT_THAT(c.fuelStart, ElementsAre(1));
    EXPECT_THAT(c.fuelEnd, ElementsAre(3));
    EXPECT_THAT(c.initialLoad, FloatsNear(v({1710})));  // 1000 x 2 x 0.9 x 0.95
    EXPECT_THAT(c.annualFeed, FloatsNear(v({684})));    // 400 x 1.71
    EXPECT_THAT(c.costPurch, FloatsNear(v({100})));
    EXPECT_THAT(c.costConv, FloatsNear(v({10})));
    EXPECT_THAT(c.costEnr, FloatsNear(v({200})));
    EXPECT_THAT(c.costFab, FloatsNear(v({300})));
    EXPECT_THAT(c.leadPurch, FloatsNear(v({0.5f})));
    EXPECT_THAT(c.leadConv, FloatsNear(v({0.4f})));
    EXPECT_THAT(c.leadEnr, FloatsNear(v({0.3f})));
    EXPECT_THAT(c.leadFab, FloatsNear(v({0.2f})));
    EXPECT_EQ(c.backEndCode, 2);  // direct disposal
    EXPECT_FLOAT_EQ(c.spentFuelTrans, 11);
    EXPECT_FLOAT_EQ(c.wasteDisposal, 12);
    EXPECT_FLOAT_EQ(c.reprocess, 13);
    EXPECT_FLOAT_EQ(c.recoveredU, 14);
    EXPECT_FLOAT_EQ(c.recoveredPu, 15);
    EXPECT_FLOAT_EQ(c.recoveredTh, 16);
    for (int k = 0; k < 6; ++k) EXPECT_THAT(c.material[k], FloatsNear(v({1.5f * (k + 1)}))) << k + 1;
    // The engine stores 1 into its method argument; the case keeps its option.
    EXPECT_EQ((*m)[Facility::NPP].cap.IDCOption, 0);
}

// The stand-in NPP engine answers result k = k: electricity parts 1-7, heat
// parts 8-14, totals 15 and 16. The hydrogen engines get heat 1-7 first.
const std::vector<float> kNppCostsPassed{8, 9, 10, 11, 12, 13, 14, 1, 2, 3, 4, 5, 6, 7, 15, 16, 0, 0, 0, 0};

TEST_F(EngineArguments, Levgen) {
    const test::H2Call* c = engines.callOf(EngineKind::Levgen);
    ASSERT_TRUE(c);
    EXPECT_THAT(c->nppCosts, FloatsNear(kNppCostsPassed));
    EXPECT_EQ(c->locationCode, 1.0f);
    EXPECT_FLOAT_EQ(c->h2Output, 1.8e6f);  // 90 x 1e6 x 100 x 2 x 0.0001
    EXPECT_THAT(c->years, ElementsAre(2, 3, 0, 1, 3));
    // Discount, borrowing 9 %, equity share 40 %, return 11 %, tax 25 %.
    EXPECT_THAT(c->rates, FloatsNear(v({0.0485437f, 0.0582524f, 0.4f, 0.0776699f, 0.2135922f})));
    EXPECT_EQ(c->repayYears, 5);
    EXPECT_FLOAT_EQ(c->capitalCost, 1.0e8f);  // 5e7 per unit x 2
    EXPECT_THAT(c->costFrac, FloatsNear(v({0.5f, 0.5f})));
    EXPECT_EQ(c->idcMethod, 2);
    EXPECT_FLOAT_EQ(c->heatFromNpp, 788400000.0f);  // 50 x 2 x 8,760,000 x 0.9
    EXPECT_FLOAT_EQ(c->elecFromNpp, 394200000.0f);  // 25 x 2 x 0.9 = 45 MWe < S
    EXPECT_EQ(c->nConsum, 2);
    EXPECT_THAT(c->consumQty, FloatsNear(v({20, 2})));
    EXPECT_THAT(c->consumAdv, FloatsNear(v({0.5f, 1})));
    EXPECT_THAT(c->consumRate, FloatsNear(v({3, 7})));
    EXPECT_THAT(c->consumFeed, FloatsNear(v({200, 40})));
    // Heads: refurbishment (1000 in year 3), other 2000, thermal 300,
    // electricity 400: 2000 x 2 + 700 x 0.9 = 4630.
    EXPECT_THAT(c->om, FloatsNear(v({4630, 4630, 4630})));
    EXPECT_THAT(c->refurb, FloatsNear(v({0, 0, 2000})));
    // 5000 per unit in 2035, 3 years after the start of operation.
    EXPECT_THAT(c->decom, FloatsNear(v({0, 0, 0, 10000})));
}

TEST_F(EngineArguments, Levsto) {
    const test::H2Call* c = engines.callOf(EngineKind::Levsto);
    ASSERT_TRUE(c);
    EXPECT_THAT(c->nppCosts, FloatsNear(kNppCostsPassed));
    EXPECT_EQ(c->locationCode, 1.0f);
    EXPECT_FLOAT_EQ(c->h2Output, 1.8e6f);  // the generation plant's
    EXPECT_THAT(c->years, ElementsAre(1, 3, 1, 1, 3));
    // Borrowing 11 %, equity 50 %, return 13 %, tax 20 %.
    EXPECT_THAT(c->rates, FloatsNear(v({0.0485437f, 0.0776699f, 0.5f, 0.0970874f, 0.1650485f})));
    EXPECT_EQ(c->repayYears, 4);
    EXPECT_FLOAT_EQ(c->capitalCost, 2.0e6f);  // no units
    EXPECT_THAT(c->costFrac, FloatsNear(v({1})));
    EXPECT_EQ(c->idcMethod, 2);
    EXPECT_EQ(c->heatFromNpp, 0.0f);
    EXPECT_FLOAT_EQ(c->elecFromNpp, 78840000.0f);  // (50 + 10) x 0.9 = 54 < S: 10 x 8,760,000 x 0.9
    // No consumables entered: one zero consumable.
    EXPECT_EQ(c->nConsum, 1);
    EXPECT_THAT(c->consumQty, FloatsNear(v({0})));
    EXPECT_THAT(c->consumAdv, FloatsNear(v({0})));
    EXPECT_THAT(c->consumRate, FloatsNear(v({0})));
    EXPECT_THAT(c->consumFeed, FloatsNear(v({0})));
    EXPECT_THAT(c->om, FloatsNear(v({590, 590, 590})));  // 500 + 100 x 0.9
    EXPECT_THAT(c->refurb, FloatsNear(v({0, 0, 0})));
    EXPECT_THAT(c->decom, FloatsNear(v({0, 0, 0, 0, 700})));  // 2036, 4 years after 2032
}

TEST_F(EngineArguments, Levtrn) {
    const test::H2Call* c = engines.callOf(EngineKind::Levtrn);
    ASSERT_TRUE(c);
    EXPECT_THAT(c->nppCosts, FloatsNear(kNppCostsPassed));
    EXPECT_EQ(c->locationCode, 1.0f);
    EXPECT_FLOAT_EQ(c->h2Output, 1.8e6f);
    EXPECT_THAT(c->years, ElementsAre(1, 2, 0, 2, 2));
    // Borrowing 13 %, equity 60 %, return 14 %, tax 15 %.
    EXPECT_THAT(c->rates, FloatsNear(v({0.0485437f, 0.0970874f, 0.6f, 0.1067961f, 0.1165049f})));
    EXPECT_EQ(c->repayYears, 3);
    EXPECT_FLOAT_EQ(c->capitalCost, 3.0e6f);
    EXPECT_THAT(c->costFrac, FloatsNear(v({1})));
    EXPECT_EQ(c->idcMethod, 1);
    EXPECT_EQ(c->heatFromNpp, 0.0f);
    EXPECT_FLOAT_EQ(c->elecFromNpp, 31536000.0f);  // (50 + 10 + 4) x 0.9 = 57.6 < S: 4 x 8,760,000 x 0.9
    EXPECT_EQ(c->nConsum, 1);
    EXPECT_THAT(c->consumQty, FloatsNear(v({5})));  // as entered
    EXPECT_THAT(c->consumAdv, FloatsNear(v({0})));
    EXPECT_THAT(c->consumRate, FloatsNear(v({2})));
    EXPECT_THAT(c->consumFeed, FloatsNear(v({50})));
    EXPECT_THAT(c->om, FloatsNear(v({295, 295})));  // 250 + 50 x 0.9
    EXPECT_THAT(c->refurb, FloatsNear(v({60, 0})));
    EXPECT_THAT(c->decom, FloatsNear(v({0, 0, 400, 600})));  // 2034-2035, 2 years after 2032
}

TEST_F(EngineArguments, ResultsAreKept) {
    // Stand-in results: NPP k = k; Z2IZ 100 + k, H2S 200 + k, H2T 300 + k.
    const RunResults& r = m->results;
    EXPECT_EQ(r.ElecCost.Fuel, 1);
    EXPECT_EQ(r.ElecCost.OM, 2);
    EXPECT_EQ(r.ElecCost.Decom, 3);
    EXPECT_EQ(r.ElecCost.Equity, 4);
    EXPECT_EQ(r.ElecCost.Debt, 5);
    EXPECT_EQ(r.ElecCost.Refurb, 6);
    EXPECT_EQ(r.ElecCost.Consum, 7);
    EXPECT_EQ(r.ElecCost.Total, 15);
    EXPECT_EQ(r.ThermCost.Fuel, 8);
    EXPECT_EQ(r.ThermCost.Consum, 14);
    EXPECT_EQ(r.ThermCost.Total, 16);
    EXPECT_EQ(r.H2CostZ2IZ.OM, 101.0f);
    EXPECT_EQ(r.H2CostZ2IZ.Decom, 102.0f);
    EXPECT_EQ(r.H2CostZ2IZ.Equity, 103.0f);
    EXPECT_EQ(r.H2CostZ2IZ.Debt, 104.0f);
    EXPECT_EQ(r.H2CostZ2IZ.Refurb, 105.0f);
    EXPECT_EQ(r.H2CostZ2IZ.Consum, 106.0f);
    EXPECT_FALSE(r.H2CostZ2IZ.Fuel);
    EXPECT_EQ(r.NPPShareZ2IZ.Fuel, 107);
    EXPECT_EQ(r.NPPShareZ2IZ.OM, 108);
    EXPECT_EQ(r.NPPShareZ2IZ.Decom, 109);
    EXPECT_EQ(r.NPPShareZ2IZ.Equity, 110);
    EXPECT_EQ(r.NPPShareZ2IZ.Debt, 111);
    EXPECT_EQ(r.NPPShareZ2IZ.Refurb, 112);
    EXPECT_EQ(r.NPPShareZ2IZ.Consum, 113);
    EXPECT_EQ(r.NPPShareZ2IZ.Total, 114);
    EXPECT_EQ(r.H2CostH2S.Consum, 206.0f);
    EXPECT_EQ(r.NPPShareH2S.Total, 214);
    EXPECT_EQ(r.H2CostH2T.OM, 301.0f);
    EXPECT_EQ(r.NPPShareH2T.Fuel, 307);
    // The NPP's part of the hydrogen cost: the three shares added.
    EXPECT_EQ(r.H2CostNPP.Fuel, 621.0f);    // 107 + 207 + 307
    EXPECT_EQ(r.H2CostNPP.OM, 624.0f);      // 108 + 208 + 308
    EXPECT_EQ(r.H2CostNPP.Decom, 627.0f);
    EXPECT_EQ(r.H2CostNPP.Equity, 630.0f);
    EXPECT_EQ(r.H2CostNPP.Debt, 633.0f);
    EXPECT_EQ(r.H2CostNPP.Refurb, 636.0f);
    EXPECT_EQ(r.H2CostNPP.Consum, 639.0f);
    // By-products: 8,000,000 x 0.1 a year over 1,800,000 kg a year.
    EXPECT_NEAR(m->bp.ByProductCredit, 0.4444444f, 1e-6f);
}

TEST_F(EngineArguments, WriteBacksStayInTheCase) {
    // The storage's engine got one zero consumable; the case keeps none.
    EXPECT_EQ((*m)[Facility::H2S].consum.NConsum, 0);
    EXPECT_FLOAT_EQ((*m)[Facility::NPP].cap.CostFracByYear[2], 0.6f);
    EXPECT_FLOAT_EQ((*m)[Facility::Z2IZ].cap.CostFracByYear[1], 0.5f);
}

}  // namespace
}  // namespace ovix
