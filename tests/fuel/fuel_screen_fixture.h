#pragma once
// The fuel cost screen on the roads the shell opens it by: the sample case
// read from its file, the main page, the menu entries "Front End" and "Back
// End", and helpers to click grid cells and commit the floating editor the
// way a user does.

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "fuel/ui/frm_fuel_cost.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "shell/main_page_fixture.h"

namespace ovix::test {

class FuelScreenTest : public MainPageTest {
protected:
    void SetUp() override {
        MainPageTest::SetUp();
        copyShippedLibrary();
    }

    // The sample case of four facilities, read from its file.
    void readSample() {
        prompter->queuePath(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_FourFacilities.cas");
        click("cmdReadCase");
        ASSERT_NE(page(), nullptr);
        ASSERT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    }
    FrmFuelCost* fuel() const { return mdi() ? dynamic_cast<FrmFuelCost*>(mdi()->currentScreen()) : nullptr; }
    void openFrontEnd() {
        menu("mnuFEFC");
        ASSERT_NE(fuel(), nullptr);
    }
    void openBackEnd() {
        menu("mnuBEFC");
        ASSERT_NE(fuel(), nullptr);
    }

    template <class W = QWidget>
    W* on(const char* name) const {
        W* w = fuel() ? fuel()->findChild<W*>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    CellGrid* grid(const char* name) const { return on<CellGrid>(name); }
    bool shown(const char* name) const { return on(name)->isVisible(); }

    void clickGrid(const char* name, int row, int col) {
        CellGrid* g = grid(name);
        ASSERT_TRUE(g->isVisible()) << name;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row, col)).center());
        settle();
    }
    // Types over the open editor's text and presses Enter.
    void commit(const QString& text) {
        CellEditor& e = fuel()->cellEditor();
        ASSERT_TRUE(e.isOpen());
        e.textBox()->selectAll();
        typeText(e.textBox(), text);
        QTest::keyClick(e.textBox(), Qt::Key_Return);
        settle();
    }
    void edit(const char* gridName, int row, int col, const QString& text) {
        clickGrid(gridName, row, col);
        commit(text);
    }
    void press(const char* button) {
        on<QPushButton>(button)->click();
        settle();
    }
    // From the fuel-type grid to the sub heads of a process head.
    void openSubHeads(int typeRow, int head) {
        clickGrid("FGFT", typeRow, 17);
        clickGrid("FGFMH", head, 4);
    }
};

}  // namespace ovix::test
