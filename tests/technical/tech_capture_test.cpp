#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "energy_balance_messages.h"
#include "technical/energy_balance.h"
#include "technical/heat_balance.h"
#include "technical/pipeline_form.h"
#include "technical/storage_form.h"
#include "technical/tech_capture.h"

namespace ovix {
namespace {

using test::kElecShort;
using test::kHeatShort;

// A value column as a grid holds it: typed texts, each worth its leading number.
FormColumn column(std::initializer_list<const char*> rows) {
    FormColumn c;
    c.cells.push_back({"Value", 0});
    for (const char* t : rows) {
        const std::string s(t);
        c.cells.push_back({s, s.empty() ? 0 : std::stod(s)});
    }
    return c;
}

std::string missing(const std::string& item) {
    return "You have to enter following data:\r\rPlease enter \"" + item + "\".";
}
std::string missingOption(const std::string& item) {
    return "You have to selecte option for \"" + item + "\".\r\rPlease select your option.";
}

NppForm nppForm() {
    NppForm f;
    f.reactorType = "PWR";
    f.reactorClass = "Large";
    f.unitsText = "1";
    f.applications = {1, 0, 0, 0, 1};
    f.tech = column({"3000", "33", "940", "90", "100", "150"});
    f.revenue = column({"400", "0", "0", "0"});
    return f;
}

// A count of units is whole: a fraction is refused and the count kept.
TEST(TechCapture, NppUnitsAreWholeAndAnEmptyBoxGivesOneUnit) {
    struct C { const char* text; int units; bool warned; bool refused; } cases[] = {
        {"2.5", 7, false, true}, {"3.5", 7, false, true}, {"", 1, true, false}, {"3", 3, false, false},
        {"4.0", 4, false, false}};
    for (const C& c : cases) {
        CaseModel m;
        m.techNPP.Units = 7;
        test::ScriptedPrompter p;
        NppForm f = nppForm();
        f.unitsText = c.text;
        StoreTechDetFormNPP(f, m, p);
        EXPECT_EQ(m.techNPP.Units, c.units) << c.text;
        if (c.refused) {
            ASSERT_EQ(p.messages.size(), 1u) << c.text;
            EXPECT_EQ(p.messages[0].title, "Invalid entry");
            EXPECT_NE(p.messages[0].text.find("takes whole numbers only"), std::string::npos) << p.messages[0].text;
        } else {
            EXPECT_EQ(p.texts(), c.warned ? std::vector<std::string>{missing("number of nuclear power generating units")}
                                          : std::vector<std::string>{})
                << c.text;
        }
        EXPECT_TRUE(m.stored[Facility::NPP].TechDet);
    }
}

// Entries -> fields; the empty ones warn in row order (or not) and keep or
// zero their field as each row says.
TEST(TechCapture, NppGridRows) {
    CaseModel m;
    m.techNPP.CapacityFactor = 0.8f;
    m.techNPP.MaxElecGen = 700;
    test::ScriptedPrompter p;
    NppForm f = nppForm();
    f.tech = column({"3000", "33", "", "", "100", "150"});
    f.reactorClass = "";
    StoreTechDetFormNPP(f, m, p);
    EXPECT_EQ(p.texts(), (std::vector<std::string>{missing("reactor class"), missing("capacity factor of NPP")}));
    EXPECT_FLOAT_EQ(m.techNPP.ThermalPower, 3000);
    EXPECT_FLOAT_EQ(m.techNPP.ThermalEff, 0.33f);
    EXPECT_FLOAT_EQ(m.techNPP.MaxElecGen, 0) << "an empty electricity rating is 0 without a word";
    EXPECT_FLOAT_EQ(m.techNPP.CapacityFactor, 0.8f) << "kept";
    EXPECT_FLOAT_EQ(m.techNPP.AvailFactor, 1);
    EXPECT_FLOAT_EQ(m.techNPP.HeatForH2, 150);
    EXPECT_EQ(m.techNPP.ReactorType, "PWR");
    EXPECT_FLOAT_EQ(m.techNPP.ElecToGrid, 400);
    EXPECT_EQ(m.techNPP.Applications[1], 1);
    EXPECT_EQ(m.techNPP.Applications[2], 0);
    EXPECT_EQ(m.techNPP.Applications[5], 1);
}

TEST(TechCapture, Z2izRowsAnnualProductionAndDemand) {
    CaseModel m;
    test::ScriptedPrompter p;
    Z2izForm f;
    f.location = 1;
    f.unitsText = "2";
    f.grid = column({"1000000", "", "90", "100", "50", "", ""});
    StoreTechDetFormZ2IZ(f, m, p);
    EXPECT_EQ(p.texts(), (std::vector<std::string>{missing("maximum process electricity required for H2 generation")}));
    EXPECT_EQ(m.techZ2IZ.Location, 1);
    EXPECT_EQ(m.techH2S.Location, 1) << "the storage stands where the Z2IZ stands";
    EXPECT_FLOAT_EQ(m.techZ2IZ.AnnualProd, 900000);  // 1,000,000 x 90 % x 100 %
    EXPECT_FLOAT_EQ(m.techZ2IZ.HeatDemand, 50) << "per unit";
    EXPECT_FLOAT_EQ(m.techZ2IZ.ElecDemand, 0);
    EXPECT_TRUE(m.stored[Facility::Z2IZ].TechDet);

    // No location chosen: warned, both locations kept.
    test::ScriptedPrompter q;
    f.location.reset();
    m.techZ2IZ.Location = m.techH2S.Location = 0;
    StoreTechDetFormZ2IZ(f, m, q);
    EXPECT_EQ(q.texts().front(), missingOption("location of Z2IZ"));
    EXPECT_EQ(m.techZ2IZ.Location, 0);
}

TEST(TechCapture, StorageRowsPerModeAndUnits) {
    // Liquefaction, in-built: the boil-off is typed in % per day, stored as a fraction.
    CaseModel m;
    test::ScriptedPrompter p;
    H2sForm f{kLiquefaction, 0, column({"168", "9.9", "626", "1", "17935.78", "1056.93", "66832.15"})};
    StoreTechDetFormH2S(f, m, p);
    EXPECT_TRUE(p.messages.empty());
    EXPECT_FLOAT_EQ(m.techH2S.LiqEnergy, 9.9f);
    EXPECT_FLOAT_EQ(m.techH2S.CoolWaterPerKg, 626);
    EXPECT_FLOAT_EQ(m.techH2S.BoilOffRate, 0.01f);
    EXPECT_FLOAT_EQ(m.techH2S.ElecDemand, 1.05693f);
    EXPECT_FLOAT_EQ(m.techH2S.HeatDemand, 0);

    // Compressed gas with an empty pressure: warned in in-built mode, stored as 0.
    test::ScriptedPrompter q;
    H2sForm g{kCompressedGas, 0, column({"168", "", "1", "2", "3"})};
    StoreTechDetFormH2S(g, m, q);
    EXPECT_EQ(q.texts(), (std::vector<std::string>{missing("storage compressor pressure")}));
    EXPECT_FLOAT_EQ(m.techH2S.CompPressure, 0);

    // User values: the (hidden) inputs are not tested, the results are.
    test::ScriptedPrompter u;
    H2sForm h{kMetalHydrides, 1, column({"", "", "", "", "5", "6"})};
    StoreTechDetFormH2S(h, m, u);
    EXPECT_EQ(u.texts(), (std::vector<std::string>{missing("sotrage capacity")}));
    EXPECT_FLOAT_EQ(m.techH2S.HeatDemand, 0.006f);
}

TEST(TechCapture, TransportWithoutATypeWarnsAndReadsNoGrid) {
    CaseModel m;
    m.techH2T.TransportType = kPipeline;
    m.techH2T.CompPower = 1816.36f;
    m.techH2T.Distance = 5;
    test::ScriptedPrompter p;
    H2tForm f;
    f.pipeline = column({"200", "0.25", "0.01", "293", "5", "5", "2000"});
    StoreTechDetFormH2T(f, m, p);
    EXPECT_EQ(p.texts(), (std::vector<std::string>{missingOption("trasportation type")}));
    EXPECT_FLOAT_EQ(m.techH2T.Distance, 5) << "no grid read";
    EXPECT_FLOAT_EQ(m.techH2T.ElecDemand, 1.81636f) << "the demand recomputed from the values held";
    EXPECT_TRUE(m.stored[Facility::H2T].TechDet);
}

TEST(TechCapture, PipelineRowsPerOption) {
    // User values: an empty inlet pressure is 0 without a word, an empty power warns.
    CaseModel m;
    test::ScriptedPrompter p;
    H2tForm f;
    f.type = kPipeline;
    f.ptOption = 1;
    f.pipeline = column({"150", "0.25", "0.01", "293", "5", "", ""});
    StoreTechDetFormH2T(f, m, p);
    EXPECT_EQ(p.texts(), (std::vector<std::string>{missing("transportation compressor power")}));
    EXPECT_FLOAT_EQ(m.techH2T.Distance, 150000);
    EXPECT_FLOAT_EQ(m.techH2T.PipeDiameter, 0.25f) << "hidden rows are stored too";
    EXPECT_FLOAT_EQ(m.techH2T.DeliveryPressure, 5000000);
    EXPECT_FLOAT_EQ(m.techH2T.InletPressure, 0);
    EXPECT_EQ(m.techH2T.ParamOption, 1);
}

// ---- the energy balance on the screen's figures ----

struct Balance {
    EnergyBalanceForm form;
    Balance(double nppUnits, double z2izUnits, std::initializer_list<const char*> npp, const char* toGrid,
            std::initializer_list<const char*> z2iz, int location) {
        form.nppSelected = true;
        form.nppUnits = nppUnits;
        form.z2izUnits = z2izUnits;
        form.npp = column(npp);
        form.revenue = column({toGrid, "", "", ""});
        form.z2iz = column(z2iz);
        form.z2iz.cells.push_back({"", 0});  // the grid's last hidden row
        form.location = location;
    }
};

TEST(EnergyBalance, HeatShortfallResetsTheProcessHeat) {
    // 1 x 100 % x 90 % x 100 MWth = 90 offered; 2 x 100 % x 90 % x 60 = 108 needed:
    // 90 / (2 x 1 x 0.9) = 50 MWth per unit.
    Balance b(1, 2, {"3000", "", "900", "90", "100", "100"}, "0", {"1", "", "90", "100", "60", "0", ""}, 0);
    test::ScriptedPrompter p;
    const EnergyBalanceWrites w = CheckEnergyBalance(b.form, p);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].text, kHeatShort);
    EXPECT_EQ(p.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(p.messages[0].title, "Warning message");
    ASSERT_TRUE(w.z2iz);
    EXPECT_EQ(w.z2iz->text, "50");
    // 900 / (3000 - 100) = 31.03 %
    ASSERT_EQ(w.npp.size(), 3u);
    EXPECT_EQ(w.npp[2].text, "31.03");

    // Away from the NPP the plant takes none of its heat: no warning, no reset.
    Balance away(1, 2, {"3000", "", "900", "90", "100", "100"}, "0", {"1", "", "90", "100", "60", "0", ""}, 1);
    test::ScriptedPrompter a;
    EXPECT_FALSE(CheckEnergyBalance(away.form, a).z2iz);
    EXPECT_TRUE(a.messages.empty()) << ::testing::PrintToString(a.texts());

    // 50 MWth per unit needs exactly what is offered: nothing happens.
    Balance even(1, 2, {"3000", "", "900", "90", "100", "100"}, "0", {"1", "", "90", "100", "50", "0", ""}, 0);
    test::ScriptedPrompter q;
    EXPECT_FALSE(CheckEnergyBalance(even.form, q).z2iz);
    EXPECT_TRUE(q.messages.empty());
}

// A reset gives a heat the balance takes: the nearest whole MWth per unit,
// or the one below it where the nearest would draw more than is given.
TEST(EnergyBalance, AResetHeatIsOneTheBalanceTakes) {
    struct C {
        const char* what;
        RunningShare npp;
        double heatForH2;
        RunningShare plant;
        std::optional<double> reset;
    } cases[] = {
        // 1 x 1 x 0.9 x 100 = 90 over 2 x 1 x 0.9: 50 exactly.
        {"90 over 1.8", {Decimal(1), Decimal(1.0), Decimal(0.9)}, 100, {Decimal(2), Decimal(1.0), Decimal(0.9)}, 50},
        // 135 over 2: 67.5 would go to the even 68, which draws 136.
        {"135 over 2", {Decimal(1), Decimal(1.0), Decimal(0.9)}, 150, {Decimal(2), Decimal(1.0), Decimal(1.0)}, 67},
        // 200 over 3 units: 66.67 is nearest 67, which draws 201.
        {"200 over 3", {Decimal(1), Decimal(1.0), Decimal(1.0)}, 200, {Decimal(3), Decimal(1.0), Decimal(1.0)}, 66},
        // 1 x 1 x 0.8 x 150 = 120 over 2 x 0.95 x 0.9 = 1.71: 70.18, nearest 70 draws 119.7.
        {"120 over 1.71", {Decimal(1), Decimal(1.0), Decimal(0.8)}, 150, {Decimal(2), Decimal(0.95), Decimal(0.9)}, 70},
        {"no running plant", {Decimal(1), Decimal(1.0), Decimal(1.0)}, 200, {Decimal(0), Decimal(1.0), Decimal(1.0)},
         std::nullopt},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        const EnergyBalance b = BalanceOf(c.npp, Decimal(c.heatForH2), c.plant, Decimal(1000.0));
        EXPECT_EQ(b.holds(), !c.reset.has_value());
        EXPECT_EQ(BalancedDemandPerUnit(b), c.reset);
        if (c.reset) {
            EXPECT_TRUE(BalanceOf(c.npp, Decimal(c.heatForH2), c.plant, Decimal(*c.reset)).holds());
        }
    }
}

TEST(EnergyBalance, ElectricityToGridCappedPerUnitAndLocation) {
    struct C { const char* maxElec; const char* toGrid; int location; const char* capped; } cases[] = {
        {"300", "100", 0, "50"},   // co-located: 300 - 250
        {"200", "100", 0, "-50"},  // written even when negative
        {"300", "400", 1, "300"},  // away: the whole rating
        {"300", "250", 1, nullptr},
        {"300", "400", -1, "300"},  // no plant in the case: the whole rating too
        {"300", "250", -1, nullptr},
    };
    for (const C& c : cases) {
        Balance b(1, 1, {"3000", "", c.maxElec, "90", "100", "1000"}, c.toGrid,
                  {"1", "", "90", "100", "0", "250", ""}, c.location);
        if (c.location < 0) b.form.location.reset();
        test::ScriptedPrompter p;
        const EnergyBalanceWrites w = CheckEnergyBalance(b.form, p);
        if (c.capped) {
            ASSERT_TRUE(w.revenue) << c.maxElec << " " << c.toGrid;
            EXPECT_EQ(w.revenue->text, c.capped);
        } else {
            EXPECT_FALSE(w.revenue);
        }
    }
}

TEST(EnergyBalance, AnElectricityShortfallOnlyInformsAPlantBesideTheNpp) {
    // NPP: 1 x 0.9 x 100 MWe = 90; Z2IZ: 1 x 0.9 x 250 = 225.
    Balance b(1, 1, {"3000", "", "100", "90", "100", "1000"}, "0", {"1", "", "90", "100", "10", "250", ""}, 0);
    test::ScriptedPrompter p;
    const EnergyBalanceWrites w = CheckEnergyBalance(b.form, p);
    EXPECT_EQ(p.texts(), (std::vector<std::string>{kElecShort}));
    EXPECT_EQ(p.messages[0].title, "Information message");
    EXPECT_FALSE(w.z2iz);

    // Away from the NPP the plant takes none of its electricity: no word of it.
    Balance away(1, 1, {"3000", "", "100", "90", "100", "1000"}, "0", {"1", "", "90", "100", "10", "2000", ""}, 1);
    test::ScriptedPrompter a;
    CheckEnergyBalance(away.form, a);
    EXPECT_TRUE(a.messages.empty()) << ::testing::PrintToString(a.texts());
}

// ---- the screen variants of the storage and pipeline sizing ----

TEST(StorageOnColumn, LiquefactionDisplayDefaultsGiveTheCoreExample) {
    // Q = 876,000 kg a year (100 kg per hour), 168 hours, 9.9 kWh/kg, 626 L/kg, 1 % a day.
    test::ScriptedPrompter p;
    const auto r = CalcStorageParamsOnColumn(kLiquefaction, 876000, column({"168", "9.9", "626", "1"}), p);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].row, 5);
    EXPECT_EQ(r[0].text, "17935.78");
    EXPECT_EQ(r[1].text, "1056.93");
    EXPECT_EQ(r[2].text, "66832.15");
    TechDetH2S t;
    const StorageGridSpec* layout = storageGridSpec(kLiquefaction);
    EXPECT_EQ(storageShownValue(t, layout->row(2)), 9.9);
    EXPECT_EQ(storageShownValue(t, layout->row(3)), 626);
    EXPECT_EQ(storageShownValue(t, layout->row(4)), 1);
    // The cooling water's default is shown, not held: a cell left at it
    // sizes with the method's default and stores the field's 0.
    EXPECT_EQ(storageHeldValue(t, layout->row(2)), 9.9);
    EXPECT_EQ(storageHeldValue(t, layout->row(3)), 0);
    const auto held = CalcStorageParamsOnColumn(kLiquefaction, 876000, column({"168", "9.9", "0", "1"}), p);
    ASSERT_EQ(held.size(), 3u);
    EXPECT_EQ(held[2].text, "66832.15");
    EXPECT_EQ(layout->inBuiltLimit(), 5);
}

