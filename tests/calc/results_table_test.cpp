/*
 * Checks the texts of the results table without any widget. Each test puts cost parts into a
 * case's results, has the break-up routines turn them into a CostBreakupState, and compares what
 * resultsTableTexts makes of that state for a view. The hydrogen view shows two decimals and the
 * energy views three, and rounding works on a number's 7-digit text, with halves going to the even
 * digit.
 */
#include <gtest/gtest.h>

#include "calc/results_cases.h"
#include "calc/results_table.h"

namespace ovix {
namespace {

using test::caseWith;
using test::h2Parts;
using Rows = std::vector<std::vector<std::string>>;

// Column 0 holds the row names, so its heading is empty. The figures sit in columns 1 to 7, which
// is how the tests index them.
const std::vector<std::string> kHeader{"",
                                       "Capital Cost (Debt)",
                                       "Capital Cost (Equity)",
                                       "O&M and Refurbishment",
                                       "Consumable Cost",
                                       "Decommissioning Cost",
                                       "Fuel Cost",
                                       "Total of the facility"};

// NPP 0.295, 1, 0.5 + 0.25, 0, 0.125, fuel 2 (total 4.17); Z2IZ 10, 5, 1, 0.5,
// 0.25 (16.75; its fuel field is not shown); H2S 3; H2T not ticked.
// Column totals: 0.295 + 10 + 3 = 13.295, 6, 1.75, 0.5, 0.375, 2; 23.92.
// Through the 7-digit text 0.295 and 13.295 are halves and round to the even
// 0.3 and 13.3; 0.125 and 0.375 go to 0.12 and 0.38.
TEST(ResultsTable, HydrogenViewRowsAreNppZ2izStorageTransportAndTotal) {
    auto m = caseWith({Facility::NPP, Facility::Z2IZ, Facility::H2S});
    // The arguments run debt, equity, O&M, refurbishment, consumables, decommissioning, fuel. O&M
    // and refurbishment share one column, so 0.5 and 0.25 show as 0.75.
    m->results.H2CostNPP = h2Parts(0.295f, 1, 0.5f, 0.25f, 0, 0.125f, 2.0f);
    m->results.H2CostZ2IZ = h2Parts(10, 5, 1, 0, 0.5f, 0.25f, 7.0f);
    m->results.H2CostH2S = h2Parts(3);
    // Transport has a cost here but is not ticked, so its row must read 0 and the 9 must stay out
    // of the totals: the debt column shows 13.3, not 22.3.
    m->results.H2CostH2T = h2Parts(9);
    CostBreakupState s;
    CalcH2CostBreakup(*m, s);

    const Rows expected{
        kHeader,
        {"Nuclear Power Plant", "0.3", "1", "0.75", "0", "0.12", "2", "4.17"},
        {"Hydrogen Generation Plant", "10", "5", "1", "0.5", "0.25", "-", "16.75"},
        {"Hydrogen storage", "3", "0", "0", "0", "0", "-", "3"},
        {"Hydrogen Transportation", "0", "0", "0", "0", "0", "-", "0"},
        {"Total of all facilities", "13.3", "6", "1.75", "0.5", "0.38", "2", "23.92"},
    };
    EXPECT_EQ(resultsTableTexts(s, ResultView::Hydrogen), expected);
    EXPECT_EQ(resultsTableRows(ResultView::Hydrogen), 6);
}

// The limit is 0.005 in the hydrogen view and 0.0005 in the energy views. So 0.004 shows 0 and
// 0.006 shows 0.01, while 0.0004 shows 0 and 0.0006 shows 0.001.
TEST(ResultsTable, ValuesBelowHalfTheLastDecimalShowZero) {
    auto m = caseWith({Facility::Z2IZ});
    m->results.H2CostZ2IZ = h2Parts(0.004f, 0.006f);
    m->results.ElecCost = test::energyParts(0.0004f, 0.0006f);
    CostBreakupState s;
    CalcH2CostBreakup(*m, s);
    CalcElectricityCostBreakup(*m, s);
    const Rows h = resultsTableTexts(s, ResultView::Hydrogen);
    EXPECT_EQ(h[2][1], "0");
    EXPECT_EQ(h[2][2], "0.01");
    const Rows e = resultsTableTexts(s, ResultView::Electricity);
    EXPECT_EQ(e[1][1], "0");
    EXPECT_EQ(e[1][2], "0.001");
}

// A cell rounds its part's 7-digit text: a 4-byte 0.13499999 reads 0.135 and
// shows 0.14, as does the facility's total 0.13499999 + 1 = 1.135.
TEST(ResultsTable, APartRoundsOnItsSevenDigitText) {
    auto m = caseWith({Facility::Z2IZ});
    // Rounding the stored value itself would give 0.13, as it lies just under the half.
    m->results.H2CostZ2IZ = h2Parts(0.13499999f, 1);
    CostBreakupState s;
    CalcH2CostBreakup(*m, s);
    const Rows h = resultsTableTexts(s, ResultView::Hydrogen);
    EXPECT_EQ(h[2][1], "0.14");
    EXPECT_EQ(h[2][2], "1");
    EXPECT_EQ(h[2][7], "1.14");
}

// Heat parts 0.125, 0.25, 0.0625 + 0.0625, 0.0004, 1.5, 0.0625: three decimals,
// 0.0625 going half to the even 0.062; the total 2.0629 shows 2.063.
TEST(ResultsTable, EnergyViewsHaveOneRowWithThreeDecimals) {
    // No facility is ticked, and the heat and electricity figures still show: these two views do
    // not depend on the selection.
    auto m = caseWith({});
    m->results.ThermCost = test::energyParts(0.125f, 0.25f, 0.0625f, 0.0625f, 0.0004f, 1.5f, 0.0625f);
    // The 3 and 0 are O&M and refurbishment, which share a column, and the seven parts add up to
    // 21.
    m->results.ElecCost = test::energyParts(1, 2, 3, 0, 4, 5, 6);
    CostBreakupState s;
    CalcThermalCostBreakup(*m, s);
    CalcElectricityCostBreakup(*m, s);
    const Rows thermal{kHeader, {"Nuclear Power Plant", "0.125", "0.25", "0.125", "0", "1.5", "0.062", "2.063"}};
    EXPECT_EQ(resultsTableTexts(s, ResultView::Thermal), thermal);
    const Rows elec{kHeader, {"Nuclear Power Plant", "1", "2", "3", "4", "5", "6", "21"}};
    EXPECT_EQ(resultsTableTexts(s, ResultView::Electricity), elec);
    EXPECT_EQ(resultsTableRows(ResultView::Electricity), 2);
}

}  // namespace
}  // namespace ovix
