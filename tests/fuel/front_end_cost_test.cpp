#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "base/decimal_figures.h"
#include "common/scripted_prompter.h"
#include "fuel/front_end_cost.h"

namespace ovix {
namespace {

using test::ScriptedPrompter;

// Product 4 %, feed 0.711 %, tails 0.25 %.
void setAssays(FuelCostFEData& fe, int t, float product, float feed, float tail) {
    fe.EnrichAssay[t] = product;
    fe.FeedAssay[t] = feed;
    fe.TailAssay[t] = tail;
}

// Hand calculation: F = (0.04 - 0.0025) / (0.00711 - 0.0025) = 8.1344902;
// V(x) = (1 - 2x) ln((1 - x) / x) gives V(xp) + (F - 1) V(xt) - F V(xf)
// = 5.8325 SWU per kg, 5.83 at 2 decimals.
TEST(CalcSWUFuelType, FeedFactorAndSeparativeWork) {
    auto m = std::make_unique<CaseModel>();
    setAssays(m->fuelFE, 2, 0.04f, 0.00711f, 0.0025f);
    ScriptedPrompter p;
    EXPECT_TRUE(CalcSWUFuelType(*m, 2, p));
    EXPECT_NEAR(m->fuelFE.FeedFactor[2], 8.134490, 5e-6);
    EXPECT_FLOAT_EQ(m->fuelFE.SWUperKg[2], 5.83f);
    EXPECT_EQ(m->fuelFE.FeedFactor[1], 0.0f);  // other types untouched
    EXPECT_TRUE(p.messages.empty());
}

// Natural uranium: a product equal to its feed is bought as it is, a feed
// factor of (0.00711 - 0.0025) / (0.00711 - 0.0025) = 1 and no separative
// work, V(xp) - V(xf) = 0. Also at 4-byte figures with no exact decimal
// (0.711 % as the screen holds it) and at a tails assay close to the feed.
TEST(CalcSWUFuelType, AProductEqualToItsFeedIsNaturalUranium) {
    struct C { float assay, tail; } cases[] = {
        {0.00711f, 0.0025f},
        {fractionOfPercent(0.711f), fractionOfPercent(0.25f)},
        {0.00711f, 0.0071f},
        {0.2f, 0.001f},
    };
    for (const auto& c : cases) {
        auto m = std::make_unique<CaseModel>();
        setAssays(m->fuelFE, 1, c.assay, c.assay, c.tail);
        m->fuelFE.FeedFactor[1] = 3;
        m->fuelFE.SWUperKg[1] = 4;
        ScriptedPrompter p;
        EXPECT_TRUE(validAssays(c.assay, c.assay, c.tail));
        EXPECT_EQ(feedFactorOf(c.assay, c.assay, c.tail), 1.0f);
        ASSERT_TRUE(CalcSWUFuelType(*m, 1, p));
        EXPECT_EQ(m->fuelFE.FeedFactor[1], 1.0f);
        EXPECT_EQ(m->fuelFE.SWUperKg[1], 0.0f);
        EXPECT_FALSE(std::signbit(m->fuelFE.SWUperKg[1]));
        EXPECT_TRUE(p.messages.empty()) << ::testing::PrintToString(p.texts());
    }
}

// Assays outside 0 < tail < feed <= product < 1 have no feed factor: refused
// with a message, and the type keeps the figures it had. A product below
// its feed is refused as before.
TEST(CalcSWUFuelType, AssaysOutsideTheirOrderAreRefused) {
    struct C { float product, feed, tail; } cases[] = {
        {0.04f, 0.0025f, 0.00711f},  // tails above feed
        {0.04f, 0.00711f, 0.00711f}, // feed equal to tails
        {0.0070f, 0.00711f, 0.0025f},  // product below feed
        {0.00711f, 0.00711f, 0.00711f},  // all three equal
        {0.04f, 0.00711f, 0.0f},     // no tails assay
        {0.04f, 0.00711f, -0.001f},
        {1.0f, 0.00711f, 0.0025f},   // product of 100 %
        {0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        auto m = std::make_unique<CaseModel>();
        setAssays(m->fuelFE, 1, c.product, c.feed, c.tail);
        m->fuelFE.FeedFactor[1] = 3;
        m->fuelFE.SWUperKg[1] = 4;
        ScriptedPrompter p;
        EXPECT_FALSE(CalcSWUFuelType(*m, 1, p));
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].title, "Invalid parameters");
        EXPECT_EQ(p.messages[0].icon, MsgIcon::Information);
        EXPECT_EQ(p.messages[0].text,
                  "The assays of fuel type 1 give no feed factor.\r"
                  "Assays should be 0 < tail assay < feed assay <= product assay < 100 %.\r"
                  "Enter valid assays");
        EXPECT_EQ(m->fuelFE.FeedFactor[1], 3.0f);
        EXPECT_EQ(m->fuelFE.SWUperKg[1], 4.0f);
    }
}

// Natural uranium only, bought at 100 per kg, 1 % fabrication and 0.5 %
// conversion loss, no enrichment loss.
std::unique_ptr<CaseModel> purchaseCase(float feedFactor) {
    auto m = std::make_unique<CaseModel>();
    FuelCostFEData& fe = m->fuelFE;
    fe.FreshComp[1][kNatOrLEU] = 1;
    fe.PurchRate[1][kNatOrLEU] = 100;
    fe.LossFab[1] = 0.01f;
    fe.LossConv[1] = 0.005f;
    fe.LossEnr[1] = 0;
    fe.FeedFactor[1] = feedFactor;
    return m;
}

// Worked figures: with the feed factor of 4 % / 0.711 % / 0.25 % the purchase
// is 100 x 8.1344902 / 0.99 / 0.995 = 825.79 per kg; before any feed factor
// is known (0) the enrichment factor is left out: 100 / 0.99 / 0.995 = 101.52.
TEST(CalcFrontEndCostPerKg, PurchaseWithAndWithoutFeedFactor) {
    ScriptedPrompter p;
    auto m = purchaseCase(0);
    setAssays(m->fuelFE, 1, 0.04f, 0.00711f, 0.0025f);
    ASSERT_TRUE(CalcSWUFuelType(*m, 1, p));
    ASSERT_TRUE(CalcFrontEndCostPerKg(*m, 1, p));
    EXPECT_FLOAT_EQ(m->fuelFE.CostPurchKg[1], 825.79f);
    EXPECT_FLOAT_EQ(m->fuelFE.FuelMHCost(1, 1), 825.79f);

    auto m0 = purchaseCase(0);
    ASSERT_TRUE(CalcFrontEndCostPerKg(*m0, 1, p));
    EXPECT_FLOAT_EQ(m0->fuelFE.CostPurchKg[1], 101.52f);
    EXPECT_TRUE(p.messages.empty());
}

// Natural uranium at the sample's rates: purchase 200 and conversion 15
// per kg of NatOrLEU, fabrication loss 1 %, conversion loss 0.5 %, no
// enrichment loss, 120 per SWU, assays 0.711 / 0.711 / 0.25 %. By hand:
// F = 1, so purchase 200 / 0.99 / 0.995 = 200 / 0.98505 = 203.0354 ->
// 203.04; conversion 15 / 0.98505 = 15.2277 -> 15.23; enrichment
// 0 SWU x 120 / 0.99 = 0.00.
TEST(CalcFrontEndCostPerKg, NaturalUraniumAtTheSamplesRates) {
    auto m = std::make_unique<CaseModel>();
    FuelCostFEData& fe = m->fuelFE;
    fe.FreshComp[1][kNatOrLEU] = 1;
    fe.PurchRate[1][kNatOrLEU] = 200;
    fe.ConvRate[1][kNatOrLEU] = 15;
    fe.LossFab[1] = fractionOfPercent(1);
    fe.LossConv[1] = fractionOfPercent(0.5f);
    fe.LossEnr[1] = 0;
    fe.SWURate[1] = 120;
    fe.SWUperKg[1] = 6.87f;  // the enriched fuel's, before the assays changed
    setAssays(fe, 1, fractionOfPercent(0.711f), fractionOfPercent(0.711f), fractionOfPercent(0.25f));
    ScriptedPrompter p;
    ASSERT_TRUE(CalcSWUFuelType(*m, 1, p));
    ASSERT_TRUE(CalcFrontEndCostPerKg(*m, 1, p));
    EXPECT_EQ(fe.FeedFactor[1], 1.0f);
    EXPECT_EQ(fe.SWUperKg[1], 0.0f);
    EXPECT_EQ(fe.CostPurchKg[1], 203.04f);
    EXPECT_EQ(fe.CostConvKg[1], 15.23f);
    EXPECT_EQ(fe.CostEnrKg[1], 0.0f);
    EXPECT_TRUE(p.messages.empty()) << ::testing::PrintToString(p.texts());
}

// Enrichment: 5.83 SWU per kg at 120 per SWU with 2 % fabrication loss is
// 5.83 x 120 / 0.98 = 713.88. Fabrication is the rate itself, unrounded.
// Conversion with no losses and F = 1 is the plain sum of rate x fraction,
// 12.345 x 0.6 + 100 x 0.4 = 47.407, 47.41 at 2 decimals.
TEST(CalcFrontEndCostPerKg, EnrichmentFabricationAndConversion) {
    auto m = std::make_unique<CaseModel>();
    FuelCostFEData& fe = m->fuelFE;
    fe.LossFab[3] = 0.02f;
    fe.SWUperKg[3] = 5.83f;
    fe.SWURate[3] = 120;
    fe.FabRate[3] = 123.456789f;
    ScriptedPrompter p;
    ASSERT_TRUE(CalcFrontEndCostPerKg(*m, 3, p));
    EXPECT_FLOAT_EQ(fe.CostEnrKg[3], 713.88f);
    EXPECT_FLOAT_EQ(fe.FuelMHCost(3, 3), 713.88f);
    EXPECT_EQ(fe.CostFabKg[3], 123.456789f);
    EXPECT_EQ(fe.FuelMHCost(3, 4), 123.456789f);

    auto m2 = std::make_unique<CaseModel>();
    FuelCostFEData& f2 = m2->fuelFE;
    f2.FeedFactor[1] = 1;
    f2.FreshComp[1][kNatOrLEU] = 0.6f;
    f2.FreshComp[1][kPu] = 0.4f;
    f2.ConvRate[1][kNatOrLEU] = 12.345f;
    f2.ConvRate[1][kPu] = 100;
    f2.FuelProcessSelected(1, 1) = 0;  // not ticked: still computed from its rates
    ASSERT_TRUE(CalcFrontEndCostPerKg(*m2, 1, p));
    EXPECT_FLOAT_EQ(f2.CostConvKg[1], 47.41f);
    EXPECT_FLOAT_EQ(f2.FuelMHCost(1, 2), 47.41f);
    EXPECT_EQ(f2.CostPurchKg[1], 0.0f);
}

// Worked out from the decimals the figures stand for, then rounded: a
// conversion rate of 1.015 with no losses and F = 1 costs 1.02 a kg (the
// half goes to the even 2), where the 4-byte 1.015 (1.01499999) made 1.01;
// assays of 3 %, 0.9 % and 0.2 % give a feed factor of exactly 2.8 / 0.7 =
// 4; and a loss typed as 0.3 % is the fraction 0.003.
TEST(CalcFrontEndCostPerKg, WorkedOutFromTheDecimalsOfTheFigures) {
    auto m = std::make_unique<CaseModel>();
    FuelCostFEData& fe = m->fuelFE;
    fe.FeedFactor[1] = 1;
    fe.FreshComp[1][kNatOrLEU] = 1;
    fe.ConvRate[1][kNatOrLEU] = 1.015f;
    ScriptedPrompter p;
    ASSERT_TRUE(CalcFrontEndCostPerKg(*m, 1, p));
    EXPECT_EQ(fe.CostConvKg[1], 1.02f);

    EXPECT_EQ(feedFactorOf(0.03f, 0.009f, 0.002f), 4.0f);
    EXPECT_EQ(fractionOfPercent(0.3f), 0.003f);
    EXPECT_EQ(fractionOfPercent(1.57f), 0.0157f);
    EXPECT_EQ(fractionOfPercent(4), 0.04f);
}

// A loss of 100 % or more leaves no finished fuel: refused, nothing stored.
TEST(CalcFrontEndCostPerKg, LossOfAHundredPerCentIsRefused) {
    struct C { float fab, conv, enr; } cases[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1.5f, 0}};
    for (const auto& c : cases) {
        auto m = purchaseCase(2);
        FuelCostFEData& fe = m->fuelFE;
        fe.LossFab[1] = c.fab;
        fe.LossConv[1] = c.conv;
        fe.LossEnr[1] = c.enr;
        fe.CostPurchKg[1] = fe.CostConvKg[1] = fe.CostEnrKg[1] = fe.CostFabKg[1] = 9;
        for (int j = 1; j <= 4; ++j) fe.FuelMHCost(1, j) = 9;
        ScriptedPrompter p;
        EXPECT_FALSE(CalcFrontEndCostPerKg(*m, 1, p));
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].title, "Invalid parameters");
        EXPECT_EQ(p.messages[0].text,
                  "A process loss of fuel type 1 is 100 % or more.\r"
                  "Losses of conversion, enrichment and fabrication should be less than 100 %.\r"
                  "Enter valid losses");
        EXPECT_EQ(fe.CostPurchKg[1], 9.0f);
        EXPECT_EQ(fe.CostConvKg[1], 9.0f);
        EXPECT_EQ(fe.CostEnrKg[1], 9.0f);
        EXPECT_EQ(fe.CostFabKg[1], 9.0f);
        for (int j = 1; j <= 4; ++j) EXPECT_EQ(fe.FuelMHCost(1, j), 9.0f);
    }
}

