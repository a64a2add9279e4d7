// Every caption and figure of a screen can be read whole at the program's
// font: no label, button, frame caption or grid cell cuts its text, at the
// screen sizes the program is used on and on a low one where screens
// scroll. Each screen is reached by its real road and judged in each state
// that shows other texts.
//
// A screen joins the check with one line in kScreens: its name and how to
// reach it, calling look(state, widget) for each state to judge, e.g.
//   {"CapCostNPP", [](ReadableScreensTest& t, const Look& look) { t.mainPageWithLibrary();
//        t.clickCell(Facility::NPP, 7, 2); look("capital cost", t.mdi()->currentScreen()); }},

#include <algorithm>
#include <functional>
#include <optional>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include "calc/ui/results_frame.h"
#include "common/text_fit.h"
#include "main_page_fixture.h"
#include "page_reach.h"

namespace ovix::test {
namespace {

struct ScreenSize {
    int width;
    int height;
};

class ReadableScreensTest;
using Look = std::function<void(const std::string& state, const QWidget* screen)>;
struct ScreenRoad {
    const char* name;
    std::function<void(ReadableScreensTest&, const Look&)> reach;
};

class ReadableScreensTest : public MainPageTest,
                            public ::testing::WithParamInterface<std::tuple<ScreenRoad, ScreenSize>> {
protected:
    void SetUp() override {
        programFont_.emplace();
        MainPageTest::SetUp();
        const ScreenSize size = std::get<1>(GetParam());
        start(ShellSetup{size.width, size.height});
        clearRecords();
        copyShippedLibrary();
    }
    void TearDown() override {
        app.reset();
        settle();
        programFont_.reset();
        MainPageTest::TearDown();
    }

public:
    using MainPageTest::clickCell;
    using MainPageTest::find;
    using MainPageTest::mdi;
    using MainPageTest::model;
    using MainPageTest::prompter;
    using MainPageTest::page;
    using MainPageTest::splash;
    using MainPageTest::state;
    using MainPageTest::typeIntoCell;
    QWidget* flowSheet() const { return app->flowSheet(); }

    // The main page of a new case with the four facilities loaded from
    // their shipped library entries.
    void mainPageWithLibrary() {
        newCase();
        for (Facility f : kAllFacilities) {
            tick(f);
            loadShippedEntry(f);
        }
        ASSERT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        fillScreen();
    }
    void estimate() {
        find<QPushButton>("CmdQuickEst")->click();
        settle();
        ASSERT_TRUE(page()->resultsFrame()->resultsVisible()) << ::testing::PrintToString(prompter->texts());
    }
    void clickTab(int index) {
        QTabBar* bar = find<QTabWidget>("SSTResults")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    }
    // A facility's part pie as the table page leaves it when it was shown.
    void showPartPie(int code) {
        state().PieViewMode = 2;
        state().PieFacility = code;
        clickTab(1);
        clickTab(0);
    }

    // The main page of the shipped sample case of four facilities, read
    // from its file.
    void sampleCase() {
        prompter->queuePath(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_FourFacilities.cas");
        click("cmdReadCase");
        ASSERT_NE(page(), nullptr);
        ASSERT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        clearRecords();
        fillScreen();
    }
    // The main window takes the whole screen, as maximized on a display of
    // the size judged (the offscreen display has a size of its own).
    void fillScreen() {
        const ScreenSize size = std::get<1>(GetParam());
        mdi()->setWindowState(Qt::WindowNoState);
        mdi()->setGeometry(0, 0, size.width, size.height);
        QCoreApplication::processEvents();
    }
    // The main window maximised under a window manager: the display less
    // the title bar the manager puts above it.
    void maximisedUnderATitleBar() {
        constexpr int kTitleBar = 30;
        const ScreenSize size = std::get<1>(GetParam());
        mdi()->setWindowState(Qt::WindowNoState);
        mdi()->setGeometry(0, 0, size.width, size.height - kTitleBar);
        QCoreApplication::processEvents();
    }
    // Parts of the main page that the page's scroll bars must be able to
    // bring wholly inside the window: texts that fit are no use beyond the
    // window's edge.
    void expectReachable(const std::string& state, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            QWidget* part = find(QString::fromLatin1(name));
            ASSERT_TRUE(part->isVisible()) << state << ": " << name;
            EXPECT_FALSE(positionsShowing(*mdi(), *page(), *part).empty())
                << state << ": " << name << " cannot be brought inside the window";
        }
    }
    QWidget* screen() const { return mdi()->currentScreen(); }
    // A detail screen by its menu entry; the screen left before is left
    // unstored (No to each store question).
    QWidget* open(const char* menuEntry) {
        for (int i = 0; i < 4; ++i) prompter->queueAnswer(MsgAnswer::No);
        menu(menuEntry);
        prompter->clear();
        // The window settles as the event loop would let it.
        QCoreApplication::processEvents();
        return screen();
    }
    template <class W = QWidget>
    W* on(const char* name) const {
        W* w = screen()->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void press(const char* name) {
        on<QAbstractButton>(name)->click();
        settle();
    }
    void clickGrid(const char* name, int row, int col) {
        auto* g = on<CellGrid>(name);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row, col)).center());
        settle();
    }
    // The suffix of the current facility's energy panel.
    QString energySuffix() {
        switch (state().CurFacility) {
            case FacilityCode::Z2IZ:
                return QStringLiteral("H2G");
            case FacilityCode::H2T:
                return QStringLiteral("H2T");
            default:
                return QStringLiteral("H2S");
        }
    }
    // Types a figure into a grid cell as the user does: a click, the text,
    // Enter.
    void typeFigure(const char* gridName, int row, int col, const char* figure) {
        clickGrid(gridName, row, col);
        auto* box = on<QLineEdit>("TxtEditCost");
        ASSERT_TRUE(box->isVisibleTo(screen())) << gridName;
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(figure));
        QTest::keyClick(box, Qt::Key_Return);
        settle();
    }
    int lastCol(const char* name) const { return on<CellGrid>(name)->cols() - 1; }

