// The plant's heat as the user gave it: every check of the energy balance
// weighs the heat given and the figures the Stores keep, never its own last
// reset. An entry the Store refuses or does not keep resets nothing; an
// entry put back gives the heat given back; a reset a Store filed is the
// heat held. On the technical details, on the main page and after a
// library load alike.
//
// The sample's NPP unit gives 150 MWth for hydrogen at 100 % availability
// and 90 % capacity factor (135 MWth); its plant of 2 units draws at 95 %
// and 90 %, 1.71 x its 50 MWth a unit (85.5 MWth).

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <QCheckBox>

#include "shell/case_commands.h"
#include "tech_det_screen_fixture.h"

namespace ovix::test {
namespace {

constexpr const char* kHeatRefusal = "Total thermal energy required for hydrogen generation";

class HeatGivenTest : public TechDetScreenTest {
protected:
    // The hydrogen cost of the last estimate, the sum of the facilities'.
    float totalCost() {
        CostBreakupState s;
        CalcH2CostBreakup(model(), s);
        float total = 0;
        for (int k = 1; k <= 4; ++k) total += s.FacilityCost[k];
        return total;
    }
    static bool refusedForHeat(const std::vector<std::string>& said) {
        for (const std::string& t : said)
            if (t.rfind(kHeatRefusal, 0) == 0) return true;
        return false;
    }
    // Estimates and checks that every facility was computed.
    float estimated() {
        const std::vector<std::string> said = estimate();
        EXPECT_FALSE(refusedForHeat(said)) << ::testing::PrintToString(said);
        EXPECT_TRUE(contains(said, "Z2IZ seamless completed")) << ::testing::PrintToString(said);
        return totalCost();
    }
    void clickOption(const char* name) {
        QTest::mouseClick(on<QRadioButton>(QString::fromLatin1(name)), Qt::LeftButton);
        settle();
    }
    void clickPageOption(const char* name) {
        QTest::mouseClick(find<QRadioButton>(QString::fromLatin1(name)), Qt::LeftButton);
        settle();
    }
};

// An NPP cell or box emptied on the NPP's details, which its Store refuses
// (the cells) or fills with the one unit an empty box stands for: nothing
// is reset, the NPP's split included, and no notice of electricity from the
// grid is given (940.5 x 0.9 = 846 MWe covers the plant's 2 x 0.95 x 0.9 x
// 250 = 427.5); the Store keeps the NPP's 3000 / 150 / 940.5 and the
// plant's 50 MWth, and the estimate is the sample's own, 3.497744 USD/kg.
TEST_F(HeatGivenTest, AnEntryTheStoreRefusesResetsNothing) {
    struct C {
        const char* what;
        const char* grid;  // a units box where row is 0
        int row;
        const char* refusal;  // what the Store says
    } cases[] = {
        {"capacity factor", "FGTDNPP", 4, "You have to enter following data:\r\rPlease enter \"capacity factor of NPP\"."},
        {"availability", "FGTDNPP", 5,
         "You have to enter following data:\r\rPlease enter \"availability factor of NPP\"."},
        {"units", "TxtNU_NPP", 0,
         "You have to enter following data:\r\rPlease enter \"number of nuclear power generating units\"."},
        {"thermal rating", "FGTDNPP", 1,
         "You have to enter following data:\r\rPlease enter \"installed power of NPP\"."},
        {"heat for H2", "FGTDNPP", 6,
         "You have to enter following data:\r\rPlease enter \"thermal power for H2 generation\"."},
    };
    start(ShellSetup{});
    readCase("Sample_FourFacilities.cas");
    const float sample = estimated();
    EXPECT_NEAR(sample, 3.497744f, 1e-6f);
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        start(ShellSetup{});
        readCase("Sample_FourFacilities.cas");
        clickCell(Facility::NPP, 1, 2);
        ASSERT_NE(screen(), nullptr);
        prompter->clear();
        if (c.row == 0)
            typeIntoBox(c.grid, QString());
        else
            typeIntoT(c.grid, c.row, QString());
        EXPECT_FALSE(contains(prompter->texts(), kHeatShort)) << ::testing::PrintToString(prompter->texts());
        EXPECT_FALSE(contains(prompter->texts(), kElecShort)) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(tcell("FGH2GDet", 5), "50");
        EXPECT_EQ(tcell("FGTDNPP", 3), "940.5");
        // A later entry, the cell still empty, says nothing either.
        prompter->clear();
        typeIntoT("FGTDNPP", 3, QStringLiteral("940.5"));
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        prompter->clear();
        press("CmdStore_TDNPP");
        EXPECT_TRUE(contains(prompter->texts(), c.refusal)) << ::testing::PrintToString(prompter->texts());
        EXPECT_FLOAT_EQ(model().techNPP.CapacityFactor, 0.9f);
        EXPECT_FLOAT_EQ(model().techNPP.AvailFactor, 1.0f);
        EXPECT_EQ(model().techNPP.Units, 1);
        EXPECT_EQ(model().techNPP.ThermalPower, 3000.0f);
        EXPECT_EQ(model().techNPP.HeatForH2, 150.0f);
        EXPECT_EQ(model().techNPP.MaxElecGen, 940.5f);
        EXPECT_EQ(model().techZ2IZ.ProcessHeat, 50.0f);
        press("CmdGoNext");
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(cell(Facility::Z2IZ, 2), "50");
        EXPECT_EQ(estimated(), sample);
    }

