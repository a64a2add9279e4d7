// The main page's layout, scroll bars, help buttons and the ways off the page.

#include <QScrollBar>
#include <QTabWidget>

#include "main_page_fixture.h"
#include "page_reach.h"
#include "platform/twips.h"

namespace ovix::test {
namespace {

class MainPageLayoutTest : public MainPageTest {
protected:
    // The main window at a size of its own, as a user leaves it (maximised
    // under a title bar, or dragged smaller); the offscreen display has a
    // size of its own.
    void windowOf(int width, int height) {
        mdi()->setWindowState(Qt::WindowNoState);
        mdi()->setGeometry(0, 0, width, height);
        QCoreApplication::processEvents();
    }
    void readSampleCase() {
        clearRecords();
        prompter->queuePath(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_FourFacilities.cas");
        click("cmdReadCase");
        ASSERT_NE(page(), nullptr);
        ASSERT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    }
    bool barShown(const char* name) { return !find(QString::fromLatin1(name))->isHidden(); }
};

struct PlacedPart {
    const char* name;
    int left, top, width, height;  // twips, as designed
    const char* caption;           // of a frame or a button; nullptr for neither
};

// The page's top-level parts at their design places. With the program's font
// and a value column wide enough for a 7-digit figure in exponent form, most
// grid captions take two lines (the NPP's electricity share three), so the
// facility frames are 6390 twips high instead of 5400 and the results frame
// stands right below them. The finance frame is as wide as boxes that hold
// their longest figures need (7785 twips, not 6780), and the periods and
// the buttons beside it stand that much further right, the buttons closer
// together (Go Back and the store 1335 twips wide, not 1815) so that the
// estimate ends where it did.
const PlacedPart kParts[] = {
    {"FrameFinDetails", 0, 0, 7785, 1215, "Finance Details"},
    {"FrameTPs", 7845, 0, 4095, 1215, "Chronological details (Years)"},
    {"CmdGoPrevious", 12000, 120, 1335, 495, "Go Back"},
    {"CmdStoreCase", 12000, 600, 1335, 615, "Update and store Case"},
    {"CmdQuickEst", 13395, 360, 1575, 615, "Estimate hydrogen cost"},
    {"FrameFacilitySelection", 0, 1200, 15135, 615, "Facilities to be considered for evaluation"},
    {"FrameDetails_0", 20, 1800, 3780, 6390, "Nuclear Power Plant Details"},
    {"FrameDetails_1", 3800, 1800, 3780, 6390, "Hydrogen Genearation Plant Details"},
    {"FrameDetails_2", 7580, 1800, 3780, 6390, "Hydrogen Storage Details"},
    {"FrameDetails_3", 11360, 1800, 3780, 6390, "Hydrogen Transportation Details"},
    {"FrameResults", 0, 8190, 15120, 3015, "OVIX Results"},
};

QString captionOf(QWidget* w) {
    if (auto* box = qobject_cast<QGroupBox*>(w)) return box->title();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    return {};
}

TEST_F(MainPageLayoutTest, EveryTopLevelPartStandsAtItsDesignPlace) {
    start({1280, 1024});
    newCase();
    ASSERT_NE(page(), nullptr);
    windowOf(1280, 994);
    for (const PlacedPart& p : kParts) {
        QWidget* w = find(QString::fromLatin1(p.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget(), page()) << p.name;
        EXPECT_EQ(w->geometry(), twRect(p.left, p.top, p.width, p.height)) << p.name;
        if (p.caption) {
            EXPECT_EQ(captionOf(w).toStdString(), p.caption) << p.name;
        }
    }
    EXPECT_TRUE(find("FrameResults")->isHidden());
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(find(arrayName("FrameDetails", k))->isHidden()) << k;
    EXPECT_TRUE(find("HScroll1")->isHidden());
    EXPECT_TRUE(find("VScroll1")->isHidden());
    for (const char* name : {"TxtEditCost", "CmdTxtEditOK", "CmdTxtEditCross"}) EXPECT_TRUE(find(name)->isHidden());
}

TEST_F(MainPageLayoutTest, TheControlsOfTheFramesCarryTheirNamesAndCaptions) {
    newCase();
    const std::pair<const char*, const char*> captions[] = {
        {"ChkFacilities_0", "Nuclear Power Plant"},
        {"ChkFacilities_1", "Hydrogen generation"},
        {"ChkFacilities_2", "Hydrogen storage"},
        {"ChkFacilities_3", "Hydrogen transportation"},
        {"ChkRealRates", "Use \"Real\" rates"},
        {"CmdAdvIP_TP", "View/Edit Additional Inputs"},
        {"chkDBUtil_NPP", "Use library utility"},
        {"OptDb_NPP_0", "Read from library"},
        {"OptDb_H2T_0", "Read from existing"},
        {"OptDb_Z2IZ_1", "Create new data"},
        {"FrameH2GList", "List of Hydrogen plant files in the library"},
        {"FrameH2SNew", "Descriptive name of new database"},
        {"CmdUPH2GP", "Update Z2IZ Database"},
        {"CmdUPH2T", "Update H2T Database"},
        {"FrameZ2IZLoc", "Location of H2 Generation Plant"},
        {"OptZ2IZLoc_1", "Away from NPP"},
        {"FrameH2StoreMethod", "H2 Storage Method"},
        {"OptH2StoreMethod_2", "Metal Hydrides"},
        {"FrameH2TransType", "Type of H2 Transportation"},
        {"OptH2TTy_0", "Pipe"},
        {"cmdHlpNPP", "Help (?)"},
        {"cmdHlpRes", "Help (?)"},
    };
    for (const auto& [name, caption] : captions) {
        QWidget* w = find(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(captionOf(w).toStdString(), caption) << name;
    }
    for (const char* box : {"TxtRealDiscR", "TxtInflR", "TxtEqt", "TxtDbt", "TxtBorrowInt", "TxtTaxRate",
                            "TxtDepPeriod", "TxtTPConst", "TxtTPOp", "TxtNPPNew", "TxtZ2IZNew"})
        EXPECT_NE(find<QLineEdit>(QString::fromLatin1(box)), nullptr);
    EXPECT_TRUE(find("TxtROE")->isHidden()) << "the return on equity is not offered";
    EXPECT_FALSE(facilityBox(Facility::H2S)->isEnabled());
    EXPECT_FALSE(facilityBox(Facility::H2T)->isEnabled());
}

// A window of 1024 x 570 pixels (maximised on a display of 1024 x 600, less
// a title bar) is as wide as designed but lower than the page: the vertical
// bar, which shifts every part up by half the page width, and the horizontal
// one, since the vertical bar covers the right edge of the rightmost frame.
TEST_F(MainPageLayoutTest, ALowWindowGetsTheVerticalBarWhichShiftsEveryPartUpByHalfThePageWidth) {
    start({1024, 600});
    newCase();
    windowOf(1024, 570);
    auto* h = find<QScrollBar>("HScroll1");
    auto* v = find<QScrollBar>("VScroll1");
    EXPECT_FALSE(h->isHidden());
    ASSERT_FALSE(v->isHidden());
    EXPECT_EQ(v->minimum(), 0);
    EXPECT_EQ(v->maximum(), 1);

    const int halfWidthTw = pixelsToTwips(page()->width()) / 2;
    v->setValue(1);
    for (const PlacedPart& p : kParts) {
        QWidget* w = find(QString::fromLatin1(p.name));
        EXPECT_EQ(w->y(), tw(p.top - halfWidthTw)) << p.name;
        EXPECT_EQ(w->x(), tw(p.left)) << p.name;
    }
    v->setValue(0);
    for (const PlacedPart& p : kParts) EXPECT_EQ(find(QString::fromLatin1(p.name))->pos(), twRect(p.left, p.top, 1, 1).topLeft()) << p.name;
}

TEST_F(MainPageLayoutTest, ANarrowWindowGetsTheHorizontalBarAndALargeOneNone) {
    start({800, 1024});
    newCase();
    windowOf(800, 994);
    EXPECT_FALSE(find("HScroll1")->isHidden());
    EXPECT_TRUE(find("VScroll1")->isHidden());
    const int halfWidthTw = pixelsToTwips(page()->width()) / 2;
    find<QScrollBar>("HScroll1")->setValue(1);
    EXPECT_EQ(find("FrameTPs")->x(), tw(7845 - halfWidthTw));

    start({1280, 1024});
    newCase();
    windowOf(1280, 994);
    EXPECT_TRUE(find("HScroll1")->isHidden());
    EXPECT_TRUE(find("VScroll1")->isHidden());
}

// After an estimate on the sample case of four facilities, the pie's legend,
// the results' tabs (the pie among them) and "Report" can each be brought
// wholly into the window with the page's bars, in a maximised window on a
// display of the size the program is used on (less a title bar) and in a
// smaller window on a larger display. On a display large enough for the
// whole page there are no bars and all of it is in view as laid out.
TEST_F(MainPageLayoutTest, TheResultsCanBeBroughtIntoTheWindowWithThePagesBars) {
    struct Case {
        int displayW, displayH;
        int windowW, windowH;
        bool barsShown;
    };
    const Case cases[] = {
        {1024, 768, 1024, 738, true},
        {1024, 600, 1024, 570, true},
        {1280, 1024, 900, 640, true},
        {1280, 1024, 1280, 994, false},
    };
    for (const Case& c : cases) {
        const std::string where = std::to_string(c.windowW) + "x" + std::to_string(c.windowH) + " on " +
                                  std::to_string(c.displayW) + "x" + std::to_string(c.displayH);
        start({c.displayW, c.displayH});
        readSampleCase();
        windowOf(c.windowW, c.windowH);
        ASSERT_EQ(estimate(), (std::vector<std::string>{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                                         "H2S seamless completed", "H2T seamless completed"}))
            << where;
        ASSERT_TRUE(find("FrameResults")->isVisible()) << where;
        EXPECT_EQ(barShown("VScroll1"), c.barsShown) << where;
        EXPECT_EQ(barShown("HScroll1"), c.barsShown) << where;
        for (const char* name : {"FrameL1Legend", "SSTResults", "cmdReport"}) {
            QWidget* part = find(QString::fromLatin1(name));
            ASSERT_TRUE(part->isVisible()) << where << " " << name;
            const std::vector<std::string> at = positionsShowing(*mdi(), *page(), *part);
            EXPECT_FALSE(at.empty()) << where << ": " << name << " cannot be brought into the window";
            if (!c.barsShown) {
                EXPECT_EQ(at, std::vector<std::string>{"0,0"}) << where << " " << name;
            }
        }
        // The pie sits inside the tabs, its legend beside it.
        EXPECT_TRUE(find<QTabWidget>("SSTResults")->isAncestorOf(find("PieChart"))) << where;
    }
}

// The bars follow the window: a user who leaves the maximised window for a
// smaller one gets them, and they go again, with every part back at its
// design place, once the window holds the whole page. A bar kept at its end
// through a resize shifts the parts by half the new width.
TEST_F(MainPageLayoutTest, TheBarsFollowAResizeOfTheWindow) {
    start({1280, 1024});
    newCase();
    windowOf(1280, 994);
    ASSERT_FALSE(barShown("VScroll1"));
    ASSERT_FALSE(barShown("HScroll1"));

    windowOf(1024, 570);
    ASSERT_TRUE(barShown("VScroll1"));
    EXPECT_TRUE(barShown("HScroll1"));
    auto* v = find<QScrollBar>("VScroll1");
    v->setValue(1);
    windowOf(900, 570);
    const int halfWidthTw = pixelsToTwips(page()->width()) / 2;
    EXPECT_EQ(page()->width(), mdi()->mdiArea()->viewport()->width());
    for (const PlacedPart& p : kParts) EXPECT_EQ(find(QString::fromLatin1(p.name))->y(), tw(p.top - halfWidthTw)) << p.name;

    windowOf(1280, 994);
    EXPECT_FALSE(barShown("VScroll1"));
    EXPECT_FALSE(barShown("HScroll1"));
    EXPECT_EQ(v->value(), 0);
    for (const PlacedPart& p : kParts)
        EXPECT_EQ(find(QString::fromLatin1(p.name))->pos(), twRect(p.left, p.top, 1, 1).topLeft()) << p.name;
}

// Each help button shows its own context and gives the page's back.
TEST_F(MainPageLayoutTest, HelpButtonsShowTheirContextAndGiveThePagesBack) {
    newCase();
    const std::pair<const char*, int> buttons[] = {{"cmdHlpNPP", 311}, {"cmdHlpH2G", 312}, {"cmdHlpH2S", 313},
                                                   {"cmdHlpH2T", 314}, {"cmdHlpTP", 315},  {"cmdHlpFin", 316},
                                                   {"cmdHlpRes", 9}};
    for (const auto& [name, context] : buttons) {
        help.shown.clear();
        find<QPushButton>(name)->click();
        EXPECT_EQ(help.shown, std::vector<int>{context}) << name;
        EXPECT_EQ(state().HelpContextId, 3) << name;
    }
    // A page that cannot be shown leaves the button's context in force.
    help.pages = {3};
    find<QPushButton>("cmdHlpTP")->click();
    EXPECT_EQ(state().HelpContextId, 315);
}

// A rate typed on the page and not yet in a file is not dropped on the way
// back without the question Exit asks; No goes back.
TEST_F(MainPageLayoutTest, GoBackAsksBeforeItDropsWhatWasTyped) {
    newCase();
    tick(Facility::NPP);
    typeInto("TxtInflR", "7");
    prompter->queueAnswer(MsgAnswer::No);
    find<QPushButton>("CmdGoPrevious")->click();
    settle();
    EXPECT_NE(splash(), nullptr);
    EXPECT_EQ(mdi(), nullptr);
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{"Do you want to store the case before leaving?"});
}

TEST_F(MainPageLayoutTest, AdditionalInputsCapturesThePeriodsBeforeTheTimeScheduleOpens) {
    newCase();
    typeInto("TxtTPConst", "6");
    typeInto("TxtTPOp", "30");
    find<QPushButton>("CmdAdvIP_TP")->click();
    settle();
    EXPECT_EQ(currentForm(), "frmTimeSchOVIX");
    EXPECT_EQ(model().schedule.ConstPeriod, 6);
    EXPECT_EQ(model().schedule.OperPeriod, 30);
}

}  // namespace
}  // namespace ovix::test
