/*
 * Ties each storage method to a table of grid rows, where a row points at its TechDetH2S field
 * through a member pointer. storageGridSpec picks the table; storageShownValue and
 * storageHeldValue read a stored case through its rows, and the two unit functions convert between
 * what is shown and what is held. CalcStorageParamsOnColumn works apart from the stored case: it
 * reads the grid's cells, passes them to ComputeStorage and returns results by row number. Those
 * numbers are written out in the code, so they must follow the order of the tables.
 */
#include "technical/storage_form.h"

#include "base/numtext.h"
#include "model/facility.h"
#include "technical/storage_calc.h"

namespace ovix {

namespace {

constexpr auto kPlain = StorageRowSpec::Plain;

// A row's number is its place in this list, counted from 1. The sizing reads rows 1 and 2 here and
// fills 3 to 5, so moving or inserting a row means changing CalcStorageParamsOnColumn too. Inputs
// must stay ahead of results, as inBuiltLimit stops at the first result.
const StorageGridSpec kCompressedGasGrid{
    {3760, 1200},
    345,
    {
        {"H2 Storage period (Hrs)", true, &TechDetH2S::StoragePeriod, kPlain, 0, "storage period"},
        {"H2 compression pr. (MPa)", true, &TechDetH2S::CompPressure, StorageRowSpec::MPa, 0, "storage compressor pressure"},
        {"H2 Storage capacity (kg)", false, &TechDetH2S::StorageCapacity, kPlain, 0, "storage capacity"},
        {"H2 compressor power (kWe)", false, &TechDetH2S::CompPower, kPlain, 0, "storage compressor power"},
        {"Cooling water for compressor (Lit/hr)", false, &TechDetH2S::CoolWaterFlow, kPlain, 0,
         "cooling water requirement"},
    }};

// Defaults are given in the unit shown: the boil-off default of 1 means 1 %/day, where the field
// would hold 0.01.
const StorageGridSpec kLiquefactionGrid{
    {3880, 1080},
    360,
    {
        {"H2 Storage period (Hrs)", true, &TechDetH2S::StoragePeriod, kPlain, 0, "storage time"},
        {"H2 liquifaction energy (kWh/kg of H2)", true, &TechDetH2S::LiqEnergy, kPlain, 9.9,
         "energy required for liquifaction"},
        {"Cooling water flow rate (L/kg of H2)", true, &TechDetH2S::CoolWaterPerKg, kPlain, 626, "rate of cooling water"},
        {"Boil-off rate (%/day)", true, &TechDetH2S::BoilOffRate, StorageRowSpec::PercentPerDay, 1, "boil-off rate"},
        {"H2 Storage capacity (kg)", false, &TechDetH2S::StorageCapacity, kPlain, 0, "storage capacity"},
        {"H2 liquification power (kWe)", false, &TechDetH2S::LiqPower, kPlain, 0, "liquifaction power"},
        {"Cooling water for liquifaction (Lit/hr)", false, &TechDetH2S::CoolWaterFlow, kPlain, 0,
         "cooling water required"},
    }};

const StorageGridSpec kHydridesGrid{
    {3720, 1240},
    360,
    {
        {"Hydride Storage period (Hrs)", true, &TechDetH2S::StoragePeriod, kPlain, 0, "storage period"},
        {"Hydride Cooling (Lit/kg of H2)", true, &TechDetH2S::CoolWaterPerKg, kPlain, 209, "rate of cooling water"},
        {"Hydride heating (kJ/kg of H2)", true, &TechDetH2S::HydrideHeat, kPlain, 23260, "heating energy required"},
        {"Hydride Storage capacity (kg)", false, &TechDetH2S::StorageCapacity, kPlain, 0, "sotrage capacity"},
        {"Hydride storage cooling water(Lit/hr)", false, &TechDetH2S::CoolWaterFlow, kPlain, 0, "cooling water required"},
        {"Hydride storage heating power(kWth)", false, &TechDetH2S::HydrideHeatPower, kPlain, 0,
         "heating power required"},
    }};

}  // namespace

int StorageGridSpec::inBuiltLimit() const {
    // Gives the number of the first result row, one past the last input: 3 for compressed gas, 5
    // for liquefaction, 4 for hydrides. The size test comes first so that a table of inputs alone
    // is not read past its end.
    int r = 1;
    while (r <= static_cast<int>(rows.size()) && row(r).input) ++r;
    return r;
}

const StorageGridSpec* storageGridSpec(int method) {
    switch (method) {
        case kCompressedGas: return &kCompressedGasGrid;
        case kLiquefaction: return &kLiquefactionGrid;
        case kMetalHydrides: return &kHydridesGrid;
        default: return nullptr;
    }
}

double storageToShown(const StorageRowSpec& row, double stored) {
    switch (row.unit) {
        case StorageRowSpec::MPa: return stored / 1000000;
        case StorageRowSpec::PercentPerDay: return stored * 100;
        default: return stored;
    }
}

// Must stay the exact inverse of storageToShown: 15 MPa becomes 15000000 Pa, and 1 %/day becomes
// 0.01.
double storageToStored(const StorageRowSpec& row, double shown) {
    switch (row.unit) {
        case StorageRowSpec::MPa: return shown * 1000000;
        case StorageRowSpec::PercentPerDay: return shown / 100;
        default: return shown;
    }
}

double storageShownValue(const TechDetH2S& t, const StorageRowSpec& row) {
    const float stored = t.*row.field;
    // The default is already in the unit shown, so it is returned without conversion. A row
    // without a default falls through and shows 0.
    if (stored == 0 && row.displayDefault != 0) return row.displayDefault;
    return storageToShown(row, stored);
}

double storageHeldValue(const TechDetH2S& t, const StorageRowSpec& row) {
    if (row.field == &TechDetH2S::CoolWaterPerKg) return storageToShown(row, t.*row.field);
    return storageShownValue(t, row);
}

std::vector<ShownValue> CalcStorageParamsOnColumn(int method, double flow, const FormColumn& grid,
                                                  MessageSink& p) {
    // The method's own cooling water for a field that holds none.
    auto cooling = [&](int row) {
        const double given = grid.value(row);
        // The grid is used without a null test, which holds because only the liquefaction and
        // hydride cases below call this.
        return given != 0 ? given : storageGridSpec(method)->row(row).displayDefault;
    };
    StorageInputs in;
    in.method = method;
    in.hydrogenFlow = flow;
    // Row 1 is the storage period in all three tables, so it is read before the method is looked
    // at.
    in.storagePeriod = grid.value(1);
    switch (method) {
        case kCompressedGas: in.compPressure = grid.value(2) * 1000000; break;
        case kLiquefaction:
            in.liqEnergy = grid.value(2);
            in.coolWaterPerKg = cooling(3);
            // From %/day as shown to a fraction per hour, by 100 and by 24: 1 %/day gives about
            // 0.000417. The case's own field holds a fraction per day, so storageToStored would
            // not do here.
            in.boilOffPerHour = grid.value(4) / 2400;
            break;
        case kMetalHydrides:
            in.coolWaterPerKg = cooling(2);
            in.hydrideHeat = grid.value(3);
            break;
        default: return {};
    }
    const StorageResults r = ComputeStorage(in);
    if (r.status == StorageStatus::OutOfRange) {
        p.message("These storage parameters give no result that can be held.\r"
                  "Please check the storage period, the hydrogen generation and the storage inputs.",
                  MsgIcon::Information, "Invalid parameters");
        return {};
    }
    // Any other status without a result ends here with no message.
    if (r.status != StorageStatus::Computed) return {};
    auto shown = shownTwoDecimals;
    switch (method) {
        case kCompressedGas:
            // Each figure carries its row number, so the list need not be in row order: power for
            // row 4 comes before capacity for row 3.
            return {shown(4, r.compPower), shown(3, r.storageCapacity), shown(5, r.coolWaterFlow)};
        case kLiquefaction:
            return {shown(5, r.storageCapacity), shown(6, r.liqPower), shown(7, r.coolWaterFlow)};
        // Only metal hydrides reach this, since an unknown method has already returned from the
        // first switch.
        default:
            return {shown(4, r.storageCapacity), shown(5, r.coolWaterFlow), shown(6, r.hydrideHeatPower)};
    }
}

}  // namespace ovix
