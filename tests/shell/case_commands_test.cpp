#include <filesystem>
#include <functional>
#include <limits>
#include <memory>

#include "files/case_file.h"
#include "files/chronology_section.h"
#include "files/cost_gen_section.h"
#include "shell/case_commands.h"
#include "shell_fixture.h"

namespace ovix::test {
namespace {

using CaseTest = ShellTest;

// A case file as the case writer writes it.
std::string writeCase(const std::string& path, std::array<int, 4> selected) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    auto m = std::make_unique<CaseModel>();
    for (int i = 0; i < 4; ++i) m->FacilitySelected[i] = static_cast<std::int16_t>(selected[i]);
    ScriptedPrompter p;
    EXPECT_TRUE(WriteCaseFile(path, *m, p));
    return path;
}

TEST_F(CaseTest, NewCaseTakesTheDefaultFilesAndOpensThePlainMainWindow) {
    auto defaults = std::make_unique<CaseModel>();
    defaults->gen.InflRate = 0.03f;
    defaults->gen.DiscRate = 0.05f;
    defaults->schedule.ConstPeriod = 5;
    defaults->schedule.OperPeriod = 40;
    SectionWriter gc, ts;
    WriteCostGenSection(gc, *defaults);
    WriteChronologySection(ts, *defaults);
    writeBytes(costGenDefaultPath(program.path()), gc.bytes());
    writeBytes(chronologyDefaultPath(program.path()), ts.bytes());

    click("cmdNewCase");
    EXPECT_FLOAT_EQ(model().gen.InflRate, 0.03f);
    EXPECT_FLOAT_EQ(model().gen.DiscRate, 0.05f);
    EXPECT_EQ(model().schedule.ConstPeriod, 5);
    EXPECT_EQ(model().schedule.OperPeriod, 40);
    EXPECT_TRUE(state().NewCaseMode);
    EXPECT_EQ(state().ReadCaseMode, 0);
    ASSERT_NE(mdi(), nullptr);
    EXPECT_EQ(mdi()->windowTitle(), "OVIX");
    EXPECT_EQ(currentForm(), "frmMainPage");
    EXPECT_EQ(splash(), nullptr);
    EXPECT_EQ(log, (EventLog{"page load", "page activate"}));
}

TEST_F(CaseTest, NewCaseWithoutDefaultFilesSaysNothingAndADamagedOneIsReported) {
    click("cmdNewCase");
    EXPECT_TRUE(prompter->messages.empty());

    start({});
    clearRecords();
    writeBytes(costGenDefaultPath(program.path()), "USD\r\n 0.03 , x\r\n");
    click("cmdNewCase");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_NE(prompter->messages[0].text.find("GC_Default.dbf"), std::string::npos);
    EXPECT_EQ(currentForm(), "frmMainPage") << "the case still opens";
}

TEST_F(CaseTest, ChosenCaseIsReadAndNamedInTheCaption) {
    const std::string path = writeCase(program.file("CaseFile/two.cas"), {1, 1, 0, 0});
    prompter->queuePath(path);
    click("cmdReadCase");
    ASSERT_EQ(prompter->dialogs.size(), 1u);
    const RecordedDialog& d = prompter->dialogs[0];
    EXPECT_FALSE(d.save);
    EXPECT_EQ(d.request.startFolder, program.file("CaseFile"));
    EXPECT_EQ(d.request.filter, "Case Files (*.cas)|*.cas|");
    EXPECT_EQ(d.request.filterIndex, 2);

    for (int i = 0; i < 4; ++i) EXPECT_EQ(model().FacilitySelected[i], i < 2 ? 1 : 0) << i;
    EXPECT_FALSE(state().NewCaseMode);
    EXPECT_EQ(state().ReadCaseMode, -1);
    ASSERT_NE(mdi(), nullptr);
    EXPECT_EQ(mdi()->windowTitle().toStdString(), "OVIX [Working file:" + path + "]");
    EXPECT_EQ(currentForm(), "frmMainPage");
    EXPECT_EQ(splash(), nullptr);

    // A new case later gets a new main window, with the plain caption.
    menu("mnuStarScreen");
    click("cmdNewCase");
    EXPECT_EQ(mdi()->windowTitle(), "OVIX");
}

TEST_F(CaseTest, CancelledOpenDialogKeepsTheStartUpScreen) {
    state().NewCaseMode = true;
    prompter->queuePath(std::nullopt);
    click("cmdReadCase");
    EXPECT_NE(splash(), nullptr);
    EXPECT_EQ(mdi(), nullptr);
    EXPECT_FALSE(state().NewCaseMode);
    EXPECT_EQ(state().ReadCaseMode, -1);
    EXPECT_TRUE(prompter->messages.empty());
}

TEST_F(CaseTest, CaseThatCannotBeOpenedIsReportedAndTheStartUpScreenStays) {
    prompter->queuePath(program.file("CaseFile/gone.cas"));
    click("cmdReadCase");
    EXPECT_EQ(prompter->texts(),
              (std::vector<std::string>{"The case file could not be opened:\r" + program.file("CaseFile/gone.cas")}));
    EXPECT_NE(splash(), nullptr);
    EXPECT_EQ(mdi(), nullptr);
}

// A case whose facility flags or depreciation line cannot be read is not
// opened: the reader says which section failed, once, and the start-up
// screen stays.
TEST_F(CaseTest, CaseWithDamagedFlagsOrDepreciationIsNotOpened) {
    const std::string path = writeCase(program.file("CaseFile/two.cas"), {1, 1, 0, 0});
    const std::string good = readBytes(path);
    const std::string noDepreciation = good.substr(0, good.find("\r\n", good.find("\r\n", 20) + 2));
    for (const std::string& bytes : {std::string("MZ\x90\0binary"), std::string(" 1 \r\n 1 \r\nabc\r\n"),
                                     noDepreciation}) {
        start({});
        clearRecords();
        writeBytes(path, bytes);
        prompter->queuePath(path);
        click("cmdReadCase");
        ASSERT_EQ(prompter->messages.size(), 1u);
        EXPECT_NE(prompter->messages[0].text.find("Reading stopped at the section: "), std::string::npos);
        EXPECT_NE(splash(), nullptr);
        EXPECT_EQ(mdi(), nullptr);
    }
}

// A second new case starts from the new-case defaults, not from what the
// case before it was left with.
TEST_F(CaseTest, SecondNewCaseStartsFromTheDefaults) {
    openNewCase({1, 1, 1, 1});
    model().techH2T.Distance = 12345;
    model().gen.DiscRate = 0.25f;
    model().FacilitySelected[0] = 1;
    prompter->queueAnswer(MsgAnswer::No);  // the case changed is not stored
    menu("mnuStarScreen");
    click("cmdNewCase");
    EXPECT_FLOAT_EQ(model().techH2T.Distance, 200000.0f);
    EXPECT_FLOAT_EQ(model().gen.DiscRate, 0.0f);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(model().FacilitySelected[i], 0) << i;
}

// Leaving with entries not yet in a case file asks; Cancel stays, Yes takes
// the store road (".cas" added to the name) and leaves, and after a store
// nothing is asked.
TEST_F(CaseTest, ExitWithUnstoredEntriesAsksToStore) {
    std::filesystem::create_directories(program.file("CaseFile"));
    openNewCase({1, 0, 0, 0});  // the NPP ticked since the case was built
    prompter->queueAnswer(MsgAnswer::Cancel);
    menu("mnuExit");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text, "Do you want to store the case before leaving?");
    EXPECT_EQ(prompter->messages[0].buttons, MsgButtons::YesNoCancel);
    ASSERT_NE(mdi(), nullptr) << "Cancel stays";
    EXPECT_EQ(programEnds, 0);

