/*
 * Works out the yearly energy charges of the hydrogen facilities and writes them into their O&M
 * records. CalcEnergyCost picks the routine; each works on local values, narrows them to 4-byte
 * figures and writes the charges with their sum only when all of them fit. For co-located
 * facilities nppElectricity supplies the needs that are served in turn, so a change in the plant's
 * demand also alters what storage and transport must buy. No routine runs another's, so the caller
 * has to run each one whose inputs changed.
 */
#include "om/energy_cost.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "capital/vehicle_fleet.h"
#include "base/numtext.h"
#include "base/year_span.h"

namespace ovix {

namespace {

constexpr double kKWhPerMWYear = 1000.0 * kHoursPerYear;  // annual energy of 1 MW, kWh
constexpr const char* kInvalidTitle = "Invalid parameters entered";

// Always returns false, so a routine can report and refuse in one return statement.
bool refuseNotFinite(MessageSink& p, Facility f) {
    p.message("The energy-use charges of " + std::string(tag(f)) + " cannot be worked out:\r" +
                  "a charge worked out from the values entered is too large.",
              MsgIcon::Information, kInvalidTitle);
    return false;
}

// The 4-byte charges of one calculation, or nothing when any would not be finite.
template <std::size_t N>
std::optional<std::array<float, N>> finiteCharges(const std::array<double, N>& v) {
    std::array<float, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        auto f = asFiniteFloat(v[i]);
        // One figure that does not fit discards the whole set, so a caller never stores some new
        // charges beside old ones.
        if (!f) return std::nullopt;
        out[i] = *f;
    }
    return out;
}

// The yearly charge for the part of `demand` (MW) that a co-located facility
// must buy when the NPP's supply serves `before` MW of other facilities
// first: nothing when the supply covers both, the excess when it covers only
// the others, all of the demand when it does not cover even them. Equality
// counts as covered.
double coLocatedElecCharge(const Decimal& supply, const Decimal& before, const Decimal& demand, double rate) {
    // With a supply of 300: before 250 and demand 50 make 300, so nothing is bought; before 280
    // leaves 30 of the 50 to buy; before 310 leaves all 50. The 10 by which the others exceed the
    // supply is not charged here, as it belongs to them.
    const Decimal all = before + demand;
    if (!exceeds(all, supply)) return 0.0;
    if (!exceeds(before, supply)) return (all - supply).value() * kKWhPerMWYear * rate;
    return demand.value() * kKWhPerMWYear * rate;
}

}  // namespace

NppElectricity nppElectricity(const CaseModel& m) {
    NppElectricity e;
    // Supply and plant demand are per unit and so are multiplied by their unit counts; the storage
    // and transport demands are taken as they stand, having no unit count.
    e.supply = Decimal::of(m.techNPP.MaxElecGen) * m.techNPP.Units;
    e.plant = Decimal::of(m.techZ2IZ.ElecDemand) * m.techZ2IZ.Units;
    if (m.takesPart(Facility::H2S)) e.storage = Decimal::of(m.techH2S.ElecDemand);
    e.transport = Decimal::of(m.techH2T.ElecDemand);
    return e;
}

bool CalcEnergyCostZ2IZ(CaseModel& m, MessageSink& p) {
    OMCostData& om = m[Facility::Z2IZ].om;
    const TechDetZ2IZ& t = m.techZ2IZ;
    // Starting from the held charges means that a location with neither known code keeps them,
    // while the sum below is still formed afresh from them.
    double thermal = om.ThermalCharge, elec = om.ElecCharge;
    if (t.Location == kCoLocated) {
        thermal = 0.0;
        const NppElectricity npp = nppElectricity(m);
        // The plant is served first, so no earlier need is counted: a demand of 330 against a
        // supply of 300 buys 30.
        elec = exceeds(npp.plant, npp.supply) ? (npp.plant - npp.supply).value() * kKWhPerMWYear * om.ElecRate : 0.0;
    } else if (t.Location == kAwayFromNPP) {
        thermal = static_cast<double>(t.HeatDemand) * t.Units * kKWhPerMWYear * om.ThermalRate;
        elec = static_cast<double>(t.ElecDemand) * t.Units * kKWhPerMWYear * om.ElecRate;
    }
    auto c = finiteCharges<2>({thermal, elec});
    if (!c) return refuseNotFinite(p, Facility::Z2IZ);
    // The sum needs its own check, since two charges of 2e38 each fit a 4-byte field but their
    // 4e38 does not. It is taken from the narrowed charges, so it agrees with the figures stored.
    auto sum = asFiniteFloat(static_cast<double>((*c)[1]) + (*c)[0]);
    if (!sum) return refuseNotFinite(p, Facility::Z2IZ);
    om.ThermalCharge = (*c)[0];
    om.ElecCharge = (*c)[1];
    om.OMEnergyCost = *sum;
    return true;
}

