// No typed entry is left behind: text typed into a cell editor and left open
// (no Enter, maybe a Tab away) goes through the entry rule before a store, an
// estimate, a move to another screen, the end of the program or any button
// the user presses, on the main page and on the detail screens; a refused one stops the action with its
// message and the kept value on show. A click on a row's label opens no
// editor on another row.

#include <functional>
#include <tuple>
#include <vector>

#include <QAbstractButton>
#include <QCloseEvent>

#include "base/entry_rules.h"
#include "common/gestures.h"
#include "decom/item_capture.h"
#include "files/case_file.h"
#include "platform/qt/cell_editor.h"
#include "shell/detail_screen_fixture.h"

namespace ovix::test {
namespace {

class OpenEntryTest : public DetailScreenTest {
protected:
    CellEditor* openEditor() const {
        auto* e = screen() ? screen()->findChild<CellEditor*>() : nullptr;
        EXPECT_NE(e, nullptr);
        return e;
    }
    // Opens the editor on a value cell of the main page and types over its
    // text, then leaves it open with a Tab.
    void typeLeftOpen(Facility f, int row, const QString& text) {
        clickCell(f, row, 1);
        CellEditor& e = page()->cellEditor();
        ASSERT_TRUE(e.isOpen());
        e.textBox()->selectAll();
        typeText(e.textBox(), text);
        QTest::keyClick(e.textBox(), Qt::Key_Tab);
        settle();
    }
    // The same on a detail screen's grid.
    void typeLeftOpen(const char* gridName, int row, int col, const QString& text) {
        clickGrid(gridName, row, col);
        CellEditor* e = openEditor();
        ASSERT_TRUE(e && e->isOpen()) << gridName;
        e->textBox()->selectAll();
        typeText(e->textBox(), text);
        QTest::keyClick(e->textBox(), Qt::Key_Tab);
        settle();
    }
    // The main window's close box.
    void closeWindow() {
        mdi()->close();
        settle();
    }
};

// Thermal rating of the NPP, row 1 of its grid, typed and left open.
TEST_F(OpenEntryTest, EveryActionOfTheMainPageTakesTheOpenEntryFirst) {
    struct Action {
        const char* name;
        std::function<void()> run;
    };
    const Action actions[] = {
        {"estimate", [this] { press("CmdQuickEst"); }},
        {"another screen by menu", [this] { menu("mnuTDNPP"); }},
        {"an Edit cell", [this] { clickCell(Facility::NPP, 1, 2); }},
        // Cancel to the question about the case: the program stays.
        {"exit",
         [this] {
             prompter->queueAnswer(MsgAnswer::Cancel);
             closeWindow();
         }},
        {"store case",
         [this] {
             prompter->queuePath(program.path() + "/Stored.cas");
             press("CmdStoreCase");
         }},
    };
    readSample();
    float thermal = model().techNPP.ThermalPower;
    for (const Action& a : actions) {
        if (!page()) menu("mnuMainPage");
        ASSERT_NE(page(), nullptr) << a.name;
        prompter->clear();
        thermal += 10;
        typeLeftOpen(Facility::NPP, 1, QString::number(static_cast<double>(thermal)));
        ASSERT_EQ(model().techNPP.ThermalPower, thermal - 10) << a.name << ": nothing taken before the action";
        a.run();
        EXPECT_EQ(model().techNPP.ThermalPower, thermal) << a.name;
    }
}

TEST_F(OpenEntryTest, ARefusedOpenEntryStopsTheActionWithOneMessage) {
    readSample();
    const float thermal = model().techNPP.ThermalPower;
    const std::string shown = cell(Facility::NPP, 1);
    struct Action {
        const char* name;
        std::function<void()> run;
    };
    const Action actions[] = {
        {"estimate", [this] { press("CmdQuickEst"); }},
        {"store case", [this] { press("CmdStoreCase"); }},
        {"another screen by menu", [this] { menu("mnuTDNPP"); }},
        {"exit", [this] { closeWindow(); }},
    };
    for (const Action& a : actions)
        for (const char* typed : {"abc", "1,5", "-5", "1e39", "12abc"}) {
            prompter->clear();
            typeLeftOpen(Facility::NPP, 1, QString::fromLatin1(typed));
            a.run();
            ASSERT_EQ(prompter->messages.size(), 1u) << a.name << " " << typed << ::testing::PrintToString(prompter->texts());
            EXPECT_EQ(prompter->messages[0].title, "Invalid entry");
            EXPECT_EQ(currentForm(), "frmMainPage") << a.name << " " << typed << ": the action stopped";
            EXPECT_EQ(cell(Facility::NPP, 1), shown) << a.name << " " << typed;
            EXPECT_EQ(model().techNPP.ThermalPower, thermal) << a.name << " " << typed;
            EXPECT_FALSE(page()->cellEditor().isOpen());
        }
    ASSERT_TRUE(mdi()->isVisible()) << "the program did not end";
}

// A capital cost fraction for electricity (row 8, a share of a whole) of
// 150 % is refused; 100 % is taken.
TEST_F(OpenEntryTest, AShareOfAWholeOnTheMainPageStaysWithin100) {
    readSample();
    const float kept = model()[Facility::NPP].cap.CapCostPctUtil[1];
    prompter->clear();
    typeIntoCell(Facility::NPP, 8, "150");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(model()[Facility::NPP].cap.CapCostPctUtil[1], kept);
    prompter->clear();
    typeIntoCell(Facility::NPP, 8, "100");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
}

// The grid's current cell is row 1; a click on row 3's label must not open
// the editor there, where the next keys would land in the wrong row.
TEST_F(OpenEntryTest, ARowLabelClickOpensNoEditor) {
    readSample();
    clickCell(Facility::NPP, 1, 1);
    page()->cellEditor().cancel();
    ASSERT_EQ(page()->facilityGrid(Facility::NPP)->row(), 1);
    clickCell(Facility::NPP, 3, 0);
    EXPECT_FALSE(page()->cellEditor().isOpen());
    // The same on a detail screen.
    menu("mnuTDNPP");
    clickGrid("FGTDNPP", 1, 1);
    openEditor()->cancel();
    clickGrid("FGTDNPP", 3, 0);
    EXPECT_FALSE(openEditor()->isOpen());
}

// Each detail screen's Store takes the entry left open in its editor, and so
// does leaving the screen (Yes to its store question).
TEST_F(OpenEntryTest, EachDetailScreenTakesTheOpenEntryOnStoreAndOnLeaving) {
    struct Screen {
        const char* menu;
        const char* grid;
        int row, col;
        const char* store;
        std::function<double(const CaseModel&)> value;
    };
    const Screen screens[] = {
        {"mnuTDNPP", "FGTDNPP", 1, 1, "CmdStore_TDNPP",
         [](const CaseModel& m) { return static_cast<double>(m.techNPP.ThermalPower); }},
        {"mnuTDH2GP", "FGH2GDet", 1, 1, "CmdStore_TDH2GP",
         [](const CaseModel& m) { return static_cast<double>(m.techZ2IZ.RatedAnnualProd); }},
        {"mnuBEFC", "FGBEE", 1, 1, "CmdStore_FuelCost_BE",
         [](const CaseModel& m) { return static_cast<double>(m.fuelBE.SpentFuelTransCharge); }},
        {"mnuConsumCNPP", "FGCT", 1, kItemAnnual, "CmdStore_ConCost",
         [](const CaseModel& m) { return static_cast<double>(m[Facility::NPP].consum.ConsumAnnualFeed[1]); }},
    };
    readSample();
    for (const Screen& s : screens) {
        for (bool byStore : {true, false}) {
            menu(s.menu);
            ASSERT_NE(screen(), nullptr) << s.menu;
            const double before = s.value(model());
            const double typed = before + (byStore ? 7 : 11);
            prompter->clear();
            typeLeftOpen(s.grid, s.row, s.col, QString::number(typed));
            if (byStore) {
                press(s.store);
            } else {
                prompter->queueAnswer(MsgAnswer::Yes);
                menu("mnuMainPage");
                EXPECT_EQ(currentForm(), "frmMainPage") << s.menu;
            }
            EXPECT_FLOAT_EQ(static_cast<float>(s.value(model())), static_cast<float>(typed))
                << s.menu << (byStore ? " store" : " leaving") << ::testing::PrintToString(prompter->texts());
            if (!page()) {
                prompter->queueAnswer(MsgAnswer::No);
                menu("mnuMainPage");
            }
        }
    }
}

}  // namespace
}  // namespace ovix::test

