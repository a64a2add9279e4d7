#pragma once
// The texts of the results table: the hydrogen cost of each facility by part
// with the totals, or the NPP's electricity or heat cost by part.

#include <string>
#include <vector>

#include "calc/cost_breakup.h"
#include "calc/result_view.h"

namespace ovix {

inline constexpr int kResultsTableCols = 8;

// Rows of the table in a view, caption row included: 6 or 2.
int resultsTableRows(ResultView view);

// The table of the view with only its captions: row 0 the column captions,
// column 0 the row captions, every other cell empty.
std::vector<std::vector<std::string>> resultsTableCaptions(ResultView view);

// Every cell of the table, [row][col]: row 0 and column 0 hold the captions,
// the other cells the values of the break-up of the view (2 decimals for
// hydrogen, 3 for the energy views, "-" for the fuel of a hydrogen facility).
// Rows 1 to 4 of the hydrogen view are NPP, Z2IZ, H2S and H2T, row 5 the
// total of all facilities.
std::vector<std::vector<std::string>> resultsTableTexts(const CostBreakupState& s, ResultView view);

}  // namespace ovix
