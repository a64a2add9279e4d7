#pragma once
// The one rule for every counted list of the case model (heads of a year,
// capital heads, fuel types and their heads, consumables, by-products): a
// list holds exactly its count of entries. A slot above the count holds
// nothing, and is emptied wherever a count is lowered, so that an entry
// deleted on a screen, dropped by a copy or left out of a file never comes
// back through a road that reads a slot by its number; and a reader takes
// no slot above its count.

#include <algorithm>
#include <cstdint>

#include "base/table.h"
#include "model/cap_cost.h"
#include "model/consum_cost.h"
#include "model/facility.h"
#include "model/fuel_cost.h"
#include "model/om_cost.h"

namespace ovix {

// Slots count + 1 .. the last of a table hold the value of a new table.
template <class T, int Last>
void EmptySlotsAbove(Table<T, Last>& t, int count) {
    for (int i = std::max(count, 0) + 1; i <= Last; ++i) t[i] = T{};
}

// Rows count + 1 .. the last of a table of rows, each row as a new one.
template <class T, int LastRow, int LastCol>
void EmptySlotsAbove(Table2<T, LastRow, LastCol>& t, int count) {
    for (int r = std::max(count, 0) + 1; r <= LastRow; ++r) t.row(r).fill(T{});
}

// Each setter gives its list `count` entries (within its table) and empties
// the slots above them.

// The facility's major heads, or the sub heads of major head `major`.
void SetMajorHeadCount(CapCostData& cap, int count);
void SetSubHeadCount(CapCostData& cap, int major, int count);

// Consumables of a facility; by-products of the hydrogen generation plant.
void SetItemCount(ConsumCostData& c, int count);
void SetItemCount(BPCostData& b, int count);

// The NPP's fuel types, each with every figure the type holds; the process
// and added heads of type `type`.
void SetFuelTypeCount(FuelCostFEData& fe, int count);
void SetFuelHeadCount(FuelCostFEData& fe, int type, int count);

// Head `head` of year `year` of a year-wise cost table whose heads a year
// counts in `heads`: 0 for a head the year does not hold.
inline float HeadCostWithin(const Table<std::int32_t, kMaxOMYears>& heads, const YearHeadTable& cost, int year,
                            int head) {
    return head <= heads[year] ? cost(year, head) : 0.0f;
}

// Head 1 of a year is its refurbishment: a year without heads has none.
inline float RefurbishmentCost(const OMCostData& om, int year) {
    return HeadCostWithin(om.NOMHeads, om.OMHeadCost, year, 1);
}
inline float RefurbishmentCost(const OMCostData& om, Utility u, int year) {
    return HeadCostWithin(om.NOMHeads, om.OMHeadCostUtil[u], year, 1);
}

}  // namespace ovix