namespace ovix::test {
namespace {

// A year's heads on the year-wise O&M or decommissioning screen of one
// facility, with the figures the case keeps of them.
struct YearwiseRoad {
    const char* name;
    const char* menu;
    Facility f;
    bool decom;
    const char* option;  // the year-wise option
    const char* annual;  // shows the year-wise grid
    const char* years;
    const char* heads;
    const char* store;
};

void PrintTo(const YearwiseRoad& r, std::ostream* os) { *os << r.name; }

float headCost(const CaseModel& m, const YearwiseRoad& r, int year, int head) {
    return r.decom ? m[r.f].decom.DecomHeadCost(year, head) : m[r.f].om.OMHeadCost(year, head);
}

const YearwiseRoad kYearwiseRoads[] = {
    {"OMNPP", "mnuOMCNPP", Facility::NPP, false, "OptOMC_1", "cmdAnnualOM", "FGOMYW", "FGOMSH", "CmdStore_OMCost"},
    {"OMPlant", "mnuOMCH2GP", Facility::Z2IZ, false, "OptOMC_1", "cmdAnnualOM", "FGOMYW", "FGOMSH",
     "CmdStore_OMCost"},
    {"DecomNPP", "mnuDCNPP", Facility::NPP, true, "OptDecomC_1", "cmdAnnualDecom", "FGDecomYW", "FGDecomSH",
     "CmdStore_DCCost"},
    {"DecomPlant", "mnuDCH2GP", Facility::Z2IZ, true, "OptDecomC_1", "cmdAnnualDecom", "FGDecomYW", "FGDecomSH",
     "CmdStore_DCCost"},
};

// How the last figure is left before the button.
enum class Left { OpenThenCopy, EnteredThenCopy, OpenThenHide, RefusedThenCopy };

class ButtonTakesOpenEntry : public OpenEntryTest,
                             public ::testing::WithParamInterface<std::tuple<YearwiseRoad, Left>> {
protected:
    void mouseOn(const char* name) {
        auto* b = on<QAbstractButton>(name);
        ASSERT_TRUE(b && b->isVisible()) << name;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        settle();
    }
};

// The user's way: year 1's heads shown, 100 (million, above the parts an
// NPP's utilities bear of the head) typed into a head's cost with Enter, the
// cell clicked again and 250 typed, then a button clicked with the mouse.
// The button takes the 250 first: Copy gives every year 250, on screen, in
// the Store and in the file read back; Hide keeps it in year 1; a text the
// rule refuses stops the Copy with its message, no year changed.
TEST_P(ButtonTakesOpenEntry, TheLastFigureTypedIsTakenBeforeTheButtonActs) {
    const auto& [r, left] = GetParam();
    readSample();
    menu(r.menu);
    ASSERT_NE(screen(), nullptr) << r.menu;
    mouseOn(r.option);
    mouseOn(r.annual);
    CellGrid* years = grid(r.years);
    const int count = years->rows() - 1;
    ASSERT_GE(count, 2);
    clickGrid(r.years, 1, years->cols() - 1);
    CellGrid* heads = grid(r.heads);
    const int head = heads->rows() - 1;
    ASSERT_GE(head, 1);
    clickGrid(r.heads, head, 1);
    commitIn(*openEditor(), QStringLiteral("100000000"));
    std::vector<float> before;
    for (int y = 1; y <= count; ++y) before.push_back(headCost(model(), r, y, head));
    prompter->clear();

    const QString typed = left == Left::RefusedThenCopy ? QStringLiteral("abc") : QStringLiteral("250000000");
    clickGrid(r.heads, head, 1);
    CellEditor* e = openEditor();
    ASSERT_TRUE(e && e->isOpen());
    typeText(e->textBox(), typed);
    if (left == Left::EnteredThenCopy) QTest::keyClick(e->textBox(), Qt::Key_Return);
    mouseOn(left == Left::OpenThenHide ? "CmdHideSub" : "CmdCopyDetails");

    if (left == Left::RefusedThenCopy) {
        ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(prompter->messages[0].title, kEntryRefusedTitle);
        EXPECT_FALSE(on<QAbstractButton>("CmdCopyDetails")->isDown()) << "left drawn pressed";
        EXPECT_EQ(heads->cellString(head, 1), "100000000");
        for (int y = 1; y <= count; ++y) EXPECT_EQ(headCost(model(), r, y, head), before[y - 1]) << y;
        return;
    }
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_FALSE(e->isOpen());
    if (left == Left::OpenThenHide) {
        EXPECT_EQ(headCost(model(), r, 1, head), 2.5e8f);
        return;
    }
    for (int y = 1; y <= count; ++y) {
        EXPECT_EQ(headCost(model(), r, y, head), 2.5e8f) << y;
        EXPECT_EQ(years->cellString(y, 1), years->cellString(1, 1)) << y;
    }
    if (left != Left::OpenThenCopy) return;
    mouseOn(r.store);
    EXPECT_TRUE(r.decom ? model().stored[r.f].DecomCost : model().stored[r.f].OMCost)
        << ::testing::PrintToString(prompter->texts());
    prompter->queueAnswer(MsgAnswer::No);
    menu("mnuMainPage");
    const std::string file = storeCase("Copied.cas");
    CaseModel back;
    ScriptedPrompter quiet;
    ASSERT_TRUE(ReadCaseFile(file, back, quiet).ok);
    for (int y = 1; y <= count; ++y) EXPECT_EQ(headCost(back, r, y, head), 2.5e8f) << y;
}

std::string yearwiseCaseName(const ::testing::TestParamInfo<std::tuple<YearwiseRoad, Left>>& i) {
    static const char* const kLeft[] = {"OpenThenCopy", "EnteredThenCopy", "OpenThenHide", "RefusedThenCopy"};
    return std::string(std::get<0>(i.param).name) + "_" + kLeft[static_cast<int>(std::get<1>(i.param))];
}

INSTANTIATE_TEST_SUITE_P(YearwiseScreens, ButtonTakesOpenEntry,
                         ::testing::Combine(::testing::ValuesIn(kYearwiseRoads),
                                            ::testing::Values(Left::OpenThenCopy, Left::EnteredThenCopy,
                                                              Left::OpenThenHide, Left::RefusedThenCopy)),
                         yearwiseCaseName);

}  // namespace
}  // namespace ovix::test

