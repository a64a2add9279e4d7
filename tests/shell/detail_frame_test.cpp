// Every detail screen keeps its stored flags through the one frame: each
// control the screen lists as read by its capture, changed by the mouse and
// by the keyboard, clears the flag of its group, and leaving then asks.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include "screens/detail_frame.h"
#include "shell/case_commands.h"
#include "shell/detail_screen_fixture.h"

namespace ovix::test {
namespace {

enum class By { Mouse, Keyboard };

struct Road {
    const char* name;        // for the test's name
    const char* menuEntry;   // the entry that opens it, or nullptr
    ScreenName form;         // opened by the shell when no entry leads to it
    FacilityCode facility;
    bool hasFlags;
    const char* ownWayOut;   // the screen's own button that leaves it
    bool confirmsSchedule;   // that button first asks to confirm the schedule
};

const Road kRoads[] = {
    {"TechDetNPP", "mnuTDNPP", ScreenName::TechDet, FacilityCode::NPP, true, "CmdGoNext", false},
    {"TechDetZ2IZ", "mnuTDH2GP", ScreenName::TechDet, FacilityCode::Z2IZ, true, "CmdGoNext", false},
    {"TechDetH2S", "mnuTDH2S", ScreenName::TechDet, FacilityCode::H2S, true, "CmdGoNext", false},
    {"TechDetH2T", "mnuTDH2T", ScreenName::TechDet, FacilityCode::H2T, true, "CmdGoNext", false},
    {"TimeSchedule", "mnuTS", ScreenName::TimeSchedule, FacilityCode::NPP, true, "CmdGoNext_0", false},
    {"GeneralCost", nullptr, ScreenName::CostGen, FacilityCode::NPP, true, "CmdGoNext", true},
    {"CapitalNPP", "mnuCCNPP", ScreenName::CapCost, FacilityCode::NPP, true, "CmdGoNext", false},
    {"CapitalZ2IZ", "mnuCCH2GP", ScreenName::CapCost, FacilityCode::Z2IZ, true, "CmdGoNext", false},
    {"CapitalH2S", "mnuCCH2S", ScreenName::CapCost, FacilityCode::H2S, true, "CmdGoNext", false},
    {"CapitalH2T", "mnuCCH2T", ScreenName::CapCost, FacilityCode::H2T, true, "CmdGoNext", false},
    {"FuelFrontEnd", "mnuFEFC", ScreenName::FuelCost, FacilityCode::NPP, true, "CmdGoNext_0", false},
    {"FuelBackEnd", "mnuBEFC", ScreenName::FuelCost, FacilityCode::NPP, true, "CmdGoNext_1", false},
    {"OMNPP", "mnuOMCNPP", ScreenName::OMCost, FacilityCode::NPP, true, "CmdGoNext", false},
    {"OMZ2IZ", "mnuOMCH2GP", ScreenName::OMCost, FacilityCode::Z2IZ, true, "CmdGoNext", false},
    {"OMH2S", "mnuOMCH2S", ScreenName::OMCost, FacilityCode::H2S, true, "CmdGoNext", false},
    {"OMH2T", "mnuOMCH2T", ScreenName::OMCost, FacilityCode::H2T, true, "CmdGoNext", false},
    {"DecomNPP", "mnuDCNPP", ScreenName::DecomCost, FacilityCode::NPP, true, "CmdGoNext", false},
    {"DecomH2S", "mnuDCH2S", ScreenName::DecomCost, FacilityCode::H2S, true, "CmdGoNext", false},
    {"ConsumablesZ2IZ", "mnuConsumCH2GP", ScreenName::ConsumCost, FacilityCode::Z2IZ, true, "CmdGoNext", false},
    {"ByProducts", "mnuBPCH2GP", ScreenName::BPCost, FacilityCode::Z2IZ, true, "CmdGoNext", false},
    {"FacilityLibrary", nullptr, ScreenName::FacilityLibrary, FacilityCode::NPP, false, "CmdGoNext", false},
};

class DetailFrameTable : public DetailScreenTest, public ::testing::WithParamInterface<Road> {
protected:
    void SetUp() override {
        DetailScreenTest::SetUp();
        readSample();
    }

    void open(const Road& r) {
        if (r.menuEntry) {
            menu(r.menuEntry);
        } else {
            state().CurFacility = r.facility;
            state().CurFacilityTag = std::string(tag(fromCode(r.facility)));
            mdi()->openScreen(r.form);
            settle();
        }
        ASSERT_EQ(currentForm(), formName(r.form));
        prompter->clear();
    }

