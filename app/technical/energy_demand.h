#pragma once
// Derived values of the technical details: the NPP's electricity generation,
// the Z2IZ's annual production, and the heat (MWth) and electricity (MWe)
// each hydrogen facility draws per unit. Each returns false, leaving its
// fields as they were, when a result would not fit a 4-byte real.

#include "model/case_model.h"

namespace ovix {

// MaxElecGen = (ThermalPower - HeatForH2) x ThermalEff, MWe per unit: of
// the ratings that give the efficiency held, the shortest decimal, so a
// rating typed, stored and read back is the rating typed.
bool CalcMaxElecGenNPP(TechDetNPP& t);

// AnnualProd = CapacityFactor x RatedAnnualProd x AvailFactor x 0.01 x 0.01
// (the Z2IZ holds its two factors in per cent), kg per unit and year.
bool CalcAnnualProdZ2IZ(TechDetZ2IZ& t);

// HeatDemand = ProcessHeat; ElecDemand = AddElec + ProcessElec.
bool CalcEnergyDemandZ2IZ(CaseModel& m);

// Both 0, then by storage method: compressed gas ElecDemand = CompPower/1000,
// liquefaction ElecDemand = LiqPower/1000, metal hydrides HeatDemand =
// HydrideHeatPower/1000. Cooling water is no part of the demand.
bool CalcEnergyDemandH2S(CaseModel& m);

// Both 0, then for a pipeline ElecDemand = CompPower/1000; vehicles draw nothing.
bool CalcEnergyDemandH2T(CaseModel& m);

}  // namespace ovix
