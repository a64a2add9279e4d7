// The decommissioning screen on the real widgets, opened by its real roads
// (the menu and the main page's "Edit" cells) on a case read from a file.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "base/entry_rules.h"
#include "base/numtext.h"
#include "common/gestures.h"
#include "decom/ui/frm_decom_cost.h"
#include "engines/in_temp_folder.h"
#include "files/case_file.h"
#include "model/finance_capture.h"
#include "platform/message_sink.h"
#include "platform/twips.h"
#include "shell/main_page_fixture.h"

namespace ovix::test {
namespace {

const std::string kSampleCase = std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_FourFacilities.cas";

std::string askText(const std::string& category, const std::string& tagText) {
    return category + " details for " + tagText +
           " are not stored\r\rIf you have changed any data then please store the data.\r\r"
           "If you don't store data, it may result in an error\r\rDo you want to store the data?";
}

class DecomScreenTest : public MainPageTest {
protected:
    // "Read existing case" with the shipped sample of four facilities.
    void readSample() {
        prompter->queuePath(kSampleCase);
        click("cmdReadCase");
        ASSERT_NE(page(), nullptr);
        ASSERT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        clearRecords();
    }
    FrmDecomCost* screen() const { return mdi() ? dynamic_cast<FrmDecomCost*>(mdi()->currentScreen()) : nullptr; }
    template <class W = QWidget>
    W* child(const char* name) const {
        W* w = screen() ? screen()->findChild<W*>(QLatin1String(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    CellGrid* grid(const char* name) const { return child<CellGrid>(name); }
    bool shown(const char* name) const { return !child(name)->isHidden(); }
    void clickGrid(const char* name, int row, int col) {
        CellGrid* g = grid(name);
        g->scrollToItem(g->item(row, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row, col)).center());
        settle();
    }
    void press(const char* button) {
        child<QPushButton>(button)->click();
        settle();
    }
    // Types into the open cell editor and presses Enter.
    void typeIntoEditor(const QString& text) {
        ASSERT_TRUE(screen()->cellEditor().isOpen());
        QLineEdit* box = screen()->cellEditor().textBox();
        box->selectAll();
        typeText(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        settle();
    }
    // Opens the heads of year `row` of the year-wise grid.
    void openYear(int row) { clickGrid("FGDecomYW", row, grid("FGDecomYW")->cols() - 1); }
    // The sample's plant decommissioned year by year, its first year with
    // the heads "Cut" and "Haul", shown on its screen.
    DecomCostData& showTwoHeadsOfTheFirstYear() {
        readSample();
        DecomCostData& d = model()[Facility::Z2IZ].decom;
        d.DecomOption = 1;
        d.NDecomHeads[1] = 2;
        d.DecomHeadDesc(1, 1) = "Cut";
        d.DecomHeadDesc(1, 2) = "Haul";
        menu("mnuDCH2GP");
        press("cmdAnnualDecom");
        openYear(1);
        EXPECT_EQ(grid("FGDecomSH")->rows(), 3);
        return d;
    }
    // The sample's storage decommissioned by a block estimate of 2 %, on its screen.
    void openStorageBlockEstimateAt2PerCent() {
        readSample();
        model()[Facility::H2S].decom.DecomOption = 0;
        model()[Facility::H2S].decom.DecomSpCost = 0.02f;
        page()->FillGridValues(Facility::H2S);
        menu("mnuDCH2S");
    }
    bool& flag(Facility f) { return model().stored[f].DecomCost; }
    // An option chosen with the mouse.
    void choose(const char* optionName) {
        auto* o = child<QRadioButton>(optionName);
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
        settle();
    }
};

TEST_F(DecomScreenTest, MenuOpensTheScreenOfEachFacilityFilledFromTheCase) {
    readSample();
    const struct {
        const char* entry;
        Facility f;
        const char* caption;
        const char* store;
    } cases[] = {
        {"mnuDCNPP", Facility::NPP, "Details of Decommissioning Cost of Nuclear Power Plant",
         "Store Decommissioning Cost details of NPP"},
        {"mnuDCH2GP", Facility::Z2IZ, "Details of Decommissioning Cost of Hydrogen Generation and Storage Plant",
         "Store Decommissioning Cost details of Z2IZ"},
        {"mnuDCH2T", Facility::H2T, "Details of Decommissioning Cost of Hydrogen Transportation and Distribution",
         "Store Decommissioning Cost details of H2T"},
        {"mnuDCH2S", Facility::H2S, "Details of Decommissioning Cost of Hydrogen Storage facility",
         "Store Decommissioning Cost details of H2S"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        menu(c.entry);
        ASSERT_NE(screen(), nullptr);
        EXPECT_EQ(screen()->facility(), c.f);
        EXPECT_EQ(screen()->windowTitle().toStdString(), c.caption);
        EXPECT_EQ(child<QPushButton>("CmdStore_DCCost")->text().toStdString(), c.store);
        EXPECT_FALSE(mdi()->menuEntry(c.entry)->isVisible());
        EXPECT_FALSE(shown("CmdUpDB_DCCost")) << "a case read hides the library update";
        EXPECT_EQ(state().HelpContextId, 54);
        const DecomCostData& d = model()[c.f].decom;
        EXPECT_TRUE(child<QRadioButton>(d.DecomOption == 0 ? "OptDecomC_0" : "OptDecomC_1")->isChecked());
        EXPECT_EQ(shown("FrameBlockEst"), d.DecomOption == 0);
        EXPECT_FALSE(shown("FrameOthBlockEst"));
        EXPECT_TRUE(prompter->messages.empty()) << "the stored case asks nothing";
    }
}

// The shipped sample with every facility's decommissioning set out year by
// year (the years its block estimates spread to, one head a year), as a
// case file of the test's program folder.
std::string yearwiseSample(const std::string& folder) {
    auto m = std::make_unique<CaseModel>();
    ScriptedPrompter p;
    EXPECT_TRUE(ReadCaseFile(kSampleCase, *m, p).ok);
    for (Facility f : kAllFacilities) {
        const TimeSchedule& ts = (*m)[f].ts;
        DecomCostData& d = (*m)[f].decom;
        d.DecomOption = 1;
        d.NDecomYears = ts.SiteClosureYr - ts.StartDecomYr + 1;
        for (int y = 1; y <= d.NDecomYears; ++y) EXPECT_EQ(d.NDecomHeads[y], 1) << tag(f) << " year " << y;
    }
    const std::string file = folder + "/Yearwise.cas";
    std::ofstream(file, std::ios::binary) << WriteCaseBytes(*m);
    return file;
}

// A look at the year-wise decommissioning of a case read from a file, by
// the menu (the view closed) or by the main page's cell (the view open),
// stored with nothing typed: no question, no warning, the case as read, and
// the case stored again the file it was read from.
TEST_F(DecomScreenTest, AYearwiseLookStoredWithNothingTypedSaysNothingAndChangesNothing) {
    const std::string file = yearwiseSample(program.path());
    prompter->queuePath(file);
    click("cmdReadCase");
    ASSERT_NE(page(), nullptr);
    ASSERT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    // Leaving the page captures it, which gives every facility the case's
    // finance (none of it in the file).
    const auto before = std::make_unique<CaseModel>(model());
    CopyGeneralFinanceToFacilities(*before);
    const struct {
        Facility f;
        const char* entry;
        int pageRow;  // the decommissioning row of the facility's main-page grid
    } facilities[] = {{Facility::NPP, "mnuDCNPP", 11},
                      {Facility::Z2IZ, "mnuDCH2GP", 8},
                      {Facility::H2S, "mnuDCH2S", 7},
                      {Facility::H2T, "mnuDCH2T", 5}};
    for (bool byMenu : {true, false}) {
        for (const auto& c : facilities) {
            SCOPED_TRACE(std::string(byMenu ? "menu " : "main page ") + std::string(tag(c.f)));
            clearRecords();
            if (byMenu) {
                menu(c.entry);
            } else {
                menu("mnuMainPage");
                MainPageTest::clickCell(c.f, c.pageRow, 2);
            }
            ASSERT_NE(screen(), nullptr);
            ASSERT_EQ(screen()->facility(), c.f);
            ASSERT_TRUE(child<QRadioButton>("OptDecomC_1")->isChecked());
            EXPECT_EQ(shown("FrameDecomYW"), !byMenu);
            press("CmdStore_DCCost");
            menu("mnuMainPage");
            EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
            EXPECT_TRUE(model() == *before);
        }
    }
    const std::string again = program.file("Again.cas");
    prompter->queuePath(again);
    find<QPushButton>("CmdStoreCase")->click();
    settle();
    EXPECT_EQ(readBytes(again), readBytes(file));
}

TEST_F(DecomScreenTest, SmallDisplayScrollBarsAndHelpContexts) {
    readSample();
    ShellTest::screen.width = 1023;  // one pixel narrower than the design
    menu("mnuDCH2S");
    EXPECT_TRUE(shown("HScroll1"));
    EXPECT_FALSE(shown("VScroll1"));
    ShellTest::screen.width = 1024;
    ShellTest::screen.height = 700;
    menu("mnuDCH2T");
    EXPECT_FALSE(shown("HScroll1"));
    EXPECT_TRUE(shown("VScroll1"));
    // The vertical bar shifts by half the window's width as well.
    QWidget* frame = child("FrameDecomCost");
    const int top = frame->y();
    child<QScrollBar>("VScroll1")->setValue(1);
    EXPECT_EQ(frame->y(), tw(pixelsToTwips(top) - pixelsToTwips(screen()->width()) / 2));

    // Help shows the screen's page, then the main page's until activated again.
    press("cmdHlpDecomCostDet");
    press("cmdHlpDecomCostDet");
    EXPECT_EQ(help.shown, (std::vector<int>{54, 4}));
}

TEST_F(DecomScreenTest, UnderTheBlockEstimateTheHeadsAreShownNotEdited) {
    readSample();
    ASSERT_EQ(model()[Facility::NPP].decom.DecomOption, 0);
    menu("mnuDCNPP");
    model()[Facility::NPP].decom.NDecomHeads[1] = 3;  // heads of an earlier year-wise entry
    press("cmdAnnualDecom");
    // The block estimate's spread is shown; the case's heads stay until the
    // Store takes the block estimate.
    EXPECT_EQ(model()[Facility::NPP].decom.NDecomHeads[1], 3);
    openYear(1);
    EXPECT_EQ(grid("FGDecomSH")->rows(), 2) << "one head, the spread's";
    EXPECT_FALSE(shown("CmdAddDecomHead"));
    EXPECT_FALSE(shown("CmdCopyDetails"));
    EXPECT_EQ(grid("FGDecomSH")->cellString(1, 0), "Routine Decommissioning");
    EXPECT_EQ(grid("FGDecomSH")->cellBackColor(1, 1), QColor(224, 224, 224));
    clickGrid("FGDecomSH", 1, 1);
    EXPECT_FALSE(screen()->cellEditor().isOpen());
    EXPECT_TRUE(prompter->messages.empty());
}

// Year-wise heads typed, then a look at the block estimate's years (the
// option chosen, its years shown and hidden) and the year-wise option chosen
// back: the Store keeps the heads typed. The block estimate's years are
// shown, not written over the year-wise heads.
TEST_F(DecomScreenTest, YearWiseHeadsSurviveALookAtTheBlockEstimatesYears) {
    showTwoHeadsOfTheFirstYear();
    clickGrid("FGDecomSH", 1, 1);
    typeIntoEditor("5000");
    press("CmdHideSub");
    press("cmdAnnualDecom");
    const auto typed = std::make_unique<DecomCostData>(model()[Facility::Z2IZ].decom);
    ASSERT_EQ(typed->DecomHeadCost(1, 1), 5000.0f);
    choose("OptDecomC_0");
    press("cmdAnnualDecom");
    openYear(1);
    EXPECT_EQ(grid("FGDecomSH")->cellString(1, 0), "Routine Decommissioning");
    press("cmdAnnualDecom");
    EXPECT_TRUE(model()[Facility::Z2IZ].decom == *typed) << "a look at the block estimate writes nothing";
    choose("OptDecomC_1");
    press("cmdAnnualDecom");
    openYear(1);
    EXPECT_EQ(grid("FGDecomSH")->cellString(1, 0), "Cut");
    EXPECT_EQ(grid("FGDecomSH")->cellString(1, 1), "5000");
    press("CmdStore_DCCost");
    const DecomCostData& d = model()[Facility::Z2IZ].decom;
    EXPECT_EQ(d.DecomOption, 1);
    EXPECT_EQ(d.NDecomHeads[1], 2);
    EXPECT_EQ(d.DecomHeadDesc(1, 2), "Haul");
    EXPECT_EQ(d.DecomHeadCost(1, 1), 5000.0f);
    EXPECT_TRUE(flag(Facility::Z2IZ));
}

// The option chosen while the years are on show: the years follow the
// option chosen, the year-wise heads back again when it is chosen back.
TEST_F(DecomScreenTest, TheYearsOnShowFollowTheOptionChosenAndBack) {
    showTwoHeadsOfTheFirstYear();
    clickGrid("FGDecomSH", 1, 1);
    typeIntoEditor("5000");
    const auto held = std::make_unique<DecomCostData>(model()[Facility::Z2IZ].decom);
    choose("OptDecomC_0");
    EXPECT_FALSE(shown("FrameDecomIYD"));
    openYear(1);
    EXPECT_EQ(grid("FGDecomSH")->cellString(1, 0), "Routine Decommissioning");
    choose("OptDecomC_1");
    openYear(1);
    EXPECT_EQ(grid("FGDecomSH")->cellString(1, 1), "5000");
    press("CmdStore_DCCost");
    EXPECT_EQ(model()[Facility::Z2IZ].decom.DecomHeadCost(1, 1), 5000.0f);
    EXPECT_EQ(model()[Facility::Z2IZ].decom.DecomHeadCost(1, 2), held->DecomHeadCost(1, 2));
}

// A head's cost typed and not yet entered is taken when the year is closed,
// as Store and Proceed take an open entry.
TEST_F(DecomScreenTest, ACostTypedWithoutEnterIsTakenWhenTheYearIsClosed) {
    showTwoHeadsOfTheFirstYear();
    clickGrid("FGDecomSH", 1, 1);
    QLineEdit* box = screen()->cellEditor().textBox();
    box->selectAll();
    typeText(box, QStringLiteral("5000"));
    press("CmdHideSub");
    EXPECT_FALSE(screen()->cellEditor().isOpen());
    EXPECT_EQ(model()[Facility::Z2IZ].decom.DecomHeadCost(1, 1), 5000.0f);
}

// A year's heads typed and the year closed (the case's year-wise table then
// holds them), the screen left without storing: No puts the case back as it
// was, the stored flag down as the Part says.
TEST_F(DecomScreenTest, NoOnLeavingPutsTheCaseBackAsItWas) {
    readSample();
    const auto held = std::make_unique<DecomCostData>(model()[Facility::H2S].decom);
    menu("mnuDCH2S");
    choose("OptDecomC_1");
    press("cmdAnnualDecom");
    openYear(1);
    clickGrid("FGDecomSH", 1, 1);
    typeIntoEditor("5000");
    press("CmdHideSub");
    ASSERT_EQ(model()[Facility::H2S].decom.DecomHeadCost(1, 1), 5000.0f);
    press("cmdAnnualDecom");
    clearRecords();
    prompter->queueAnswer(MsgAnswer::No);
    menu("mnuMainPage");
    EXPECT_TRUE(prompter->allAnswersUsed()) << ::testing::PrintToString(prompter->texts());
    EXPECT_TRUE(model()[Facility::H2S].decom == *held);
    EXPECT_FALSE(flag(Facility::H2S));
}

// The NPP's utility per cent typed, the year-wise option chosen and the
// block estimate chosen back: the per cent typed stays and is stored.
TEST_F(DecomScreenTest, AUtilityPerCentTypedSurvivesTheOptionChosenAndBack) {
    readSample();
    menu("mnuDCNPP");
    ASSERT_TRUE(shown("FrameBlockEst_OU"));
    ASSERT_EQ(grid("FGDCOU")->cellString(1, 1), "1.5");
    clickGrid("FGDCOU", 1, 1);
    typeIntoEditor("1");
    ASSERT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    choose("OptDecomC_1");
    choose("OptDecomC_0");
    EXPECT_EQ(grid("FGDCOU")->cellString(1, 1), "1");
    press("CmdStore_DCCost");
    EXPECT_FLOAT_EQ(model()[Facility::NPP].decom.DecomSpCostUtil[1], 0.01f);
}

TEST_F(DecomScreenTest, UpdateDatabaseStoresThenAsksBeforeReplacingTheLibraryFile) {
    copyShippedLibrary();
    newCase();
    tick(Facility::Z2IZ);
    loadShippedEntry(Facility::Z2IZ);
    clearRecords();
    menu("mnuDCH2GP");
    ASSERT_TRUE(shown("CmdUpDB_DCCost")) << "shown while a new case is built";
    EXPECT_EQ(child<QPushButton>("CmdUpDB_DCCost")->text().toStdString(),
              "Update Database of Decommissioning Cost Components for Z2IZ");
    const std::string file = program.file("DataBase/Z2IZ/HTSE/HTSE_DCH2GP.dbf");
    const auto written = std::filesystem::last_write_time(file);
    flag(Facility::Z2IZ) = false;
    prompter->queueAnswer(MsgAnswer::No);
    press("CmdUpDB_DCCost");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text, "Database already exist.\r\n" + file + "\r\nDo you want to overwrite?");
    EXPECT_TRUE(flag(Facility::Z2IZ)) << "captured before the question";
    EXPECT_EQ(std::filesystem::last_write_time(file), written);
}

TEST_F(DecomScreenTest, GridTextsAsFilled) {
    // A stored 1 % shows as typed in the utility grid (the 4-byte 0.01 is
    // 0.999999977648258 % widened to 8 bytes), a stored 5 % as 5 in the
    // block box.
    readSample();
    DecomCostData& d = model()[Facility::NPP].decom;
    d.DecomOption = 0;
    d.DecomSpCost = 0.05f;
    d.DecomSpCostUtil[kElec] = 0.01f;
    model().techNPP.Applications[kElec] = 1;
    page()->FillGridValues(Facility::NPP);  // the menu captures the page first
    menu("mnuDCNPP");
    EXPECT_EQ(child<QLineEdit>("TxtDecomBlockEst")->text().toStdString(), "5");
    EXPECT_EQ(grid("FGDCOU")->cellString(kElec, 1), "1");
    EXPECT_TRUE(shown("FrameBlockEst_OU"));
}

TEST_F(DecomScreenTest, EditCellOfAYearwiseFacilityOpensTheYearwiseView) {
    readSample();
    model()[Facility::Z2IZ].decom.DecomOption = 1;
    page()->FillGridValues(Facility::Z2IZ);
    MainPageTest::clickCell(Facility::Z2IZ, 8, 2);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->facility(), Facility::Z2IZ);
    EXPECT_TRUE(shown("FrameDecomYW"));
    EXPECT_EQ(child<QPushButton>("cmdAnnualDecom")->text().toStdString(), "Hide yearwise Decommissioning Cost");
    const TimeSchedule& ts = model()[Facility::Z2IZ].ts;
    EXPECT_EQ(grid("FGDecomYW")->rows(), ts.SiteClosureYr - ts.StartDecomYr + 2);
    EXPECT_EQ(grid("FGDecomYW")->cellString(1, 0), std::to_string(ts.StartDecomYr));
}

TEST_F(DecomScreenTest, EditsClearTheFlagAndClosingAsksForEachFacility) {
    readSample();
    const struct {
        const char* entry;
        Facility f;
        const char* category;
        const char* tagText;
    } cases[] = {{"mnuDCNPP", Facility::NPP, "Decommissioning cost", "NPP"},
                 {"mnuDCH2GP", Facility::Z2IZ, "Decommissioning cost", "Z2IZ"},
                 {"mnuDCH2T", Facility::H2T, "Decomissioning cost", "H2T"},
                 {"mnuDCH2S", Facility::H2S, "Decommissioning cost", "H2S"}};
    model().techNPP.Applications[kElec] = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        model()[c.f].decom.DecomOption = 0;
        menu(c.entry);
        ASSERT_TRUE(flag(c.f));

        // Typed text in the block box (no click into it).
        auto* box = child<QLineEdit>("TxtDecomBlockEst");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, "1");
        EXPECT_FALSE(flag(c.f));

        // A year's heads under the year-wise option: a cell edit, then a delete.
        flag(c.f) = true;
        child<QRadioButton>("OptDecomC_1")->setChecked(true);
        flag(c.f) = true;
        press("cmdAnnualDecom");
        openYear(1);
        ASSERT_TRUE(shown("FrameDecomIYD"));
        ASSERT_GE(grid("FGDecomSH")->rows(), 2);
        // Above the NPP's electricity part of 16,875,000, which the NPP's
        // own may not go below.
        clickGrid("FGDecomSH", 1, 1);
        typeIntoEditor("17000000");
        EXPECT_EQ(grid("FGDecomSH")->cellString(1, 1), "17000000");
        EXPECT_FALSE(flag(c.f));
        flag(c.f) = true;
        prompter->queueAnswer(MsgAnswer::No);  // not to edit the description: mark it for deleting
        clickGrid("FGDecomSH", 1, 0);
        prompter->queueAnswer(MsgAnswer::Yes);
        press("CmdDelDecomHead");
        EXPECT_FALSE(flag(c.f));

        // Leaving asks, with the facility's category text; No leaves it unstored.
        clearRecords();
        prompter->queueAnswer(MsgAnswer::No);
        menu("mnuTDNPP");
        ASSERT_EQ(prompter->messages.size(), 1u);
        EXPECT_EQ(prompter->messages[0].text, askText(c.category, c.tagText));
        EXPECT_FALSE(flag(c.f));
        for (const char* e : {"mnuDCNPP", "mnuDCH2GP", "mnuDCH2T", "mnuDCH2S"})
            EXPECT_TRUE(mdi()->menuEntry(e)->isVisible()) << e;
        flag(c.f) = true;
    }
}

TEST_F(DecomScreenTest, BadEntriesAreRefusedAndTheKeptValueShown) {
    openStorageBlockEstimateAt2PerCent();
    auto* box = child<QLineEdit>("TxtDecomBlockEst");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "abc");
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].title, kEntryRefusedTitle);
    EXPECT_EQ(box->text().toStdString(), "2");
    clearRecords();
    press("CmdStore_DCCost");
    EXPECT_TRUE(prompter->messages.empty());
    EXPECT_EQ(model()[Facility::H2S].decom.DecomSpCost, 0.02f) << "kept, exact";
}