    // The rating emptied, then typed again before the Store: the case back
    // as it was.
    start(ShellSetup{});
    readCase("Sample_FourFacilities.cas");
    const std::string bytes = WriteCaseBytes(model());
    clickCell(Facility::NPP, 1, 2);
    ASSERT_NE(screen(), nullptr);
    typeIntoT("FGTDNPP", 1, QString());
    typeIntoT("FGTDNPP", 1, QStringLiteral("3000"));
    prompter->clear();
    press("CmdStore_TDNPP");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(WriteCaseBytes(model()), bytes);
    EXPECT_EQ(estimated(), sample);
}

// The electricity notice still judges the figures kept: at a capacity
// factor of 40 % the NPP gives 940.5 x 0.4 = 376.2 MWe, short of the
// plant's 427.5.
TEST_F(HeatGivenTest, ACapacityFactorThatLeavesThePlantShortOfElectricityIsSaid) {
    readCase("Sample_FourFacilities.cas");
    clickCell(Facility::NPP, 1, 2);
    ASSERT_NE(screen(), nullptr);
    prompter->clear();
    typeIntoT("FGTDNPP", 4, QStringLiteral("40"));
    EXPECT_TRUE(contains(prompter->texts(), kElecShort)) << ::testing::PrintToString(prompter->texts());
}

// On the main page an NPP of 2 units giving 75 MWth each for hydrogen
// (2 x 0.9 x 75 = 135) takes the plant's 70 (1.71 x 70 = 119.7). At 0 units
// the balance is left to the estimate; at 1 unit (67.5 MWth) the heat is
// reset, with the warning, to 39 (67.5 / 1.71 = 39.47); back at 2 the heat
// given, 70, comes back without a word, and the estimate is the untouched
// one.
TEST_F(HeatGivenTest, UnitsPutBackOnThePageGiveTheHeatBack) {
    writeSampleAs("TwoUnits.cas", [](CaseModel& m) {
        m.techNPP.Units = 2;
        m.techNPP.HeatForH2 = 75;
        m.techZ2IZ.ProcessHeat = 70;
    });
    start(ShellSetup{});
    readCase("TwoUnits.cas");
    const float before = estimated();
    struct Step {
        const char* units;
        bool warned;
        const char* heat;
    } steps[] = {{"0", false, "70"}, {"2", false, "70"}, {"1", true, "39"}, {"2", false, "70"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.units);
        prompter->clear();
        typeIntoCell(Facility::NPP, 4, QString::fromLatin1(s.units));
        EXPECT_EQ(contains(prompter->texts(), kHeatShort), s.warned) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(cell(Facility::Z2IZ, 2), s.heat);
        EXPECT_EQ(ordinaryText(model().techZ2IZ.ProcessHeat), s.heat);
    }
    EXPECT_EQ(estimated(), before);
}

// An away plant of 100 MWth a unit made "Co-located" draws 171 against 135:
// reset, with the warning, to 78 (135 / 1.71 = 78.9, whose nearest 79 would
// draw 135.09). Away again it takes its 100 back, on the page and on its
// details, and that is what is stored and estimated.
TEST_F(HeatGivenTest, AnAwayPlantTakesItsHeatBack) {
    for (bool onItsScreen : {false, true}) {
        SCOPED_TRACE(onItsScreen ? "technical details" : "main page");
        writeSampleAs("Away.cas", [](CaseModel& m) {
            m.techZ2IZ.Location = kAwayFromNPP;
            m.techH2S.Location = kAwayFromNPP;
            m.techZ2IZ.ProcessHeat = 100;
        });
        start(ShellSetup{});
        readCase("Away.cas");
        const float away = estimated();
        prompter->clear();
        if (onItsScreen) {
            menu("mnuTDH2GP");
            clickOption("OptZ2IZLoc_0");
            EXPECT_EQ(prompter->texts(), std::vector<std::string>{kHeatShort});
            EXPECT_EQ(tcell("FGH2GDet", 5), "78");
            clickOption("OptZ2IZLoc_1");
            EXPECT_EQ(tcell("FGH2GDet", 5), "100");
            press("CmdStore_TDH2GP");
            press("CmdGoNext");
            ASSERT_NE(page(), nullptr);
        } else {
            clickPageOption("OptZ2IZLoc_0");
            EXPECT_EQ(prompter->texts(), std::vector<std::string>{kHeatShort});
            EXPECT_EQ(cell(Facility::Z2IZ, 2), "78");
            clickPageOption("OptZ2IZLoc_1");
        }
        const std::vector<std::string> said = prompter->texts();
        EXPECT_EQ(std::count(said.begin(), said.end(), kHeatShort), 1) << ::testing::PrintToString(said);
        EXPECT_EQ(cell(Facility::Z2IZ, 2), "100");
        EXPECT_EQ(model().techZ2IZ.ProcessHeat, 100.0f);
        EXPECT_EQ(model().techZ2IZ.Location, kAwayFromNPP);
        EXPECT_EQ(estimated(), away);
        allStored();
    }
}

// A case whose NPP has no units: its details open quietly, and an entry
// (the capacity factor's own 90 typed again) leaves the balance to the
// estimate as opening does: the plant keeps its 50.
TEST_F(HeatGivenTest, AnNppOfNoUnitsResetsNothing) {
    writeSampleAs("NoUnits.cas", [](CaseModel& m) { m.techNPP.Units = 0; });
    start(ShellSetup{});
    readCase("NoUnits.cas");
    prompter->clear();
    menu("mnuTDNPP");
    typeIntoT("FGTDNPP", 4, QStringLiteral("90"));
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(tcell("FGH2GDet", 5), "50");
    press("CmdStore_TDNPP");
    EXPECT_EQ(model().techZ2IZ.ProcessHeat, 50.0f);
    allStored();
}

// The NPP's heat for hydrogen typed down to 90 (81 MWth given: the plant is
// cut to 47, 81 / 1.71 = 47.4), then "Electricity" unticked and ticked: the
// grid shows the case's 150 again, so the plant's column shows its 50 again.
// Stored and proceeded, the page holds 150 and 50, and the estimate is the
// sample's.
TEST_F(HeatGivenTest, AGridFilledAgainFromTheCaseResetsNothing) {
    start(ShellSetup{});
    readCase("Sample_FourFacilities.cas");
    const float sample = estimated();
    menu("mnuTDNPP");
    prompter->clear();
    typeIntoT("FGTDNPP", 6, QStringLiteral("90"));
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{kHeatShort});
    EXPECT_EQ(tcell("FGH2GDet", 5), "47");
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(on<QCheckBox>(QStringLiteral("ChkNPPOu_0")), Qt::LeftButton);
        settle();
    }
    EXPECT_EQ(tcell("FGTDNPP", 6), "150");
    EXPECT_EQ(tcell("FGH2GDet", 5), "50");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{kHeatShort}) << "nothing more said";
    press("CmdStore_TDNPP");
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(cell(Facility::NPP, 2), "150");
    EXPECT_EQ(cell(Facility::Z2IZ, 2), "50");
    EXPECT_EQ(estimated(), sample);
}