private:
    std::optional<ProgramFontInUse> programFont_;
};

const ScreenRoad kScreens[] = {
    {"StartUp", [](ReadableScreensTest& t, const Look& look) { look("start-up screen", t.splash()); }},
    {"MainPage",
     [](ReadableScreensTest& t, const Look& look) {
         t.mainPageWithLibrary();
         look("main page with the library entries", t.page());
         for (const char* suffix : {"NPP", "Z2IZ", "H2S", "H2T"})
             t.find<QRadioButton>(arrayName(QStringLiteral("OptDb_") + suffix, 1))->click();
         look("main page naming new library entries", t.page());
         // An eight-digit figure in a plain row: its 7-digit text takes the
         // exponent form, the widest figure the value column shows.
         t.typeIntoCell(Facility::NPP, 5, QStringLiteral("12345678"));
         look("main page with an eight-digit fuel load", t.page());
     }},
    {"Results",
     [](ReadableScreensTest& t, const Look& look) {
         t.mainPageWithLibrary();
         t.estimate();
         const QWidget* results = t.page()->resultsFrame();
         t.maximisedUnderATitleBar();
         t.expectReachable("main page after the estimate", {"FrameL1Legend", "SSTResults", "cmdReport"});
         look("main page after the estimate", t.page());
         for (int code = 1; code <= 4; ++code) {
             t.showPartPie(code);
             look("part pie " + std::to_string(code), results);
         }
         for (int view : {1, 2, 0}) {
             t.find<QRadioButton>(arrayName(QStringLiteral("OptRes"), view))->click();
             look("pie of view " + std::to_string(view), results);
             t.clickTab(1);
             look("table of view " + std::to_string(view), results);
             t.clickTab(0);
         }
     }},
    {"TimeSchedule",
     [](ReadableScreensTest& t, const Look& look) {
         t.mainPageWithLibrary();
         t.find<QPushButton>("CmdAdvIP_TP")->click();
         look("time schedule", t.mdi()->currentScreen());
         // A second row of refurbishment years: the first row's five boxes,
         // each as wide as the longest year it takes, inside their frame.
         for (int i = 0; i < 6; ++i) t.press("cmdAdd");
         ASSERT_TRUE(t.on("TxtYRefNPP_5")->isVisible());
         look("time schedule with six refurbishments", t.mdi()->currentScreen());
     }},
    {"TechnicalDetails",
     [](ReadableScreensTest& t, const Look& look) {
         t.mainPageWithLibrary();
         // The window as large as the display (the offscreen one is smaller),
         // so the scroll bars stand where a user sees them.
         const ScreenSize size = std::get<1>(t.GetParam());
         t.mdi()->setWindowState(Qt::WindowNoState);
         t.mdi()->setGeometry(0, 0, size.width, size.height);
         t.clickCell(Facility::NPP, 1, 2);
         QWidget* s = t.mdi()->currentScreen();
         look("technical details of the NPP", s);
         // A reactor type named in full beside the units' caption and box.
         auto* type = t.on<QLineEdit>("TxtReactorType");
         type->setFocus();
         type->selectAll();
         QTest::keyClicks(type, QStringLiteral("PWR-1000 Gen III"));
         QTest::keyClick(type, Qt::Key_Return);
         look("technical details of the NPP, a long reactor type", s);
         auto choose = [&](const char* name) {
             s->findChild<QAbstractButton*>(QString::fromLatin1(name))->setChecked(true);
         };
         // Every grid of the storage and transport columns, each way it can show.
         for (const char* method : {"OptH2StoreMethod_1", "OptH2StoreMethod_2", "OptH2StoreMethod_0"}) {
             choose(method);
             look(std::string("technical details, storage ") + method, s);
         }
         choose("OptH2StoreParam_1");
         look("technical details, storage values typed", s);
         choose("OptPTData_1");
         look("technical details, pipeline values typed", s);
         choose("OptH2TTy_1");
         look("technical details, vehicles", s);
         // An eight-digit figure typed into the plant's value column.
         s = t.open("mnuTDH2GP");
         t.clickGrid("FGH2GDet", 1, 1);
         auto* box = t.on<QLineEdit>("TxtEdit");
         box->selectAll();
         QTest::keyClicks(box, QStringLiteral("55000000"));
         QTest::keyClick(box, Qt::Key_Return);
         look("technical details, Z2IZ rated generation 55000000", s);
     }},
    {"GeneralCost",
     [](ReadableScreensTest& t, const Look& look) {
         t.mainPageWithLibrary();
         for (FacilityCode code : {FacilityCode::NPP, FacilityCode::Z2IZ, FacilityCode::H2T, FacilityCode::H2S}) {
             t.state().CurFacility = code;
             t.state().CurFacilityTag = std::string(tag(fromCode(code)));
             t.mdi()->openScreen("frmCostGen");
             look("general cost of " + t.state().CurFacilityTag, t.mdi()->currentScreen());
         }
     }},
    {"FacilityLibrary",
     [](ReadableScreensTest& t, const Look& look) {
         t.mainPageWithLibrary();
         t.mdi()->openScreen("frmFacilityLibrary");
         look("facility library", t.mdi()->currentScreen());
     }},
    {"FlowSheet",
     [](ReadableScreensTest& t, const Look& look) {
         t.mainPageWithLibrary();
         t.mdi()->showFlowSheet();
         look("flow sheet", t.flowSheet());
     }},
    {"CapitalCost",
     [](ReadableScreensTest& t, const Look& look) {
         t.sampleCase();
         // The NPP's share of the cost for electricity shows beside its cost.
         t.model().techNPP.Applications[kElec] = 1;
         for (const char* entry : {"mnuCCNPP", "mnuCCH2GP", "mnuCCH2S", "mnuCCH2T"}) {
             const std::string name = std::string("capital cost ") + entry;
             QWidget* s = t.open(entry);
             look(name + " as read", s);
             auto* builtIn = t.on<QCheckBox>("chkCapCostCal");
             if (builtIn->isChecked()) t.press("chkCapCostCal");
             look(name + " typed total", s);
             t.press("chkCapCostCal");
             t.press("OptCapCost_0");
             look(name + " built-in", s);
             // The equipment grids of each storage method and transport type.
             const bool storage = std::string(entry) == "mnuCCH2S";
             const int kinds = storage ? 3 : std::string(entry) == "mnuCCH2T" ? 2 : 0;
             for (int kind = 0; kind < kinds; ++kind) {
                 (storage ? t.model().techH2S.StorageMethod : t.model().techH2T.TransportType) = kind;
                 t.prompter->queueAnswer(MsgAnswer::Yes);  // the default parameters
                 t.press("cmdParam");
                 t.prompter->clear();
                 look(name + " equipment of kind " + std::to_string(kind), s);
                 t.press("cmdParam");
             }
             t.press("OptCapCost_1");
             t.press("cmdBCComp");
             for (const char* head : {"Civil works and buildings", "Main plant equipment", "Balance of plant"}) {
                 t.press("CmdAddMainHead");
                 t.on<QLineEdit>("TxtAddMainHead")->setText(QString::fromLatin1(head));
                 t.press("CmdOK");
             }
             t.clickGrid("FGCCMH", 1, 2);
             t.press("CmdAddSubHead");
             t.on<QLineEdit>("TxtAddMainHead")->setText(QStringLiteral("Reactor pressure vessel"));
             t.press("CmdOK");
             t.typeFigure("FGCCSH", 1, 1, "123456789012");
             look(name + " heads", s);
             t.press("cmdBCCF");
             look(name + " cash flow", s);
         }
     }},
    {"FuelCost",
     [](ReadableScreensTest& t, const Look& look) {
         t.sampleCase();
         QWidget* s = t.open("mnuFEFC");
         look("front end", s);
         t.clickGrid("FGFT", 0, 17);
         look("front end process heads", s);
         t.clickGrid("FGFMH", 3, 4);
         look("front end sub heads", s);
         t.typeFigure("FGFT", 0, 4, "123456.78");
         look("front end with a six-digit inventory", s);
         s = t.open("mnuBEFC");
         for (const char* option : {"OptBEFC_0", "OptBEFC_1"}) {
             t.press(option);
             look(std::string("back end ") + option, s);
         }
     }},
    {"OMCost",
     [](ReadableScreensTest& t, const Look& look) {
         t.sampleCase();
         // The NPP's utilities show under its block estimate.
         t.model().techNPP.Applications[kElec] = 1;
         for (const char* entry : {"mnuOMCNPP", "mnuOMCH2GP", "mnuOMCH2S", "mnuOMCH2T"}) {
             const std::string name = std::string("O&M cost ") + entry;
             QWidget* s = t.open(entry);
             t.press("OptOMC_0");
             look(name + " block estimate", s);
             // The heads the block estimate gives, beside its boxes.
             t.press("cmdAnnualOM");
             look(name + " block estimate year-wise", s);
             t.press("cmdAnnualOM");
             auto* energy = t.on<QCheckBox>("chkOMECost");
             // The energy panel of a plant beside the NPP and of one away
             // from it (which buys its energy: more rows), for each option.
             if (energy->isVisibleTo(s)) {
                 if (!energy->isChecked()) t.press("chkOMECost");
                 for (int location : {kCoLocated, kAwayFromNPP}) {
                     t.model().techZ2IZ.Location = location;
                     t.model().techH2S.Location = location;
                     t.press("cmdOMH2SParam");
                     for (int option : {0, 1}) {
                         t.press(qPrintable(arrayName(QStringLiteral("OptECost_") + t.energySuffix(), option)));
                         look(name + " energy panel at location " + std::to_string(location) + " option " +
                                  std::to_string(option),
                              s);
                     }
                     t.press("cmdOMH2SParam");
                 }
                 // Left open when the user turns to year-wise heads.
                 t.press("cmdOMH2SParam");
             }
             t.press("OptOMC_1");
             t.press("cmdAnnualOM");
             look(name + " year-wise", s);
             t.clickGrid("FGOMYW", 1, t.lastCol("FGOMYW"));
             t.typeFigure("FGOMSH", 1, 1, "123456789012");
             look(name + " year's heads", s);
         }
     }},
    // The NPP's block estimate, its utilities grid making the options frame
    // tall, stays shown beside the years it gives and the heads of a year.
    {"BlockEstimateWithItsYears",
     [](ReadableScreensTest& t, const Look& look) {
         t.sampleCase();
         t.model().techNPP.Applications[kElec] = 1;
         struct Screen {
             const char* entry;
             const char* option;
             const char* annual;
             const char* years;
         };
         for (const Screen& v : {Screen{"mnuOMCNPP", "OptOMC_0", "cmdAnnualOM", "FGOMYW"},
                                 Screen{"mnuDCNPP", "OptDecomC_0", "cmdAnnualDecom", "FGDecomYW"}}) {
             QWidget* s = t.open(v.entry);
             t.press(v.option);
             t.press(v.annual);
             t.clickGrid(v.years, 1, t.lastCol(v.years));
             for (const char* shown : {"FrameBlockEst", "FrameBlockEst_OU"})
                 EXPECT_TRUE(t.on(shown)->isVisible()) << v.entry << " " << shown;
             look(std::string(v.entry) + " block estimate with a year's heads", s);
         }
     }},
    {"DecomCost",
     [](ReadableScreensTest& t, const Look& look) {
         t.sampleCase();
         t.model().techNPP.Applications[kElec] = 1;
         for (const char* entry : {"mnuDCNPP", "mnuDCH2GP", "mnuDCH2S", "mnuDCH2T"}) {
             const std::string name = std::string("decommissioning ") + entry;
             QWidget* s = t.open(entry);
             t.press("OptDecomC_0");
             look(name + " block estimate", s);
             t.press("cmdAnnualDecom");
             look(name + " block estimate year-wise", s);
             t.press("cmdAnnualDecom");
             t.press("OptDecomC_1");
             t.press("cmdAnnualDecom");
             look(name + " year-wise", s);
             t.clickGrid("FGDecomYW", 1, t.lastCol("FGDecomYW"));
             t.typeFigure("FGDecomSH", 1, 1, "123456789012");
             look(name + " year's heads", s);
         }
     }},
    // Every rate box shows a negative rate whole, its sign included: the
    // widest figure of a rate, 7 digits with a sign, a leading "0." and a
    // point, typed into each box a screen shows (the general cost screen's
    // discount box showed -99.99 as "99.99", the main page's borrowing
    // interest 12.34567 as "2.34567", the capital screen's interest
    // -0.1234567 as "0.1234567"; the escalation boxes the screens keep
    // hidden are left as laid out).
    {"NegativeRates",
     [](ReadableScreensTest& t, const Look& look) {
         t.sampleCase();
         const QString figure = QStringLiteral("-0.1234567");
         const auto typeRates = [&](QWidget* s, std::initializer_list<const char*> boxes) {
             for (const char* name : boxes) {
                 auto* box = s->findChild<QLineEdit*>(QString::fromLatin1(name));
                 ASSERT_NE(box, nullptr) << name;
                 ASSERT_TRUE(box->isVisibleTo(s)) << name;
                 box->setFocus();
                 box->selectAll();
                 QTest::keyClicks(box, figure);
                 QTest::keyClick(box, Qt::Key_Return);
                 QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                 EXPECT_EQ(box->text(), figure) << name << ": " << ::testing::PrintToString(t.prompter->texts());
             }
         };
         typeRates(t.page(), {"TxtRealDiscR", "TxtInflR", "TxtBorrowInt"});
         look("main page with negative rates", t.page());
         t.state().CurFacility = FacilityCode::NPP;
         t.state().CurFacilityTag = "NPP";
         t.mdi()->openScreen("frmCostGen");
         QWidget* s = t.mdi()->currentScreen();
         typeRates(s, {"TxtRealDiscR", "TxtInflR"});
         look("general cost with negative rates", s);
         s = t.open("mnuCCNPP");
         typeRates(s, {"TxtBorrowInt"});
         look("capital cost with a negative interest", s);
     }},
    {"ConsumablesAndByProducts",
     [](ReadableScreensTest& t, const Look& look) {
         t.sampleCase();
         for (const char* entry : {"mnuConsumCNPP", "mnuConsumCH2GP", "mnuConsumCH2S", "mnuConsumCH2T", "mnuBPCH2GP"}) {
             QWidget* s = t.open(entry);
             look(std::string("items of ") + entry, s);
             t.press("cmdAdd");
             // The new row's cost (a consumable's) or revenue (a by-product's),
             // and its initial quantity or annual production.
             const int last = t.on<CellGrid>("FGCT")->rows() - 1;
             t.clickGrid("FGCT", last, 5);
             look(std::string("items of ") + entry + " with a new row", s);
             t.typeFigure("FGCT", last, 5, "123456789012");
             t.typeFigure("FGCT", last, std::string(entry) == "mnuBPCH2GP" ? 4 : 3, "123456789012");
             look(std::string("items of ") + entry + " with large figures", s);
         }
     }},
};

