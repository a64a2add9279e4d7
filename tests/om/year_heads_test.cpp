// The year-wise heads routines the O&M and the decommissioning screens share:
// the captures of a year's heads, the copy to every year, deleting a head,
// the column totals, the ten-head limit, and a typed head judged as a file's
// reader adds the year's heads up.

#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "files/data_file.h"
#include "files/year_heads_section.h"
#include "model/case_model.h"
#include "om/year_heads.h"

namespace ovix {
namespace {

using test::ScriptedPrompter;

std::string missing(const std::string& item) {
    return "You have to enter following data:\r\rPlease enter \"" + item + "\".";
}

TextGrid grid(const std::vector<std::vector<std::string>>& rows) {
    TextGrid g(static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows[0].size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) g.set(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
    return g;
}

TextGrid nppHeads() {
    // Description, cost, then electricity, desalination, district and
    // industrial heating parts.
    return grid({{"", "", "", "", "", ""},
                 {"Cut", "100", "10", "1", "0", "0"},
                 {"Crane", "200", "20", "2", "0", "0"},
                 {"Haul", "300", "30", "3", "0", "0"}});
}

class YearHeadsTest : public ::testing::Test {
protected:
    std::unique_ptr<CaseModel> m = std::make_unique<CaseModel>();
    ScriptedPrompter p;
};

TEST(YearHeads, TotalsOfTheCostColumns) {
    TextGrid g = nppHeads();
    const std::vector<double> t = headColumnTotals(g);
    EXPECT_EQ(t[kCostCol], 600);
    EXPECT_EQ(t[utilCol(kElec)], 60);
    for (int i = 0; i < 3; ++i) g.removeRow(1);
    EXPECT_EQ(headColumnTotals(g)[kCostCol], 0) << "no head left: 0";
}

TEST_F(YearHeadsTest, CopyGivesEveryYearTheHeadsAndTheirTotals) {
    DecomCostData& d = (*m)[Facility::NPP].decom;
    d.NDecomHeads[3] = 5;
    d.DecomHeadDesc(3, 5) = "old fifth";
    ASSERT_TRUE(CopyHeadsToAllYears(decomHeadTables(d, true), 2, 3, nppHeads(), p));
    for (int y = 1; y <= 3; ++y) {
        EXPECT_EQ(d.NDecomHeads[y], 3);
        EXPECT_EQ(d.DecomHeadDesc(y, 2), "Crane");
        EXPECT_EQ(d.DecomYearCost[y], 600.0f);
        EXPECT_EQ(d.DecomYearCostUtil[kElec][y], 60.0f);
        EXPECT_EQ(d.DecomYearCostUtil[kDesal][y], 6.0f);
        EXPECT_EQ(d.DecomHeadCostUtil[kElec](y, 3), 30.0f);
    }
    EXPECT_EQ(d.DecomHeadDesc(3, 5), "") << "no head above the count keeps a slot";
    EXPECT_EQ(d.NDecomHeads[4], 0);

    // From a year without heads every year gets none and a total of 0.
    ASSERT_TRUE(CopyHeadsToAllYears(decomHeadTables(d, true), 1, 3, TextGrid(1, 6), p));
    EXPECT_EQ(d.NDecomHeads[2], 0);
    EXPECT_EQ(d.DecomYearCost[2], 0.0f);
}

TEST_F(YearHeadsTest, CopyRefusesTotalsA4ByteRealCannotHold) {
    TextGrid g(3, 2);
    g.set(1, 1, "3e38");
    g.set(2, 1, "3e38");
    EXPECT_FALSE(CopyHeadsToAllYears(decomHeadTables((*m)[Facility::Z2IZ].decom, false), 1, 2, g, p));
    EXPECT_EQ(p.messages.size(), 1u);
    EXPECT_EQ((*m)[Facility::Z2IZ].decom.NDecomHeads[1], 0) << "nothing written";
}

// Year 5 of 20 with three heads given to every year: every year holds those
// three heads, also one that had five, the refurbishment head included, and
// every year's total is 100 + 2000.5 + 300 = 2400.5.
TEST_F(YearHeadsTest, CopyingAYearWithThreeHeadsGivesEveryYearTheSameHeadsAndTotal) {
    OMCostData& om = (*m)[Facility::Z2IZ].om;
    om.NOMHeads[7] = 5;
    om.OMHeadCost(7, 5) = 999;
    const TextGrid rows = grid({{"", ""}, {"Refurbishment", "100"}, {"Staff", "2000.5"}, {"", "300"}});
    ASSERT_TRUE(CopyHeadsToAllYears(omHeadTables(om, false), 5, 20, rows, p));
    for (int y = 1; y <= 20; ++y) {
        EXPECT_EQ(om.NOMHeads[y], 3) << y;
        EXPECT_FLOAT_EQ(om.OMHeadCost(y, 1), 100.0f) << y;
        EXPECT_EQ(om.OMHeadDesc(y, 2), "Staff");
        EXPECT_EQ(om.OMHeadDesc(y, 3), "") << "copied as it stands, without a warning";
        EXPECT_FLOAT_EQ(om.OMYearCost[y], 2400.5f) << y;
    }
    EXPECT_EQ(om.NOMHeads[21], 0);
    EXPECT_TRUE(p.messages.empty());

    // The total adds up the decimals and is held once: 16777216 + 1 + 1 is
    // 16777218, which a 4-byte running sum leaves at 16777216.
    ASSERT_TRUE(CopyHeadsToAllYears(omHeadTables(om, false), 1, 2,
                                    grid({{"", ""}, {"Staff", "16777216"}, {"Spares", "1"}, {"Tools", "1"}}), p));
    EXPECT_EQ(om.OMYearCost[2], 16777218.0f);
}

// An empty description of head 3 of operating year 2, operation from 2030.
TEST_F(YearHeadsTest, AnEmptyDescriptionTakesTheDefaultOfItsHeadAndYear) {
    OMCostData& om = (*m)[Facility::NPP].om;
    TextGrid rows = grid({{"", "", "", "", "", ""},
                          {"Refurbishment", "0", "0", "", "", ""},
                          {"Staff", "10", "4", "", "", ""},
                          {"", "", "", "", "", ""}});
    const std::array<bool, 4> served{true, false, false, false};
    ASSERT_TRUE(StoreHeadsForYear(omHeadTables(om, true), 2, 2030, rows, served, omHeadItems(), p));
    EXPECT_EQ(p.texts(), (std::vector<std::string>{missing("description of O&M head"), missing("cost of O&M head"),
                                                   missing("cost of O&M head for electricity genrating utility")}));
    EXPECT_EQ(rows.at(3, 0), "Subhead  3 for year 2031");
    EXPECT_EQ(om.OMHeadDesc(2, 3), "Subhead  3 for year 2031");
    EXPECT_EQ(om.NOMHeads[2], 3);
    EXPECT_FLOAT_EQ(om.OMHeadCostUtil[kElec](2, 2), 4.0f);
}

TEST(HeadInsertRefusal, AnEleventhHeadIsRefused) {
    EXPECT_EQ(headInsertRefusal(9), std::nullopt);
    ASSERT_TRUE(headInsertRefusal(10).has_value());
    EXPECT_NE(headInsertRefusal(10)->find("at most 10 heads"), std::string::npos);
}

TEST_F(YearHeadsTest, ElevenHeadsAreNeverStored) {
    OMCostData& om = (*m)[Facility::H2S].om;
    TextGrid rows(12, 2);
    for (int h = 1; h <= 11; ++h) {
        rows.set(h, 0, "x");
        rows.set(h, 1, "1");
    }
    EXPECT_FALSE(StoreHeadsForYear(omHeadTables(om, false), 1, 2030, rows, {}, omHeadItems(), p));
    EXPECT_FALSE(CopyHeadsToAllYears(omHeadTables(om, false), 1, 5, rows, p));
    EXPECT_EQ(om.NOMHeads[1], 0);
    EXPECT_EQ(p.messages.size(), 2u);
}

// A cost no 4-byte field can hold is said so, and the field keeps what it
// had, for either kind of heads.
TEST_F(YearHeadsTest, ACostTooLargeForItsFieldKeepsThePreviousValue) {
    OMCostData& om = (*m)[Facility::H2S].om;
    om.OMHeadCost(1, 1) = 7;
    TextGrid rows = grid({{"", ""}, {"Staff", "1e39"}});
    ASSERT_TRUE(StoreHeadsForYear(omHeadTables(om, false), 1, 2030, rows, {}, omHeadItems(), p));
    EXPECT_EQ(om.OMHeadCost(1, 1), 7.0f);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_NE(p.texts()[0].find("too large"), std::string::npos);
}

// A head typed into a year is judged by the total a file's reader works out
// again from the year's heads: the 4-byte figures it reads back at the
// case's rate (each filed in US dollars to 15 digits, read into a 4-byte
// field, times the rate into another), added up in a 4-byte field. The
// verdicts are worked out by hand from those roundings:
// - 1.7014115E+38 and 1.70141194E+38 are held as 2^127 - 3 x 2^103 and
//   2^127 + 2^104; at the rate of 1 they read back as held and add up to
//   2^128 - 2^103 = 3.4028235677973366E+38, beyond the largest 4-byte figure
//   (2^128 - 2^104), though their decimals add up to 3.40282344E+38 within
//   it. At 2.5 the first reads back a step lower and the sum is the largest
//   figure: a file gives the pair back.
// - 1.7014112E+38 and 1.7014122E+38 add up to the largest figure at the rate
//   of 1; at 75 the first is filed as 2.26854830150987E+36 US dollars and
//   reads back a step higher, and the sum is beyond it.
// - 1.70141E+38 and 1.7014135E+38 (or 1.70141346E+38, the same 4-byte
//   figure) are held as figures that add up to the largest figure: taken
//   however the second is spelt, though the decimals of one spelling add up
//   to 3.4028235E+38 (the largest figure's own shortest text), of the other
//   to 3.40282346E+38.
// The judgement agrees with the reader itself: the heads written and read
// at the rate stop the read exactly where they are refused. In the NPP's
// utility columns each column is its own total.
TEST(YearHeads, AHeadIsJudgedAsTheReaderAddsTheYearsHeadsAtTheRate) {
    const struct {
        const char* first;
        const char* second;
        double rate;
        int col;
        bool taken;
    } rows[] = {
        {"1.7014115e38", "1.70141194e38", 1, kCostCol, false},
        {"1.7014115e38", "1.70141194e38", 2.5, kCostCol, true},
        {"1.7014112e38", "1.7014122e38", 1, kCostCol, true},
        {"1.7014112e38", "1.7014122e38", 75, kCostCol, false},
        {"1.7014115e38", "1.70141194e38", 1, utilCol(kElec), false},
        {"1.7014112e38", "1.7014122e38", 1, utilCol(kIndHeat), true},
        {"1.70141e38", "1.7014135e38", 1, kCostCol, true},
        {"1.70141e38", "1.70141346e38", 1, kCostCol, true},
        {"1.70141e38", "1.70141346e38", 1, utilCol(kDesal), true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.first) + " + " + r.second + " at " + std::to_string(r.rate) + ", column " +
                     std::to_string(r.col));
        // The NPP's heads: the pair in the column typed into, small figures
        // in the others.
        TextGrid heads = grid({{"", "", "", "", "", ""},
                               {"Cut", "100", "10", "1", "0", "0"},
                               {"Haul", "300", "30", "3", "0", "0"}});
        heads.set(1, r.col, r.first);
        const double second = std::stod(r.second);
        const auto refusal = YearHeadCostNotStorable(heads, 2, r.col, second, r.rate, "USD", "Cost (USD)");
        EXPECT_EQ(!refusal.has_value(), r.taken) << refusal.value_or("");
        if (refusal) {
            EXPECT_TRUE(refusal->starts_with("The year's total of \"Cost (USD)\" would not read back"));
        }

        // The same heads filed and read back at the rate.
        auto m = std::make_unique<CaseModel>();
        DecomCostData& d = (*m)[Facility::NPP].decom;
        d.NDecomYears = 1;
        SetYearHeadCount(decomHeadTables(d, true), 1, 2);
        heads.set(2, r.col, r.second);
        for (int h = 1; h <= 2; ++h) {
            d.DecomHeadCost(1, h) = std::stof(heads.at(h, kCostCol));
            for (int u = 1; u <= 4; ++u) d.DecomHeadCostUtil[u](1, h) = std::stof(heads.at(h, utilCol(u)));
        }
        SectionWriter out;
        writeYearHeads(out, decomYearHeads(std::as_const(d), Facility::NPP), r.rate);
        SectionReader in(out.bytes());
        auto back = std::make_unique<CaseModel>();
        bool read = true;
        try {
            readYearHeads(in, decomYearHeads((*back)[Facility::NPP].decom, Facility::NPP), 1, r.rate);
        } catch (const SectionReadError&) {
            read = false;
        }
        EXPECT_EQ(read, r.taken);
    }
}

// The message names the figures the reader adds and the sum it cannot hold,
// which the decimals typed do not show.
TEST(YearHeads, ARefusedHeadSaysTheFiguresTheReaderAdds) {
    TextGrid heads = grid({{"", ""}, {"Cut", "1.7014115e38"}, {"Haul", "5"}});
    EXPECT_EQ(YearHeadCostNotStorable(heads, 2, kCostCol, 1.70141194e38, 1, "USD", "Cost (USD)"),
              "The year's total of \"Cost (USD)\" would not read back from a file. Its reader adds up the heads as "
              "the 4-byte figures it reads back at the exchange rate 1: 1.7014115E+38 + 1.701412E+38 USD make "
              "3.4028235677973366E+38 USD, more than a 4-byte field holds (at most 3.4028234663852886E+38 USD)."
              "\r\rPlease enter a smaller figure.\r\rThe previous value is kept.");
}

TEST(YearHeads, DefaultHeadTextHasTwoBlanksBeforeTheHeadNumber) {
    EXPECT_EQ(defaultHeadDescription(decomHeadItems(), 1, 2041), "Subhead  1 for year 2041");
    EXPECT_EQ(defaultHeadDescription(decomHeadItems(), 10, 2100), "Subhead  10 for year 2100");
}

}  // namespace
}  // namespace ovix
