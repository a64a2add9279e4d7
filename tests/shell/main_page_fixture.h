#pragma once
// The shell with the real main page on a temporary program folder: helpers
// to reach the page's controls by name and to click, type and accept the
// way a user does.

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/scripted_prompter.h"
#include "files/case_file.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "platform/qt/controls.h"
#include "shell/frm_main_page.h"
#include "shell_fixture.h"

namespace ovix::test {

class MainPageTest : public ShellTest {
protected:
    void SetUp() override {
        extraScreens.emplace_back(kMainPageForm, make<FrmMainPage>);
        ShellTest::SetUp();
    }

    FrmMainPage* page() const { return mdi() ? dynamic_cast<FrmMainPage*>(mdi()->currentScreen()) : nullptr; }

    // The shipped library entries, in the program folder of the test.
    void copyShippedLibrary() {
        std::filesystem::copy(std::string(OVIX_SOURCE_DIR) + "/data/DataBase", program.path() + "/DataBase",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }

    // The shipped sample case of four facilities changed by `change`,
    // written to a case file of the program folder and read by the
    // start-up screen.
    void readChangedSample(const std::function<void(CaseModel&)>& change) {
        auto m = std::make_unique<CaseModel>();
        ScriptedPrompter quiet;
        ASSERT_TRUE(ReadCaseFile(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_FourFacilities.cas", *m,
                                 quiet)
                        .ok);
        change(*m);
        const std::string file = program.file("Changed.cas");
        ASSERT_TRUE(WriteCaseFile(file, *m, quiet));
        prompter->queuePath(file);
        click("cmdReadCase");
        ASSERT_NE(page(), nullptr);
    }

    // From the start-up screen to the main page of a new case.
    void newCase() {
        click("cmdNewCase");
        clearRecords();
    }

    // Ticks "Use library utility" of a facility and chooses option `i`.
    void useLibrary(const char* suffix, int option) {
        find<QCheckBox>(QStringLiteral("chkDBUtil_") + suffix)->click();
        find<QRadioButton>(arrayName(QStringLiteral("OptDb_") + suffix, option))->click();
    }
    // Clicks the entry of a library list as the user does.
    void clickEntry(const char* list, const QString& name) {
        auto* l = find<QListWidget>(QString::fromLatin1(list));
        const auto items = l->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(items[0]).center());
        settle();
    }

    // Loads a facility from its shipped library entry as the user does:
    // "Use library utility", "Read from library", a click on the entry.
    void loadShippedEntry(Facility f) {
        struct Entry {
            const char* suffix;
            const char* list;
            const char* name;
        };
        static constexpr std::array<Entry, 4> kEntries{{{"NPP", "LstNPPList", "PWR1000"},
                                                         {"Z2IZ", "LstZ2IZList", "HTSE"},
                                                         {"H2S", "LstH2SList", "Gas20MPa"},
                                                         {"H2T", "LstH2TList", "Pipeline100km"}}};
        const Entry& e = kEntries[static_cast<std::size_t>(f)];
        useLibrary(e.suffix, 0);
        clickEntry(e.list, QString::fromLatin1(e.name));
    }

    template <class W = QWidget>
    W* find(const QString& name) const {
        W* w = page() ? page()->findChild<W*>(name) : nullptr;
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QCheckBox* facilityBox(Facility f) const {
        return find<QCheckBox>(arrayName(QStringLiteral("ChkFacilities"), selectionIndex(f)));
    }
    // Ticks (or unticks) a facility as the user does.
    void tick(Facility f, bool on = true) {
        QCheckBox* box = facilityBox(f);
        if (box->isChecked() != on) box->click();
    }
    CellGrid* grid(Facility f) const { return page()->facilityGrid(f); }
    // "Estimate hydrogen cost", with every message it brings.
    std::vector<std::string> estimate() {
        prompter->clear();
        find<QPushButton>("CmdQuickEst")->click();
        settle();
        return prompter->texts();
    }
    std::string cell(Facility f, int row) const { return grid(f)->cellString(row, 1); }

    // A left click on a grid cell, as the mouse gives it.
    void clickCell(Facility f, int row, int col) {
        CellGrid* g = grid(f);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row, col)).center());
        settle();
    }
    // Clicks a value cell, types into the editor and presses Enter.
    void typeIntoCell(Facility f, int row, const QString& text) {
        clickCell(f, row, 1);
        QLineEdit* box = page()->cellEditor().textBox();
        ASSERT_TRUE(page()->cellEditor().isOpen()) << "row " << row;
        box->selectAll();
        typeText(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        settle();
    }
    // Types into a text box of the page: its old text replaced.
    void typeInto(const QString& boxName, const QString& text) {
        QLineEdit* box = find<QLineEdit>(boxName);
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(box, &in);
        box->selectAll();
        typeText(box, text);
    }
    // Types into a box of the page and leaves it with Enter, as a user does.
    void enterInto(const QString& boxName, const QString& text) {
        typeInto(boxName, text);
        QTest::keyClick(find<QLineEdit>(boxName), Qt::Key_Return);
        settle();
    }
    // A click into a box of any screen, its text typed over, Enter.
    void enterIntoBox(QLineEdit* box, const QString& text) {
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        typeText(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        settle();
    }
    // Replaces the selection with the text as typing does (keys beyond ASCII
    // are put in as a paste would).
    static void typeText(QLineEdit* box, const QString& text) {
        bool ascii = true;
        for (QChar c : text) ascii = ascii && c.unicode() < 0x80;
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Backspace);
        else if (ascii)
            QTest::keyClicks(box, text);
        else
            box->insert(text);
    }
};

}  // namespace ovix::test