namespace ovix::test {
namespace {

// A button pressed while a figure typed into a grid brings notices, with the
// program's own modal boxes: the notices are said, the figure taken, and the
// button then acts once.
struct NoticeRoad {
    const char* name;
    const char* menu;  // the screen, or nothing for the main page
    const char* grid;  // nothing: the NPP grid of the main page
    int row;
    const char* typed;
    const char* button;
};

void PrintTo(const NoticeRoad& r, std::ostream* os) { *os << r.name; }

// The sample's NPP gives the plant 150 MWth of its 1000 MWth for hydrogen.
const NoticeRoad kNoticeRoads[] = {
    {"Estimate", nullptr, nullptr, 2, "3000", "CmdQuickEst"},
    {"StoreCase", nullptr, nullptr, 1, "100", "CmdStoreCase"},
    {"StoreTechDetNPP", "mnuTDNPP", "FGTDNPP", 1, "100", "CmdStore_TDNPP"},
};

// How the button is pressed: by the mouse with the figure left open in the
// editor, by the mouse after Enter took it, or by the space bar with the
// focus moved onto the button and the figure left open.
enum class Hand { Mouse, MouseAfterEnter, SpaceBar };

class ButtonAfterNotices : public OpenEntryTest, public ::testing::WithParamInterface<std::tuple<NoticeRoad, Hand>> {
protected:
    void TearDown() override {
        prompter->realBoxesOff();
        OpenEntryTest::TearDown();
    }

