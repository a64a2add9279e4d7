// Typed entries on the main page refused by the one rule of every numeric
// entry: the refusal is said, and the model and the text shown keep the
// value held. Also what the page's edits keep (a typed energy-use cost), an
// estimate that is refused, and leaving the page with unstored entries.

#include <filesystem>

#include "calc/ui/results_frame.h"
#include "common/temp_dir.h"
#include "files/case_file.h"
#include "main_page_fixture.h"

namespace ovix::test {
namespace {

using MainPageTypedEntryTest = MainPageTest;

std::string text(QLineEdit* box) { return box->text().toStdString(); }

void expectOneRefusal(const ScriptedPrompter& p, const std::string& what) {
    ASSERT_EQ(p.messages.size(), 1u) << what;
    EXPECT_EQ(p.messages[0].title, "Invalid entry") << what;
    EXPECT_EQ(p.messages[0].icon, MsgIcon::Warning) << what;
}

// Grid cells: no number, a negative quantity, a number no double holds, and
// numbers the case's 4-byte and whole-number fields cannot hold.
TEST_F(MainPageTypedEntryTest, RefusedCellEntriesKeepTheModelAndTheCell) {
    newCase();
    tick(Facility::NPP);
    typeIntoCell(Facility::NPP, 1, "3000");
    typeIntoCell(Facility::NPP, 4, "2");
    struct C { int row; const char* typed; } cases[] = {
        {1, "abc"}, {1, "-5"}, {1, "1e309"}, {1, "NaN"}, {1, "1e40"}, {4, "3e9"}, {4, "-1"},
    };
    for (const C& c : cases) {
        const std::string shown = cell(Facility::NPP, c.row);
        const float thermal = model().techNPP.ThermalPower;
        const int units = model().techNPP.Units;
        prompter->clear();
        typeIntoCell(Facility::NPP, c.row, c.typed);
        expectOneRefusal(*prompter, c.typed);
        EXPECT_EQ(cell(Facility::NPP, c.row), shown) << c.typed;
        EXPECT_EQ(model().techNPP.ThermalPower, thermal) << c.typed;
        EXPECT_EQ(model().techNPP.Units, units) << c.typed;
    }
    EXPECT_EQ(model().techNPP.ThermalPower, 3000);
    EXPECT_EQ(model().techNPP.Units, 2);
}

// The largest 4-byte figure as the NPP's electricity rating of the sample:
// held, its efficiency over the 2850 MWth a unit leaves for electricity
// would be far above 100 %, and a case file would give back from that
// efficiency a rating beyond any 4-byte field. It is refused where it is
// typed, naming the heat left; the case stays as it was, so "Update and
// store Case" over a case file of the case leaves it byte for byte.
TEST_F(MainPageTypedEntryTest, ARatingNoCaseFileGivesBackIsRefusedWhereItIsTyped) {
    const std::string file = program.file("Mine.cas");
    std::filesystem::copy_file(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_FourFacilities.cas", file);
    prompter->queuePath(file);
    click("cmdReadCase");
    ASSERT_NE(page(), nullptr);
    const auto store = [&] {
        prompter->clear();
        prompter->queuePath(file);
        find<QPushButton>("CmdStoreCase")->click();
        settle();
    };
    store();
    const std::string stored = readBytes(file);
    const std::string shown = cell(Facility::NPP, 3);
    const std::string caseText = WriteCaseBytes(model());
    prompter->clear();
    typeIntoCell(Facility::NPP, 3, "3.4028234e38");
    expectOneRefusal(*prompter, "rating");
    EXPECT_EQ(prompter->messages[0].text,
              "An electricity rating of 3.4028234E+38 MWe/unit is more than the 2850 MWth/unit a unit leaves for "
              "electricity (its thermal rating of 3000 MWth/unit less 150 MWth/unit of heat for the H2 plant): it "
              "would take a thermal efficiency above 100 %.\r\rPlease enter an electricity rating of at most 2850 "
              "MWe/unit, or first raise the thermal rating or lower the heat for the H2 plant.\r\rThe previous "
              "value is kept.");
    EXPECT_EQ(cell(Facility::NPP, 3), shown);
    EXPECT_EQ(WriteCaseBytes(model()), caseText);
    store();
    EXPECT_TRUE(prompter->dialogs.size() == 1u) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(readBytes(file), stored);
}

// A rating whose efficiency no 4-byte field holds (3.4E+38 MWe over 0.5
// MWth is 6.8E+38) is more than the heat left: refused, and the rating held
// stays with the efficiency held.
TEST_F(MainPageTypedEntryTest, ARatingWhoseEfficiencyCannotBeHeldKeepsTheRatingHeld) {
    newCase();
    tick(Facility::NPP);
    typeIntoCell(Facility::NPP, 1, "0.5");
    typeIntoCell(Facility::NPP, 2, "0");
    typeIntoCell(Facility::NPP, 3, "0.25");
    ASSERT_EQ(model().techNPP.MaxElecGen, 0.25f);
    const float efficiency = model().techNPP.ThermalEff;
    prompter->clear();
    typeIntoCell(Facility::NPP, 3, "3.4e38");
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{
                  "An electricity rating of 3.4E+38 MWe/unit is more than the 0.5 MWth/unit a unit leaves for "
                  "electricity (its thermal rating of 0.5 MWth/unit less 0 MWth/unit of heat for the H2 plant): it "
                  "would take a thermal efficiency above 100 %.\r\rPlease enter an electricity rating of at most 0.5 "
                  "MWe/unit, or first raise the thermal rating or lower the heat for the H2 plant.\r\rThe previous "
                  "value is kept."});
    EXPECT_EQ(cell(Facility::NPP, 3), "0.25");
    EXPECT_EQ(model().techNPP.MaxElecGen, 0.25f);
    EXPECT_EQ(model().techNPP.ThermalEff, efficiency);
}

// The boxes: each refusal is said when the editing finishes (Enter) and the
// box shows the kept value; a capture then keeps the case's value.
TEST_F(MainPageTypedEntryTest, RefusedBoxEntriesKeepTheModelAndTheBox) {
    newCase();
    typeInto("TxtRealDiscR", "5");
    typeInto("TxtTPConst", "5");
    typeInto("TxtTPOp", "40");
    typeInto("TxtDepPeriod", "20");
    typeInto("TxtEqt", "60");
    page()->StoreMainPageData();
    const GeneralFinance before = model().gen;
    const TimeSchedule scheduleBefore = model().schedule;
    struct C { const char* box; const char* typed; } cases[] = {
        {"TxtRealDiscR", "abc"}, {"TxtRealDiscR", "1e40"}, {"TxtRealDiscR", "-101"}, {"TxtRealDiscR", "150"},
        {"TxtInflR", "x1"},      {"TxtTaxRate", "100.5"},  {"TxtBorrowInt", "NaN"},  {"TxtEqt", "-5"},
        // No estimate takes a tax below 0: refused as typed, so no warning
        // about the inflation rate announces it.
        {"TxtTaxRate", "-1"},
        {"TxtDepPeriod", "abc"}, {"TxtDepPeriod", "-3"},   {"TxtTPConst", "abc"},    {"TxtTPOp", "-2"},
        // Not numbers as a whole, figures no 4-byte field holds. (Equity
        // or debt beyond 100 is made 100 as it is typed, its partner 0.)
        {"TxtRealDiscR", "12abc"}, {"TxtInflR", "1,5"}, {"TxtTPOp", "1e39"}, {"TxtDepPeriod", "1e39"},
        {"TxtROE", "1.5.2"},
    };
    for (const C& c : cases) {
        QLineEdit* box = find<QLineEdit>(c.box);
        const std::string shown = text(box);
        prompter->clear();
        typeInto(c.box, c.typed);
        QTest::keyClick(box, Qt::Key_Return);
        expectOneRefusal(*prompter, std::string(c.box) + " " + c.typed);
        EXPECT_EQ(text(box), shown) << c.box << " " << c.typed;
        prompter->clear();
        page()->StoreMainPageData();
        EXPECT_TRUE(prompter->messages.empty()) << c.box << " " << c.typed;
        EXPECT_EQ(model().gen.DiscRate, before.DiscRate) << c.box << " " << c.typed;
        EXPECT_EQ(model().gen.EquityShare, before.EquityShare) << c.box << " " << c.typed;
        EXPECT_EQ(model().gen.DepPeriod, before.DepPeriod) << c.box << " " << c.typed;
        EXPECT_EQ(model().schedule, scheduleBefore) << c.box << " " << c.typed;
    }
    EXPECT_FLOAT_EQ(model().gen.DiscRate, 0.05f);
    EXPECT_EQ(model().gen.DepPeriod, 20);

    // Typed and captured without Enter: the capture refuses and shows the
    // value the case keeps. Empty still gives 0; "12abc" is refused too.
    prompter->clear();
    typeInto("TxtRealDiscR", "abc");
    page()->StoreMainPageData();
    expectOneRefusal(*prompter, "capture");
    EXPECT_EQ(text(page()->txtRealDiscR()), "5");
    EXPECT_FLOAT_EQ(model().gen.DiscRate, 0.05f);
    prompter->clear();
    typeInto("TxtRealDiscR", "12abc");
    typeInto("TxtInflR", "");
    page()->StoreMainPageData();
    expectOneRefusal(*prompter, "capture of 12abc");
    EXPECT_EQ(text(page()->txtRealDiscR()), "5");
    EXPECT_FLOAT_EQ(model().gen.DiscRate, 0.05f);
    EXPECT_FLOAT_EQ(model().gen.InflRate, 0.0f);
}

// An edit of the NPP's electricity recomputes the plant's energy-use cost
// only while its built-in calculation is on; a typed one is kept.
TEST_F(MainPageTypedEntryTest, AnNppEditKeepsATypedEnergyUseCost) {
    newCase();
    tick(Facility::NPP);
    tick(Facility::Z2IZ);
    OMCostData& om = model()[Facility::Z2IZ].om;
    om.OMEnergyCalc = 0;
    om.OMEnergyInputMode = 0;
    om.OMOption = 0;
    om.OMEnergyCost = 4321;
    typeIntoCell(Facility::NPP, 3, "500");
    EXPECT_EQ(model()[Facility::Z2IZ].om.OMEnergyCost, 4321.0f);
}

// An estimate refused for its grids hides the results of the one before.
TEST_F(MainPageTypedEntryTest, ARefusedEstimateClearsTheResults) {
    newCase();
    tick(Facility::NPP);
    ResultsFrame& results = *page()->resultsFrame();
    results.setResultsVisible(true);
    results.setViewChosen(ResultView::Thermal, true);
    find<QPushButton>("CmdQuickEst")->click();
    settle();
    EXPECT_EQ(prompter->texts(),
              (std::vector<std::string>{
                  "Please check data entered in the tables\r\r\"Thermal rating (MWth/unit)\" of NPP is empty: no cost "
                  "can be estimated without it.\rPlease type a figure in its row on this page, or set it on the "
                  "technical details screen (click \"Edit\" in its row)."}));
    EXPECT_FALSE(results.resultsVisible());
    EXPECT_FALSE(results.chosenView());
}

// A new case left as built asks nothing on Exit; a rate typed on the page
// makes the case one with unstored entries.
TEST_F(MainPageTypedEntryTest, ExitAsksOnlyAfterAnEntry) {
    newCase();
    prompter->queueAnswer(MsgAnswer::Cancel);
    typeInto("TxtRealDiscR", "7");
    menu("mnuExit");
    ASSERT_FALSE(prompter->messages.empty());
    EXPECT_EQ(prompter->messages[0].text, "Do you want to store the case before leaving?");
    ASSERT_NE(mdi(), nullptr);

    start({});
    clearRecords();
    newCase();
    menu("mnuExit");
    EXPECT_EQ(prompter->texts(), (std::vector<std::string>{"Programme is restoring all settings"}));
    EXPECT_EQ(mdi(), nullptr);
}

// A sample case read and left as read asks nothing on Exit either: the
// page's capture gives back the case it was filled from.
TEST_F(MainPageTypedEntryTest, ExitAfterReadingASampleAsksNothing) {
    copyShippedLibrary();
    for (const char* sample : {"Sample_FourFacilities.cas", "Sample_NPPOnly.cas"}) {
        start({});
        clearRecords();
        prompter->queuePath(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/" + sample);
        click("cmdReadCase");
        ASSERT_EQ(currentForm(), "frmMainPage") << sample;
        clearRecords();
        menu("mnuExit");
        EXPECT_EQ(prompter->texts(), (std::vector<std::string>{"Programme is restoring all settings"})) << sample;
    }
}

}  // namespace
}  // namespace ovix::test
