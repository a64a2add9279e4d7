#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "technical/thermal_split.h"

namespace ovix {
namespace {

constexpr const char* kResetMessage =
    "Thermal rating of plant is insufficient for electricity generation.\r\rElectricity rating will be reset to '0'.";

// P rated thermal power, H heat for hydrogen, E electricity rating; the
// efficiency keeps 2 decimals of its percentage.
TEST(ThermalPowerSplit, WorkedCases) {
    struct C { float P, H, E; float H2, E2, eff; bool message; } cases[] = {
        {3000, 1000, 660, 1000, 660, 0.33f, false},    // 660 / 2000
        {3000, 1000, 700, 1000, 700, 0.35f, false},    // 700 / 2000
        {3000, 0, 1000, 0, 1000, 0.3333f, false},      // 33.333..% kept as 33.33 %
        {1000, 1200, 300, 1000, 0, 0, true},           // heat capped; nothing left for electricity
        {1000, 1000, 0, 1000, 0, 0, false},            // nothing left, nothing to reset
        {1000, 200, 1000, 200, 1000, 1.25f, false},    // no upper limit
        {0, 0, 0, 0, 0, 0, false},
        {1000, 400, -60, 400, -60, -0.1f, false},      // a negative rating gives a negative efficiency
    };
    for (const auto& c : cases) {
        test::ScriptedPrompter p;
        float h = c.H, e = c.E, eff = 0.77f;
        SplitReactorThermalPower(c.P, h, e, eff, p);
        EXPECT_FLOAT_EQ(h, c.H2) << c.P << " " << c.H << " " << c.E;
        EXPECT_FLOAT_EQ(e, c.E2) << c.P << " " << c.H << " " << c.E;
        EXPECT_FLOAT_EQ(eff, c.eff) << c.P << " " << c.H << " " << c.E;
        if (!c.message) {
            EXPECT_TRUE(p.messages.empty());
            continue;
        }
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].text, kResetMessage);
        EXPECT_EQ(p.messages[0].title, "OVIX");
        EXPECT_EQ(p.messages[0].icon, MsgIcon::Information);
        EXPECT_EQ(p.messages[0].buttons, MsgButtons::Ok);
    }
}

TEST(ThermalPowerSplit, EfficiencyBeyondAFourByteRealIsRefused) {
    test::ScriptedPrompter p;
    float h = 1000, e = 3e38f, eff = 0.3f;
    SplitReactorThermalPower(1000.001f, h, e, eff, p);
    EXPECT_FLOAT_EQ(eff, 0.3f);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].title, "Invalid parameters");
}

}  // namespace
}  // namespace ovix
