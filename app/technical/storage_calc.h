#pragma once
// The built-in sizing of hydrogen storage: capacity, compressor or liquefier
// power, cooling water and hydride heating, from the hydrogen flow of one
// Z2IZ unit and a few inputs. One core serves the case model and the
// technical-details screen, which differ only in where inputs come from.

#include "model/case_model.h"

namespace ovix {

struct StorageInputs {
    int method = kCompressedGas;  // 0 compressed gas, 1 liquefaction, 2 metal hydrides
    double hydrogenFlow = 0;      // kg per year: the rated generation of one Z2IZ unit
    double storagePeriod = 0;     // hours
    double compPressure = 0;      // Pa (compressed gas); taken as the 4-byte figure it is held as
    double liqEnergy = 0;         // kWh per kg (liquefaction)
    double coolWaterPerKg = 0;    // litres per kg (liquefaction, metal hydrides)
    double boilOffPerHour = 0;    // fraction per hour (liquefaction)
    double hydrideHeat = 0;       // kJ per kg (metal hydrides)
};

enum class StorageStatus {
    Computed,
    UnknownMethod,  // nothing computed
    OutOfRange,     // a result would not fit a 4-byte real: nothing to store
};

// Each result rounded to 2 decimals (half to even); only those of the method
// are set.
struct StorageResults {
    StorageStatus status = StorageStatus::UnknownMethod;
    int stages = 0;               // compressed gas: 1 up to 0.5 MPa, 2 up to 5 MPa, 3 above
    double compPressure = 0;      // compressed gas: the pressure used, raised to 100,000 Pa when lower
    double liqFactor = 0;         // liquefaction: 1 + (1 - e^(-k t))
    double storageCapacity = 0;   // kg
    double compPower = 0;         // kWe
    double coolWaterFlow = 0;     // litres per hour
    double liqPower = 0;          // kWe
    double hydrideHeatPower = 0;  // kWth
};

StorageResults ComputeStorage(const StorageInputs& in);

// The case-model variant, for a storage whose values come from the built-in
// formulation: a zero cooling water per kg is sized with the method's own
// default (liquefaction, metal hydrides) and stays 0 in the case, the
// storage's location follows the Z2IZ's,
// then the method's results replace the stored ones (compressed gas also
// keeps the raised pressure). No message. False, with no result stored, when
// a result would not fit a 4-byte real. A pressure below 0, which only a
// file can give (a typed one is refused), is sized at the floor but kept as
// given: it is judged before the floor, so the estimate refuses it as the
// entry would, never a pressure it was turned into.
bool CalcStorageParams(CaseModel& m, int method);

// The cooling water per kg (L per kg of H2) the storage is sized with by
// `method`: the figure the case holds, or, while it holds 0 (never typed
// or stored), the method's own default. The methods share the one field,
// so a default written there would size the next method chosen with the
// liquefier's or the hydride store's figure, by the order of the clicks.
double CoolingWaterPerKgInUse(const TechDetH2S& s, int method);

// The compression pressure (Pa) the storage's figures are worked out with.
// The built-in sizing's: the pressure as the case file carries it, as its
// stages and power are, or its floor for a pressure below 0 kept as given;
// else the pressure held.
double CompressionPressureInUse(const TechDetH2S& s);

}  // namespace ovix
