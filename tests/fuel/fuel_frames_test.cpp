// The fuel screen stores what it shows: what is typed or ticked on the
// heads and sub heads of a fuel type stays through a look at the back end
// and a frame hidden, until the Store takes it or a leave without storing
// puts the case back as it was.

#include <memory>

#include "fuel_screen_fixture.h"

namespace ovix::test {
namespace {

class FuelFramesTest : public FuelScreenTest {
protected:
    void choose(const char* optionName) {
        auto* o = on<QRadioButton>(optionName);
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
        settle();
    }
};

// Fabrication unticked on the heads of the sample's fuel type, then the
// back end looked at and the front end chosen back: the Store keeps the
// process unticked. (The back end hid the heads without taking them.)
TEST_F(FuelFramesTest, AProcessUntickedSurvivesALookAtTheBackEnd) {
    readSample();
    openFrontEnd();
    clickGrid("FGFT", 0, 17);
    ASSERT_TRUE(shown("FrameFMH"));
    auto* fabrication = on<QCheckBox>("ChkFCProcess_3");
    ASSERT_TRUE(fabrication->isChecked());
    QTest::mouseClick(fabrication, Qt::LeftButton, {}, QPoint(8, fabrication->height() / 2));
    settle();
    ASSERT_FALSE(fabrication->isChecked());
    choose("OptFEBE_1");
    EXPECT_FALSE(shown("FrameFMH"));
    choose("OptFEBE_0");
    prompter->clear();
    press("CmdStore_FuelCost_FE");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(model().fuelFE.FuelProcessSelected(1, 3), 0);
    EXPECT_EQ(model().fuelFE.FuelProcessSelected(1, 0), 1);
    EXPECT_TRUE(model().stored.FuelCostFE);
}

// A rate typed on the sub heads and not yet entered is taken when the sub
// heads are hidden, as Store and Proceed take an open entry.
TEST_F(FuelFramesTest, ARateTypedWithoutEnterIsTakenWhenTheSubHeadsAreHidden) {
    readSample();
    openFrontEnd();
    openSubHeads(0, 1);
    clickGrid("FGFSH", 1, 1);
    CellEditor& e = fuel()->cellEditor();
    ASSERT_TRUE(e.isOpen());
    e.textBox()->selectAll();
    typeText(e.textBox(), QStringLiteral("300"));
    press("CmdHideSub");
    EXPECT_FALSE(e.isOpen());
    EXPECT_FALSE(shown("FrameFSH"));
    EXPECT_EQ(model().fuelFE.PurchRate[1][kNatOrLEU], 300.0f);
    openSubHeads(0, 1);
    EXPECT_EQ(grid("FGFSH")->cellString(1, 1), "300");
}

// A rate entered on the sub heads goes into the case at once (its costs per
// kg are worked out from it); the front end left without storing puts the
// case back as it was, the stored flag down as the Part says.
TEST_F(FuelFramesTest, NoOnLeavingPutsTheFuelBackAsItWas) {
    readSample();
    const auto held = std::make_unique<FuelCostFEData>(model().fuelFE);
    openFrontEnd();
    openSubHeads(0, 1);
    edit("FGFSH", 1, 1, "300");
    ASSERT_EQ(model().fuelFE.PurchRate[1][kNatOrLEU], 300.0f);
    prompter->clear();
    prompter->queueAnswer(MsgAnswer::No);
    menu("mnuMainPage");
    EXPECT_TRUE(prompter->allAnswersUsed()) << ::testing::PrintToString(prompter->texts());
    EXPECT_TRUE(model().fuelFE == *held);
    EXPECT_FALSE(model().stored.FuelCostFE);
}

}  // namespace
}  // namespace ovix::test
