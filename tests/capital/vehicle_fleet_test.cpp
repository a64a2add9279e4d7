#include <limits>

#include <gtest/gtest.h>

#include "capital/vehicle_fleet.h"

namespace ovix {
namespace {

// Whole vehicles cover the hours: a part-used vehicle still has to be bought.
TEST(VehicleFleet, RoundsUpToWholeVehicles) {
    struct C { double hours; int vehicles; } cases[] = {
        {120000, 14}, {24000, 3}, {1200, 1}, {600, 1}, {8760, 1}, {8761, 2}, {0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(vehiclesForHours(c.hours), c.vehicles) << c.hours;
    EXPECT_FALSE(vehiclesForHours(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(vehiclesForHours(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(vehiclesForHours(1e20));
}

}  // namespace
}  // namespace ovix