    CellEditor* editorOf(const NoticeRoad& r) { return r.grid ? openEditor() : &page()->cellEditor(); }

    // A hand's click: the button pressed, then let go. A box that opens in
    // between is open when the hand lets go, so the release goes to the
    // window the box blocks, which drops it; then the box's button is
    // clicked.
    void handPress(const char* name, Hand hand) {
        QPointer<QAbstractButton> b = on<QAbstractButton>(name);
        ASSERT_TRUE(b && b->isVisible()) << name;
        const QPoint at = b->rect().center();
        bool released = false;
        auto release = [&] {
            if (released) return;
            released = true;
            if (!b) return;
            if (hand == Hand::SpaceBar)
                QTest::keyRelease(b, Qt::Key_Space);
            else
                QTest::mouseRelease(b, Qt::LeftButton, {}, at);
        };
        prompter->answerInRealBoxes(release);
        if (hand == Hand::SpaceBar) {
            b->setFocus(Qt::TabFocusReason);
            QTest::keyPress(b, Qt::Key_Space);
        } else {
            QTest::mousePress(b, Qt::LeftButton, {}, at);
        }
        release();
        prompter->answerInRealBoxes();
        settle();
    }
};

TEST_P(ButtonAfterNotices, TheButtonActsOnceAfterTheNoticesOfTheOpenFigure) {
    const auto& [r, hand] = GetParam();
    readSample();
    if (r.menu) menu(r.menu);
    ASSERT_NE(screen(), nullptr);
    if (r.grid)
        clickGrid(r.grid, r.row, 1);
    else
        clickCell(Facility::NPP, r.row, 1);
    CellEditor* e = editorOf(r);
    ASSERT_TRUE(e && e->isOpen());
    e->textBox()->selectAll();
    typeText(e->textBox(), QString::fromLatin1(r.typed));
    prompter->clear();
    prompter->answerInRealBoxes();
    if (hand == Hand::MouseAfterEnter) {
        QTest::keyClick(e->textBox(), Qt::Key_Return);
        settle();
        ASSERT_FALSE(prompter->messages.empty()) << "the figure brings its notices";
    }
    const std::string caseFile = program.file("Noticed.cas");
    prompter->queuePath(caseFile);
    handPress(r.button, hand);
    const std::vector<std::string> said = prompter->texts();
    EXPECT_FALSE(said.empty());
    EXPECT_FALSE(e->isOpen());
    EXPECT_FALSE(on<QAbstractButton>(r.button)->isDown()) << "left drawn pressed";

    const std::string name = r.name;
    if (name == "Estimate") {
        EXPECT_EQ(std::count(said.begin(), said.end(), "Nuclear Power Plant seamless completed"), 1)
            << ::testing::PrintToString(said);
        EXPECT_TRUE(resultsShown());
        EXPECT_EQ(model().techNPP.HeatForH2, 3000.0f);
    } else if (name == "StoreCase") {
        ASSERT_EQ(prompter->dialogs.size(), 1u) << ::testing::PrintToString(said);
        EXPECT_TRUE(prompter->dialogs[0].save);
        EXPECT_TRUE(std::filesystem::exists(caseFile));
        EXPECT_EQ(model().techNPP.ThermalPower, 100.0f);
    } else {
        EXPECT_TRUE(model().stored[Facility::NPP].TechDet) << ::testing::PrintToString(said);
        EXPECT_EQ(model().techNPP.ThermalPower, 100.0f);
        // Leaving asks nothing: the details are stored.
        prompter->realBoxesOff();
        prompter->clear();
        menu("mnuMainPage");
        EXPECT_EQ(currentForm(), "frmMainPage");
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    }
}

std::string noticeCaseName(const ::testing::TestParamInfo<std::tuple<NoticeRoad, Hand>>& i) {
    static const char* const kHands[] = {"Mouse", "MouseAfterEnter", "SpaceBar"};
    return std::string(std::get<0>(i.param).name) + "_" + kHands[static_cast<int>(std::get<1>(i.param))];
}

INSTANTIATE_TEST_SUITE_P(Roads, ButtonAfterNotices,
                         ::testing::Combine(::testing::ValuesIn(kNoticeRoads),
                                            ::testing::Values(Hand::Mouse, Hand::MouseAfterEnter, Hand::SpaceBar)),
                         noticeCaseName);

}  // namespace
}  // namespace ovix::test

