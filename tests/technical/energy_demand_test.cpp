#include <memory>

#include <gtest/gtest.h>

#include "technical/energy_demand.h"

namespace ovix {
namespace {

TEST(DerivedValues, MaxElecGenAndAnnualProduction) {
    TechDetNPP npp;
    npp.ThermalPower = 3000;
    npp.HeatForH2 = 500;
    npp.ThermalEff = 0.33f;
    ASSERT_TRUE(CalcMaxElecGenNPP(npp));
    EXPECT_FLOAT_EQ(npp.MaxElecGen, 825);  // (3000 - 500) x 0.33

    TechDetZ2IZ z;
    z.CapacityFactor = 90;
    z.AvailFactor = 100;
    z.RatedAnnualProd = 1000000;
    ASSERT_TRUE(CalcAnnualProdZ2IZ(z));
    EXPECT_FLOAT_EQ(z.AnnualProd, 900000);  // 90 % x 100 % of 1,000,000 kg

    z.CapacityFactor = 3e38f;
    z.RatedAnnualProd = 3e38f;
    EXPECT_FALSE(CalcAnnualProdZ2IZ(z));
    EXPECT_FLOAT_EQ(z.AnnualProd, 900000);  // left as it was
}

TEST(EnergyDemand, PerUnitOfEachFacility) {
    auto m = std::make_unique<CaseModel>();
    m->techZ2IZ.ProcessHeat = 50;
    m->techZ2IZ.ProcessElec = 12;
    m->techZ2IZ.AddElec = 3;
    m->techZ2IZ.Units = 2;
    ASSERT_TRUE(CalcEnergyDemandZ2IZ(*m));
    EXPECT_FLOAT_EQ(m->techZ2IZ.HeatDemand, 50);  // per unit: the unit count is the callers'
    EXPECT_FLOAT_EQ(m->techZ2IZ.ElecDemand, 15);

    struct S { int method; float expHeat, expElec; } storage[] = {
        {kCompressedGas, 0, 0.22894f}, {kLiquefaction, 0, 1.05693f}, {kMetalHydrides, 0.64611f, 0}, {5, 0, 0},
    };
    for (const auto& s : storage) {
        TechDetH2S& t = m->techH2S;
        t.StorageMethod = s.method;
        t.CompPower = 228.94f;
        t.LiqPower = 1056.93f;
        t.HydrideHeatPower = 646.11f;
        t.HeatDemand = t.ElecDemand = 9;
        ASSERT_TRUE(CalcEnergyDemandH2S(*m));
        EXPECT_FLOAT_EQ(t.HeatDemand, s.expHeat) << s.method;
        EXPECT_FLOAT_EQ(t.ElecDemand, s.expElec) << s.method;
    }

    struct T { int type; float expElec; } transport[] = {{kPipeline, 1.81636f}, {kVehicle, 0}, {2, 0}};
    for (const auto& s : transport) {
        TechDetH2T& t = m->techH2T;
        t.TransportType = s.type;
        t.CompPower = 1816.36f;
        t.HeatDemand = 9;
        ASSERT_TRUE(CalcEnergyDemandH2T(*m));
        EXPECT_FLOAT_EQ(t.ElecDemand, s.expElec) << s.type;
        EXPECT_FLOAT_EQ(t.HeatDemand, 0);
    }
}

}  // namespace
}  // namespace ovix
