#pragma once
// O&M cost of a facility: block estimate or year-wise heads, the NPP's
// utility columns and the hydrogen facilities' energy-use cost.

#include <cstdint>
#include <string>

#include "base/table.h"

namespace ovix {

inline constexpr int kMaxOMYears = 100;
inline constexpr int kMaxYearHeads = 10;

using YearTable = Table<float, kMaxOMYears>;
using YearHeadTable = Table2<float, kMaxOMYears, kMaxYearHeads>;
using YearHeadText = Table2<std::string, kMaxOMYears, kMaxYearHeads>;

struct OMCostData {
    std::int32_t OMRefYr = 0;
    float OMEscal = 0;
    std::int32_t OMOption = 0;  // 0 block estimate, 1 year-wise heads
    float OMSpCost = 0;         // fraction of the capital cost per year
    float RefurbSpCost = 0;     // fraction of the capital cost per refurbishment
    std::int32_t NOMYears = 0;
    Table<std::int32_t, kMaxOMYears> NOMHeads;
    YearTable OMYearCost;
    YearHeadText OMHeadDesc;
    YearHeadTable OMHeadCost;

    // NPP only: the four utilities' fractions, year totals and head parts.
    Table<float, 4> OMSpCostUtil, RefurbSpCostUtil;
    Table<YearTable, 4> OMYearCostUtil;
    Table<YearHeadTable, 4> OMHeadCostUtil;

    // Hydrogen facilities: the energy-use cost.
    std::int32_t OMEnergyInputMode = 0;  // 0 charges from unit rates, 1 charges typed
    std::int32_t OMEnergyCalc = 0;       // 1 individual charges, 0 one typed amount
    float OMEnergyCost = 0;              // money per year
    // Z2IZ and H2S
    float ThermalRate = 0, ElecRate = 0, ThermalCharge = 0, ElecCharge = 0;
    // H2S
    float CoolingWaterRate = 0, CoolingWaterCharge = 0;
    float HydrideHeatRate = 0, HydrideCoolRate = 0, HydrideHeatCharge = 0, HydrideCoolCharge = 0;
    // H2T
    float PumpElecRate = 0, PumpElecCharge = 0;
    float DriverWage = 0, VehicleFuelPrice = 0, DriverWagesCost = 0, VehicleFuelCost = 0;
    std::int32_t OMEnergyCalcPipe = 1, OMEnergyCalcVehicle = 0;
    bool CalcDoneVehicleOM = false;

    bool operator==(const OMCostData&) const = default;
};

}  // namespace ovix
