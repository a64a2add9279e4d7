// The technical-details screen opened by its real roads: which columns take
// input and what stands under them, the energy balance on the screen, the
// NPP column, the store question on leaving, and a change carried through
// an estimate.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include <QCheckBox>
#include <QScrollBar>

#include "base/entry_rules.h"
#include "base/numtext.h"
#include "calc/cost_breakup.h"
#include "calc/pie_legends.h"
#include "common/scripted_prompter.h"
#include "files/case_file.h"
#include "shell/case_commands.h"
#include "tech_det_screen_fixture.h"
#include "technical/thermal_split.h"

namespace ovix::test {
namespace {

// Which column takes input, which show, where the notes and the next-step
// buttons stand, per current facility and facilities of the case.
TEST_F(TechDetScreenTest, ColumnsNotesAndProceedPerFacility) {
    struct C {
        std::array<int, 4> selected;  // NPP, Z2IZ, H2S, H2T
        const char* entry;
        bool npp, gen, store, trans;  // shown
        const char* enabledFrame;
        const char* note1;  // nullptr: hidden
        int note1Left;
        const char* note2;
        int note2Left;
        int proceedLeft;
    } cases[] = {
        {{1, 0, 0, 0}, "mnuTDNPP", true, false, false, false, "FrameNPPDet", nullptr, 0, nullptr, 0, 120},
        {{1, 1, 0, 0}, "mnuTDNPP", true, true, false, false, "FrameNPPDet", kNoteZ2IZ, 4980, nullptr, 0, 120},
        {{0, 1, 0, 0}, "mnuTDH2GP", false, true, false, false, "FrameH2GenDet", nullptr, 0, nullptr, 0, 4980},
        {{0, 1, 1, 0}, "mnuTDH2S", false, true, true, false, "FrameH2GenDet", nullptr, 0, nullptr, 0, 4980},
        {{1, 1, 1, 1}, "mnuTDH2T", true, true, true, true, "FrameH2TransDet", kNoteNPP, 120, kNoteZ2IZ, 4980, 10560},
        {{1, 1, 1, 1}, "mnuTDH2GP", true, true, true, true, "FrameH2GenDet", kNoteNPP, 120, kNoteH2T, 10560, 4980},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(std::string(c.entry) + " " + std::to_string(c.selected[0]) + std::to_string(c.selected[1]) +
                     std::to_string(c.selected[2]) + std::to_string(c.selected[3]));
        start(ShellSetup{});
        newCase();
        for (Facility f : kAllFacilities) tick(f, c.selected[static_cast<std::size_t>(selectionIndex(f))] == 1);
        allStored();
        menu(c.entry);
        ASSERT_NE(screen(), nullptr);
        EXPECT_FALSE(mdi()->menuEntry(c.entry)->isVisible()) << "its own entry is hidden while it is open";
        EXPECT_EQ(shown("FrameNPPDet"), c.npp);
        EXPECT_EQ(shown("FrameH2GenDet"), c.gen);
        EXPECT_EQ(shown("FrameH2StoreDet"), c.store);
        EXPECT_EQ(shown("FrameH2TransDet"), c.trans);
        for (const char* f : {"FrameNPPDet", "FrameH2GenDet", "FrameH2TransDet"})
            EXPECT_EQ(enabled(f), std::string(f) == c.enabledFrame) << f;
        auto* n1 = on<QLabel>(QStringLiteral("lblNote1"));
        auto* n2 = on<QLabel>(QStringLiteral("lblNote2"));
        EXPECT_EQ(!n1->isHidden(), c.note1 != nullptr);
        EXPECT_EQ(!n2->isHidden(), c.note2 != nullptr);
        if (c.note1) {
            EXPECT_EQ(n1->text().toStdString(), c.note1);
            EXPECT_EQ(leftTw(n1), c.note1Left);
        }
        if (c.note2) {
            EXPECT_EQ(n2->text().toStdString(), c.note2);
            EXPECT_EQ(leftTw(n2), c.note2Left);
        }
        EXPECT_EQ(leftTw(on(QStringLiteral("FrameProceed"))), c.proceedLeft);
        // As wide as the columns above them.
        for (const char* w : {"FrameProceed", "lblNote1", "lblNote2"})
            EXPECT_EQ(pixelsToTwips(on(QLatin1String(w))->width()), 4695) << w;
        EXPECT_EQ(pixelsToTwips(on(QStringLiteral("CmdGoNext"))->width()), 4035);
        allStored();
        press("CmdGoNext");
        EXPECT_EQ(currentForm(), kMainPageForm);
        EXPECT_TRUE(mdi()->menuEntry(c.entry)->isVisible());
    }
}

TEST_F(TechDetScreenTest, UpdateButtonsOnlyWhileANewCaseWithALibraryNameIsBuilt) {
    const char* buttons[] = {"CmdUpDB_TDNPP", "CmdUpDB_TDH2GP", "CmdUpDB_TDH2S", "CmdUpDB_TDH2T"};
    auto visibleUpdates = [&] {
        std::vector<std::string> out;
        for (const char* b : buttons)
            if (shown(b)) out.emplace_back(b);
        return out;
    };
    newCase();
    for (Facility f : kAllFacilities) tick(f);
    menu("mnuTDH2GP");
    EXPECT_TRUE(visibleUpdates().empty()) << "no library names";

    state().libName(Facility::Z2IZ) = "HTSE";
    reopen("mnuTDNPP");
    EXPECT_EQ(visibleUpdates(), std::vector<std::string>{"CmdUpDB_TDH2GP"});
    allStored();

    // After a case was read no Update button shows, library names or not.
    press("CmdGoNext");
    prompter->queueAnswer(MsgAnswer::No);  // the new case is not kept
    find<QPushButton>(QStringLiteral("CmdGoPrevious"))->click();
    settle();
    readCase("Sample_FourFacilities.cas");
    for (Facility f : kAllFacilities) state().libName(f) = "Named";
    menu("mnuTDNPP");
    EXPECT_TRUE(visibleUpdates().empty());
}

// "Update Z2IZ Database (Technical Details)" over an existing file: No
// leaves the file, the case holds the captured values, stored.
TEST_F(TechDetScreenTest, UpdateAsksBeforeOverwritingAndNoWritesNothing) {
    copyShippedLibrary();
    newCase();
    tick(Facility::NPP);
    tick(Facility::Z2IZ);
    loadShippedEntry(Facility::Z2IZ);
    menu("mnuTDH2GP");
    ASSERT_TRUE(shown("CmdUpDB_TDH2GP"));
    const std::string file = program.file("DataBase/Z2IZ/HTSE/HTSE_TDH2GP.dbf");
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto before = std::filesystem::last_write_time(file);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    typeIntoT("FGH2GDet", 3, "80");
    prompter->clear();
    prompter->queueAnswer(MsgAnswer::No);
    press("CmdUpDB_TDH2GP");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{"Database already exist.\r\n" + file + "\r\nDo you want to overwrite?"});
    EXPECT_FLOAT_EQ(model().techZ2IZ.CapacityFactor, 80);
    EXPECT_TRUE(model().stored[Facility::Z2IZ].TechDet);
    std::ifstream again(file, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), bytes);
    EXPECT_EQ(std::filesystem::last_write_time(file), before);
}

// The worked examples of the screen's energy balance.
TEST_F(TechDetScreenTest, EnergyBalanceOnTheScreen) {
    readCase("Sample_FourFacilities.cas");
    menu("mnuTDH2GP");
    TechDetNPP& n = model().techNPP;
    TechDetZ2IZ& z = model().techZ2IZ;
    n.Units = 1;
    n.ThermalPower = 3700;
    n.HeatForH2 = 100;
    n.MaxElecGen = 900;
    n.ThermalEff = 0.25f;
    n.CapacityFactor = 0.9f;
    n.AvailFactor = 1;
    n.ElecToGrid = 400;
    z.Units = 1;
    z.CapacityFactor = 90;
    z.AvailFactor = 100;
    z.ProcessHeat = 60;
    z.ProcessElec = 250;
    z.Location = 0;
    reopen("mnuTDH2S");
    prompter->clear();
    EXPECT_EQ(tcell("FGH2GDet", 5), "60");

    // Emptying the units box while typing changes nothing yet.
    typeIntoBox("TxtNU_Z2IZ", "", false);
    EXPECT_TRUE(prompter->messages.empty());
    EXPECT_EQ(tcell("FGH2GDet", 5), "60");
    // 2 units x 100 % x 90 % x 60 = 108 MWth against 1 x 100 % x 90 % x 100 = 90:
    // stop-icon warning, 90 / (2 x 0.9) = 50 per unit.
    typeText(on<QLineEdit>(QStringLiteral("TxtNU_Z2IZ")), QStringLiteral("2"));
    QTest::keyClick(on<QLineEdit>(QStringLiteral("TxtNU_Z2IZ")), Qt::Key_Return);
    settle();
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text, kHeatShort);
    EXPECT_EQ(prompter->messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(prompter->messages[0].title, "Warning message");
    EXPECT_EQ(tcell("FGH2GDet", 5), "50");
    EXPECT_FALSE(model().stored[Facility::Z2IZ].TechDet);

    // The electricity to grid is kept within the electricity one unit makes,
    // less one Z2IZ unit's process electricity when the Z2IZ is co-located.
    reopen("mnuTDNPP");
    EXPECT_EQ(tcell("FGTDRN", 1), "400");
    typeIntoT("FGTDNPP", 3, "600");
    EXPECT_EQ(tcell("FGTDRN", 1), "350");  // 600 - 250
    z.Location = 1;
    reopen("mnuTDNPP");
    typeIntoT("FGTDNPP", 3, "300");
    EXPECT_EQ(tcell("FGTDRN", 1), "300");  // away: the whole 300
    n.ElecToGrid = 250;
    reopen("mnuTDNPP");
    typeIntoT("FGTDNPP", 3, "300");
    EXPECT_EQ(tcell("FGTDRN", 1), "250");

    // An electricity shortfall (1 x 0.9 x 1000 against 1 x 0.9 x 900) only informs.
    z.ProcessElec = 1000;
    reopen("mnuTDH2S");
    prompter->clear();
    QTest::mouseClick(on<QRadioButton>(QStringLiteral("OptZ2IZLoc_0")), Qt::LeftButton);
    settle();
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{kElecShort});
    EXPECT_EQ(prompter->messages[0].title, "Information message");
    EXPECT_EQ(tcell("FGH2GDet", 5), "60");
    EXPECT_EQ(tcell("FGH2GDet", 6), "1000");
    EXPECT_EQ(tcell("FGTDNPP", 3), "900");
}