namespace ovix::test {
namespace {

// The name box of a year's heads, closed by its check mark or its "X" with
// the mouse: the keyboard rests on the new head's cost or on the insert
// button, so the next name typed without a click presses no button that
// copies, hides or leaves.
class HeadNameBoxFocus : public OpenEntryTest, public ::testing::WithParamInterface<YearwiseRoad> {};

TEST_P(HeadNameBoxFocus, TheKeyboardRestsWhereTheNextEntryGoes) {
    const YearwiseRoad& r = GetParam();
    readSample();
    menu(r.menu);
    ASSERT_NE(screen(), nullptr) << r.menu;
    screen()->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen()->window()));
    on<QAbstractButton>(r.option)->click();
    on<QAbstractButton>(r.annual)->click();
    settle();
    clickGrid(r.years, 1, grid(r.years)->cols() - 1);
    CellGrid* heads = grid(r.heads);
    const std::string form = currentForm();
    const char* insert = r.decom ? "CmdAddDecomHead" : "CmdAddOMHead";
    auto* box = on<QLineEdit>(r.decom ? "TxtAddDecomHead" : "TxtAddOMHead");
    auto name = [&](const char* close) {
        nameThroughBox(on<QAbstractButton>(insert), box, on<QAbstractButton>(close), "Survey");
        settle();
        EXPECT_FALSE(box->isVisible());
    };
    auto typeNextName = [&] {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        prompter->clear();
        QTest::keyClicks(focus, "Pumps and pipes");
        settle();
        EXPECT_EQ(currentForm(), form) << "the screen stays";
        EXPECT_TRUE(on(r.heads)->isVisible()) << "the heads stay shown";
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    };

    const int rows = heads->rows();
    name("CmdOKMain");
    ASSERT_EQ(heads->rows(), rows + 1);
    EXPECT_EQ(QApplication::focusWidget(), heads);
    EXPECT_EQ(heads->row(), rows);
    EXPECT_EQ(heads->col(), 1);
    typeNextName();
    name("cmdCrossMain");
    EXPECT_EQ(heads->rows(), rows + 1);
    EXPECT_EQ(QApplication::focusWidget(), on(insert));
    typeNextName();
}

INSTANTIATE_TEST_SUITE_P(YearwiseScreens, HeadNameBoxFocus, ::testing::ValuesIn(kYearwiseRoads),
                         [](const ::testing::TestParamInfo<YearwiseRoad>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace ovix::test
