#pragma once
// Decommissioning cost of a facility: block estimate or year-wise heads, with
// the NPP's utility columns. Year 1 is the facility's first decommissioning year.

#include <cstdint>
#include <string>

#include "model/om_cost.h"
#include "base/table.h"

namespace ovix {

struct DecomCostData {
    std::int32_t DecomOption = 0;  // 0 block estimate, 1 year-wise heads
    std::int32_t DecomRefYr = 0;
    float DecomEscal = 0;
    float DecomSpCost = 0;         // fraction of the capital cost per year
    std::int32_t NDecomYears = 0;
    Table<std::int32_t, kMaxOMYears> NDecomHeads;
    YearTable DecomYearCost;
    YearHeadText DecomHeadDesc;
    YearHeadTable DecomHeadCost;

    // NPP only.
    Table<float, 4> DecomSpCostUtil;
    Table<YearTable, 4> DecomYearCostUtil;
    Table<YearHeadTable, 4> DecomHeadCostUtil;

    bool operator==(const DecomCostData&) const = default;
};

}  // namespace ovix