// The balance judges the figures as the user sees them, whether read from a
// case file (where 90 % is held as a 4-byte 0.9, 89.99999762 % behind the
// cell) or typed. One NPP unit at 100 % availability against two plant units
// at 100 % availability beside it.
TEST_F(TechDetScreenTest, TheEnergyBalanceJudgesTheFiguresShown) {
    struct C {
        const char* what;
        float nppHeat, nppFactor;      // MWth for hydrogen, capacity factor as held
        float plantFactor, plantHeat;  // capacity factor in per cent, MWth per unit
        bool short_;
        const char* heat;  // row 5 after the balance
    } cases[] = {
        // 75 x 0.9 = 67.5 = 2 x 0.9 x 37.5
        {"75 at 90 % against 2 x 37.5 at 90 %", 75, 0.9f, 90, 37.5f, false, "37.5"},
        // 100 x 0.9 = 90 = 2 x 0.9 x 50
        {"100 at 90 % against 2 x 50 at 90 %", 100, 0.9f, 90, 50, false, "50"},
        // 150 x 0.9 = 135 < 2 x 100; 135 / 2 = 67.5, whose even 68 would
        // draw 136: the reset takes 67, which the balance takes.
        {"150 at 90 % against 2 x 100 at 100 %", 150, 0.9f, 100, 100, true, "67"},
    };
    const std::vector<std::string> heatShort{kHeatShort};
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        {
            ScriptedPrompter quiet;
            CaseModel m;
            ASSERT_TRUE(ReadCaseFile(program.file("CaseFile/Sample_FourFacilities.cas"), m, quiet).ok);
            m.techNPP.Units = 1;
            m.techNPP.HeatForH2 = c.nppHeat;
            m.techNPP.CapacityFactor = c.nppFactor;
            m.techNPP.AvailFactor = 1;
            m.techZ2IZ.Units = 2;
            m.techZ2IZ.Location = kCoLocated;
            m.techZ2IZ.CapacityFactor = c.plantFactor;
            m.techZ2IZ.AvailFactor = 100;
            m.techZ2IZ.ProcessHeat = c.plantHeat;
            m.techZ2IZ.ProcessElec = 1;
            m.techZ2IZ.AddElec = 0;
            ASSERT_TRUE(WriteCaseFile(program.file("CaseFile/Balance.cas"), m, quiet));
        }
        start(ShellSetup{});
        readCase("Balance.cas");
        ASSERT_FLOAT_EQ(model().techZ2IZ.ProcessHeat, c.plantHeat);

        // Read from the file: the screen's own balance as it opens.
        menu("mnuTDH2GP");
        EXPECT_EQ(prompter->texts(), c.short_ ? heatShort : std::vector<std::string>{});
        EXPECT_EQ(tcell("FGH2GDet", 5), c.heat);

        // Typed: the same figures give the same balance.
        const QString typedHeat = QString::number(c.plantHeat);
        prompter->clear();
        typeIntoT("FGH2GDet", 5, typedHeat);
        EXPECT_EQ(prompter->texts(), c.short_ ? heatShort : std::vector<std::string>{});
        EXPECT_EQ(tcell("FGH2GDet", 5), c.heat);

        // Stored, the case holds what the screen shows.
        prompter->clear();
        press("CmdStore_TDH2GP");
        const std::vector<std::string> said = prompter->texts();
        EXPECT_EQ(std::count(said.begin(), said.end(), kHeatShort), 0) << ::testing::PrintToString(said);
        EXPECT_EQ(ordinaryText(model().techZ2IZ.ProcessHeat), c.heat);
    }
}

// The electricity to grid is kept within what one unit leaves, judged on the
// figures shown: 1000 MWth at 30.03 % make 300.3 MWe, less a plant unit's
// 250.3 leaves 50, which an electricity to grid of 50 meets exactly (the
// 4-byte figures leave 49.999985). Filled and after the rating is typed,
// the 50 stays, behind its text too.
TEST_F(TechDetScreenTest, AnElectricityToGridEqualToWhatIsLeftStays) {
    readCase("Sample_FourFacilities.cas");
    menu("mnuTDH2GP");
    TechDetNPP& n = model().techNPP;
    n.ThermalPower = 1150;
    n.HeatForH2 = 150;
    n.ThermalEff = 0.3003f;
    n.MaxElecGen = 300.3f;
    n.ElecToGrid = 50;
    model().techZ2IZ.ProcessElec = 250.3f;
    model().techZ2IZ.AddElec = 0;
    model().techZ2IZ.Location = kCoLocated;
    reopen("mnuTDNPP");
    EXPECT_EQ(tgrid("FGTDRN")->cellValue(1, 1), 50.0);
    typeIntoT("FGTDNPP", 3, QStringLiteral("300.3"));
    EXPECT_EQ(tgrid("FGTDRN")->cellValue(1, 1), 50.0);
    EXPECT_EQ(tcell("FGTDRN", 1), "50");
    // A tenth more is beyond what is left: the 50 it leaves.
    n.ElecToGrid = 50.1f;
    reopen("mnuTDH2GP");
    reopen("mnuTDNPP");
    EXPECT_EQ(tcell("FGTDRN", 1), "50");
}

// Typed 450 MWe on the sample, the electricity to grid is cut to the 450 -
// 250 MWe one unit leaves: 200. Opened again and stored with nothing typed,
// the case still holds exactly 200, where the 4-byte efficiency times the
// heat left made 199.99998 of it.
TEST_F(TechDetScreenTest, ALookAndAStoreLeaveTheElectricityToGridAsItWas) {
    readCase("Sample_FourFacilities.cas");
    ASSERT_EQ(model().techZ2IZ.ProcessElec, 250.0f);
    menu("mnuTDNPP");
    typeIntoT("FGTDNPP", 3, QStringLiteral("450"));
    EXPECT_EQ(tcell("FGTDRN", 1), "200");
    press("CmdStore_TDNPP");
    EXPECT_EQ(model().techNPP.ElecToGrid, 200.0f);
    for (int look = 0; look < 2; ++look) {
        reopen("mnuTDNPP");
        EXPECT_EQ(tcell("FGTDRN", 1), "200");
        press("CmdStore_TDNPP");
        EXPECT_EQ(model().techNPP.ElecToGrid, 200.0f);
    }
}

// A case read with 1175 MWth, 250 of them for hydrogen, a rating of 339.5
// MWe and a co-located plant unit taking 280.5 MWe leaves 59 MWe a unit for
// the grid: an electricity to grid of 59 stays 59 through a store (the
// 4-byte efficiency made it 58.99997), and 60 is still cut to 59.
TEST_F(TechDetScreenTest, AnElectricityToGridReadAsWhatIsLeftStaysThroughAStore) {
    struct C { float toGrid, kept; } cases[] = {{59, 59}, {60, 59}};
    for (const C& c : cases) {
        SCOPED_TRACE(c.toGrid);
        {
            ScriptedPrompter quiet;
            CaseModel m;
            ASSERT_TRUE(ReadCaseFile(program.file("CaseFile/Sample_FourFacilities.cas"), m, quiet).ok);
            TechDetNPP& n = m.techNPP;
            n.ThermalPower = 1175;
            n.HeatForH2 = 250;
            n.MaxElecGen = 339.5f;
            SplitReactorThermalPower(n.ThermalPower, n.HeatForH2, n.MaxElecGen, n.ThermalEff, quiet);
            n.ElecToGrid = c.toGrid;
            m.techZ2IZ.Location = kCoLocated;
            m.techZ2IZ.ProcessElec = 280.5f;
            m.techZ2IZ.AddElec = 0;
            ASSERT_TRUE(WriteCaseFile(program.file("CaseFile/ToGrid.cas"), m, quiet));
        }
        start(ShellSetup{});
        readCase("ToGrid.cas");
        ASSERT_EQ(model().techNPP.MaxElecGen, 339.5f);
        ASSERT_EQ(model().techNPP.ElecToGrid, c.toGrid);
        menu("mnuTDNPP");
        EXPECT_EQ(tcell("FGTDRN", 1), "59");
        press("CmdStore_TDNPP");
        EXPECT_EQ(model().techNPP.ElecToGrid, c.kept);
    }
}

