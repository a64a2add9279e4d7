#pragma once
// Technical details of the four facility kinds.

#include <cstdint>
#include <string>

#include "base/table.h"

namespace ovix {

struct TechDetNPP {                 // per unit; factors are fractions
    float AvailFactor = 0;
    float CapacityFactor = 0;
    float ThermalEff = 0;
    float ElecToGrid = 0;           // MWe
    float DesalWater = 0;           // m3 per day
    float DistrictHeat = 0;         // MWth
    float IndustrialHeat = 0;       // MWth
    float MaxElecGen = 0;           // MWe = (ThermalPower - HeatForH2) x ThermalEff
    float ThermalPower = 0;         // MWth
    float HeatForH2 = 0;            // MWth delivered to hydrogen generation
    std::int32_t Units = 0;
    std::string ReactorType;
    std::string ReactorClass;
    Table<std::int32_t, 5> Applications;  // 1 elec, 2 desal, 3 district heat, 4 industrial heat, 5 hydrogen

    bool operator==(const TechDetNPP&) const = default;
};

struct TechDetZ2IZ {                // per unit; the two factors in per cent
    float ProcessHeat = 0;          // MWth
    float ProcessElec = 0;          // MWe
    float AddElec = 0;              // MWe
    float HeatDemand = 0;           // MWth
    float ElecDemand = 0;           // MWe
    float AvailFactor = 0;          // per cent
    float CapacityFactor = 0;       // per cent
    float ProcessEff = 0;
    float AnnualProd = 0;           // kg per year
    float RatedAnnualProd = 0;      // kg per year
    std::int32_t Units = 0;
    std::int32_t Location = 0;      // 0 co-located, 1 away
    std::int32_t Reserved = 0;

    bool operator==(const TechDetZ2IZ&) const = default;
};

struct TechDetH2S {
    std::int32_t Location = 0;      // energy source, coded as the Z2IZ location
    std::int32_t StorageMethod = 0; // 0 compressed gas, 1 liquefaction, 2 metal hydrides
    std::int32_t ParamOption = 0;   // 0 built-in formulation, 1 user values
    float StoragePeriod = 0;        // hours
    float StorageCapacity = 0;      // kg
    float CompPressure = 0;         // Pa
    float CompPower = 0;            // kWe
    float CoolWaterPerKg = 0;       // litres per kg
    float CoolWaterLiqDef = 0;
    float CoolWaterHydDef = 0;
    float CoolWaterFlow = 0;        // litres per hour
    float LiqEnergy = 0;            // kWh per kg
    float BoilOffRate = 0;          // fraction
    float LiqPower = 0;             // kWe
    float HydrideHeat = 0;          // kJ per kg
    float HydrideHeatPower = 0;     // kWth
    float HeatDemand = 0;           // MWth
    float ElecDemand = 0;           // MWe

    bool operator==(const TechDetH2S&) const = default;
};

struct TechDetH2T {
    std::int32_t TransportType = 0; // 0 pipeline, 1 vehicle
    std::int32_t ParamOption = 0;   // pipeline values: 0 built-in formulation, 1 user values
    float Distance = 0;             // m
    float PipeDiameter = 0;         // m
    float FrictionFactor = 0;
    float GasTemp = 0;              // K
    float DeliveryPressure = 0;     // Pa
    float InletPressure = 0;        // Pa
    float CompPower = 0;            // kWe
    float HeatDemand = 0;           // MWth, always 0
    float ElecDemand = 0;           // MWe
    float VehicleCapacity = 0;      // kg
    float VehicleSpeed = 0;         // km per hour
    float VehicleMileage = 0;       // km per litre
    float LoadTime = 0;             // hours per trip

    bool operator==(const TechDetH2T&) const = default;
};

}  // namespace ovix
