#pragma once
// The levelised cost of hydrogen of one hydrogen facility (generation plant,
// storage or transport: one algorithm serves all three), per kg, split into its
// own six components plus the share of the NPP's energy cost it carries when it
// takes heat and electricity from a co-located NPP.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "finance/finance.h"
#include "support/engine_limits.h"

namespace ovix::hydrogen {

struct H2Inputs {
    std::array<float, 7> nppHeatCost{};  // per kWh of heat: fuel, O&M, decom., equity, debt, refurb., consumables
    std::array<float, 7> nppElecCost{};  // per kWh of electricity, same order
    float locationCode = 2.0f;  // 1.0 co-located with the NPP and fed by it
    float h2Output = 0.0f;      // H, kg per year
    int32_t constructionYears = 0;  // N1
    int32_t operatingYears = 0;     // N2
    int32_t coolingYears = 0;       // N3, before decommissioning
    int32_t decomYears = 0;         // N4
    float discountRate = 0.0f;      // r
    float interestRate = 0.0f;      // i
    float taxRate = 0.0f;           // T
    int32_t depreciationYears = 0;  // Nd
    float equityShare = 0.0f;       // e
    int32_t repayYears = 0;         // n
    float capitalCost = 0.0f;       // C
    std::span<const float> costFrac;  // f: N1
    float heatFromNpp = 0.0f;  // Qh, kWh per year
    float elecFromNpp = 0.0f;  // Qe, kWh per year
    int32_t nConsum = 0;
    finance::Consumables consum;  // NC each
    std::span<const float> om, refurb;  // N2 each
    std::span<const float> decom;       // N2 + N3 + N4
};

// Result order: 1 O&M, 2 decommissioning, 3 equity, 4 debt, 5 refurbishment,
// 6 consumables (own parts), 7-13 the NPP's fuel, O&M, decommissioning, equity,
// debt, refurbishment and consumables parts, 14 their sum, 15 the total.
using H2Outcome = engine::Outcome<15>;

// The interest-during-construction method is not honoured: idcMethod is set to
// 1.0. A call beyond the engine's limits, with a tax rate of 1 or more, without
// hydrogen output, or whose results would not be finite, returns zeros with a note.
H2Outcome CalcUnitCostsH2(const H2Inputs& in, float& idcMethod);

std::string h2LimitProblem(const H2Inputs& in);

}  // namespace ovix::hydrogen
