// Spread of a decommissioning block estimate. Expected figures are hand
// calculations written beside each case.

#include <memory>

#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "decom/yearwise_decom.h"
#include "model/case_model.h"

namespace ovix {
namespace {

// Checks how a block estimate, a fraction of the capital cost, is spread over the decommissioning
// years. Every year from start to closure, both included, gets one head whose cost is capital
// times fraction, rounded to two decimals, and the year's total is set to the same amount. A test
// therefore sets the schedule with this helper and the capital before it calls the calculation,
// then reads the heads and totals by year number, counted from 1. The later tests cover the
// plant's utility columns, the shortest and longest schedules, and the cases that are refused.
void setDecommissioning(CaseModel& m, Facility f, int start, int closure) {
    m[f].ts.StartDecomYr = start;
    m[f].ts.SiteClosureYr = closure;
}

TEST(YearwiseDecom, HeadCostRoundedToTwoDecimalsHalfToEven) {
    // Capital 1: 12.5 % is exactly 0.125 -> 0.12; 37.5 % is 0.375 -> 0.38;
    // 0.4 % of 250,000,000 is 1,000,000.00.
    struct C {
        // 0.125 and 0.375 are exact in binary, so these are true ties: rounding half up would give
        // 0.13 for the first.
        double capital, percent;
        float cost;
    } cases[] = {{1, 12.5, 0.12f}, {1, 37.5, 0.38f}, {250000000, 0.4, 1000000.0f}};
    for (const auto& c : cases) {
        auto m = std::make_unique<CaseModel>();
        test::ScriptedPrompter p;
        // Start and closure in the same year make a schedule of one year, so only year 1 is
        // written.
        setDecommissioning(*m, Facility::Z2IZ, 2070, 2070);
        // facilities[1] is the same entry as (*m)[Facility::Z2IZ], which the helper has just
        // filled.
        m->facilities[1].cap.TotCapCost = static_cast<float>(c.capital);
        // The routine takes a fraction, not a percentage: 12.5 goes in as 0.125.
        ASSERT_TRUE(CalcYearwiseDecomZ2IZ(*m, p, c.percent / 100));
        EXPECT_EQ(m->facilities[1].decom.DecomHeadCost(1, 1), c.cost) << c.percent;
        EXPECT_EQ(m->facilities[1].decom.DecomYearCost[1], c.cost) << c.percent;
    }
}

TEST(YearwiseDecom, OneRoutineHeadEveryDecommissioningYear) {
    // 1,000,000 x 0.015 = 15,000 in each of 3 years; H2S and H2T alike.
    for (Facility f : {Facility::Z2IZ, Facility::H2S, Facility::H2T}) {
        SCOPED_TRACE(tag(f));
        auto m = std::make_unique<CaseModel>();
        test::ScriptedPrompter p;
        setDecommissioning(*m, f, 2070, 2072);
        DecomCostData& d = (*m)[f].decom;
        (*m)[f].cap.TotCapCost = 1000000;
        d.NDecomYears = 9;
        // Differs from the 0.015 passed in below, so an overwrite of the stored fraction would
        // show.
        d.DecomSpCost = 0.5f;
        // Year-wise heads typed earlier: inside the schedule they are replaced,
        // beyond it they stay.
        d.NDecomHeads[2] = 3;
        d.DecomHeadDesc(2, 2) = "Site survey";
        // Year 4 is the first one after 2072, so its count and cost have to survive the
        // calculation.
        d.NDecomHeads[4] = 2;
        d.DecomHeadCost(4, 1) = 77;
        ASSERT_TRUE(CalcYearwiseDecom(*m, f, p, 0.015));
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(d.NDecomHeads[k], 1);
            EXPECT_EQ(d.DecomHeadDesc(k, 1), "Routine Decommissioning");
            EXPECT_EQ(d.DecomHeadCost(k, 1), 15000.0f);
            EXPECT_EQ(d.DecomYearCost[k], 15000.0f);
        }
        EXPECT_EQ(d.DecomHeadDesc(2, 2), "");  // no longer counted: its slot emptied
        EXPECT_EQ(d.NDecomHeads[4], 2);
        EXPECT_EQ(d.DecomHeadCost(4, 1), 77.0f);
        EXPECT_EQ(d.NDecomYears, 9);       // the callers set it
        EXPECT_EQ(d.DecomSpCost, 0.5f);    // nor the stored fraction
    }
}

TEST(YearwiseDecom, NPPSpreadsEachUtilityColumn) {
    // Whole plant 2 % of 1000 = 20; electricity 10 % of 300 = 30; desalination
    // absent (fraction 0) = 0; district heating 1 % of 50 = 0.5; industrial heat
    // 0.125 % of 100 = 0.125 -> 0.12.
    auto m = std::make_unique<CaseModel>();
    test::ScriptedPrompter p;
    setDecommissioning(*m, Facility::NPP, 2080, 2081);
    CapCostData& cap = m->facilities[0].cap;
    cap.TotCapCost = 1000;
    cap.CapCostUtil[kElec] = 300;
    // Has a capital cost on purpose: the fraction of 0 alone must bring this column to 0.
    cap.CapCostUtil[kDesal] = 400;
    cap.CapCostUtil[kDistHeat] = 50;
    cap.CapCostUtil[kIndHeat] = 100;
    // The fractions come in the order whole plant, electricity, desalination, district heating,
    // industrial heat. Each applies to its own capital cost, so the whole-plant 20 is not the sum
    // of the utility columns.
    ASSERT_TRUE(CalcYearwiseDecomNPP(*m, p, 0.02, 0.10, 0, 0.01, 0.00125));
    const DecomCostData& d = m->facilities[0].decom;
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(d.DecomHeadCost(k, 1), 20.0f);
        EXPECT_EQ(d.DecomYearCost[k], 20.0f);
        EXPECT_EQ(d.DecomHeadCostUtil[kElec](k, 1), 30.0f);
        EXPECT_EQ(d.DecomYearCostUtil[kElec][k], 30.0f);
        EXPECT_EQ(d.DecomYearCostUtil[kDesal][k], 0.0f);
        EXPECT_EQ(d.DecomYearCostUtil[kDistHeat][k], 0.5f);
        EXPECT_EQ(d.DecomYearCostUtil[kIndHeat][k], 0.12f);
    }
    // 2080 to 2081 is two years, so year 3 gets no head.
    EXPECT_EQ(d.NDecomHeads[3], 0);
}