// An entry that truly lowers the balance, stored, is the heat held from then
// on, as the warning said: the NPP at 50 % (75 MWth given) resets the plant
// to 43 (75 / 1.71 = 43.86, whose nearest 44 would draw 75.24), the NPP's
// Store files it, and the NPP put back at 90 % on the page leaves it at 43.
TEST_F(HeatGivenTest, AResetAStoreFiledIsTheHeatHeld) {
    start(ShellSetup{});
    readCase("Sample_FourFacilities.cas");
    menu("mnuTDNPP");
    prompter->clear();
    typeIntoT("FGTDNPP", 4, QStringLiteral("50"));
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{kHeatShort});
    EXPECT_EQ(tcell("FGH2GDet", 5), "43");
    typeIntoT("FGTDNPP", 4, QStringLiteral("90"));
    EXPECT_EQ(tcell("FGH2GDet", 5), "50") << "put back before the Store";
    typeIntoT("FGTDNPP", 4, QStringLiteral("50"));
    press("CmdStore_TDNPP");
    EXPECT_EQ(model().techZ2IZ.ProcessHeat, 43.0f);
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(cell(Facility::Z2IZ, 2), "43");
    estimated();
    prompter->clear();
    clickCell(Facility::NPP, 1, 2);
    ASSERT_NE(screen(), nullptr);
    typeIntoT("FGTDNPP", 4, QStringLiteral("90"));
    EXPECT_EQ(tcell("FGH2GDet", 5), "43");
    press("CmdStore_TDNPP");
    press("CmdGoNext");
    EXPECT_EQ(model().techZ2IZ.ProcessHeat, 43.0f);
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
}

