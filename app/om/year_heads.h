#pragma once
// Heads of cost given year by year, as the O&M and the decommissioning
// screens edit them: a grid of the years (one row a year with its total) and
// a grid of one year's heads (a description and a cost a row, for the NPP
// also the cost's part for each of its four utilities). Both costs keep the
// same kind of tables, so everything here takes the tables by pointer and
// the warning words of its kind, and serves both. No widgets: the screens
// hand in their cell texts.
//
// A year holds at most kMaxYearHeads heads and a table kMaxOMYears years;
// nothing here writes beyond them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/text_grid.h"
#include "model/decom_cost.h"
#include "model/om_cost.h"
#include "platform/message_sink.h"

namespace ovix {

struct CaseModel;

// The year tables of one facility's heads, with the NPP's four utility
// parts when it has them.
struct YearHeadTables {
    Table<std::int32_t, kMaxOMYears>* heads = nullptr;  // heads of each year
    YearHeadText* desc = nullptr;
    YearHeadTable* cost = nullptr;
    YearTable* yearCost = nullptr;
    Table<YearHeadTable, 4>* utilCost = nullptr;  // NPP only
    Table<YearTable, 4>* utilYearCost = nullptr;  // NPP only
    bool hasUtilities() const { return utilCost != nullptr && utilYearCost != nullptr; }
};

YearHeadTables omHeadTables(OMCostData& om, bool npp);
YearHeadTables decomHeadTables(DecomCostData& d, bool npp);

// Which of the NPP's four utilities (electricity, desalination, district
// heating, industrial heating) the case's plant serves: the utility columns
// the captures take.
std::array<bool, 4> ServedUtilities(const CaseModel& m);

// Whether any of years 1..`years` (as many as the table holds) has heads:
// a year-wise table the case holds (a block estimate set out year by year),
// whose years the estimate takes whether or not they were ever shown.
bool HoldsYearHeads(const Table<std::int32_t, kMaxOMYears>& heads, long long years);

// Gives year `year` (1..kMaxOMYears) `count` heads (0..kMaxYearHeads) and
// empties the slots above them, so a head the year no longer holds is gone.
void SetYearHeadCount(YearHeadTables t, int year, int count);

// Where the columns of the two grids stand: column 0 the year (year grid) or
// the description (heads grid), column 1 the facility's cost, and for the NPP
// columns 2 to 5 the utilities' parts in the order electricity, desalination,
// district heating, industrial heating. Row 0 of either grid is its header.
inline constexpr int kCostCol = 1;
constexpr int utilCol(int utility) { return utility + 1; }

// The warning items of one kind of heads.
struct YearHeadItems {
    std::string desc;                       // "description of O&M head"
    std::string cost;                       // "cost of O&M head"
    std::array<std::string, 4> utilCost;    // per utility
    std::string yearTotal;                  // "minor heads of O&M cost for year "
    std::array<std::string, 4> utilTotal;   // per utility, followed by the year
    std::string defaultDescFront;           // "Subhead "
};
const YearHeadItems& omHeadItems();
const YearHeadItems& decomHeadItems();

// The description a head without one takes: "Subhead  3 for year 2031".
std::string defaultHeadDescription(const YearHeadItems& items, int head, int calendarYear);

// Capture of the heads grid of year `year` (calendar year startYr + year - 1):
// empty descriptions are warned about and take the default (written back into
// `heads`), empty costs are warned about and count 0; the utility columns are
// read for served utilities only (`served` 1..4 by index 0..3). A figure a
// 4-byte real cannot hold is said so and its field keeps what it had. False,
// with a message and nothing stored, when the year or the number of heads is
// beyond the tables.
bool StoreHeadsForYear(YearHeadTables t, int year, int startYr, TextGrid& heads, const std::array<bool, 4>& served,
                       const YearHeadItems& items, MessageSink& p);

// Capture of the year totals of the year grid: column 1 (and the NPP's
// utility columns, warned about for served utilities only) of years 1..n.
// False, with a message and nothing stored, for more years than the tables hold.
bool StoreYearTotals(YearHeadTables t, int startYr, const TextGrid& years, const std::array<bool, 4>& served,
                     const YearHeadItems& items, MessageSink& p);

// Year `year` of the tables as the two captures hold it once its heads
// grid `heads` stands as shown: its heads as StoreHeadsForYear takes them,
// and its totals as the year grid shows the sums of them
// (headColumnTotals). For working out on a copy of the case what an entry
// would leave; it says nothing.
void HoldYearAsShown(YearHeadTables t, int year, int startYr, TextGrid heads, const std::array<bool, 4>& served,
                     const YearHeadItems& items);

// Copies the heads shown for `sourceYear` to every year 1 .. years: the source
// year is taken from the grid (descriptions as they stand, costs as their
// leading numbers), each year gets its heads and a head count equal to the
// grid's, and each year's totals become the sums of its heads in 4-byte
// reals; the slots above the count are emptied. A grid or a year count
// beyond the tables, or totals a 4-byte real cannot hold, are refused with a
// message and nothing is written.
bool CopyHeadsToAllYears(YearHeadTables t, int sourceYear, int years, const TextGrid& heads, MessageSink& p);

// The totals of the cost columns 1 .. cols - 1 of a heads grid (slot 0 unused):
// the leading numbers of the head rows added in 8-byte reals, a figure that is
// no number counting nothing. With no head row every total is 0.
std::vector<double> headColumnTotals(const TextGrid& heads);

// Why one more head cannot be inserted into a year that shows `heads`;
// `yearWords` names the year ("A year", "A decommissioning year").
std::optional<std::string> headInsertRefusal(int heads, const std::string& yearWords = "A year");

}  // namespace ovix
