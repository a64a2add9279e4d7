#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>

#include "shell_fixture.h"

namespace ovix::test {
namespace {

// The older calculation road is reached only through the hidden entry
// "C&alculate H2 Cost": no visible menu entry or button of the main window
// leads to it.
class HiddenRoadTest : public ShellTest {
protected:
    void SetUp() override {
        hooks.executeExternalModules = [this] { ++roadRuns; };
        ShellTest::SetUp();
    }
    void openAllFacilities() {
        start({});
        openNewCase({1, 1, 1, 1});
        // Screens left with unstored data may ask; every question is declined.
        for (int i = 0; i < 10; ++i) prompter->queueAnswer(MsgAnswer::No);
    }
    // The names of the visible entries that do something, through visible menus only.
    std::vector<std::string> visibleEntries() {
        std::vector<std::string> names;
        std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
            for (QAction* a : actions) {
                if (!a->isVisible() || a->isSeparator()) continue;
                if (a->menu()) walk(a->menu()->actions());
                else names.push_back(a->objectName().toStdString());
            }
        };
        walk(mdi()->menuBar()->actions());
        return names;
    }
    int roadRuns = 0;
};

TEST_F(HiddenRoadTest, NoVisibleEntryOrButtonLeadsToTheRoad) {
    openAllFacilities();
    const std::vector<std::string> entries = visibleEntries();
    ASSERT_GT(entries.size(), 20u);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "mnuExecute"), 0);
    EXPECT_FALSE(mdi()->menuEntry("mnuExecute")->isVisible());
    EXPECT_TRUE(mdi()->menuEntry("mnuExecute")->shortcut().isEmpty());
    for (const std::string& name : entries) {
        SCOPED_TRACE(name);
        openAllFacilities();
        menu(name);
        EXPECT_EQ(roadRuns, 0);
    }
    openAllFacilities();
    for (QAbstractButton* b : mdi()->findChildren<QAbstractButton*>()) {
        if (!b->isVisible()) continue;
        SCOPED_TRACE(b->objectName().toStdString());
        b->click();
        settle();
        if (!mdi()) break;
    }
    EXPECT_EQ(roadRuns, 0);

    // The hidden entry itself does lead there.
    openAllFacilities();
    menu("mnuExecute");
    EXPECT_EQ(roadRuns, 1);
}

}  // namespace
}  // namespace ovix::test

namespace ovix::test {
namespace {

// The flow sheet (the hidden, disabled "Flow sheet" entry's road) takes the
// main window's place; its buttons bring the main window back with the
// chosen screen.
TEST_F(ShellTest, FlowSheetReplacesTheMainWindowAndLeadsBack) {
    openNewCase({1, 1, 1, 1});
    EXPECT_FALSE(mdi()->menuEntry("mnuFlow")->isEnabled());
    mdi()->showFlowSheet();
    settle();
    ASSERT_NE(app->flowSheet(), nullptr);
    EXPECT_EQ(mdi(), nullptr);
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(prompter->messages.empty());  // nothing is restored: the program goes on
    auto* button = app->flowSheet()->findChild<QPushButton*>(QStringLiteral("cmdTechZ2IZ"));
    ASSERT_NE(button, nullptr);
    button->click();
    settle();
    EXPECT_EQ(app->flowSheet(), nullptr);
    ASSERT_NE(mdi(), nullptr);
    EXPECT_EQ(currentForm(), "frmTechDetOVIX");
    EXPECT_EQ(state().CurFacility, FacilityCode::Z2IZ);
    EXPECT_EQ(state().CurFacilityTag, "Z2IZ");
    EXPECT_EQ(programEnds, 0);
}

}  // namespace
}  // namespace ovix::test
