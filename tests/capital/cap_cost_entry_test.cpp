// What the capital-cost screen's cells and boxes become: the display unit,
// the spread of the per-year shares, the heads and their deletion, the
// finance options and the equipment grids' captures.

#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/decimal_figures.h"
#include "capital/cap_cost_entry.h"
#include "capital/cash_flow.h"
#include "capital/equipment_entry.h"
#include "common/scripted_prompter.h"

namespace ovix {
namespace {

using test::ScriptedPrompter;

TEST(CostUnits, LargestUnitThatFitsAndTheTotalToTwoDecimals) {
    struct C { double total; int units; double shown; };
    const C cases[] = {
        {1e9, 1, 1e9},                        // exactly 1e9: currency units only
        {2.5e9, 2, 2500},                     // "Million"
        {1234567891, 2, 1234.57},
        {1.000000000001e12 + 5e6, 3, 1000.01},  // "Billion"
        {0, 1, 0},
    };
    for (const C& c : cases) {
        EXPECT_EQ(CostUnitCount(c.total), c.units) << c.total;
        EXPECT_DOUBLE_EQ(TotalInUnit(c.total, c.units - 1), c.shown) << c.total;
    }
    EXPECT_DOUBLE_EQ(TotalInUnit(1234567891, 0), 1234567891);
    EXPECT_DOUBLE_EQ(CostUnitFactor(2), 1e9);
}

TEST(SpreadBCCashFlow, RestOfHundredOverTheLaterYears) {
    struct C { std::vector<double> before; int row; std::vector<double> after; double total; };
    const C cases[] = {
        {{40, 0, 0, 0}, 1, {40, 20, 20, 20}, 100},
        {{50, 0, 0, 0, 0}, 1, {50, 12, 12, 12, 14}, 100},  // 12.5 goes to the even 12
        {{33.3, 0, 0}, 1, {33.3, 33, 33.7}, 100},
        {{49, 0, 0}, 1, {49, 26, 25}, 100},                // 25.5 goes to the even 26
        {{70, 0}, 1, {70, 30}, 100},
        {{120, 0, 0}, 1, {120, -10, -10}, 100},
        {{10, 60, 5, 5}, 2, {10, 60, 15, 15}, 100},        // year 1 kept, later years overwritten
        {{33.33, 33.33, 33.67}, 2, {33.33, 33.33, 33.34}, 100},  // year 2 just typed
        // A third decimal: the last year completes the hundred, 100 - 33.333
        // - 33 = 33.667, not 33.67 (a total of 100.003).
        {{33.333, 0, 0}, 1, {33.333, 33, 33.667}, 100},
        {{12.3456, 0, 0, 0}, 1, {12.3456, 29, 29, 29.6544}, 100},  // 87.6544 / 3 = 29.22 -> 29
        {{10, 20.005, 0}, 2, {10, 20.005, 69.995}, 100},
        // 8 significant digits over ten years: 87.654322 / 9 = 9.74 -> 10,
        // and 100 - 12.345678 - 8 x 10 = 7.654322 is held as it is.
        {{12.345678, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, {12.345678, 10, 10, 10, 10, 10, 10, 10, 10, 7.654322}, 100},
    };
    for (const C& c : cases) {
        std::vector<double> pct = c.before;
        const CashFlowSpread spread = SpreadBCCashFlow(pct, c.row);
        ASSERT_TRUE(spread.total) << spread.refusal;
        ASSERT_EQ(pct.size(), c.after.size());
        for (std::size_t i = 0; i < pct.size(); ++i) EXPECT_NEAR(pct[i], c.after[i], 1e-9) << i;
        EXPECT_NEAR(*spread.total, c.total, 1e-9);
    }
}

// Years that cannot be held so that they add up to 100 are refused, said,
// and the years left as they were. 12.345678 of three years: 87.654322 / 2
// is 43.83 -> 44, and the rest 100 - 12.345678 - 44 = 43.654322 has 8
// significant digits; its 4-byte field holds 43.654324, which would make
// the total 12.345678 + 44 + 43.654324 = 100.000002. A rest of two whole
// digits keeps to 7 significant digits with 5 decimals. A share of 9
// significant digits is not held as typed (12.3456789 is held as
// 12.345679), whatever rest it leaves, nor is 33.333333 (held as
// 33.333332): the refusal says the decimals a share of that size keeps
// within 7 significant digits, 5 for two whole digits, 7 for a share below
// 1 (0.1234568).
TEST(SpreadBCCashFlow, YearsThatCannotAddUpToHundredAreRefusedWithTheReason) {
    struct C {
        std::vector<double> before;
        int row;
        const char* refusal;
    };
    const C cases[] = {
        {{12.345678, 0, 0}, 1,
         "12.345678 is not taken: it leaves 43.654322 for the last year, and the cash flow holds a year's share to "
         "7 significant digits, so the shares would add up to 100.000002, not 100.\r\rHere the cash flow takes "
         "shares of at most 5 decimals.\r\rThe previous value is kept."},
        {{12.3456789, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1,
         "12.3456789 is not taken: the cash flow holds a year's share to 7 significant digits, and the shares "
         "would not add up to 100.\r\rHere the cash flow takes shares of at most 5 decimals.\r\r"
         "The previous value is kept."},
        {{33.333333, 0, 0}, 1,
         "33.333333 is not taken: the cash flow holds a year's share to 7 significant digits, and the shares "
         "would not add up to 100.\r\rHere the cash flow takes shares of at most 5 decimals.\r\r"
         "The previous value is kept."},
        {{0.123456789, 0, 0}, 1,
         "0.123456789 is not taken: the cash flow holds a year's share to 7 significant digits, and the shares "
         "would not add up to 100.\r\rHere the cash flow takes shares of at most 7 decimals.\r\r"
         "The previous value is kept."},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.refusal);
        std::vector<double> pct = c.before;
        const CashFlowSpread spread = SpreadBCCashFlow(pct, c.row);
        EXPECT_FALSE(spread.total);
        EXPECT_EQ(spread.refusal, c.refusal);
        EXPECT_EQ(pct, c.before);
    }
}

// Whatever the grid takes in a year (a share of 0 to 100 with up to 7
// significant digits whose rest its field holds), the spread leaves years
// that, held as the capture holds them, the estimate takes as they stand:
// the decimals they show add up to exactly 100, so no even spread takes
// their place. What it refuses it leaves as it was.
TEST(SpreadBCCashFlow, AnyShareTheGridTakesLeavesYearsTheEstimateTakesAsShown) {
    std::mt19937 gen(77);
    std::uniform_int_distribution<int> yearsOf(2, 10), digitsOf(1, 7);
    std::uniform_real_distribution<double> shareOf(0.0, 100.0);
    for (int k = 0; k < 3000; ++k) {
        const int n = yearsOf(gen);
        const int r = std::uniform_int_distribution<int>(1, n - 1)(gen);
        std::vector<double> pct(static_cast<std::size_t>(n), 0.0);
        for (int i = 1; i <= r; ++i)
            pct[static_cast<std::size_t>(i - 1)] = std::stod(significantText(shareOf(gen), digitsOf(gen)));
        const std::vector<double> typed = pct;
        const CashFlowSpread spread = SpreadBCCashFlow(pct, r);
        if (!spread.total) {
            ASSERT_FALSE(spread.refusal.empty());
            ASSERT_EQ(pct, typed);
            continue;
        }
        CapCostData cap;
        for (int i = 1; i <= n; ++i) cap.CostPctByYear[i] = static_cast<float>(pct[static_cast<std::size_t>(i - 1)]);
        const auto used = ConstructionPercentsInUse(cap, n);
        Decimal shown;
        for (int i = 1; i <= n; ++i) {
            ASSERT_EQ(used[i], cap.CostPctByYear[i]) << ::testing::PrintToString(typed) << " row " << r;
            // Each year is shown as the figure held.
            ASSERT_EQ(pct[static_cast<std::size_t>(i - 1)], figureValue(cap.CostPctByYear[i]));
            shown += Decimal(pct[static_cast<std::size_t>(i - 1)]);
        }
        ASSERT_TRUE(agrees(shown, Decimal(100.0))) << ::testing::PrintToString(typed) << " row " << r;
        ASSERT_TRUE(agrees(Decimal(*spread.total), Decimal(100.0)));
    }
}

TEST(YearsOverTheirShare, EachYearWhoseUtilitiesExceedItsShare) {
    EXPECT_EQ(YearsOverTheirShare({{30, 20, 15, 0, 0}, {30, 15, 15, 0, 0}, {40, 41, 0, 0, 0}}),
              (std::vector<int>{1, 3}));
}

TEST(StoreBaseCostCashFlow, NppUtilitiesGetTheirShareAndCapital) {
    auto m = std::make_unique<CaseModel>();
    m->techNPP.Applications[kElec] = 1;
    m->techNPP.Applications[kDistHeat] = 0;
    m->facilities[0].cap.TotCapCost = 1000;
    ScriptedPrompter p;
    std::vector<std::array<CellEntry, 5>> rows(2);
    rows[0] = {CellEntry{false, 60}, CellEntry{false, 20}, CellEntry{}, CellEntry{false, 7}, CellEntry{}};
    rows[1] = {CellEntry{false, 40}, CellEntry{false, 30}, CellEntry{}, CellEntry{false, 9}, CellEntry{}};
    StoreBaseCostCashFlow(*m, Facility::NPP, rows, 2020, p);
    const CapCostData& cap = m->facilities[0].cap;
    EXPECT_FLOAT_EQ(cap.CostPctByYear[1], 60);
    EXPECT_FLOAT_EQ(cap.CapCostPctUtil[kElec], 50);
    EXPECT_FLOAT_EQ(cap.CapCostUtil[kElec], 500);
    // District heating is absent: 0, and no warning for its cells.
    EXPECT_FLOAT_EQ(cap.CapCostPctUtil[kDistHeat], 0);
    EXPECT_FLOAT_EQ(cap.CostPctByYearUtil[kDistHeat][1], 0);
    // Desalination is absent too (flag 0), industrial heating as well.
    EXPECT_TRUE(p.messages.empty()) << ::testing::PrintToString(p.texts());
}

TEST(StoreBaseCostCashFlow, EmptyYearIsWarnedWithItsCalendarYear) {
    auto m = std::make_unique<CaseModel>();
    ScriptedPrompter p;
    std::vector<std::array<CellEntry, 5>> rows(2);
    rows[0][0] = {false, 55};
    StoreBaseCostCashFlow(*m, Facility::H2T, rows, 2020, p);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_NE(p.messages[0].text.find("\"fraction of total cost of H2 transportation required in  2021 year\""),
              std::string::npos)
        << p.messages[0].text;
    EXPECT_FLOAT_EQ(m->facilities[3].cap.CostPctByYear[2], 0);
}

CapCostData threeHeads() {
    CapCostData cap;
    cap.NMainHeads = 3;
    const char* names[] = {"", "Civil works", "Reactor", "Turbine"};
    for (int i = 1; i <= 3; ++i) {
        cap.MainHeadDesc[i] = names[i];
        cap.NSubHeads[i] = i;
        for (int j = 1; j <= i; ++j) {
            cap.SubHeadDesc(i, j) = std::string(names[i]) + " " + std::to_string(j);
            cap.SubHeadCost(i, j) = static_cast<float>(100 * i + j);
        }
        cap.MainHeadCost[i] = 9999;  // stale: the deletion recomputes every head
    }
    return cap;
}

TEST(DeleteMajorHead, MovesTheLaterHeadsUpAndRecomputesTheCosts) {
    CapCostData cap = threeHeads();
    ASSERT_TRUE(DeleteMajorHead(cap, 1));
    EXPECT_EQ(cap.NMainHeads, 2);
    EXPECT_EQ(cap.MainHeadDesc[1], "Reactor");
    EXPECT_EQ(cap.NSubHeads[1], 2);
    EXPECT_EQ(cap.SubHeadDesc(1, 2), "Reactor 2");
    EXPECT_FLOAT_EQ(cap.MainHeadCost[1], 201 + 202);
    EXPECT_FLOAT_EQ(cap.MainHeadCost[2], 301 + 302 + 303);
    EXPECT_FLOAT_EQ(cap.TotCapCost, 403 + 906);

    CapCostData last = threeHeads();
    ASSERT_TRUE(DeleteMajorHead(last, 3));
    EXPECT_EQ(last.MainHeadDesc[2], "Reactor");
    EXPECT_FLOAT_EQ(last.TotCapCost, 101 + 403);
}

// A deleted major head leaves nothing of itself behind the counts: the
// heads are those of a case that never held it, down to the slots above
// every count. So do the sub heads a store of a shorter sub-head grid
// drops.
TEST(DeleteMajorHead, LeavesWhatACaseThatNeverHeldItHolds) {
    CapCostData cap = threeHeads();
    ASSERT_TRUE(DeleteMajorHead(cap, 2));
    CapCostData never;
    never.NMainHeads = 2;
    never.MainHeadDesc[1] = "Civil works";
    never.NSubHeads[1] = 1;
    never.SubHeadDesc(1, 1) = "Civil works 1";
    never.SubHeadCost(1, 1) = 101;
    never.MainHeadDesc[2] = "Turbine";
    never.NSubHeads[2] = 3;
    for (int j = 1; j <= 3; ++j) {
        never.SubHeadDesc(2, j) = "Turbine " + std::to_string(j);
        never.SubHeadCost(2, j) = static_cast<float>(300 + j);
    }
    never.MainHeadCost[1] = 101;
    never.MainHeadCost[2] = 301 + 302 + 303;
    never.TotCapCost = 101 + 906;
    EXPECT_TRUE(cap == never);
    EXPECT_EQ(cap.NSubHeads[3], 0);
    EXPECT_EQ(cap.SubHeadDesc(3, 3), "");

    ScriptedPrompter p;
    StoreCapitalCostSubHeads(cap, 2, {{"Turbine 1", {false, 301}}}, p);
    never.NSubHeads[2] = 1;
    for (int j = 2; j <= 3; ++j) {
        never.SubHeadDesc(2, j).clear();
        never.SubHeadCost(2, j) = 0;
    }
    EXPECT_TRUE(cap == never);
}

TEST(DeleteMajorHead, NoHeadOutsideTheHeldOnes) {
    for (int r : {0, 4, -1, 21}) {
        CapCostData cap = threeHeads();
        EXPECT_FALSE(DeleteMajorHead(cap, r)) << r;
        EXPECT_EQ(cap.NMainHeads, 3);
        EXPECT_FLOAT_EQ(cap.MainHeadCost[1], 9999);
    }
    CapCostData none;
    EXPECT_FALSE(DeleteMajorHead(none, 1));
    EXPECT_EQ(none.NMainHeads, 0);
}

TEST(StoreCapitalCostHeads, EmptyTextsAreWarnedAndStoredAsStars) {
    CapCostData cap;
    ScriptedPrompter p;
    StoreCapitalCostMainHeads(cap, {{"Civil", {false, 1.5}}, {"", {true, 0}}}, p);
    EXPECT_EQ(cap.NMainHeads, 2);
    EXPECT_EQ(cap.MainHeadDesc[2], "***");
    EXPECT_FLOAT_EQ(cap.TotCapCost, 1.5f);
    StoreCapitalCostSubHeads(cap, 1, {{"", {false, 2}}, {"Pipes", {true, 0}}}, p);
    EXPECT_EQ(cap.NSubHeads[1], 2);
    EXPECT_EQ(cap.SubHeadDesc(1, 1), "***");
    ASSERT_EQ(p.messages.size(), 3u);
    EXPECT_NE(p.messages[0].text.find("\"description of main head\""), std::string::npos);
    EXPECT_NE(p.messages[1].text.find("\"description of sub head\""), std::string::npos);
    EXPECT_NE(p.messages[2].text.find("\"cost of sub head\""), std::string::npos);
}

TEST(FinanceOptions, BoxesIntoTheFacilityAndTheCase) {
    auto m = std::make_unique<CaseModel>();
    ScriptedPrompter p;
    std::array<BoxEntry, kFinanceBoxes> boxes{{{"30", {}}, {"70", {}}, {"", {}}, {"7.5", {}}, {"12", {}},
                                                {"35", {}}, {"14.0", {}}}};
    const auto refused = StoreFinanceOptions(*m, Facility::Z2IZ, boxes, true, p);
    const FinanceData& fin = m->facilities[1].fin;
    EXPECT_FLOAT_EQ(fin.EquityShare, 0.3f);
    EXPECT_FLOAT_EQ(fin.BorrowInt, 0.075f);
    EXPECT_EQ(fin.BorrowRepayYrs, 12);
    EXPECT_EQ(fin.DepPeriod, 14);
    EXPECT_FLOAT_EQ(m->gen.TaxRate, 0.35f);
    EXPECT_EQ(m->gen.UseRealRates, 1);
    EXPECT_EQ(refused, (std::array<bool, kFinanceBoxes>{}));
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_NE(p.messages[0].text.find("\"return on equity\""), std::string::npos);

    // A refused entry keeps the field; the exact value behind a shown text is taken whole.
    p.clear();
    boxes[1] = {"-5", {}};
    boxes[0] = {"33.3", 33.333333333};
    boxes[2] = {"0", {}};
    // Whole years: a fraction is refused, not cut.
    boxes[4] = {"12.5", {}};
    boxes[6] = {"13.5", {}};
    // No estimate takes a tax below 0.
    boxes[5] = {"-1", {}};
    const auto refused2 = StoreFinanceOptions(*m, Facility::Z2IZ, boxes, false, p);
    EXPECT_TRUE(refused2[1]);
    EXPECT_TRUE(refused2[4]);
    EXPECT_TRUE(refused2[5]);
    EXPECT_TRUE(refused2[6]);
    EXPECT_FLOAT_EQ(m->gen.TaxRate, 0.35f);
    EXPECT_FLOAT_EQ(fin.DebtShare, 0.7f);
    EXPECT_FLOAT_EQ(fin.EquityShare, static_cast<float>(0.33333333333));
    EXPECT_EQ(fin.BorrowRepayYrs, 12);
    EXPECT_EQ(fin.DepPeriod, 14);
    EXPECT_EQ(m->gen.UseRealRates, 0);
    ASSERT_EQ(p.messages.size(), 4u);
    EXPECT_NE(p.messages[1].text.find("\"borrowings repayment years\" takes whole numbers only"), std::string::npos);
    EXPECT_NE(p.messages[2].text.find("\"tax rate\" must be 0 % or more and less than 100 % (\"-1\")"),
              std::string::npos)
        << p.messages[2].text;
    EXPECT_NE(p.messages[3].text.find("\"depreciation period\" takes whole numbers only"), std::string::npos);
}

TEST(FinanceOptions, ComplementOfAShare) {
    EXPECT_EQ(ComplementShare("30"), "70");
    EXPECT_EQ(ComplementShare("33.3"), "66.7");
    EXPECT_EQ(ComplementShare("90.1"), "9.9");
    EXPECT_EQ(ComplementShare("99.7"), "0.3");
    EXPECT_EQ(ComplementShare("-20"), "120");
    EXPECT_EQ(ComplementShare(""), "100");
    EXPECT_EQ(ComplementShare("100"), "");
    EXPECT_EQ(ComplementShare("33.3333333"), "66.6666667");
    EXPECT_EQ(ComplementShare("120"), "");
}

TEST(EquipmentEntry, ParametersReadOnlyFromAGridLaidOutForTheMethod) {
    auto m = std::make_unique<CaseModel>();
    ScriptedPrompter p;
    m->techH2S.StorageMethod = kLiquefaction;
    m->storageEq.RefLiquefierSize = 10;
    std::vector<CellEntry> cells(10, CellEntry{false, 5});
    // A grid of 11 rows is laid out for compressed gas: nothing is read.
    StoreRefEquipmentParamsH2S(*m, 11, cells, p);
    EXPECT_FLOAT_EQ(m->storageEq.RefLiquefierSize, 10);
    p.clear();
    std::vector<CellEntry> six(6, CellEntry{false, 2});
    six[4] = {true, 0};
    StoreRefEquipmentParamsH2S(*m, 7, six, p);
    EXPECT_FLOAT_EQ(m->storageEq.RefLiquefierSize, 2);
    EXPECT_FLOAT_EQ(m->storageEq.RefDewarPrice, 0);
    ASSERT_FALSE(p.messages.empty());
    EXPECT_NE(p.messages[0].text.find("\"cost of reference Dewar\""), std::string::npos);
}

TEST(EquipmentEntry, CaptionsCarryTheCurrencyWhereTheyShowMoney) {
    const auto rows = TransportParamRows(kPipeline);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1].caption("EUR"), "Price of a reference compressor (EUR/kWe)");
    EXPECT_EQ(TransportCostRows(kPipeline)[0].caption("EUR"), "Cost of compressor for H2 transport(EUR)");
    EXPECT_EQ(TransportCostRows(kVehicle)[0].caption("EUR"), "Capital cost of total vehicles");
    EXPECT_EQ(StorageParamRows(kCompressedGas).size(), 10u);
    EXPECT_TRUE(StorageParamRows(7).empty());
}

}  // namespace
}  // namespace ovix
