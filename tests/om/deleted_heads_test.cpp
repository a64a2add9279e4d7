// A head deleted on the O&M screen is gone on every road: a year whose heads
// were all deleted costs what a year that never had them costs, reopening it
// shows no deleted figure, a look and a store bring none back, and a copy
// from it leaves every year without cost. Each estimate is compared with a
// control case built the other way, on the sample case read from its file.

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/numtext.h"
#include "engines/in_temp_folder.h"
#include "om_screen_fixture.h"

namespace ovix::test {
namespace {

// The sample's operation starts in 2035; 2036 is its second year and takes
// no refurbishment from the block estimate (the sample refurbishes in 2055).
constexpr int kYear2036 = 2;

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DeletedHeadsTest : public OMScreenTest {
protected:
    InTempFolder traces;

    // The facility's O&M given year by year, its year-wise grid shown.
    void openYearwise(const char* menuEntry) {
        open(menuEntry);
        if (!on<QRadioButton>("OptOMC_1")->isChecked()) choose("OptOMC_1");
        if (!shown("FrameOMYW")) press("cmdAnnualOM");
        ASSERT_TRUE(shown("FrameOMYW"));
    }
    void openYear(int row) {
        clickGrid("FGOMYW", row, grid("FGOMYW")->cols() - 1);
        ASSERT_TRUE(shown("FrameOMIYD"));
    }
    // The O&M stored, then the estimate from the main page.
    RunResults storeAndEstimate() { return storeThenEstimate("CmdStore_OMCost", "CmdGoNext"); }
    // Every figure the heads grid shows, as numbers.
    std::vector<double> headFigures() {
        std::vector<double> figures;
        CellGrid* g = grid("FGOMSH");
        for (int r = 1; r < g->rows(); ++r)
            for (int c = 1; c < g->cols(); ++c) figures.push_back(leadingNumber(g->cellString(r, c)));
        return figures;
    }
};

// Year 2036 given a large refurbishment (on the NPP also its electricity
// part), then every head of it deleted: the estimate is that of the same
// deletion in the year as the block estimate left it, with no refurbishment.
// Reopened, the year shows its refurbishment row at 0; a look and a store
// change no byte of the case file, and read back the year holds no head.
TEST_F(DeletedHeadsTest, AYearEmptiedOfItsRefurbishmentCostsWhatTheYearWithoutItCosts) {
    struct Case {
        const char* menu;
        Facility f;
        std::vector<int> columns;  // the cost columns the figure is typed into
        const char* figure;
    };
    const Case cases[] = {
        {"mnuOMCH2S", Facility::H2S, {1}, "50000000"},
        {"mnuOMCNPP", Facility::NPP, {1, 2}, "500000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        auto emptied = [&](bool refurbishedFirst) {
            readSample();
            openYearwise(c.menu);
            openYear(kYear2036);
            if (refurbishedFirst) {
                for (int col : c.columns) edit("FGOMSH", 1, col, c.figure);
                press("CmdHideSub");
                EXPECT_EQ(model()[c.f].om.OMHeadCost(kYear2036, 1), std::stof(c.figure));
                openYear(kYear2036);
            }
            deleteEveryHead();
            press("CmdHideSub");
            return storeAndEstimate();
        };
        const RunResults control = emptied(false);
        goBack();
        const RunResults refurbished = emptied(true);
        EXPECT_EQ(refurbished, control);
        const OMCostData& om = model()[c.f].om;
        EXPECT_EQ(om.NOMHeads[kYear2036], 0);
        EXPECT_EQ(om.OMYearCost[kYear2036], 0.0f);
        EXPECT_EQ(om.OMHeadCost(kYear2036, 1), 0.0f) << "no slot keeps the deleted figure";

        const std::string stored = storeCase("emptied.cas");
        openYearwise(c.menu);
        prompter->clear();
        openYear(kYear2036);
        CellGrid* heads = grid("FGOMSH");
        ASSERT_EQ(heads->rows(), 2);
        EXPECT_EQ(heads->cellString(1, 0), "Refurbishment");
        for (double figure : headFigures()) EXPECT_EQ(figure, 0.0);
        press("CmdHideSub");
        press("CmdStore_OMCost");
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(om.NOMHeads[kYear2036], 0);
        press("CmdGoNext");
        const std::string looked = storeCase("looked.cas");
        EXPECT_EQ(bytesOf(looked), bytesOf(stored));

        goBack();
        prompter->queuePath(looked);
        click("cmdReadCase");
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(model()[c.f].om.NOMHeads[kYear2036], 0);
        EXPECT_EQ(model()[c.f].om.OMYearCost[kYear2036], 0.0f);
        EXPECT_EQ(estimate(), kAllFourCompleted);
        EXPECT_EQ(model().results, control);
        goBack();
    }
}

// A figure typed into the refurbishment row of a year without heads is a
// head as before: the year holds it, and its total is the figure.
TEST_F(DeletedHeadsTest, AFigureTypedIntoTheEmptyYearsRefurbishmentRowIsItsHead) {
    readSample();
    openYearwise("mnuOMCH2S");
    openYear(kYear2036);
    deleteEveryHead();
    press("CmdHideSub");
    openYear(kYear2036);
    edit("FGOMSH", 1, 1, "700");
    press("CmdHideSub");
    const OMCostData& om = model()[Facility::H2S].om;
    EXPECT_EQ(om.NOMHeads[kYear2036], 1);
    EXPECT_EQ(om.OMHeadDesc(kYear2036, 1), "Refurbishment");
    EXPECT_EQ(om.OMHeadCost(kYear2036, 1), 700.0f);
    EXPECT_EQ(leadingNumber(grid("FGOMYW")->cellString(kYear2036, 1)), 700.0);
}

// "Copy details for all years" from a year left without heads, whether it
// was just emptied or emptied before and only looked at since: every year
// then holds no head, shows a total of 0 and opens on its refurbishment row
// at 0, and the storage's O&M and refurbishment cost nothing per kg.
TEST_F(DeletedHeadsTest, ACopyFromAYearWithoutHeadsLeavesEveryYearWithoutCost) {
    for (bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "copied from the year reopened" : "copied from the year just emptied");
        readSample();
        openYearwise("mnuOMCH2S");
        openYear(kYear2036);
        deleteEveryHead();
        if (reopened) {
            press("CmdHideSub");
            openYear(kYear2036);
        }
        press("CmdCopyDetails");
        const OMCostData& om = model()[Facility::H2S].om;
        CellGrid* years = grid("FGOMYW");
        const int n = years->rows() - 1;
        ASSERT_GE(n, 21);
        for (int y = 1; y <= n; ++y) {
            EXPECT_EQ(om.NOMHeads[y], 0) << y;
            EXPECT_EQ(om.OMYearCost[y], 0.0f) << y;
            EXPECT_EQ(om.OMHeadCost(y, 1), 0.0f) << y;
            EXPECT_EQ(leadingNumber(years->cellString(y, 1)), 0.0) << y;
        }
        // 2055, the year the block estimate refurbished.
        openYear(21);
        ASSERT_EQ(grid("FGOMSH")->rows(), 2);
        for (double figure : headFigures()) EXPECT_EQ(figure, 0.0);
        press("CmdHideSub");
        const RunResults r = storeAndEstimate();
        EXPECT_EQ(valueOr0(r.H2CostH2S.OM), 0.0f);
        EXPECT_EQ(valueOr0(r.H2CostH2S.Refurb), 0.0f);
        goBack();
    }
}

}  // namespace
}  // namespace ovix::test