// On a screen of 1024 x 600 the start-up screen scrolls: each of its
// buttons can be brought into view.
using StartUpScreenTest = MainPageTest;
TEST_F(StartUpScreenTest, EveryButtonCanBeReachedOnALowScreen) {
    start(ShellSetup{1024, 600});
    QWidget* s = splash();
    s->setWindowState(Qt::WindowNoState);
    s->setGeometry(0, 0, 1024, 600);
    s->show();
    auto* area = s->findChild<QScrollArea*>(QStringLiteral("SplashScroll"));
    ASSERT_NE(area, nullptr);
    for (const char* name : {"cmdNewCase", "cmdReadCase", "cmdQuit", "cmdHelp", "CmdUpCurList"}) {
        auto* b = s->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        area->ensureWidgetVisible(b);
        const QRect shown(b->mapTo(s, QPoint(0, 0)), b->size());
        EXPECT_TRUE(s->rect().contains(shown)) << name << " at " << shown.y() << ".." << shown.bottom();
    }
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "no sideways scrolling at 1024 pixels";
}

// A frame covers a control where it draws over it: its border and what the
// border encloses, its caption, a filled background, its own parts. A group
// box whose top edge meets a button's last pixel row, beside its caption and
// above its border, draws nothing there and covers nothing; a frame laid
// below the control, or holding it, covers nothing either.
TEST(FrameCoverRule, AFrameCoversAControlWhereItDrawsOverIt) {
    struct Case {
        const char* what;
        QRect frame;  // in pixels; the button stands at (300, 40) 120 x 41
        bool filled, titled, below, covers;
    };
    const Case cases[] = {
        {"top edge on the button's last row, beside the caption", {0, 80, 900, 41}, false, true, false, false},
        {"border across the button", {0, 60, 900, 60}, false, true, false, true},
        {"button inside the border", {280, 20, 200, 100}, false, false, false, true},
        {"caption over the button", {290, 75, 600, 60}, false, true, false, true},
        {"filled frame on the button's last row", {0, 80, 900, 41}, true, false, false, true},
        {"frame laid below the button", {0, 60, 900, 60}, false, true, true, false},
    };
    for (const Case& c : cases) {
        QWidget screen;
        screen.resize(1000, 300);
        QPushButton* button = nullptr;
        auto addButton = [&] {
            button = new QPushButton(QStringLiteral("Store"), &screen);
            button->setObjectName(QStringLiteral("CmdStore"));
            button->setGeometry(300, 40, 120, 41);
        };
        if (!c.below) addButton();
        auto* frame = new QGroupBox(c.titled ? QStringLiteral("A frame caption long enough") : QString(), &screen);
        frame->setObjectName(QStringLiteral("Frame"));
        frame->setGeometry(c.frame);
        (new QCheckBox(QStringLiteral("Box"), frame))->setGeometry(700, 20, 100, 18);
        if (c.below) addButton();
        screen.show();
        // After the style has polished the frame, which may reset it.
        frame->setAutoFillBackground(c.filled);
        const std::vector<std::string> cut = cutTexts(&screen);
        const bool covered = std::find(cut.begin(), cut.end(), "CmdStore: covered by frame Frame") != cut.end();
        EXPECT_EQ(covered, c.covers) << c.what << ": " << ::testing::PrintToString(cut);
    }
    // A frame holding the button covers nothing.
    QWidget screen;
    screen.resize(1000, 300);
    auto* frame = new QGroupBox(QStringLiteral("Holder"), &screen);
    frame->setGeometry(0, 0, 900, 200);
    (new QPushButton(QStringLiteral("Store"), frame))->setGeometry(300, 40, 120, 41);
    screen.show();
    EXPECT_TRUE(cutTexts(&screen).empty()) << ::testing::PrintToString(cutTexts(&screen));
}

