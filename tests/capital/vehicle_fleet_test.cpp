#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "capital/vehicle_fleet.h"
#include "model/facility.h"

namespace ovix {
namespace {

// Whole vehicles cover the hours: a part-used vehicle still has to be bought.
TEST(VehicleFleet, RoundsUpToWholeVehicles) {
    struct C { double hours; int vehicles; } cases[] = {
        {120000, 14}, {24000, 3}, {1200, 1}, {600, 1}, {8760, 1}, {8761, 2}, {17520, 2}, {0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(vehiclesForHours(Decimal(c.hours)), c.vehicles) << c.hours;
    EXPECT_FALSE(vehiclesForHours(Decimal(std::numeric_limits<double>::infinity())));
    EXPECT_FALSE(vehiclesForHours(Decimal(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_FALSE(vehiclesForHours(Decimal(1e20)));
}

TechDetH2T vehicles(float distanceM, float capacity, float speed, float loadTime) {
    TechDetH2T t;
    t.TransportType = kVehicle;
    t.Distance = distanceM;
    t.VehicleCapacity = capacity;
    t.VehicleSpeed = speed;
    t.LoadTime = loadTime;
    return t;
}

// 8,760,000 kg in vehicles of 1000 kg are 8760 trips of 2 x 45 km at 100
// km/h (0.9 h) and 0.1 h of loading: 8760 h, exactly one year and one
// vehicle, where the 4-byte figures made 8760.000013 h and two. A tenth of
// a thousandth of an hour more loading a trip is 8760.876 h: two.
TEST(VehicleFleet, AYearOfDrivingByTheUsersArithmeticIsOneVehicle) {
    TechDetZ2IZ plant;
    plant.RatedAnnualProd = 8760000;
    struct C { float loadTime; int vehicles; } cases[] = {{0.1f, 1}, {0.1001f, 2}};
    for (const C& c : cases) {
        const FleetYear y = fleetYearOf(plant, vehicles(45000, 1000, 100, c.loadTime));
        EXPECT_EQ(vehiclesForHours(y.hours), c.vehicles) << c.loadTime;
        EXPECT_TRUE(agrees(y.trips, Decimal(8760)));
        EXPECT_TRUE(agrees(y.km, Decimal(788400)));  // 8760 x 90 km
    }
}

// Every case whose hours come to a whole number of years by the user's
// arithmetic gets that many vehicles, never one more. The cases are built
// in whole thousandths of an hour: 2 x d km at s km/h plus l thousandths of
// loading make a trip, and the trips a whole number of years need.
TEST(VehicleFleet, HoursOfWholeYearsNeedThatManyVehicles) {
    int cases = 0, tooMany = 0;
    for (int km = 1; km <= 120; km += 7)
        for (int speed : {10, 20, 25, 40, 50, 60, 80, 100})
            for (int loadMilli = 0; loadMilli <= 900; loadMilli += 100) {
                if ((2000 * km) % speed != 0) continue;  // a trip of whole thousandths
                const std::int64_t tripMilli = 2000 * km / speed + loadMilli;
                for (int years = 1; years <= 4; ++years) {
                    const std::int64_t yearMilli = 8760000LL * years;
                    if (yearMilli % tripMilli != 0) continue;
                    const std::int64_t trips = yearMilli / tripMilli;
                    for (int capacity : {181, 1000, 2500}) {
                        const double annual = static_cast<double>(trips) * capacity;
                        if (annual > 16777216) continue;  // a whole number a 4-byte field holds
                        TechDetZ2IZ plant;
                        plant.RatedAnnualProd = static_cast<float>(annual);
                        const TechDetH2T t = vehicles(static_cast<float>(km * 1000), static_cast<float>(capacity),
                                                      static_cast<float>(speed),
                                                      static_cast<float>(loadMilli / 1000.0));
                        ++cases;
                        if (vehiclesForHours(fleetYearOf(plant, t).hours) != years) ++tooMany;
                    }
                }
            }
    EXPECT_GT(cases, 100);
    EXPECT_EQ(tooMany, 0);
}

}  // namespace
}  // namespace ovix
