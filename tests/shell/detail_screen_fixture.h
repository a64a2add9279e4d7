#pragma once
// A detail screen on the roads the shell opens it by: the sample case read
// from its file, the main page, a menu entry, and helpers to find the
// screen's controls, click grid cells and commit the floating editor the way
// a user does.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "calc/ui/results_frame.h"
#include "model/results.h"
#include "model/stored_flags.h"
#include "platform/qt/cell_editor.h"
#include "platform/qt/cell_grid.h"
#include "shell/main_page_fixture.h"

namespace ovix::test {

// A detail screen with its store button, reached by a menu entry or, where
// it has none, opened by its form as the main page opens it; the section
// its store gives.
struct StoreRoad {
    const char* open;
    const char* store;
    Facility f;
    CaseSection section;
};

inline void PrintTo(const StoreRoad& r, std::ostream* os) { *os << r.open; }

// Every detail screen's store, on the sample case's facilities.
inline constexpr StoreRoad kStoreRoads[] = {
    {"mnuTDNPP", "CmdStore_TDNPP", Facility::NPP, CaseSection::TechDet},
    {"mnuTDH2GP", "CmdStore_TDH2GP", Facility::Z2IZ, CaseSection::TechDet},
    {"mnuTDH2S", "CmdStore_TDH2S", Facility::H2S, CaseSection::TechDet},
    {"mnuTDH2T", "CmdStore_TDH2T", Facility::H2T, CaseSection::TechDet},
    {"mnuTS", "CmdStore_TSNPP", Facility::NPP, CaseSection::Chronology},
    {"frmCostGen", "CmdStore_CostGen", Facility::NPP, CaseSection::CostGen},
    {"mnuCCNPP", "CmdStore_CapCost", Facility::NPP, CaseSection::CapCost},
    {"mnuCCH2GP", "CmdStore_CapCost", Facility::Z2IZ, CaseSection::CapCost},
    {"mnuCCH2S", "CmdStore_CapCost", Facility::H2S, CaseSection::CapCost},
    {"mnuCCH2T", "CmdStore_CapCost", Facility::H2T, CaseSection::CapCost},
    {"mnuFEFC", "CmdStore_FuelCost_FE", Facility::NPP, CaseSection::FuelCostFE},
    {"mnuBEFC", "CmdStore_FuelCost_BE", Facility::NPP, CaseSection::FuelCostBE},
    {"mnuConsumCNPP", "CmdStore_ConCost", Facility::NPP, CaseSection::ConsumCost},
    {"mnuConsumCH2T", "CmdStore_ConCost", Facility::H2T, CaseSection::ConsumCost},
    {"mnuBPCH2GP", "CmdStore_BPCost", Facility::Z2IZ, CaseSection::BPCost},
    {"mnuOMCNPP", "CmdStore_OMCost", Facility::NPP, CaseSection::OMCost},
    {"mnuOMCH2GP", "CmdStore_OMCost", Facility::Z2IZ, CaseSection::OMCost},
    {"mnuOMCH2S", "CmdStore_OMCost", Facility::H2S, CaseSection::OMCost},
    {"mnuOMCH2T", "CmdStore_OMCost", Facility::H2T, CaseSection::OMCost},
    {"mnuDCNPP", "CmdStore_DCCost", Facility::NPP, CaseSection::DecomCost},
    {"mnuDCH2S", "CmdStore_DCCost", Facility::H2S, CaseSection::DecomCost},
};

class DetailScreenTest : public MainPageTest {
protected:
    void SetUp() override {
        MainPageTest::SetUp();
        copyShippedLibrary();
    }

    // A shipped sample case, of four facilities unless named, read from its file.
    void readSample(const std::string& name = "Sample_FourFacilities.cas") {
        prompter->queuePath(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/" + name);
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
    // Back to the start-up screen, dropping the case: where it holds entries
    // not yet written to a file, going back asks first and is answered No.
    void goBack() {
        prompter->queueAnswer(MsgAnswer::No);
        on<QPushButton>("CmdGoPrevious")->click();
        settle();
        prompter->clear();
        ASSERT_NE(splash(), nullptr);
    }
    bool resultsShown() { return page()->resultsFrame()->resultsVisible(); }

    // What an estimate of all four facilities says.
    inline static const std::vector<std::string> kAllFourCompleted{
        "Nuclear Power Plant seamless completed", "Z2IZ seamless completed", "H2S seamless completed",
        "H2T seamless completed"};
    // The screen stored with its store button, the way on to the main page
    // taken, and the estimate made there, which computes all four
    // facilities: the results it gives.
    RunResults storeThenEstimate(const char* storeButton, const char* toMainPage) {
        press(storeButton);
        press(toMainPage);
        EXPECT_NE(page(), nullptr);
        EXPECT_EQ(estimate(), kAllFourCompleted);
        return model().results;
    }

    // "Update and store Case" under a name in the program folder.
    std::string storeCase(const std::string& name) {
        const std::string file = program.file(name);
        prompter->queuePath(file);
        on<QPushButton>("CmdStoreCase")->click();
        settle();
        EXPECT_TRUE(std::filesystem::exists(file)) << ::testing::PrintToString(prompter->texts());
        return file;
    }
    void openRoad(const StoreRoad& r) {
        if (std::string(r.open).starts_with("mnu"))
            menu(r.open);
        else
            mdi()->openScreen(r.open);
        settle();
    }
};

}  // namespace ovix::test
