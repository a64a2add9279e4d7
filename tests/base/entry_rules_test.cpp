#include "base/entry_rules.h"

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
        {"", EntryKind::NonNegative, true, 0},         // empty still gives 0
        {"   ", EntryKind::Number, true, 0},
        {"12abc", EntryKind::NonNegative, true, 12},  // the leading number
        {" 2.5E+3 kg", EntryKind::Number, true, 2500},
        {"abc", EntryKind::Number, false, 0},
        {".", EntryKind::Number, false, 0},
        {"1e309", EntryKind::Number, false, 0},       // beyond a double
        {"-5", EntryKind::NonNegative, false, 0},
        {"-5", EntryKind::Number, true, -5},
        {"0", EntryKind::NonNegative, true, 0},
        {"100", EntryKind::RatePercent, true, 100},
        {"-100", EntryKind::RatePercent, true, -100},
        {"100.01", EntryKind::RatePercent, false, 0},
        {"1E+40", EntryKind::RatePercent, false, 0},
        {"-3", EntryKind::RatePercent, true, -3},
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
        }
    }
}

}  // namespace
}  // namespace ovix
