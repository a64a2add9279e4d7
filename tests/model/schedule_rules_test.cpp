// The periods the main page gives the case-wide schedule: the limits of the
// year tables, refused in the estimate's words, and the event years that
// follow from an accepted pair.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "model/schedule_rules.h"

namespace ovix {
namespace {

// Cooling 5 and decommissioning 10 years leave 100 - 15 = 85 operating years.
TEST(SetMainPagePeriods, LimitsOfTheYearTablesAndTheEventYears) {
    struct C {
        double construction, operating;
        std::optional<std::string> refusal;
        int startOp, endOp, startDecom, closure;  // from 2020: hand-derived
    };
    const C cases[] = {
        {5, 40, std::nullopt, 2025, 2064, 2070, 2079},
        {10, 85, std::nullopt, 2030, 2114, 2120, 2129},
        {0, 0, std::nullopt, 2020, 2019, 2025, 2034},
        {11, 40, "Construction period should be less than or equal to 10.", 0, 0, 0, 0},
        {5, 86, "Operating period should be less than or equal to  85", 0, 0, 0, 0},
        // Both beyond their limits: the first refusal is said.
        {11, 86, "Construction period should be less than or equal to 10.", 0, 0, 0, 0},
        {-1, 40, "Construction period should not be less than 0.", 0, 0, 0, 0},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(std::to_string(c.construction) + " / " + std::to_string(c.operating));
        TimeSchedule ts;
        ts.StartConstYr = 2020;
        ts.ConstPeriod = 3;
        ts.OperPeriod = 30;
        ts.CoolBeforeDecomPeriod = 5;
        ts.DecomPeriod = 10;
        ASSERT_TRUE(DeriveEventYears(ts));
        const TimeSchedule before = ts;
        EXPECT_EQ(SetMainPagePeriods(ts, c.construction, c.operating), c.refusal);
        if (c.refusal) {
            EXPECT_EQ(ts.ConstPeriod, before.ConstPeriod);
            EXPECT_EQ(ts.OperPeriod, before.OperPeriod);
            EXPECT_EQ(ts.SiteClosureYr, before.SiteClosureYr);
            continue;
        }
        EXPECT_EQ(ts.ConstPeriod, static_cast<int>(c.construction));
        EXPECT_EQ(ts.OperPeriod, static_cast<int>(c.operating));
        EXPECT_EQ(ts.StartOpYr, c.startOp);
        EXPECT_EQ(ts.EndOpYr, c.endOp);
        EXPECT_EQ(ts.StartDecomYr, c.startDecom);
        EXPECT_EQ(ts.SiteClosureYr, c.closure);
    }
}

// A start year near the end of the calendar a 4-byte year can hold.
TEST(SetMainPagePeriods, EventYearsBeyondTheCalendarAreRefused) {
    TimeSchedule ts;
    ts.StartConstYr = 2147483600;
    ts.CoolBeforeDecomPeriod = 5;
    ts.DecomPeriod = 10;
    EXPECT_EQ(SetMainPagePeriods(ts, 10, 85),
              "The years of the time schedule would lie beyond the calendar the case can hold.\rThe periods are kept.");
    EXPECT_EQ(ts.ConstPeriod, 0);
}

// The bands of the depreciation rule an operating period falls in: up to
// 20 years (the period itself), 21 to 40, 41 to 60, 61 to 80, 81 to 100, and
// above 100 without an upper end.
TEST(DepreciationBandOf, OperatingPeriodsFallInTheRulesBands) {
    struct C {
        std::int32_t oper, low, high;
    } cases[] = {{0, 1, 20}, {8, 1, 20}, {20, 1, 20}, {21, 21, 40}, {40, 21, 40},
                 {41, 41, 60}, {80, 61, 80}, {100, 81, 100}, {101, 101, 0}};
    for (const C& c : cases) {
        const OperatingBand band = DepreciationBandOf(c.oper);
        EXPECT_EQ(band.low, c.low) << c.oper;
        EXPECT_EQ(band.high, c.high) << c.oper;
    }
}

}  // namespace
}  // namespace ovix
