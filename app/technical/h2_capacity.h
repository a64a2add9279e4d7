#pragma once
// Annual hydrogen generation per unit from the Z2IZ's and the NPP's values as
// the technical-details screen holds them (grid cells in the units shown).

#include <optional>

namespace ovix {

struct H2GenCapacityInputs {
    double ratedGeneration = 0;   // Z2IZ row "Rated annual hydrogen generation (kg/unit)"
    double hiddenRow = 0;         // the Z2IZ grid's hidden second row
    double capacityFactorPct = 0; // "Unit capacity factor (%)"
    double availFactorPct = 0;    // "Unit availability factor (%)"
    double processHeat = 0;       // "Maximum process thermal energy required (MWth/unit)", taken / 100
    double nppAvailFactorPct = 0; // NPP "Availability factor (%)"
};

// (a + b) x 31,536,000 x c x d x min(e, f) / 142, with c, d, e and f the
// inputs divided by 100, rounded to a whole number (half to even). Nothing
// when the result is not finite.
std::optional<double> CalcH2GenCapacity(const H2GenCapacityInputs& in);

}  // namespace ovix
