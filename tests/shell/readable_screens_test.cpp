// Every caption and figure of a screen can be read whole at the program's
// font: no label, button, frame caption or grid cell cuts its text, at the
// two screen sizes the program is used on. Each screen is reached by its
// real road and judged in each state that shows other texts.
//
// A screen joins the check with one line in kScreens: its name and how to
// reach it, calling look(state, widget) for each state to judge, e.g.
//   {"CapCostNPP", [](ReadableScreensTest& t, const Look& look) { t.mainPageWithLibrary();
//        t.clickCell(Facility::NPP, 7, 2); look("capital cost", t.mdi()->currentScreen()); }},

#include <functional>

#include <QApplication>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>

#include "calc/ui/results_frame.h"
#include "common/text_fit.h"
#include "main_page_fixture.h"
#include "platform/qt/screen_font.h"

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
        // The program's font, whatever an earlier test left.
        font_ = QApplication::font();
        styleSheet_ = qApp->styleSheet();
        useScreenFont(*qApp);
        MainPageTest::SetUp();
        const ScreenSize size = std::get<1>(GetParam());
        start(ShellSetup{size.width, size.height});
        clearRecords();
        copyShippedLibrary();
    }
    void TearDown() override {
        app.reset();
        settle();
        QApplication::setFont(font_);
        qApp->setStyleSheet(styleSheet_);
        MainPageTest::TearDown();
    }

public:
    using MainPageTest::clickCell;
    using MainPageTest::find;
    using MainPageTest::mdi;
    using MainPageTest::page;
    using MainPageTest::splash;
    using MainPageTest::state;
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

private:
    QFont font_;
    QString styleSheet_;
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
     }},
    {"Results",
     [](ReadableScreensTest& t, const Look& look) {
         t.mainPageWithLibrary();
         t.estimate();
         const QWidget* results = t.page()->resultsFrame();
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
                                            ::testing::Values(ScreenSize{1280, 1024}, ScreenSize{1024, 600})),
                         [](const auto& info) {
                             const ScreenSize s = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).name) + "_" + std::to_string(s.width) + "x" +
                                    std::to_string(s.height);
                         });

}  // namespace
}  // namespace ovix::test
