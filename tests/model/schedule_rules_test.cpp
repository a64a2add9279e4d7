// The periods the main page gives the case-wide schedule: the limits of the
// year tables, refused in the estimate's words, and the event years that
// follow from an accepted pair.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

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

// The shipped sample's schedule: construction from 2030, 5 years; operation
// 40 years, 2035-2074; every year is 2036..2074.
TimeSchedule sampleSchedule() {
    TimeSchedule ts;
    ts.StartConstYr = 2030;
    ts.ConstPeriod = 5;
    ts.OperPeriod = 40;
    ts.CoolBeforeDecomPeriod = 5;
    ts.DecomPeriod = 10;
    EXPECT_TRUE(DeriveEventYears(ts));
    return ts;
}

TimeSchedule listing(TimeSchedule ts, const std::vector<int>& years) {
    ts.NRefurb = static_cast<std::int32_t>(years.size());
    for (std::size_t i = 0; i < years.size(); ++i) ts.RefurbYears[static_cast<int>(i) + 1] = years[i];
    return ts;
}

// The same schedule holding the every-year choice.
TimeSchedule chosen(TimeSchedule ts) {
    ts.EveryYearChosen = true;
    return ts;
}

std::vector<int> yearsFrom(int first, int count) {
    std::vector<int> years;
    for (int i = 0; i < count; ++i) years.push_back(first + i);
    return years;
}

// While the every-year choice is held its years follow the main page's
// periods, worked out by hand: construction 6 gives operation 2036-2075 and
// 2037..2075; operation 45 gives 2035-2079 and 2036..2079 (44 years);
// construction 4 and operation 30 give 2034-2063 and 2035..2063 (29 years);
// operation 2 gives 2036 alone, operation 1 none. Without the choice every
// listing stays as given, the every-year years themselves included: two
// years, 39 years that begin a year early (2035..2073), none.
TEST(SetMainPagePeriods, TheEveryYearChoiceFollowsTheOperationAndListingsStay) {
    struct C {
        double construction, operating;
        bool chosen;
        std::vector<int> held, after;
    };
    const std::vector<int> everyYear = yearsFrom(2036, 39);
    const C cases[] = {
        {6, 40, true, everyYear, yearsFrom(2037, 39)},
        {5, 45, true, everyYear, yearsFrom(2036, 44)},
        {4, 30, true, everyYear, yearsFrom(2035, 29)},
        {5, 2, true, everyYear, {2036}},
        {5, 1, true, everyYear, {}},
        {5, 40, true, everyYear, everyYear},
        {6, 40, false, everyYear, everyYear},
        {5, 45, false, everyYear, everyYear},
        {6, 45, false, {2045, 2060}, {2045, 2060}},
        {6, 40, false, yearsFrom(2035, 39), yearsFrom(2035, 39)},
        {6, 40, false, yearsFrom(2036, 38), yearsFrom(2036, 38)},
        {6, 40, false, {}, {}},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(std::to_string(c.construction) + " / " + std::to_string(c.operating) + ", " +
                     std::to_string(c.held.size()) + " held" + (c.chosen ? ", chosen" : ""));
        TimeSchedule ts = listing(sampleSchedule(), c.held);
        ts.EveryYearChosen = c.chosen;
        EXPECT_EQ(SetMainPagePeriods(ts, c.construction, c.operating), std::nullopt);
        EXPECT_EQ(ListedRefurbishments(ts), c.after);
        EXPECT_EQ(ts.NRefurb, static_cast<std::int32_t>(c.after.size()));
        EXPECT_EQ(ts.EveryYearChosen, c.chosen) << "a period change neither makes nor drops the choice";
    }
}

// One year typed, 2036, with operation from 2035: at an operation of 2
// years it is every year of that operation, but typed, not chosen, so it
// stays one year there and back at 40 (not 2036..2074). Chosen at 2 years,
// the same changes give every year of each operation.
TEST(SetMainPagePeriods, AListingThatFitsAShortOperationStaysAsTyped) {
    TimeSchedule ts = listing(sampleSchedule(), {2036});
    ASSERT_EQ(SetMainPagePeriods(ts, 5, 2), std::nullopt);
    EXPECT_EQ(ListedRefurbishments(ts), std::vector<int>{2036});
    EXPECT_TRUE(HoldsEveryYear(ts)) << "the years fit the short operation; they make no choice";
    ASSERT_EQ(SetMainPagePeriods(ts, 5, 40), std::nullopt);
    EXPECT_EQ(ListedRefurbishments(ts), std::vector<int>{2036});
    EXPECT_FALSE(ts.EveryYearChosen);

    ts.EveryYearChosen = true;
    ASSERT_EQ(SetMainPagePeriods(ts, 5, 2), std::nullopt);
    ASSERT_EQ(SetMainPagePeriods(ts, 5, 40), std::nullopt);
    EXPECT_EQ(ListedRefurbishments(ts), yearsFrom(2036, 39));
}

