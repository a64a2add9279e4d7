#pragma once
// Derived values of the technical details: the NPP's electricity generation,
// the Z2IZ's annual production, and the heat (MWth) and electricity (MWe)
// each hydrogen facility draws per unit. Each returns false, leaving its
// fields as they were, when a result would not fit a 4-byte real.

#include <optional>

#include "model/case_model.h"

namespace ovix {

// MaxElecGen = (ThermalPower - HeatForH2) x ThermalEff, MWe per unit: the
// rating typed, so a rating stored and read back is the rating typed at
// every precision a 4-byte figure takes. `written` is the efficiency as the
// file's text gives it in 8 bytes: written as a 4-byte figure, the rating is
// the shortest decimal whose efficiency is the one held; written to all the
// digits of its 8-byte quotient (EfficiencyCarryingRating), the rating that
// quotient was worked out from.
bool CalcMaxElecGenNPP(TechDetNPP& t, std::optional<double> written = std::nullopt);

// The efficiency as a file writes it where its 4-byte figure would not give
// back the rating: the 8-byte quotient of the rating over the heat left,
// which is the efficiency held when read in 4 bytes and is written to all
// its digits. Nothing where the 4-byte figure gives the rating back (all
// but a few in a thousand ratings of 7 digits), so such files are written
// as they were.
std::optional<double> EfficiencyCarryingRating(const TechDetNPP& t);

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
