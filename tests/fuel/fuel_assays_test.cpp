// The enrichment's assays on the fuel screen of the NPP sample: an assay of
// 0 is refused where it is typed, a new type's assays are typed one after
// another, and a type that goes through enrichment without assays that give
// a feed factor is said at the Store and at the estimate.
//
// The sample's fuel type has a feed assay of 0.711 %, tails of 0.25 % and a
// product of 4.5 %. By hand: the feed factor is (0.045 - 0.0025) / (0.00711
// - 0.0025) = 9.219089; V(x) = (1 - 2x) ln((1 - x) / x) gives V(0.045) +
// (F - 1) V(0.0025) - F V(0.00711) = 6.8711 SWU, 6.87 at 2 decimals. With a
// fabrication loss of 1 % and a conversion loss of 0.5 %: purchase 200 x F /
// 0.99 / 0.995 = 1871.80, conversion 15 x F / 0.99 / 0.995 = 140.39 and
// enrichment 6.87 x 120 / 0.99 = 832.73 a kg.

#include <memory>

#include "common/scripted_prompter.h"
#include "common/temp_dir.h"
#include "engines/in_temp_folder.h"
#include "files/case_file.h"
#include "fuel_screen_fixture.h"

namespace ovix::test {
namespace {

const std::vector<std::string> kNppOnlyCompleted{
    "Nuclear Power Plant seamless completed",
    "Details of Hydrogen generation plant are not provided.\r\rOnly energy Cost fom Nuclear power plant will be "
    "calculated.\r\rTo calculate cost of hydrogen generation,Please enter at least Hydrogen generation plant "
    "details."};

const char* const kOutOfOrder =
    "Assays should be 0 < tail assay < feed assay <= enrichment < 100 %.\rThe assay is not taken.\r\r"
    "The previous value is kept.";

// The sub-head rows of the assays, as the screen labels them.
const char* const kAssayLabels[] = {"Feed Assay- mass fraction (%)", "Tail Assay- mass fraction (%)",
                                    "Enrichment- mass fraction (%)"};

// The refusal of an assay of 0 typed in `row` of the sub heads of fuel
// type `type`; `heldAs0` is the figure typed where its fraction is held as 0.
std::string zeroAssayRefused(int row, int type, const std::string& heldAs0 = {}) {
    return "\"" + std::string(kAssayLabels[row - 1]) + "\" of the NPP's fuel type " + std::to_string(type) +
           " should be more than 0 %: " + (heldAs0.empty() ? "" : heldAs0 + " % is held as 0, and ") +
           "no feed factor can be worked out from an assay of 0.\r\rThe previous value is kept.";
}

class FuelAssaysTest : public FuelScreenTest {
protected:
    void clickBox(const char* name) {
        auto* box = on<QCheckBox>(name);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
        settle();
    }
    // The costs per kg of the fuel type's four process heads, as shown.
    std::vector<std::string> headCosts() {
        std::vector<std::string> costs;
        for (int h = 1; h <= 4; ++h) costs.push_back(grid("FGFMH")->cellString(h, 1));
        return costs;
    }
};

// 0, an emptied cell and 1e-44 (whose fraction, 1e-46, is below the least
// 4-byte figure and held as 0), typed with keys and Enter into the feed,
// tail and product rows of the sample: each is refused where it is typed,
// the cell showing the assay it held, and nothing of the case changes (the
// feed factor, the assays, the costs per kg, the stored flag). The case
// then estimates alike live, stored and read back, and after an Enter on
// the unchanged fabrication rate of 300, which works its costs out again.
TEST_F(FuelAssaysTest, AnAssayOfZeroIsRefusedWhereTypedAndTheCaseEstimatesAsOne) {
    InTempFolder traces;
    readSample("Sample_NPPOnly.cas");
    ASSERT_EQ(estimate(), kNppOnlyCompleted);
    const RunResults live = model().results;
    const auto held = std::make_unique<FuelCostFEData>(model().fuelFE);
    EXPECT_NEAR(held->FeedFactor[1], 9.219089f, 1e-5f);
    EXPECT_EQ(held->CostPurchKg[1], 1871.8f);
    EXPECT_EQ(held->CostConvKg[1], 140.39f);
    EXPECT_EQ(held->CostEnrKg[1], 832.73f);
    const std::string bytes = WriteCaseBytes(model());

    openFrontEnd();
    openSubHeads(0, 3);
    const std::vector<std::string> costs = headCosts();
    ASSERT_EQ(costs[0], "1871.8");
    const char* const kept[] = {"0.711", "0.25", "4.5"};
    for (int row = 1; row <= 3; ++row) {
        ASSERT_EQ(grid("FGFSH")->cellString(row, 0), kAssayLabels[row - 1]);
        ASSERT_EQ(grid("FGFSH")->cellString(row, 1), kept[row - 1]);
        const struct {
            const char* typed;
            std::string said;
        } entries[] = {{"0", zeroAssayRefused(row, 1)},
                       {"", zeroAssayRefused(row, 1)},
                       {"1e-44", zeroAssayRefused(row, 1, "1E-44")}};
        for (const auto& e : entries) {
            SCOPED_TRACE(std::to_string(row) + " \"" + e.typed + "\"");
            prompter->clear();
            edit("FGFSH", row, 1, QString::fromLatin1(e.typed));
            EXPECT_EQ(prompter->texts(), std::vector<std::string>{e.said});
            ASSERT_EQ(prompter->messages.size(), 1u);
            EXPECT_EQ(prompter->messages[0].title, "Invalid entry");
            EXPECT_EQ(grid("FGFSH")->cellString(row, 1), kept[row - 1]);
            EXPECT_EQ(grid("FGFSH")->cellString(4, 1), "6.87");
            EXPECT_EQ(headCosts(), costs);
            EXPECT_TRUE(model().fuelFE == *held);
            EXPECT_EQ(WriteCaseBytes(model()), bytes);
            EXPECT_TRUE(model().stored.FuelCostFE);
        }
    }

    // Stored and estimated: the case as it was.
    prompter->clear();
    press("CmdStore_FuelCost_FE");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    press("CmdGoNext_0");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(estimate(), kNppOnlyCompleted);
    EXPECT_TRUE(model().results == live) << "stored";

    // Written to a case file and read back.
    const std::string file = storeCase("Assays.cas");
    goBack();
    prompter->queuePath(file);
    click("cmdReadCase");
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(model().fuelFE.FeedFactor[1], held->FeedFactor[1]);
    EXPECT_EQ(estimate(), kNppOnlyCompleted);
    EXPECT_TRUE(model().results == live) << "read back";

    // The fabrication rate typed again as it is: every cost per kg is
    // worked out again from the assays read, and comes to what it was.
    prompter->clear();
    openFrontEnd();
    openSubHeads(0, 4);
    ASSERT_EQ(grid("FGFSH")->cellString(1, 1), "300");
    edit("FGFSH", 1, 1, "300");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(headCosts(), costs);
    EXPECT_EQ(model().fuelFE.FeedFactor[1], held->FeedFactor[1]);
    EXPECT_EQ(model().fuelFE.CostPurchKg[1], 1871.8f);
    press("CmdStore_FuelCost_FE");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    press("CmdGoNext_0");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(estimate(), kNppOnlyCompleted);
    EXPECT_TRUE(model().results == live) << "after an Enter on an unchanged rate";
}

// A fuel type added to the sample, its "Enrichment" ticked: its assays are
// all 0, never given, and are typed one after another, each judged against
// those given (a tail at or above the feed, a product below it refused). A
// Store while the product is still 0 says that the type goes through
// enrichment without assays that give a feed factor, and stores the front
// end; once the product is typed the feed factor is 9.219089 with 6.87 SWU
// a kg (the sample's assays), and the Store says nothing of it.
TEST_F(FuelAssaysTest, ANewTypesAssaysAreTypedOneAfterAnotherAndTheStoreSaysWhatIsMissing) {
    readSample("Sample_NPPOnly.cas");
    openFrontEnd();
    press("cmdAdd");
    clickGrid("FGFT", 1, 17);  // stores, with the new row's missing entries
    ASSERT_TRUE(shown("FrameFMH"));
    clickBox("ChkFCProcess_2");
    clickGrid("FGFMH", 3, 4);
    ASSERT_TRUE(shown("FrameFSH"));
    for (int row = 1; row <= 3; ++row) ASSERT_EQ(grid("FGFSH")->cellString(row, 1), "0");
    const FuelCostFEData& fe = model().fuelFE;

    // In the order typed: a tail with nothing to be judged against is
    // taken, and a feed below it is then refused.
    const struct {
        int row;
        const char* typed;
        std::string said;  // empty: taken
    } entries[] = {
        {1, "0", zeroAssayRefused(1, 2)}, {2, "0.8", ""},          {1, "0.711", kOutOfOrder},
        {2, "0.25", ""},                  {1, "0.711", ""},        {2, "0.711", kOutOfOrder},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(std::to_string(e.row) + " \"" + e.typed + "\"");
        const std::string before = grid("FGFSH")->cellString(e.row, 1);
        prompter->clear();
        edit("FGFSH", e.row, 1, QString::fromLatin1(e.typed));
        if (e.said.empty()) {
            EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
            EXPECT_EQ(grid("FGFSH")->cellString(e.row, 1), e.typed);
        } else {
            EXPECT_EQ(prompter->texts(), std::vector<std::string>{e.said});
            EXPECT_EQ(grid("FGFSH")->cellString(e.row, 1), before);
        }
    }
    EXPECT_EQ(fe.FeedAssay[2], 0.00711f);
    EXPECT_EQ(fe.TailAssay[2], 0.0025f);
    EXPECT_EQ(fe.FeedFactor[2], 0.0f) << "no feed factor without the product";

    // The Store says it after the new row's missing entries, and stores.
    prompter->clear();
    press("CmdStore_FuelCost_FE");
    ASSERT_FALSE(prompter->messages.empty());
    EXPECT_EQ(prompter->texts().back(),
              "Fuel type 2 (\"Fuel Type_ 2\") goes through \"Enrichment\", but its \"Enrichment- mass fraction (%)\" "
              "is 0: no feed factor can be worked out from its assays.\r\rThe front end is stored with the costs "
              "per kg of fuel type 2 as they stand (purchase 0, conversion 0 and enrichment 0 USD per kg), not "
              "worked out from its assays.\r\rThe assays are typed on this screen: \"Show/Edit Details\" of fuel "
              "type 2, then of \"Uranium enrichment\".");
    EXPECT_EQ(prompter->messages.back().title, "Warning message");
    EXPECT_TRUE(model().stored.FuelCostFE);
    EXPECT_EQ(fe.FuelProcessSelected(2, 2), 1);

    clickGrid("FGFT", 1, 17);
    clickGrid("FGFMH", 3, 4);
    prompter->clear();
    edit("FGFSH", 3, 1, "0.5");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{kOutOfOrder});
    prompter->clear();
    edit("FGFSH", 3, 1, "4.5");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_NEAR(fe.FeedFactor[2], 9.219089f, 1e-5f);
    EXPECT_EQ(grid("FGFSH")->cellString(4, 1), "6.87");
    prompter->clear();
    press("CmdStore_FuelCost_FE");
    for (const std::string& said : prompter->texts()) EXPECT_EQ(said.find("goes through"), std::string::npos) << said;
}

// A case file whose fuel type goes through enrichment with a tail assay of
// 0 (as an earlier build let one be typed): read, its feed factor is 0 and
// its costs per kg are the file's. The estimate takes them, and says so
// before the run, naming the type, the assay and where it is set; its
// results are the sample's, whose costs they are. The fuel screen's Store
// says it in its words; the tail typed gives the feed factor, the costs
// per kg come to the same, and neither says anything more.
TEST_F(FuelAssaysTest, ACaseFileHoldingAnAssayOf0IsSaidAtTheEstimateAndTheStore) {
    InTempFolder traces;
    readSample("Sample_NPPOnly.cas");
    ASSERT_EQ(estimate(), kNppOnlyCompleted);
    const RunResults sample = model().results;
    model().fuelFE.FuelSHValue[1](3, 2) = 0;
    TempDir out;
    const std::string path = out.file("tail0.cas");
    ScriptedPrompter sink;
    ASSERT_TRUE(WriteCaseFile(path, model(), sink));

    goBack();
    prompter->queuePath(path);
    click("cmdReadCase");
    ASSERT_NE(page(), nullptr);
    ASSERT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    const FuelCostFEData& fe = model().fuelFE;
    EXPECT_EQ(fe.TailAssay[1], 0.0f);
    EXPECT_EQ(fe.FeedFactor[1], 0.0f);
    EXPECT_EQ(fe.CostPurchKg[1], 1871.8f);

    std::vector<std::string> said = kNppOnlyCompleted;
    said.insert(said.begin(),
                "NPP: fuel type 1 (\"UO2 4.5%\") goes through \"Enrichment\", but its \"Tail Assay- mass fraction "
                "(%)\" is 0: no feed factor can be worked out from its assays.\r\rThe estimate takes the costs per "
                "kg of fuel type 1 as the case holds them (purchase 1871.8, conversion 140.39 and enrichment 832.73 "
                "USD per kg), not worked out from its assays.\r\rThe assays are set on the screen \"Fuel cost for "
                "Nuclear Power Plant\" (the menu \"Additional inputs\", \"Cost Components\", \"Operating Cost\", "
                "\"Nuclear Power Plant\", \"Fuel Cycle Cost\", \"Front End\"): \"Show/Edit Details\" of fuel type 1, "
                "then of \"Uranium enrichment\".");
    EXPECT_EQ(estimate(), said);
    EXPECT_EQ(prompter->messages[0].title, "Information message");
    EXPECT_TRUE(model().results == sample);

    openFrontEnd();
    prompter->clear();
    press("CmdStore_FuelCost_FE");
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{
                  "Fuel type 1 (\"UO2 4.5%\") goes through \"Enrichment\", but its \"Tail Assay- mass fraction (%)\" "
                  "is 0: no feed factor can be worked out from its assays.\r\rThe front end is stored with the costs "
                  "per kg of fuel type 1 as they stand (purchase 1871.8, conversion 140.39 and enrichment 832.73 USD "
                  "per kg), not worked out from its assays.\r\rThe assays are typed on this screen: \"Show/Edit "
                  "Details\" of fuel type 1, then of \"Uranium enrichment\"."});
    EXPECT_TRUE(model().stored.FuelCostFE);

    openSubHeads(0, 3);
    prompter->clear();
    edit("FGFSH", 2, 1, "0.25");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_NEAR(fe.FeedFactor[1], 9.219089f, 1e-5f);
    EXPECT_EQ(headCosts(), (std::vector<std::string>{"1871.8", "140.39", "832.73", "300"}));
    press("CmdStore_FuelCost_FE");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    press("CmdGoNext_0");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(estimate(), kNppOnlyCompleted);
    EXPECT_TRUE(model().results == sample);
}

}  // namespace
}  // namespace ovix::test
