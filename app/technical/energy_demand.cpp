#include "technical/energy_demand.h"

#include "base/numtext.h"
#include "technical/storable.h"
#include "technical/thermal_split.h"

namespace ovix {

namespace {

// Stores the values only when every one of them fits.
template <std::size_t N>
bool storeAll(float* const (&targets)[N], const double (&values)[N]) {
    for (double v : values)
        if (!storableAsFloat(v)) return false;
    for (std::size_t i = 0; i < N; ++i) *targets[i] = static_cast<float>(values[i]);
    return true;
}

}  // namespace

bool CalcMaxElecGenNPP(TechDetNPP& t) {
    // From the figures as typed: 2850 MWth at 33 % is 940.5 MWe, which the
    // binary neighbours of 0.33 would make 940.50006.
    const double left = figureValue(t.ThermalPower) - figureValue(t.HeatForH2);
    double v = left * figureValue(t.ThermalEff);
    // An efficiency worked out from a typed rating is that rating's exact
    // quotient in 4 bytes, which times the heat left falls a step either
    // side of the rating about one time in four. The rating is the shortest
    // decimal whose efficiency is the one held: the rating typed.
    if (left > 0 && storableAsFloat(v)) {
        for (int digits = 1; digits <= 9; ++digits) {
            const float rating = static_cast<float>(leadingNumber(significantText(v, digits)));
            if (static_cast<float>(ThermalEfficiencyOf(left, rating)) == t.ThermalEff) {
                v = rating;
                break;
            }
        }
    }
    return storeAll({&t.MaxElecGen}, {v});
}

bool CalcAnnualProdZ2IZ(TechDetZ2IZ& t) {
    const double v = static_cast<double>(t.CapacityFactor) * t.RatedAnnualProd * t.AvailFactor * 0.01 * 0.01;
    return storeAll({&t.AnnualProd}, {v});
}

bool CalcEnergyDemandZ2IZ(CaseModel& m) {
    TechDetZ2IZ& t = m.techZ2IZ;
    return storeAll({&t.HeatDemand, &t.ElecDemand},
                    {static_cast<double>(t.ProcessHeat), static_cast<double>(t.AddElec) + t.ProcessElec});
}

bool CalcEnergyDemandH2S(CaseModel& m) {
    TechDetH2S& t = m.techH2S;
    double heat = 0, elec = 0;
    switch (t.StorageMethod) {
        case kCompressedGas: elec = t.CompPower / 1000.0; break;
        case kLiquefaction: elec = t.LiqPower / 1000.0; break;
        case kMetalHydrides: heat = t.HydrideHeatPower / 1000.0; break;
        default: break;
    }
    return storeAll({&t.HeatDemand, &t.ElecDemand}, {heat, elec});
}

bool CalcEnergyDemandH2T(CaseModel& m) {
    TechDetH2T& t = m.techH2T;
    const double elec = t.TransportType == kPipeline ? t.CompPower / 1000.0 : 0.0;
    return storeAll({&t.HeatDemand, &t.ElecDemand}, {0.0, elec});
}

}  // namespace ovix