// The block box emptied with the keys: leaving it says nothing, the Store
// asks for the cost and takes 0, and only then does the box show that 0.
TEST_F(DecomScreenTest, AnEmptiedBlockBoxIsAskedForAndThenShowsTheZeroTheStoreTook) {
    openStorageBlockEstimateAt2PerCent();
    auto* box = child<QLineEdit>("TxtDecomBlockEst");
    emptyWithTheKeys(box);
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(box->text().toStdString(), "");
    press("CmdStore_DCCost");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{
                                     "You have to enter following data:\r\rPlease enter \"specific decommissioning cost\"."});
    EXPECT_EQ(box->text().toStdString(), "") << "said while the box shows what was typed";
    EXPECT_EQ(model()[Facility::H2S].decom.DecomSpCost, 0.0f);
    QCoreApplication::processEvents();
    EXPECT_EQ(box->text().toStdString(), "0");
}

TEST_F(DecomScreenTest, NppDeleteKeepsUtilityColumnsWithTheirHeadsAndTheLastDeleteZeroesTheYear) {
    readSample();
    {
        model().techNPP.Applications[kElec] = 1;
        model().techNPP.Applications[kDesal] = 1;
        DecomCostData& d = model()[Facility::NPP].decom;
        d.DecomOption = 1;
        d.NDecomHeads[1] = 2;
        d.DecomHeadDesc(1, 1) = "Cut";
        d.DecomHeadDesc(1, 2) = "Haul";
        d.DecomHeadCost(1, 1) = 100;
        d.DecomHeadCost(1, 2) = 250;
        d.DecomHeadCostUtil[kElec](1, 1) = 10;
        d.DecomHeadCostUtil[kElec](1, 2) = 25;
        d.DecomHeadCostUtil[kDesal](1, 2) = 7;
    }
    menu("mnuDCNPP");
    press("cmdAnnualDecom");
    openYear(1);
    CellGrid* sh = grid("FGDecomSH");
    CellGrid* yw = grid("FGDecomYW");
    ASSERT_EQ(sh->rows(), 3);

    // A cost edited makes the year's total the heads' sum: 100 + 250.
    clickGrid("FGDecomSH", 1, 1);
    typeIntoEditor("100");
    EXPECT_EQ(yw->cellString(1, 1), "350");

    // Deleting head 1: "Haul" moves up with its utility parts.
    prompter->queueAnswer(MsgAnswer::No);
    clickGrid("FGDecomSH", 1, 0);
    prompter->queueAnswer(MsgAnswer::Yes);
    press("CmdDelDecomHead");
    ASSERT_EQ(sh->rows(), 2);
    EXPECT_EQ(sh->cellString(1, 0), "Haul");
    EXPECT_EQ(sh->cellString(1, 2), "25");
    EXPECT_EQ(sh->cellString(1, 3), "7");
    EXPECT_EQ(yw->cellString(1, 1), "250");
    EXPECT_EQ(yw->cellString(1, 2), "25");

    // A click on another head's cost after marking does not choose what is deleted.
    prompter->queueAnswer(MsgAnswer::No);
    clickGrid("FGDecomSH", 1, 0);
    prompter->queueAnswer(MsgAnswer::No);  // "delete?" No keeps it
    press("CmdDelDecomHead");
    EXPECT_EQ(sh->rows(), 2);
    prompter->queueAnswer(MsgAnswer::Yes);
    press("CmdDelDecomHead");
    EXPECT_EQ(sh->rows(), 1);
    EXPECT_EQ(yw->cellString(1, 1), "0") << "no head left: the year's total is 0";
    EXPECT_EQ(yw->cellString(1, 2), "0");

    press("CmdHideSub");
    EXPECT_EQ(model()[Facility::NPP].decom.NDecomHeads[1], 0);
    EXPECT_TRUE(prompter->allAnswersUsed());
}

