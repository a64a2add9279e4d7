#pragma once
// The results table of the main page (the grid FGFacilityCost on the
// "Tabular Display" page): laid out for the chosen view, then filled from the
// break-up of that view, which the caller has calculated.

#include "calc/cost_breakup.h"
#include "calc/results_table.h"
#include "platform/qt/cell_grid.h"

namespace ovix {

// Rows, columns, sizes, captions and centring for the view; the grid's width
// is 110 twips more than its columns, and the results tab (when given) is
// made 360 twips wider than the grid.
void SetupFacilityCostGrid(CellGrid& grid, ResultView view, QWidget* resultsTab = nullptr);

// The value cells of the view.
void FillFacilityCostGrid(CellGrid& grid, ResultView view, const CostBreakupState& s);

// Width of the grid for its columns, in twips.
int facilityCostGridWidthTw(const CellGrid& grid);

}  // namespace ovix
