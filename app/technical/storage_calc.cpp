#include "technical/storage_calc.h"

#include <cmath>

#include "base/decimal_figures.h"
#include "base/numtext.h"
#include "technical/storable.h"

namespace ovix {

namespace {

constexpr double kHoursPerYear = 8760;
constexpr double kSecondsPerHour = 3600;
constexpr double kGasTemp = 290;          // K
constexpr double kGasConstant = 4124;     // J per kg and K
constexpr double kGamma = 1.4;
constexpr double kSuctionPressure = 100000;  // Pa
constexpr double kCoolingPerKWe = 50 / 2.2;  // litres per hour per kWe

int compressionStages(double pressurePa) {
    const double mpa = pressurePa / 1000000;
    if (mpa > 5) return 3;
    if (mpa > 0.5) return 2;
    return 1;
}

double round2(double x) { return roundHalfEven(x, 2); }
// Rounded as the decimal it stands for: 15 digits hold the halves of the
// decimals it was worked out from.
double round2(const Decimal& x) { return roundHalfEven(x.value(), 2); }

}  // namespace

StorageResults ComputeStorage(const StorageInputs& in) {
    StorageResults r;
    // The rates and amounts that the results are products of are taken as
    // the decimals their 4-byte fields hold, so a capacity of exactly half a
    // hundredth by the user's arithmetic rounds as a half.
    const Decimal hourly = Decimal::held(in.hydrogenFlow) / Decimal(kHoursPerYear);  // kg per hour
    const Decimal perSecond = hourly / Decimal(kSecondsPerHour);                      // kg per second
    const Decimal t = Decimal::held(in.storagePeriod);
    switch (in.method) {
        case kCompressedGas: {
            // The case keeps the pressure as its 4-byte field holds it
            // (5.0000001 MPa typed is held as 5 MPa). The stages and the
            // power are worked out from the figure its file carries, which
            // can have fewer digits (5000000.5 Pa is filed as 5000000), so
            // the screen, the case and the case read back size alike.
            const double pressure = Decimal::held(in.compPressure).value();
            const double filed = Decimal::filed(in.compPressure).value();
            r.stages = compressionStages(filed);
            r.compPressure = pressure / kSuctionPressure <= 1 ? kSuctionPressure : pressure;
            const double compressed = filed / kSuctionPressure <= 1 ? kSuctionPressure : filed;
            const double n = r.stages;
            const double watts = kGasTemp * kGasConstant * (kGamma / (kGamma - 1)) * n * perSecond.value() *
                                 (std::pow(compressed / kSuctionPressure, (kGamma - 1) / (kGamma * n)) - 1);
            r.compPower = round2(watts / 1000);
            r.storageCapacity = round2(t * hourly);
            r.coolWaterFlow = round2(r.compPower * kCoolingPerKWe);
            break;
        }
        case kLiquefaction: {
            r.liqFactor = 1 + (1 - std::exp(-in.boilOffPerHour * t.value()));
            const Decimal liquefied = Decimal(r.liqFactor) * hourly;
            r.storageCapacity = round2(liquefied * t);
            r.liqPower = round2(liquefied * Decimal::held(in.liqEnergy));
            r.coolWaterFlow = round2(liquefied * Decimal::held(in.coolWaterPerKg));
            break;
        }
        case kMetalHydrides:
            r.storageCapacity = round2(t * hourly);
            r.coolWaterFlow = round2(hourly * Decimal::held(in.coolWaterPerKg));
            r.hydrideHeatPower = round2(perSecond * Decimal::held(in.hydrideHeat));
            break;
        default:
            return r;
    }
    for (double v : {r.compPressure, r.storageCapacity, r.compPower, r.coolWaterFlow, r.liqPower,
                     r.hydrideHeatPower})
        if (!storableAsFloat(v)) {
            r.status = StorageStatus::OutOfRange;
            return r;
        }
    r.status = StorageStatus::Computed;
    return r;
}

bool CalcStorageParams(CaseModel& m, int method) {
    TechDetH2S& s = m.techH2S;
    // The storage draws its energy where the Z2IZ stands, whichever way the
    // Z2IZ's location last changed.
    s.Location = m.techZ2IZ.Location;

    StorageInputs in;
    in.method = method;
    in.hydrogenFlow = m.techZ2IZ.RatedAnnualProd;
    in.storagePeriod = s.StoragePeriod;
    in.compPressure = s.CompPressure;
    in.liqEnergy = s.LiqEnergy;
    in.coolWaterPerKg = CoolingWaterPerKgInUse(s, method);
    in.boilOffPerHour = s.BoilOffRate / 24.0;
    in.hydrideHeat = s.HydrideHeat;
    const StorageResults r = ComputeStorage(in);
    if (r.status == StorageStatus::OutOfRange) return false;
    if (r.status == StorageStatus::UnknownMethod) return true;

    s.StorageCapacity = static_cast<float>(r.storageCapacity);
    s.CoolWaterFlow = static_cast<float>(r.coolWaterFlow);
    switch (method) {
        case kCompressedGas:
            if (s.CompPressure >= 0) s.CompPressure = static_cast<float>(r.compPressure);
            s.CompPower = static_cast<float>(r.compPower);
            break;
        case kLiquefaction: s.LiqPower = static_cast<float>(r.liqPower); break;
        case kMetalHydrides: s.HydrideHeatPower = static_cast<float>(r.hydrideHeatPower); break;
        default: break;
    }
    return true;
}

double CoolingWaterPerKgInUse(const TechDetH2S& s, int method) {
    if (s.CoolWaterPerKg != 0) return s.CoolWaterPerKg;
    switch (method) {
        case kLiquefaction: return s.CoolWaterLiqDef;
        case kMetalHydrides: return s.CoolWaterHydDef;
        default: return 0;
    }
}

double CompressionPressureInUse(const TechDetH2S& s) {
    if (s.ParamOption != 0) return s.CompPressure;
    if (s.CompPressure < 0) return kSuctionPressure;
    return Decimal::filed(s.CompPressure).value();
}

}  // namespace ovix
