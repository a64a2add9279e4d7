#pragma once
// Comparison of engine results with expected values: the engines compute in
// 4-byte reals, so results agree with an exact hand calculation to about 1e-5
// relative. The message shows calculated beside expected.

#include <cmath>
#include <gtest/gtest.h>

namespace ovix::test {

inline ::testing::AssertionResult relNear(const char* calcExpr, const char* expExpr, double calculated,
                                          double expected) {
    const double tolerance = 1e-5 * std::fabs(expected) + 1e-9;
    if (std::fabs(calculated - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << calcExpr << " = " << calculated << ", expected " << expExpr << " = "
                                         << expected << " (difference " << calculated - expected << ")";
}

}  // namespace ovix::test

#define EXPECT_REL(calculated, expected) EXPECT_PRED_FORMAT2(::ovix::test::relNear, calculated, expected)
