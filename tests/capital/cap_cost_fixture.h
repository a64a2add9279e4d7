#pragma once
// The capital-cost screen on its real road: the shell on a temporary program
// folder holding what the build lays out beside the program, a case read
// from a file, and the screen opened from the main window's menu.

#include <filesystem>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "capital/ui/frm_cap_cost.h"
#include "engines/in_temp_folder.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "shell/main_page_fixture.h"

namespace ovix::test {

class CapCostTest : public MainPageTest {
protected:
    void SetUp() override {
        MainPageTest::SetUp();
        for (const char* folder : {"DataBase", "CaseFile"})
            std::filesystem::copy(std::string(OVIX_TEST_PROGRAM_DIR) + "/" + folder, program.file(folder),
                                  std::filesystem::copy_options::recursive);
    }

    // The shipped case of four facilities, read as the user reads it.
    void readSampleCase() {
        prompter->queuePath(program.file("CaseFile/Sample_FourFacilities.cas"));
        click("cmdReadCase");
        ASSERT_NE(page(), nullptr);
        clearRecords();
    }

    // "Capital Cost" > the facility's entry.
    FrmCapCost* open(Facility f) {
        static const char* const kEntries[] = {"mnuCCNPP", "mnuCCH2GP", "mnuCCH2S", "mnuCCH2T"};
        menu(kEntries[static_cast<int>(f)]);
        return screen();
    }
    // Back to the main page (No to an unstored capital cost), the case set up
    // by `setUp`, the page filled again from the case, then the screen opened
    // for the facility.
    template <class SetUp>
    FrmCapCost* openWith(Facility f, SetUp setUp) {
        leaveToMainPage();
        setUp();
        page()->FillMainPage();
        return open(f);
    }
    // The same, on a total typed into the case.
    FrmCapCost* openWithTypedTotal(Facility f, float total) {
        return openWith(f, [&] {
            cap(f).CapCostBuiltIn = 0;
            cap(f).TotCapCost = total;
        });
    }
    void leaveToMainPage() {
        if (FrmCapCost* s = screen()) {
            if (!model().stored[s->facility()].CapCost) prompter->queueAnswer(MsgAnswer::No);
            press("CmdGoNext");
        }
        prompter->clear();
    }
    FrmCapCost* screen() const { return mdi() ? dynamic_cast<FrmCapCost*>(mdi()->currentScreen()) : nullptr; }

    template <class W = QWidget>
    W* get(const QString& name) const {
        W* w = screen() ? screen()->findChild<W*>(name) : nullptr;
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    template <class W = QWidget>
    W* get(const char* name) const {
        return get<W>(QString::fromLatin1(name));
    }
    // Shown on the screen: the control and every frame around it.
    bool shown(const char* name) const {
        QWidget* w = get(name);
        for (; w && w != screen(); w = w->parentWidget())
            if (w->isHidden()) return false;
        return w != nullptr;
    }
    std::string text(const char* name) const {
        if (auto* b = screen()->findChild<QLineEdit*>(QString::fromLatin1(name))) return b->text().toStdString();
        if (auto* l = screen()->findChild<QLabel*>(QString::fromLatin1(name))) return l->text().toStdString();
        if (auto* b = screen()->findChild<QAbstractButton*>(QString::fromLatin1(name))) {
            QString t = b->text();
            t.replace(QLatin1Char('\n'), QLatin1Char(' '));
            return t.toStdString();
        }
        ADD_FAILURE() << name;
        return {};
    }
    void press(const char* name) {
        get<QAbstractButton>(name)->click();
        settle();
    }
    void clickAt(CellGrid* g, int row, int col) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row, col)).center());
        settle();
    }
    // Types into the open editor and presses Enter.
    void typeIntoEditor(const QString& t) {
        CellEditor& e = screen()->cellEditor();
        ASSERT_TRUE(e.isOpen());
        e.textBox()->selectAll();
        typeText(e.textBox(), t);
        QTest::keyClick(e.textBox(), Qt::Key_Return);
        settle();
    }
    void typeIntoCell(CellGrid* g, int row, int col, const QString& t) {
        clickAt(g, row, col);
        typeIntoEditor(t);
    }
    // Types into a text box of the screen as the user does: focus, the old
    // text replaced.
    void typeIntoBox(const QString& name, const QString& t) {
        QLineEdit* box = get<QLineEdit>(name);
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(box, &in);
        box->selectAll();
        typeText(box, t);
        settle();
    }
    // A click on the typed-total box opens the editor over it.
    void typeTotal(const QString& t) {
        QTest::mouseClick(get<QLineEdit>("TxtSpCapCost"), Qt::LeftButton);
        typeIntoEditor(t);
    }
    // A major head ("CmdAddMainHead") or sub head ("CmdAddSubHead") inserted
    // through the entry box, as the user does: the name typed, then Enter.
    void insertHeadNamed(const char* button, const char* name) {
        press(button);
        auto* box = get<QLineEdit>("TxtAddMainHead");
        ASSERT_TRUE(box->isVisibleTo(screen()));
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(name));
        QTest::keyClick(box, Qt::Key_Return);
        settle();
    }
    // Chooses a unit as the user does: "Select unit", then the list's entry.
    void chooseUnit(int position) {
        press("CmdEditMultiplier");
        auto* cbo = get<QComboBox>("CboUnit");
        ASSERT_TRUE(cbo->isVisibleTo(screen()));
        cbo->setCurrentIndex(position);
        emit cbo->activated(position);
        settle();
    }

    CapCostData& cap(Facility f) { return model()[f].cap; }
};

// The same, with the estimate run from the main page, its results and the
// case stored to a file and read back as the user does it.
class CapCostEstimateTest : public CapCostTest {
protected:
    // Back to the main page, "Estimate hydrogen cost": what the run said.
    std::vector<std::string> estimate() {
        leaveToMainPage();
        prompter->clear();
        page()->findChild<QPushButton*>(QStringLiteral("CmdQuickEst"))->click();
        settle();
        return prompter->texts();
    }
    // The results grid's hydrogen view, every figure as shown.
    std::vector<std::string> resultsGrid() {
        QTabBar* bar = page()->findChild<QTabWidget*>(QStringLiteral("SSTResults"))->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
        auto* g = page()->findChild<CellGrid*>(QStringLiteral("FGFacilityCost"));
        std::vector<std::string> figures;
        for (int r = 1; r < g->rows(); ++r)
            for (int c = 1; c < g->cols(); ++c) figures.push_back(g->cellString(r, c));
        return figures;
    }
    // "Update and store Case" into `name`, then "Go Back" and the file read
    // as the user reads a case.
    void storeAndReadBack(const std::string& name) {
        const std::string file = program.file("CaseFile/" + name);
        prompter->clear();
        prompter->queuePath(file);
        page()->findChild<QPushButton*>(QStringLiteral("CmdStoreCase"))->click();
        settle();
        ASSERT_TRUE(std::filesystem::exists(file));
        page()->findChild<QPushButton*>(QStringLiteral("CmdGoPrevious"))->click();
        settle();
        prompter->clear();
        prompter->queuePath(file);
        click("cmdReadCase");
        ASSERT_NE(page(), nullptr);
        clearRecords();
    }
    const std::vector<std::string> completed_{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                              "H2S seamless completed", "H2T seamless completed"};
    InTempFolder engineTraces;
};

}  // namespace ovix::test
