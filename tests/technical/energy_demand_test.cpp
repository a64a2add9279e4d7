#include <cmath>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "base/numtext.h"
#include "common/scripted_prompter.h"
#include "technical/energy_demand.h"
#include "technical/thermal_split.h"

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

    // 33.3 % of 1000 kg at 100 % is 333 kg, where the 4-byte 33.3 makes 332.99999.
    z.CapacityFactor = 33.3f;
    z.RatedAnnualProd = 1000;
    ASSERT_TRUE(CalcAnnualProdZ2IZ(z));
    EXPECT_EQ(z.AnnualProd, 333.0f);

    z.CapacityFactor = 3e38f;
    z.RatedAnnualProd = 3e38f;
    EXPECT_FALSE(CalcAnnualProdZ2IZ(z));
    EXPECT_FLOAT_EQ(z.AnnualProd, 333);  // left as it was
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

// A compressor's kW are MW in thousandths of the decimal: 100.3 kW is the
// 0.1003 MW a supply of 0.1003 covers, not the 0.10030001 of the 4-byte
// 100.3 divided by 1000; 1000.4 kW is 1.0004 MW.
TEST(EnergyDemand, ACompressorsDemandIsTheDecimalOfItsPower) {
    auto m = std::make_unique<CaseModel>();
    for (float kw : {100.3f, 100.4f, 1000.4f, 228.94f, 0.1f}) {
        const float mw = static_cast<float>(leadingNumber(ordinaryText(kw)) / 1000);
        m->techH2S.StorageMethod = kCompressedGas;
        m->techH2S.CompPower = kw;
        ASSERT_TRUE(CalcEnergyDemandH2S(*m));
        EXPECT_EQ(m->techH2S.ElecDemand, mw) << kw;
        m->techH2S.StorageMethod = kLiquefaction;
        m->techH2S.LiqPower = kw;
        ASSERT_TRUE(CalcEnergyDemandH2S(*m));
        EXPECT_EQ(m->techH2S.ElecDemand, mw) << kw;
        m->techH2T.TransportType = kPipeline;
        m->techH2T.CompPower = kw;
        ASSERT_TRUE(CalcEnergyDemandH2T(*m));
        EXPECT_EQ(m->techH2T.ElecDemand, mw) << kw;
    }
    EXPECT_EQ(m->techH2S.ElecDemand, 0.0001f);
    EXPECT_NE(static_cast<float>(100.3f / 1000.0), 0.1003f) << "the 4-byte power's own quotient is a neighbour";
}

// A rating typed over the heat left, its efficiency worked out by the split,
// written as a file writes it and read back: the rating the reader works out
// from the efficiency's text. The file holds the efficiency's 4-byte text,
// or, where that gives back another rating, all 17 digits of its 8-byte
// quotient; `carried` says which.
struct ReadBack {
    float rating = 0;
    float efficiency = 0;
    bool carried = false;
};
ReadBack readBack(float P, float H, float E) {
    TechDetNPP t;
    t.ThermalPower = P;
    t.HeatForH2 = H;
    t.MaxElecGen = E;
    test::ScriptedPrompter quiet;
    SplitReactorThermalPower(P, t.HeatForH2, t.MaxElecGen, t.ThermalEff, quiet);
    const std::optional<double> carrying = EfficiencyCarryingRating(t);
    const double written = leadingNumber(carrying ? significantText(*carrying, 17) : figureText(t.ThermalEff));
    TechDetNPP back = t;
    back.MaxElecGen = -1;
    back.ThermalEff = static_cast<float>(written);
    EXPECT_TRUE(CalcMaxElecGenNPP(back, written));
    return {back.MaxElecGen, back.ThermalEff, carrying.has_value()};
}

// A figure of `digits` significant digits (1 to 7) between 10^low and 10^high.
float randomFigure(std::mt19937& g, int digits, int low, int high) {
    std::uniform_int_distribution<long> mantissa(static_cast<long>(std::pow(10, digits - 1)),
                                                 static_cast<long>(std::pow(10, digits)) - 1);
    std::uniform_int_distribution<int> exponent(low, high - 1);
    const double v = mantissa(g) * std::pow(10.0, exponent(g) - (digits - 1));
    return static_cast<float>(leadingNumber(significantText(v, digits)));
}

// 881.5049 MWe over 3000 MWth and 855.4923 over 3411.1 read back as typed,
// where the shortest decimal of their 4-byte efficiencies is 881.5048 and
// 855.4924. A sweep of random ratings of up to 7 significant digits over
// random heat left, and of ratings of 7 digits just under 1000 over about
// 3654 MWth, where the ratings lie closer together than the efficiencies a
// 4-byte field holds: every one reads back as typed, with the efficiency
// held unchanged.
TEST(DerivedValues, ATypedRatingReadsBackAsTypedAtEveryPrecision) {
    for (const auto& [P, H, E] : {std::tuple{3000.0f, 0.0f, 881.5049f}, {3411.1f, 0.0f, 855.4923f}}) {
        const ReadBack r = readBack(P, H, E);
        EXPECT_EQ(r.rating, E) << E;
        EXPECT_TRUE(r.carried) << E;
    }
    std::mt19937 g(77);
    std::uniform_int_distribution<int> digits(1, 7);
    int missed = 0, carried = 0, cases = 0;
    for (int i = 0; i < 20000; ++i) {
        const float P = randomFigure(g, digits(g), 2, 5);
        const float H = i % 3 == 0 ? 0.0f : randomFigure(g, digits(g), 0, 4);
        const float E = randomFigure(g, digits(g), -1, 4);
        if (!(P > H)) continue;
        ++cases;
        float eff = 0;
        {
            TechDetNPP t;
            t.ThermalPower = P;
            t.HeatForH2 = H;
            t.MaxElecGen = E;
            test::ScriptedPrompter quiet;
            SplitReactorThermalPower(P, t.HeatForH2, t.MaxElecGen, eff, quiet);
        }
        const ReadBack r = readBack(P, H, E);
        if (r.rating != E || r.efficiency != eff) {
            ++missed;
            ADD_FAILURE() << E << " over " << P << " - " << H << " read back as " << r.rating;
        }
        if (r.carried) ++carried;
    }
    EXPECT_GT(cases, 15000);
    EXPECT_EQ(missed, 0);
    EXPECT_GT(carried, 0) << "the 4-byte text alone misses some ratings";

    int dense = 0;
    std::uniform_int_distribution<int> tenThousandths(9000000, 9999999);
    std::uniform_int_distribution<int> tenths(0, 99);
    for (int i = 0; i < 5000; ++i) {
        const float E = static_cast<float>(leadingNumber(significantText(tenThousandths(g) / 10000.0, 7)));
        const float P = static_cast<float>(leadingNumber(significantText(3650 + tenths(g) / 10.0, 7)));
        const ReadBack r = readBack(P, 0, E);
        if (r.rating != E) ADD_FAILURE() << E << " over " << P << " read back as " << r.rating;
        if (r.carried) ++dense;
    }
    EXPECT_GT(dense, 100) << "two ratings share one 4-byte efficiency there";
}

}  // namespace
}  // namespace ovix
