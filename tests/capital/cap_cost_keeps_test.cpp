// The capital-cost screen stores what it shows: heads and sub heads typed
// on it stay through the cash flow, a change of the way the cost is given
// and a hidden frame, until the store (or a leave without storing); a way
// of giving the cost chosen and chosen back brings its figures back; the
// total shown is the total the store keeps; and the sub-head rows keep one
// height, so a double-click lands on the row it was aimed at. Each road is
// driven with the mouse and the keys as a user drives it.

#include <memory>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "cap_cost_fixture.h"
#include "capital/equipment_entry.h"
#include "common/gestures.h"
#include "files/case_file.h"

namespace ovix::test {
namespace {

class CapCostKeepsTest : public CapCostEstimateTest {
protected:
    CellGrid* grid(const char* name) const { return get<CellGrid>(name); }
    // A left click on a control of the screen, as the mouse gives it.
    void clickOn(const char* name) {
        QWidget* w = get(name);
        ASSERT_TRUE(w->isVisibleTo(screen())) << name;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        settle();
    }
    // The sub heads of major head `row` shown: its "Show/Edit Details" cell.
    void showSubHeadsOf(int row) {
        clickAt(grid("FGCCMH"), row, 2);
        ASSERT_TRUE(shown("FrameCCSH"));
    }
    // Major head `major` with its sub heads typed: each name through the
    // entry box and Enter, each cost into its cell and Enter.
    void typeHead(const char* major, const std::vector<std::pair<const char*, const char*>>& subs) {
        insertHeadNamed("CmdAddMainHead", major);
        showSubHeadsOf(grid("FGCCMH")->rows() - 1);
        for (const auto& [name, cost] : subs) {
            insertHeadNamed("CmdAddSubHead", name);
            typeIntoCell(grid("FGCCSH"), grid("FGCCSH")->rows() - 1, 1, QString::fromLatin1(cost));
        }
    }
    // The sub heads of major head `m` the case holds, as "name=cost".
    std::vector<std::string> subHeadsHeld(Facility f, int m) {
        std::vector<std::string> held;
        for (int s = 1; s <= cap(f).NSubHeads[m]; ++s)
            held.push_back(cap(f).SubHeadDesc(m, s) + "=" + ordinaryText(cap(f).SubHeadCost(m, s)));
        return held;
    }
    // The storage's and the transport's reference parameters and equipment
    // costs the case holds, of the method and type it uses.
    static std::vector<float> equipmentFigures(CaseModel& m) {
        std::vector<EquipmentRow> rows = StorageParamRows(m.techH2S.StorageMethod);
        for (const auto& more : {StorageCostRows(m.techH2S.StorageMethod), TransportParamRows(m.techH2T.TransportType),
                                 TransportCostRows(m.techH2T.TransportType)})
            rows.insert(rows.end(), more.begin(), more.end());
        std::vector<float> figures;
        for (const EquipmentRow& r : rows) figures.push_back(r.field(m));
        return figures;
    }
    // The sub heads the screen's grid shows, as "name=cost".
    std::vector<std::string> subHeadsShown() {
        std::vector<std::string> rows;
        CellGrid* g = grid("FGCCSH");
        for (int r = 1; r < g->rows(); ++r) rows.push_back(g->cellString(r, 0) + "=" + g->cellString(r, 1));
        return rows;
    }
};

// The tester's road on the hydrogen plant and the NPP of the sample: at
// component level, a major head "Civil" with a sub head "Site" of
// 150,000,000, the cash flow shown, then the store. The case holds the sub
// head and its sum (no word of a major head without minor heads); shown
// again the head has its sub head. A second visit adds "Grid connection" of
// 600,000,000 (150,000,000 + 600,000,000 = 750,000,000), then "Use in-built
// formulation"/"Use Specific Cost" and back, the cash flow, the store: both
// sub heads are held. The estimate of the case as it stands is the estimate
// of the case stored to a file and read back.
TEST_F(CapCostKeepsTest, SubHeadsTypedStayThroughTheCashFlowAndTheOptionsIntoTheStore) {
    readSampleCase();
    for (Facility f : {Facility::Z2IZ, Facility::NPP}) {
        SCOPED_TRACE(tag(f));
        ASSERT_NE(open(f), nullptr);
        clickOn("OptCapCost_1");
        clickOn("cmdBCComp");
        typeHead("Civil", {{"Site", "150000000"}});
        EXPECT_EQ(text("TxtTotalCC"), "150000000");
        clickOn("cmdBCCF");
        EXPECT_TRUE(shown("FrameBCCF"));
        EXPECT_FALSE(shown("FrameCCMH"));
        EXPECT_EQ(text("TxtTotalCC"), "150000000");
        prompter->clear();
        clickOn("CmdStore_CapCost");
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(cap(f).CapCostOption, 1);
        EXPECT_EQ(cap(f).NMainHeads, 1);
        EXPECT_EQ(subHeadsHeld(f, 1), std::vector<std::string>{"Site=1.5E+08"});
        EXPECT_EQ(cap(f).TotCapCost, 1.5e8f);
        EXPECT_EQ(text("TxtTotalCC"), "150000000");
        leaveToMainPage();

        ASSERT_NE(open(f), nullptr);
        clickOn("cmdBCComp");
        showSubHeadsOf(1);
        EXPECT_EQ(subHeadsShown(), std::vector<std::string>{"Site=1.5E+08"});
        insertHeadNamed("CmdAddSubHead", "Grid connection");
        typeIntoCell(grid("FGCCSH"), 2, 1, QStringLiteral("600000000"));
        EXPECT_EQ(text("TxtTotalCC"), "750000000");
        clickOn("OptCapCost_0");
        EXPECT_FALSE(shown("FrameCCSH"));
        clickOn("OptCapCost_1");
        EXPECT_EQ(text("TxtTotalCC"), "750000000");
        clickOn("cmdBCCF");
        clickOn("CmdStore_CapCost");
        EXPECT_EQ(subHeadsHeld(f, 1), (std::vector<std::string>{"Site=1.5E+08", "Grid connection=6E+08"}));
        EXPECT_EQ(cap(f).TotCapCost, 7.5e8f);
        EXPECT_EQ(cap(f).MainHeadCost[1], 7.5e8f);
        leaveToMainPage();
    }
    ASSERT_EQ(estimate(), completed_);
    const std::vector<std::string> live = resultsGrid();
    storeAndReadBack("HeadsKept.cas");
    for (Facility f : {Facility::Z2IZ, Facility::NPP}) {
        EXPECT_EQ(subHeadsHeld(f, 1), (std::vector<std::string>{"Site=1.5E+08", "Grid connection=6E+08"})) << tag(f);
        EXPECT_EQ(cap(f).TotCapCost, 7.5e8f) << tag(f);
    }
    ASSERT_EQ(estimate(), completed_);
    EXPECT_EQ(resultsGrid(), live);
}

// Sub heads typed and left with "No" to the store question: the case is as
// the screen found it, whatever frames were shown and hidden meanwhile.
TEST_F(CapCostKeepsTest, SubHeadsTypedAreGoneWhenTheScreenIsLeftWithoutStoring) {
    readSampleCase();
    const std::string before = WriteCaseBytes(model());
    ASSERT_NE(open(Facility::Z2IZ), nullptr);
    clickOn("OptCapCost_1");
    clickOn("cmdBCComp");
    typeHead("Civil", {{"Site", "150000000"}});
    clickOn("cmdBCCF");
    ASSERT_EQ(cap(Facility::Z2IZ).NMainHeads, 1) << "the hidden heads are the case's until the leave";
    prompter->clear();
    prompter->queueAnswer(MsgAnswer::No);
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(cap(Facility::Z2IZ).NMainHeads, 0);
    EXPECT_EQ(WriteCaseBytes(model()), before);
}

// Every facility of the sample: "Use component level details", then the
// first option again, then the store. Every capital figure is as the case
// held it: the hydrogen plant's 8 USD per kg a year times its 5E+07 kg a
// year, 4E+08; the NPP's 1,500,000 USD per MWth times 3000 MWth, 4.5E+09;
// the storage's and the transport's equipment costs and their sums. Typed
// totals come back the same way when the box is unticked and ticked. The
// estimate is the estimate before.
TEST_F(CapCostKeepsTest, AWayOfGivingTheCostChosenAndChosenBackChangesNoFigure) {
    readSampleCase();
    ASSERT_EQ(estimate(), completed_);
    const std::vector<std::string> before = resultsGrid();
    auto caseBefore = std::make_unique<CaseModel>(model());
    ASSERT_GT(equipmentFigures(*caseBefore).size(), 4u);
    struct C {
        Facility f;
        const char* specific;  // the box of the first option, "" where it is hidden
        const char* total;     // the total shown
    };
    const C cases[] = {
        {Facility::NPP, "1500000", "4500"},  // 4.5E+09 shown in millions
        {Facility::Z2IZ, "8", "400000000"},
        {Facility::H2S, "", nullptr},
        {Facility::H2T, "", nullptr},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(tag(c.f));
        ASSERT_NE(open(c.f), nullptr);
        ASSERT_TRUE(get<QRadioButton>("OptCapCost_0")->isChecked());
        const std::string total = text("TxtTotalCC");
        if (c.total) {
            EXPECT_EQ(total, c.total);
        } else {
            // The equipment's sum the case holds, as the screen opens on it.
            const float sum = c.f == Facility::H2S
                                  ? model().storageEq.CompressorCost + model().storageEq.TankCost
                                  : model().transportEq.CompressorCost + model().transportEq.PipelineCost;
            EXPECT_GT(sum, 0);
            EXPECT_EQ(static_cast<float>(screen()->totalHeld()), sum);
        }
        if (*c.specific) {
            EXPECT_EQ(text("TxtSpCapCost"), c.specific);
        }
        clickOn("OptCapCost_1");
        EXPECT_EQ(text("TxtTotalCC"), "0") << "no heads: a capital of 0";
        clickOn("OptCapCost_0");
        EXPECT_EQ(text("TxtTotalCC"), total);
        if (*c.specific) {
            EXPECT_EQ(text("TxtSpCapCost"), c.specific);
        }
        // Unticked, the case's total is the typed total; ticked again, the
        // first option with its figures.
        clickOn("chkCapCostCal");
        EXPECT_EQ(text("TxtTotalCC"), total);
        clickOn("chkCapCostCal");
        ASSERT_TRUE(get<QRadioButton>("OptCapCost_0")->isChecked());
        EXPECT_EQ(text("TxtTotalCC"), total);
        if (*c.specific) {
            EXPECT_EQ(text("TxtSpCapCost"), c.specific);
        }
        prompter->clear();
        clickOn("CmdStore_CapCost");
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(text("TxtTotalCC"), total);
        const CapCostData& k = cap(c.f);
        const CapCostData& was = (*caseBefore)[c.f].cap;
        EXPECT_EQ(k.CapCostBuiltIn, was.CapCostBuiltIn);
        EXPECT_EQ(k.CapCostOption, was.CapCostOption);
        EXPECT_EQ(k.SpCapCost, was.SpCapCost);
        EXPECT_EQ(k.TotCapCost, was.TotCapCost);
        EXPECT_EQ(k.NMainHeads, was.NMainHeads);
        leaveToMainPage();
    }
    EXPECT_EQ(cap(Facility::Z2IZ).SpCapCost, 8.0f);
    EXPECT_EQ(cap(Facility::Z2IZ).TotCapCost, 4e8f) << "8 x 5E+07";
    EXPECT_EQ(cap(Facility::NPP).SpCapCost, 1.5e6f);
    EXPECT_EQ(cap(Facility::NPP).TotCapCost, 4.5e9f) << "1,500,000 x 3000";
    EXPECT_EQ(equipmentFigures(model()), equipmentFigures(*caseBefore));
    ASSERT_EQ(estimate(), completed_);
    EXPECT_EQ(resultsGrid(), before);
}

// A specific cost typed is the one that comes back after the heads, not the
// case's; a typed total likewise, through the unticked box.
TEST_F(CapCostKeepsTest, FiguresTypedComeBackWithTheirWayOfGivingTheCost) {
    readSampleCase();
    ASSERT_NE(open(Facility::Z2IZ), nullptr);
    typeIntoBox(QStringLiteral("TxtSpCapCost"), QStringLiteral("9.5"));
    QTest::keyClick(get<QLineEdit>("TxtSpCapCost"), Qt::Key_Return);
    settle();
    EXPECT_EQ(text("TxtTotalCC"), "475000000") << "9.5 x 5E+07";
    clickOn("OptCapCost_1");
    clickOn("OptCapCost_0");
    EXPECT_EQ(text("TxtSpCapCost"), "9.5");
    EXPECT_EQ(text("TxtTotalCC"), "475000000");
    clickOn("chkCapCostCal");
    EXPECT_EQ(text("TxtTotalCC"), "400000000") << "the case's total, typed";
    typeTotal(QStringLiteral("123456789"));
    clickOn("chkCapCostCal");
    EXPECT_EQ(text("TxtSpCapCost"), "9.5");
    clickOn("chkCapCostCal");
    EXPECT_EQ(text("TxtTotalCC"), "123456789");
    clickOn("CmdStore_CapCost");
    EXPECT_EQ(cap(Facility::Z2IZ).CapCostBuiltIn, 0);
    EXPECT_EQ(cap(Facility::Z2IZ).TotCapCost, 123456789.0f);
    EXPECT_EQ(cap(Facility::Z2IZ).SpCapCost, 8.0f) << "the store keeps the figures of the way chosen";
}

// Sub heads of 16,777,216, 1 and 1 add up to 16,777,218, but the store and
// the case file's reader add their 4-byte figures in this order: 2^24 + 1
// lies half-way between the 4-byte figures 2^24 and 2^24 + 2 and rounds to
// the even 2^24, and so does the second + 1. The total shown while they are
// typed is 16,777,216, the major head's cost 1.677722E+07 (its 7 digits),
// and the store keeps the total shown.
TEST_F(CapCostKeepsTest, TheTotalShownWhileSubHeadsAreTypedIsTheTotalStored) {
    readSampleCase();
    ASSERT_NE(open(Facility::Z2IZ), nullptr);
    clickOn("OptCapCost_1");
    clickOn("cmdBCComp");
    typeHead("Plant", {{"Stacks", "16777216"}, {"Pumps", "1"}, {"Valves", "1"}});
    EXPECT_EQ(text("TxtTotalCC"), "16777216");
    EXPECT_EQ(screen()->totalHeld(), 16777216.0);
    EXPECT_EQ(grid("FGCCMH")->cellString(1, 1), "1.677722E+07");
    clickOn("CmdStore_CapCost");
    EXPECT_EQ(cap(Facility::Z2IZ).TotCapCost, 16777216.0f);
    EXPECT_EQ(text("TxtTotalCC"), "16777216");
}

// A parameter of the storage equipment typed without Enter is taken when
// "Hide Parameters" hides its grid, as the store takes it, and when
// "Use component level details" is chosen, which hides the grid as its
// button does; chosen back, the equipment's sum is the total.
TEST_F(CapCostKeepsTest, AnEquipmentParameterLeftTypedIsTakenWhenItsFrameHides) {
    readSampleCase();
    ASSERT_NE(open(Facility::H2S), nullptr);
    clickOn("cmdParam");
    ASSERT_TRUE(shown("FrameCCH2S"));
    CellGrid* g = grid("FGCCH2SParam");
    clickAt(g, 2, 1);
    CellEditor& e = screen()->cellEditor();
    ASSERT_TRUE(e.isOpen());
    e.textBox()->selectAll();
    QTest::keyClicks(e.textBox(), QStringLiteral("777"));
    clickOn("cmdParam");
    EXPECT_FALSE(shown("FrameCCH2S"));
    EXPECT_FALSE(e.isOpen());
    EXPECT_EQ(StorageParamRows(model().techH2S.StorageMethod)[1].field(model()), 777.0f);

    clickOn("cmdParam");
    clickAt(g, 2, 1);
    ASSERT_TRUE(e.isOpen());
    e.textBox()->selectAll();
    QTest::keyClicks(e.textBox(), QStringLiteral("888"));
    clickOn("OptCapCost_1");
    EXPECT_FALSE(shown("FrameCCH2S"));
    EXPECT_EQ(StorageParamRows(model().techH2S.StorageMethod)[1].field(model()), 888.0f);
    clickOn("OptCapCost_0");
    EXPECT_EQ(text("cmdParam"), "Enter/Edit Parameters for capital cost of hydrogen storage");
    EXPECT_EQ(static_cast<float>(screen()->totalHeld()),
              model().storageEq.CompressorCost + model().storageEq.TankCost);
}

// Three sub heads inserted, the frame closed and its head shown again: the
// rows stand where they stood, so a double-click where the third row was
// opens the third row, and the figure typed goes into "Grid connection",
// not "Cooling".
TEST_F(CapCostKeepsTest, SubHeadRowsKeepOneHeightSoADoubleClickLandsOnItsRow) {
    readSampleCase();
    // A window of a display of 1280 x 1024, which holds the sub heads' frame
    // whole: the double-click goes to the window, as the user's does.
    mdi()->resize(1280, 984);
    settle();
    ASSERT_NE(open(Facility::Z2IZ), nullptr);
    clickOn("OptCapCost_1");
    clickOn("cmdBCComp");
    insertHeadNamed("CmdAddMainHead", "Civil");
    showSubHeadsOf(1);
    for (const char* name : {"Site", "Cooling", "Grid connection"}) insertHeadNamed("CmdAddSubHead", name);
    CellGrid* g = grid("FGCCSH");
    const QRect third = g->visualItemRect(g->item(3, 1));
    const int height = g->rowHeight(1);
    EXPECT_EQ(g->rowHeight(2), height);
    EXPECT_EQ(g->rowHeight(3), height);
    clickOn("CmdHideSub");
    showSubHeadsOf(1);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(g->rowHeight(r), height) << "row " << r;
    EXPECT_EQ(g->visualItemRect(g->item(3, 1)), third);
    doubleClickThroughWindow(g->viewport(), third.center());
    settle();
    CellEditor& e = screen()->cellEditor();
    ASSERT_TRUE(e.isOpen());
    EXPECT_EQ(e.row(), 3);
    QTest::keyClicks(e.textBox(), QStringLiteral("600000000"));
    QTest::keyClick(e.textBox(), Qt::Key_Return);
    settle();
    EXPECT_EQ(g->cellString(3, 0), "Grid connection");
    EXPECT_EQ(g->cellString(3, 1), "600000000");
    EXPECT_EQ(g->cellString(2, 1), "0") << "\"Cooling\" keeps the cost its empty cell was stored with";
}

}  // namespace
}  // namespace ovix::test
