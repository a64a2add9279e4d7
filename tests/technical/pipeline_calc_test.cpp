#include <memory>

#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "technical/pipeline_calc.h"

namespace ovix {
namespace {

// D mm, Q kg/yr, T K, L km, f, P2 kPa -> P1 Pa (about), stages, W kWe.
TEST(Pipeline, WorkedCases) {
    struct C { double D, Q, T, L, f, P2; double P1; int stages; double W; } cases[] = {
        {250, 1e7, 293, 200, 0.01, 5000, 5000316, 3, 1816.36},
        {250, 1e7, 293, 200, 0.01, 100, 114735, 1, 53.72},
        {100, 1e7, 293, 200, 0.01, 100, 555063, 2, 744.08},
        {250, 0, 293, 200, 0.01, 5000, 5000000, 2, 0},   // no flow: P1 = P2 exactly, 5 MPa takes 2 stages
        // No friction: P1 = P2, whose 5000000.1 Pa a 4-byte field holds as
        // 5 MPa: 2 x 1e7 / 31536000 x 4124 x 293 x 3.5 x (50^(1/7) - 1) W.
        {250, 1e7, 293, 200, 0, 5000.0001, 5000000, 2, 2008.04},
    };
    for (const auto& c : cases) {
        const PipelineResult r = ComputePipeline(c.D, c.Q, c.T, c.L, c.f, c.P2);
        ASSERT_EQ(r.status, PipelineStatus::Computed);
        EXPECT_NEAR(r.inletPressure, c.P1, 1.0) << c.D << " " << c.P2;
        EXPECT_EQ(r.stages, c.stages) << c.D << " " << c.P2;
        EXPECT_DOUBLE_EQ(r.compPower, c.W) << c.D << " " << c.P2;
    }
    EXPECT_DOUBLE_EQ(ComputePipeline(250, 0, 293, 200, 0.01, 5000).inletPressure, 5000000);
}

// An inlet pressure whose 4-byte field holds it just above a limit, while
// the file carries it at the limit, compresses in the stages of the limit,
// so the case read back (which works it out again and files the same) has
// the same power. Without friction the inlet pressure is the delivery
// pressure: 5000.0005 kPa is 5000000.5 Pa, held as it is, filed "5000000";
// 500.00003125 kPa is 500000.03125 Pa, filed "500000". The inlet pressure
// is kept as held. Powers by hand, flow 1e7 / 31536000 kg/s:
//   5 MPa, 2 stages: 2 x q x 4124 x 293 x 3.5 x (50^(1/7) - 1) W = 2008.04 kWe;
//   0.5 MPa, 1 stage: q x 4124 x 293 x 3.5 x (5^(1/3.5) - 1) W = 782.94 kWe;
//   5.000001 MPa, 3 stages: 3 x q x ... x (50.00001^(1/10.5) - 1) = 1816.32 kWe.
TEST(Pipeline, AnInletPressureFiledAtALimitTakesTheStagesOfTheLimit) {
    struct C { double P2; double held; int stages; double W; } cases[] = {
        {5000.0005, 5000000.5, 2, 2008.04},
        {500.00003125, 500000.03, 1, 782.94},
        {5000.001, 5000001, 3, 1816.32},  // beyond the limit in the file too
    };
    for (const auto& c : cases) {
        const PipelineResult r = ComputePipeline(250, 1e7, 293, 200, 0, c.P2);
        ASSERT_EQ(r.status, PipelineStatus::Computed);
        EXPECT_DOUBLE_EQ(r.inletPressure, c.held) << c.P2;
        EXPECT_EQ(r.stages, c.stages) << c.P2;
        EXPECT_DOUBLE_EQ(r.compPower, c.W) << c.P2;
    }
}

TEST(Pipeline, ZeroDiameterAsksForItAndWritesNothing) {
    test::ScriptedPrompter p;
    double p1 = 7, w = 8;
    EXPECT_FALSE(CalcPipelineInletPressureAndPower(0, 1e7, 293, 200, 0.01, 5000, p1, w, p));
    EXPECT_EQ(p1, 7);
    EXPECT_EQ(w, 8);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].text, "You have to enter pipe diameter.\rPlease enter all parameters");
    EXPECT_EQ(p.messages[0].title, "Enter all parameters");
    EXPECT_EQ(p.messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(p.messages[0].buttons, MsgButtons::Ok);
}

// Input with no real answer is refused with a message, and nothing stored.
TEST(Pipeline, NoRealAnswerIsRefused) {
    struct C { double D, Q, T, L, f, P2; } cases[] = {
        {250, 1e7, 293, 200, -10, 100},     // negative term under the root
        {250, 1e7, -293, 200, 0.01, 10},    // likewise, through the temperature
        {-250, 1e7, 293, 200, 0.01, 5000},  // negative diameter
        {250, -1e7, 293, 200, 0.01, 5000},  // negative flow
        {1e-300, 1e7, 293, 200, 0.01, 5000},  // a diameter so small the flow term is infinite
        {250, 1e7, 293, 200, 0.01, 1e300},  // an inlet pressure beyond a 4-byte real
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComputePipeline(c.D, c.Q, c.T, c.L, c.f, c.P2).status, PipelineStatus::Invalid);
        test::ScriptedPrompter p;
        double p1 = 7, w = 8;
        EXPECT_FALSE(CalcPipelineInletPressureAndPower(c.D, c.Q, c.T, c.L, c.f, c.P2, p1, w, p));
        EXPECT_EQ(p1, 7);
        EXPECT_EQ(w, 8);
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].title, "Invalid parameters");
    }
}

// The case-model use converts the held units (m, Pa) into those of the
// calculation (mm, km, kPa) and stores into the H2T's fields.
TEST(Pipeline, OfTheCase) {
    auto m = std::make_unique<CaseModel>();
    TechDetH2T& t = m->techH2T;
    t.PipeDiameter = 0.25f;
    t.Distance = 200000;
    t.GasTemp = 293;
    t.FrictionFactor = 0.01f;
    t.DeliveryPressure = 5000000;
    m->techZ2IZ.RatedAnnualProd = 1e7f;
    test::ScriptedPrompter p;
    ASSERT_TRUE(CalcPipelineParamsOfCase(*m, p));
    EXPECT_NEAR(t.InletPressure, 5000316, 1);
    EXPECT_FLOAT_EQ(t.CompPower, 1816.36f);
    EXPECT_TRUE(p.messages.empty());

    t.PipeDiameter = 0;
    t.InletPressure = 1;
    t.CompPower = 2;
    EXPECT_FALSE(CalcPipelineParamsOfCase(*m, p));
    EXPECT_FLOAT_EQ(t.InletPressure, 1);
    EXPECT_FLOAT_EQ(t.CompPower, 2);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].title, "Enter all parameters");
}

}  // namespace
}  // namespace ovix
