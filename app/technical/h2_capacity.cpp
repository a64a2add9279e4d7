/*
 * Estimates a unit's annual hydrogen output, limited by the smaller of two factors.
 */
#include "technical/h2_capacity.h"

#include <cmath>

#include "base/numtext.h"

namespace ovix {

std::optional<double> CalcH2GenCapacity(const H2GenCapacityInputs& in) {
    const double c = in.capacityFactorPct / 100.0;
    const double d = in.availFactorPct / 100.0;
    const double e = in.processHeat / 100.0;
    const double f = in.nppAvailFactorPct / 100.0;
    const double smaller = f < e ? f : e;
    // Rated 142, hidden row 0, plant factors 100, heat 90 and NPP 80 give 0.8 x 31536000 =
    // 25228800.
    const double capacity = (in.ratedGeneration + in.hiddenRow) * 31536000.0 * c * d * smaller / 142.0;
    if (!std::isfinite(capacity)) return std::nullopt;
    return roundHalfEven(capacity, 0);
}

}  // namespace ovix