// Head costs of 12345678 and 23456788 show 1.234568E+07 and 2.345679E+07,
// whose texts alone read 12345680 and 23456790. Typed and stored, then stored
// again with the year-wise view and the year's heads open and nothing typed,
// each head keeps its cost and the year its total (12345678 + 23456788 =
// 35802466, which a 4-byte total holds as 35802464). Deleting the first head
// moves the second up with its very cost.
TEST_F(DecomScreenTest, HeadCostsBeyondTheirSevenDigitTextsStayThroughAStoreWithNothingTypedAndADelete) {
    DecomCostData& d = showTwoHeadsOfTheFirstYear();
    ASSERT_EQ(grid("FGDecomSH")->rows(), 3);
    clickGrid("FGDecomSH", 1, 1);
    typeIntoEditor("12345678");
    clickGrid("FGDecomSH", 2, 1);
    typeIntoEditor("23456788");
    press("CmdStore_DCCost");
    EXPECT_EQ(d.DecomHeadCost(1, 1), 12345678.0f);
    EXPECT_EQ(d.DecomHeadCost(1, 2), 23456788.0f);
    EXPECT_EQ(d.DecomYearCost[1], 35802464.0f);

    menu("mnuMainPage");
    menu("mnuDCH2GP");
    press("cmdAnnualDecom");
    openYear(1);
    CellGrid* sh = grid("FGDecomSH");
    EXPECT_EQ(grid("FGDecomYW")->cellString(1, 1), "3.580246E+07");
    EXPECT_EQ(sh->cellString(1, 1), "1.234568E+07");
    EXPECT_EQ(sh->cellString(2, 1), "2.345679E+07");
    prompter->clear();
    press("CmdStore_DCCost");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(d.DecomHeadCost(1, 1), 12345678.0f) << "stored again with nothing typed";
    EXPECT_EQ(d.DecomHeadCost(1, 2), 23456788.0f);
    EXPECT_EQ(d.DecomYearCost[1], 35802464.0f);

    prompter->queueAnswer(MsgAnswer::No);
    clickGrid("FGDecomSH", 1, 0);
    prompter->queueAnswer(MsgAnswer::Yes);
    press("CmdDelDecomHead");
    ASSERT_EQ(sh->rows(), 2);
    press("CmdStore_DCCost");
    EXPECT_EQ(d.NDecomHeads[1], 1);
    EXPECT_EQ(d.DecomHeadDesc(1, 1), "Haul");
    EXPECT_EQ(d.DecomHeadCost(1, 1), 23456788.0f) << "the head moved up keeps its cost";
    EXPECT_EQ(d.DecomYearCost[1], 23456788.0f);
    EXPECT_TRUE(prompter->allAnswersUsed());
}