    void storeEverything() {
        StoredFlags& s = model().stored;
        for (FacilityStoredFlags& g : s.facility) g = {true, true, true, true, true, true, true};
        s.FuelCostFE = s.FuelCostBE = s.BPCostZ2IZ = s.CostGen = s.Chronology = true;
    }

    // The control where the user can reach it, as the screen shows it once
    // the options that lead to it are chosen; false when the screen keeps
    // it from the user (disabled, or a box that is read-only now).
    bool reveal(QWidget* w) {
        for (QWidget* p = w; p && p != screen(); p = p->parentWidget()) p->show();
        if (auto* box = qobject_cast<QLineEdit*>(w); box && box->isReadOnly()) return false;
        return w->isEnabled();
    }

    // Changes the control as a user does; false when it offers no change.
    bool change(QObject* control, By by) {
        // Whatever the screen asks in reply is answered No; a reply does not
        // undo the change's mark.
        prompter->clear();
        for (int i = 0; i < 4; ++i) prompter->queueAnswer(MsgAnswer::No);
        bool changed = true;
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            if (!reveal(box)) return false;
            if (by == By::Mouse) QTest::mouseClick(box, Qt::LeftButton);
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClicks(box, QStringLiteral("7"));
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            if (!reveal(combo)) return false;
            if (combo->count() < 2) return false;
            const int to = combo->currentIndex() + 1 < combo->count() ? combo->currentIndex() + 1 : 0;
            if (by == By::Keyboard) {
                QTest::keyClick(combo, to > combo->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
            } else {
                combo->showPopup();
                QAbstractItemView* v = combo->view();
                QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(to, 0)).center());
            }
        } else if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
            if (!reveal(view)) return false;
            const int rows = view->model()->rowCount();
            if (rows < 2) return false;
            const int from = view->currentIndex().isValid() ? view->currentIndex().row() : 0;
            const int to = from + 1 < rows ? from + 1 : from - 1;
            if (by == By::Keyboard) {
                if (!view->currentIndex().isValid()) view->setCurrentIndex(view->model()->index(0, 0));
                QTest::keyClick(view, to > from ? Qt::Key_Down : Qt::Key_Up);
            } else {
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                  view->visualRect(view->model()->index(to, 0)).center());
            }
            QCoreApplication::processEvents();
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            if (!reveal(button)) return false;
            if (by == By::Mouse)
                QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
            else
                QTest::keyClick(button, Qt::Key_Space);
        } else {
            changed = false;
        }
        settle();
        prompter->clear();
        return changed;
    }

    static std::string nameOf(QObject* o) {
        return std::string(o->metaObject()->className()) + " " + o->objectName().toStdString() + " in " +
               (o->parent() ? o->parent()->objectName().toStdString() : std::string());
    }
};

TEST_P(DetailFrameTable, EveryCapturedControlClearsItsFlagByMouseAndByKeyboard) {
    const Road& r = GetParam();
    open(r);
    DetailFrame* frame = detailFrameOf(screen());
    ASSERT_NE(frame, nullptr) << r.name << " has no detail frame";
    if (!r.hasFlags) {
        EXPECT_TRUE(frame->captured().empty());
        return;
    }
    ASSERT_FALSE(frame->captured().empty());
    // The list is copied: a change may make the screen capture more.
    std::vector<std::pair<QPointer<QObject>, int>> controls;
    for (const DetailFrame::Captured& c : frame->captured()) controls.emplace_back(c.control, c.group);
    int tried = 0;
    for (const auto& [control, group] : controls) {
        for (By by : {By::Mouse, By::Keyboard}) {
            if (!control || currentForm() != formName(r.form)) break;
            storeEverything();
            ASSERT_TRUE(frame->stored(group));
            if (!change(control, by)) continue;
            ++tried;
            EXPECT_FALSE(frame->stored(group))
                << r.name << ": " << nameOf(control) << (by == By::Mouse ? " by mouse" : " by keyboard");
        }
    }
    EXPECT_GT(tried, 0);
}

