#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "base/decimal_figures.h"

namespace ovix {
namespace {

Decimal fig(float f) { return Decimal::of(f); }

// Ten years of 1.1 % each, as a case holds them.
Decimal tenYearsOf1point1() {
    Decimal s;
    for (int i = 0; i < 10; ++i) s += fig(1.1f);
    return s;
}

struct Comparison {
    const char* what;
    Decimal a, b;
    bool aExceeds;  // a larger than b
    bool agree;
};

TEST(DecimalFigures, JudgeSumsAndProductsByTheDecimalsTheFiguresStandFor) {
    // Each side by hand from the figures' decimals.
    const Comparison cases[] = {
        {"3 x 150.3 against 450.9", Decimal(3) * fig(150.3f), fig(450.9f), false, true},
        {"450.9 against 3 x 150.3", fig(450.9f), Decimal(3) * fig(150.3f), false, true},
        {"3 x 150.3 against 450.8", Decimal(3) * fig(150.3f), fig(450.8f), true, false},
        {"3 x 1.1 against 3.3", Decimal(3) * fig(1.1f), fig(3.3f), false, true},
        {"3 x 200.1 against 600.3", Decimal(3) * fig(200.1f), fig(600.3f), false, true},
        {"3 x 100.1 against 300.3", Decimal(3) * fig(100.1f), fig(300.3f), false, true},
        {"5.1 + 25.1 against 30.2", fig(5.1f) + fig(25.1f), fig(30.2f), false, true},
        {"5.2 + 25.1 = 30.3 against 30.2", fig(5.2f) + fig(25.1f), fig(30.2f), true, false},
        {"1.1 + 2.2 against 3.3", fig(1.1f) + fig(2.2f), fig(3.3f), false, true},
        {"10.1 + 20.2 + 7.3 + 5 + 5 against 47.6",
         fig(10.1f) + fig(20.2f) + fig(7.3f) + fig(5.0f) + fig(5.0f), fig(47.6f), false, true},
        {"ten years of 1.1 against 11", tenYearsOf1point1(), fig(11.0f), false, true},
        // 75 MWth at 90 %, and 2 units at 90 % of 37.5 MWth: 67.5 each.
        {"0.9 x 75 against 2 x 0.9 x 37.5", fig(0.9f) * fig(75.0f), Decimal(2) * fig(0.9f) * fig(37.5f), false, true},
        // 150 MWth at 90 % is 135, below 2 x 100.
        {"2 x 100 against 0.9 x 150", Decimal(2) * fig(100.0f), fig(0.9f) * fig(150.0f), true, false},
        // One 4-byte step above 1 is a true excess: 1.0000001.
        {"1.0000001 against 1", fig(1.0000001f), fig(1.0f), true, false},
        // Terms that cancel keep the rounding of the amounts they came from.
        {"100000.1 - 100000 against 0.1", fig(100000.1f) - fig(100000.0f), fig(0.1f), false, true},
        {"an excess too large for 8 bytes", Decimal(1e308) * Decimal(10), Decimal(1e308), true, false},
    };
    for (const Comparison& c : cases) {
        EXPECT_EQ(exceeds(c.a, c.b), c.aExceeds) << c.what;
        EXPECT_EQ(agrees(c.a, c.b), c.agree) << c.what;
    }
}

TEST(DecimalFigures, AHeldValueIsTheDecimalOfItsFourByteFigure) {
    struct C {
        double held;
        double decimal;
    } cases[] = {
        {static_cast<double>(0.9f), 0.9},          // a capacity factor of 90 % read from a file
        {static_cast<double>(0.9f) * 100 / 100, 0.9},  // its per cent divided back
        {30.2, 30.2},                               // typed
        {1e39, 1e39},                               // beyond 4 bytes: as it is
    };
    for (const C& c : cases) EXPECT_DOUBLE_EQ(Decimal::held(c.held).value(), c.decimal) << c.held;
    EXPECT_FALSE(agrees(Decimal::held(std::numeric_limits<double>::quiet_NaN()), Decimal(0.0)));
}

TEST(DecimalFigures, AWholeNumberWorkedOutJudgesTheDecimalResult) {
    // Hours of driving over the hours of a year, each side by hand: 8760 trips
    // of 2 x 45 km at 100 km/h plus 0.1 h of loading are 8760 h, one year.
    const auto years = [](float km, float speed, float load, float kgPerYear, float capacity) {
        const Decimal trip = Decimal(2) * fig(km) / fig(speed) + fig(load);
        return trip * (fig(kgPerYear) / fig(capacity)) / Decimal(8760);
    };
    struct C {
        const char* what;
        Decimal a;
        std::optional<std::int64_t> whole;
    } cases[] = {
        {"a whole year of driving", years(45, 100, 0.1f, 8760000, 1000), 1},
        {"0.1001 h of loading: one hour more", years(45, 100, 0.1001f, 8760000, 1000), 2},
        {"two whole years", years(45, 100, 0.1f, 17520000, 1000), 2},
        {"0.3 / 0.1", fig(0.3f) / fig(0.1f), 3},
        {"a step above 3", fig(3.0000002f), 4},
        {"0", Decimal(0), 0},
        {"a part of one", fig(0.001f), 1},
        {"beyond whole numbers of 8 bytes", Decimal(1e300), std::nullopt},
        {"a quotient by 0", fig(1) / Decimal(0), std::nullopt},
    };
    for (const C& c : cases) EXPECT_EQ(wholeAtLeast(c.a), c.whole) << c.what;
}

TEST(DecimalFigures, AWorkedOutFigureIsHeldOnceAtTheEnd) {
    // 25.3 less 4 years of 5.06: the rest 5.06 as typed, not 5.0599995.
    const Decimal rest = fig(25.3f) - Decimal(4) * fig(5.06f);
    EXPECT_EQ(rest.heldFigure(), 5.06f);
    EXPECT_EQ((fig(100.3f) / Decimal(1000)).heldFigure(), 0.1003f);
    EXPECT_EQ(Decimal(1e39).heldFigure(), std::nullopt);
}

}  // namespace
}  // namespace ovix