// A head cost no file gives back, or one that makes the year's total more
// than a 4-byte field holds, is refused where it is typed, naming the
// column; the cell keeps its figure and a store keeps the case's. At the
// rate of 1 the largest 4-byte figure, 3.4028234E+38, is filed as
// 3.40282346638529E+38 US dollars, which reads as more than a field holds;
// 2E+38 beside a head of 2E+38 makes the year's total 4E+38, beyond the
// largest 4-byte figure, 3.4028234663852886E+38, which the reader would
// work out again from the heads filed.
TEST_F(DecomScreenTest, AHeadCostNoFileGivesBackIsRefusedWhereItIsTyped) {
    DecomCostData& d = showTwoHeadsOfTheFirstYear();
    ASSERT_EQ(grid("FGDecomSH")->rows(), 3);
    clickGrid("FGDecomSH", 1, 1);
    typeIntoEditor("2e38");
    clickGrid("FGDecomSH", 2, 1);
    typeIntoEditor("5");
    const std::string column = grid("FGDecomSH")->cellString(0, 1);
    const std::string kept = grid("FGDecomSH")->cellString(2, 1);
    const std::string cur = model().currency.SelectedCurrency;
    const struct {
        const char* typed;
        std::string said;
    } rows[] = {
        {"3.4028234e38",
         "The figure entered for \"" + column + "\", 3.4028235E+38 " + cur +
             ", is 3.4028234663852886E+38 US dollars at the exchange rate 1, which a data file writes to 15 "
             "significant digits as 3.40282346638529E+38, more than a data file holds (at most "
             "3.4028234663852886E+38 US dollars): the file could not be read back.\r\rPlease enter a smaller "
             "figure.\r\rThe previous value is kept."},
        {"2e38", "A money figure of the year's total of \"" + column + "\", 4E+38 " + cur +
                     ", is more than a 4-byte field holds (at most 3.4028234663852886E+38 " + cur +
                     "): the file could not be read back.\r\rPlease enter a smaller figure.\r\rThe previous "
                     "value is kept."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        prompter->clear();
        clickGrid("FGDecomSH", 2, 1);
        typeIntoEditor(QString::fromLatin1(r.typed));
        EXPECT_EQ(prompter->texts(), std::vector<std::string>{r.said});
        EXPECT_EQ(grid("FGDecomSH")->cellString(2, 1), kept);
    }
    prompter->clear();
    press("CmdStore_DCCost");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(d.DecomHeadCost(1, 1), 2e38f);
    EXPECT_EQ(d.DecomHeadCost(1, 2), 5.0f);
}

// A year's heads are judged where they are typed as a file's reader adds
// them: the 4-byte figures it reads back at the case's rate, summed in a
// 4-byte field. At the rate of 1, 1.7014115E+38 and 1.70141194E+38 are held
// and read back as 2^127 - 3 x 2^103 and 2^127 + 2^104, whose sum
// 2^128 - 2^103 = 3.4028235677973366E+38 is beyond the largest 4-byte
// figure (2^128 - 2^104), though the decimals typed add up to
// 3.40282344E+38 within it; at 2.5 the first reads back a step lower and
// the sum is the largest figure. 1.7014112E+38 and 1.7014122E+38 add up to
// the largest figure at the rate of 1; at 75 the first reads back a step
// higher (1.7014113E+38). A refused head keeps the figure before it on show,
// a store keeps the case's, and either way the case is stored and a file
// gives it back.
TEST_F(DecomScreenTest, YearHeadsAreJudgedAsTheFilesReaderAddsThemAtTheCasesRate) {
    const std::string sum = "3.4028235677973366E+38";
    const struct {
        double rate;
        const char* first;
        const char* second;
        const char* readBack;  // the heads as the reader takes them back, where refused
    } rows[] = {{1, "1.7014115e38", "1.70141194e38", "1.7014115E+38 + 1.701412E+38"},
                {2.5, "1.7014115e38", "1.70141194e38", nullptr},
                {1, "1.7014112e38", "1.7014122e38", nullptr},
                {75, "1.7014112e38", "1.7014122e38", "1.7014113E+38 + 1.7014122E+38"}};
    DecomCostData& d = showTwoHeadsOfTheFirstYear();
    menu("mnuMainPage");
    int stores = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.first) + " and " + r.second + " at the rate " + ordinaryText(r.rate));
        model().currency.ExchangeRate = r.rate;
        d.DecomHeadCost(1, 1) = 0;
        d.DecomHeadCost(1, 2) = 0;
        menu("mnuDCH2GP");
        press("cmdAnnualDecom");
        openYear(1);
        CellGrid* sh = grid("FGDecomSH");
        ASSERT_EQ(sh->rows(), 3);
        clickGrid("FGDecomSH", 1, 1);
        typeIntoEditor(QString::fromLatin1(r.first));
        clickGrid("FGDecomSH", 2, 1);
        typeIntoEditor("5");
        const std::string column = sh->cellString(0, 1);
        const std::string cur = model().currency.SelectedCurrency;
        prompter->clear();
        clickGrid("FGDecomSH", 2, 1);
        typeIntoEditor(QString::fromLatin1(r.second));
        if (r.readBack) {
            EXPECT_EQ(prompter->texts(),
                      std::vector<std::string>{
                          "The year's total of \"" + column + "\" would not read back from a file. Its reader adds "
                          "up the heads as the 4-byte figures it reads back at the exchange rate " +
                          ordinaryText(r.rate) + ": " + r.readBack + " " + cur + " make " + sum + " " + cur +
                          ", more than a 4-byte field holds (at most 3.4028234663852886E+38 " + cur +
                          ").\r\rPlease enter a smaller figure.\r\rThe previous value is kept."});
            ASSERT_FALSE(prompter->messages.empty());
            EXPECT_EQ(prompter->messages[0].title, kEntryRefusedTitle);
            EXPECT_EQ(sh->cellString(2, 1), "5");
        } else {
            EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        }
        prompter->clear();
        press("CmdStore_DCCost");
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(d.DecomHeadCost(1, 1), std::stof(r.first));
        EXPECT_EQ(d.DecomHeadCost(1, 2), r.readBack ? 5.0f : std::stof(r.second));

        // "Update and store Case" takes the case, and a file gives it back.
        press("CmdGoNext");
        ASSERT_NE(page(), nullptr);
        const std::string file = program.file("Heads" + std::to_string(++stores) + ".cas");
        prompter->queuePath(file);
        find<QPushButton>("CmdStoreCase")->click();
        settle();
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        auto back = std::make_unique<CaseModel>();
        back->currency = model().currency;
        QuietSink quiet;
        EXPECT_TRUE(ReadCaseBytes(readBytes(file), *back, quiet).ok);
        EXPECT_EQ((*back)[Facility::Z2IZ].decom.NDecomHeads[1], 2);
    }
}

