#pragma once
// Results of the last run: the NPP's energy costs, the NPP's share carried
// into each hydrogen facility, and each facility's own hydrogen cost parts.

#include <optional>

#include "base/table.h"

namespace ovix {

// Money per kWh (NPP energy) or per kg of hydrogen (shares).
struct EnergyCostParts {
    float Debt = 0, Equity = 0, OM = 0, Refurb = 0, Consum = 0, Decom = 0, Fuel = 0, Total = 0;
    bool operator==(const EnergyCostParts&) const = default;
};

// Money per kg of hydrogen. A field without a value (after the clearing step
// of a run) counts as 0 wherever it is added.
struct H2CostParts {
    std::optional<float> Debt, Equity, Fuel, Consum, OM, Refurb, Decom;
    bool operator==(const H2CostParts&) const = default;
};

inline float valueOr0(const std::optional<float>& v) { return v ? *v : 0.0f; }

struct RunResults {
    EnergyCostParts ElecCost, ThermCost;
    EnergyCostParts NPPShareZ2IZ, NPPShareH2S, NPPShareH2T;
    H2CostParts H2CostNPP, H2CostZ2IZ, H2CostH2S, H2CostH2T;
    Table<float, 20> NPPEnergyCosts;
    bool operator==(const RunResults&) const = default;
};

}  // namespace ovix