    // The window's close box asks too; Yes stores through the save dialog.
    clearRecords();
    prompter->queueAnswer(MsgAnswer::Yes);
    prompter->queuePath(program.file("CaseFile/walk1"));
    mdi()->close();
    settle();
    EXPECT_EQ(prompter->dialogs.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(program.file("CaseFile/walk1.cas")));
    EXPECT_EQ(mdi(), nullptr);
    EXPECT_EQ(programEnds, 1);
}

TEST_F(CaseTest, ExitAfterAStoreOrWithNoEntriesAsksNothing) {
    std::filesystem::create_directories(program.file("CaseFile"));
    openNewCase({1, 0, 0, 0});
    auto* page = dynamic_cast<MainPageHooks*>(mdi()->currentScreen());
    prompter->queuePath(program.file("CaseFile/stored.cas"));
    ASSERT_TRUE(StoreCase(*page, model(), state(), *prompter, program.path()));
    clearRecords();
    menu("mnuExit");
    EXPECT_EQ(prompter->texts(), (std::vector<std::string>{"Programme is restoring all settings"}));
    EXPECT_EQ(programEnds, 1);

    // A case read and left as read asks nothing either; No leaves unstored.
    start({});
    prompter->queuePath(program.file("CaseFile/stored.cas"));
    click("cmdReadCase");
    clearRecords();
    model().techNPP.ThermalPower = 999;
    prompter->queueAnswer(MsgAnswer::No);
    menu("mnuExit");
    EXPECT_EQ(prompter->texts(), (std::vector<std::string>{"Do you want to store the case before leaving?",
                                                           "Programme is restoring all settings"}));
    EXPECT_EQ(programEnds, 1);
}

