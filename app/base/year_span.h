#pragma once
// Small checks shared by the year-wise routines and the captures: year spans
// and figures as the 4-byte reals the tables hold.

#include <cstdint>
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

}  // namespace ovix