bool CalcEnergyCostH2S(CaseModel& m, MessageSink& p) {
    OMCostData& om = m[Facility::H2S].om;
    const TechDetH2S& s = m.techH2S;
    const int location = s.Location;
    // Cooling-water flow of a year; each cooling charge is this x rate / 100.
    const double coolWater = static_cast<double>(s.CoolWaterFlow) * kHoursPerYear;

    if (s.StorageMethod == kCompressedGas || s.StorageMethod == kLiquefaction) {
        double thermal = om.ThermalCharge, elec = om.ElecCharge;
        if (location == kCoLocated) {
            thermal = 0.0;
            const NppElectricity npp = nppElectricity(m);
            // Only the plant comes before storage. The storage's own demand is read directly, not
            // from npp.storage, which is left unset when storage takes no part.
            elec = coLocatedElecCharge(npp.supply, npp.plant, Decimal::of(s.ElecDemand), om.ElecRate);
        } else if (location == kAwayFromNPP) {
            thermal = static_cast<double>(s.HeatDemand) * kKWhPerMWYear * om.ThermalRate;
            elec = static_cast<double>(s.ElecDemand) * kKWhPerMWYear * om.ElecRate;
        }
        // The cooling-water charge does not depend on the location: a co-located storage gets free
        // heat but still pays for its water. It is checked with the others but left out of the
        // sum.
        auto c = finiteCharges<3>({thermal, elec, coolWater * om.CoolingWaterRate / 100.0});
        if (!c) return refuseNotFinite(p, Facility::H2S);
        auto sum = asFiniteFloat(static_cast<double>((*c)[1]) + (*c)[0]);
        if (!sum) return refuseNotFinite(p, Facility::H2S);
        om.ThermalCharge = (*c)[0];
        om.ElecCharge = (*c)[1];
        om.CoolingWaterCharge = (*c)[2];
        om.OMEnergyCost = *sum;
        return true;
    }
    if (s.StorageMethod == kMetalHydrides) {
        double heat = om.HydrideHeatCharge;
        // As above, an unknown location keeps the held heating charge.
        if (location == kCoLocated) heat = 0.0;
        else if (location == kAwayFromNPP) heat = static_cast<double>(s.HeatDemand) * kKWhPerMWYear * om.HydrideHeatRate;
        auto c = finiteCharges<2>({heat, coolWater * om.HydrideCoolRate / 100.0});
        if (!c) return refuseNotFinite(p, Facility::H2S);
        om.HydrideHeatCharge = (*c)[0];
        om.OMEnergyCost = (*c)[0];
        om.HydrideCoolCharge = (*c)[1];
        return true;
    }
    return true;  // no other storage method has charges
}

