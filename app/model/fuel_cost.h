#pragma once
// The NPP's fuel cycle: front end (fuel types, loads, compositions, process
// heads and rates) and back end. Money in the chosen currency.

#include <cstdint>
#include <string>

#include "base/table.h"

namespace ovix {

inline constexpr int kMaxFuelTypes = 5;
inline constexpr int kMaxFuelHeads = 10;

// The five materials of a fuel composition, in file order.
enum FuelMaterial : int { kNatOrLEU = 1, kU233 = 2, kDepU = 3, kPu = 4, kTh = 5 };

struct FuelCostFEData {
    using PerType = Table<float, kMaxFuelTypes>;
    using PerTypeInt = Table<std::int32_t, kMaxFuelTypes>;
    using PerMaterial = Table<Table<float, 5>, kMaxFuelTypes>;  // (type)[material]

    std::int32_t FuelRecoYrs = 0;
    float FuelChgRecoInt = 0;
    std::int32_t NFuelTypes = 0;
    Table<std::string, kMaxFuelTypes> FuelTypeName;
    PerTypeInt FuelStartYr, FuelEndYr;
    PerType FuelInitialLoad, FuelAnnualFeed;
    PerMaterial FreshComp, SpentComp;
    PerType FuelCostPerKg, FuelEscal;
    PerTypeInt FuelRefYr;
    Table2<std::int32_t, kMaxFuelTypes, 5> FuelProcessSelected;  // process 0..3 used
    PerTypeInt FuelNMainHeads;
    Table2<std::string, kMaxFuelTypes, kMaxFuelHeads> FuelMHName;
    Table2<float, kMaxFuelTypes, kMaxFuelHeads> FuelMHCost, FuelMHAdvance, FuelMHLoss;
    Table2<std::int32_t, kMaxFuelTypes, kMaxFuelHeads> FuelNSubHeads;
    Table<Table2<std::string, kMaxFuelHeads, kMaxFuelHeads>, kMaxFuelTypes> FuelSHName;
    Table<Table2<float, kMaxFuelHeads, kMaxFuelHeads>, kMaxFuelTypes> FuelSHValue;  // (type)(head, sub)
    PerType CostPurchKg, CostConvKg, CostEnrKg, CostFabKg;
    PerMaterial PurchRate, ConvRate;
    PerType FeedFactor, FeedAssay, EnrichAssay, TailAssay, SWUperKg, SWURate, FabRate;
    PerType FuelLeadTimePurch, FuelLeadTimeConv, FuelLeadTimeEnr, FuelLeadTimeFab;
    PerType LossConv, LossFab, LossEnr;
    bool operator==(const FuelCostFEData&) const = default;
};

struct FuelCostBEData {
    std::int32_t BackEndOption = 0;     // 0 direct disposal, 1 reprocessing
    float SpentFuelTransCharge = 0, ReprocessCharge = 0, WasteDisposalCharge = 0;
    float RecoveredUValue = 0, RecoveredPuValue = 0, RecoveredThValue = 0;
    Table<Table<float, kMaxFuelTypes>, 6> BackEndMaterial;  // materials 1..6 per type 0..5
    bool operator==(const FuelCostBEData&) const = default;
};

}  // namespace ovix
