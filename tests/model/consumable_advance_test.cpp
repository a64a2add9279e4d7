// The longest advance period over which the calculation carries a
// consumable's cost at a discount rate, worked out by hand: the engines
// multiply the price by (1 + r)^a in 4-byte reals, whose largest figure is
// 3.4028235E+38, ln 88.7228.

#include <memory>
#include <optional>
#include <string>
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
        // ln 1.03 = 0.0295588: 3001 x = 88.7059 is held, 3002 x = 88.7354 not.
        {"a first load at 3 %", {1, 0, 1, 3002}, 0.03f, 20, 3001},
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

// A consumable beyond holding on its own makes the cost so alone, whatever
// the others: two loads of 1 at a price of 1 bought 3002 years ahead at 3 %
// are each beyond it (3002 x 0.0295588 = 88.7354, above 88.7228), so the
// first of them is named alone, and beside a load bought 5 years ahead
// (1.03^5 = 1.16) the one bought 3002 years ahead is. Beside the other at
// 3002 years neither takes any period; on its own each takes 3001.
TEST(ConsumableAdvance, AConsumableBeyondHoldingOnItsOwnIsNamedAlone) {
    const ConsumableFigures at3002{1, 0, 1, 3002}, at5{1, 0, 1, 5};
    const float rate = 0.03f;
    const int years = 20;
    EXPECT_EQ(ConsumablesBeyondHolding({at3002, at3002}, rate, years), (std::vector<std::size_t>{0}));
    EXPECT_EQ(ConsumablesBeyondHolding({at5, at3002}, rate, years), (std::vector<std::size_t>{1}));
    EXPECT_EQ(LongestAdvancePeriod({at3002, at3002}, 0, rate, years), std::nullopt);
    EXPECT_EQ(LongestAdvancePeriod({at3002}, 0, rate, years), 3001);
}

// A consumable beyond holding on its own beside two that are each held
// alone but not together (3001 years each at 3 %: 2 x 3.3456E+38): the
// others leave it no period, so the estimate names it with the 3001 years
// it takes on its own, the others set aside, and says nothing of them yet.
TEST(ConsumableAdvance, AConsumableTheOthersLeaveNoPeriodIsGivenItsOwnLimit) {
    auto m = std::make_unique<CaseModel>();
    m->gen.DiscRate = 0.03f;
    m->gen.InflRate = 0;
    m->gen.UseRealRates = 1;
    (*m)[Facility::H2T].ts.OperPeriod = 20;
    ConsumCostData& c = (*m)[Facility::H2T].consum;
    c.NConsum = 3;
    for (int i = 1; i <= 3; ++i) {
        c.ConsumDesc[i] = std::string(1, static_cast<char>('A' + i - 1));
        c.ConsumInitQty[i] = c.ConsumRate[i] = 1;
        c.ConsumAdvPeriod[i] = i == 1 ? 3002 : 3001;
    }
    const std::optional<std::string> said = ConsumablesTooCostlyIn(*m, Facility::H2T);
    ASSERT_TRUE(said);
    EXPECT_EQ(said->substr(0, said->find('\r')),
              "\"Advance Period* (Yrs)\" of \"A\" is 3002 years, too long: carried that far ahead at the real "
              "discount rate the estimate takes, 3 % (from \"Finance Details\" on the main page), the consumable's "
              "cost grows beyond what the calculation can hold, even on its own. At this rate it takes at most 3001 "
              "years for this consumable, with the other consumables of H2T set aside.");
}

}  // namespace
}  // namespace ovix