// A plant away from the NPP takes none of its heat: its process heat is
// kept as typed on the screen, through a look and a store, and the estimate
// of what the screen leaves is the estimate of the case read back. The
// sample with no NPP heat for hydrogen and the plant away at 50 MWth a unit:
// the plant's O&M 3.0839 USD/kg of its 3.6739 (the figures of the case
// written with 50; the heat cut to 0 gave 2.9087 of 3.4987).
TEST_F(TechDetScreenTest, AnAwayPlantKeepsItsProcessHeatThroughTheScreenALookAndAStore) {
    readCase("Sample_FourFacilities.cas");
    menu("mnuTDNPP");
    typeIntoT("FGTDNPP", 6, QStringLiteral("0"));
    press("CmdStore_TDNPP");
    ASSERT_EQ(model().techNPP.HeatForH2, 0.0f);
    reopen("mnuTDH2GP");
    prompter->clear();
    QTest::mouseClick(on<QRadioButton>(QStringLiteral("OptZ2IZLoc_1")), Qt::LeftButton);
    settle();
    typeIntoT("FGH2GDet", 5, QStringLiteral("50"));
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(tcell("FGH2GDet", 5), "50");
    press("CmdStore_TDH2GP");
    EXPECT_EQ(model().techZ2IZ.ProcessHeat, 50.0f);
    EXPECT_EQ(model().techZ2IZ.Location, kAwayFromNPP);
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    estimate();
    const PlantCost live = plantCost();
    EXPECT_EQ(live.om, "3.0839");
    EXPECT_EQ(live.total, "3.6739");

    // A look and a store with nothing typed change nothing.
    prompter->clear();
    reopen("mnuTDH2GP");
    EXPECT_EQ(tcell("FGH2GDet", 5), "50");
    press("CmdStore_TDH2GP");
    EXPECT_FALSE(contains(prompter->texts(), kHeatShort)) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(model().techZ2IZ.ProcessHeat, 50.0f);
    press("CmdGoNext");
    estimate();
    EXPECT_EQ(plantCost(), live);

    // The case written and read back gives the same.
    const std::string file = program.file("CaseFile/Away.cas");
    prompter->queuePath(file);
    find<QPushButton>(QStringLiteral("CmdStoreCase"))->click();
    settle();
    ASSERT_TRUE(std::filesystem::exists(file)) << ::testing::PrintToString(prompter->texts());
    start(ShellSetup{});
    readCase("Away.cas");
    EXPECT_EQ(model().techZ2IZ.ProcessHeat, 50.0f);
    estimate();
    EXPECT_EQ(plantCost(), live);
}

// A case read with an away plant of 10 units of 50 MWth against the
// sample's 135 MWth for hydrogen (which 10 x 95 % x 90 % x 50 would
// exceed): the screen opens, is looked at and stored with the 50 kept, and
// the estimate stays the 3.6739 USD/kg of the plant as read. Co-located, the
// same figures are reset as the screen's balance says: 135 / 8.55 = 15.8,
// whose nearest 16 would draw 136.8, so 15.
TEST_F(TechDetScreenTest, AReadAwayPlantIsNotResetByALookWhileACoLocatedOneIs) {
    struct C {
        int location;
        bool warned;
        const char* heat;
    } cases[] = {{kAwayFromNPP, false, "50"}, {kCoLocated, true, "15"}};
    for (const C& c : cases) {
        SCOPED_TRACE(c.location);
        writeSampleAs("TenUnits.cas", [&](CaseModel& m) {
            m.techZ2IZ.Units = 10;
            m.techZ2IZ.Location = c.location;
            m.techH2S.Location = c.location;
        });
        start(ShellSetup{});
        readCase("TenUnits.cas");
        PlantCost read{};
        if (c.location == kAwayFromNPP) {
            estimate();
            read = plantCost();
            // 3.67385, which the 4 decimals give as 3.6739.
            EXPECT_NEAR(leadingNumber(read.total), 3.6739, 1.01e-4) << read.total;
        }
        prompter->clear();
        menu("mnuTDH2GP");
        EXPECT_EQ(contains(prompter->texts(), kHeatShort), c.warned) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(tcell("FGH2GDet", 5), c.heat);
        press("CmdStore_TDH2GP");
        EXPECT_EQ(ordinaryText(model().techZ2IZ.ProcessHeat), c.heat);
        if (c.location == kAwayFromNPP) {
            press("CmdGoNext");
            estimate();
            EXPECT_EQ(plantCost(), read);
        }
        allStored();
    }
}

// One heat balance on every road: the heat a plant beside the NPP draws
// (units x availability x capacity factor x heat a unit) against the heat
// the NPP gives for hydrogen, weighed alike, on the technical details and
// by the estimate. The sample's NPP unit runs at 100 % availability; its
// plant of 2 units at 95 % and 90 % draws 1.71 x its heat a unit.
TEST_F(TechDetScreenTest, OneHeatBalanceForTheScreensAndTheEstimate) {
    struct C {
        const char* what;
        float nppFactor, nppHeat;  // capacity factor held, MWth for hydrogen a unit
        int plantUnits;
        float plantFactor, plantAvail, heat;
        bool balances;         // as read
        const char* afterLook;  // the heat once both screens were opened and stored
    } cases[] = {
        // 0.8 x 150 = 120 given, 1.71 x 72 = 123.12 drawn: the estimate
        // refuses what the screens reset, to 70 (1.71 x 70 = 119.7).
        {"capacity factor 0.8, 72 MWth", 0.8f, 150, 2, 90, 95, 72, false, "70"},
        // 1 x 150 = 150 given, 1.71 x 80 = 136.8 drawn: taken as it is on
        // every road.
        {"capacity factor 1, 80 MWth", 1.0f, 150, 2, 90, 95, 80, true, "80"},
        // 200 given, 3 x 80 drawn: 200 / 3 = 66.67, whose nearest 67 would
        // draw 201, so 66, which the estimate takes.
        {"200 over 3 units", 1.0f, 200, 3, 100, 100, 80, false, "66"},
    };
    const auto heatRefused = [](const std::vector<std::string>& said) {
        return std::any_of(said.begin(), said.end(), [](const std::string& t) {
            return t.rfind("Total thermal energy required for hydrogen generation", 0) == 0;
        });
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        writeSampleAs("Balance.cas", [&](CaseModel& m) {
            m.techNPP.CapacityFactor = c.nppFactor;
            m.techNPP.AvailFactor = 1;
            m.techNPP.HeatForH2 = c.nppHeat;
            m.techZ2IZ.Units = c.plantUnits;
            m.techZ2IZ.CapacityFactor = c.plantFactor;
            m.techZ2IZ.AvailFactor = c.plantAvail;
            m.techZ2IZ.ProcessHeat = c.heat;
        });
        start(ShellSetup{});
        readCase("Balance.cas");
        const std::vector<std::string> asRead = estimate();
        EXPECT_EQ(heatRefused(asRead), !c.balances) << ::testing::PrintToString(asRead);
        const PlantCost before = plantCost();

        // A look at both technical details, each stored with nothing typed.
        prompter->clear();
        menu("mnuTDNPP");
        EXPECT_EQ(contains(prompter->texts(), kHeatShort), !c.balances) << ::testing::PrintToString(prompter->texts());
        press("CmdStore_TDNPP");
        reopen("mnuTDH2GP");
        EXPECT_EQ(tcell("FGH2GDet", 5), c.afterLook);
        press("CmdStore_TDH2GP");
        EXPECT_EQ(ordinaryText(model().techZ2IZ.ProcessHeat), c.afterLook);
        press("CmdGoNext");
        ASSERT_NE(page(), nullptr);
        const std::vector<std::string> afterLook = estimate();
        EXPECT_FALSE(heatRefused(afterLook)) << ::testing::PrintToString(afterLook);
        if (c.balances) {
            EXPECT_EQ(plantCost(), before);
        }
        allStored();
    }
}

// The main page judges a plant beside the NPP by the same balance: an entry
// of its heat, or of the NPP's, that leaves it drawing more than the NPP
// gives is put back within the balance with the technical details' warning,
// so the estimate takes the case the page holds. With the NPP at 80 %, 72
// MWth a unit (123.12 drawn against 120) becomes 70.
TEST_F(TechDetScreenTest, TheMainPageKeepsAPlantBesideTheNppWithinItsHeat) {
    writeSampleAs("Balance.cas", [](CaseModel& m) { m.techNPP.CapacityFactor = 0.8f; });
    start(ShellSetup{});
    readCase("Balance.cas");
    prompter->clear();
    typeIntoCell(Facility::Z2IZ, 2, QStringLiteral("72"));
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{kHeatShort});
    EXPECT_EQ(cell(Facility::Z2IZ, 2), "70");
    EXPECT_EQ(model().techZ2IZ.ProcessHeat, 70.0f);
    const std::vector<std::string> said = estimate();
    EXPECT_FALSE(contains(said, kHeatShort));
    EXPECT_EQ(said.front().rfind("Total thermal energy", 0), std::string::npos) << said.front();

    // A heat within the balance is taken as typed, without a word; the
    // NPP's heat for hydrogen lowered below what the plant draws resets it.
    prompter->clear();
    typeIntoCell(Facility::Z2IZ, 2, QStringLiteral("60"));
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(model().techZ2IZ.ProcessHeat, 60.0f);
    // 0.8 x 100 = 80 given: 80 / 1.71 = 46.78, whose nearest 47 would draw
    // 80.37, so 46.
    typeIntoCell(Facility::NPP, 2, QStringLiteral("100"));
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{kHeatShort});
    EXPECT_EQ(model().techZ2IZ.ProcessHeat, 46.0f);

    // Away from the NPP the plant's heat is its own.
    prompter->clear();
    QTest::mouseClick(find<QRadioButton>(QStringLiteral("OptZ2IZLoc_1")), Qt::LeftButton);
    settle();
    typeIntoCell(Facility::Z2IZ, 2, QStringLiteral("500"));
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(model().techZ2IZ.ProcessHeat, 500.0f);
    // Chosen beside the NPP again, the plant is put back within its heat.
    QTest::mouseClick(find<QRadioButton>(QStringLiteral("OptZ2IZLoc_0")), Qt::LeftButton);
    settle();
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{kHeatShort});
    EXPECT_EQ(model().techZ2IZ.ProcessHeat, 46.0f);
}

