#pragma once
// Consumables of a facility and by-products of the hydrogen generation plant.

#include <cstdint>
#include <string>

#include "base/table.h"

namespace ovix {

inline constexpr int kMaxItems = 5;

struct ConsumCostData {
    std::int32_t NConsum = 0;
    Table<std::string, kMaxItems> ConsumDesc, ConsumUnit;
    Table<float, kMaxItems> ConsumInitQty, ConsumAnnualFeed;
    Table<float, kMaxItems> ConsumRate;  // money per unit
    Table<float, kMaxItems> ConsumAdvPeriod;
    bool operator==(const ConsumCostData&) const = default;
};

struct BPCostData {
    std::int32_t NByProd = 0;
    Table<std::string, kMaxItems> BPDesc, BPUnit;
    Table<float, kMaxItems> BPInitQty, BPAnnualProd;
    Table<float, kMaxItems> BPRate;  // money per unit
    Table<float, kMaxItems> BPAdvPeriod;
    // Results of the last run.
    double ByProductRevenuePV = 0;
    double ByProductH2OutputPV = 0;
    float ByProductCredit = 0;  // money per kg of hydrogen
    bool operator==(const BPCostData&) const = default;
};

}  // namespace ovix