TEST_F(DecomScreenTest, EnterOnAHeadCostOpensTheEditorWithTheFocusAndEnterAccepts) {
    readSample();
    model()[Facility::H2S].decom.DecomOption = 1;
    model()[Facility::H2S].decom.NDecomHeads[1] = 1;
    model()[Facility::H2S].decom.DecomHeadCost(1, 1) = 5;
    menu("mnuDCH2S");
    press("cmdAnnualDecom");
    openYear(1);
    mdi()->show();
    mdi()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mdi()));
    CellGrid* sh = grid("FGDecomSH");
    sh->setFocus();
    sh->setCurrent(1, 1);
    QTest::keyClick(sh, Qt::Key_Return);
    ASSERT_TRUE(screen()->cellEditor().isOpen());
    QLineEdit* box = screen()->cellEditor().textBox();
    EXPECT_TRUE(box->hasFocus());
    box->selectAll();
    QTest::keyClicks(box, "75");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_FALSE(screen()->cellEditor().isOpen());
    EXPECT_EQ(sh->cellString(1, 1), "75");
    EXPECT_EQ(grid("FGDecomYW")->cellString(1, 1), "75");
    press("CmdHideSub");
    EXPECT_EQ(model()[Facility::H2S].decom.DecomHeadCost(1, 1), 75.0f);
}