TEST_P(DetailFrameTable, LeavingAfterAChangeAsksToStore) {
    const Road& r = GetParam();
    if (!r.hasFlags) GTEST_SKIP() << "keeps no stored flag";
    open(r);
    DetailFrame* frame = detailFrameOf(screen());
    ASSERT_NE(frame, nullptr);
    ASSERT_FALSE(frame->captured().empty());
    storeEverything();
    bool changed = false;
    for (const DetailFrame::Captured& c : frame->captured())
        if ((changed = change(c.control, By::Keyboard))) break;
    ASSERT_TRUE(changed);
    for (int i = 0; i < 4; ++i) prompter->queueAnswer(MsgAnswer::No);
    menu("mnuMainPage");
    EXPECT_EQ(currentForm(), kMainPageForm);
    bool asked = false;
    for (const std::string& t : prompter->texts()) asked |= t.find("are not stored") != std::string::npos;
    EXPECT_TRUE(asked) << r.name << ": " << ::testing::PrintToString(prompter->texts());
}

// The flags not stored, by name.
std::vector<std::string> flagsNotStored(const StoredFlags& s) {
    std::vector<std::string> out;
    for (Facility f : kAllFacilities) {
        const FacilityStoredFlags& g = s[f];
        const std::pair<const char*, bool> flags[] = {{"TechDet", g.TechDet},       {"TimeSch", g.TimeSch},
                                                      {"CapCost", g.CapCost},       {"CostGen", g.CostGen},
                                                      {"ConsumCost", g.ConsumCost}, {"OMCost", g.OMCost},
                                                      {"DecomCost", g.DecomCost}};
        for (const auto& [name, stored] : flags)
            if (!stored) out.push_back(std::string(name) + std::string(tag(f)));
    }
    const std::pair<const char*, bool> caseWide[] = {{"FuelCostFE", s.FuelCostFE}, {"FuelCostBE", s.FuelCostBE},
                                                     {"BPCostZ2IZ", s.BPCostZ2IZ}, {"CostGen", s.CostGen},
                                                     {"Chronology", s.Chronology}};
    for (const auto& [name, stored] : caseWide)
        if (!stored) out.push_back(name);
    return out;
}

std::size_t storeQuestions(const std::vector<std::string>& texts) {
    return static_cast<std::size_t>(std::count_if(texts.begin(), texts.end(), [](const std::string& t) {
        return t.find("are not stored") != std::string::npos;
    }));
}

// Opening a screen is no change: on a case read whole, a screen opened and
// left as it was asks nothing about storing and leaves every flag as it
// was, however the screen fills its controls.
TEST_P(DetailFrameTable, OpenedAndLeftAsItWasItAsksNothing) {
    const Road& r = GetParam();
    if (!r.hasFlags) GTEST_SKIP() << "keeps no stored flag";
    const std::vector<std::string> notStored = flagsNotStored(model().stored);
    open(r);
    menu("mnuMainPage");
    EXPECT_EQ(currentForm(), kMainPageForm);
    EXPECT_EQ(storeQuestions(prompter->texts()), 0u) << r.name << ": " << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(flagsNotStored(model().stored), notStored) << r.name;
}