// Every entry that moves either side of the balance is judged where it is
// typed, on either column, and the heat a warning resets is the heat the
// case holds once the screen is stored, whichever column's Store is pressed
// (or leaving's Yes). The sample's NPP unit gives 150 MWth for hydrogen at
// 100 % availability and 90 % capacity factor (135 MWth); its plant of 2
// units draws at 95 % and 90 % (1.71 x its heat a unit).
TEST_F(TechDetScreenTest, EveryEntryThatMovesTheBalanceIsJudgedWhereItIsTyped) {
    struct Entry {
        const char* grid;  // a cell, or a units box when row is 0
        int row;
        const char* text;
    };
    struct C {
        const char* what;
        std::function<void(CaseModel&)> change;  // of the sample
        const char* road;                        // menu entry, or "Edit" for the NPP's page cell
        std::vector<Entry> entries;
        bool warned;       // once, by the last entry
        const char* heat;  // the plant's heat shown after the entries
        const char* store; // the Store pressed, or nothing: Proceed and Yes
    } cases[] = {
        // 70 a unit, then the plant's factors raised: 1.9 x 70 = 133 still
        // fits 135; 2 x 70 = 140 does not. 135 / 2 = 67.5, whose even 68
        // would draw 136: 67.
        {"the plant's factors", [](CaseModel&) {}, "mnuTDH2GP",
         {{"FGH2GDet", 5, "70"}, {"FGH2GDet", 3, "100"}, {"FGH2GDet", 4, "100"}}, true, "67", "CmdStore_TDH2GP"},
        // 3 units at 100 % drawing 66 each (198) of 200 given at 100 %; the
        // NPP at 50 % gives 100: 100 / 3 = 33.3, so 33, reset in the plant's
        // column of the NPP's details and taken by the NPP's Store.
        {"the NPP's capacity factor, stored from the NPP's column",
         [](CaseModel& m) {
             m.techNPP.CapacityFactor = 1;
             m.techNPP.HeatForH2 = 200;
             m.techZ2IZ.Units = 3;
             m.techZ2IZ.CapacityFactor = 100;
             m.techZ2IZ.AvailFactor = 100;
             m.techZ2IZ.ProcessHeat = 66;
         },
         "mnuTDNPP", {{"FGTDNPP", 4, "50"}}, true, "33", "CmdStore_TDNPP"},
        // The sample from its page's "Edit" cell: 150 x 0.5 = 75 given,
        // 1.71 x 50 = 85.5 drawn; 75 / 1.71 = 43.86, whose nearest 44 would
        // draw 75.24: 43. Left by Proceed, whose question takes it.
        {"the NPP's capacity factor, from the page, left by Proceed", [](CaseModel&) {}, "Edit",
         {{"FGTDNPP", 4, "50"}}, true, "43", nullptr},
        // The NPP's availability and its heat for hydrogen move the balance
        // alike: 150 x 0.6 x 0.9 = 81 given; 81 / 1.71 = 47.4: 47.
        {"the NPP's availability", [](CaseModel&) {}, "mnuTDNPP", {{"FGTDNPP", 5, "60"}}, true, "47",
         "CmdStore_TDNPP"},
        // 0.9 x 90 = 81 given: 47 again.
        {"the NPP's heat for hydrogen", [](CaseModel&) {}, "mnuTDNPP", {{"FGTDNPP", 6, "90"}}, true, "47",
         "CmdStore_TDNPP"},
        // A third plant unit: 2.565 x 50 = 128.25 fits 135, a fourth
        // (3.42 x 50 = 171) does not: 135 / 3.42 = 39.47, so 39.
        {"the plant's units", [](CaseModel&) {}, "mnuTDH2GP", {{"TxtNU_Z2IZ", 0, "3"}, {"TxtNU_Z2IZ", 0, "4"}}, true,
         "39", "CmdStore_TDH2GP"},
        // Well inside the balance: the plant at 50 % draws 47.5 of 135, and
        // nothing is reset.
        {"a plant well inside", [](CaseModel&) {}, "mnuTDH2GP", {{"FGH2GDet", 3, "50"}}, false, "50",
         "CmdStore_TDH2GP"},
    };
    const auto heatRefused = [](const std::vector<std::string>& said) {
        return std::any_of(said.begin(), said.end(), [](const std::string& t) {
            return t.rfind("Total thermal energy required for hydrogen generation", 0) == 0;
        });
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        writeSampleAs("Balance.cas", c.change);
        start(ShellSetup{});
        readCase("Balance.cas");
        if (std::strcmp(c.road, "Edit") == 0) {
            clickCell(Facility::NPP, 1, 2);
        } else {
            menu(c.road);
        }
        ASSERT_NE(screen(), nullptr);
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            const Entry& e = c.entries[i];
            prompter->clear();
            if (e.row == 0)
                typeIntoBox(e.grid, QString::fromLatin1(e.text));
            else
                typeIntoT(e.grid, e.row, QString::fromLatin1(e.text));
            const bool last = i + 1 == c.entries.size();
            EXPECT_EQ(contains(prompter->texts(), kHeatShort), last && c.warned)
                << e.grid << " " << e.row << ": " << ::testing::PrintToString(prompter->texts());
        }
        EXPECT_EQ(tcell("FGH2GDet", 5), c.heat);
        prompter->clear();
        if (c.store) {
            press(c.store);
            press("CmdGoNext");
        } else {
            prompter->queueAnswer(MsgAnswer::Yes);
            press("CmdGoNext");
        }
        ASSERT_NE(page(), nullptr);
        // The figure the warning announced is the figure the case holds, and
        // the page shows it.
        EXPECT_EQ(ordinaryText(model().techZ2IZ.ProcessHeat), c.heat);
        EXPECT_EQ(cell(Facility::Z2IZ, 2), c.heat);
        const std::vector<std::string> said = estimate();
        EXPECT_FALSE(heatRefused(said)) << ::testing::PrintToString(said);
        EXPECT_TRUE(contains(said, "Z2IZ seamless completed")) << ::testing::PrintToString(said);
        allStored();
    }
}

// One NPP unit and one plant unit out of balance, as read: each technical
// details screen judges the balance as it opens, though neither units box
// changes, so a look and a store leave a case the estimate takes. The NPP
// gives 150 x 0.8 x 0.6 = 72 MWth; the plant at 95 % and 80 % draws 0.76 x
// 150 = 114: 72 / 0.76 = 94.7, whose nearest 95 would draw 72.2, so 94.
TEST_F(TechDetScreenTest, OneUnitEachIsJudgedAsTheScreenOpens) {
    for (const char* road : {"mnuTDNPP", "mnuTDH2GP"}) {
        SCOPED_TRACE(road);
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
        menu(road);
        EXPECT_TRUE(contains(prompter->texts(), kHeatShort)) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(tcell("FGH2GDet", 5), "94");
        press(std::strcmp(road, "mnuTDNPP") == 0 ? "CmdStore_TDNPP" : "CmdStore_TDH2GP");
        EXPECT_EQ(model().techZ2IZ.ProcessHeat, 94.0f);
        press("CmdGoNext");
        const std::vector<std::string> said = estimate();
        EXPECT_TRUE(contains(said, "Z2IZ seamless completed")) << ::testing::PrintToString(said);
        // Opened again, the balance holds and nothing is said or reset.
        prompter->clear();
        reopen(road);
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(tcell("FGH2GDet", 5), "94");
        allStored();
    }
}

// No message tells a plant away from the NPP that the NPP gives part of its
// electricity: a process electricity of 2000 MWe a unit, far beyond the
// 846.45 MWe the NPP makes, is told to a plant beside it only, on the plant's
// details and when the NPP's open.
TEST_F(TechDetScreenTest, OnlyAPlantBesideTheNppIsToldOfElectricityFromTheGrid) {
    for (int location : {kAwayFromNPP, kCoLocated}) {
        SCOPED_TRACE(location);
        writeSampleAs("Elec.cas", [&](CaseModel& m) {
            m.techZ2IZ.Location = location;
            m.techH2S.Location = location;
        });
        start(ShellSetup{});
        readCase("Elec.cas");
        prompter->clear();
        menu("mnuTDH2GP");
        typeIntoT("FGH2GDet", 6, QStringLiteral("2000"));
        EXPECT_EQ(contains(prompter->texts(), kElecShort), location == kCoLocated)
            << ::testing::PrintToString(prompter->texts());
        press("CmdStore_TDH2GP");
        prompter->clear();
        reopen("mnuTDNPP");
        EXPECT_EQ(contains(prompter->texts(), kElecShort), location == kCoLocated)
            << ::testing::PrintToString(prompter->texts());
        allStored();
    }
}

