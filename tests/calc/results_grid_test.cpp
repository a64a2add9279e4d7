/*
 * Checks the on-screen cost grid: how it is laid out for a view, how it is rebuilt when the view
 * changes, and which figures are written into it. SetupFacilityCostGrid decides the rows, headings
 * and sizes, and FillFacilityCostGrid then writes the figures, so a view is set up before it is
 * filled. The figures come from a case's results by way of a CostBreakupState, which the break-up
 * routines work out first.
 */
#include <QTabWidget>
#include <gtest/gtest.h>

#include "calc/results_cases.h"
#include "calc/ui/results_grid.h"
#include "common/qt_print.h"
#include "platform/twips.h"

namespace ovix {
namespace {

using test::caseWith;
using test::h2Parts;

// Sizes: row 0 480 twips high, others 310; column 0 2400 wide, the figure
// columns 1080 but "O&M and Refurbishment" 1140 and "Decommissioning Cost"
// 1380, so their longest words read whole; grid 110 + 2400 + 5 x 1080 +
// 1140 + 1380 = 10430 twips, the tab 360 more (10790).
TEST(ResultsGrid, SetupLaysTheGridOutForTheView) {
    CellGrid grid("FGFacilityCost");
    QTabWidget tab;
    SetupFacilityCostGrid(grid, ResultView::Hydrogen, &tab);
    EXPECT_EQ(grid.rows(), 6);
    EXPECT_EQ(grid.cols(), 8);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.fixedCols(), 1);
    EXPECT_EQ(grid.rowHeightTw(0), 480);
    for (int r = 1; r < 6; ++r) EXPECT_EQ(grid.rowHeightTw(r), 310);
    EXPECT_EQ(grid.colWidthTw(0), 2400);
    // Columns 3 and 5 are the two wide ones. The eight columns add up to 10320 twips, and the 110
    // twips on top of them give the 10430 expected below.
    for (int c = 1; c < 8; ++c) EXPECT_EQ(grid.colWidthTw(c), c == 3 ? 1140 : c == 5 ? 1380 : 1080) << c;
    EXPECT_EQ(facilityCostGridWidthTw(grid), 10430);
    EXPECT_EQ(grid.width(), tw(10430));
    // QWidget widths are in pixels, so the twips pass through tw() before they are compared.
    EXPECT_EQ(tab.width(), tw(10790));
    EXPECT_TRUE(grid.cellText(0, 0).isEmpty());
    EXPECT_EQ(grid.cellText(0, 7), "Total of the facility");
    EXPECT_EQ(grid.cellText(3, 0), "Hydrogen storage");
    EXPECT_EQ(grid.cellText(4, 0), "Hydrogen Transportation");
    EXPECT_EQ(grid.cellText(5, 0), "Total of all facilities");
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_EQ(grid.cellAlignment(r, c), Qt::Alignment(Qt::AlignCenter)) << r << "," << c;
}

// One grid goes through three set-ups, so rows left over from an earlier view would show. The
// hydrogen view has six rows (headings, four facilities, total) and the electricity view two.
TEST(ResultsGrid, SwitchingViewsShrinksAndRebuildsTheRows) {
    CellGrid grid("FGFacilityCost");
    SetupFacilityCostGrid(grid, ResultView::Hydrogen);
    SetupFacilityCostGrid(grid, ResultView::Electricity);
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.cellText(1, 0), "Nuclear Power Plant");
    EXPECT_EQ(grid.cellText(0, 3), "O&M and Refurbishment");
    SetupFacilityCostGrid(grid, ResultView::Hydrogen);
    EXPECT_EQ(grid.rows(), 6);
    EXPECT_EQ(grid.cellText(2, 0), "Hydrogen Generation Plant");
    EXPECT_EQ(grid.cellText(5, 0), "Total of all facilities");
}

// Storage (code 4) shows in row 3 and transport (code 3) in row 4.
TEST(ResultsGrid, FillWritesTheBreakUpOfTheView) {
    // The NPP is not ticked, yet its row keeps its place and reads 0.
    auto m = caseWith({Facility::Z2IZ, Facility::H2S, Facility::H2T});
    m->results.H2CostH2S = h2Parts(1.5f);
    m->results.H2CostH2T = h2Parts(0, 2.25f);
    m->results.ThermCost = test::energyParts(0.0625f);
    CostBreakupState s;
    CalcH2CostBreakup(*m, s);
    CalcThermalCostBreakup(*m, s);

    CellGrid grid("FGFacilityCost");
    SetupFacilityCostGrid(grid, ResultView::Hydrogen);
    FillFacilityCostGrid(grid, ResultView::Hydrogen, s);
    EXPECT_EQ(grid.cellText(3, 1), "1.5");
    EXPECT_EQ(grid.cellText(3, 7), "1.5");
    EXPECT_EQ(grid.cellText(4, 2), "2.25");
    EXPECT_EQ(grid.cellText(4, 7), "2.25");
    EXPECT_EQ(grid.cellText(1, 6), "0") << "the NPP row has a fuel value";
    for (int r = 2; r <= 4; ++r) EXPECT_EQ(grid.cellText(r, 6), "-");
    // The total row adds the storage and transport totals: 1.5 + 2.25 = 3.75.
    EXPECT_EQ(grid.cellText(5, 7), "3.75");

    // The same state holds the heat break-up too, and the view picks which one is written. 0.0625
    // lies halfway at three decimals and goes to the even 0.062.
    SetupFacilityCostGrid(grid, ResultView::Thermal);
    FillFacilityCostGrid(grid, ResultView::Thermal, s);
    EXPECT_EQ(grid.cellText(1, 1), "0.062");
    EXPECT_EQ(grid.cellText(1, 7), "0.062");
}

}  // namespace
}  // namespace ovix
