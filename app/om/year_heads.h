#pragma once
// Heads given year by year (O&M, decommissioning): the texts of a heads grid
// of one year and of a year-totals grid turned into the year tables of a
// facility, the copy of one year's heads to every year, and the sums a heads
// grid gives its year. No widgets: the screens hand in their cell texts.
//
// A year holds at most kMaxYearHeads heads and a table kMaxOMYears years;
// nothing here writes beyond them.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/om_cost.h"
#include "platform/message_sink.h"

namespace ovix {

// The year tables of one facility's heads, with the NPP's four utility
// parts when it has them.
struct YearHeadTables {
    Table<std::int32_t, kMaxOMYears>* heads = nullptr;  // heads of each year
    YearHeadText* desc = nullptr;
    YearHeadTable* cost = nullptr;
    YearTable* yearCost = nullptr;
    Table<YearHeadTable, 4>* utilCost = nullptr;  // NPP only
    Table<YearTable, 4>* utilYearCost = nullptr;  // NPP only
    bool hasUtilities() const { return utilCost != nullptr; }
};

YearHeadTables omHeadTables(OMCostData& om, bool npp);

// One row of a heads grid: description, cost and, for the NPP, the four
// utility parts (columns 2..5).
struct HeadRowTexts {
    std::string desc;
    std::string cost;
    std::array<std::string, 4> util;
};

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

// The description a head without one takes: "Subhead  3 for year 2031".
std::string defaultHeadDescription(const YearHeadItems& items, int head, int calendarYear);

// Capture of the heads of operating year `year`: empty descriptions are
// warned about and take the default (written back into `rows`), empty costs
// are warned about and count 0; the utility columns are read for served
// utilities only (`served` 1..4 by index 0..3). False, with a message and
// nothing stored, when the year or the number of heads is beyond the tables.
bool StoreHeadsForYear(YearHeadTables t, int year, int startOpYr, std::vector<HeadRowTexts>& rows,
                       const std::array<bool, 4>& served, const YearHeadItems& items, MessageSink& p);

// Capture of the year totals: column 1 (and the NPP's utility columns) of
// years 1..n. Returns the number of years listed (the caller's year count).
// False, with a message and nothing stored, for more years than the tables hold.
bool StoreYearTotals(YearHeadTables t, int startOpYr, const std::vector<std::array<std::string, 5>>& totals,
                     const std::array<bool, 4>& served, const YearHeadItems& items, MessageSink& p);

// Gives every year 1..years the heads of year `source` as the rows stand
// (descriptions as typed, costs as numbers, all four utility parts), and
// works each year's totals out again in 4-byte reals. False, with a message
// and nothing changed, when the years or heads are beyond the tables.
bool CopyHeadsToAllYears(YearHeadTables t, int source, int years, const std::vector<HeadRowTexts>& rows,
                         MessageSink& p);

// The sums a heads grid gives its year: column 1 and the four utility columns.
std::array<double, 5> sumHeadRows(const std::vector<HeadRowTexts>& rows);

// Why one more head cannot be inserted into a year that shows `heads`.
std::optional<std::string> headInsertRefusal(int heads);

}  // namespace ovix
