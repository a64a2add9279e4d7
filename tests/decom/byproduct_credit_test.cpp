// By-product credit per kg of hydrogen. Expected figures are hand
// calculations written beside each case.

#include <memory>

#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "decom/byproduct_credit.h"
#include "model/case_model.h"

namespace ovix {
namespace {

// One by-product of 8,000,000 units a year at 0.1 a unit; one plant unit of
// 1,000,000 kg a year rated output at capacity factor 90 % and availability
// 100 %: Q = 90 x 1,000,000 x 100 x 1 x 0.01 x 0.01 = 900,000 kg a year.
std::unique_ptr<CaseModel> exampleCase(float discRate, int years) {
    auto m = std::make_unique<CaseModel>();
    m->bp.NByProd = 1;
    m->bp.BPAnnualProd[1] = 8000000;
    m->bp.BPRate[1] = 0.1f;
    m->techZ2IZ.RatedAnnualProd = 1000000;
    m->techZ2IZ.CapacityFactor = 90;
    m->techZ2IZ.AvailFactor = 100;
    m->techZ2IZ.Units = 1;
    m->gen.DiscRate = discRate;
    m->facilities[1].ts.OperPeriod = years;
    return m;
}

TEST(ByProductCredit, AnnualRevenueOverAnnualOutputForAnyRateAndPeriod) {
    // 800,000 / 900,000 = 0.8888889 a kg, whatever the rate and period, since
    // every year carries the same revenue and output.
    struct C {
        float rate;
        int years;
    } cases[] = {{0.0f, 1}, {0.1f, 1}, {0.1f, 2}, {0.05f, 30}, {-0.02f, 40}};
    for (const auto& c : cases) {
        auto m = exampleCase(c.rate, c.years);
        test::ScriptedPrompter p;
        ASSERT_TRUE(CalcLevelisedByProductCredit(*m, p));
        EXPECT_FLOAT_EQ(m->bp.ByProductCredit, 0.8888889f) << c.rate << " " << c.years;
    }
}

TEST(ByProductCredit, PresentValuesDiscountFromTheSecondYear) {
    // r = 10 %, 2 years: revenue 800,000 x (1 + 1/1.1) = 1,527,272.73;
    // output 900,000 x (1 + 1/1.1) = 1,718,181.82.
    auto m = exampleCase(0.1f, 2);
    test::ScriptedPrompter p;
    ASSERT_TRUE(CalcLevelisedByProductCredit(*m, p));
    EXPECT_NEAR(m->bp.ByProductRevenuePV, 1527272.73, 0.01);
    EXPECT_NEAR(m->bp.ByProductH2OutputPV, 1718181.82, 0.01);
}

TEST(ByProductCredit, NoByProductsGiveNoCredit) {
    auto m = exampleCase(0.1f, 20);
    m->bp.NByProd = 0;
    test::ScriptedPrompter p;
    ASSERT_TRUE(CalcLevelisedByProductCredit(*m, p));
    EXPECT_EQ(m->bp.ByProductRevenuePV, 0.0);
    EXPECT_EQ(m->bp.ByProductCredit, 0.0f);
}

TEST(ByProductCredit, ZeroHydrogenOutputGivesZeroCreditWithoutDividing) {
    struct C {
        const char* name;
        void (*zero)(CaseModel&);
    } cases[] = {
        {"no operating years", [](CaseModel& m) { m.facilities[1].ts.OperPeriod = 0; }},
        {"no units", [](CaseModel& m) { m.techZ2IZ.Units = 0; }},
        {"capacity factor 0", [](CaseModel& m) { m.techZ2IZ.CapacityFactor = 0; }},
        {"availability 0", [](CaseModel& m) { m.techZ2IZ.AvailFactor = 0; }},
        {"rated output 0", [](CaseModel& m) { m.techZ2IZ.RatedAnnualProd = 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = exampleCase(0.1f, 10);
        m->bp.ByProductCredit = 5;
        c.zero(*m);
        test::ScriptedPrompter p;
        ASSERT_TRUE(CalcLevelisedByProductCredit(*m, p));
        EXPECT_EQ(m->bp.ByProductH2OutputPV, 0.0);
        EXPECT_EQ(m->bp.ByProductCredit, 0.0f);
        EXPECT_TRUE(p.messages.empty());
    }
}

TEST(ByProductCredit, OperatingPeriodBeyondTheYearTablesIsRefused) {
    auto m = exampleCase(0.1f, 101);
    test::ScriptedPrompter p;
    EXPECT_FALSE(CalcLevelisedByProductCredit(*m, p));
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].text,
              "The by-product credit cannot be worked out:\r"
              "the operating period of Z2IZ is longer than 100 years.");
    EXPECT_EQ(m->bp.ByProductCredit, 0.0f);
}

TEST(ByProductCredit, RateOfMinusOneHundredPercentIsRefused) {
    // (1 + r)^(1 - y) with r = -1 has no value from the second year on.
    auto m = exampleCase(-1.0f, 3);
    m->bp.ByProductCredit = 5;
    test::ScriptedPrompter p;
    EXPECT_FALSE(CalcLevelisedByProductCredit(*m, p));
    EXPECT_EQ(m->bp.ByProductCredit, 5.0f);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].text,
              "The by-product credit cannot be worked out:\r"
              "no finite present value follows from the discount rate and the values entered.");
}

}  // namespace
}  // namespace ovix
