#pragma once
// The built-in energy-use cost of the hydrogen facilities: the yearly charges
// worked out from unit rates and the technical details, and their sum
// OMEnergyCost. A facility next to the NPP takes its heat free and buys only
// the electricity the NPP cannot deliver; the NPP's electricity goes to the
// hydrogen generation plant first, then to storage, then to transport.
//
// Each routine returns true when it worked the charges out. It refuses, says
// why through the message sink and changes nothing when a vehicle value is zero
// or a charge would not be a finite 4-byte value.

#include <cstdint>
#include <optional>

#include "base/decimal_figures.h"
#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

// The NPP's electricity (all its units) and what the hydrogen facilities ask
// of it (MWe), as the decimals the user sees, so a need equal to the supply
// by the user's arithmetic counts as covered: 3 x 100.1 MWe of a rating of
// 300.3. A storage that takes no part asks nothing.
struct NppElectricity {
    Decimal supply, plant, storage, transport;
};
NppElectricity nppElectricity(const CaseModel& m);

// Heat and electricity of the hydrogen generation plant (all its units).
bool CalcEnergyCostZ2IZ(CaseModel& m, MessageSink& p);

// Storage: the energy source is LocationH2S (kept equal to the plant's
// location). Compressed gas and liquefaction: heat, electricity and cooling
// water, with OMEnergyCost = heat + electricity (cooling water has a head of
// its own). Metal hydrides: hydride heating and cooling, with OMEnergyCost =
// the heating charge.
bool CalcEnergyCostH2S(CaseModel& m, MessageSink& p);

// Transport: the pipeline compressor's electricity, or the vehicles' fuel and
// drivers' wages (whole vehicles covering the hours needed, three drivers a
// vehicle). Sets CalcDoneVehicleOM of the H2T when the vehicle charges were
// worked out.
bool CalcEnergyCostH2T(CaseModel& m, MessageSink& p);

// What a vehicle fleet does in a year, from the hydrogen output, the
// distance and the vehicle values as the decimals they stand for (the
// capital cost's fleet year): trips (not rounded to whole trips), km driven
// there and back, hours driving and loading, whole vehicles covering those
// hours, litres of fuel and drivers (three a vehicle). Nothing when the
// capacity, speed or mileage is zero or the figures are not finite.
struct VehicleFleetUse {
    Decimal trips;
    Decimal km;
    Decimal hours;
    std::int32_t vehicles = 0;
    Decimal litres;
    std::int64_t drivers = 0;
};
std::optional<VehicleFleetUse> vehicleFleetUse(const CaseModel& m);

// Whether the vehicles have the capacity, speed and mileage their charges
// are worked out from (none of them 0).
bool vehicleValuesGiven(const TechDetH2T& t);

// True when the facility's charges stand as they are because its vehicles
// lack one of those values: the routine's own check, which it says itself.
// Any other refusal of the routine is a charge no 4-byte field holds.
bool chargesAwaitVehicleValues(const CaseModel& m, Facility f);

// The transport's energy-use cost as its charges give it (the pump's
// electricity, or the vehicles' fuel and the drivers' wages), or nothing
// when no 4-byte field holds their sum.
std::optional<float> TransportChargesCost(const CaseModel& m);

// The routine of a hydrogen facility; the NPP has no energy-use cost (false).
bool CalcEnergyCost(CaseModel& m, Facility f, MessageSink& p);

// Records the built-in energy-cost box of the O&M screen for the facility of
// the screen; the NPP has no such box, so nothing changes for it.
void SetEnergyCostOption(CaseModel& m, FacilityCode facility, int value);

}  // namespace ovix
