/*
 * Prices storage and transport equipment, either by power laws on a reference piece or by a
 * specific cost times a quantity. A power-law routine clears its flag, tests its divisors for
 * zero, works out an optional cost and hands it to storeCost, where a missing value becomes a
 * message instead of a stored figure. Results pass through the equipment fields of the case: the
 * totals read them from there, so a sum has to come after the formulas it should reflect. The
 * choice of storage method or transport type decides which formulas run and which fields are
 * added.
 */
#include "capital/equipment_cost.h"

#include <cmath>
#include <optional>
#include <string>

#include "base/decimal_figures.h"
#include "capital/vehicle_fleet.h"
#include "technical/storage_calc.h"
#include "base/numtext.h"
#include "base/year_span.h"

namespace ovix {

namespace {

constexpr double kPaPerMPa = 1000000.0;
const char* const kInvalidTitle = "Invalid parameters";

// base ^ exponent where it is a real number: nothing for a negative base, a
// zero base under a negative exponent, or a result too large to hold.
std::optional<double> realPower(double base, double exponent) {
    // Has to come before pow: pow(NaN, 0) and pow(1, NaN) are both 1 and would pass the test on
    // the result.
    if (!std::isfinite(base) || !std::isfinite(exponent)) return std::nullopt;
    // Covers whole exponents as well, where pow would give a number: (-2)^2 is refused, not taken
    // as 4.
    if (base < 0.0) return std::nullopt;
    // A zero base passes under the other exponents: 0^0.8 is 0 and makes the cost 0, while 0^0 is
    // 1 and leaves the cost unscaled.
    if (base == 0.0 && exponent < 0.0) return std::nullopt;
    const double v = std::pow(base, exponent);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

// The value as a 4-byte real rounded to `decimals`, or nothing when it is not
// a finite number a 4-byte real can hold.
std::optional<float> heldCost(double value, int decimals) {
    const std::optional<float> held = asFiniteFloat(value);
    // One return for two cases: a value that could not be held passes on as nothing, and negative
    // `decimals` means no rounding.
    if (!held || decimals < 0) return held;
    return static_cast<float>(roundHalfEven(*held, decimals));
}

// A cost worked out from the decimals its figures stand for, rounded as that
// decimal and held in 4 bytes once, at the end.
std::optional<float> heldRounded(const Decimal& value, int decimals) {
    // Rounds before it narrows, the reverse of heldCost, so the 4-byte error cannot tip a figure
    // that lies on a rounding boundary.
    return asFiniteFloat(roundHalfEven(value.value(), decimals));
}

void warnZeroReference(MessageSink& p, const std::string& what, const std::string& equipment) {
    p.message(what + "\rfor calculating capital cost of\r" + equipment + " should be non-zero.\rEnter valid parameters",
              MsgIcon::Information, kInvalidTitle);
}

void warnNoValidCost(MessageSink& p, const std::string& equipment) {
    p.message("The parameters entered\rfor calculating capital cost of\r" + equipment +
                  " give no valid cost.\rSizes, powers, pressures and flows should not be negative,\r"
                  "nor zero under a negative exponent.\rEnter valid parameters",
              MsgIcon::Information, kInvalidTitle);
}

// Stores a cost and sets its flag, or refuses it with a message when no
// 4-byte field holds it.
void storeHeld(MessageSink& p, std::optional<float> held, float& cost, bool& done, const std::string& equipment) {
    // The flag is only set here and not cleared. The calling routine must clear it first, or a
    // refusal would leave the flag of the last good run standing beside an outdated cost.
    if (!held) {
        warnNoValidCost(p, equipment);
        return;
    }
    cost = *held;
    done = true;
}

void storeCost(MessageSink& p, std::optional<double> value, int decimals, float& cost, bool& done,
               const std::string& equipment) {
    // A formula without a result and a result that does not fit 4 bytes both arrive as nothing and
    // get the same message.
    storeHeld(p, value ? heldCost(*value, decimals) : std::nullopt, cost, done, equipment);
}

// Both callers fill this by position, and the members are all floats, so a changed order would
// still compile and give wrong costs. `power` must be in the unit of `refSize`; `refPress` is in
// MPa but `pressurePa` in Pa.
struct CompressorInputs {
    float refSize, refPrice, refPress, sizeExp, pressExp, power, pressurePa;
};

// Price of the reference compressor scaled by power and by pressure (MPa on
// both sides of the ratio; the operating pressure is held in Pa).
std::optional<double> compressorCost(const CompressorInputs& c) {
    // The price is per unit of size, so this is the price of the whole reference machine: 1000 per
    // kWe at 4000 kWe gives 4,000,000.
    const float base = c.refPrice * c.refSize;
    // An exponent below 1 makes larger machines cheaper per unit: 8000 kWe against 4000 with
    // exponent 0.8 gives 2^0.8, about 1.74 times the price and not twice.
    const auto size = realPower(static_cast<double>(c.power) / c.refSize, c.sizeExp);
    // The Pa figure goes to MPa before the ratio is taken: 40,000,000 Pa against 20 MPa is 2, and
    // with exponent 0.18 the factor is about 1.13.
    const auto press = realPower(c.pressurePa / kPaPerMPa / c.refPress, c.pressExp);
    if (!size || !press) return std::nullopt;
    return *press * (*size * base);
}

// Both figures are divisors in compressorCost, so this has to run before it. The size is tested
// first; when both are zero only the size is reported.
bool refuseZeroCompressor(MessageSink& p, float refSize, float refPress, const std::string& equipment) {
    if (refSize == 0.0f) {
        warnZeroReference(p, "Capacity of reference compressor", equipment);
        return true;
    }
    if (refPress == 0.0f) {
        warnZeroReference(p, "Pressure of reference compressor", equipment);
        return true;
    }
    return false;
}

}  // namespace

void CalcStorageCompressorCost(CaseModel& m, MessageSink& p) {
    StorageEquipmentH2S& eq = m.storageEq;
    eq.CalcDoneCompressor = false;
    if (refuseZeroCompressor(p, eq.RefCompressorSize, eq.RefCompressorPress, "storage compressor")) return;
    // The compressor power is taken as the case holds it. Nothing here works it out, so it must be
    // up to date before this routine runs.
    const auto cost = compressorCost({eq.RefCompressorSize, eq.RefCompressorPrice, eq.RefCompressorPress,
                                      eq.CompressorSizeExp, eq.CompressorPressExp, m.techH2S.CompPower,
                                      static_cast<float>(CompressionPressureInUse(m.techH2S))});
    storeCost(p, cost, 2, eq.CompressorCost, eq.CalcDoneCompressor, "storage compressor");
}

void CalcStorageTankCost(CaseModel& m, MessageSink& p) {
    StorageEquipmentH2S& eq = m.storageEq;
    eq.CalcDoneTank = false;
    if (eq.RefTankSize == 0.0f) {
        warnZeroReference(p, "Capacity of reference tank", "storage tank");
        return;
    }
    if (eq.RefTankPress == 0.0f) {
        warnZeroReference(p, "Pressure of reference tank", "storage tank");
        return;
    }
    // The tank is scaled by volume: the mass the volume needed at the storage
    // pressure would hold at the reference pressure.
    const float base = eq.RefTankPrice * eq.RefTankSize;
    const double pressure = CompressionPressureInUse(m.techH2S) / kPaPerMPa;
    const double refPress = eq.RefTankPress;
    // The 0 stands when the storage pressure is 0, which the next step could not divide by. The
    // pressure factor then decides: under a zero or positive exponent the cost is 0, under a
    // negative one realPower gives nothing and the cost is refused.
    std::optional<double> size = 0.0;
    // Example: 454 kg at 40 MPa against a reference of 227 kg at 20 MPa gives 20/40 x 454/227 = 1.
    // The volume is that of the reference tank, and only the pressure factor 2^0.44, about 1.36,
    // raises the price.
    if (pressure != 0.0)
        size = realPower(refPress / pressure * m.techH2S.StorageCapacity / eq.RefTankSize, eq.TankSizeExp);
    const auto press = realPower(pressure / refPress, eq.TankPressExp);
    std::optional<double> cost;
    if (size && press) cost = (*size * base) * *press;
    storeCost(p, cost, 2, eq.TankCost, eq.CalcDoneTank, "storage tank");
}

void CalcLiquefierCost(CaseModel& m, MessageSink& p) {
    StorageEquipmentH2S& eq = m.storageEq;
    eq.CalcDoneLiquefier = false;
    if (eq.RefLiquefierSize == 0.0f) {
        warnZeroReference(p, "Capacity of reference liquifier", "liquifier");
        return;
    }
    // Rate and period must use the same unit of time, since only their product enters the loss 1 -
    // e^-x.
    const double x = static_cast<double>(m.techH2S.BoilOffRate) * m.techH2S.StoragePeriod;
    // The liquefier is sized for the hourly production plus the share lost to boil-off: x = 0.1
    // loses about 0.095, so the flow is 1.095 times the production. Without boil-off the factor is
    // 1, and for a large x it nears 2.
    const double flow = m.techZ2IZ.RatedAnnualProd * ((1.0 - std::exp(-x)) + 1.0) / kHoursPerYear;
    const float base = eq.RefLiquefierPrice * eq.RefLiquefierSize;
    const auto size = realPower(flow / eq.RefLiquefierSize, eq.LiquefierSizeExp);
    std::optional<double> cost;
    if (size) cost = base * *size;
    storeCost(p, cost, 2, eq.LiquefierCost, eq.CalcDoneLiquefier, "liquifier");
}

void CalcDewarCost(CaseModel& m, MessageSink& p) {
    StorageEquipmentH2S& eq = m.storageEq;
    eq.CalcDoneDewar = false;
    if (eq.RefDewarSize == 0.0f) {
        warnZeroReference(p, "Capacity of reference Dewar", "Dewar");
        return;
    }
    const float base = eq.RefDewarPrice * eq.RefDewarSize;
    // The stored mass is used as it is, with no pressure factor as for the tank: 450 kg against 45
    // kg with exponent 0.7 gives 10^0.7, about 5 times the reference price.
    const auto size =
        realPower(static_cast<double>(m.techH2S.StorageCapacity) / eq.RefDewarSize, eq.DewarSizeExp);
    std::optional<double> cost;
    if (size) cost = base * *size;
    storeCost(p, cost, 2, eq.DewarCost, eq.CalcDoneDewar, "Dewar");
}

void CalcHydrideStorageCost(CaseModel& m, MessageSink& p) {
    StorageEquipmentH2S& eq = m.storageEq;
    eq.CalcDoneHydride = false;
    // The stored mass follows from the flow and the storage period.
    const Decimal mass =
        Decimal::of(m.techH2S.StoragePeriod) * (Decimal::of(m.techZ2IZ.RatedAnnualProd) / Decimal(kHoursPerYear));
    // Grows in proportion to the mass, with no reference size and no exponent: 10 kg an hour held
    // for 24 hours is 240 kg, and at 2200 per kg that costs 528,000.
    storeHeld(p, heldRounded(Decimal::of(eq.HydrideSpCost) * mass, 2), eq.HydrideStoreCost, eq.CalcDoneHydride,
              "hydride storage");
}

// Adds the fields without looking at the completion flags, so a cost typed by hand counts like a
// computed one, and a refused cost counts with the value it kept.
float StorageEquipmentTotal(const CaseModel& m) {
    const StorageEquipmentH2S& eq = m.storageEq;
    switch (m.techH2S.StorageMethod) {
        case kCompressedGas: return eq.TankCost + eq.CompressorCost;
        case kLiquefaction: return eq.DewarCost + eq.LiquefierCost;
        case kMetalHydrides: return eq.HydrideStoreCost;
        // Handing back the held total lets SumStorageComponentCost write it onto itself, so a
        // total for a method without equipment survives the sum.
        default: return m[Facility::H2S].cap.TotCapCost;
    }
}

void SumStorageComponentCost(CaseModel& m) { m[Facility::H2S].cap.TotCapCost = StorageEquipmentTotal(m); }

void CalcTransportCompressorCost(CaseModel& m, MessageSink& p) {
    TransportEquipmentH2T& eq = m.transportEq;
    eq.CalcDoneCompressor = false;
    if (refuseZeroCompressor(p, eq.RefCompressorSize, eq.RefCompressorPress, "transport compressor")) return;
    // The compressor its power was worked out for: the inlet pressure as
    // the case file carries it, so the case read back costs the same.
    const auto cost = compressorCost({eq.RefCompressorSize, eq.RefCompressorPrice, eq.RefCompressorPress,
                                      eq.CompressorSizeExp, eq.CompressorPressExp, m.techH2T.CompPower,
                                      static_cast<float>(Decimal::filed(m.techH2T.InletPressure).value())});
    storeCost(p, cost, 2, eq.CompressorCost, eq.CalcDoneCompressor, "transport compressor");
}

void CalcPipelineCost(CaseModel& m, MessageSink& p) {
    TransportEquipmentH2T& eq = m.transportEq;
    eq.CalcDonePipeline = false;
    // Nothing is divided here, so no zero test comes first as in the reference-based routines.
    const Decimal cost = Decimal::of(m.techH2T.Distance) * Decimal::of(eq.PipelineSpCost);
    storeHeld(p, cost.heldFigure(), eq.PipelineCost, eq.CalcDonePipeline, "pipeline");
}

void CalcVehicleFleetCost(CaseModel& m, MessageSink& p) {
    TransportEquipmentH2T& eq = m.transportEq;
    const TechDetH2T& td = m.techH2T;
    eq.CalcDoneVehicles = false;
    // These are technical details of the transport and not reference parameters, hence a message
    // of their own. The test comes before the fleet's hours are worked out.
    if (td.VehicleCapacity == 0.0f || td.VehicleSpeed == 0.0f) {
        p.message("You have either not entered capacity and/or speed of transport vehicle\r"
                  "or entered zero values\r"
                  "Capacity and speed of transport vehicle should be non-zero!",
                  MsgIcon::Information, "Invalid parameters entered");
        return;
    }
    // Whole vehicles that cover the hours: a part-used vehicle is still bought.
    const std::optional<std::int32_t> vehicles = vehiclesForHours(fleetYearOf(m.techZ2IZ, td).hours);
    // The cost is rounded as the decimal it is, not as its 4-byte neighbour.
    const std::optional<float> cost =
        vehicles ? heldRounded(Decimal(*vehicles) * Decimal::of(eq.VehicleUnitCost), 0) : std::nullopt;
    // Reached in two cases: no valid number of vehicles, or a fleet cost that no 4-byte field
    // holds. The message is the same for both.
    if (!cost) {
        p.message("The capacity, speed, distance and loading time of transport vehicles entered\r"
                  "give no valid number of vehicles.\rEnter valid parameters",
                  MsgIcon::Information, "Invalid parameters entered");
        return;
    }
    eq.VehiclesCost = *cost;
    eq.CalcDoneVehicles = true;
}

float TransportEquipmentTotal(const CaseModel& m) {
    const TransportEquipmentH2T& eq = m.transportEq;
    switch (m.techH2T.TransportType) {
        case kPipeline: return eq.PipelineCost + eq.CompressorCost;
        case kVehicle: return eq.VehiclesCost;
        default: return m[Facility::H2T].cap.TotCapCost;
    }
}

void SumTransportComponentCost(CaseModel& m) { m[Facility::H2T].cap.TotCapCost = TransportEquipmentTotal(m); }

void CalcStorageEquipmentCosts(CaseModel& m, MessageSink& p) {
    switch (m.techH2S.StorageMethod) {
        case kCompressedGas:
            CalcStorageCompressorCost(m, p);
            CalcStorageTankCost(m, p);
            break;
        case kLiquefaction:
            CalcLiquefierCost(m, p);
            CalcDewarCost(m, p);
            break;
        case kMetalHydrides: CalcHydrideStorageCost(m, p); break;
        default: break;
    }
    // Must stay after the switch, because it reads the cost fields the routines have just written.
    // It runs after a refusal as well.
    SumStorageComponentCost(m);
}

void CalcTransportEquipmentCosts(CaseModel& m, MessageSink& p) {
    switch (m.techH2T.TransportType) {
        case kPipeline:
            CalcTransportCompressorCost(m, p);
            CalcPipelineCost(m, p);
            break;
        case kVehicle: CalcVehicleFleetCost(m, p); break;
        default: break;
    }
    SumTransportComponentCost(m);
}

// Writes reference parameters only. Costs, flags and totals stay as they were until the formulas
// run again, and the parameters of the other methods are not touched.
void SetDefaultStorageParams(StorageEquipmentH2S& eq, int method, double exchangeRate) {
    // Only prices go through this; sizes, pressures and exponents carry no currency. At a rate of
    // 0.9 the compressor's 1000 becomes 900.
    auto money = [exchangeRate](double usd) { return static_cast<float>(usd * exchangeRate); };
    switch (method) {
        case kCompressedGas:
            eq.RefCompressorSize = 4000;
            eq.RefCompressorPrice = money(1000);
            eq.RefCompressorPress = 20;
            eq.CompressorSizeExp = 0.8f;
            eq.CompressorPressExp = 0.18f;
            eq.RefTankSize = 227;
            eq.RefTankPrice = money(1323);
            eq.RefTankPress = 20;
            eq.TankSizeExp = 0.75f;
            eq.TankPressExp = 0.44f;
            break;
        case kLiquefaction:
            eq.RefLiquefierSize = 454;
            eq.RefLiquefierPrice = money(44100);
            eq.LiquefierSizeExp = 0.65f;
            eq.RefDewarSize = 45;
            eq.RefDewarPrice = money(441);
            eq.DewarSizeExp = 0.7f;
            break;
        case kMetalHydrides: eq.HydrideSpCost = money(2200); break;
        default: break;
    }
}

void SetDefaultStorageCostParams(CaseModel& m) {
    SetDefaultStorageParams(m.storageEq, m.techH2S.StorageMethod, m.exchangeRate());
}

}  // namespace ovix
