// The in-place editor the four grids share, what accepting a value does, and
// the check of the grids before an estimate or a store.

#include "main_page_fixture.h"
#include "platform/twips.h"

namespace ovix::test {
namespace {

using MainPageEditingTest = MainPageTest;

struct EditorPlace {
    Facility facility;
    int row;
    int left, top, width, height;  // twips in the facility's frame
};

// The cell's own place, from its first pixel, so that a double-click
// anywhere on it lands in the box the first click opened: grid left + the
// grid's 1-pixel (15-twip) frame + column 1's position, grid top + 15 + the
// row's position; the value column's width (the NPP's 60 twips wider) and
// the row's height: every grid's caption column 2040 twips and its value
// column 1170; the NPP grid at 0, 1680 with a 480-twip header; the Z2IZ grid
// under the 540-twip location frame at 1680; the H2T grid at 0, 2520. With
// the program's font each caption above and beside these cells takes two
// lines, a row of 405.
const EditorPlace kPlaces[] = {
    {Facility::NPP, 1, 2055, 2175, 1230, 405},
    {Facility::NPP, 3, 2055, 2985, 1230, 405},
    {Facility::Z2IZ, 2, 2055, 3120, 1170, 405},
    {Facility::H2T, 1, 2055, 3015, 1170, 405},
};

TEST_F(MainPageEditingTest, TheEditorOpensOverTheClickedValueCellWithItsButtonsAbove) {
    newCase();
    for (Facility f : kAllFacilities) tick(f);
    for (const EditorPlace& p : kPlaces) {
        grid(p.facility)->setCellText(p.row, 1, "42");
        clickCell(p.facility, p.row, 1);
        CellEditor& e = page()->cellEditor();
        ASSERT_TRUE(e.isOpen()) << tag(p.facility) << " row " << p.row;
        EXPECT_EQ(e.frame(), page()->facilityFrame(p.facility));
        EXPECT_EQ(e.textBox()->geometry(), twRect(p.left, p.top, p.width, p.height)) << tag(p.facility);
        EXPECT_EQ(e.textBox()->text(), "42");
        EXPECT_EQ(e.okButton()->geometry(), twRect(p.left, p.top - 330, 330, 330));
        EXPECT_EQ(e.crossButton()->geometry(), twRect(p.left + 330, p.top - 330, 330, 330));
    }
}

// One click on a value cell, then keys: they land in the editor and the
// first one replaces the figure (2 units, then 3, is 3 units, not 23).
TEST_F(MainPageEditingTest, TheFirstKeyAfterOneClickReplacesTheFigure) {
    newCase();
    tick(Facility::NPP);
    tick(Facility::Z2IZ);
    page()->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page()->window()));
    typeIntoCell(Facility::Z2IZ, 4, "2");
    ASSERT_EQ(model().techZ2IZ.Units, 2);
    clickCell(Facility::Z2IZ, 4, 1);
    QLineEdit* box = page()->cellEditor().textBox();
    ASSERT_TRUE(page()->cellEditor().isOpen());
    EXPECT_EQ(QApplication::focusWidget(), box);
    QTest::keyClicks(QApplication::focusWidget(), "3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    EXPECT_EQ(model().techZ2IZ.Units, 3);
    EXPECT_EQ(cell(Facility::Z2IZ, 4), "3");

    // Esc after a key keeps the figure.
    clickCell(Facility::Z2IZ, 4, 1);
    QTest::keyClicks(QApplication::focusWidget(), "5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(model().techZ2IZ.Units, 3);
    EXPECT_EQ(cell(Facility::Z2IZ, 4), "3");
}

TEST_F(MainPageEditingTest, EnterTakesWhatWasTypedWhenItIsANumberAsAWhole) {
    newCase();
    tick(Facility::NPP);
    const std::tuple<const char*, const char*, float> cases[] = {
        // "abc" and "12abc" are not numbers as a whole: refused, the 7.5
        // before them kept.
        {"12", "12", 12}, {"", "0", 0}, {"  7.5", "7.5", 7.5f}, {"abc", "7.5", 7.5f}, {"12abc", "7.5", 7.5f},
        {"2.5E3", "2500", 2500}};
    for (const auto& [typed, shown, value] : cases) {
        typeIntoCell(Facility::NPP, 1, typed);
        EXPECT_FALSE(page()->cellEditor().isOpen());
        EXPECT_EQ(cell(Facility::NPP, 1), shown) << typed;
        EXPECT_EQ(model().techNPP.ThermalPower, value) << typed;
        EXPECT_TRUE(model().stored[Facility::NPP].TechDet) << "the accept stores the grid";
    }
}

TEST_F(MainPageEditingTest, EscapeAndTheCrossChangeNothing) {
    newCase();
    tick(Facility::NPP);
    typeIntoCell(Facility::NPP, 1, "3000");
    model().stored[Facility::NPP].TechDet = true;
    for (bool escape : {true, false}) {
        clickCell(Facility::NPP, 1, 1);
        QLineEdit* box = page()->cellEditor().textBox();
        QTest::keyClicks(box, "99");
        if (escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            page()->cellEditor().crossButton()->click();
        EXPECT_FALSE(page()->cellEditor().isOpen());
        EXPECT_EQ(box->text(), "");
        EXPECT_EQ(cell(Facility::NPP, 1), "3000");
        EXPECT_EQ(model().techNPP.ThermalPower, 3000);
        EXPECT_TRUE(model().stored[Facility::NPP].TechDet);
    }
}

TEST_F(MainPageEditingTest, EnterOnAValueCellOpensTheEditorWithTheCursorAndOnAnEditCellTheDetailScreen) {
    newCase();
    tick(Facility::NPP);
    CellGrid* g = grid(Facility::NPP);
    g->setCurrent(2, 1);
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_TRUE(page()->cellEditor().isOpen());
    g->setCurrent(2, 2);
    QTest::keyClick(g, Qt::Key_Return);
    settle();
    EXPECT_EQ(currentForm(), "frmTechDetOVIX");
}

// Text that could not go into a data file is refused when it is accepted.
TEST_F(MainPageEditingTest, ACommaAQuoteOrACharacterOutsideLatin1IsRefused) {
    newCase();
    tick(Facility::NPP);
    typeIntoCell(Facility::NPP, 1, "3000");
    for (const char* typed : {"1,500", "12\"", "4\u20AC"}) {
        prompter->clear();
        typeIntoCell(Facility::NPP, 1, QString::fromUtf8(typed));
        ASSERT_EQ(prompter->messages.size(), 1u) << typed;
        EXPECT_EQ(prompter->messages[0].title, "Invalid entry");
        EXPECT_EQ(cell(Facility::NPP, 1), "3000") << typed;
        EXPECT_EQ(model().techNPP.ThermalPower, 3000) << typed;
    }
}

// A value shown rounded is captured at its exact value unless typed over;
// a typed one takes what was typed.
TEST_F(MainPageEditingTest, AnAcceptWithoutTypingKeepsTheExactValue) {
    newCase();
    tick(Facility::NPP);
    model()[Facility::NPP].cap.TotCapCost = 123456789;
    page()->FillGridValues(Facility::NPP);
    EXPECT_EQ(cell(Facility::NPP, 7), "1.23E+8");
    clickCell(Facility::NPP, 7, 1);
    QTest::keyClick(page()->cellEditor().textBox(), Qt::Key_Return);
    EXPECT_EQ(cell(Facility::NPP, 7), "1.23E+8");
    EXPECT_EQ(model()[Facility::NPP].cap.TotCapCost, 123456789.0f);

    typeIntoCell(Facility::NPP, 7, "4567");
    EXPECT_EQ(cell(Facility::NPP, 7), "4.57E+3");
    EXPECT_EQ(model()[Facility::NPP].cap.TotCapCost, 4567);
    page()->StoreMainPageData();
    EXPECT_EQ(model()[Facility::NPP].cap.TotCapCost, 4567) << "4567 stays 4567";
}

TEST_F(MainPageEditingTest, AnAcceptedRowMarksItsGroupAndTheStoreMarksEveryGroupStored) {
    newCase();
    tick(Facility::NPP);
    typeIntoCell(Facility::NPP, 10, "3");
    const FacilityStoredFlags& g = model().stored[Facility::NPP];
    EXPECT_TRUE(g.TechDet && g.CapCost && g.OMCost && g.DecomCost);
    EXPECT_TRUE(model().stored.FuelCostFE && model().stored.FuelCostBE);
    EXPECT_FLOAT_EQ(model()[Facility::NPP].om.OMSpCost, 0.03f);
    EXPECT_EQ(grid(Facility::NPP)->row(), 10) << "the edited row stays current";
}

// ---- validation ----

struct ValidationCase {
    const char* what;
    Facility facility;
    int row;
    const char* text;  // written into the row's value cell; nullptr: none
    bool selected;
    int verdict;
};

const ValidationCase kValidation[] = {
    {"every cell filled", Facility::NPP, 0, nullptr, true, -1},
    {"an empty cell", Facility::NPP, 2, "", true, 0},
    {"no units", Facility::NPP, 4, "0", true, 0},
    {"no thermal rating", Facility::NPP, 1, "0", true, 0},
    {"no capital cost", Facility::NPP, 7, "0.00E+0", true, 0},
    {"a zero outside the key rows", Facility::NPP, 11, "0", true, -1},
    {"empty but not selected", Facility::NPP, 2, "", false, -1},
    {"no hydrogen output", Facility::Z2IZ, 1, "0", true, 0},
    {"no Z2IZ units", Facility::Z2IZ, 4, "0", true, 0},
    {"no Z2IZ decommissioning cost", Facility::Z2IZ, 8, "0", true, -1},
    {"no storage capital cost", Facility::H2S, 4, "", true, 0},
    {"no transport capital cost", Facility::H2T, 2, "0", true, 0},
};

TEST_F(MainPageEditingTest, ValidationFailsOnEmptyCellsAndZeroKeyRowsOfSelectedFacilities) {
    newCase();
    for (const ValidationCase& c : kValidation) {
        for (Facility f : kAllFacilities) model().FacilitySelected[selectionIndex(f)] = 0;
        if (c.selected) {
            model().FacilitySelected[selectionIndex(c.facility)] = 1;
        }
        // Every key value present: one unit, non-zero output and costs.
        model().techNPP.ThermalPower = 3000;
        model().techNPP.Units = 1;
        model().techZ2IZ.RatedAnnualProd = 1e7f;
        model().techZ2IZ.Units = 2;
        for (Facility f : kAllFacilities) model()[f].cap.TotCapCost = 1e6f;
        page()->FillGridValues(c.facility);
        if (c.text) grid(c.facility)->setCellText(c.row, 1, c.text);
        page()->ValidateFacilityGrids();
        EXPECT_EQ(state().GridsValid, c.verdict) << c.what;
        if (c.selected) {
            EXPECT_EQ(grid(c.facility)->row(), grid(c.facility)->rows() - 1) << c.what;
        }
    }
    EXPECT_TRUE(prompter->messages.empty()) << "the check says nothing itself";
}

}  // namespace
}  // namespace ovix::test
