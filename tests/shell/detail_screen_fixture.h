#pragma once
// A detail screen on the roads the shell opens it by: the sample case read
// from its file, the main page, a menu entry, and helpers to find the
// screen's controls, click grid cells and commit the floating editor the way
// a user does.

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "shell/main_page_fixture.h"

namespace ovix::test {

class DetailScreenTest : public MainPageTest {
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
    QWidget* screen() const { return mdi() ? mdi()->currentScreen() : nullptr; }

    template <class W = QWidget>
    W* on(const char* name) const {
        W* w = screen() ? screen()->findChild<W*>(QString::fromLatin1(name)) : nullptr;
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
    void commitIn(CellEditor& e, const QString& text) {
        ASSERT_TRUE(e.isOpen());
        e.textBox()->selectAll();
        typeText(e.textBox(), text);
        QTest::keyClick(e.textBox(), Qt::Key_Return);
        settle();
    }
    void press(const char* button) {
        on<QPushButton>(button)->click();
        settle();
    }
};

}  // namespace ovix::test