// The electricity to grid leaves room for the process electricity of a
// ticked plant beside the NPP only. The sample's unit makes 940.5 MWe; with
// a plant unit taking 600 of it, 340.5 are left, and an electricity to grid
// of 400 is filled as 340.5 and kept so by a store. Away from the NPP, or
// not ticked on the main page (its figures still held), the plant takes
// none: the 400 is shown, stored and filed as it was, also when the rating
// is typed again.
TEST_F(TechDetScreenTest, OnlyACoLocatedTickedPlantTakesFromTheElectricityToGrid) {
    struct C {
        const char* what;
        int location;
        bool ticked;
        const char* shown;
    } cases[] = {{"co-located", kCoLocated, true, "340.5"},
                 {"away", kAwayFromNPP, true, "400"},
                 {"not ticked", kCoLocated, false, "400"}};
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        writeSampleAs("ToGrid.cas", [&](CaseModel& m) {
            m.techZ2IZ.ProcessElec = 600;
            m.techZ2IZ.Location = c.location;
            m.techH2S.Location = c.location;
        });
        start(ShellSetup{});
        readCase("ToGrid.cas");
        ASSERT_EQ(model().techNPP.ElecToGrid, 400.0f);
        ASSERT_EQ(model().techNPP.MaxElecGen, 940.5f);
        if (!c.ticked) {
            tick(Facility::Z2IZ, false);
            ASSERT_FALSE(model().selected(Facility::Z2IZ));
            ASSERT_EQ(model().techZ2IZ.ProcessElec, 600.0f);
        }
        prompter->clear();
        menu("mnuTDNPP");
        EXPECT_EQ(tcell("FGTDRN", 1), c.shown);
        press("CmdStore_TDNPP");
        EXPECT_EQ(ordinaryText(model().techNPP.ElecToGrid), c.shown);
        EXPECT_EQ(caseLine(20).substr(0, 8), std::string(" ") + c.shown + std::string(7 - std::strlen(c.shown), ' '));
        // The rating typed again as it stands: the check leaves the same.
        typeIntoT("FGTDNPP", 3, QStringLiteral("940.5"));
        EXPECT_EQ(tcell("FGTDRN", 1), c.shown);
        allStored();
    }
}

TEST_F(TechDetScreenTest, ElectricityBoxHidesItsRowsAndTheGridRefillsFromTheModel) {
    readCase("Sample_FourFacilities.cas");
    menu("mnuTDNPP");
    TechDetNPP& n = model().techNPP;
    n.ThermalPower = 3000;
    n.HeatForH2 = 1000;
    n.ThermalEff = 0.33f;
    n.MaxElecGen = 660;
    n.ElecToGrid = 600;
    model().techZ2IZ.ProcessElec = 100;
    reopen("mnuTDH2T");
    // (3000 - 1000) x 0.33 - 100 = 560 left for the grid.
    EXPECT_EQ(tcell("FGTDRN", 1), "560");
    n.ElecToGrid = 500;
    reopen("mnuTDNPP");
    EXPECT_EQ(tcell("FGTDRN", 1), "500");

    CellGrid* g = tgrid("FGTDNPP");
    EXPECT_EQ(g->height(), tw(2635));
    typeIntoT("FGTDNPP", 1, "3100");
    auto* elec = on<QCheckBox>(QStringLiteral("ChkNPPOu_0"));
    QTest::mouseClick(elec, Qt::LeftButton);
    settle();
    EXPECT_EQ(g->height(), tw(1915));
    EXPECT_EQ(g->rowHeightTw(2), 0);
    EXPECT_EQ(g->rowHeightTw(3), 0);
    QTest::mouseClick(elec, Qt::LeftButton);
    settle();
    EXPECT_EQ(g->height(), tw(2635));
    EXPECT_EQ(tcell("FGTDNPP", 1), "3000") << "refilled from the model";
    EXPECT_EQ(tcell("FGTDNPP", 2), "33");
    EXPECT_EQ(tcell("FGTDNPP", 3), "660");
    // The efficiency row opens no editor; the others do.
    clickTCell(g, 2);
    EXPECT_FALSE(screen()->cellEditor().isOpen());
    clickTCell(g, 4);
    EXPECT_TRUE(screen()->cellEditor().isOpen());
}

TEST_F(TechDetScreenTest, LeavingAsksForUnstoredDetailsAndTheGenerationColumnAlwaysReminds) {
    readCase("Sample_FourFacilities.cas");
    menu("mnuTDNPP");
    ASSERT_TRUE(model().stored[Facility::NPP].TechDet);
    // Reached with Tab, never clicked: typing still counts as a change.
    QLineEdit* type = on<QLineEdit>(QStringLiteral("TxtReactorType"));
    type->setFocus(Qt::TabFocusReason);
    type->selectAll();
    QTest::keyClicks(type, "BWR");
    EXPECT_FALSE(model().stored[Facility::NPP].TechDet);
    prompter->clear();
    prompter->queueAnswer(MsgAnswer::Yes);
    press("CmdGoNext");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{askText("NPP")});
    EXPECT_EQ(prompter->messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(model().techNPP.ReactorType, "BWR");
    EXPECT_TRUE(model().stored[Facility::NPP].TechDet);

    // Opened for the Z2IZ or the H2S, leaving reminds of the cost
    // components even when nothing was asked or stored.
    for (const char* entry : {"mnuTDH2GP", "mnuTDH2S"}) {
        allStored();
        menu(entry);
        prompter->clear();
        press("CmdGoNext");
        EXPECT_EQ(prompter->texts(), std::vector<std::string>{noticeText(state().CurFacilityTag)}) << entry;
    }
    // Opened for the NPP with nothing changed: nothing at all.
    menu("mnuTDNPP");
    prompter->clear();
    press("CmdGoNextSymbol");
    EXPECT_TRUE(prompter->messages.empty());
    EXPECT_EQ(currentForm(), "frmTimeSchOVIX");
}

// Exit, No to the store question and Cancel to the case's: the screen stays
// with the 3001 typed and its flag clear; leaving by "Proceed to next step"
// asks again, and Yes stores the 3001.
TEST_F(TechDetScreenTest, AfterACancelledExitProceedAsksAgainAndStoresTheEntry) {
    readCase("Sample_FourFacilities.cas");
    // A rate typed on the main page: the case holds an entry no file does.
    typeInto(QStringLiteral("TxtInflR"), QStringLiteral("2.75"));
    menu("mnuTDNPP");
    typeIntoT("FGTDNPP", 1, QStringLiteral("3001"));
    ASSERT_EQ(tcell("FGTDNPP", 1), "3001");
    ASSERT_FALSE(model().stored[Facility::NPP].TechDet);
    prompter->clear();
    prompter->queueAnswer(MsgAnswer::No);
    prompter->queueAnswer(MsgAnswer::Cancel);
    menu("mnuExit");
    EXPECT_EQ(prompter->texts(), (std::vector<std::string>{askText("NPP"), kStoreBeforeLeaving}));
    ASSERT_NE(screen(), nullptr);
    EXPECT_FALSE(model().stored[Facility::NPP].TechDet);

    prompter->clear();
    prompter->queueAnswer(MsgAnswer::Yes);
    press("CmdGoNext");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{askText("NPP")});
    EXPECT_TRUE(model().stored[Facility::NPP].TechDet);
    EXPECT_FLOAT_EQ(model().techNPP.ThermalPower, 3001.0f);
}

// On Exit the screen is left with its own unload first: for the hydrogen
// generation plant the store question and then the reminder, both before
// the question about the case; the unload that follows repeats neither.
TEST_F(TechDetScreenTest, ExitAsksAndRemindsAsLeavingDoesBeforeTheCaseQuestion) {
    readCase("Sample_FourFacilities.cas");
    typeInto(QStringLiteral("TxtInflR"), QStringLiteral("2.75"));
    menu("mnuTDH2GP");
    // The figure typed again as it stands: a change that moves no balance.
    typeIntoT("FGH2GDet", 1, QString::fromStdString(tcell("FGH2GDet", 1)));
    ASSERT_FALSE(model().stored[Facility::Z2IZ].TechDet);
    prompter->clear();
    prompter->queueAnswer(MsgAnswer::No);
    prompter->queueAnswer(MsgAnswer::No);
    menu("mnuExit");
    EXPECT_EQ(prompter->texts(), (std::vector<std::string>{askText("Z2IZ"), noticeText("Z2IZ"), kStoreBeforeLeaving,
                                                           "Programme is restoring all settings"}));
    EXPECT_EQ(mdi(), nullptr);
}

TEST_F(TechDetScreenTest, ABadEntryIsRefusedAndTheCellKeepsItsValue) {
    readCase("Sample_FourFacilities.cas");
    menu("mnuTDNPP");
    for (const char* typed : {"abc", "-5", "1,5"}) {
        prompter->clear();
        typeIntoT("FGTDNPP", 1, QString::fromLatin1(typed));
        ASSERT_EQ(prompter->messages.size(), 1u) << typed;
        EXPECT_EQ(prompter->messages[0].icon, MsgIcon::Warning);
        EXPECT_EQ(prompter->messages[0].title, kEntryRefusedTitle);
        EXPECT_EQ(tcell("FGTDNPP", 1), "3000") << typed;
    }
    prompter->clear();
    typeIntoBox("TxtNU_NPP", "x");
    EXPECT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(on<QLineEdit>(QStringLiteral("TxtNU_NPP"))->text().toStdString(), "1");
    // A text that could not go into a data file.
    prompter->clear();
    typeIntoBox("TxtReactorType", "PWR, large");
    EXPECT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(on<QLineEdit>(QStringLiteral("TxtReactorType"))->text().toStdString(), "PWR");
}

