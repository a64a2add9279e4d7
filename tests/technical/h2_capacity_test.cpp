#include <gtest/gtest.h>

#include "technical/h2_capacity.h"

namespace ovix {
namespace {

TEST(H2GenCapacity, Cases) {
    struct C { H2GenCapacityInputs in; double expected; } cases[] = {
        {{}, 0},                                   // all empty
        {{1, 0, 100, 100, 100, 100}, 222085},      // 31,536,000 / 142 = 222,084.507...
        // The process-heat row is larger than the NPP's availability: the
        // NPP's 50 % is used, 31,536,000 x 0.5 / 142 = 111,042.25...
        {{1, 0, 100, 100, 100, 50}, 111042},
        // The hidden row adds to the rated value: 2 x 31,536,000 x 0.9 x 0.8 x 0.6 / 142 = 27,247,104 / 142 = 191,881.01...
        {{1.5, 0.5, 90, 80, 60, 95}, 191881},
    };
    for (const auto& c : cases) {
        auto v = CalcH2GenCapacity(c.in);
        ASSERT_TRUE(v.has_value());
        EXPECT_DOUBLE_EQ(*v, c.expected);
    }
    EXPECT_FALSE(CalcH2GenCapacity({1e300, 0, 1e300, 100, 100, 100}).has_value());
}

}  // namespace
}  // namespace ovix
