// The O&M screen stores what it shows: figures typed stay through a look at
// the other option's frames, a year-wise view shown and hidden and an option
// chosen and chosen back, until the Store takes them or a leave without
// storing puts the case back as it was.

#include <memory>

#include "om_screen_fixture.h"

namespace ovix::test {
namespace {

class OMFramesTest : public OMScreenTest {
protected:
    void view() {
        ASSERT_EQ(on<QPushButton>("cmdAnnualOM")->text(), "View/Edit yearwise O&&M Cost");
        press("cmdAnnualOM");
        ASSERT_TRUE(shown("FrameOMYW"));
    }
    void hide() {
        ASSERT_EQ(on<QPushButton>("cmdAnnualOM")->text(), "Hide yearwise O&&M Cost");
        press("cmdAnnualOM");
        ASSERT_FALSE(shown("FrameOMYW"));
    }
    void openYear(int row) {
        clickGrid("FGOMYW", row, grid("FGOMYW")->cols() - 1);
        ASSERT_TRUE(shown("FrameOMIYD"));
    }
    // On the case read, year 1 of the storage's O&M given year by year, its
    // refurbishment head typed as 5000 and its year closed: the case holds
    // the heads shown.
    void typeTheFirstYearsRefurbishment() {
        open("mnuOMCH2S");
        choose("OptOMC_1");
        view();
        openYear(1);
        edit("FGOMSH", 1, 1, "5000");
        press("CmdHideSub");
        ASSERT_FLOAT_EQ(model()[Facility::H2S].om.OMHeadCost(1, 1), 5000.0f);
    }
};

// Year-wise heads typed, then a look at the block estimate's years (the
// option chosen, its years shown and hidden) and the year-wise option
// chosen back: the Store keeps the heads typed, every other year as the
// case held it. The block estimate's years are shown, not written over the
// year-wise heads.
TEST_F(OMFramesTest, YearWiseHeadsSurviveALookAtTheBlockEstimatesYears) {
    readSample();
    typeTheFirstYearsRefurbishment();
    hide();
    view();
    const std::string typedTotal = grid("FGOMYW")->cellString(1, 1);
    hide();
    const auto typed = std::make_unique<OMCostData>(model()[Facility::H2S].om);
    choose("OptOMC_0");
    view();
    // The block estimate's year 1 is shown: the refurbishment only in the
    // years the schedule refurbishes, so year 1 shows none of the 5000.
    EXPECT_NE(grid("FGOMYW")->cellString(1, 1), typedTotal);
    openYear(1);
    EXPECT_NE(grid("FGOMSH")->cellString(1, 1), "5000");
    hide();
    EXPECT_TRUE(model()[Facility::H2S].om == *typed) << "a look at the block estimate writes nothing";
    choose("OptOMC_1");
    view();
    EXPECT_EQ(grid("FGOMYW")->cellString(1, 1), typedTotal);
    openYear(1);
    EXPECT_EQ(grid("FGOMSH")->cellString(1, 1), "5000");
    prompter->clear();
    press("CmdStore_OMCost");
    const OMCostData& om = model()[Facility::H2S].om;
    EXPECT_EQ(om.OMOption, 1);
    EXPECT_FLOAT_EQ(om.OMHeadCost(1, 1), 5000.0f);
    for (int y = 2; y <= om.NOMYears; ++y) {
        EXPECT_EQ(om.NOMHeads[y], typed->NOMHeads[y]) << y;
        for (int h = 1; h <= om.NOMHeads[y]; ++h) EXPECT_EQ(om.OMHeadCost(y, h), typed->OMHeadCost(y, h)) << y;
    }
    EXPECT_TRUE(model().stored[Facility::H2S].OMCost);
}

// The option chosen while the years are on show: the years follow the
// option chosen, the block estimate's shown, the year-wise heads typed
// back again when it is chosen back.
TEST_F(OMFramesTest, TheYearsOnShowFollowTheOptionChosenAndBack) {
    readSample();
    typeTheFirstYearsRefurbishment();
    hide();
    view();
    const std::string typedTotal = grid("FGOMYW")->cellString(1, 1);
    choose("OptOMC_0");
    EXPECT_TRUE(shown("FrameOMYW"));
    EXPECT_NE(grid("FGOMYW")->cellString(1, 1), typedTotal);
    const auto typed = std::make_unique<OMCostData>(model()[Facility::H2S].om);
    choose("OptOMC_1");
    EXPECT_EQ(grid("FGOMYW")->cellString(1, 1), typedTotal);
    EXPECT_TRUE(model()[Facility::H2S].om == *typed);
    openYear(1);
    EXPECT_EQ(grid("FGOMSH")->cellString(1, 1), "5000");
    press("CmdStore_OMCost");
    EXPECT_FLOAT_EQ(model()[Facility::H2S].om.OMHeadCost(1, 1), 5000.0f);
}

// A head's cost typed and not yet entered is taken when the year is closed,
// as Store and Proceed take an open entry.
TEST_F(OMFramesTest, ACostTypedWithoutEnterIsTakenWhenTheYearIsClosed) {
    readSample();
    open("mnuOMCH2S");
    choose("OptOMC_1");
    view();
    openYear(1);
    clickGrid("FGOMSH", 1, 1);
    CellEditor& e = om()->cellEditor();
    ASSERT_TRUE(e.isOpen());
    e.textBox()->selectAll();
    typeText(e.textBox(), QStringLiteral("5000"));
    press("CmdHideSub");
    EXPECT_FALSE(e.isOpen());
    EXPECT_FLOAT_EQ(model()[Facility::H2S].om.OMHeadCost(1, 1), 5000.0f);
}

// A year's heads typed and its year closed (the case's year-wise table then
// holds them), the O&M left without storing: No puts the case back as it
// was, the stored flag down as the Part says.
TEST_F(OMFramesTest, NoOnLeavingPutsTheCaseBackAsItWas) {
    readSample();
    const auto held = std::make_unique<CaseModel>(model());
    typeTheFirstYearsRefurbishment();
    hide();
    prompter->clear();
    prompter->queueAnswer(MsgAnswer::No);
    menu("mnuMainPage");
    EXPECT_TRUE(prompter->allAnswersUsed());
    EXPECT_TRUE(model()[Facility::H2S].om == (*held)[Facility::H2S].om);
    EXPECT_FALSE(model().stored[Facility::H2S].OMCost);
}

// The same leave given up (No to the O&M, Cancel to the case on exit): the
// screen stays and holds what it held, so its Store then takes the heads.
TEST_F(OMFramesTest, AnExitGivenUpGivesTheScreenBackWhatItHeld) {
    readSample();
    // A rate typed on the main page: the case holds an entry no file does,
    // so the exit asks about the case.
    typeInto(QStringLiteral("TxtInflR"), QStringLiteral("2.75"));
    typeTheFirstYearsRefurbishment();
    prompter->clear();
    prompter->queueAnswer(MsgAnswer::No);      // the O&M details
    prompter->queueAnswer(MsgAnswer::Cancel);  // the case
    menu("mnuExit");
    EXPECT_TRUE(prompter->allAnswersUsed()) << ::testing::PrintToString(prompter->texts());
    ASSERT_NE(om(), nullptr);
    EXPECT_FLOAT_EQ(model()[Facility::H2S].om.OMHeadCost(1, 1), 5000.0f);
    press("CmdStore_OMCost");
    EXPECT_EQ(model()[Facility::H2S].om.OMOption, 1);
    EXPECT_FLOAT_EQ(model()[Facility::H2S].om.OMHeadCost(1, 1), 5000.0f);
    EXPECT_TRUE(model().stored[Facility::H2S].OMCost);
}

// The NPP's utilities' shares typed, the year-wise option chosen and the
// block estimate chosen back: the shares typed stay and are stored.
TEST_F(OMFramesTest, UtilitySharesTypedSurviveTheOptionChosenAndBack) {
    readSample();
    open("mnuOMCNPP");
    choose("OptOMC_0");
    ASSERT_TRUE(shown("FrameBlockEst_OU"));
    const std::string before = grid("FGOMOU")->cellString(1, 2);
    ASSERT_NE(before, "0.5");
    edit("FGOMOU", 1, 2, "0.5");
    ASSERT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    choose("OptOMC_1");
    choose("OptOMC_0");
    EXPECT_EQ(grid("FGOMOU")->cellString(1, 2), "0.5");
    press("CmdStore_OMCost");
    EXPECT_FLOAT_EQ(model()[Facility::NPP].om.RefurbSpCostUtil[1], 0.005f);
}

}  // namespace
}  // namespace ovix::test
