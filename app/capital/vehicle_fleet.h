#pragma once
// What the transport vehicles do in a year and how many of them it takes:
// whole vehicles that cover the driving hours of a year, rounded up, so that
// hydrogen that is carried always has a vehicle to carry it. The capital
// cost of the fleet and its fuel and drivers take the same figures.

#include <cmath>
#include <cstdint>
#include <optional>

#include "base/decimal_figures.h"
#include "base/numtext.h"
#include "model/tech_details.h"

namespace ovix {

inline constexpr double kHoursPerYear = 8760.0;

// A year of carrying the rated annual hydrogen output, worked out from the
// decimals the figures stand for, so hours that come to a whole year by the
// user's arithmetic are that year: trips (not rounded to whole trips), km
// driven there and back, and hours driving and loading.
struct FleetYear {
    Decimal trips;
    Decimal km;
    Decimal hours;
};

// The vehicle capacity and speed are not 0: the callers refuse those first.
inline FleetYear fleetYearOf(const TechDetZ2IZ& plant, const TechDetH2T& t) {
    FleetYear y;
    y.trips = Decimal::of(plant.RatedAnnualProd) / Decimal::of(t.VehicleCapacity);
    // The distance is held in metres.
    const Decimal roundTripKm = Decimal(2) * Decimal::of(t.Distance) / Decimal(1000);
    y.km = roundTripKm * y.trips;
    y.hours = (roundTripKm / Decimal::of(t.VehicleSpeed) + Decimal::of(t.LoadTime)) * y.trips;
    return y;
}

// Vehicles for `hours` of driving and loading a year; 0 for no hours. Hours
// that come to exactly a whole number of years need that many vehicles, a
// single hour more one more. Nothing when the hours are not a finite number
// or the count would not fit.
inline std::optional<std::int32_t> vehiclesForHours(const Decimal& hours) {
    if (!std::isfinite(hours.value())) return std::nullopt;
    if (hours.value() <= 0.0) return 0;
    const std::optional<std::int64_t> years = wholeAtLeast(hours / Decimal(kHoursPerYear));
    if (!years) return std::nullopt;
    return toInt32(static_cast<double>(*years));
}

}  // namespace ovix
