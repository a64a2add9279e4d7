// The longest advance period over which the calculation carries a
// consumable's cost at a discount rate, worked out by hand: the engines
// multiply the price by (1 + r)^a in 4-byte reals, whose largest figure is
// 3.4028235E+38, ln 88.7228.

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "model/consumable_advance.h"

namespace ovix {
namespace {

TEST(ConsumableAdvance, TheLongestPeriodIsWhereTheCostPassesTheLargestFigure) {
    struct Case {
        const char* name;
        ConsumableFigures c;
        float rate;
        int years;
        std::optional<int> longest;
    } cases[] = {
        // ln 1.1 = 0.0953102: 930 x 0.0953102 = 88.6385 is held, 931 x = 88.7338 not.
        {"a first load at 10 %", {1, 0, 1, 3000}, 0.1f, 20, 930},
        // ln 1.05 = 0.0487902: 1818 x = 88.7006 is held, 1819 x = 88.7494 not.
        {"a first load at 5 %", {1, 0, 1, 3000}, 0.05f, 20, 1818},
        // A load of 2 adds ln 2 = 0.6931: 923 x 0.0953102 + 0.6931 = 88.6644 held, 924: 88.7597 not.
        {"a load of two units at 10 %", {2, 0, 1, 3000}, 0.1f, 20, 923},
        // Forty years' feed: 1.1^a x (1 - 1.1^-40) / (1 - 1 / 1.1) = 1.1^a x 10.757, ln 2.3756;
        // 905 x 0.0953102 + 2.3756 = 88.6313 held, 906: 88.7266 not.
        {"forty years' feed at 10 %", {0, 1, 1, 3000}, 0.1f, 40, 905},
        // Within the longest period: nothing to refuse.
        {"930 years at 10 %", {1, 0, 1, 930}, 0.1f, 20, std::nullopt},
        // At 0 % and below the factor never grows: any period is held.
        {"no discounting", {1, 1, 1, 3000}, 0.0f, 20, std::nullopt},
        {"a negative rate", {1, 1, 1, 3000}, -0.05f, 20, std::nullopt},
        // 1e30 x 1e10 = 1e40 is no 4-byte figure over no period at all: not the period's fault.
        {"a cost too large at any period", {1e30f, 0, 1e10f, 3000}, 0.1f, 20, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LongestAdvancePeriod({c.c}, 0, c.rate, c.years), c.longest);
        if (!c.longest) continue;
        ConsumableFigures at = c.c;
        at.advance = static_cast<float>(*c.longest);
        EXPECT_TRUE(ConsumablesCostHeld({at}, c.rate, c.years));
        at.advance += 1;
        EXPECT_FALSE(ConsumablesCostHeld({at}, c.rate, c.years));
    }
}

// The engines add the first loads of all consumables of a facility, then
// their feeds, into one cost. Two loads of 1 at a price of 1, 930 years
// ahead at 10 %, are each held (e^88.6385 = 3.1275E+38), but not together
// (6.2550E+38). Beside one of them the other has 3.4028235E+38 - 3.1275E+38
// = 2.7533E+37 left, ln 86.2085: 904 years (e^86.1604 = 2.6241E+37) are
// held, 905 (e^86.2557 = 2.8866E+37) not. A third load of 1 bought now adds
// 1 and is not what passes the largest figure.
TEST(ConsumableAdvance, ConsumablesAreJudgedTogetherAsTheEnginesAddThem) {
    const ConsumableFigures at930{1, 0, 1, 930}, at904{1, 0, 1, 904}, atOnce{1, 0, 1, 0};
    const float rate = 0.1f;
    const int years = 20;
    EXPECT_TRUE(ConsumablesCostHeld({at930}, rate, years));
    const ConsumableList two{at930, at930};
    EXPECT_FALSE(ConsumablesCostHeld(two, rate, years));
    EXPECT_EQ(ConsumablesBeyondHolding(two, rate, years), (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(LongestAdvancePeriod(two, 0, rate, years), 904);
    EXPECT_EQ(LongestAdvancePeriod(two, 1, rate, years), 904);
    EXPECT_TRUE(ConsumablesCostHeld({at904, at930}, rate, years));
    EXPECT_FALSE(ConsumablesCostHeld({ConsumableFigures{1, 0, 1, 905}, at930}, rate, years));

    const ConsumableList three{atOnce, at930, at930};
    EXPECT_EQ(ConsumablesBeyondHolding(three, rate, years), (std::vector<std::size_t>{1, 2}));
    EXPECT_TRUE(ConsumablesBeyondHolding({atOnce, at904, at930}, rate, years).empty());
}

}  // namespace
}  // namespace ovix