bool CalcEnergyCostH2T(CaseModel& m, MessageSink& p) {
    OMCostData& om = m[Facility::H2T].om;
    const TechDetH2T& t = m.techH2T;

    if (t.TransportType == kPipeline) {
        double pump = om.PumpElecCharge;
        // Transport has no location of its own, so the plant's decides whether the pump draws on
        // the NPP.
        if (m.techZ2IZ.Location == kCoLocated) {
            const NppElectricity npp = nppElectricity(m);
            // Plant and storage both come before the pump, so it gets only what they leave. With a
            // supply of 300, a plant of 280 and a storage of 15, a pump needing 10 buys 5.
            pump = coLocatedElecCharge(npp.supply, npp.plant + npp.storage, npp.transport, om.PumpElecRate);
        } else if (m.techZ2IZ.Location == kAwayFromNPP) {
            // The compressor's power is in kWe already.
            pump = static_cast<double>(t.CompPower) * kHoursPerYear * om.PumpElecRate;
        }
        auto c = asFiniteFloat(pump);
        if (!c) return refuseNotFinite(p, Facility::H2T);
        om.PumpElecCharge = *c;
        om.OMEnergyCost = *c;
        return true;
    }
    if (t.TransportType != kVehicle) return true;

    // Cleared before any check, so a refusal below leaves the flag false while the earlier charges
    // and their sum stay in place.
    om.CalcDoneVehicleOM = false;
    if (!vehicleValuesGiven(t)) {
        p.message(
            "You have either not entered vehicle capacity and/or\r"
            "vehicle speed and/or vehicle mileage\r"
            "or entered zero values\r"
            "Capacity, speed and mileage of\r"
            "transport vehicle should be non-zero!",
            MsgIcon::Information, kInvalidTitle);
        return false;
    }
    const std::optional<VehicleFleetUse> fleet = vehicleFleetUse(m);
    // The zero values were ruled out above, so an empty result here means figures that are too
    // large, which is what this message says.
    if (!fleet) return refuseNotFinite(p, Facility::H2T);
    // Whole money units of the decimals: 5 litres at 0.7 are 3.5, which goes
    // to the even 4 (the 4-byte 0.7 made 3.4999999 and 3).
    const Decimal fuel = Decimal::of(om.VehicleFuelPrice) * fleet->litres;
    const Decimal wages = Decimal::of(om.DriverWage) * Decimal(static_cast<double>(fleet->drivers));
    // Each cost is rounded to whole money units before the two are added, so the sum is exactly
    // that of the rounded figures shown, apart from 4-byte precision.
    auto c = finiteCharges<2>({roundHalfEven(fuel.value(), 0), roundHalfEven(wages.value(), 0)});
    if (!c) return refuseNotFinite(p, Facility::H2T);
    auto sum = asFiniteFloat(static_cast<double>((*c)[1]) + (*c)[0]);
    if (!sum) return refuseNotFinite(p, Facility::H2T);
    om.VehicleFuelCost = (*c)[0];
    om.DriverWagesCost = (*c)[1];
    om.CalcDoneVehicleOM = true;
    om.OMEnergyCost = *sum;
    return true;
}

bool vehicleValuesGiven(const TechDetH2T& t) {
    return t.VehicleCapacity != 0.0f && t.VehicleSpeed != 0.0f && t.VehicleMileage != 0.0f;
}

bool chargesAwaitVehicleValues(const CaseModel& m, Facility f) {
    // Mirrors the vehicle branch of CalcEnergyCostH2T, which tests the same three values through
    // the same function; change both together.
    return f == Facility::H2T && m.techH2T.TransportType == kVehicle && !vehicleValuesGiven(m.techH2T);
}

std::optional<float> TransportChargesCost(const CaseModel& m) {
    const OMCostData& om = m[Facility::H2T].om;
    // Reads the stored charges without working them out again, adding them in the same way as
    // CalcEnergyCostH2T so that both give the same figure.
    if (m.techH2T.TransportType == kVehicle)
        return asFiniteFloat(static_cast<double>(om.DriverWagesCost) + om.VehicleFuelCost);
    return om.PumpElecCharge;
}

std::optional<VehicleFleetUse> vehicleFleetUse(const CaseModel& m) {
    const TechDetH2T& t = m.techH2T;
    if (!vehicleValuesGiven(t)) return std::nullopt;
    const FleetYear year = fleetYearOf(m.techZ2IZ, t);
    const std::optional<std::int32_t> vehicles = vehiclesForHours(year.hours);
    if (!vehicles) return std::nullopt;
    VehicleFleetUse u;
    u.trips = year.trips;
    u.km = year.km;
    u.hours = year.hours;
    u.vehicles = *vehicles;
    u.litres = year.km / Decimal::of(t.VehicleMileage);
    // Widened before multiplying, because three times a large 32-bit vehicle count could overflow
    // 32 bits.
    u.drivers = 3 * static_cast<std::int64_t>(u.vehicles);
    if (!std::isfinite(u.km.value()) || !std::isfinite(u.litres.value())) return std::nullopt;
    return u;
}

bool CalcEnergyCost(CaseModel& m, Facility f, MessageSink& p) {
    switch (f) {
        case Facility::Z2IZ: return CalcEnergyCostZ2IZ(m, p);
        case Facility::H2S: return CalcEnergyCostH2S(m, p);
        case Facility::H2T: return CalcEnergyCostH2T(m, p);
        // The NPP yields false without a message, unlike the refusals of the other routines.
        case Facility::NPP: break;
    }
    return false;
}

// Only records the choice: no charge is recalculated and the value is not checked.
void SetEnergyCostOption(CaseModel& m, FacilityCode facility, int value) {
    switch (facility) {
        case FacilityCode::Z2IZ: m[Facility::Z2IZ].om.OMEnergyCalc = value; break;
        case FacilityCode::H2T: m[Facility::H2T].om.OMEnergyCalc = value; break;
        case FacilityCode::H2S: m[Facility::H2S].om.OMEnergyCalc = value; break;
        case FacilityCode::NPP: break;
    }
}

}  // namespace ovix