// Put right, a period typed in passing gives back the years it moved.
TEST(SetMainPagePeriods, APeriodPutRightGivesBackTheEveryYearYears) {
    TimeSchedule ts = chosen(listing(sampleSchedule(), yearsFrom(2036, 39)));
    const TimeSchedule untouched = ts;
    ASSERT_EQ(SetMainPagePeriods(ts, 7, 60), std::nullopt);
    EXPECT_EQ(ListedRefurbishments(ts), yearsFrom(2038, 59));
    ASSERT_EQ(SetMainPagePeriods(ts, 5, 40), std::nullopt);
    EXPECT_EQ(ListedRefurbishments(ts), ListedRefurbishments(untouched));
    EXPECT_EQ(ts.StartOpYr, untouched.StartOpYr);
}

// An operation of a year has no every-year year, so no refurbishment there
// is no sign of the choice: without it a longer operation gives none
// either. Chosen there (the box ticked), a longer one gives its 39 years.
TEST(FollowEveryYearRefurbishments, AnOperationOfAYearFollowsOnlyAChoiceMade) {
    TimeSchedule ts = sampleSchedule();
    ts.OperPeriod = 1;
    ASSERT_TRUE(DeriveEventYears(ts));
    EXPECT_FALSE(HoldsEveryYear(ts));
    for (bool made : {false, true}) {
        TimeSchedule after = ts;
        after.EveryYearChosen = made;
        after.OperPeriod = 40;
        ASSERT_TRUE(DeriveEventYears(after));
        EXPECT_EQ(FollowEveryYearRefurbishments(after), std::nullopt);
        EXPECT_EQ(ListedRefurbishments(after), made ? yearsFrom(2036, 39) : std::vector<int>{}) << made;
    }
}

// The years the choice gave stay where the choice left them once it is
// dropped: back to 40 years, the 44 years of an operation of 45 stay.
TEST(FollowEveryYearRefurbishments, TheYearsOfAChoiceDroppedStay) {
    TimeSchedule ts = chosen(listing(sampleSchedule(), yearsFrom(2036, 39)));
    ASSERT_EQ(SetMainPagePeriods(ts, 5, 45), std::nullopt);
    ASSERT_EQ(ListedRefurbishments(ts), yearsFrom(2036, 44));
    ts.EveryYearChosen = false;
    ASSERT_EQ(SetMainPagePeriods(ts, 5, 40), std::nullopt);
    EXPECT_EQ(ListedRefurbishments(ts), yearsFrom(2036, 44));
}

// A start year that moves the operation moves the years too.
TEST(FollowEveryYearRefurbishments, AStartYearMovingTheOperationMovesThem) {
    TimeSchedule after = chosen(listing(sampleSchedule(), yearsFrom(2036, 39)));
    after.StartConstYr = 2032;
    ASSERT_TRUE(DeriveEventYears(after));
    EXPECT_EQ(FollowEveryYearRefurbishments(after), std::nullopt);
    EXPECT_EQ(ListedRefurbishments(after), yearsFrom(2038, 39));
}

// The refurbishment table holds 100 years, and the years a 4-byte field:
// beyond either the schedule is left as it was, with the reason.
TEST(FollowEveryYearRefurbishments, BeyondTheTableOrTheCalendarIsRefused) {
    const TimeSchedule before = chosen(listing(sampleSchedule(), yearsFrom(2036, 39)));
    TimeSchedule longer = before;
    longer.OperPeriod = 102;
    const TimeSchedule longerAsGiven = longer;
    EXPECT_EQ(FollowEveryYearRefurbishments(longer),
              "The operating period asks for 101 refurbishment years; at most 100 can be kept.");
    EXPECT_EQ(longer, longerAsGiven);

    TimeSchedule late = before;
    late.StartOpYr = std::numeric_limits<std::int32_t>::max() - 10;
    const TimeSchedule lateAsGiven = late;
    EXPECT_EQ(FollowEveryYearRefurbishments(late),
              "The refurbishment years would lie beyond the calendar the case can hold.");
    EXPECT_EQ(late, lateAsGiven);

    // At the table's size they fit.
    TimeSchedule hundred = before;
    hundred.OperPeriod = 101;
    EXPECT_EQ(FollowEveryYearRefurbishments(hundred), std::nullopt);
    EXPECT_EQ(ListedRefurbishments(hundred), yearsFrom(2036, 100));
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
