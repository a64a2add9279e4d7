// Captures of the fuel cost screen's texts into the NPP's fuel data, without
// widgets: the warnings in order, the values taken, and the checks an edit
// passes before it is accepted.

#include <memory>

#include <gtest/gtest.h>

#include "base/numtext.h"
#include "common/scripted_prompter.h"
#include "fuel/fuel_capture.h"

namespace ovix {
namespace {

using test::ScriptedPrompter;

const char* const kMissingPrefix = "You have to enter following data:\r\rPlease enter \"";

std::string missing(const std::string& item) { return kMissingPrefix + item + "\"."; }

FuelTypeRowTexts fullRow() {
    FuelTypeRowTexts r;
    const std::array<const char*, 17> texts{{"1", "UO2", "1", "40", "80000", "20000", "99", "0", "0", "1", "0", "95",
                                             "0", "0", "1", "0", "12.5"}};
    for (std::size_t c = 0; c < texts.size(); ++c) r[c] = texts[c];
    return r;
}

class FuelCaptureTest : public ::testing::Test {
protected:
    void SetUp() override { m->schedule.OperPeriod = 40; }
    std::unique_ptr<CaseModel> m = std::make_unique<CaseModel>();
    ScriptedPrompter p;
};

// An empty second row: one warning per empty cell in column order, the
// description first with the type number after a blank, and the default
// name written back into the row.
TEST_F(FuelCaptureTest, AnEmptyRowWarnsCellByCellAndTakesTheDefaultName) {
    std::vector<FuelTypeRowTexts> rows{fullRow(), FuelTypeRowTexts{}};
    rows[1][0] = "2";
    StoreFuelTypeRows(*m, "6", "5", rows, p);
    const std::vector<std::string> expected{
        missing("description fuel type  2"),
        missing("year of starting usage of fuel"),
        missing("year of ending usage of fuel"),
        missing("intial weight of fuel load"),
        missing("annual feed of fuel"),
        missing("weight farction of nat. U or LEU in fresh fuel"),
        missing("weight farction of U233 in fresh fuel"),
        missing("weight farction of Dep. U in fresh fuel"),
        missing("weight farction of Pu in fresh fuel"),
        missing("weight farction of Th in fresh fuel"),
        missing("weight farction of nat. U or LEU in spent fuel"),
        missing("weight farction of U233 in spent fuel"),
        missing("weight farction of Dep. U in spent fuel"),
        missing("weight farction of Pu in spent fuel"),
        missing("weight farction of Th in spent fuel"),
    };
    EXPECT_EQ(p.texts(), expected);
    for (const auto& msg : p.messages) EXPECT_EQ(msg.title, "Warning message");
    EXPECT_EQ(rows[1][1], "Fuel Type_ 2");
    const FuelCostFEData& fe = m->fuelFE;
    EXPECT_EQ(fe.NFuelTypes, 2);
    EXPECT_EQ(fe.FuelTypeName[2], "Fuel Type_ 2");
    EXPECT_EQ(fe.FuelStartYr[2], 0);
    EXPECT_FLOAT_EQ(fe.FuelChgRecoInt, 0.06f);
    EXPECT_EQ(fe.FuelRecoYrs, 5);
    // The first row, taken as typed: per cent to fractions.
    EXPECT_EQ(fe.FuelTypeName[1], "UO2");
    EXPECT_EQ(fe.FuelEndYr[1], 40);
    EXPECT_FLOAT_EQ(fe.FreshComp[1][kNatOrLEU], 0.99f);
    EXPECT_FLOAT_EQ(fe.FreshComp[1][kPu], 0.01f);
    EXPECT_FLOAT_EQ(fe.SpentComp[1][kNatOrLEU], 0.95f);
    EXPECT_FLOAT_EQ(fe.FuelCostPerKg[1], 12.5f);
}

TEST_F(FuelCaptureTest, TheDefaultNameOfTheFirstTypeIsFuelType1) {
    std::vector<FuelTypeRowTexts> rows{fullRow()};
    rows[0][1] = "";
    StoreFuelTypeRows(*m, "0", "0", rows, p);
    EXPECT_EQ(p.texts(), std::vector<std::string>{missing("description fuel type  1")});
    EXPECT_EQ(m->fuelFE.FuelTypeName[1], "Fuel Type_ 1");
}

// A year beyond the operating period (one the grid held before the period
// was shortened) is not taken by the capture: the message names the column,
// the type and both figures, the type keeps its earlier year and the store
// goes on.
TEST_F(FuelCaptureTest, YearsBeyondTheOperatingPeriodKeepThePreviousYears) {
    m->fuelFE.FuelStartYr[1] = 3;
    m->fuelFE.FuelEndYr[1] = 30;
    std::vector<FuelTypeRowTexts> rows{fullRow()};
    rows[0][2] = "41";
    rows[0][3] = "40.5";
    StoreFuelTypeRows(*m, "0", "0", rows, p);
    EXPECT_EQ(p.texts(), (std::vector<std::string>{
                             "Start time of using fuel type is grater than\roperating period of the reactor.\r\r"
                             "\"From Year\" of fuel type 1 (41) is after the operating period of 40 years.\r"
                             "Please change the start period.",
                             "End time of using fuel type is greater than\roperating period of the reactor.\r\r"
                             "\"To Year\" of fuel type 1 (40.5) is after the operating period of 40 years.\r"
                             "Please change the end period."}));
    EXPECT_EQ(m->fuelFE.FuelStartYr[1], 3);
    EXPECT_EQ(m->fuelFE.FuelEndYr[1], 30);
    // A year equal to the period stands; halves go to the even year.
    rows[0][2] = "40";
    rows[0][3] = "39.5";
    StoreFuelTypeRows(*m, "0", "0", rows, p);
    EXPECT_EQ(m->fuelFE.FuelStartYr[1], 40);
    EXPECT_EQ(m->fuelFE.FuelEndYr[1], 40);
}

TEST_F(FuelCaptureTest, NoTypeAtAllIsWarnedAbout) {
    std::vector<FuelTypeRowTexts> rows;
    StoreFuelTypeRows(*m, "0", "0", rows, p);
    EXPECT_EQ(p.texts(), std::vector<std::string>{missing("number of fuel types")});
    EXPECT_EQ(m->fuelFE.NFuelTypes, 0);
}

TEST(FuelYearRefusal, TheTextsOfTheRefusedStartAndEndYears) {
    const std::string start = "Start time of using fuel type is before\rstart of reactor operation.\r\r"
                              "The start time should be '1' or more;\rbut less than operating period.";
    // A year after the last year of operation names its column and the
    // period, the end year as the start year.
    const std::string end = "End time of using fuel type is after\rend of reactor operation.\r\r"
                            "\"To Year\" should not be more than\rthe operating period (40 years).";
    EXPECT_EQ(fuelYearRefusal(2, "0", 40), start);
    EXPECT_EQ(fuelYearRefusal(2, "", 40), start);
    EXPECT_EQ(fuelYearRefusal(2, "abc", 40), start);
    EXPECT_EQ(fuelYearRefusal(2, "1", 40), std::nullopt);
    EXPECT_EQ(fuelYearRefusal(2, "40", 40), std::nullopt);
    // A start year after the last operating year is refused as the end
    // year is, naming the column and the period.
    const std::string startAfterPeriod = "Start time of using fuel type is after\rend of reactor operation.\r\r"
                                         "\"From Year\" should not be more than\rthe operating period (40 years).";
    EXPECT_EQ(fuelYearRefusal(2, "41", 40), startAfterPeriod);
    EXPECT_EQ(fuelYearRefusal(2, "50", 40, "40"), startAfterPeriod);
    EXPECT_EQ(fuelYearRefusal(2, "40.5", 40), startAfterPeriod);
    EXPECT_EQ(fuelYearRefusal(3, "40", 40), std::nullopt);
    EXPECT_EQ(fuelYearRefusal(3, "41", 40), end);
    EXPECT_EQ(fuelYearRefusal(3, "40.5", 40, "1"), end);
    EXPECT_EQ(fuelYearRefusal(3, "31", 30),
              "End time of using fuel type is after\rend of reactor operation.\r\r"
              "\"To Year\" should not be more than\rthe operating period (30 years).");

    // Years that leave the type no year of operation. The other year counts
    // only where it is taken as it stands: a start year beyond the period
    // (a case read, a period shortened since) counts as 1.
    const std::string endBelowOne = "End time of using fuel type is before\rstart of reactor operation.\r\r"
                                    "The end time should be '1' or more\rand not before the start time.";
    const std::string endBeforeStart = "End time of using fuel type is before\rits start time.\r\r"
                                       "The end time should not be before the start time.";
    const std::string startAfterEnd = "Start time of using fuel type is after\rits end time.\r\r"
                                      "The start time should not be after the end time.";
    EXPECT_EQ(fuelYearRefusal(3, "0", 40, "1"), endBelowOne);
    EXPECT_EQ(fuelYearRefusal(3, "-40", 40, "1"), endBelowOne);
    EXPECT_EQ(fuelYearRefusal(3, "", 40, "1"), endBelowOne);
    EXPECT_EQ(fuelYearRefusal(3, "10", 40, "30"), endBeforeStart);
    EXPECT_EQ(fuelYearRefusal(3, "30", 40, "30"), std::nullopt);
    EXPECT_EQ(fuelYearRefusal(3, "10", 40, "41"), std::nullopt);
    EXPECT_EQ(fuelYearRefusal(2, "30", 40, "10"), startAfterEnd);
    EXPECT_EQ(fuelYearRefusal(2, "10", 40, "10"), std::nullopt);
}

// The head frame: missing entries of ticked processes only, losses taken as
// fractions (none for purchase), the per-kg costs copied from the heads.
TEST_F(FuelCaptureTest, ProcessHeadsWarnForTickedProcessesOnly) {
    m->fuelFE.FuelTypeName[1] = "Fuel-1";
    FuelHeadTexts x;
    x.escalation = "5";
    x.refYear = "10.5";
    x.ticked = {true, true, false, true};
    x.heads = {{"100", "2", "3"}, {"20", "", "2"}, {"", "", ""}, {"300", "0.5", ""}};
    StoreFuelProcessCosts(*m, 1, x, p);
    EXPECT_EQ(p.texts(), (std::vector<std::string>{missing("advance period for process"), missing("process loss")}));
    const FuelCostFEData& fe = m->fuelFE;
    EXPECT_FLOAT_EQ(fe.FuelEscal[1], 0.05f);
    EXPECT_EQ(fe.FuelRefYr[1], 10);
    EXPECT_EQ(fe.FuelNMainHeads[1], 4);
    EXPECT_EQ(fe.FuelProcessSelected(1, 2), 0);
    EXPECT_FLOAT_EQ(fe.FuelMHLoss(1, 1), 0.0f);
    EXPECT_FLOAT_EQ(fe.LossConv[1], 0.02f);
    EXPECT_FLOAT_EQ(fe.FuelMHLoss(1, 2), 2.0f);
    EXPECT_FLOAT_EQ(fe.CostPurchKg[1], 100.0f);
    EXPECT_FLOAT_EQ(fe.CostFabKg[1], 300.0f);

    p.clear();
    x.ticked = {false, false, false, false};
    StoreFuelProcessCosts(*m, 1, x, p);
    EXPECT_EQ(p.texts(), std::vector<std::string>{
                             "You have to selecte option for \"to select processes for Fuel-1\".\r\r"
                             "Please select your option."});
}

// The enrichment head keeps assays as fractions and shows them in per cent.
TEST_F(FuelCaptureTest, EnrichmentSubHeadsTakeAssaysInPerCent) {
    m->fuelFE.FuelProcessSelected(1, 2) = 1;
    StoreFuelSubProcessRates(*m, 3, 1, {"0.711", "0.25", "4", "", "120"}, p);
    EXPECT_EQ(p.texts(), std::vector<std::string>{missing("SWU")});
    const FuelCostFEData& fe = m->fuelFE;
    EXPECT_FLOAT_EQ(fe.FeedAssay[1], 0.00711f);
    EXPECT_FLOAT_EQ(fe.FuelSHValue[1](3, 1), 0.711f);
    EXPECT_FLOAT_EQ(fe.EnrichAssay[1], 0.04f);
    EXPECT_FLOAT_EQ(fe.SWURate[1], 120.0f);
    EXPECT_EQ(fe.FuelNSubHeads(1, 3), 5);
}

// Assays are refused once all three are given and out of their order, so an
// assay that gives no feed factor never reaches the model. The other two are
// judged as the sub heads show them, in per cent.
TEST_F(FuelCaptureTest, AssaysOutOfOrderAreRefusedAtTheEdit) {
    FuelCostFEData& fe = m->fuelFE;
    fe.FuelSHValue[1](3, 1) = 0.711f;
    fe.FuelSHValue[1](3, 2) = 0.25f;
    fe.FuelSHValue[1](3, 3) = 4.0f;
    EXPECT_EQ(fuelSubHeadValueRefusal(*m, 1, 3, 1, "0.72"), std::nullopt);
    EXPECT_NE(fuelSubHeadValueRefusal(*m, 1, 3, 1, "0.2"), std::nullopt);   // feed below tails
    EXPECT_NE(fuelSubHeadValueRefusal(*m, 1, 3, 3, "0.5"), std::nullopt);   // product below feed
    EXPECT_NE(fuelSubHeadValueRefusal(*m, 1, 3, 3, "0.70"), std::nullopt);  // just below feed
    EXPECT_EQ(fuelSubHeadValueRefusal(*m, 1, 3, 3, "0.711"), std::nullopt);  // natural uranium
    EXPECT_EQ(fuelSubHeadValueRefusal(*m, 1, 3, 3, "0.7111"), std::nullopt);
    EXPECT_EQ(fuelSubHeadValueRefusal(*m, 1, 3, 3, "0.70"),
              "Assays should be 0 < tail assay < feed assay <= enrichment < 100 %.\rThe assay is not taken.");
    EXPECT_NE(fuelSubHeadValueRefusal(*m, 1, 3, 3, "100"), std::nullopt);   // not below 100 %
    EXPECT_NE(fuelSubHeadValueRefusal(*m, 1, 3, 2, "-1"), std::nullopt);
    EXPECT_NE(fuelSubHeadValueRefusal(*m, 1, 1, 1, "abc"), std::nullopt);   // no number
    EXPECT_EQ(fuelSubHeadValueRefusal(*m, 1, 1, 1, ""), std::nullopt);      // empty: warned at capture
    // While the product is not given, the feed is judged against the tail.
    fe.FuelSHValue[1](3, 3) = 0;
    EXPECT_NE(fuelSubHeadValueRefusal(*m, 1, 3, 1, "0.2"), std::nullopt);
    EXPECT_EQ(fuelSubHeadValueRefusal(*m, 1, 3, 1, "5"), std::nullopt);
    EXPECT_NE(fuelHeadValueRefusal(3, "100"), std::nullopt);
    EXPECT_EQ(fuelHeadValueRefusal(3, "99.5"), std::nullopt);
}

// An assay of 0 gives no feed factor: typed, emptied or held as 0 (1e-44 %
// is a fraction of 1e-46, below the least 4-byte figure, where 1e-43 % is
// held as 1.4e-45) it is refused in every row. While another assay is still
// 0 (never given), the one typed is judged against those given: a tail
// below the feed and below the product, a feed not above the product.
TEST_F(FuelCaptureTest, AnAssayOf0IsRefusedAndEachIsJudgedAgainstTheAssaysGiven) {
    const std::string tail0 = "\"Tail Assay- mass fraction (%)\" of the NPP's fuel type 2 should be more than 0 %: "
                              "no feed factor can be worked out from an assay of 0.";
    const std::string order = "Assays should be 0 < tail assay < feed assay <= enrichment < 100 %.\r"
                              "The assay is not taken.";
    const struct {
        float feed, tail, product;  // per cent, 0 where not given
        int row;
        const char* typed;
        std::optional<std::string> said;
    } cases[] = {
        {0.711f, 0.25f, 4.5f, 2, "0", tail0},
        {0.711f, 0.25f, 4.5f, 2, "", tail0},
        {0.711f, 0.25f, 4.5f, 2, "1e-44",
         "\"Tail Assay- mass fraction (%)\" of the NPP's fuel type 2 should be more than 0 %: 1E-44 % is held as 0, "
         "and no feed factor can be worked out from an assay of 0."},
        {0.711f, 0.25f, 4.5f, 2, "1e-43", std::nullopt},
        {0, 0, 0, 2, "0", tail0},
        {0, 0, 0, 1, "0",
         "\"Feed Assay- mass fraction (%)\" of the NPP's fuel type 2 should be more than 0 %: no feed factor can be "
         "worked out from an assay of 0."},
        {0, 0, 0, 3, "",
         "\"Enrichment- mass fraction (%)\" of the NPP's fuel type 2 should be more than 0 %: no feed factor can be "
         "worked out from an assay of 0."},
        {0, 0, 0, 1, "0.711", std::nullopt},
        {0, 0, 0, 2, "50", std::nullopt},
        {0.711f, 0, 0, 2, "0.8", order},
        {0.711f, 0, 0, 2, "0.711", order},
        {0.711f, 0, 0, 2, "0.25", std::nullopt},
        {0.711f, 0, 0, 3, "0.7", order},
        {0.711f, 0, 0, 3, "0.711", std::nullopt},
        {0, 0.25f, 0, 3, "0.25", order},
        {0, 0.25f, 0, 3, "4.5", std::nullopt},
        {0, 0.25f, 0, 1, "0.2", order},
        {0, 0, 4.5f, 1, "5", order},
        {0, 0, 4.5f, 1, "4.5", std::nullopt},
        {0, 0, 4.5f, 2, "4.5", order},
        {0.711f, 0.25f, 0, 3, "0.5", order},
        {0.711f, 0.25f, 0, 3, "4.5", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.feed << " " << c.tail << " " << c.product << ", row " << c.row
                                          << " \"" << c.typed << "\"");
        m->fuelFE.FuelSHValue[2](3, 1) = c.feed;
        m->fuelFE.FuelSHValue[2](3, 2) = c.tail;
        m->fuelFE.FuelSHValue[2](3, 3) = c.product;
        EXPECT_EQ(fuelSubHeadValueRefusal(*m, 2, 3, c.row, c.typed), c.said);
    }
}

// A type that goes through enrichment with assays that give no feed factor
// is said, naming the assays that are 0, or all three where a file holds
// them out of their order; a type not enriched, or with valid assays, is not.
TEST_F(FuelCaptureTest, ATypeEnrichedWithoutAFeedFactorIsSaidWithItsAssays) {
    FuelCostFEData& fe = m->fuelFE;
    m->currency.SelectedCurrency = "USD";
    fe.FuelTypeName[1] = "UO2";
    fe.FuelProcessSelected(1, 2) = 1;
    fe.CostPurchKg[1] = 101.52f;
    fe.CostConvKg[1] = 15.23f;
    fe.CostEnrKg[1] = 0;
    const float percents[] = {0.3f, 0.4f, 4.5f};
    for (int r = 1; r <= 3; ++r) fe.FuelSHValue[1](3, r) = percents[r - 1];
    fe.FeedAssay[1] = 0.003f;
    fe.TailAssay[1] = 0.004f;
    fe.EnrichAssay[1] = 0.045f;
    const std::string where = "\r\rThe assays are typed on this screen: \"Show/Edit Details\" of fuel type 1, then of "
                              "\"Uranium enrichment\".";
    EXPECT_EQ(EnrichmentWithoutFeedFactor(*m, 1, AssaysSaidAt::Store),
              "Fuel type 1 (\"UO2\") goes through \"Enrichment\", but its assays (feed 0.3 %, tail 0.4 %, enrichment "
              "4.5 %) are not 0 < tail assay < feed assay <= enrichment < 100 %: no feed factor can be worked out "
              "from its assays.\r\rThe front end is stored with the costs per kg of fuel type 1 as they stand "
              "(purchase 101.52, conversion 15.23 and enrichment 0 USD per kg), not worked out from its assays." +
                  where);
    fe.FeedAssay[1] = 0;
    fe.EnrichAssay[1] = 0;
    EXPECT_EQ(EnrichmentWithoutFeedFactor(*m, 1, AssaysSaidAt::Store),
              "Fuel type 1 (\"UO2\") goes through \"Enrichment\", but its \"Feed Assay- mass fraction (%)\" and "
              "\"Enrichment- mass fraction (%)\" are 0: no feed factor can be worked out from its assays.\r\rThe "
              "front end is stored with the costs per kg of fuel type 1 as they stand (purchase 101.52, conversion "
              "15.23 and enrichment 0 USD per kg), not worked out from its assays." +
                  where);
    fe.FuelProcessSelected(1, 2) = 0;
    EXPECT_EQ(EnrichmentWithoutFeedFactor(*m, 1, AssaysSaidAt::Estimate), std::nullopt) << "not enriched";
    fe.FuelProcessSelected(1, 2) = 1;
    fe.FeedAssay[1] = 0.00711f;
    fe.TailAssay[1] = 0.0025f;
    fe.EnrichAssay[1] = 0.00711f;
    EXPECT_EQ(EnrichmentWithoutFeedFactor(*m, 1, AssaysSaidAt::Estimate), std::nullopt) << "natural uranium";
}

// A loss or an assay is judged as the 4-byte per cent it will be held as:
// 99.999999 lies nearer 100 than 99.99999237, the 4-byte value below 100,
// so it is held as 100 and refused in the words 100 gets; 99.99999 is held
// as 99.99999237 and taken.
TEST_F(FuelCaptureTest, APerCentHeldAs100IsRefusedAs100Is) {
    const std::optional<std::string> loss100 = fuelHeadValueRefusal(3, "100");
    ASSERT_NE(loss100, std::nullopt);
    EXPECT_EQ(*loss100, "A process loss should be less than 100 %.");
    EXPECT_EQ(fuelHeadValueRefusal(3, "99.999999"), loss100);
    EXPECT_EQ(fuelHeadValueRefusal(3, "99.99999"), std::nullopt);
    const std::optional<std::string> assay100 = fuelSubHeadValueRefusal(*m, 1, 3, 3, "100");
    ASSERT_NE(assay100, std::nullopt);
    EXPECT_EQ(fuelSubHeadValueRefusal(*m, 1, 3, 3, "99.999999"), assay100);
}

// A fraction the screen shows in per cent comes back as the very fraction
// from the exact per cent behind its text (the 4-byte 0.1234568 times 100,
// read in full): divided by 100 in 8 bytes it is the fraction again, where
// the 4-byte division of its 4-byte per cent gives the next 4-byte value up.
// A loss or an assay keeps its per cent as given and takes the fraction a
// case read gives it (the decimal of the 4-byte per cent over 100, so 1.57
// % is 0.0157, not the next 4-byte value down that the 4-byte division
// gives), so a figure stored again stays: 1.57 % over 100 and back in 4
// bytes is not the 4-byte 1.57.
TEST_F(FuelCaptureTest, PerCentFiguresGoBackIntoTheFiguresTheyWereShownFrom) {
    for (const float fraction : {0.1234568f, 0.0636f, 0.3f}) {
        SCOPED_TRACE(fraction);
        const std::string exact = significantText(static_cast<double>(fraction) * 100, 17);
        std::vector<FuelTypeRowTexts> rows{fullRow()};
        rows[0][6] = exact;
        StoreFuelTypeRows(*m, exact, "2", rows, p);
        EXPECT_EQ(m->fuelFE.FreshComp[1][1], fraction);
        EXPECT_EQ(m->fuelFE.FuelChgRecoInt, fraction);
    }
    EXPECT_NE(static_cast<float>(0.1234568f * 100.0f) / 100.0f, 0.1234568f) << "what a 4-byte division gives";

    FuelHeadTexts x;
    x.ticked = {true, true, true, true};
    x.heads = {{"100", "1", ""}, {"20", "1", "1.57"}, {"30", "1", "0.711"}, {"40", "1", "2"}};
    StoreFuelProcessCosts(*m, 1, x, p);
    const FuelCostFEData& fe = m->fuelFE;
    EXPECT_EQ(fe.FuelMHLoss(1, 2), 1.57f);
    EXPECT_EQ(fe.LossConv[1], 0.0157f);
    EXPECT_NE(1.57f / 100, 0.0157f) << "what a 4-byte division gives";
    EXPECT_EQ(fe.FuelMHLoss(1, 3), 0.711f);
    EXPECT_EQ(fe.LossEnr[1], 0.00711f);
    EXPECT_NE(1.57f / 100 * 100, 1.57f) << "what the fraction times 100 gives";

    m->fuelFE.FuelProcessSelected(1, 2) = 1;
    StoreFuelSubProcessRates(*m, 3, 1, {"0.711", "0.25", "4", "6.8", "120"}, p);
    EXPECT_EQ(fe.FuelSHValue[1](3, 1), 0.711f);
    EXPECT_EQ(fe.FeedAssay[1], 0.00711f);
    EXPECT_EQ(fe.FuelSHValue[1](3, 3), 4.0f);
    EXPECT_EQ(fe.EnrichAssay[1], 4.0f / 100);
}

TEST(SumOfCellTexts, SubHeadsAddUp) { EXPECT_DOUBLE_EQ(sumOfCellTexts({"10", "20.5", "0", "", "x"}), 30.5); }

// Back end: the warnings of each option in order; direct disposal takes the
// hidden reprocessing row and leaves the recovered values alone.
TEST_F(FuelCaptureTest, BackEndCapturesOfBothOptions) {
    FuelCostBEData& be = m->fuelBE;
    be.RecoveredUValue = 7;

    BackEndTexts direct{0, {"10", "", "30"}, {"", "", ""}};
    StoreFuelBackEndCost(*m, direct, p);
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(be.BackEndOption, 0);
    EXPECT_FLOAT_EQ(be.SpentFuelTransCharge, 10.0f);
    EXPECT_FLOAT_EQ(be.ReprocessCharge, 0.0f);
    EXPECT_FLOAT_EQ(be.RecoveredUValue, 7.0f);
    EXPECT_TRUE(m->stored.FuelCostBE);

    m->stored.FuelCostBE = false;
    BackEndTexts repro{1, {"", "40", "12.5 t"}, {"", "60", "abc"}};
    StoreFuelBackEndCost(*m, repro, p);
    EXPECT_EQ(p.texts(), (std::vector<std::string>{missing("spent fuel tranportation cost"),
                                                   missing("cost or recovered U")}));
    EXPECT_EQ(be.BackEndOption, 1);
    EXPECT_FLOAT_EQ(be.ReprocessCharge, 40.0f);
    EXPECT_FLOAT_EQ(be.WasteDisposalCharge, 12.5f);
    EXPECT_FLOAT_EQ(be.RecoveredUValue, 0.0f);
    EXPECT_FLOAT_EQ(be.RecoveredPuValue, 60.0f);
    EXPECT_FLOAT_EQ(be.RecoveredThValue, 0.0f);
    EXPECT_TRUE(m->stored.FuelCostBE);

    p.clear();
    BackEndTexts none{std::nullopt, {"1", "2", "3"}, {"4", "5", "6"}};
    StoreFuelBackEndCost(*m, none, p);
    EXPECT_EQ(p.texts(), std::vector<std::string>{"You have to selecte option for \"waste disposal\".\r\r"
                                                  "Please select your option."});
    EXPECT_EQ(be.BackEndOption, 1);  // kept
}

}  // namespace
}  // namespace ovix