// A rate whose cost per kg no 4-byte field holds is refused where typed, so
// no cost worked out from the rates before it stays beside it. Hand
// figures: with F = 8.1344902 and losses of 1 % and 0.5 %, a purchase rate
// of 1e38 gives 1e38 x 8.1344902 / 0.99 / 0.995 = 8.26E+38 a kg, beyond
// the 3.40E+38 a 4-byte field holds; 50 gives 412.90. A loss of 99.99 %
// raises both purchase and conversion by 10,000: rates of 1e35 and 4e34
// with F = 1 come to 1e35 x 1e4 / 0.99 / 0.995 = 1.02E+39 and 4.06E+38.
// 5.83 SWU at 1e38 a SWU over 0.99 is 5.89E+38.
TEST(FuelCostEntryRefusal, ACostNoFieldHoldsRefusesTheRateAndNamesWhatIsKept) {
    struct Case {
        const char* what;
        void (*enter)(FuelCostFEData&);
        const char* refusal;  // nothing when the entry stands
    };
    const Case cases[] = {
        {"a purchase rate of 1e38", [](FuelCostFEData& fe) { fe.PurchRate[1][kNatOrLEU] = 1e38f; },
         "The figure entered for \"Rate\" is not taken: with it the purchase cost of fuel type 1 would be "
         "8.26E+38 USD per kg, more than a cost can hold (3.40E+38 USD).\r\r"
         "The purchase cost stays 825.79 USD per kg.\r\rThe previous value is kept."},
        {"a purchase rate of 50", [](FuelCostFEData& fe) { fe.PurchRate[1][kNatOrLEU] = 50; }, nullptr},
        {"a loss of 99.99 % under two large rates",
         [](FuelCostFEData& fe) {
             fe.FeedFactor[1] = 1;
             fe.PurchRate[1][kNatOrLEU] = 1e35f;
             fe.ConvRate[1][kNatOrLEU] = 4e34f;
             fe.LossEnr[1] = 0.9999f;
         },
         "The figure entered for \"Rate\" is not taken: with it the purchase and conversion costs of fuel type 1 "
         "would be 1.02E+39 and 4.06E+38 USD per kg, more than a cost can hold (3.40E+38 USD).\r\r"
         "The purchase and conversion costs stay 825.79 and 15 USD per kg.\r\rThe previous value is kept."},
        {"a rate of 1e38 a SWU",
         [](FuelCostFEData& fe) {
             fe.SWUperKg[1] = 5.83f;
             fe.SWURate[1] = 1e38f;
         },
         "The figure entered for \"Rate\" is not taken: with it the enrichment cost of fuel type 1 would be "
         "5.89E+38 USD per kg, more than a cost can hold (3.40E+38 USD).\r\r"
         "The enrichment cost stays 700 USD per kg.\r\rThe previous value is kept."},
        // Without a feed factor and losses the cost is the rate itself.
        {"the largest rate at no loss",
         [](FuelCostFEData& fe) {
             fe.FeedFactor[1] = 0;
             fe.LossFab[1] = fe.LossConv[1] = 0;
             fe.PurchRate[1][kNatOrLEU] = 3.4e38f;
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto m = purchaseCase(8.1344902f);
        FuelCostFEData& before = m->fuelFE;
        before.FuelMHCost(1, 1) = 825.79f;
        before.FuelMHCost(1, 2) = 15;
        before.FuelMHCost(1, 3) = 700;
        auto after = std::make_unique<FuelCostFEData>(before);
        c.enter(*after);
        const std::optional<std::string> refusal = FuelCostEntryRefusal(before, *after, 1, "Rate", "USD");
        if (c.refusal) {
            EXPECT_EQ(refusal, std::optional<std::string>(c.refusal));
        } else {
            EXPECT_EQ(refusal, std::nullopt);
        }
    }
}

// A cost the rates before the entry could not give either is not the
// entry's doing: an entry that leaves it so stands (CalcFrontEndCostPerKg
// says it), while one that adds another such cost is refused for that one.
TEST(FuelCostEntryRefusal, ACostBeyondHoldingBeforeTheEntryIsNotTheEntrys) {
    auto m = purchaseCase(8.1344902f);
    FuelCostFEData& before = m->fuelFE;
    before.PurchRate[1][kNatOrLEU] = 1e38f;
    ASSERT_EQ(FrontEndCostsBeyondHolding(before, 1).size(), 1u);
    auto after = std::make_unique<FuelCostFEData>(before);
    after->FabRate[1] = 12;
    EXPECT_EQ(FuelCostEntryRefusal(before, *after, 1, "Rate", "USD"), std::nullopt);

    after->ConvRate[1][kNatOrLEU] = 1e38f;
    const auto refusal = FuelCostEntryRefusal(before, *after, 1, "Rate", "USD");
    ASSERT_TRUE(refusal);
    EXPECT_NE(refusal->find("the conversion cost of fuel type 1"), std::string::npos) << *refusal;
}

// After a read the per-kg costs are those of the process heads, and the feed
// factor follows the assays read: 8.134490 for enriched fuel, 1 for natural
// uranium (a product equal to its feed, as the defaults' assays are), 0 for
// assays out of order, whatever an earlier case left. The separative work
// stays as read.
TEST(RefreshFuelCostsAfterRead, TakesHeadCostsAndRecomputesFeedFactor) {
    auto m = std::make_unique<CaseModel>();
    FuelCostFEData& fe = m->fuelFE;
    fe.NFuelTypes = 3;
    for (int t = 1; t <= 3; ++t) {
        fe.FuelNMainHeads[t] = 4;
        for (int j = 1; j <= 4; ++j) fe.FuelMHCost(t, j) = static_cast<float>(10 * t + j);
        fe.FeedFactor[t] = 99;
        fe.SWUperKg[t] = 7.5f;
    }
    setAssays(fe, 1, 0.04f, 0.00711f, 0.0025f);
    setAssays(fe, 2, 0.7f, 0.7f, 0.2f);  // the defaults' assays: feed equals product
    setAssays(fe, 3, 0.006f, 0.00711f, 0.0025f);  // product below feed
    fe.CostPurchKg[4] = 55;             // beyond the types read
    RefreshFuelCostsAfterRead(*m);
    for (int t = 1; t <= 3; ++t) {
        EXPECT_EQ(fe.CostPurchKg[t], 10.0f * t + 1);
        EXPECT_EQ(fe.CostConvKg[t], 10.0f * t + 2);
        EXPECT_EQ(fe.CostEnrKg[t], 10.0f * t + 3);
        EXPECT_EQ(fe.CostFabKg[t], 10.0f * t + 4);
        EXPECT_EQ(fe.SWUperKg[t], 7.5f);
    }
    EXPECT_NEAR(fe.FeedFactor[1], 8.134490, 5e-6);
    EXPECT_EQ(fe.FeedFactor[2], 1.0f);
    EXPECT_EQ(fe.FeedFactor[3], 0.0f);
    EXPECT_EQ(fe.CostPurchKg[4], 55.0f);
}

// A type with the purchase head alone costs nothing for conversion,
// enrichment and fabrication, whatever the table's later heads still hold
// of a case read before.
TEST(RefreshFuelCostsAfterRead, ProcessesWithoutAHeadCostNothing) {
    auto m = std::make_unique<CaseModel>();
    FuelCostFEData& fe = m->fuelFE;
    fe.NFuelTypes = 1;
    for (int j = 1; j <= 4; ++j) fe.FuelMHCost(1, j) = 100.0f * j;  // the earlier case's four heads
    fe.CostConvKg[1] = fe.CostEnrKg[1] = fe.CostFabKg[1] = 77;
    fe.FuelNMainHeads[1] = 1;
    fe.FuelMHCost(1, 1) = 42;
    RefreshFuelCostsAfterRead(*m);
    EXPECT_EQ(fe.CostPurchKg[1], 42.0f);
    EXPECT_EQ(fe.CostConvKg[1], 0.0f);
    EXPECT_EQ(fe.CostEnrKg[1], 0.0f);
    EXPECT_EQ(fe.CostFabKg[1], 0.0f);
}

}  // namespace
}  // namespace ovix
