#pragma once
// Year-wise heads of cost as the screens edit them: a grid of the years (one
// row a year with its total) and a grid of one year's heads (a description
// and a cost a row, for the NPP also the cost's part for each of its four
// utilities). The decommissioning cost and the O&M cost keep the same kind
// of tables, so the routines here take the tables by reference and serve both.

#include <cstdint>
#include <string>
#include <vector>

#include "base/table.h"
#include "decom/text_grid.h"
#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

// The year-wise tables of one facility's cost. The utility tables are given
// for the NPP only.
struct YearHeadsRef {
    Table<std::int32_t, kMaxOMYears>& nHeads;
    YearHeadText& desc;
    YearHeadTable& cost;
    YearTable& yearCost;
    Table<YearHeadTable, 4>* utilCost = nullptr;
    Table<YearTable, 4>* utilYearCost = nullptr;
};

// The decommissioning tables of a facility (with the utility tables for the NPP).
YearHeadsRef decomHeads(CaseModel& m, Facility f);

// Where the columns of the two grids stand: column 0 the year (year grid) or
// the description (heads grid), column 1 the facility's cost, and for the NPP
// columns 2 to 5 the utilities' parts in the order electricity, desalination,
// district heating, industrial heating.
inline constexpr int kCostCol = 1;
constexpr int utilCol(int utility) { return utility + 1; }

// Removes head `row` (1 or more) of a heads grid: every column of each row
// below moves up one row, so a head keeps its utility parts, and the last row
// goes. False, and nothing changed, when the row is not a head row.
bool deleteHeadRow(TextGrid& heads, int row);

// The totals of the cost columns 1 .. cols - 1 of a heads grid (slot 0 unused):
// the leading numbers of the head rows added in 8-byte reals. With no head
// row every total is 0.
std::vector<double> headColumnTotals(const TextGrid& heads);

// Copies the heads shown for `sourceYear` to every year 1 .. years: the source
// year is taken from the grid (descriptions as they stand, costs as their
// leading numbers), each year gets its heads and a head count equal to the
// grid's, and each year's totals become the sums of its heads in 4-byte
// reals. Heads above the count keep their old contents. A grid or a year
// count beyond the tables, or totals a 4-byte real cannot hold, are refused
// with a message and nothing is written.
bool copyHeadsToAllYears(const YearHeadsRef& t, int sourceYear, const TextGrid& heads, int years, MessageSink& p);

}  // namespace ovix