TEST_F(CaseTest, StoreCapturesValidEntriesThenWritesTheChosenFile) {
    openNewCase({1, 1, 0, 0});
    auto* page = dynamic_cast<MainPageHooks*>(mdi()->currentScreen());
    ASSERT_NE(page, nullptr);
    const std::string path = program.file("CaseFile/stored.cas");
    std::filesystem::create_directories(program.file("CaseFile"));
    prompter->queuePath(path);
    mdi()->storeCase(*page);
    EXPECT_EQ(log, (EventLog{"ValidateFacilityGrids", "StoreMainPageData"}));
    ASSERT_EQ(prompter->dialogs.size(), 1u);
    const RecordedDialog& d = prompter->dialogs[0];
    EXPECT_TRUE(d.save);
    EXPECT_TRUE(d.request.overwritePrompt);
    EXPECT_EQ(d.request.startFolder, program.file("CaseFile"));
    EXPECT_EQ(d.request.filter, "All Files (*.*)|*.*|Case Files (*.cas)|*.cas|");
    EXPECT_EQ(d.request.filterIndex, 2);
    EXPECT_TRUE(prompter->messages.empty());
    EXPECT_EQ(mdi()->windowTitle(), "OVIX") << "storing leaves the caption";

    // What was written reads back.
    auto back = std::make_unique<CaseModel>();
    ScriptedPrompter p;
    EXPECT_TRUE(ReadCaseFile(path, *back, p).opened);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(back->FacilitySelected[i], i < 2 ? 1 : 0) << i;
}

// The case file has no line for a facility's repayment period nor for the
// choice of real rates: a store that would lose them says so, and says what a
// read gives instead (the operating period; nominal rates), as the read does.
TEST_F(CaseTest, AStoreSaysWhatTheCaseFileCannotKeep) {
    std::filesystem::create_directories(program.file("CaseFile"));
    openNewCase({1, 1, 0, 0});
    auto* page = dynamic_cast<MainPageHooks*>(mdi()->currentScreen());
    model().schedule.OperPeriod = 40;
    model().gen.DepPeriod = 20;
    for (Facility f : kAllFacilities) model()[f].fin.BorrowRepayYrs = 40;
    model()[Facility::NPP].fin.BorrowRepayYrs = 25;
    model()[Facility::H2S].fin.BorrowRepayYrs = 30;  // not in the case: not filed, not named
    const std::string path = program.file("CaseFile/repay.cas");
    prompter->queuePath(path);
    ASSERT_TRUE(StoreCase(page, model(), state(), *prompter, program.path()));
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text,
              "The case is stored in\r" + path +
                  "\r\rThe case file keeps no repayment period of borrowings.\rNPP: 25 years\r"
                  "When the case is read, each facility's repayment period is the operating period (40 years).");
    EXPECT_EQ(prompter->messages[0].icon, MsgIcon::Information);
    auto back = std::make_unique<CaseModel>();
    ScriptedPrompter p;
    ASSERT_TRUE(ReadCaseFile(path, *back, p).ok);
    EXPECT_EQ((*back)[Facility::NPP].fin.BorrowRepayYrs, 40) << "what the notice says a read gives";

    // Real rates: said too; the repayment period equal to the operating
    // period says nothing of it.
    clearRecords();
    model()[Facility::NPP].fin.BorrowRepayYrs = 40;
    model().gen.UseRealRates = 1;
    prompter->queuePath(path);
    ASSERT_TRUE(StoreCase(page, model(), state(), *prompter, program.path()));
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text, "The case is stored in\r" + path +
                                              "\r\rThe case file keeps no choice of real rates.\rWhen the case is "
                                              "read, its rates are taken as nominal rates.");
    ASSERT_TRUE(ReadCaseFile(path, *back, p).ok);
    EXPECT_EQ(back->gen.UseRealRates, 0);

    // A depreciation period of 0, or one longer than the operating period,
    // is read back as the one the operating period gives: 20 years for 40
    // (21 to 40 years of operation give 20). One within it says nothing.
    model().gen.UseRealRates = 0;
    const std::pair<std::int32_t, const char*> periods[] = {
        {41, "A depreciation period of 41 years, longer than the operating period (40 years), is not read back "
             "as stored."},
        {500, "A depreciation period of 500 years, longer than the operating period (40 years), is not read "
              "back as stored."},
        {0, "A depreciation period of 0 years is not read back as stored."},
        {40, nullptr},
        {1, nullptr}};
    for (const auto& [period, said] : periods) {
        SCOPED_TRACE(period);
        clearRecords();
        model().gen.DepPeriod = period;
        prompter->queuePath(path);
        ASSERT_TRUE(StoreCase(page, model(), state(), *prompter, program.path()));
        ASSERT_EQ(prompter->messages.size(), said ? 1u : 0u) << ::testing::PrintToString(prompter->texts());
        if (said) {
            EXPECT_EQ(prompter->messages[0].text,
                      "The case is stored in\r" + path + "\r\r" + said +
                          "\rWhen the case is read, the depreciation period is 20 years, the period an operating "
                          "period of 40 years gives.");
        }
        ASSERT_TRUE(ReadCaseFile(path, *back, p).ok);
        EXPECT_EQ(back->gen.DepPeriod, said ? 20 : period) << "what the notice says a read gives";
    }
}