TEST_F(DecomScreenTest, InsertStopsAtTenHeads) {
    readSample();
    DecomCostData& d = model()[Facility::H2T].decom;
    d.DecomOption = 1;
    d.NDecomHeads[1] = 9;
    menu("mnuDCH2T");
    press("cmdAnnualDecom");
    openYear(1);
    for (const char* desc : {"Tenth", "Eleventh"}) {
        press("CmdAddDecomHead");
        child<QLineEdit>("TxtAddDecomHead")->setText(QString::fromLatin1(desc));
        press("CmdOKMain");
    }
    EXPECT_EQ(grid("FGDecomSH")->rows(), 11);
    EXPECT_EQ(grid("FGDecomSH")->cellString(10, 0), "Tenth");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].title, kEntryRefusedTitle);
}

TEST_F(DecomScreenTest, CopyGivesEveryYearTheHeadsShown) {
    readSample();
    DecomCostData& d = model()[Facility::Z2IZ].decom;
    d.DecomOption = 1;
    menu("mnuDCH2GP");
    press("cmdAnnualDecom");
    const int years = grid("FGDecomYW")->rows() - 1;
    ASSERT_GE(years, 2);
    openYear(2);
    press("CmdAddDecomHead");
    child<QLineEdit>("TxtAddDecomHead")->setText("Survey");
    press("CmdOKMain");
    const int last = grid("FGDecomSH")->rows() - 1;
    clickGrid("FGDecomSH", last, 1);
    typeIntoEditor("40");
    const double total = leadingNumber(grid("FGDecomYW")->cellString(2, 1));
    press("CmdCopyDetails");
    for (int y = 1; y <= years; ++y) {
        EXPECT_EQ(d.NDecomHeads[y], last);
        EXPECT_EQ(d.DecomHeadDesc(y, last), "Survey");
        EXPECT_EQ(d.DecomYearCost[y], static_cast<float>(total));
        EXPECT_EQ(leadingNumber(grid("FGDecomYW")->cellString(y, 1)), static_cast<float>(total));
    }
}

}  // namespace
}  // namespace ovix

