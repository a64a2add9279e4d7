#pragma once
// The time-schedule screen on its real road: a case read from a file by the
// start-up screen, the main page, and the main page's "View/Edit Additional
// Inputs" (or the menu). Helpers click and type as a user does.

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/scripted_prompter.h"
#include "files/case_file.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "shell/main_page_fixture.h"
#include "technical/ui/time_sch_refurb.h"
#include "technical/ui/frm_time_sch.h"

namespace ovix::test {

class TimeSchTest : public MainPageTest {
protected:
    // The shipped NPP-only sample (start 2030; construction 5, operation 40,
    // cooling 5, decommissioning 10 years), changed by `edit`, written to the
    // case folder and read by the start-up screen.
    void readCase(const std::function<void(CaseModel&)>& edit = {}) { readCaseFile("Sample_NPPOnly.cas", edit); }
    // A shipped sample case, changed by `edit`, read the same way.
    void readCaseFile(const std::string& sample, const std::function<void(CaseModel&)>& edit) {
        auto m = std::make_unique<CaseModel>();
        ScriptedPrompter quiet;
        ASSERT_TRUE(ReadCaseFile(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/" + sample, *m, quiet).ok);
        if (edit) edit(*m);
        readCaseModel(*m);
    }
    // A case built by the test, written with the program's own writer to the
    // case folder and read by the start-up screen.
    void readCaseModel(const CaseModel& m) {
        ScriptedPrompter quiet;
        std::filesystem::create_directories(program.file("CaseFile"));
        const std::string path = program.file("CaseFile/case.cas");
        ASSERT_TRUE(WriteCaseFile(path, m, quiet));
        prompter->queuePath(path);
        click("cmdReadCase");
        ASSERT_NE(page(), nullptr);
        clearRecords();
    }
    // The main page's button to the full schedule.
    void openSchedule() {
        ASSERT_NE(page(), nullptr);
        find<QPushButton>(QStringLiteral("CmdAdvIP_TP"))->click();
        settle();
        ASSERT_NE(sch(), nullptr) << currentForm();
    }

    // The main page's "Go Back" to the start-up screen.
    void leaveToStart() {
        find<QPushButton>(QStringLiteral("CmdGoPrevious"))->click();
        settle();
    }

    // The main page's "Estimate hydrogen cost".
    void estimateOnMainPage() {
        ASSERT_NE(page(), nullptr) << currentForm();
        prompter->clear();
        find<QPushButton>(QStringLiteral("CmdQuickEst"))->click();
        settle();
    }
    // The generation plant's levelised cost against the parts worked out by
    // hand for the case of calc/hand_case.h: no loan, no refurbishment, no
    // consumables and no NPP, so equity, O&M and decommissioning make the whole.
    void expectGenerationCostByHand(float equity, float om, float decom) {
        // The run says nothing but that it completed: no capture warned.
        EXPECT_EQ(prompter->texts(), std::vector<std::string>{"Z2IZ seamless completed"});
        prompter->clear();
        const H2CostParts& h = model().results.H2CostZ2IZ;
        const float tol = 2e-5f;
        ASSERT_TRUE(h.Equity && h.OM && h.Decom);
        EXPECT_NEAR(*h.Equity, equity, tol * equity);
        EXPECT_NEAR(*h.OM, om, tol * om);
        EXPECT_NEAR(*h.Decom, decom, tol * decom);
        float rest = 0;
        for (const std::optional<float>& part : {h.Debt, h.Fuel, h.Consum, h.Refurb}) rest += std::fabs(part.value_or(0));
        EXPECT_LT(rest, 1e-6f);
        EXPECT_EQ(model().results.NPPShareZ2IZ.Total, 0.0f);
        const float total = equity + om + decom;
        EXPECT_NEAR(*h.Equity + *h.OM + *h.Decom, total, tol * total);
    }

    FrmTimeSchOVIX* sch() const { return mdi() ? dynamic_cast<FrmTimeSchOVIX*>(mdi()->currentScreen()) : nullptr; }
    template <class W = QWidget>
    W* on(const QString& name) const {
        W* w = sch() ? sch()->findChild<W*>(name) : nullptr;
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void press(const QString& button) {
        on<QPushButton>(button)->click();
        settle();
    }
    CellGrid* years() const { return sch()->eventYearGrid(); }
    CellGrid* periods() const { return sch()->periodGrid(); }
    std::array<std::string, 5> yearRow() const {
        std::array<std::string, 5> out;
        for (int c = 1; c <= 5; ++c) out[static_cast<std::size_t>(c - 1)] = years()->cellString(2, c);
        return out;
    }

    static void clickGridCell(CellGrid* g, int row, int col) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row, col)).center());
        settle();
    }
    // Clicks a cell, types over its text and presses Enter (or Esc).
    void typeIntoCell(CellGrid* g, int row, int col, const QString& text, Qt::Key key = Qt::Key_Return) {
        clickGridCell(g, row, col);
        CellEditor& e = sch()->cellEditor();
        ASSERT_TRUE(e.isOpen()) << row << "," << col;
        e.textBox()->selectAll();
        typeText(e.textBox(), text);
        QTest::keyClick(e.textBox(), key);
        settle();
    }
    int heightTw(const QWidget* w) const { return w->height() * kTwipsPerPixel; }
};

}  // namespace ovix::test