// The sample's NPP capital cost is built up from 1.5E+06 USD/MWth: a rating
// of 1E+35 MWth would make it 1.5E+41, which no 4-byte figure holds. The
// rating is refused where it is typed, as on the main page, and kept.
TEST_F(TechDetScreenTest, ARatingWhoseCapitalCostNoFourByteFieldHoldsIsRefused) {
    readCase("Sample_FourFacilities.cas");
    ASSERT_EQ(model()[Facility::NPP].cap.CapCostBuiltIn, 1);
    menu("mnuTDNPP");
    prompter->clear();
    typeIntoT("FGTDNPP", 1, QStringLiteral("1e35"));
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{"The capital cost of NPP cannot be worked out:\ra value "
                                                          "worked out from the values entered is too large."});
    EXPECT_EQ(tcell("FGTDNPP", 1), "3000");
    press("CmdStore_TDNPP");
    EXPECT_EQ(model().techNPP.ThermalPower, 3000.0f);
    EXPECT_EQ(model()[Facility::NPP].cap.TotCapCost, 4.5e9f);
}

// The largest 4-byte figure as the NPP's electricity rating, 3.4028234E+38
// MWe over the 2850 MWth the sample's unit leaves for electricity: held,
// its efficiency would be far above 100 %, and a case file would give back
// from it a rating beyond any 4-byte field. The rating is refused where it
// is typed, naming the heat left; the cell shows the rating held and a
// store keeps the case's figures.
TEST_F(TechDetScreenTest, ARatingNoCaseFileGivesBackIsRefusedWhereItIsTyped) {
    readCase("Sample_FourFacilities.cas");
    menu("mnuTDNPP");
    const std::string shown = tcell("FGTDNPP", 3);
    const float rating = model().techNPP.MaxElecGen;
    const float efficiency = model().techNPP.ThermalEff;
    prompter->clear();
    typeIntoT("FGTDNPP", 3, QStringLiteral("3.4028234e38"));
    ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(prompter->messages[0].title, kEntryRefusedTitle);
    EXPECT_EQ(prompter->messages[0].text,
              "An electricity rating of 3.4028234E+38 MWe/unit is more than the 2850 MWth/unit a unit leaves for "
              "electricity (its thermal rating of 3000 MWth/unit less 150 MWth/unit of heat for the H2 plant): it "
              "would take a thermal efficiency above 100 %.\r\rPlease enter an electricity rating of at most 2850 "
              "MWe/unit, or first raise the thermal rating or lower the heat for the H2 plant.\r\rThe previous "
              "value is kept.");
    EXPECT_EQ(tcell("FGTDNPP", 3), shown);
    prompter->clear();
    press("CmdStore_TDNPP");
    EXPECT_EQ(model().techNPP.MaxElecGen, rating);
    EXPECT_EQ(model().techNPP.ThermalEff, efficiency);
    EXPECT_FALSE(CaseNotStorableReason(model()).has_value());
}

// The efficiency shown is 2 decimals of the decimal quotient, half to even:
// over 1000 MWth with no heat for hydrogen, 333.45 MWe is 33.345 %, shown
// 33.34; 333.55 is 33.355 %, shown 33.36; 666.65 is 66.665 %, shown 66.66.
// Behind the text the exact quotient is held and stored.
TEST_F(TechDetScreenTest, TheEfficiencyShowsTheHalfEvenRoundingOfTheDecimalQuotient) {
    readCase("Sample_FourFacilities.cas");
    menu("mnuTDNPP");
    typeIntoT("FGTDNPP", 1, QStringLiteral("1000"));
    typeIntoT("FGTDNPP", 6, QStringLiteral("0"));
    struct C { const char* typed; const char* shown; float held; } cases[] = {
        {"333.45", "33.34", 0.33345f}, {"333.55", "33.36", 0.33355f}, {"666.65", "66.66", 0.66665f}};
    for (const C& c : cases) {
        SCOPED_TRACE(c.typed);
        typeIntoT("FGTDNPP", 3, QString::fromLatin1(c.typed));
        EXPECT_EQ(tcell("FGTDNPP", 2), c.shown);
        press("CmdStore_TDNPP");
        EXPECT_EQ(model().techNPP.ThermalEff, c.held);
        EXPECT_EQ(model().techNPP.MaxElecGen, static_cast<float>(leadingNumber(c.typed)));
    }
    // Filled again from the case, the text is the same.
    reopen("mnuTDNPP");
    EXPECT_EQ(tcell("FGTDNPP", 2), "66.66");

    // 584.7 of 1723 is 33.934997 %: 33.93, not the 33.94 of its 4-byte
    // efficiency 0.33935.
    typeIntoT("FGTDNPP", 1, QStringLiteral("1723"));
    typeIntoT("FGTDNPP", 3, QStringLiteral("584.7"));
    EXPECT_EQ(tcell("FGTDNPP", 2), "33.93");
    press("CmdStore_TDNPP");
    reopen("mnuTDNPP");
    EXPECT_EQ(tcell("FGTDNPP", 2), "33.93");
}

// A rating typed with 4 decimals, 881.5049 MWe over 3000 MWth with no heat
// for hydrogen, is the rating the stored case reads back, shown as typed
// (the shortest decimal of its 4-byte efficiency is 881.5048).
TEST_F(TechDetScreenTest, ARatingTypedWithFourDecimalsReadsBackAsTyped) {
    readCase("Sample_FourFacilities.cas");
    menu("mnuTDNPP");
    typeIntoT("FGTDNPP", 1, QStringLiteral("3000"));
    typeIntoT("FGTDNPP", 6, QStringLiteral("0"));
    typeIntoT("FGTDNPP", 3, QStringLiteral("881.5049"));
    press("CmdStore_TDNPP");
    ASSERT_EQ(model().techNPP.MaxElecGen, 881.5049f);
    const float efficiency = model().techNPP.ThermalEff;
    {
        ScriptedPrompter quiet;
        ASSERT_TRUE(WriteCaseFile(program.file("CaseFile/Rating.cas"), model(), quiet));
    }
    allStored();
    start(ShellSetup{});
    readCase("Rating.cas");
    EXPECT_EQ(model().techNPP.MaxElecGen, 881.5049f);
    EXPECT_EQ(model().techNPP.ThermalEff, efficiency);
    menu("mnuTDNPP");
    EXPECT_EQ(tcell("FGTDNPP", 3), "881.5049");
}

// A case whose NPP and plant have 0 units shows 0 and, stored with nothing
// typed, keeps 0: a "1" in the box would have stored one unit and let the
// estimate run a case it refuses. The Store says that no estimate takes it.
TEST_F(TechDetScreenTest, ACountOfNoUnitsIsShownAndStoredAsItIs) {
    {
        auto m = std::make_unique<CaseModel>();
        ScriptedPrompter quiet;
        ASSERT_TRUE(ReadCaseFile(program.file("CaseFile/Sample_FourFacilities.cas"), *m, quiet).ok);
        m->techNPP.Units = 0;
        m->techZ2IZ.Units = 0;
        ASSERT_TRUE(WriteCaseFile(program.file("CaseFile/NoUnits.cas"), *m, quiet));
    }
    readCase("NoUnits.cas");
    struct C { const char* entry; const char* box; const char* store; std::string notice; } cases[] = {
        {"mnuTDNPP", "TxtNU_NPP", "CmdStore_TDNPP", noOutputNotice(Facility::NPP, {kNoNppUnits})},
        {"mnuTDH2GP", "TxtNU_Z2IZ", "CmdStore_TDH2GP", noOutputNotice(Facility::Z2IZ, {kNoPlantUnits})}};
    const std::string bytes = WriteCaseBytes(model());
    for (const C& c : cases) {
        SCOPED_TRACE(c.entry);
        prompter->clear();
        reopen(c.entry);
        EXPECT_EQ(on<QLineEdit>(QString::fromLatin1(c.box))->text().toStdString(), "0");
        press(c.store);
        EXPECT_EQ(prompter->texts(), std::vector<std::string>{c.notice});
    }
    EXPECT_EQ(model().techNPP.Units, 0);
    EXPECT_EQ(model().techZ2IZ.Units, 0);
    EXPECT_EQ(WriteCaseBytes(model()), bytes) << "every figure stays as read";
}

TEST_F(TechDetScreenTest, HelpShowsItsContextOnceThenTheMainPages) {
    readCase("Sample_FourFacilities.cas");
    menu("mnuTDNPP");
    EXPECT_EQ(state().HelpContextId, 51);
    press("cmdHlpTechDet_0");
    press("cmdHlpTechDet_0");
    EXPECT_EQ(help.shown, (std::vector<int>{51, 4}));
}

