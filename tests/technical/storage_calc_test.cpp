#include <memory>

#include <gtest/gtest.h>

#include "technical/storage_calc.h"

namespace ovix {
namespace {

// The worked examples: a hydrogen flow of 876,000 kg per year (100 kg per
// hour) stored for 168 hours.
constexpr double kFlow = 876000;
constexpr double kPeriod = 168;

StorageInputs inputs(int method) {
    StorageInputs in;
    in.method = method;
    in.hydrogenFlow = kFlow;
    in.storagePeriod = kPeriod;
    return in;
}

struct GasCase { double mpa; int stages; double pressureUsed, power, cooling; };
const GasCase kGasCases[] = {
    {20, 3, 2e7, 228.94, 5203.18},
    {5, 2, 5e6, 174.1, 3956.82},      // 5 MPa exactly takes 2 stages
    {5.0000001, 2, 5e6, 174.1, 3956.82},  // held in 4 bytes as 5 MPa, so taken as 5 MPa
    // Held as 5000000.5 Pa and kept so, but filed as 5000000: sized as
    // filed, with the 2 stages of 5 MPa.
    {5.0000003, 2, 5000000.5, 174.1, 3956.82},
    // 290 x 4124 x 3.5 x 3 x 100/3600 x (50.00001^(1/10.5) - 1) W = 157.48 kWe;
    // x 50 / 2.2 = 3579.09 L/h.
    {5.000001, 3, 5000001, 157.48, 3579.09},
    {0.5, 1, 5e5, 67.88, 1542.73},    // 0.5 MPa exactly takes 1
    // Held as 500000.03125 Pa (the decimal 500000.03), filed as 500000:
    // the 1 stage of 0.5 MPa.
    {0.50000003125, 1, 500000.03, 67.88, 1542.73},
    {0.05, 1, 1e5, 0, 0},             // raised to 0.1 MPa: nothing to compress
    {0, 1, 1e5, 0, 0},
};

TEST(StorageCore, CompressedGas) {
    for (const auto& c : kGasCases) {
        StorageInputs in = inputs(kCompressedGas);
        in.compPressure = c.mpa * 1e6;
        const StorageResults r = ComputeStorage(in);
        ASSERT_EQ(r.status, StorageStatus::Computed);
        EXPECT_EQ(r.stages, c.stages) << c.mpa;
        EXPECT_DOUBLE_EQ(r.compPressure, c.pressureUsed) << c.mpa;
        EXPECT_DOUBLE_EQ(r.compPower, c.power) << c.mpa;
        EXPECT_DOUBLE_EQ(r.storageCapacity, 16800) << c.mpa;
        EXPECT_DOUBLE_EQ(r.coolWaterFlow, c.cooling) << c.mpa;
    }
}

TEST(StorageCore, LiquefactionAndMetalHydrides) {
    // 9.9 kWh/kg, 626 L/kg, 1 % a day: F = 1 + (1 - e^(-0.01/24 x 168)) = 1.06761
    StorageInputs liq = inputs(kLiquefaction);
    liq.liqEnergy = 9.9;
    liq.coolWaterPerKg = 626;
    liq.boilOffPerHour = 1.0 / 2400;  // as the screen takes 1 % per day
    StorageResults r = ComputeStorage(liq);
    ASSERT_EQ(r.status, StorageStatus::Computed);
    EXPECT_NEAR(r.liqFactor, 1.06761, 5e-6);
    EXPECT_DOUBLE_EQ(r.storageCapacity, 17935.78);
    EXPECT_DOUBLE_EQ(r.liqPower, 1056.93);
    EXPECT_DOUBLE_EQ(r.coolWaterFlow, 66832.15);

    liq.boilOffPerHour = 0;  // no boil-off: F = 1
    r = ComputeStorage(liq);
    EXPECT_DOUBLE_EQ(r.liqFactor, 1);
    EXPECT_DOUBLE_EQ(r.storageCapacity, 16800);

    StorageInputs hyd = inputs(kMetalHydrides);
    hyd.coolWaterPerKg = 209;
    hyd.hydrideHeat = 23260;
    r = ComputeStorage(hyd);
    ASSERT_EQ(r.status, StorageStatus::Computed);
    EXPECT_DOUBLE_EQ(r.storageCapacity, 16800);
    EXPECT_DOUBLE_EQ(r.coolWaterFlow, 20900);        // 100 kg/h x 209 L/kg
    EXPECT_DOUBLE_EQ(r.hydrideHeatPower, 646.11);    // 100/3600 kg/s x 23260 kJ/kg

    EXPECT_EQ(ComputeStorage(inputs(3)).status, StorageStatus::UnknownMethod);
    StorageInputs huge = inputs(kMetalHydrides);
    huge.storagePeriod = 1e300;
    EXPECT_EQ(ComputeStorage(huge).status, StorageStatus::OutOfRange);
}

class StorageModel : public ::testing::Test {
protected:
    void SetUp() override {
        m = std::make_unique<CaseModel>();
        m->techZ2IZ.RatedAnnualProd = static_cast<float>(kFlow);
        TechDetH2S& s = m->techH2S;
        s.StoragePeriod = static_cast<float>(kPeriod);
        s.LiqEnergy = 9.9f;
        s.BoilOffRate = 0.01f;
        s.HydrideHeat = 23260;
        s.CoolWaterLiqDef = 626;
        s.CoolWaterHydDef = 209;
    }
    std::unique_ptr<CaseModel> m;
};

// The results are rounded as the decimals of the figures: 438 kg a year is
// 0.05 kg an hour, and 0.7 h of it 0.035 kg, whose half goes to the even
// 0.04; so does 0.05 kg an hour at 0.7 L a kg of cooling water. The 4-byte
// 0.7 (0.69999999) made 0.0349999994 and 0.03. Typed on the screen or held
// in the case, the figures give the same.
TEST_F(StorageModel, ResultsRoundAsTheDecimalsOfTheFigures) {
    m->techZ2IZ.RatedAnnualProd = 438;
    m->techH2S.StoragePeriod = 0.7f;
    m->techH2S.CoolWaterPerKg = 0.7f;
    ASSERT_TRUE(CalcStorageParams(*m, kMetalHydrides));
    EXPECT_EQ(m->techH2S.StorageCapacity, 0.04f);
    EXPECT_EQ(m->techH2S.CoolWaterFlow, 0.04f);

    StorageInputs typed;
    typed.method = kMetalHydrides;
    typed.hydrogenFlow = 438;
    typed.storagePeriod = 0.7;
    typed.coolWaterPerKg = 0.7;
    const StorageResults r = ComputeStorage(typed);
    EXPECT_DOUBLE_EQ(r.storageCapacity, 0.04);
    EXPECT_DOUBLE_EQ(r.coolWaterFlow, 0.04);
}

TEST_F(StorageModel, CompressedGasKeepsTheRaisedPressure) {
    for (const auto& c : kGasCases) {
        m->techH2S.CompPressure = static_cast<float>(c.mpa * 1e6);
        ASSERT_TRUE(CalcStorageParams(*m, kCompressedGas));
        const TechDetH2S& s = m->techH2S;
        EXPECT_FLOAT_EQ(s.CompPressure, static_cast<float>(c.pressureUsed)) << c.mpa;
        EXPECT_FLOAT_EQ(s.CompPower, static_cast<float>(c.power)) << c.mpa;
        EXPECT_FLOAT_EQ(s.StorageCapacity, 16800) << c.mpa;
        EXPECT_FLOAT_EQ(s.CoolWaterFlow, static_cast<float>(c.cooling)) << c.mpa;
    }
}

// A boil-off of 0.01 a day gives the same figures as 1 % a day on the
// screen; a cooling water of 0 per kg is sized with the method's own
// default and stays 0, whichever method was sized before: the liquefier's
// 626 L a kg never reaches the hydride store, nor its 209 the liquefier.
TEST_F(StorageModel, LiquefactionAndHydridesTakeTheirOwnCoolingDefaults) {
    TechDetH2S& s = m->techH2S;
    for (int first : {kLiquefaction, kMetalHydrides}) {
        for (int method : {first, kLiquefaction + kMetalHydrides - first, first}) {
            ASSERT_TRUE(CalcStorageParams(*m, method));
            EXPECT_EQ(s.CoolWaterPerKg, 0.0f) << method;
            if (method == kLiquefaction) {
                EXPECT_FLOAT_EQ(s.StorageCapacity, 17935.78f);
                EXPECT_FLOAT_EQ(s.LiqPower, 1056.93f);
                EXPECT_FLOAT_EQ(s.CoolWaterFlow, 66832.15f);  // 1.06761 x 100 kg/h x 626
            } else {
                EXPECT_FLOAT_EQ(s.StorageCapacity, 16800);
                EXPECT_FLOAT_EQ(s.CoolWaterFlow, 20900);  // 100 kg/h x 209
                EXPECT_FLOAT_EQ(s.HydrideHeatPower, 646.11f);
            }
        }
    }
    EXPECT_FLOAT_EQ(s.LiqPower, 1056.93f);  // results of other methods stay

    // A figure of the user's is both methods' figure.
    s.CoolWaterPerKg = 300;
    ASSERT_TRUE(CalcStorageParams(*m, kMetalHydrides));
    EXPECT_FLOAT_EQ(s.CoolWaterFlow, 30000);
    ASSERT_TRUE(CalcStorageParams(*m, kLiquefaction));
    EXPECT_FLOAT_EQ(s.CoolWaterFlow, 32028.19f);  // 1.0676062 x 100 kg/h x 300 = 32028.185
    EXPECT_EQ(s.CoolWaterPerKg, 300.0f);
}

TEST_F(StorageModel, UnknownMethodLeavesEveryResult) {
    TechDetH2S& s = m->techH2S;
    s.StorageCapacity = 1;
    s.CompPower = 2;
    s.CoolWaterFlow = 3;
    s.LiqPower = 4;
    s.HydrideHeatPower = 5;
    s.CompPressure = 50;
    const TechDetH2S before = s;
    EXPECT_TRUE(CalcStorageParams(*m, 7));
    EXPECT_EQ(s, before);
}

// The storage draws its energy where the Z2IZ stands, both ways.
TEST_F(StorageModel, LocationFollowsTheZ2IZ) {
    for (int z2iz : {kAwayFromNPP, kCoLocated}) {
        m->techZ2IZ.Location = z2iz;
        CalcStorageParams(*m, kCompressedGas);
        EXPECT_EQ(m->techH2S.Location, z2iz);
    }
}

TEST_F(StorageModel, ResultsBeyondAFourByteRealAreNotStored) {
    m->techZ2IZ.RatedAnnualProd = 3e38f;
    m->techH2S.StoragePeriod = 3e38f;
    m->techH2S.StorageCapacity = 12;
    EXPECT_FALSE(CalcStorageParams(*m, kMetalHydrides));
    EXPECT_FLOAT_EQ(m->techH2S.StorageCapacity, 12);
}

}  // namespace
}  // namespace ovix
