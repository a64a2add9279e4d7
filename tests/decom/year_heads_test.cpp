// The year-wise heads routines shared by the year-wise views.

#include <memory>

#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "decom/year_heads.h"

namespace ovix {
namespace {

// Checks deleting a head from a grid, totalling its columns and copying its heads to a run of
// years. The tests share this grid: a header in row 0, then one head per row. Copying writes the
// heads, their count and the year totals into the case's decommissioning data, which the tests
// read back year by year.
TextGrid nppHeads() {
    // Description, cost, then electricity, desalination, district and
    // industrial heating parts.
    TextGrid g(4, 6);
    const char* rows[4][6] = {{"", "", "", "", "", ""},
                              {"Cut", "100", "10", "1", "0", "0"},
                              {"Crane", "200", "20", "2", "0", "0"},
                              {"Haul", "300", "30", "3", "0", "0"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c) g.set(r, c, rows[r][c]);
    return g;
}

TEST(YearHeads, DeletingAHeadMovesEveryColumnOfTheRowsBelow) {
    TextGrid g = nppHeads();
    ASSERT_TRUE(deleteHeadRow(g, 1));
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(g.at(1, 0), "Crane");
    EXPECT_EQ(g.at(1, utilCol(kElec)), "20") << "the utility parts stay with their head";
    EXPECT_EQ(g.at(2, utilCol(kDesal)), "3");
    EXPECT_FALSE(deleteHeadRow(g, 0)) << "the header is no head";
    // Three rows remain, 0 to 2, so row 3 is one past the end.
    EXPECT_FALSE(deleteHeadRow(g, 3));
}

TEST(YearHeads, TotalsOfTheCostColumns) {
    TextGrid g = nppHeads();
    const std::vector<double> t = headColumnTotals(g);
    EXPECT_EQ(t[kCostCol], 600);
    EXPECT_EQ(t[utilCol(kElec)], 60);
    // Row 1 each time, because the heads below move up after a deletion.
    deleteHeadRow(g, 1);
    deleteHeadRow(g, 1);
    deleteHeadRow(g, 1);
    EXPECT_EQ(headColumnTotals(g)[kCostCol], 0) << "no head left: 0";
}

TEST(YearHeads, CopyGivesEveryYearTheHeadsAndTheirTotals) {
    auto m = std::make_unique<CaseModel>();
    test::ScriptedPrompter p;
    DecomCostData& d = (*m)[Facility::NPP].decom;
    // Year 3 starts with more heads than the three copied, so its count must fall and slot 5 ends
    // up beyond it.
    d.NDecomHeads[3] = 5;
    d.DecomHeadDesc(3, 5) = "old fifth";
    ASSERT_TRUE(copyHeadsToAllYears(decomHeads(*m, Facility::NPP), 2, nppHeads(), 3, p));
    for (int y = 1; y <= 3; ++y) {
        EXPECT_EQ(d.NDecomHeads[y], 3);
        EXPECT_EQ(d.DecomHeadDesc(y, 2), "Crane");
        EXPECT_EQ(d.DecomYearCost[y], 600.0f);
        EXPECT_EQ(d.DecomYearCostUtil[kElec][y], 60.0f);
        EXPECT_EQ(d.DecomYearCostUtil[kDesal][y], 6.0f);
        EXPECT_EQ(d.DecomHeadCostUtil[kElec](y, 3), 30.0f);
    }
    EXPECT_EQ(d.DecomHeadDesc(3, 5), "old fifth") << "heads above the count keep their contents";
    // The copy covers years 1 to 3, so year 4 stays as it was.
    EXPECT_EQ(d.NDecomHeads[4], 0);

    // From a year without heads every year gets none and a total of 0.
    ASSERT_TRUE(copyHeadsToAllYears(decomHeads(*m, Facility::NPP), 1, TextGrid(1, 6), 3, p));
    EXPECT_EQ(d.NDecomHeads[2], 0);
    EXPECT_EQ(d.DecomYearCost[2], 0.0f);
}

TEST(YearHeads, CopyRefusesTotalsA4ByteRealCannotHold) {
    auto m = std::make_unique<CaseModel>();
    test::ScriptedPrompter p;
    TextGrid g(3, 2);
    // Each cost fits a 4-byte real, whose limit is about 3.4e38, but their sum of 6e38 does not.
    // The refusal therefore comes from the total and not from a single head.
    g.set(1, 1, "3e38");
    g.set(2, 1, "3e38");
    EXPECT_FALSE(copyHeadsToAllYears(decomHeads(*m, Facility::Z2IZ), 1, g, 2, p));
    EXPECT_EQ(p.messages.size(), 1u);
    EXPECT_EQ((*m)[Facility::Z2IZ].decom.NDecomHeads[1], 0) << "nothing written";
}

}  // namespace
}  // namespace ovix
