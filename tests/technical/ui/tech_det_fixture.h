#pragma once
// The technical-details screen on the shell with the real main page, the
// shipped library and sample cases in a temporary program folder: helpers to
// reach it by its roads and to click, type and accept on it as a user does.

#include <filesystem>
#include <string>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "platform/twips.h"
#include "shell/main_page_fixture.h"
#include "technical/ui/frm_tech_det.h"

namespace ovix::test {

class TechDetTest : public MainPageTest {
protected:
    void SetUp() override {
        MainPageTest::SetUp();
        for (const char* folder : {"DataBase", "CaseFile"})
            std::filesystem::copy(std::string(OVIX_TEST_PROGRAM_DIR) + "/" + folder, program.file(folder),
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
    }

    // Reads a case of the program folder's case folder from the start-up
    // screen; the main page shows it.
    void readCase(const std::string& name) {
        prompter->queuePath(program.file("CaseFile/" + name));
        click("cmdReadCase");
        ASSERT_NE(page(), nullptr);
        clearRecords();
    }

    FrmTechDetOVIX* screen() const {
        return mdi() ? dynamic_cast<FrmTechDetOVIX*>(mdi()->currentScreen()) : nullptr;
    }

    template <class W = QWidget>
    W* on(const QString& name) const {
        W* w = screen() ? screen()->findChild<W*>(name) : nullptr;
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    CellGrid* tgrid(const char* name) const { return on<CellGrid>(QString::fromLatin1(name)); }
    std::string tcell(const char* grid, int row) const { return tgrid(grid)->cellString(row, 1); }

    void clickTCell(CellGrid* g, int row, int col = 1) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row, col)).center());
        settle();
    }
    // Clicks a value cell, types into the editor and presses Enter.
    void typeIntoT(const char* grid, int row, const QString& text) {
        CellGrid* g = tgrid(grid);
        clickTCell(g, row);
        ASSERT_TRUE(screen()->cellEditor().isOpen()) << grid << " row " << row;
        QLineEdit* box = screen()->cellEditor().textBox();
        box->selectAll();
        typeText(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        settle();
    }
    // Types into a box of the screen and leaves it with Enter (or not).
    void typeIntoBox(const char* name, const QString& text, bool enter = true) {
        QLineEdit* box = on<QLineEdit>(QString::fromLatin1(name));
        box->setFocus();
        box->selectAll();
        typeText(box, text);
        if (enter) QTest::keyClick(box, Qt::Key_Return);
        settle();
    }
    void press(const char* name) {
        auto* b = on<QAbstractButton>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    // Left edge of a widget in twips, in its parent.
    static int leftTw(const QWidget* w) { return pixelsToTwips(w->x()); }
};

}  // namespace ovix::test
