#pragma once
// The number of transport vehicles a fleet needs: whole vehicles that cover
// the driving hours of a year, rounded up, so that hydrogen that is carried
// always has a vehicle to carry it.

#include <cmath>
#include <cstdint>
#include <optional>

#include "base/numtext.h"

namespace ovix {

inline constexpr double kHoursPerYear = 8760.0;

// Vehicles for `hours` of driving and loading a year; 0 for no hours. Nothing
// when the hours are not a finite number or the count would not fit.
inline std::optional<std::int32_t> vehiclesForHours(double hours) {
    if (!std::isfinite(hours)) return std::nullopt;
    if (hours <= 0.0) return 0;
    return toInt32(std::ceil(hours / kHoursPerYear));
}

}  // namespace ovix