// A question answered on a road that did not leave does not count as asked:
// after Exit, No to the screen's question and Cancel to the case's, the
// screen stays with its change, and leaving it by its own button asks
// again; Yes stores.
TEST_P(DetailFrameTable, AfterACancelledExitTheScreensOwnWayOutAsksAgain) {
    const Road& r = GetParam();
    if (!r.hasFlags) GTEST_SKIP() << "keeps no stored flag";
    // An inflation rate typed on the main page, taken into the case: the
    // case then holds an entry no file holds, and Exit asks about it.
    typeInto(QStringLiteral("TxtInflR"), QStringLiteral("2.75"));
    page()->StoreMainPageData();
    ASSERT_FLOAT_EQ(model().gen.InflRate, 0.0275f);
    open(r);
    DetailFrame* frame = detailFrameOf(screen());
    ASSERT_NE(frame, nullptr);
    storeEverything();
    // A figure typed where the screen has a box for one; an option only
    // where it has none (an option may move what other screens show).
    bool changed = false;
    for (bool boxes : {true, false}) {
        for (const DetailFrame::Captured& c : frame->captured())
            if (boxes == (qobject_cast<QLineEdit*>(c.control) != nullptr) && (changed = change(c.control, By::Keyboard)))
                break;
        if (changed) break;
    }
    ASSERT_TRUE(changed);
    const std::vector<std::string> changedFlags = flagsNotStored(model().stored);
    ASSERT_FALSE(changedFlags.empty());

    // Exit: the screen's question (No), then the case's (Cancel).
    prompter->clear();
    prompter->queueAnswer(MsgAnswer::No);
    prompter->queueAnswer(MsgAnswer::Cancel);
    menu("mnuExit");
    std::vector<std::string> texts = prompter->texts();
    EXPECT_EQ(storeQuestions(texts), 1u) << r.name << ": " << ::testing::PrintToString(texts);
    EXPECT_EQ(texts.back(), kStoreBeforeLeaving) << ::testing::PrintToString(texts);
    EXPECT_TRUE(prompter->allAnswersUsed());
    ASSERT_NE(mdi(), nullptr) << "Cancel stays";
    EXPECT_EQ(currentForm(), formName(r.form));
    EXPECT_EQ(flagsNotStored(model().stored), changedFlags);

    // The screen's own way out asks again; Yes stores.
    prompter->clear();
    if (r.confirmsSchedule) prompter->queueAnswer(MsgAnswer::Yes);
    prompter->queueAnswer(MsgAnswer::Yes);
    on<QPushButton>(r.ownWayOut)->click();
    settle();
    texts = prompter->texts();
    EXPECT_EQ(storeQuestions(texts), 1u) << r.name << ": " << ::testing::PrintToString(texts);
    EXPECT_TRUE(prompter->allAnswersUsed());
    EXPECT_NE(currentForm(), formName(r.form)) << "the screen was left";
    const std::vector<std::string> after = flagsNotStored(model().stored);
    for (const std::string& flag : changedFlags) {
        // The main page, filled again, marks the generation plant's technical
        // details not stored as it selects its location.
        if (flag == "TechDetZ2IZ" && currentForm() == kMainPageForm) continue;
        EXPECT_EQ(std::count(after.begin(), after.end(), flag), 0)
            << r.name << ": " << flag << " is stored; " << ::testing::PrintToString(texts);
    }
}

// A control the screen makes after it opened counts as one made with it:
// the refurbishment year box that "Increase by 1" adds.
TEST_F(DetailScreenTest, AControlAddedLaterIsCapturedToo) {
    readSample();
    menu("mnuTS");
    ASSERT_EQ(currentForm(), formName(ScreenName::TimeSchedule));
    DetailFrame* frame = detailFrameOf(screen());
    ASSERT_NE(frame, nullptr);
    auto yearBoxes = [this] {
        std::vector<QLineEdit*> boxes;
        for (QLineEdit* b : screen()->findChildren<QLineEdit*>())
            if (b->objectName().startsWith(QStringLiteral("TxtYRefNPP_"))) boxes.push_back(b);
        return boxes;
    };
    const auto before = yearBoxes();
    auto* add = screen()->findChild<QPushButton*>(QStringLiteral("cmdAdd"));
    ASSERT_NE(add, nullptr);
    prompter->clear();
    for (int i = 0; i < 4; ++i) prompter->queueAnswer(MsgAnswer::No);
    QTest::mouseClick(add, Qt::LeftButton);
    settle();
    QLineEdit* added = nullptr;
    for (QLineEdit* b : yearBoxes())
        if (std::find(before.begin(), before.end(), b) == before.end()) added = b;
    ASSERT_NE(added, nullptr) << "no year box was added";
    const auto& list = frame->captured();
    EXPECT_TRUE(std::any_of(list.begin(), list.end(), [added](const DetailFrame::Captured& c) {
        return c.control == added;
    })) << added->objectName().toStdString() << " is not captured";
}

