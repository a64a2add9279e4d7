#pragma once
// The fuel cost screen on the roads the shell opens it by: the menu entries
// "Front End" and "Back End" of the sample case.

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "fuel/ui/frm_fuel_cost.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "shell/detail_screen_fixture.h"

namespace ovix::test {

class FuelScreenTest : public DetailScreenTest {
protected:
    FrmFuelCost* fuel() const { return mdi() ? dynamic_cast<FrmFuelCost*>(mdi()->currentScreen()) : nullptr; }
    void openFrontEnd() {
        menu("mnuFEFC");
        ASSERT_NE(fuel(), nullptr);
    }
    void openBackEnd() {
        menu("mnuBEFC");
        ASSERT_NE(fuel(), nullptr);
    }

    void commit(const QString& text) { commitIn(fuel()->cellEditor(), text); }
    void edit(const char* gridName, int row, int col, const QString& text) {
        clickGrid(gridName, row, col);
        commit(text);
    }
    // From the fuel-type grid to the sub heads of a process head.
    void openSubHeads(int typeRow, int head) {
        clickGrid("FGFT", typeRow, 17);
        clickGrid("FGFMH", head, 4);
    }
    // The purchase rate of fuel type 1 typed on the front end's sub heads,
    // stored without a word, and back to the main page.
    void storePurchaseRate(const char* rate) {
        openFrontEnd();
        openSubHeads(0, 1);
        edit("FGFSH", 1, 1, rate);
        press("CmdStore_FuelCost_FE");
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        press("CmdGoNext_0");
        EXPECT_NE(page(), nullptr);
    }
};

}  // namespace ovix::test