// A library load is weighed as an entry is: a new case's NPP from the
// library (PWR1000) with 60 MWth for hydrogen typed on the page gives 54
// MWth; the plant loaded next (HTSE, 2 units at 50 MWth, 85.5 drawn) is
// reset, with the warning, to 31 (54 / 1.71 = 31.58, whose nearest 32 would
// draw 54.72). The case stored and read back is one the estimate takes.
TEST_F(HeatGivenTest, ALibraryLoadIsWeighed) {
    copyShippedLibrary();
    start(ShellSetup{});
    newCase();
    tick(Facility::NPP);
    loadShippedEntry(Facility::NPP);
    typeIntoCell(Facility::NPP, 2, QStringLiteral("60"));
    prompter->clear();
    tick(Facility::Z2IZ);
    loadShippedEntry(Facility::Z2IZ);
    EXPECT_TRUE(contains(prompter->texts(), kHeatShort)) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(cell(Facility::Z2IZ, 2), "31");
    EXPECT_EQ(model().techZ2IZ.ProcessHeat, 31.0f);
    const std::string file = program.file("CaseFile/Loaded.cas");
    prompter->queuePath(file);
    find<QPushButton>(QStringLiteral("CmdStoreCase"))->click();
    settle();
    ASSERT_TRUE(std::filesystem::exists(file)) << ::testing::PrintToString(prompter->texts());
    const float live = estimated();
    start(ShellSetup{});
    readCase("Loaded.cas");
    EXPECT_EQ(model().techZ2IZ.ProcessHeat, 31.0f);
    EXPECT_EQ(estimated(), live);
}

// One NPP unit and one plant unit out of balance, opened from the storage's
// "Edit" cell: the plant's heat is reset as the screen opens (72 MWth given,
// 0.76 x 150 drawn: 94), the storage's Store files it, and leaving says
// nothing of the plant's details; a plant changed on the screen and left
// unstored is still named.
TEST_F(HeatGivenTest, AResetTheStorageStoreFiledCountsAsStored) {
    for (bool plantChanged : {false, true}) {
        SCOPED_TRACE(plantChanged ? "plant changed" : "plant untouched");
        writeSampleAs("OneUnitEach.cas", [](CaseModel& m) {
            m.techNPP.Units = 1;
            m.techNPP.AvailFactor = 0.8f;
            m.techNPP.CapacityFactor = 0.6f;
            m.techNPP.HeatForH2 = 150;
            m.techZ2IZ.Units = 1;
            m.techZ2IZ.AvailFactor = 95;
            m.techZ2IZ.CapacityFactor = 80;
            m.techZ2IZ.ProcessHeat = 150;
        });
        start(ShellSetup{});
        readCase("OneUnitEach.cas");
        clickCell(Facility::H2S, 1, 2);
        ASSERT_NE(screen(), nullptr);
        EXPECT_TRUE(contains(prompter->texts(), kHeatShort)) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(tcell("FGH2GDet", 5), "94");
        if (plantChanged) typeIntoT("FGH2GDet", 6, QStringLiteral("12"));
        press("CmdStore_TDH2S");
        EXPECT_EQ(model().techZ2IZ.ProcessHeat, 94.0f);
        prompter->clear();
        if (plantChanged) prompter->queueAnswer(MsgAnswer::No);
        press("CmdGoNext");
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(contains(prompter->texts(), askText("Z2IZ")), plantChanged)
            << ::testing::PrintToString(prompter->texts());
        EXPECT_FALSE(contains(prompter->texts(), askText("H2S"))) << ::testing::PrintToString(prompter->texts());
        // A plant left unstored is refused by the estimate as before.
        if (!plantChanged) estimated();
        allStored();
    }
}

}  // namespace
}  // namespace ovix::test
