#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "files/cost_gen_section.h"
#include "files/section_test_util.h"
#include "files/tech_details_section.h"
#include "technical/thermal_split.h"

namespace ovix {
namespace {

std::string written(const CaseModel& m, Facility f) {
    SectionWriter w;
    WriteTechDetSection(w, m, f);
    return w.bytes();
}

void fillNPP(CaseModel& m) {
    TechDetNPP& t = m.techNPP;
    t.ReactorType = "PWR";
    t.ReactorClass = "Large";
    t.Units = 2;
    t.ThermalPower = 3000;
    t.ThermalEff = 0.33f;
    t.CapacityFactor = 0.9f;
    t.AvailFactor = 0.95f;
    t.HeatForH2 = 500;
    t.ElecToGrid = 600;
    t.DesalWater = 1000;
    t.DistrictHeat = 20;
    t.IndustrialHeat = 30;
    t.Applications[kElec] = 1;
    t.Applications[kDesal] = 1;
    t.Applications[kDistHeat] = 0;
    t.Applications[kIndHeat] = 0;
}

void fillZ2IZ(CaseModel& m) {
    TechDetZ2IZ& t = m.techZ2IZ;
    t.Units = 3;
    t.Location = kAwayFromNPP;
    t.ProcessHeat = 50;
    t.ProcessElec = 12;
    t.CapacityFactor = 90;
    t.ProcessEff = 0.45f;
    t.AvailFactor = 100;
    t.Reserved = 4;
    t.RatedAnnualProd = 1000000;
}

// An NPP of 3000 MWth giving 500 MWth to hydrogen at 0.33 efficiency reads
// back with 825 MWe; the utility flags stand on one line joined by blanks.
TEST(TechDetSection, NPPLayoutAndDerivedGeneration) {
    auto src = std::make_unique<CaseModel>();
    fillNPP(*src);
    const std::string bytes = written(*src, Facility::NPP);
    EXPECT_EQ(test::lineCount(bytes), 6);
    EXPECT_NE(bytes.find("PWR\r\nLarge\r\n 2 \r\n"), std::string::npos);
    // Each flag is a number (sign place, digit, blank); five blanks join it to the next.
    const std::string flags = "\r\n 1 " "     " " 1 " "     " " 0 " "     " " 0 \r\n";
    EXPECT_EQ(bytes.substr(bytes.size() - flags.size()), flags);

    auto m = std::make_unique<CaseModel>();
    m->techNPP.ThermalEff = 0.5f;
    SectionReader r(bytes);
    ASSERT_TRUE(ReadTechDetSection(r, *m, Facility::NPP));
    EXPECT_FLOAT_EQ(m->techNPP.MaxElecGen, 825);
    EXPECT_TRUE(m->stored[Facility::NPP].TechDet);
    TechDetNPP expected = src->techNPP;
    expected.MaxElecGen = m->techNPP.MaxElecGen;
    EXPECT_EQ(m->techNPP, expected);
    EXPECT_TRUE(r.atEnd());
}

// A rating typed over the heat left for it holds the exact quotient as its
// efficiency; written and read back (by a case file or a library entry, one
// writer and reader) the rating is the rating typed and the efficiency the
// one held. 500 MWe over 3000 - 150 MWth is 17.5438596 %, which the file
// kept as 17.54 % would read back as 0.1754 x 2850 = 499.89 MWe. Every
// rating of 0.1 to 3000 MWe in steps of 0.1 over 2850 MWth is swept too: a
// 4-byte quotient times the heat left misses the rating one time in four.
TEST(TechDetSection, ATypedRatingIsTheRatingReadBack) {
    // One pair of cases for the whole sweep: a case is large, and the
    // section touches only the NPP's technical details.
    auto src = std::make_unique<CaseModel>();
    fillNPP(*src);
    auto back = std::make_unique<CaseModel>();
    auto roundTrip = [&](float P, float H, float E) {
        TechDetNPP& t = src->techNPP;
        t.ThermalPower = P;
        t.HeatForH2 = H;
        t.MaxElecGen = E;
        test::ScriptedPrompter quiet;
        SplitReactorThermalPower(P, t.HeatForH2, t.MaxElecGen, t.ThermalEff, quiet);
        back->techNPP = TechDetNPP{};
        SectionReader r(written(*src, Facility::NPP));
        EXPECT_TRUE(ReadTechDetSection(r, *back, Facility::NPP));
        return std::pair{back->techNPP.MaxElecGen == E && back->techNPP.ThermalEff == t.ThermalEff,
                         back->techNPP.MaxElecGen};
    };
    struct C { float P, H, E; } cases[] = {{3000, 150, 500}, {3000, 150, 1000}, {3000, 150, 500.1f},
                                           {1000, 0, 333.45f}, {3411.1f, 0, 1234.567f}, {3000, 150, 940.5f},
                                           // whose 4-byte efficiencies give 881.5048 and 855.4924
                                           {3000, 0, 881.5049f}, {3411.1f, 0, 855.4923f}};
    for (const C& c : cases) {
        const auto [same, read] = roundTrip(c.P, c.H, c.E);
        EXPECT_TRUE(same) << c.P << " " << c.H << " " << c.E << " read back as " << read;
    }
    int missed = 0;
    for (int tenths = 1; tenths <= 30000; ++tenths)
        if (!roundTrip(3000, 150, static_cast<float>(tenths / 10.0)).first) ++missed;
    EXPECT_EQ(missed, 0);
}

// The efficiency is written as its 4-byte text where that gives the rating
// back, as every file before did; 881.5049 MWe over 3000 MWth, whose 4-byte
// efficiency another rating shares, has its quotient written to all 17
// digits, which a reader of 4 bytes reads as the same efficiency.
TEST(TechDetSection, AnEfficiencySharedByTwoRatingsIsWrittenToAllItsDigits) {
    auto m = std::make_unique<CaseModel>();
    fillNPP(*m);
    TechDetNPP& t = m->techNPP;
    t.HeatForH2 = 0;
    struct C { float E; const char* text; } cases[] = {{990, " 0.33 "}, {881.5049f, " 0.2938349666666667 "}};
    for (const C& c : cases) {
        t.MaxElecGen = c.E;
        test::ScriptedPrompter quiet;
        SplitReactorThermalPower(t.ThermalPower, t.HeatForH2, t.MaxElecGen, t.ThermalEff, quiet);
        const std::string bytes = written(*m, Facility::NPP);
        EXPECT_NE(bytes.find(c.text), std::string::npos) << ::testing::PrintToString(bytes);
        SectionReader r(bytes);
        auto back = std::make_unique<CaseModel>();
        ASSERT_TRUE(ReadTechDetSection(r, *back, Facility::NPP));
        EXPECT_EQ(back->techNPP.ThermalEff, t.ThermalEff);
        EXPECT_EQ(back->techNPP.MaxElecGen, c.E);
    }
    // A long efficiency no rating of up to 9 digits gives, as a hand may
    // type it into a file, is read as its 4-byte efficiency: 1000 MWe.
    const std::string bytes = written(*m, Facility::NPP);
    const std::size_t at = bytes.find(" 0.2938349666666667 ");
    ASSERT_NE(at, std::string::npos);
    std::string typed = bytes;
    typed.replace(at, 20, " 0.33333333333 ");
    SectionReader r(typed);
    auto back = std::make_unique<CaseModel>();
    ASSERT_TRUE(ReadTechDetSection(r, *back, Facility::NPP));
    EXPECT_EQ(back->techNPP.MaxElecGen, 1000.0f);
}

// The thermal rating and the heat for hydrogen are written so that they read
// back as the figures held, as the efficiency judged on the heat they leave
// is: 3000 and 500 as every file wrote them ("3000", "500" at 7 digits), but
// 642.8050348 typed (held as 642.80505, which "642.8051" would read back as
// 642.8051) and 237.54248317 (held as 237.54248, not "237.5425") with the
// shortest digits that give them back; the rating of all the heat left
// (480.070068, 100 % of 642.80505 - 162.735 in 4 bytes) reads back with its
// efficiency.
TEST(TechDetSection, TheRatingsTheEfficiencyIsJudgedOnReadBackAsHeld) {
    auto m = std::make_unique<CaseModel>();
    fillNPP(*m);
    const std::string plain = written(*m, Facility::NPP);
    EXPECT_NE(plain.find(" 3000 "), std::string::npos) << ::testing::PrintToString(plain);
    EXPECT_NE(plain.find(" 500 \r\n"), std::string::npos) << ::testing::PrintToString(plain);

    struct C {
        float P, H, E;
        const char *thermalText, *heatText;
    } cases[] = {{642.8050348f, 162.735f, 480.070068f, " 642.80505 ", " 162.735 \r\n"},
                 {1823.14311846f, 237.54248317f, 1585.60071f, " 1823.1431 ", " 237.54248 \r\n"}};
    for (const C& c : cases) {
        TechDetNPP& t = m->techNPP;
        t.ThermalPower = c.P;
        t.HeatForH2 = c.H;
        t.MaxElecGen = c.E;
        test::ScriptedPrompter quiet;
        SplitReactorThermalPower(t.ThermalPower, t.HeatForH2, t.MaxElecGen, t.ThermalEff, quiet);
        EXPECT_EQ(t.ThermalEff, 1.0f) << c.E;
        const std::string bytes = written(*m, Facility::NPP);
        EXPECT_NE(bytes.find(c.thermalText), std::string::npos) << ::testing::PrintToString(bytes);
        EXPECT_NE(bytes.find(c.heatText), std::string::npos) << ::testing::PrintToString(bytes);
        SectionReader r(bytes);
        auto back = std::make_unique<CaseModel>();
        ASSERT_TRUE(ReadTechDetSection(r, *back, Facility::NPP));
        EXPECT_EQ(back->techNPP.ThermalPower, c.P);
        EXPECT_EQ(back->techNPP.HeatForH2, c.H);
        EXPECT_EQ(back->techNPP.MaxElecGen, c.E);
        EXPECT_EQ(back->techNPP.ThermalEff, 1.0f);
    }
}

// Rated 1,000,000 kg a year at 90 % capacity and 100 % availability: 900,000.
TEST(TechDetSection, Z2IZDerivesProductionDemandAndTheStorageLocation) {
    auto src = std::make_unique<CaseModel>();
    fillZ2IZ(*src);
    const std::string bytes = written(*src, Facility::Z2IZ);
    EXPECT_EQ(bytes.substr(0, 14), " 3 \r\n 1 \r\n 50 ");
    EXPECT_EQ(test::lineCount(bytes), 5);

    auto m = std::make_unique<CaseModel>();
    SectionReader r(bytes);
    ASSERT_TRUE(ReadTechDetSection(r, *m, Facility::Z2IZ));
    const TechDetZ2IZ& t = m->techZ2IZ;
    EXPECT_FLOAT_EQ(t.AnnualProd, 900000);
    EXPECT_FLOAT_EQ(t.HeatDemand, 50);
    EXPECT_FLOAT_EQ(t.ElecDemand, 12);
    EXPECT_EQ(t.Location, kAwayFromNPP);
    EXPECT_EQ(t.Reserved, 4);
    EXPECT_FLOAT_EQ(t.ProcessEff, 0.45f);
    EXPECT_EQ(m->techH2S.Location, kAwayFromNPP);
    EXPECT_TRUE(m->stored[Facility::Z2IZ].TechDet);

    // A later co-located Z2IZ takes its storage back to the NPP too.
    src->techZ2IZ.Location = kCoLocated;
    SectionReader r2(written(*src, Facility::Z2IZ));
    ASSERT_TRUE(ReadTechDetSection(r2, *m, Facility::Z2IZ));
    EXPECT_EQ(m->techH2S.Location, kCoLocated);
}

// Liquefaction with the built-in formulation: two option lines and four value
// lines; the reader recomputes the storage values (876,000 kg a year, 168 h,
// 9.9 kWh/kg, 626 L/kg, 1 % a day).
TEST(TechDetSection, H2SBuiltInValuesAreRecomputed) {
    auto src = std::make_unique<CaseModel>();
    TechDetH2S& s = src->techH2S;
    s.StorageMethod = kLiquefaction;
    s.ParamOption = 0;
    s.StoragePeriod = 168;
    s.LiqEnergy = 9.9f;
    s.CoolWaterPerKg = 626;
    s.BoilOffRate = 0.01f;
    const std::string bytes = written(*src, Facility::H2S);
    EXPECT_EQ(bytes, " 1 \r\n 0 \r\n 168 \r\n 9.9 \r\n 626 \r\n 0.01 \r\n");

    auto m = std::make_unique<CaseModel>();
    m->techZ2IZ.RatedAnnualProd = 876000;
    m->techH2S.StorageCapacity = 1;
    SectionReader r(bytes);
    ASSERT_TRUE(ReadTechDetSection(r, *m, Facility::H2S));
    EXPECT_FLOAT_EQ(m->techH2S.StorageCapacity, 17935.78f);
    EXPECT_FLOAT_EQ(m->techH2S.LiqPower, 1056.93f);
    EXPECT_FLOAT_EQ(m->techH2S.CoolWaterFlow, 66832.15f);
    EXPECT_FLOAT_EQ(m->techH2S.ElecDemand, 1.05693f);
    EXPECT_FLOAT_EQ(m->techH2S.HeatDemand, 0);
    EXPECT_TRUE(m->stored[Facility::H2S].TechDet);
}

TEST(TechDetSection, H2SUserValuesStayAsRead) {
    struct C { int method; const char* bytes; float capacity, power, cooling, heatPower; } cases[] = {
        {kCompressedGas, " 0 \r\n 1 \r\n 5000 \r\n 120.5 \r\n 2700 \r\n", 5000, 120.5f, 2700, 0},
        {kLiquefaction, " 1 \r\n 1 \r\n 6000 \r\n 900 \r\n 50000 \r\n", 6000, 900, 50000, 0},
        {kMetalHydrides, " 2 \r\n 1 \r\n 7000 \r\n 21000 \r\n 640 \r\n", 7000, 0, 21000, 640},
    };
    for (const auto& c : cases) {
        auto m = std::make_unique<CaseModel>();
        m->techZ2IZ.RatedAnnualProd = 876000;
        m->techH2S.StoragePeriod = 168;
        SectionReader r(c.bytes);
        ASSERT_TRUE(ReadTechDetSection(r, *m, Facility::H2S)) << c.method;
        const TechDetH2S& s = m->techH2S;
        EXPECT_FLOAT_EQ(s.StorageCapacity, c.capacity);
        EXPECT_FLOAT_EQ(c.method == kLiquefaction ? s.LiqPower : s.CompPower, c.power);
        EXPECT_FLOAT_EQ(s.CoolWaterFlow, c.cooling);
        EXPECT_FLOAT_EQ(s.HydrideHeatPower, c.heatPower);
        EXPECT_TRUE(r.atEnd());
        auto again = std::make_unique<CaseModel>();
        *again = *m;
        EXPECT_EQ(written(*again, Facility::H2S), c.bytes);
    }
}

// The writer writes an unknown method or option as its two lines and
// nothing more, which no screen leaves; the reader takes such a file for a
// damaged one: a read error, the flag not set, nothing after it taken.
TEST(TechDetSection, UnknownStorageMethodOrOptionIsAReadError) {
    for (auto [method, option] : {std::pair{7, 0}, std::pair{0, 2}, std::pair{-1, 1}}) {
        auto src = std::make_unique<CaseModel>();
        src->techH2S.StorageMethod = method;
        src->techH2S.ParamOption = option;
        SectionWriter w;
        WriteTechDetSection(w, *src, Facility::H2S);
        EXPECT_EQ(test::lineCount(w.bytes()), 2);
        auto m = std::make_unique<CaseModel>();
        m->techH2S.StorageMethod = kLiquefaction;
        m->techH2S.StorageCapacity = 5;
        SectionReader r(w.bytes());
        EXPECT_FALSE(ReadTechDetSection(r, *m, Facility::H2S));
        EXPECT_FALSE(m->stored[Facility::H2S].TechDet);
        EXPECT_EQ(m->techH2S.StorageMethod, kLiquefaction);
        EXPECT_FLOAT_EQ(m->techH2S.StorageCapacity, 5);
    }
}

// The pipeline values are stored as read (nothing recomputed); a vehicle
// section leaves the pipeline fields alone and has no electricity demand.
TEST(TechDetSection, H2TPipelineAndVehicle) {
    auto src = std::make_unique<CaseModel>();
    SetDefaultTechDet(*src, Facility::H2T);
    src->techH2T.InletPressure = 5000316;
    src->techH2T.CompPower = 1816.36f;
    const std::string pipe = written(*src, Facility::H2T);
    EXPECT_EQ(pipe, " 0 \r\n 0 \r\n 200000 \r\n 0.25 \r\n 0.01 \r\n 293 \r\n 5000000 \r\n 5000316 \r\n 1816.36 \r\n");
    auto m = std::make_unique<CaseModel>();
    SectionReader r(pipe);
    ASSERT_TRUE(ReadTechDetSection(r, *m, Facility::H2T));
    EXPECT_FLOAT_EQ(m->techH2T.InletPressure, 5000316);
    EXPECT_FLOAT_EQ(m->techH2T.ElecDemand, 1.81636f);

    src->techH2T.TransportType = kVehicle;
    src->techH2T.Distance = 150000;
    const std::string vehicle = written(*src, Facility::H2T);
    EXPECT_EQ(vehicle, " 1 \r\n 150000 \r\n 181 \r\n 40 \r\n 4 \r\n 2 \r\n");
    TechDetH2T before = m->techH2T;
    SectionReader r2(vehicle);
    ASSERT_TRUE(ReadTechDetSection(r2, *m, Facility::H2T));
    const TechDetH2T& t = m->techH2T;
    EXPECT_FLOAT_EQ(t.ElecDemand, 0);
    EXPECT_FLOAT_EQ(t.Distance, 150000);
    EXPECT_EQ(t.ParamOption, before.ParamOption);
    EXPECT_FLOAT_EQ(t.PipeDiameter, before.PipeDiameter);
    EXPECT_FLOAT_EQ(t.InletPressure, before.InletPressure);
    EXPECT_FLOAT_EQ(t.CompPower, before.CompPower);

    src->techH2T.TransportType = 5;
    EXPECT_EQ(written(*src, Facility::H2T), " 5 \r\n");
}

// All four sections written one after another and read back in the same
// order: each reads completely and the next starts at its own first line.
TEST(TechDetSection, RoundTripOfAllFourInSequence) {
    auto src = std::make_unique<CaseModel>();
    fillNPP(*src);
    fillZ2IZ(*src);
    SetDefaultTechDet(*src, Facility::H2S);
    SetDefaultTechDet(*src, Facility::H2T);
    src->techH2T.TransportType = kVehicle;
    src->gen.DiscRate = 0.07f;
    SectionWriter w;
    for (Facility f : kAllFacilities) WriteTechDetSection(w, *src, f);
    WriteCostGenSection(w, *src);

    auto m = std::make_unique<CaseModel>();
    SectionReader r(w.bytes());
    for (Facility f : kAllFacilities) ASSERT_TRUE(ReadTechDetSection(r, *m, f)) << tag(f);
    EXPECT_EQ(m->techNPP.ReactorClass, "Large");
    EXPECT_FLOAT_EQ(m->techZ2IZ.RatedAnnualProd, 1000000);
    // 168 h at 20 MPa from 1,000,000 kg a year: 168 x 1e6 / 8760 = 19178.08 kg
    EXPECT_FLOAT_EQ(m->techH2S.StorageCapacity, 19178.08f);
    EXPECT_FLOAT_EQ(m->techH2T.VehicleCapacity, 181);
    ASSERT_TRUE(ReadCostGenSection(r, *m));
    EXPECT_FLOAT_EQ(m->gen.DiscRate, 0.07f);
    EXPECT_TRUE(r.atEnd());
}

// Cut anywhere before its last field, every section stops with its flag
// unset and none of its derivations made.
TEST(TechDetSection, TruncatedStopsWithoutFlagOrDerivations) {
    auto src = std::make_unique<CaseModel>();
    fillNPP(*src);
    fillZ2IZ(*src);
    SetDefaultTechDet(*src, Facility::H2S);
    SetDefaultTechDet(*src, Facility::H2T);
    for (Facility f : kAllFacilities) {
        const std::string bytes = written(*src, f);
        const std::size_t lastLine = test::lastLineStart(bytes);
        for (std::size_t cut = 0; cut <= lastLine; ++cut) {
            auto m = std::make_unique<CaseModel>();
            m->techNPP.MaxElecGen = -1;
            m->techZ2IZ.AnnualProd = -1;
            m->techH2S.ElecDemand = -1;
            m->techH2T.ElecDemand = -1;
            SectionReader r(bytes.substr(0, cut));
            EXPECT_FALSE(ReadTechDetSection(r, *m, f)) << tag(f) << " cut at " << cut;
            EXPECT_FALSE(m->stored[f].TechDet);
            EXPECT_EQ(m->techNPP.MaxElecGen, -1);
            EXPECT_EQ(m->techZ2IZ.AnnualProd, -1);
            EXPECT_EQ(m->techH2S.ElecDemand, -1);
            EXPECT_EQ(m->techH2T.ElecDemand, -1);
        }
    }
}

// Values no target can hold are read errors, never stored as non-numbers.
TEST(TechDetSection, OverlongValuesAreReadErrors) {
    struct C { Facility f; const char* bytes; } cases[] = {
        {Facility::Z2IZ, " 1E+12 \r\n 0 \r\n 1 1 90 0 100 \r\n 0 \r\n 1000 \r\n"},
        {Facility::NPP, "A\r\nB\r\n 1 \r\n 1E+39 0.3 0.9 1 0 \r\n 0 0 0 0 \r\n 1 1 0 0 \r\n"},
        {Facility::Z2IZ, " 1 \r\n 0 \r\n 1 1 3E+38 0 3E+38 \r\n 0 \r\n 3E+38 \r\n"},  // production beyond a 4-byte real
    };
    for (const auto& c : cases) {
        auto m = std::make_unique<CaseModel>();
        SectionReader r(c.bytes);
        EXPECT_FALSE(ReadTechDetSection(r, *m, c.f)) << c.bytes;
        EXPECT_FALSE(m->stored[c.f].TechDet);
        EXPECT_TRUE(std::isfinite(m->techZ2IZ.AnnualProd));
    }
}

TEST(TechDetDefaults, ValuesOfANewFacility) {
    auto m = std::make_unique<CaseModel>();
    fillNPP(*m);
    fillZ2IZ(*m);
    m->techH2S.Location = kAwayFromNPP;
    m->stored[Facility::NPP].TechDet = true;
    for (Facility f : kAllFacilities) SetDefaultTechDet(*m, f);

    const TechDetNPP& n = m->techNPP;
    EXPECT_EQ(n.ReactorType, "General");
    EXPECT_EQ(n.ReactorClass, "General");
    EXPECT_EQ(n.Units, 1);
    EXPECT_FLOAT_EQ(n.CapacityFactor, 0.9f);
    EXPECT_FLOAT_EQ(n.AvailFactor, 1);
    for (float v : {n.ThermalPower, n.HeatForH2, n.MaxElecGen, n.ElecToGrid, n.DesalWater, n.DistrictHeat,
                    n.IndustrialHeat})
        EXPECT_EQ(v, 0);
    for (Utility u : kAllUtilities) EXPECT_EQ(n.Applications[u], 0);
    EXPECT_FLOAT_EQ(n.ThermalEff, 0.33f);  // kept

    const TechDetZ2IZ& z = m->techZ2IZ;
    EXPECT_EQ(z.Units, 1);
    EXPECT_EQ(z.Location, kCoLocated);
    EXPECT_EQ(m->techH2S.Location, kCoLocated);
    EXPECT_FLOAT_EQ(z.CapacityFactor, 90);
    EXPECT_FLOAT_EQ(z.AvailFactor, 100);
    for (float v : {z.ProcessHeat, z.ProcessElec, z.AddElec, z.RatedAnnualProd}) EXPECT_EQ(v, 0);
    EXPECT_EQ(z.Reserved, 0);
    EXPECT_FLOAT_EQ(z.ProcessEff, 0.45f);  // kept

    const TechDetH2S& s = m->techH2S;
    EXPECT_EQ(s.StorageMethod, kCompressedGas);
    EXPECT_EQ(s.ParamOption, 0);
    EXPECT_FLOAT_EQ(s.StoragePeriod, 168);
    EXPECT_FLOAT_EQ(s.CompPressure, 2e7f);
    EXPECT_FLOAT_EQ(s.LiqEnergy, 10);
    EXPECT_FLOAT_EQ(s.BoilOffRate, 0.001f);
    EXPECT_FLOAT_EQ(s.HydrideHeat, 23260);
    EXPECT_FLOAT_EQ(s.CoolWaterLiqDef, 626);
    EXPECT_FLOAT_EQ(s.CoolWaterHydDef, 209);
    for (float v : {s.CoolWaterPerKg, s.CoolWaterFlow, s.LiqPower, s.HydrideHeatPower}) EXPECT_EQ(v, 0);

    const TechDetH2T& t = m->techH2T;
    EXPECT_EQ(t.TransportType, kPipeline);
    EXPECT_EQ(t.ParamOption, 0);
    EXPECT_FLOAT_EQ(t.Distance, 200000);
    EXPECT_FLOAT_EQ(t.PipeDiameter, 0.25f);
    EXPECT_FLOAT_EQ(t.FrictionFactor, 0.01f);
    EXPECT_FLOAT_EQ(t.GasTemp, 293);
    EXPECT_FLOAT_EQ(t.DeliveryPressure, 5e6f);
    EXPECT_FLOAT_EQ(t.InletPressure, 5e6f);
    EXPECT_FLOAT_EQ(t.CompPower, 0);
    EXPECT_FLOAT_EQ(t.VehicleCapacity, 181);
    EXPECT_FLOAT_EQ(t.VehicleSpeed, 40);
    EXPECT_FLOAT_EQ(t.VehicleMileage, 4);
    EXPECT_FLOAT_EQ(t.LoadTime, 2);

    EXPECT_TRUE(m->stored[Facility::NPP].TechDet);  // defaults never touch the flags
    EXPECT_FALSE(m->stored[Facility::H2S].TechDet);
}

}  // namespace
}  // namespace ovix