// Scroll bars on displays smaller than 1024 x 768; both shift by half the
// screen's width.
TEST_F(TechDetScreenTest, ScrollBarsOnSmallDisplaysShiftTheColumns) {
    struct C { int w, h; bool hBar, vBar; } cases[] = {
        {1024, 768, false, false}, {1023, 768, true, false}, {1024, 767, false, true}, {800, 600, true, true}};
    for (const C& c : cases) {
        start(ShellSetup{c.w, c.h});
        readCase("Sample_FourFacilities.cas");
        menu("mnuTDH2T");
        EXPECT_EQ(shown("HScroll1"), c.hBar) << c.w << "x" << c.h;
        EXPECT_EQ(shown("VScroll1"), c.vBar) << c.w << "x" << c.h;
        if (c.hBar && c.vBar) {
            // The horizontal bar 540 twips above the screen's bottom, the
            // vertical one ending 540 twips above the horizontal one.
            const QWidget* h = on(QStringLiteral("HScroll1"));
            const QWidget* v = on(QStringLiteral("VScroll1"));
            EXPECT_EQ(h->geometry().bottom() + 1, screen()->height() - 540 / kTwipsPerPixel);
            EXPECT_EQ(v->geometry().bottom() + 1, screen()->height() - h->height() - 540 / kTwipsPerPixel);
        }
        allStored();
    }
    // The screen as wide as 12000 twips: the bar at 1 moves everything up by 6000.
    screen()->resize(tw(12000), screen()->height());
    on<QScrollBar>(QStringLiteral("VScroll1"))->setValue(1);
    EXPECT_EQ(pixelsToTwips(on(QStringLiteral("FrameNPPDet"))->y()), 60 - 6000);
    EXPECT_EQ(pixelsToTwips(on(QStringLiteral("FrameProceed"))->y()), 9600 - 6000);
    EXPECT_EQ(pixelsToTwips(on(QStringLiteral("lblNote1"))->y()), 9600 - 6000);
    on<QScrollBar>(QStringLiteral("HScroll1"))->setValue(1);
    EXPECT_EQ(leftTw(on(QStringLiteral("FrameH2TransDet"))), 10560 - 6000);
    EXPECT_EQ(leftTw(on(QStringLiteral("FrameProceed"))), 10560 - 6000) << "under the H2T column still";
}

// The capacity panel is never shown; its calculation still answers.
TEST_F(TechDetScreenTest, HiddenCapacityPanelCalculatesFromTheGrids) {
    readCase("Sample_FourFacilities.cas");
    menu("mnuTDH2GP");
    EXPECT_TRUE(on(QStringLiteral("FrameH2GenCap"))->isHidden());
    // The figures as the grids would hold them (typed in, the energy
    // balance would lower the process heat first).
    CellGrid* z = tgrid("FGH2GDet");
    z->setCellText(1, 1, "1");
    for (int r : {3, 4, 5}) z->setCellText(r, 1, "100");
    tgrid("FGTDNPP")->setCellText(5, 1, "100");
    auto* box = on<QLineEdit>(QStringLiteral("TxtH2GenCap"));
    box->setText(QStringLiteral("777"));
    on<QRadioButton>(QStringLiteral("OptH2GenCapData_0"))->setChecked(true);
    // 1 x 31,536,000 x 1 x 1 x 1 / 142 = 222,084.5... kg a year
    EXPECT_EQ(box->text().toStdString(), "222085");
    on<QRadioButton>(QStringLiteral("OptH2GenCapData_1"))->setChecked(true);
    EXPECT_EQ(box->text().toStdString(), "777") << "the typed capacity comes back";
}

TEST_F(TechDetScreenTest, EnterOnACellOpensTheEditorWithTheCursorInIt) {
    readCase("Sample_FourFacilities.cas");
    menu("mnuTDNPP");
    CellGrid* g = tgrid("FGTDNPP");
    mdi()->activateWindow();
    QApplication::setActiveWindow(mdi());
    g->setFocus();
    g->setCurrent(4, 1);
    QTest::keyClick(g, Qt::Key_Return);
    settle();
    ASSERT_TRUE(screen()->cellEditor().isOpen());
    EXPECT_TRUE(screen()->cellEditor().textBox()->hasFocus());
    EXPECT_EQ(screen()->cellEditor().text().toStdString(), "90");
    QTest::keyClick(screen()->cellEditor().textBox(), Qt::Key_Escape);
    EXPECT_FALSE(screen()->cellEditor().isOpen());
    EXPECT_TRUE(model().stored[Facility::NPP].TechDet) << "Esc changes nothing";
}

// A new thermal power on the screen carried through an estimate: the heat
// cost scales with the thermal output; the electricity cost follows from the
// whole-plant and heat costs with the new heat share and efficiency. The
// capital cost is given as a typed total, which a rating leaves as it is (a
// total built up from a specific cost would follow the rating).
TEST_F(TechDetScreenTest, ChangedThermalPowerMovesBothLevelisedCosts) {
    readCase("Sample_FourFacilities.cas");
    CapCostData& cap = model()[Facility::NPP].cap;
    ASSERT_EQ(cap.CapCostBuiltIn, 1);
    cap.CapCostBuiltIn = 0;
    const float total = cap.TotCapCost;
    prompter->clear();
    find<QPushButton>(QStringLiteral("CmdQuickEst"))->click();
    settle();
    const RunResults& r = model().results;
    const double heatOld = r.ThermCost.Total, elecOld = r.ElecCost.Total;
    ASSERT_GT(heatOld, 0);
    ASSERT_GT(elecOld, 0);
    const TechDetNPP before = model().techNPP;

    clickCell(Facility::NPP, 1, 2);  // "Edit" of the thermal rating
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(state().CurFacility, FacilityCode::NPP);
    prompter->clear();
    typeIntoT("FGTDNPP", 1, "3200");
    // 940.5 / (3200 - 150) = 30.836 %, shown 30.84
    EXPECT_EQ(tcell("FGTDNPP", 2), "30.84");
    press("CmdStore_TDNPP");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    prompter->clear();
    find<QPushButton>(QStringLiteral("CmdQuickEst"))->click();
    settle();

    const TechDetNPP& after = model().techNPP;
    EXPECT_FLOAT_EQ(after.ThermalPower, 3200);
    EXPECT_FLOAT_EQ(after.HeatForH2, before.HeatForH2);
    EXPECT_FLOAT_EQ(after.MaxElecGen, before.MaxElecGen);
    EXPECT_FLOAT_EQ(after.ThermalEff, static_cast<float>(940.5 / 3050));
    EXPECT_EQ(cap.TotCapCost, total) << "a typed total stays as typed";
    // Hand calculation. With P the thermal output, h the heat share, eta the
    // efficiency: heat = A / E(P) and elec = (W - h A) / ((1 - h) eta E(P)),
    // E proportional to P, A and W the (unchanged) present costs.
    const double pOld = before.CapacityFactor * double(before.ThermalPower) * before.Units;
    const double pNew = after.CapacityFactor * double(after.ThermalPower) * after.Units;
    const double hOld = double(before.HeatForH2) / before.ThermalPower, hNew = double(after.HeatForH2) / after.ThermalPower;
    const double heatNew = heatOld * pOld / pNew;
    const double elecNew = (elecOld * (1 - hOld) * before.ThermalEff + (hOld - hNew) * heatOld) /
                           ((1 - hNew) * after.ThermalEff * (pNew / pOld));
    EXPECT_NEAR(r.ThermCost.Total, heatNew, heatNew * 1e-4);
    EXPECT_NEAR(r.ElecCost.Total, elecNew, elecNew * 1e-4);
    EXPECT_NE(r.ThermCost.Total, heatOld);
    EXPECT_NE(r.ElecCost.Total, elecOld);
}

// A click on a figure and a key replace it, as in an item view: the
// capacity factor 90, then 80, is 80 (not 9080). Esc keeps the figure.
TEST_F(TechDetScreenTest, TheFirstKeyAfterAClickReplacesTheFigure) {
    readCase("Sample_FourFacilities.cas");
    clickCell(Facility::NPP, 1, 2);
    ASSERT_NE(screen(), nullptr);
    screen()->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen()->window()));
    CellGrid* g = tgrid("FGTDNPP");
    clickTCell(g, 4);
    ASSERT_TRUE(screen()->cellEditor().isOpen());
    EXPECT_EQ(tcell("FGTDNPP", 4), "90");
    QTest::keyClicks(QApplication::focusWidget(), "80");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    EXPECT_EQ(tcell("FGTDNPP", 4), "80");
    clickTCell(g, 4);
    QTest::keyClicks(QApplication::focusWidget(), "5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(tcell("FGTDNPP", 4), "80");
    press("CmdStore_TDNPP");
    EXPECT_FLOAT_EQ(model().techNPP.CapacityFactor, 0.8f);
}