namespace ovix::test {
namespace {

class DecomEndToEndTest : public DecomScreenTest {
protected:
    std::vector<std::string> estimate() {
        prompter->clear();
        find<QPushButton>("CmdQuickEst")->click();
        settle();
        return prompter->texts();
    }
    InTempFolder engineTraces;
};

// The sample NPP decommissions 1.5 % of its capital of 4.5E+09 a unit, its
// electricity utility 1.5 % of its 25 % share: 0.375 % of the NPP's
// capital. The NPP's per cent below it (0, an emptied box, 0.3) is refused
// where it is typed and the figure before shown again; so is a utility's per
// cent that takes the parts above the NPP's own (7 % of 25 % is 1.75 %).
// 0.375 % is taken, stored and estimated.
TEST_F(DecomEndToEndTest, TheNppsPerCentBelowItsUtilitiesPartsIsRefusedWhereTyped) {
    readSample();
    menu("mnuDCNPP");
    auto* box = child<QLineEdit>("TxtDecomBlockEst");
    ASSERT_EQ(box->text().toStdString(), "1.5");
    auto typeInBox = [&](const char* typed) {
        prompter->clear();
        enterIntoBox(box, QString::fromLatin1(typed));
    };
    auto said = [](const char* elec, const char* together) {
        return "The NPP's decommissioning cost cannot be smaller than the parts its utilities bear: electricity "
               "generation " + std::string(elec) + " % of its capital cost (25 % of the NPP's) makes " + together +
               " % of the NPP's capital cost.\r\r\"Routine Decommissioning (% of capital cost)\" must be at least " +
               together + ", or the utilities' parts smaller.\r\rThe previous value is kept.";
    };
    for (const char* typed : {"0", "", "0.3"}) {
        SCOPED_TRACE(std::string("typed \"") + typed + "\"");
        typeInBox(typed);
        EXPECT_EQ(prompter->texts(), std::vector<std::string>{said("1.5", "0.375")});
        ASSERT_EQ(prompter->messages.size(), 1u);
        EXPECT_EQ(prompter->messages[0].title, kEntryRefusedTitle);
        EXPECT_EQ(box->text().toStdString(), "1.5");
    }
    prompter->clear();
    clickGrid("FGDCOU", kElec, 1);
    typeIntoEditor("7");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{said("7", "1.75")});
    EXPECT_EQ(grid("FGDCOU")->cellString(kElec, 1), "1.5");

    typeInBox("0.375");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    press("CmdStore_DCCost");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    const DecomCostData& d = model()[Facility::NPP].decom;
    EXPECT_EQ(d.DecomSpCost, 0.00375f);
    EXPECT_EQ(d.DecomSpCostUtil[kElec], 0.015f);
    EXPECT_EQ(d.DecomYearCost[1], 16875000.0f);
    EXPECT_EQ(d.DecomYearCostUtil[kElec][1], 16875000.0f);
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(estimate(), (std::vector<std::string>{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                                    "H2S seamless completed", "H2T seamless completed"}));
}

// The NPP decommissioned year by year, its first year with the heads "Cut"
// (10, of which the electricity utility bears 90) and "Haul" (250, none):
// 260 against parts of 90. "Haul" typed as 50 (60 against 90), or the
// utility's part of "Cut" as 300 (300 against 260), is refused where it is
// typed, the figure before kept; "Haul" deleted (10 against 90) stays; the
// second year, holding "Cut" alone as a file could, is not copied to every
// year.
TEST_F(DecomEndToEndTest, AnNppYearsUtilityPartAboveItsOwnIsRefusedTypedDeletedOrCopied) {
    readSample();
    DecomCostData& d = model()[Facility::NPP].decom;
    d.DecomOption = 1;
    for (int y = 1; y <= 2; ++y) {
        d.NDecomHeads[y] = y == 1 ? 2 : 1;
        d.DecomHeadDesc(y, 1) = "Cut";
        d.DecomHeadDesc(y, 2) = "Haul";
        d.DecomHeadCost(y, 1) = 10;
        d.DecomHeadCost(y, 2) = 250;
        d.DecomHeadCostUtil[kElec](y, 1) = 90;
        d.DecomHeadCostUtil[kElec](y, 2) = 0;
        d.DecomYearCost[y] = y == 1 ? 260 : 10;
        d.DecomYearCostUtil[kElec][y] = 90;
    }
    menu("mnuDCNPP");
    press("cmdAnnualDecom");
    openYear(1);
    CellGrid* sh = grid("FGDecomSH");
    ASSERT_EQ(sh->rows(), 3);
    const std::string year = std::to_string(model()[Facility::NPP].ts.StartDecomYr);
    auto said = [&](const char* part, const char* whole) {
        return "The NPP's decommissioning cost of " + year + " cannot be smaller than the parts its utilities bear: "
               "electricity generation " + part + " USD makes " + part + " USD, more than the NPP's own " + whole +
               " USD.\r\rThe NPP's decommissioning cost of the year must be at least " + std::string(part) +
               " USD, or the utilities' parts smaller.";
    };
    prompter->clear();
    clickGrid("FGDecomSH", 2, 1);
    typeIntoEditor("50");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{said("90", "60") + "\r\rThe previous value is kept."});
    EXPECT_EQ(sh->cellString(2, 1), "250");
    prompter->clear();
    clickGrid("FGDecomSH", 1, 1 + kElec);
    typeIntoEditor("300");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{said("300", "260") + "\r\rThe previous value is kept."});
    EXPECT_EQ(sh->cellString(1, 1 + kElec), "90");

    prompter->queueAnswer(MsgAnswer::No);
    clickGrid("FGDecomSH", 2, 0);
    prompter->clear();
    press("CmdDelDecomHead");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{said("90", "10") + "\r\rThe head is not deleted."});
    EXPECT_EQ(sh->rows(), 3);

    openYear(2);
    ASSERT_EQ(grid("FGDecomSH")->rows(), 2);
    prompter->clear();
    press("CmdCopyDetails");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{"The heads cannot be copied to all years:\r" +
                                                           said("90", "10") + "\r\rNothing is copied."});
    EXPECT_EQ(d.NDecomHeads[1], 2);
    EXPECT_EQ(d.DecomYearCost[1], 260.0f);
}

