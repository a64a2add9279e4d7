#pragma once
// The NPP's levelised thermal-energy and electricity costs.
//
// Two cost sets price the two energies: the heat-related set (the plant without
// its electricity-generating components: construction fractions f - g, O&M,
// refurbishment and decommissioning less their electricity parts) prices the
// heat; the whole plant, less the heat-related cost of the heat delivered for
// hydrogen, prices the electricity generated from the remaining heat. Fuel and
// consumables belong in full to both sets.

#include <cstdint>
#include <span>
#include <string>

#include "finance/finance.h"
#include "nuclear/fuel_cycle.h"
#include "support/engine_limits.h"

namespace ovix::nuclear {

struct NppInputs {
    float thermalOutput = 0.0f;  // P, MW(th)
    float heatShareH2 = 0.0f;    // h, fraction of the thermal power delivered to hydrogen
    float thermalEff = 0.0f;     // eta
    float availFactor = 0.0f;    // a
    int32_t constructionYears = 0;  // N1
    int32_t operatingYears = 0;     // N2
    int32_t coolingYears = 0;       // N3, before decommissioning
    int32_t decomYears = 0;         // N4
    int32_t spentFuelCoolYears = 0;  // Ls
    int32_t wasteCoolYears = 0;      // Lw
    int32_t depreciationYears = 0;   // D
    float discountRate = 0.0f;  // r
    float interestRate = 0.0f;  // i
    float taxRate = 0.0f;       // T
    float equityShare = 0.0f;   // e
    int32_t repayYears = 0;     // n
    float capitalCost = 0.0f;   // C, overnight, all units
    std::span<const float> costFrac, costFracElec;  // f, g: N1 each
    int32_t nConsum = 0;
    finance::Consumables consum;  // NC each
    std::span<const float> om, refurb, omElec, refurbElec;  // N2 each
    std::span<const float> decom, decomElec;                // N2 + N3 + N4 each
    int32_t nFuelTypes = 0;       // NF
    FuelTypes fuel;               // NF each
    int32_t backEndCode = 2;      // 1 reprocessing, any other value direct disposal
    float spentFuelTransCharge = 0.0f, wasteDisposalCharge = 0.0f, reprocessCharge = 0.0f;
    float recoveredPuValue = 0.0f, recoveredThValue = 0.0f;
    std::span<const float> material1, material2, material4, material5, material6;  // NF each
};

// Result order: 1-7 electricity components, 8-14 heat components (each fuel,
// O&M, decommissioning, equity, debt, refurbishment, consumables), 15 the
// electricity total, 16 the heat total; money per kWh.
using NppOutcome = engine::Outcome<16>;

// The interest-during-construction option is not honoured: idcMethod is set to 1
// and the per-year drawing loans are always used. A call beyond the engine's
// limits, with a tax rate of 1 or more, without thermal energy, or whose results
// would not be finite, returns zeros with a note.
NppOutcome CalcUnitCostsNPP(const NppInputs& in, int32_t& idcMethod);

// The problem that keeps a call from being computed within the engine's
// limits, or an empty text.
std::string nppLimitProblem(const NppInputs& in);

}  // namespace ovix::nuclear
