// The general costs without widgets: the nominal rate shown, the capture of
// the two rates, and the schedule years each way on quotes.

#include <memory>

#include <gtest/gtest.h>

#include "capital/cost_gen_capture.h"
#include "common/scripted_prompter.h"

namespace ovix::test {
namespace {

TEST(CostGenCaptureTest, NominalRateIsTheWholePartOfTheCompoundedRatePlusAHalf) {
    struct Row {
        const char* inflation;
        const char* real;
        const char* nominal;
    };
    // (1.05 x 1.03 - 1) x 100 = 8.15, + 0.5 = 8.65 -> 8; (1.03 x 1.02 - 1) x 100 = 5.06 -> 5.56 -> 5;
    // (0.98 x 1 - 1) x 100 = -2 -> -1.5 -> -2; nothing typed -> 0.5 -> 0; 1.02 x 1.05 -> 7.1 -> 7.
    for (const Row& r : {Row{"5", "3", "8"}, Row{"3", "2", "5"}, Row{"-2", "0", "-2"}, Row{"", "", "0"},
                         Row{"2", "5", "7"}, Row{"2 %", "5abc", "7"}, Row{"1e300", "1e300", ""}})
        EXPECT_EQ(NominalDiscountRateText(r.inflation, r.real), r.nominal) << r.inflation << " " << r.real;
    // Held in 4 bytes, 0.05 times 100 is about 5.00000007 and 0.075 times 100 about 7.5000003; the
    // text has to drop that tail.
    EXPECT_EQ(RatePercentText(0.05f), "5");
    EXPECT_EQ(RatePercentText(0.075f), "7.5");
}

TEST(CostGenCaptureTest, StoreTakesTheRatesInPerCentAndMarksTheGeneralCostStored) {
    struct Row {
        const char* what;
        RateBoxState inflation;
        RateBoxState discount;
        float inflationAfter;
        float discountAfter;
        std::vector<std::string> titles;
        bool inflationRefused;
    };
    // A box carries its present text, the text it is compared with and the fraction behind that
    // text. In the first row 7.5 differs from 2, so 7.5 / 100 = 0.075 is stored; in the second the
    // two texts agree, so the fraction is used.
    const Row rows[] = {
        {"typed", {"7.5", "2", 0.02f}, {"3", "5", 0.05f}, 0.075f, 0.03f, {}, false},
        {"untouched boxes give back their fractions", {"3.333333", "3.333333", 0.0333333333f}, {"5", "5", 0.05f},
         0.0333333333f, 0.05f, {}, false},
        {"empty boxes warned about and taken as 0", {"", "2", 0.02f}, {"", "5", 0.05f}, 0, 0,
         {"Warning message", "Warning message"}, false},
        {"no number: the case keeps its rate", {"soon", "2", 0.02f}, {"4", "5", 0.05f}, 0.01f, 0.04f,
         {"Invalid entry"}, true},
        {"beyond 100 %", {"150", "2", 0.02f}, {"4", "5", 0.05f}, 0.01f, 0.04f, {"Invalid entry"}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        auto m = std::make_unique<CaseModel>();
        // No row brings in 0.01 or 0.09, so a 0.01 afterwards can only be the rate the case
        // already had.
        m->gen.InflRate = 0.01f;
        m->gen.DiscRate = 0.09f;
        ScriptedPrompter p;
        const CostGenCapture c = StoreGeneralCost(r.inflation, r.discount, *m, p);
        EXPECT_FLOAT_EQ(m->gen.InflRate, r.inflationAfter);
        EXPECT_FLOAT_EQ(m->gen.DiscRate, r.discountAfter);
        // The two rates are taken independently: when the inflation rate is refused, the discount
        // rate typed beside it is still stored as 0.04.
        EXPECT_EQ(c.inflationRefused, r.inflationRefused);
        EXPECT_FALSE(c.discountRefused);
        std::vector<std::string> titles;
        for (const auto& msg : p.messages) titles.push_back(msg.title);
        EXPECT_EQ(titles, r.titles);
        // The flag is set in the rows with a refusal too, so it does not tell that both rates were
        // accepted.
        EXPECT_TRUE(m->stored.CostGen);
    }
    auto m = std::make_unique<CaseModel>();
    ScriptedPrompter p;
    StoreGeneralCost({"", "", 0}, {"", "", 0}, *m, p);
    // The inflation rate is warned about before the discount rate, and each gets a message of its
    // own.
    ASSERT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(p.messages[0].text, "You have to enter following data:\r\rPlease enter \"inflation rate\".");
    EXPECT_EQ(p.messages[1].text, "You have to enter following data:\r\rPlease enter \"real discount rate\".");
}

TEST(CostGenCaptureTest, EachWayOnQuotesItsFacilitysYearsAndTheStorageQuotesTheGenerationPlant) {
    auto m = std::make_unique<CaseModel>();
    // Each year is the facility's base plus a step from 0 to 4, so a quoted year names both its
    // facility and its field: 2103 is the 2100 of Z2IZ plus 3, its StartDecomYr.
    auto set = [&](Facility f, std::int32_t base) {
        TimeSchedule& ts = (*m)[f].ts;
        ts.StartConstYr = base;
        ts.StartOpYr = base + 1;
        ts.EndOpYr = base + 2;
        ts.StartDecomYr = base + 3;
        ts.SiteClosureYr = base + 4;
    };
    set(Facility::NPP, 2000);
    set(Facility::Z2IZ, 2100);
    set(Facility::H2S, 2200);
    set(Facility::H2T, 2300);
    struct Row {
        CostGenTarget target;
        FacilityCode facility;
        std::int32_t first, second;
    };
    // Capital cost quotes the start of construction and of operation, OM the start and end of
    // operation, decommissioning its start and the site closure. The H2S rows show that the
    // storage borrows the years of Z2IZ only for capital cost (2100, 2101) and decommissioning
    // (2103, 2104); for OM it quotes its own 2201 and 2202.
    for (const Row& r : {Row{CostGenTarget::CapitalCost, FacilityCode::NPP, 2000, 2001},
                         Row{CostGenTarget::OM, FacilityCode::Z2IZ, 2101, 2102},
                         Row{CostGenTarget::Decommissioning, FacilityCode::H2T, 2303, 2304},
                         Row{CostGenTarget::CapitalCost, FacilityCode::H2S, 2100, 2101},
                         Row{CostGenTarget::Decommissioning, FacilityCode::H2S, 2103, 2104},
                         Row{CostGenTarget::OM, FacilityCode::H2S, 2201, 2202}}) {
        const ScheduleQuote q = ScheduleQuoteFor(r.target, r.facility, *m);
        EXPECT_EQ(q.firstYear, r.first);
        EXPECT_EQ(q.secondYear, r.second);
    }
    EXPECT_EQ(ScheduleConfirmationText(ScheduleQuoteFor(CostGenTarget::Decommissioning, FacilityCode::NPP, *m)),
              "Following time schedule will be considered:\rStart of Decommissioning-  2003\r"
              "End of Decommissioning-  2004\n\nDo you want to continue?");
}

}  // namespace
}  // namespace ovix::test