// The sample NPP spreads 1.5 % of its capital of 4.5e9 a unit, about
// 67,500,000 a year, and 1.5 % of its electricity utility's 1.125e9,
// 16,875,000 a year. At 3 % both streams are twice as large (to a 4-byte
// real's rounding: 4.5e9 is 4,499,999,744 as one), and the run is linear in
// them: every decommissioning part that comes from the NPP doubles, its
// totals move by the same amount, and no other part moves.
TEST_F(DecomEndToEndTest, DoublingTheNppPercentagesDoublesItsDecommissioningPartsAndNothingElse) {
    readSample();
    const DecomCostData& d = model()[Facility::NPP].decom;
    ASSERT_EQ(d.DecomOption, 0);
    ASSERT_FLOAT_EQ(d.DecomSpCost, 0.015f);
    ASSERT_FLOAT_EQ(d.DecomSpCostUtil[kElec], 0.015f);
    ASSERT_EQ(model()[Facility::NPP].cap.TotCapCost, 4.5e9f);
    ASSERT_EQ(model()[Facility::NPP].cap.CapCostUtil[kElec], 1.125e9f);
    const std::vector<std::string> completed{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                             "H2S seamless completed", "H2T seamless completed"};
    ASSERT_EQ(estimate(), completed);
    const RunResults before = model().results;
    clearRecords();

    menu("mnuDCNPP");
    ASSERT_NE(screen(), nullptr);
    auto* box = child<QLineEdit>("TxtDecomBlockEst");
    EXPECT_EQ(box->text().toStdString(), "1.5");
    QTest::mouseClick(box, Qt::LeftButton);
    box->selectAll();
    QTest::keyClicks(box, "3");
    clickGrid("FGDCOU", kElec, 1);
    typeIntoEditor("3");
    press("CmdStore_DCCost");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_TRUE(flag(Facility::NPP));
    EXPECT_EQ(d.DecomYearCost[1], 135000000.0f);
    EXPECT_EQ(d.DecomYearCostUtil[kElec][1], 33750000.0f);
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    ASSERT_EQ(estimate(), completed);
    const RunResults& after = model().results;

    const auto doubled = [](float was, float now, const char* what) {
        EXPECT_GT(was, 0) << what;
        EXPECT_NEAR(now, 2 * was, 2e-5 * std::fabs(was)) << what;
    };
    const auto same = [](float was, float now, const char* what) {
        EXPECT_NEAR(now, was, 1e-5 * std::fabs(was) + 1e-12) << what;
    };
    const auto moved = [&](const EnergyCostParts& b, const EnergyCostParts& a, const char* what) {
        SCOPED_TRACE(what);
        doubled(b.Decom, a.Decom, "decommissioning");
        for (auto part : {&EnergyCostParts::Debt, &EnergyCostParts::Equity, &EnergyCostParts::OM,
                          &EnergyCostParts::Refurb, &EnergyCostParts::Consum, &EnergyCostParts::Fuel})
            same(b.*part, a.*part, "other part");
        EXPECT_NEAR(a.Total, b.Total + b.Decom, 1e-5 * std::fabs(b.Total)) << "total";
    };
    moved(before.ElecCost, after.ElecCost, "NPP electricity");
    moved(before.ThermCost, after.ThermCost, "NPP heat");
    moved(before.NPPShareZ2IZ, after.NPPShareZ2IZ, "NPP share of the Z2IZ");
    const H2CostParts* own[] = {&before.H2CostZ2IZ, &after.H2CostZ2IZ, &before.H2CostH2S, &after.H2CostH2S,
                                &before.H2CostH2T, &after.H2CostH2T};
    for (int k = 0; k < 6; k += 2)
        for (auto part : {&H2CostParts::Debt, &H2CostParts::Equity, &H2CostParts::Consum, &H2CostParts::OM,
                          &H2CostParts::Refurb, &H2CostParts::Decom})
            same(valueOr0(own[k]->*part), valueOr0(own[k + 1]->*part), "a hydrogen facility's own part");
}

// The NPP's first decommissioning year given 2E+09 (its electricity part
// too), then its every head deleted: no slot keeps the figure, the year
// reopens without heads, and the estimate is that of the same deletion in
// the year as the block estimate left it.
TEST_F(DecomEndToEndTest, AYearEmptiedOfALargeHeadCostsWhatTheYearWithoutItCosts) {
    const DecomCostData& d = model()[Facility::NPP].decom;
    auto emptied = [&](bool raisedFirst) {
        readSample();
        menu("mnuDCNPP");
        child<QRadioButton>("OptDecomC_1")->click();
        press("cmdAnnualDecom");
        openYear(1);
        if (raisedFirst) {
            for (int col : {1, 2}) {
                clickGrid("FGDecomSH", 1, col);
                typeIntoEditor("2000000000");
            }
            press("CmdHideSub");
            EXPECT_EQ(d.DecomHeadCostUtil[kElec](1, 1), 2e9f);
            openYear(1);
        }
        while (grid("FGDecomSH")->rows() > 1) {
            prompter->queueAnswer(MsgAnswer::No);
            clickGrid("FGDecomSH", 1, 0);
            prompter->queueAnswer(MsgAnswer::Yes);
            press("CmdDelDecomHead");
        }
        press("CmdHideSub");
        press("CmdStore_DCCost");
        EXPECT_EQ(d.NDecomHeads[1], 0);
        EXPECT_EQ(d.DecomHeadCost(1, 1), 0.0f);
        EXPECT_EQ(d.DecomHeadCostUtil[kElec](1, 1), 0.0f);
        EXPECT_EQ(d.DecomHeadDesc(1, 1), "");
        openYear(1);
        EXPECT_EQ(grid("FGDecomSH")->rows(), 1) << "the year reopens without heads";
        press("CmdGoNext");
        EXPECT_EQ(estimate(), (std::vector<std::string>{"Nuclear Power Plant seamless completed",
                                                        "Z2IZ seamless completed", "H2S seamless completed",
                                                        "H2T seamless completed"}));
        return model().results;
    };
    const RunResults control = emptied(false);
    // Back to the start-up screen, the case dropped.
    prompter->queueAnswer(MsgAnswer::No);
    find<QPushButton>("CmdGoPrevious")->click();
    settle();
    prompter->clear();
    EXPECT_EQ(emptied(true), control);
}
}  // namespace
}  // namespace ovix