// Figures whose results a 4-byte field cannot hold are refused with a
// message, and nothing is written.
TEST(StorageOnColumn, ResultsBeyondWhatCanBeHeldAreRefused) {
    test::ScriptedPrompter p;
    EXPECT_TRUE(CalcStorageParamsOnColumn(kMetalHydrides, 876000, column({"1e300", "209", "23260"}), p).empty());
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].title, "Invalid parameters");
}

TEST(PipelineOnColumn, WorkedExampleShowsRoundedPressureOverTheExactValue) {
    // D = 0.25 m, Q = 10,000,000 kg a year, 293 K, 200 km, f = 0.01, 5 MPa.
    test::ScriptedPrompter p;
    const auto r = CalcPipelineParamsOnColumn(column({"200", "0.25", "0.01", "293", "5"}), 10000000, p);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].text, "5");
    EXPECT_NEAR(r[0].value * 1000000, 5000316, 1);
    EXPECT_EQ(r[1].text, "1816.36");

    test::ScriptedPrompter q;
    EXPECT_TRUE(CalcPipelineParamsOnColumn(column({"200", "", "0.01", "293", "5"}), 10000000, q).empty());
    EXPECT_EQ(q.texts(), (std::vector<std::string>{"You have to enter pipe diameter.\rPlease enter all parameters"}));
}

}  // namespace
}  // namespace ovix
