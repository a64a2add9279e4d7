#pragma once
// Small checks shared by the year-wise routines and the captures: year spans
// and figures as the 4-byte reals the tables hold.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "base/entry_rules.h"

namespace ovix {

// Years from `first` to `last`, both counted; 0 or less when `last` lies
// before `first`. Worked out wide so that no pair of calendar years overflows.
inline long long yearSpan(std::int32_t first, std::int32_t last) {
    return static_cast<long long>(last) - static_cast<long long>(first) + 1;
}

// A value as the 4-byte real the tables hold, or nothing when it would not
// be a finite 4-byte value (the tables never hold NaN or infinity).
inline std::optional<float> asFiniteFloat(double v) {
    if (!fitsFourBytes(v)) return std::nullopt;
    return static_cast<float>(v);
}

// A year's total of 4-byte heads held in its 4-byte field at the nearest
// figure: a sum of the heads' decimals past the largest figure by less than
// half its last step is held as the largest figure, as the heads' own
// 4-byte figures add up to it (1.70141E+38 and 1.7014135E+38 make
// 3.4028235E+38, the largest figure's own shortest text, whichever text of
// the second head's figure was typed); nothing beyond that.
inline std::optional<float> heldTotal(double v) {
    if (fitsFourBytes(v)) return static_cast<float>(v);
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Half the step from the largest figure to 2^128.
    const double halfStep = std::ldexp(1.0, 103);
    if (std::isfinite(v) && std::fabs(v) < kLargest + halfStep) return static_cast<float>(std::copysign(kLargest, v));
    return std::nullopt;
}

}  // namespace ovix