TEST(YearwiseDecom, ScheduleEdges) {
    struct C {
        int start, closure, written;
    } cases[] = {{2070, 2069, 0}, {2070, 2060, 0}, {2070, 2070, 1}, {2001, 2100, 100}};
    for (const auto& c : cases) {
        auto m = std::make_unique<CaseModel>();
        test::ScriptedPrompter p;
        setDecommissioning(*m, Facility::H2T, c.start, c.closure);
        ASSERT_TRUE(CalcYearwiseDecomH2T(*m, p, 0.01));
        for (int k = 1; k <= 100; ++k)
            EXPECT_EQ(m->facilities[3].decom.NDecomHeads[k], k <= c.written ? 1 : 0) << c.closure << " year " << k;
    }
}

TEST(YearwiseDecom, RefusesWhatTheTableCannotHold) {
    struct C {
        const char* name;
        int closure;
        float capital;
        const char* text;
    } cases[] = {
        {"101 years", 2100, 1000,
         "The decommissioning cost of H2S cannot be spread over its years:\r"
         "its schedule has 101 decommissioning years and the table holds 100."},
        {"cost too large", 2001, 3e38f,
         "The decommissioning cost of H2S cannot be spread over its years:\r"
         "a cost worked out from the values entered is too large."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = std::make_unique<CaseModel>();
        test::ScriptedPrompter p;
        setDecommissioning(*m, Facility::H2S, 2000, c.closure);
        m->facilities[2].cap.TotCapCost = c.capital;
        EXPECT_FALSE(CalcYearwiseDecomH2S(*m, p, 10));
        // One message even though the cost is too large in both years of the second case.
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].text, c.text);
        EXPECT_EQ(p.messages[0].title, "Invalid parameters");
        // A refusal leaves every year without a head, so no part of the spread is written before
        // the checks have passed.
        for (int k = 1; k <= 100; ++k) ASSERT_EQ(m->facilities[2].decom.NDecomHeads[k], 0);
    }
}

}  // namespace
}  // namespace ovix