// With OVIX_SCREENSHOTS naming a folder, each state judged is also saved
// there as a picture of the whole window at the screen's size, to look at.
void savePicture(const std::string& screenName, const std::string& state, const QWidget* screen, ScreenSize size) {
    const QByteArray folder = qgetenv("OVIX_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QWidget* window = const_cast<QWidget*>(screen)->window();
    window->setWindowState(Qt::WindowNoState);
    window->setGeometry(0, 0, size.width, size.height);
    QCoreApplication::processEvents();
    QString name = QString::fromStdString(screenName + "_" + std::to_string(size.width) + "x" +
                                          std::to_string(size.height) + "_" + state + ".png");
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    window->grab().save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name);
}

TEST_P(ReadableScreensTest, EveryTextShowsWhole) {
    const ScreenRoad& road = std::get<0>(GetParam());
    const ScreenSize size = std::get<1>(GetParam());
    road.reach(*this, [&](const std::string& state, const QWidget* screen) {
        ASSERT_NE(screen, nullptr) << state;
        const std::vector<std::string> cut = cutTexts(screen);
        EXPECT_TRUE(cut.empty()) << state << ":\n" << ::testing::PrintToString(cut);
        savePicture(road.name, state, screen, size);
    });
}

INSTANTIATE_TEST_SUITE_P(Screens, ReadableScreensTest,
                         ::testing::Combine(::testing::ValuesIn(kScreens),
                                            ::testing::Values(ScreenSize{1280, 1024}, ScreenSize{1024, 768},
                                                              ScreenSize{1024, 600})),
                         [](const auto& info) {
                             const ScreenSize s = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) + "_" + std::to_string(s.width) + "x" +
                                    std::to_string(s.height);
                         });

}  // namespace
}  // namespace ovix::test
