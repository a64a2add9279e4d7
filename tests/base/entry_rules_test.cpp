#include "base/entry_rules.h"

#include <limits>

#include <gtest/gtest.h>

namespace ovix {
namespace {

struct EntryCase {
    const char* text;
    EntryKind kind;
    bool accepted;
    double value;
};

TEST(EntryRules, TypedEntries) {
    const EntryCase cases[] = {
        {"", EntryKind::NonNegative, true, 0},  // empty still gives 0
        {"   ", EntryKind::Number, true, 0},
        {" 2.5E+3 ", EntryKind::Number, true, 2500},  // blanks around a number
        // The whole text must be the number: a comma typed as a decimal
        // mark would otherwise lose the decimals.
        {"12abc", EntryKind::NonNegative, false, 0},
        {"1,5", EntryKind::Number, false, 0},
        {"1.5.2", EntryKind::Number, false, 0},
        {" 2.5E+3 kg", EntryKind::Number, false, 0},
        {"abc", EntryKind::Number, false, 0},
        {".", EntryKind::Number, false, 0},
        {"1e309", EntryKind::Number, false, 0},  // beyond a double
        // A 4-byte field holds at most 3.40282347E+38.
        {"1e39", EntryKind::Number, false, 0},
        {"-1e39", EntryKind::Number, false, 0},
        {"3.4e38", EntryKind::NonNegative, true, 3.4e38},
        {"-5", EntryKind::NonNegative, false, 0},
        {"-5", EntryKind::Number, true, -5},
        {"0", EntryKind::NonNegative, true, 0},
        {"100", EntryKind::RatePercent, true, 100},
        {"-100", EntryKind::RatePercent, true, -100},
        {"100.01", EntryKind::RatePercent, false, 0},
        {"1E+40", EntryKind::RatePercent, false, 0},
        {"-3", EntryKind::RatePercent, true, -3},
        {"0", EntryKind::SharePercent, true, 0},
        {"100", EntryKind::SharePercent, true, 100},
        {"150", EntryKind::SharePercent, false, 0},
        {"-5", EntryKind::SharePercent, false, 0},
        {"85.5", EntryKind::SharePercent, true, 85.5},
        // A factor of 0 leaves a plant no output; one held as 0 is such a 0,
        // and an emptied entry is left to the Store's rule. The smallest
        // 4-byte figure above 0 is 2^-149 = 1.4E-45, and a figure below half
        // of it, 2^-150 = 7.0E-46, is held as 0: as a fraction (the NPP's)
        // below 7.0E-44 %, in per cent (the plant's) below 7.0E-46 %.
        {"0", EntryKind::FactorAsFraction, false, 0},
        {"0", EntryKind::FactorInPercent, false, 0},
        {"1e-50", EntryKind::FactorAsFraction, false, 0},
        {"1e-50", EntryKind::FactorInPercent, false, 0},
        {"5e-44", EntryKind::FactorAsFraction, false, 0},
        {"1e-43", EntryKind::FactorAsFraction, true, 1e-43},
        {"1e-45", EntryKind::FactorAsFraction, false, 0},
        {"1e-45", EntryKind::FactorInPercent, true, 1e-45},
        {"5e-46", EntryKind::FactorInPercent, false, 0},
        {"0.001", EntryKind::FactorAsFraction, true, 0.001},
        {"0.001", EntryKind::FactorInPercent, true, 0.001},
        {"100", EntryKind::FactorAsFraction, true, 100},
        {"100", EntryKind::FactorInPercent, true, 100},
        {"100.5", EntryKind::FactorAsFraction, false, 0},
        {"100.5", EntryKind::FactorInPercent, false, 0},
        {"", EntryKind::FactorAsFraction, true, 0},
        {"", EntryKind::FactorInPercent, true, 0},
        // Whole-number fields: a fraction is refused, not cut.
        {"2.5", EntryKind::WholeNonNegative, false, 0},
        {"2.5", EntryKind::WholeAtLeastOne, false, 0},
        {"2030.5", EntryKind::Whole, false, 0},
        {"1e-3", EntryKind::WholeNonNegative, false, 0},
        {"2.0", EntryKind::WholeNonNegative, true, 2},
        {"2.5E+1", EntryKind::WholeNonNegative, true, 25},
        {" 40 ", EntryKind::WholeAtLeastOne, true, 40},
        {"0", EntryKind::WholeNonNegative, true, 0},
        {"", EntryKind::WholeNonNegative, true, 0},
        {"-3", EntryKind::WholeNonNegative, false, 0},
        {"-2025", EntryKind::Whole, true, -2025},
        {"3e9", EntryKind::Whole, false, 0},  // beyond the 32-bit field
        {"2147483647", EntryKind::Whole, true, 2147483647},
        // A construction or operating period of 0 leaves nothing to run.
        {"0", EntryKind::WholeAtLeastOne, false, 0},
        {"", EntryKind::WholeAtLeastOne, false, 0},
        {"1", EntryKind::WholeAtLeastOne, true, 1},
        {"abc", EntryKind::WholeAtLeastOne, false, 0},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.text);
        const EntryCheck r = checkNumericEntry(c.text, c.kind, "Discount rate %");
        EXPECT_EQ(r.accepted(), c.accepted);
        if (c.accepted) {
            EXPECT_DOUBLE_EQ(*r.value, c.value);
            EXPECT_TRUE(r.problem.empty());
        } else {
            EXPECT_NE(r.problem.find("\"Discount rate %\""), std::string::npos) << r.problem;
            // Every refusal says once that the previous value is kept.
            const std::size_t at = r.problem.find(kPreviousValueKept);
            ASSERT_NE(at, std::string::npos) << r.problem;
            EXPECT_EQ(r.problem.find(kPreviousValueKept, at + 1), std::string::npos) << r.problem;
        }
    }
}

TEST(EntryRules, AFractionInAWholeNumberFieldIsSaidAsSuch) {
    const EntryCheck c = checkNumericEntry("2.5", EntryKind::WholeNonNegative, "Depreciation period");
    EXPECT_EQ(c.problem,
              "\"Depreciation period\" takes whole numbers only (\"2.5\").\r\rPlease enter a whole number.\r\r"
              "The previous value is kept.");
    const EntryCheck zero = checkNumericEntry("0", EntryKind::WholeAtLeastOne, "Construction period");
    EXPECT_EQ(zero.problem,
              "\"Construction period\" must be at least 1 (\"0\").\r\rPlease enter a whole number of 1 or more.\r\r"
              "The previous value is kept.");
    for (EntryKind k : {EntryKind::Whole, EntryKind::WholeNonNegative, EntryKind::WholeAtLeastOne})
        EXPECT_TRUE(isWholeKind(k));
    for (EntryKind k : {EntryKind::Number, EntryKind::NonNegative, EntryKind::SharePercent, EntryKind::RatePercent})
        EXPECT_FALSE(isWholeKind(k));
}

// A factor refused within 0 % .. 100 % says it is held as 0 % only where
// its field really holds it so: 1e-45 % is held as 0 in the NPP's fraction
// (1E-47 is below 2^-150) and as 1.4E-45 in the plant's per cent, so the
// plant takes it and its refusal of 5e-46 says so; 0 and 101 say nothing
// of holding.
TEST(EntryRules, AFactorIsSaidHeldAs0OnlyWhereItsFieldHoldsIt) {
    auto refusal = [](const char* typed, const char* clause) {
        return std::string("\"Unit capacity factor (%)\" must lie above 0 % and at most 100 % (\"") + typed + "\"" +
               clause + ").\r\rThe previous value is kept.";
    };
    auto problem = [](const char* typed, EntryKind kind) {
        return checkNumericEntry(typed, kind, "Unit capacity factor (%)").problem;
    };
    EXPECT_EQ(problem("1e-45", EntryKind::FactorAsFraction), refusal("1e-45", " is held as 0 %"));
    EXPECT_EQ(problem("1e-45", EntryKind::FactorInPercent), "");
    EXPECT_EQ(problem("5e-46", EntryKind::FactorInPercent), refusal("5e-46", " is held as 0 %"));
    for (EntryKind k : {EntryKind::FactorAsFraction, EntryKind::FactorInPercent}) {
        EXPECT_EQ(problem("0", k), refusal("0", ""));
        EXPECT_EQ(problem("101", k), refusal("101", ""));
    }
    EXPECT_EQ(heldFactor(90, EntryKind::FactorAsFraction), 0.9f);
    EXPECT_EQ(heldFactor(90, EntryKind::FactorInPercent), 90.0f);
}

TEST(EntryRules, ThePreviousValueIsSaidOnce) {
    EXPECT_EQ(withPreviousValueKept("Too large."), "Too large.\r\rThe previous value is kept.");
    EXPECT_EQ(withPreviousValueKept("Too large.\rThe previous value is kept."),
              "Too large.\rThe previous value is kept.");
}

TEST(EntryRules, FourByteFit) {
    EXPECT_TRUE(fitsFourBytes(3.4028234e38));
    EXPECT_TRUE(fitsFourBytes(-3.4028234e38));
    EXPECT_FALSE(fitsFourBytes(3.5e38));
    EXPECT_FALSE(fitsFourBytes(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(fitsFourBytes(std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace
}  // namespace ovix
