// A click on a grid's header row or on its fixed column does what the screen
// gives such a click (the open year, sub heads or head frames taken into the
// case and closed) and opens no editor, on another cell or anywhere: each on
// its screen opened by its road with the sample case.

#include <functional>

#include "screens/detail_frame.h"
#include "shell/detail_screen_fixture.h"

namespace ovix::test {
namespace {

class HeaderClicks;

struct Click {
    const char* name;
    const char* menuEntry;
    // Opens the frame the click closes, with an entry that only closing
    // takes into the case; the entry is not in the case yet.
    std::function<void(HeaderClicks&)> prepare;
    const char* grid;
    int row, col;          // the fixed cell clicked
    const char* closes;    // the frame the click hides
    // The entry is in the case now.
    std::function<void(HeaderClicks&)> taken;
};

class HeaderClicks : public DetailScreenTest, public ::testing::WithParamInterface<Click> {
public:
    using DetailScreenTest::clickGrid;
    using DetailScreenTest::grid;
    using DetailScreenTest::model;
    using DetailScreenTest::on;
    // Any button: a push button, an option, a tick box.
    void press(const char* name) {
        on<QAbstractButton>(name)->click();
        settle();
    }
    using DetailScreenTest::prompter;
    using DetailScreenTest::shown;
    CellEditor& editor() const {
        auto* e = screen()->findChild<CellEditor*>();
        EXPECT_NE(e, nullptr);
        return *e;
    }
    void typeIntoCell(const char* g, int row, int col, const QString& text) {
        clickGrid(g, row, col);
        commitIn(editor(), text);
    }
    void insert(const char* button, const char* box, const char* ok, const QString& name) {
        press(button);
        on<QLineEdit>(box)->setText(name);
        press(ok);
    }
};

const Click kClicks[] = {
    {"OMYearTitleRow", "mnuOMCH2GP",
     [](HeaderClicks& t) {
         t.press("OptOMC_1");
         t.press("cmdAnnualOM");
         t.clickGrid("FGOMYW", 1, t.grid("FGOMYW")->cols() - 1);
         ASSERT_TRUE(t.shown("FrameOMIYD"));
         t.typeIntoCell("FGOMSH", 1, 1, QStringLiteral("12345"));
         ASSERT_NE(t.model()[Facility::Z2IZ].om.OMHeadCost(1, 1), 12345.0f);
     },
     "FGOMYW", 0, 1, "FrameOMIYD",
     [](HeaderClicks& t) { EXPECT_EQ(t.model()[Facility::Z2IZ].om.OMHeadCost(1, 1), 12345.0f); }},
    {"DecomYearHeaderRow", "mnuDCH2GP",
     [](HeaderClicks& t) {
         t.press("OptDecomC_1");
         t.press("cmdAnnualDecom");
         t.clickGrid("FGDecomYW", 1, t.grid("FGDecomYW")->cols() - 1);
         ASSERT_TRUE(t.shown("FrameDecomIYD"));
         t.insert("CmdAddDecomHead", "TxtAddDecomHead", "CmdOKMain", QStringLiteral("Site clearing"));
         const int row = t.grid("FGDecomSH")->rows() - 1;
         t.typeIntoCell("FGDecomSH", row, 1, QStringLiteral("12345"));
         ASSERT_NE(t.model()[Facility::Z2IZ].decom.NDecomHeads[1], row);
     },
     "FGDecomYW", 0, 0, "FrameDecomIYD",
     [](HeaderClicks& t) {
         const DecomCostData& d = t.model()[Facility::Z2IZ].decom;
         ASSERT_GE(d.NDecomHeads[1], 1);
         EXPECT_EQ(d.DecomHeadDesc(1, d.NDecomHeads[1]), "Site clearing");
         EXPECT_EQ(d.DecomHeadCost(1, d.NDecomHeads[1]), 12345.0f);
     }},
    {"CapitalMajorHeadsHeaderRow", "mnuCCH2GP",
     [](HeaderClicks& t) {
         if (!t.on<QCheckBox>("chkCapCostCal")->isChecked()) t.press("chkCapCostCal");
         t.press("OptCapCost_1");
         t.press("cmdBCComp");
         ASSERT_TRUE(t.shown("FrameCCMH"));
         t.insert("CmdAddMainHead", "TxtAddMainHead", "CmdOK", QStringLiteral("Stacks"));
         const int head = t.grid("FGCCMH")->rows() - 1;
         t.clickGrid("FGCCMH", head, 2);
         ASSERT_TRUE(t.shown("FrameCCSH"));
         t.insert("CmdAddSubHead", "TxtAddMainHead", "CmdOK", QStringLiteral("Membranes"));
         t.typeIntoCell("FGCCSH", 1, 1, QStringLiteral("12345"));
         ASSERT_NE(t.model()[Facility::Z2IZ].cap.SubHeadCost(head, 1), 12345.0f);
     },
     "FGCCMH", 0, 0, "FrameCCSH",
     [](HeaderClicks& t) {
         const CapCostData& cap = t.model()[Facility::Z2IZ].cap;
         const int head = t.grid("FGCCMH")->rows() - 1;
         EXPECT_EQ(cap.NSubHeads[head], 1);
         EXPECT_EQ(cap.SubHeadDesc(head, 1), "Membranes");
         EXPECT_EQ(cap.SubHeadCost(head, 1), 12345.0f);
     }},
    {"FuelTypeNumberColumn", "mnuFEFC",
     [](HeaderClicks& t) {
         t.clickGrid("FGFT", 0, 17);
         t.prompter->clear();
         ASSERT_TRUE(t.shown("FrameFMH"));
         t.clickGrid("FGFMH", 1, 4);
         ASSERT_TRUE(t.shown("FrameFSH"));
         // A process ticked or unticked reaches the case when its heads are
         // taken.
         auto* tick = t.on<QCheckBox>("ChkFCProcess_3");
         QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(6, tick->height() / 2));
         ASSERT_NE(t.model().fuelFE.FuelProcessSelected(1, 3), tick->isChecked() ? 1 : 0);
     },
     "FGFT", 0, 0, "FrameFMH",
     [](HeaderClicks& t) {
         EXPECT_FALSE(t.shown("FrameFSH"));
         EXPECT_EQ(t.model().fuelFE.FuelProcessSelected(1, 3), t.on<QCheckBox>("ChkFCProcess_3")->isChecked() ? 1 : 0);
     }},
    {"FuelHeadsTitleRow", "mnuFEFC",
     [](HeaderClicks& t) {
         t.clickGrid("FGFT", 0, 17);
         t.prompter->clear();
         t.clickGrid("FGFMH", 1, 4);
         ASSERT_TRUE(t.shown("FrameFSH"));
     },
     "FGFMH", 0, 1, "FrameFSH",
     [](HeaderClicks& t) { EXPECT_TRUE(t.shown("FrameFMH")) << "the heads stay"; }},
};

TEST_P(HeaderClicks, DoWhatTheScreenGivesThemAndOpenNoEditor) {
    const Click& c = GetParam();
    readSample();
    menu(c.menuEntry);
    c.prepare(*this);
    if (HasFatalFailure()) return;
    CellGrid* g = grid(c.grid);
    ASSERT_TRUE(g->isFixedCell(c.row, c.col));
    const int row = g->row(), col = g->col();
    prompter->clear();
    clickGrid(c.grid, c.row, c.col);
    EXPECT_FALSE(shown(c.closes));
    EXPECT_FALSE(editor().isOpen());
    // Nothing is asked (a notice of what was taken may be said).
    for (const RecordedMessage& m : prompter->messages) EXPECT_EQ(m.buttons, MsgButtons::Ok) << m.text;
    EXPECT_EQ(g->row(), row);
    EXPECT_EQ(g->col(), col);
    c.taken(*this);
}

INSTANTIATE_TEST_SUITE_P(EveryGridThatGivesThemWork, HeaderClicks, ::testing::ValuesIn(kClicks),
                         [](const ::testing::TestParamInfo<Click>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace ovix::test