// A display of 1024 x 600, the main window filling it, the sample case read.
class SmallDisplay : public DetailScreenTest {
protected:
    void SetUp() override {
        DetailScreenTest::SetUp();
        start(ShellSetup{1024, 600});
        clearRecords();
        readSample();
        mdi()->setWindowState(Qt::WindowNoState);
        mdi()->setGeometry(0, 0, 1024, 600);
        settle();
    }
    bool inWindow(const QWidget* w) const {
        return w->isVisible() && mdi()->rect().contains(QRect(w->mapTo(mdi(), QPoint(0, 0)), w->size()));
    }
    // The wheel turned at `at` of the screen, given to whatever part lies
    // there, as the window system gives it.
    void turnWheelAt(QPoint at, int angle) {
        QWidget* under = screen()->childAt(at);
        QWidget* target = under ? under : screen();
        const QPointF local = target->mapFrom(screen(), at);
        QWheelEvent wheel(local, target->mapToGlobal(local), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // From the window system (sendEvent would make it the program's
        // own): a part that takes no wheel hands it on to its frame.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(target, &wheel);
        settle();
    }
};

// On a display of 1024 x 600 a screen taller than the window shows its
// vertical bar; the mouse wheel anywhere over the screen moves it as the
// bar itself would, down to the Store button below the window's edge and
// back up.
TEST_F(SmallDisplay, TheWheelOverATallScreenScrollsIt) {
    const auto turnWheel = [this](int angle) { turnWheelAt(screen()->rect().center(), angle); };
    // The capital screen's Store, below the window until scrolled; the
    // other tall screens' bars move the same way.
    for (const auto& [entry, store] : {std::pair{"mnuCCNPP", "CmdStore_CapCost"}, std::pair{"mnuTDNPP", ""},
                                       std::pair{"mnuOMCNPP", ""}, std::pair{"mnuFEFC", ""}}) {
        SCOPED_TRACE(entry);
        for (int i = 0; i < 4; ++i) prompter->queueAnswer(MsgAnswer::No);
        menu(entry);
        prompter->clear();
        QCoreApplication::processEvents();
        auto* bar = screen()->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
        ASSERT_TRUE(bar && bar->isVisible());
        const QWidget* button = *store ? on<QPushButton>(store) : nullptr;
        if (button) {
            ASSERT_FALSE(inWindow(button)) << "the Store button stands below the window";
        }
        turnWheel(-120);
        EXPECT_EQ(bar->value(), bar->maximum());
        if (button) {
            EXPECT_TRUE(inWindow(button));
        }
        turnWheel(120);
        EXPECT_EQ(bar->value(), bar->minimum());
        if (button) {
            EXPECT_FALSE(inWindow(button));
        }
    }
}

// On a display of 1024 x 600 every detail screen can be finished with its
// own buttons: where its Store or its Proceed stands below (or right of)
// the window, the mouse wheel turned over a plain part of the screen (no
// grid, box or button under the pointer) brings it into the window.
class SmallDisplayStore : public SmallDisplay, public ::testing::WithParamInterface<StoreRoad> {
protected:
    // The screen's way on: its first "Proceed" button on show.
    QWidget* proceedButton() const {
        for (QPushButton* b : screen()->findChildren<QPushButton*>())
            if (b->objectName().startsWith(QStringLiteral("CmdGoNext")) && !b->objectName().contains("Symbol") &&
                !b->isHidden() && b->parentWidget()->isVisible())
                return b;
        return nullptr;
    }
    // A point of the screen where nothing that takes the wheel itself lies.
    std::optional<QPoint> plainPoint() const {
        for (int y = 40; y < screen()->height(); y += 23)
            for (int x = 40; x < screen()->width() - 40; x += 37) {
                QWidget* under = screen()->childAt(x, y);
                if (!under || qobject_cast<QLabel*>(under) || qobject_cast<QGroupBox*>(under) ||
                    (qobject_cast<QFrame*>(under) && !qobject_cast<QAbstractScrollArea*>(under)))
                    return QPoint(x, y);
            }
        return std::nullopt;
    }
};

TEST_P(SmallDisplayStore, TheWheelBringsTheStoreAndProceedIntoTheWindow) {
    const StoreRoad& r = GetParam();
    for (int i = 0; i < 4; ++i) prompter->queueAnswer(MsgAnswer::No);
    openRoad(r);
    prompter->clear();
    QCoreApplication::processEvents();
    QWidget* store = on(r.store);
    QWidget* proceed = proceedButton();
    ASSERT_TRUE(store && proceed) << r.open;
    // Each is in the window as the screen opens or once the wheel has
    // brought the lower part of the screen in.
    bool storeSeen = inWindow(store), proceedSeen = inWindow(proceed);
    if (!storeSeen || !proceedSeen) {
        const std::optional<QPoint> plain = plainPoint();
        ASSERT_TRUE(plain) << "no plain part of the screen to turn the wheel over";
        turnWheelAt(*plain, -120);
        storeSeen = storeSeen || inWindow(store);
        proceedSeen = proceedSeen || inWindow(proceed);
    }
    EXPECT_TRUE(storeSeen) << r.open << " " << r.store;
    EXPECT_TRUE(proceedSeen) << r.open << " " << proceed->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryDetailScreen, SmallDisplayStore, ::testing::ValuesIn(kStoreRoads),
                         [](const ::testing::TestParamInfo<StoreRoad>& i) {
                             return std::to_string(i.index) + "_" + std::string(i.param.open);
                         });

INSTANTIATE_TEST_SUITE_P(EveryDetailScreen, DetailFrameTable, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace ovix::test
