// The main page's layout, scroll bars, help buttons and the ways off the page.

#include <QScrollBar>

#include "main_page_fixture.h"
#include "platform/twips.h"

namespace ovix::test {
namespace {

using MainPageLayoutTest = MainPageTest;

struct PlacedPart {
    const char* name;
    int left, top, width, height;  // twips, as designed
    const char* caption;           // of a frame or a button; nullptr for neither
};

// The page's top-level parts at their design places. With the program's font
// and a value column wide enough for a 7-digit figure in exponent form, most
// grid captions take two lines (the NPP's electricity share three), so the
// facility frames are 6390 twips high instead of 5400 and the results frame
// stands right below them.
const PlacedPart kParts[] = {
    {"FrameFinDetails", 0, 0, 6780, 1215, "Finance Details"},
    {"FrameTPs", 7080, 0, 4095, 1215, "Chronological details (Years)"},
    {"CmdGoPrevious", 11400, 120, 1815, 495, "Go Back"},
    {"CmdStoreCase", 11400, 600, 1815, 615, "Update and store Case"},
    {"CmdQuickEst", 13320, 360, 1575, 615, "Estimate hydrogen cost"},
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
    newCase();
    ASSERT_NE(page(), nullptr);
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

// A screen of 1024 x 600 pixels is as wide as designed but not as high: the
// vertical bar, which shifts every part up by half the page width, and the
// horizontal one, since the vertical bar covers the right edge of the
// rightmost frame.
TEST_F(MainPageLayoutTest, ALowScreenGetsTheVerticalBarWhichShiftsEveryPartUpByHalfThePageWidth) {
    start({1024, 600});
    newCase();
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

TEST_F(MainPageLayoutTest, ANarrowScreenGetsTheHorizontalBarAndALargeOneNone) {
    start({800, 800});
    newCase();
    EXPECT_FALSE(find("HScroll1")->isHidden());
    EXPECT_TRUE(find("VScroll1")->isHidden());
    const int halfWidthTw = pixelsToTwips(page()->width()) / 2;
    find<QScrollBar>("HScroll1")->setValue(1);
    EXPECT_EQ(find("FrameTPs")->x(), tw(7080 - halfWidthTw));

    start({1280, 1024});
    newCase();
    EXPECT_TRUE(find("HScroll1")->isHidden());
    EXPECT_TRUE(find("VScroll1")->isHidden());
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