// The sample's NPP unit of 3000 MWth gives 150 MWth for hydrogen and leaves
// 2850 MWth for electricity: a rating above it would take an efficiency
// above 100 %, which the estimate refuses. Typed on the page or on the
// NPP's details, such a rating is refused and 940.5 kept; 1000 (35.09 % of
// 2850) is taken, and the estimate takes what is stored.
TEST_F(TechDetScreenTest, AnElectricityRatingAboveTheHeatLeftIsRefusedWhereItIsTyped) {
    readCase("Sample_FourFacilities.cas");
    const float efficiency = model().techNPP.ThermalEff;
    const auto refusal = [](const char* rating) {
        return std::string("An electricity rating of ") + rating +
               " MWe/unit is more than the 2850 MWth/unit a unit leaves for electricity (its thermal rating of "
               "3000 MWth/unit less 150 MWth/unit of heat for the H2 plant): it would take a thermal efficiency "
               "above 100 %.\r\rPlease enter an electricity rating of at most 2850 MWe/unit, or first raise the "
               "thermal rating or lower the heat for the H2 plant.\r\rThe previous value is kept.";
    };
    for (const char* typed : {"3000", "9405", "2850.01"}) {
        SCOPED_TRACE(typed);
        prompter->clear();
        typeIntoCell(Facility::NPP, 3, QString::fromLatin1(typed));
        ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(prompter->messages[0].text, refusal(typed));
        EXPECT_EQ(prompter->messages[0].title, kEntryRefusedTitle);
        EXPECT_EQ(cell(Facility::NPP, 3), "940.5");
        EXPECT_EQ(model().techNPP.MaxElecGen, 940.5f);
        EXPECT_EQ(model().techNPP.ThermalEff, efficiency);
    }

    clickCell(Facility::NPP, 3, 2);
    ASSERT_NE(screen(), nullptr);
    prompter->clear();
    typeIntoT("FGTDNPP", 3, QStringLiteral("3000"));
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{refusal("3000")});
    EXPECT_EQ(tcell("FGTDNPP", 3), "940.5");
    EXPECT_EQ(tcell("FGTDNPP", 2), "33");
    press("CmdStore_TDNPP");
    EXPECT_EQ(model().techNPP.MaxElecGen, 940.5f);
    EXPECT_EQ(model().techNPP.ThermalEff, efficiency);

    // All the heat left is taken: an efficiency of 100 %.
    prompter->clear();
    typeIntoT("FGTDNPP", 3, QStringLiteral("2850"));
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(tcell("FGTDNPP", 2), "100");
    typeIntoT("FGTDNPP", 3, QStringLiteral("1000"));
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(tcell("FGTDNPP", 2), "35.09");
    press("CmdStore_TDNPP");
    EXPECT_EQ(model().techNPP.MaxElecGen, 1000.0f);
    EXPECT_EQ(model().techNPP.ThermalEff, static_cast<float>(1000.0 / 2850.0));
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(cell(Facility::NPP, 3), "1000");
    const std::vector<std::string> said = estimate();
    EXPECT_TRUE(contains(said, "Nuclear Power Plant seamless completed")) << ::testing::PrintToString(said);
    EXPECT_TRUE(contains(said, "Z2IZ seamless completed")) << ::testing::PrintToString(said);
}

// A thermal rating or heat for hydrogen that leaves the electricity rating
// above the heat left is taken where typed (the user may go on to lower the
// rating) and said; no Store writes such a case, and the estimate refuses
// it, until one of the figures is changed. 1000 - 150 leaves 850 MWth for
// the sample's 940.5 MWe; 1000 - 200 leaves 800.
TEST_F(TechDetScreenTest, ARatingLeftAboveTheHeatLeftIsSaidAndNotStored) {
    readCase("Sample_FourFacilities.cas");
    const auto beyond = [](const char* left, const char* heat) {
        return std::string("An electricity rating of 940.5 MWe/unit is more than the ") + left +
               " MWth/unit a unit leaves for electricity (its thermal rating of 1000 MWth/unit less " + heat +
               " MWth/unit of heat for the H2 plant): it would take a thermal efficiency above 100 %.\r\rPlease "
               "lower the electricity rating to at most " + left +
               " MWe/unit, or raise the thermal rating or lower the heat for the H2 plant.";
    };
    const std::string untilThen = "\rUntil then the case can be neither stored nor estimated.";
    prompter->clear();
    typeIntoCell(Facility::NPP, 1, QStringLiteral("1000"));
    EXPECT_TRUE(contains(prompter->texts(), beyond("850", "150") + untilThen))
        << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(model().techNPP.ThermalPower, 1000.0f);

    prompter->clear();
    const std::string path = program.file("CaseFile/Beyond.cas");
    prompter->queuePath(path);
    find<QPushButton>(QStringLiteral("CmdStoreCase"))->click();
    settle();
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{"The case could not be stored.\r\r" +
                                                          beyond("850", "150") +
                                                          "\r\rNo file was asked for or written."});
    EXPECT_TRUE(prompter->dialogs.empty());
    EXPECT_FALSE(std::filesystem::exists(path));
    const std::vector<std::string> refused = estimate();
    EXPECT_FALSE(contains(refused, "Nuclear Power Plant seamless completed")) << ::testing::PrintToString(refused);

    clickCell(Facility::NPP, 1, 2);
    ASSERT_NE(screen(), nullptr);
    prompter->clear();
    typeIntoT("FGTDNPP", 6, QStringLiteral("200"));
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{beyond("800", "200") + untilThen});
    prompter->clear();
    press("CmdStore_TDNPP");
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{"The technical details of NPP are not stored.\r\r" + beyond("800", "200")});
    EXPECT_EQ(model().techNPP.HeatForH2, 150.0f);
    EXPECT_FALSE(model().stored[Facility::NPP].TechDet);

    // The rating lowered within the heat left: stored, and the case too.
    prompter->clear();
    typeIntoT("FGTDNPP", 3, QStringLiteral("800"));
    press("CmdStore_TDNPP");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(model().techNPP.HeatForH2, 200.0f);
    EXPECT_EQ(model().techNPP.MaxElecGen, 800.0f);
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    prompter->queuePath(path);
    find<QPushButton>(QStringLiteral("CmdStoreCase"))->click();
    settle();
    EXPECT_TRUE(std::filesystem::exists(path));
}

// The ratings are judged as they are held in their 4-byte fields, as the
// estimate takes them: a rating whose held efficiency is at most 100 % is
// taken where typed, every Store writes it and the estimate runs on it.
// 999.999999 MWe is held as 1000, the 4-byte figure of the heat left
// 1000 - 0.000001 itself: all the heat left, 100 %. 2849.876544 is the heat
// 3000 - 150.123456 left, held as 2849.8765 against the held heat's
// 2849.87654: under 100 %. 1000.5 is more than the heat left as held, and
// refused; the "at most" figure its message names is taken when typed.
TEST_F(TechDetScreenTest, RatingsAreJudgedAsTheyAreHeld) {
    struct Case {
        const char *thermal, *heat, *rating;
        float efficiency;
    };
    const Case cases[] = {{"1000", "0.000001", "999.999999", 1.0f},
                          {"3000", "150.123456", "2849.876544",
                           static_cast<float>(static_cast<double>(2849.876544f) / (3000 - 150.12346))}};
    const auto goBackDropping = [this] {
        prompter->queueAnswer(MsgAnswer::No);
        find<QPushButton>(QStringLiteral("CmdGoPrevious"))->click();
        settle();
        prompter->clear();
    };
    for (const bool onThePage : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(onThePage ? "page " : "details ") + c.rating);
            readCase("Sample_FourFacilities.cas");
            typeIntoCell(Facility::NPP, 1, QString::fromLatin1(c.thermal));
            typeIntoCell(Facility::NPP, 2, QString::fromLatin1(c.heat));
            prompter->clear();
            if (onThePage) {
                typeIntoCell(Facility::NPP, 3, QString::fromLatin1(c.rating));
                clickCell(Facility::NPP, 1, 2);
            } else {
                clickCell(Facility::NPP, 1, 2);
                prompter->clear();
                typeIntoT("FGTDNPP", 3, QString::fromLatin1(c.rating));
                EXPECT_EQ(tcell("FGTDNPP", 2), "100");
            }
            ASSERT_NE(screen(), nullptr);
            press("CmdStore_TDNPP");
            EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
            EXPECT_TRUE(model().stored[Facility::NPP].TechDet);
            EXPECT_EQ(model().techNPP.MaxElecGen, static_cast<float>(std::stod(c.rating)));
            EXPECT_EQ(model().techNPP.ThermalEff, c.efficiency);
            press("CmdGoNext");
            ASSERT_NE(page(), nullptr);
            const std::string path = program.file("CaseFile/Held.cas");
            prompter->queuePath(path);
            find<QPushButton>(QStringLiteral("CmdStoreCase"))->click();
            settle();
            EXPECT_TRUE(std::filesystem::exists(path)) << ::testing::PrintToString(prompter->texts());
            const std::vector<std::string> said = estimate();
            EXPECT_TRUE(contains(said, "Nuclear Power Plant seamless completed")) << ::testing::PrintToString(said);
            goBackDropping();
            readCase("Held.cas");
            EXPECT_EQ(model().techNPP.MaxElecGen, static_cast<float>(std::stod(c.rating)));
            EXPECT_EQ(model().techNPP.ThermalEff, c.efficiency);
            std::filesystem::remove(path);
            goBackDropping();
        }
    }

    readCase("Sample_FourFacilities.cas");
    typeIntoCell(Facility::NPP, 1, QStringLiteral("1000"));
    typeIntoCell(Facility::NPP, 2, QStringLiteral("0.000001"));
    prompter->clear();
    typeIntoCell(Facility::NPP, 3, QStringLiteral("1000.5"));
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{
                  "An electricity rating of 1000.5 MWe/unit is more than the 999.999999 MWth/unit a unit leaves for "
                  "electricity (its thermal rating of 1000 MWth/unit less 1E-06 MWth/unit of heat for the H2 plant): "
                  "it would take a thermal efficiency above 100 %.\r\rPlease enter an electricity rating of at most "
                  "999.999999 MWe/unit, or first raise the thermal rating or lower the heat for the H2 plant.\r\r"
                  "The previous value is kept."});
    prompter->clear();
    typeIntoCell(Facility::NPP, 3, QStringLiteral("999.999999"));
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(model().techNPP.MaxElecGen, 1000.0f);
}

}  // namespace
}  // namespace ovix::test
