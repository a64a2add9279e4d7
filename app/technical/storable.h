#pragma once
// Results of the technical calculations land in 4-byte reals of the case
// model: a value that is not finite there is never stored.

#include <cmath>
#include <limits>

namespace ovix {

inline bool storableAsFloat(double v) {
    return std::isfinite(v) && std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max());
}

}  // namespace ovix