TEST_F(CaseTest, StoreWithInvalidGridsSaysSoAndStillOffersTheDialog) {
    openNewCase({1, 0, 0, 0});
    gridsValid = false;
    auto* page = dynamic_cast<MainPageHooks*>(mdi()->currentScreen());
    ASSERT_NE(page, nullptr);
    prompter->queuePath(std::nullopt);
    mdi()->storeCase(*page);
    EXPECT_EQ(log, (EventLog{"ValidateFacilityGrids", "message: Please check the data"}));
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].title, "OVIX");
    EXPECT_EQ(prompter->messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(prompter->dialogs.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(program.file("CaseFile")));
}

// A case holding a figure no file could give back is refused before the
// save dialog, with or without valid grids (the case as last captured is
// the case judged, as it is the case a store would write): nothing is asked
// for and nothing written. A money figure is one: the largest 4-byte figure
// as the NPP capital cost at a rate of 1. So is a figure no money figure is
// at fault for: an NPP of 3000 MWth rated at the largest 4-byte figure,
// whose efficiency, worked out from the decimal 3.4028235E+38 that figure
// stands for, is 1.1342745E+35. The file holds that efficiency, and its
// reader works the rating out again as 3000 x 1.1342745E+35 =
// 3.4028235E+38, more than the largest 4-byte figure
// (3.4028234663852886E+38): the read would stop at the NPP technical
// details, which the refusal names with the figure.
TEST_F(CaseTest, ACaseNoFileCouldGiveBackIsRefusedBeforeItsFileIsAskedFor) {
    openNewCase({1, 0, 0, 0});
    auto* page = dynamic_cast<MainPageHooks*>(mdi()->currentScreen());
    ASSERT_NE(page, nullptr);
    const std::string cur = model().currency.SelectedCurrency;
    const auto asOpened = std::make_unique<CaseModel>(model());
    struct Row {
        const char* what;
        std::function<void(CaseModel&)> arrange;
        std::string reason;
    };
    const Row rows[] = {
        {"money",
         [](CaseModel& m) {
             m.currency.ExchangeRate = 1;
             m[Facility::NPP].cap.CapCostBuiltIn = 0;
             m[Facility::NPP].cap.TotCapCost = std::numeric_limits<float>::max();
         },
         "A money figure of the NPP capital cost, 3.4028235E+38 " + cur +
             ", is 3.4028234663852886E+38 US dollars at the exchange rate 1, which a data file writes to 15 "
             "significant digits as 3.40282346638529E+38, more than a data file holds (at most "
             "3.4028234663852886E+38 US dollars): the file could not be read back."},
        {"rating",
         [](CaseModel& m) {
             TechDetNPP& t = m.techNPP;
             t.ThermalPower = 3000;
             t.HeatForH2 = 0;
             t.MaxElecGen = std::numeric_limits<float>::max();
             t.ThermalEff = 1.1342745e35f;
         },
         "The NPP technical details would not read back from a case file: the electricity rating worked out again "
         "from the thermal efficiency filed would be more than a 4-byte field holds (at most "
         "3.4028234663852886E+38)."},
    };
    for (const Row& r : rows) {
        for (bool valid : {true, false}) {
            SCOPED_TRACE(std::string(r.what) + (valid ? ", valid grids" : ", invalid grids"));
            gridsValid = valid;
            model() = *asOpened;
            r.arrange(model());
            clearRecords();
            EXPECT_FALSE(StoreCase(page, model(), state(), *prompter, program.path()));
            std::vector<std::string> said;
            if (!valid) said.push_back("Please check the data");
            said.push_back("The case could not be stored.\r\r" + r.reason +
                           "\r\rPlease enter a smaller figure.\r\rNo file was asked for or written.");
            EXPECT_EQ(prompter->texts(), said);
            EXPECT_TRUE(prompter->dialogs.empty());
            EXPECT_FALSE(std::filesystem::exists(program.file("CaseFile")));
        }
    }
}

TEST_F(CaseTest, FailedStoreIsReported) {
    openNewCase({1, 0, 0, 0});
    auto* page = dynamic_cast<MainPageHooks*>(mdi()->currentScreen());
    prompter->queuePath(program.file("no such folder/x.cas"));
    mdi()->storeCase(*page);
    EXPECT_FALSE(prompter->messages.empty());
    EXPECT_FALSE(std::filesystem::exists(program.file("no such folder/x.cas")));
}

}  // namespace
}  // namespace ovix::test
