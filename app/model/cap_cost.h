#pragma once
// Capital cost of a facility, with the NPP's utility columns and the
// equipment of the built-in storage and transport formulas. Money is held in
// the chosen currency.

#include <cstdint>
#include <string>

#include "base/table.h"
#include "model/time_schedule.h"

namespace ovix {

inline constexpr int kMaxCapHeads = 20;

struct CapCostData {
    std::int32_t CapCostOption = 0;   // 0 specific cost / built-in equipment, 1 main and sub heads
    std::int32_t IDCOption = 1;
    std::int32_t CapCostBuiltIn = 0;  // 1 built up by the program, 0 total entered
    std::int32_t CapCostBuiltInSaved = 0;
    std::int32_t BaseCostRefYr = 0;
    float BaseCostEscal = 0;
    float SpCapCost = 0;              // money
    float TotCapCost = 0;             // money; per unit for the NPP and Z2IZ
    Table<float, kMaxConstYears> CostPctByYear;
    Table<float, kMaxConstYears> CostFracByYear;
    std::int32_t NMainHeads = 0;
    Table<std::string, kMaxCapHeads> MainHeadDesc;
    Table<float, kMaxCapHeads> MainHeadCost;
    Table<std::int32_t, kMaxCapHeads> NSubHeads;
    Table2<std::string, kMaxCapHeads, kMaxCapHeads> SubHeadDesc;
    Table2<float, kMaxCapHeads, kMaxCapHeads> SubHeadCost;

    // NPP only: per-cent columns of the four utilities per construction year
    // (index utility 1..4, then year), their sums and capitals.
    Table<Table<float, kMaxConstYears>, 4> CostPctByYearUtil;
    Table<float, kMaxConstYears> CostFracByYearElec;
    Table<float, 4> CapCostPctUtil;
    Table<float, 4> CapCostUtil;

    // H2T only: the last CapCostBuiltIn held with each transport type.
    std::int32_t CapCostBuiltInPipe = 1;
    std::int32_t CapCostBuiltInVehicle = 0;
    bool operator==(const CapCostData&) const = default;
};

struct StorageEquipmentH2S {
    float CompressorCost = 0, TankCost = 0, LiquefierCost = 0, DewarCost = 0, HydrideStoreCost = 0;
    float HydrideSpCost = 0;
    float RefCompressorSize = 0, RefCompressorPrice = 0, RefCompressorPress = 0;
    float CompressorSizeExp = 0, CompressorPressExp = 0;
    float RefTankSize = 0, RefTankPrice = 0, RefTankPress = 0;
    float TankSizeExp = 0, TankPressExp = 0;
    float RefLiquefierSize = 0, RefLiquefierPrice = 0, LiquefierSizeExp = 0;
    float RefDewarPrice = 0, RefDewarSize = 0, DewarSizeExp = 0;
    bool CalcDoneCompressor = false, CalcDoneTank = false, CalcDoneLiquefier = false, CalcDoneDewar = false,
         CalcDoneHydride = false;
    // The last store of the capital cost met a formula that gave no cost:
    // the capital cost is not stored until a store succeeds.
    bool FormulaRefused = false;
    bool operator==(const StorageEquipmentH2S&) const = default;
};

struct TransportEquipmentH2T {
    float RefCompressorSize = 0, RefCompressorPrice = 0, RefCompressorPress = 0;
    float CompressorSizeExp = 0, CompressorPressExp = 0;
    float PipelineSpCost = 0;     // money per metre
    float VehicleUnitCost = 0;    // money per vehicle
    float VehiclesCost = 0, CompressorCost = 0, PipelineCost = 0;
    bool CalcDoneCompressor = false, CalcDonePipeline = false, CalcDoneVehicles = false;
    // As for storage: the last store of the capital cost met a refused formula.
    bool FormulaRefused = false;
    bool operator==(const TransportEquipmentH2T&) const = default;
};

}  // namespace ovix
