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

}  // namespace
}  // namespace ovix::test
