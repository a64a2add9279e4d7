/*
 * Drives the shell's menu entries on a fresh application and checks which screen opens, what is
 * asked on the way and which state is left behind. The menu tests take the same road: openNewCase
 * gives a main page with chosen facilities selected, menu() triggers an entry and lets left
 * windows go, and the shared log and the prompter's messages are compared in order. Answers are
 * queued before the entry that will ask for them, and records are cleared where only the next
 * switch counts. Two plain tests need no window: the numbering of the facility tags and the
 * wording of the store messages.
 */
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>

#include "shell/screen_switch.h"
#include "screens/store_prompts.h"
#include "shell_fixture.h"

namespace ovix::test {
namespace {

// Compared whole, so the wording and the "\r" breaks both count. It is the question for the group
// "Capital cost" of facility "NPP".
const std::string kAskCapitalNPP =
    "Capital cost details for NPP are not stored\r\r"
    "If you have changed any data then please store the data.\r\r"
    "If you don't store data, it may result in an error\r\r"
    "Do you want to store the data?";

// A fuel screen with the two view options, so that the entry's choice shows.
class FuelStandIn : public QWidget {
public:
    // Both buttons have this widget as parent, so Qt makes them exclusive, and neither starts
    // checked: a checked one can only come from the entry that opened the screen. Their object
    // names must match the option names in kFacilityMenuEntries, because the test looks them up by
    // those.
    explicit FuelStandIn(ScreenContext&) {
        setObjectName("frmFuelCost");
        for (int i = 0; i < 2; ++i) new QRadioButton(this);
        const auto options = findChildren<QRadioButton*>();
        options[0]->setObjectName("OptFEBE_0");
        options[1]->setObjectName("OptFEBE_1");
    }
};

class SwitchTest : public ShellTest {
protected:
    void SetUp() override {
        extraScreens.emplace_back("frmFuelCost", make<FuelStandIn>);
        ShellTest::SetUp();
    }
};

TEST(CurrentFacilityTag, FollowsTheDetailScreensNumbering) {
    AppState st;
    // Codes 3 and 4 are H2T and H2S, the reverse of the selection order NPP, Z2IZ, H2S, H2T. The
    // values 0 and 5 probe both sides of the range and fall to H2S.
    const std::pair<int, const char*> cases[] = {{1, "NPP"}, {2, "Z2IZ"}, {3, "H2T"}, {4, "H2S"}, {0, "H2S"}, {5, "H2S"}};
    for (const auto& [code, tag] : cases) {
        SetCurrentFacilityTag(st, code);
        EXPECT_EQ(st.CurFacilityTag, tag) << code;
    }
}

// Every facility entry, with only its own facility selected and then with
// every other facility but its own.
TEST_F(SwitchTest, FacilityEntryCapturesTheMainPageAndOpensItsScreenOnlyForASelectedFacility) {
    // Indexed by the facility code, which starts at 1; the empty string only fills place 0.
    const char* tags[] = {"", "NPP", "Z2IZ", "H2T", "H2S"};
    for (const FacilityMenuEntry& e : kFacilityMenuEntries) {
        SCOPED_TRACE(e.menuName);
        // Selecting all but the entry's own facility catches a check that looks at the wrong one
        // or is content with any selection. For index 1 the array becomes {1, 0, 1, 1}.
        std::array<int, 4> others{1, 1, 1, 1};
        others[static_cast<std::size_t>(e.facility)] = 0;
        // openNewCase clicks a button of the start-up screen, so each half of the pass needs a
        // newly started application.
        start({});
        openNewCase(others);
        state().CurFacility = FacilityCode::NPP;
        menu(e.menuName);
        // An empty log means the entry was refused silently: no message, no capture of the page
        // and no unloading.
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(currentForm(), "frmMainPage");

        std::array<int, 4> own{0, 0, 0, 0};
        own[static_cast<std::size_t>(e.facility)] = 1;
        start({});
        openNewCase(own);
        // A pipeline the technical details can size when they open.
        model().techH2T.PipeDiameter = 0.3f;
        menu(e.menuName);
        // The order matters: the page's data has to be taken while the page still exists. Because
        // the whole list is compared, it also proves that no message came up.
        EXPECT_EQ(log, (EventLog{"StoreMainPageData", "page unload"}));
        EXPECT_EQ(currentForm(), e.form);
        // The main page's window must be gone, not just covered. menu() delivers the deferred
        // deletions, without which a window left could still be counted.
        EXPECT_EQ(mdi()->mdiArea()->subWindowList().size(), 1);
        EXPECT_EQ(state().CurFacility, e.code);
        EXPECT_EQ(state().CurFacilityTag, tags[static_cast<int>(e.code)]);
        EXPECT_EQ(state().MainPageLoaded, 0);
        EXPECT_TRUE(state().MainPageVisited);
        // Entries without a view option hold null here and skip the check.
        if (e.option) {
            const auto* option = mdi()->currentScreen()->findChild<QRadioButton*>(e.option);
            ASSERT_NE(option, nullptr);
            EXPECT_TRUE(option->isChecked());
        }
    }
}

TEST_F(SwitchTest, StorageAndTransportEntriesUseTheirDetailScreenNumbers) {
    const std::tuple<const char*, FacilityCode, const char*> cases[] = {
        {"mnuCCH2S", FacilityCode::H2S, "Details of Capital Cost of Hydrogen Storage Plant"},
        {"mnuCCH2T", FacilityCode::H2T, "Details of Capital Cost of Hydrogen Transportation and Distribution"},
        {"mnuOMCH2S", FacilityCode::H2S, "Details of O&M Cost of Hydrogen Storage facility"},
        {"mnuDCH2T", FacilityCode::H2T, "Details of Decommissioning Cost of Hydrogen Transportation and Distribution"},
    };
    openNewCase({0, 1, 1, 1});
    for (Facility f : kAllFacilities) model().stored[f] = {true, true, true, true, true, true, true};
    // The capital-cost screen, filled with a typed total, leaves its group
    // not stored: leaving each of the two asks, and No leaves it.
    prompter->queueAnswer(MsgAnswer::No);
    // The first No is used on the way from mnuCCH2S to mnuCCH2T, the second from mnuCCH2T to
    // mnuOMCH2S. The last switch, from O&M to decommissioning, has no answer queued.
    prompter->queueAnswer(MsgAnswer::No);
    for (const auto& [entry, code, caption] : cases) {
        menu(entry);
        EXPECT_EQ(state().CurFacility, code) << entry;
        EXPECT_EQ(mdi()->currentScreen()->windowTitle().toStdString(), caption);
    }
}

TEST_F(SwitchTest, LeavingADetailScreenWithItsGroupNotStoredAsks) {
    openNewCase({1, 0, 0, 0});
    menu("mnuCCNPP");
    EXPECT_FALSE(mdi()->menuEntry("mnuCCNPP")->isVisible()) << "hidden while its screen is open";
    // Drops the capture and unloading of the main page, so the log checked below holds only the
    // switch between the two detail screens.
    clearRecords();
    prompter->queueAnswer(MsgAnswer::No);
    menu("mnuTDNPP");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text, kAskCapitalNPP);
    EXPECT_EQ(prompter->messages[0].title, "Warning message");
    EXPECT_EQ(prompter->messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(prompter->messages[0].buttons, MsgButtons::YesNo);
    // No is kept as 0 and Yes as -1. No does not hold the user back: the technical details open
    // all the same.
    EXPECT_EQ(state().StoreNowAnswer, 0);
    EXPECT_EQ(currentForm(), "frmTechDetOVIX");
    EXPECT_TRUE(mdi()->menuEntry("mnuCCNPP")->isVisible());
    EXPECT_TRUE(log == (EventLog{"message: " + kAskCapitalNPP})) << "the main page is not captured from a detail screen";

    // A stored group asks nothing.
    model().stored[Facility::NPP].TechDet = true;
    clearRecords();
    menu("mnuCCNPP");
    EXPECT_TRUE(prompter->messages.empty());

    // Yes is left for the screen to store.
    prompter->queueAnswer(MsgAnswer::Yes);
    // The earlier No left the capital cost not stored, so leaving its screen a second time asks
    // again.
    menu("mnuDCNPP");
    EXPECT_EQ(state().StoreNowAnswer, -1);
}

// The case (an NPP ticked since it was built) is asked about first, while
// the program can still stay; then the detail screen asks as it is left.
TEST_F(SwitchTest, ClosingTheMainWindowLeavesTheDetailScreenWithItsQuestion) {
    openNewCase({1, 0, 0, 0});
    menu("mnuCCNPP");
    clearRecords();
    prompter->queueAnswer(MsgAnswer::No);
    // The answers are taken in turn, the first by the detail screen's question and the second by
    // the one about the case.
    prompter->queueAnswer(MsgAnswer::No);
    menu("mnuExit");
    // The screen's own question comes first, so that the case written can
    // hold what was agreed there; leaving the screen does not ask again.
    ASSERT_EQ(prompter->messages.size(), 3u);
    EXPECT_EQ(prompter->messages[0].text, kAskCapitalNPP);
    EXPECT_EQ(prompter->messages[1].text, "Do you want to store the case before leaving?");
    EXPECT_EQ(prompter->messages[2].text, "Programme is restoring all settings");
}

TEST_F(SwitchTest, TimeScheduleOpensWhateverIsSelectedAndKeepsTheFacility) {
    openNewCase();
    // Code and tag are set by hand to a facility that is not selected, so an entry that touched
    // the current facility would show.
    state().CurFacility = FacilityCode::H2T;
    state().CurFacilityTag = "H2T";
    menu("mnuTS");
    EXPECT_EQ(log, (EventLog{"StoreMainPageData", "page unload"}));
    EXPECT_EQ(currentForm(), "frmTimeSchOVIX");
    EXPECT_EQ(state().CurFacility, FacilityCode::H2T);
    EXPECT_FALSE(mdi()->menuEntry("mnuTS")->isVisible());
    EXPECT_EQ(state().HelpContextId, 315);
}

TEST_F(SwitchTest, MainPageEntryActsOnlyAwayFromTheMainPage) {
    openNewCase({1, 0, 0, 0});
    menu("mnuMainPage");
    EXPECT_TRUE(log.empty());
    // With the O&M group stored, leaving its screen asks nothing.
    model().stored[Facility::NPP].OMCost = true;
    menu("mnuOMCNPP");
    clearRecords();
    menu("mnuMainPage");
    // The page was unloaded when the O&M screen opened, so a new one is built: "page load" is
    // logged by its constructor, before it is activated.
    EXPECT_EQ(log, (EventLog{"page load", "page activate"}));
    EXPECT_EQ(state().MainPageLoaded, -1);
}

// The main page's "Edit" cells load and prepare the detail screen while the
// page is still loaded, and leave the page only then.
TEST_F(SwitchTest, ScreenCanBePreparedBeforeThePageIsLeft) {
    openNewCase({1, 0, 0, 0});
    model().stored[Facility::NPP].CapCost = true;
    // The callback runs on the new screen before the old one goes, which the order of the log
    // proves. Called this way, with false last, the switch logs no StoreMainPageData, unlike the
    // facility entries.
    QWidget* opened = mdi()->openScreen(
        "frmCapCost",
        [this](QWidget* screen) {
            log.push_back("prepare " + screen->objectName().toStdString());
            EXPECT_EQ(state().MainPageLoaded, -1);
        },
        false);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(log, (EventLog{"prepare frmCapCost", "page unload"}));
    EXPECT_EQ(currentForm(), "frmCapCost");
    EXPECT_EQ(mdi()->mdiArea()->subWindowList().size(), 1);
    // An unknown name has to be turned down before the current screen is left, or the window would
    // end up empty.
    EXPECT_EQ(mdi()->openScreen("frmNoSuchScreen"), nullptr);
    EXPECT_EQ(currentForm(), "frmCapCost") << "an unknown screen leaves nothing";
}

TEST_F(SwitchTest, HelpShowsTheActiveScreensContext) {
    openNewCase({1, 0, 0, 0});
    model().stored[Facility::NPP].CapCost = true;
    const std::pair<const char*, int> cases[] = {{"mnuCCNPP", 52}, {"mnuDCNPP", 54}, {"mnuTDNPP", 51}};
    for (const auto& [entry, context] : cases) {
        prompter->queueAnswer(MsgAnswer::No);  // the screen left may ask
        menu(entry);
        menu("mnuHelp");
        // The last element is the request just made, so a context shown in an earlier pass cannot
        // satisfy the check.
        EXPECT_EQ(help.shown.back(), context) << entry;
    }
}

TEST_F(SwitchTest, MenuHoldsEveryEntryWithItsCaption) {
    openNewCase();
    struct Entry {
        const char* name;
        const char* caption;
        const char* parent;  // nullptr: the menu bar
    } entries[] = {
        {"mnuView", "View", nullptr},
        {"mnuStarScreen", "Start-Up screen", "mnuView"},
        {"mnuMainPage", "Main page for data entry", "mnuView"},
        {"mnuAdvInp", "Additional inputs", nullptr},
        {"mnuFlow", "Flow sheet", "mnuAdvInp"},
        {"mnuTechDet", "Technical Details", "mnuAdvInp"},
        {"mnuTDNPP", "Nuclear Power Plant", "mnuTechDet"},
        {"mnuTDH2GP", "Hydrogen Generation Plant", "mnuTechDet"},
        {"mnuTDH2S", "Hydrogen Storage Faciliity", "mnuTechDet"},
        {"mnuTDH2T", "Hydrogen Transportation", "mnuTechDet"},
        {"mnuSep2", "", "mnuAdvInp"},
        {"mnuTS", "Time Schedule", "mnuAdvInp"},
        {"mnuSep1", "", "mnuAdvInp"},
        {"mnuCostComp", "Cost Components", "mnuAdvInp"},
        {"mnuCC", "Capital Cost", "mnuCostComp"},
        {"mnuCCNPP", "Nuclear Power Plant", "mnuCC"},
        {"mnuCCH2GP", "Hydrogen Genration Plant", "mnuCC"},
        {"mnuCCH2S", "Hydrogen Storage Facility", "mnuCC"},
        {"mnuCCH2T", "Hydrogen Transportation", "mnuCC"},
        {"mnuOpC", "Operating Cost", "mnuCostComp"},
        {"mnuOpNPP", "Nuclear Power Plant", "mnuOpC"},
        {"mnuFuel", "Fuel Cycle Cost", "mnuOpNPP"},
        {"mnuFEFC", "Front End", "mnuFuel"},
        {"mnuBEFC", "Back End", "mnuFuel"},
        {"mnuConsumCNPP", "Consumable Cost", "mnuOpNPP"},
        {"mnuOMCNPP", "O&M Cost", "mnuOpNPP"},
        {"mnuOpZ2IZ", "Hydrogen Generation Plant", "mnuOpC"},
        {"mnuConsumCH2GP", "Consumable Cost", "mnuOpZ2IZ"},
        {"mnuOMCH2GP", "O&M Cost", "mnuOpZ2IZ"},
        {"mnuBPCH2GP", "By-product Details", "mnuOpZ2IZ"},
        {"mnuOpH2S", "Hydrogen Storage Facility", "mnuOpC"},
        {"mnuConsumCH2S", "Consumable Cost", "mnuOpH2S"},
        {"mnuOMCH2S", "O&M Cost", "mnuOpH2S"},
        {"mnuOpH2T", "Hydrogen Tranportation", "mnuOpC"},
        {"mnuConsumCH2T", "Consumable Cost", "mnuOpH2T"},
        {"mnuOMCH2T", "O&M Cost", "mnuOpH2T"},
        {"mnuDC", "Decommissioning Cost", "mnuCostComp"},
        {"mnuDCNPP", "Nuclear Power Plant", "mnuDC"},
        {"mnuDCH2GP", "Hydrogen Generation Plant", "mnuDC"},
        {"mnuDCH2S", "Hydrogen Storage Facility", "mnuDC"},
        {"mnuDCH2T", "Hydrogen Tranportation", "mnuDC"},
        {"mnuExecute", "C&alculate H2 Cost", nullptr},
        {"mnuHelp", "Help", nullptr},
        {"mnuExit", "Exit", nullptr},
    };
    QList<QAction*> order;  // the actions in the order they appear, parent by parent
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        QAction* a = mdi()->menuEntry(e.name);
        ASSERT_NE(a, nullptr);
        // As the menu shows it: the "&" of "C&alculate" marks its access key,
        // every other "&" is shown as written.
        const bool accessKey = std::string_view(e.name) == "mnuExecute";
        // iconText() is the text with its access-key marks taken out: "O&&M Cost" comes back as
        // "O&M Cost", whereas text() would keep both signs.
        EXPECT_EQ((accessKey ? a->text() : a->iconText()).toStdString(), e.caption);
        EXPECT_EQ(a->isSeparator(), *e.caption == 0);
        // Each action must hang directly on its named parent, so an entry moved to another menu
        // fails even if its caption is right.
        QWidget* holder = e.parent ? static_cast<QWidget*>(mdi()->findChild<QMenu*>(e.parent))
                                   : static_cast<QWidget*>(mdi()->menuBar());
        ASSERT_NE(holder, nullptr);
        EXPECT_TRUE(holder->actions().contains(a));
    }
    // Every action of the menus is one of the entries above.
    int actions = mdi()->menuBar()->actions().size();
    // A submenu's own action is counted once, in the menu that holds it: 5 on the bar and 39 below
    // make the 44 entries. The name test leaves out menus Qt makes itself, such as a subwindow's
    // system menu. A new menu entry needs a row in the table.
    for (QMenu* m : mdi()->findChildren<QMenu*>())
        if (m->objectName().startsWith("mnu")) actions += m->actions().size();
    EXPECT_EQ(actions, static_cast<int>(std::size(entries)));

    // Hidden entries still belong to their menus, so these two are part of the count above.
    EXPECT_FALSE(mdi()->menuEntry("mnuFlow")->isVisible());
    EXPECT_FALSE(mdi()->menuEntry("mnuFlow")->isEnabled());
    EXPECT_FALSE(mdi()->menuEntry("mnuExecute")->isVisible());
}

TEST(StorePrompts, TextsOfTheThreeMessages) {
    ScriptedPrompter p;
    AppState st;
    WarnDetailsNotStored(p, st, "NPP", "Front end fuel cost");
    EXPECT_TRUE(st.NotStoredAbort);
    NotifyUpdateBeforeExecute(p, "Z2IZ", "Technical");
    p.queueAnswer(MsgAnswer::Yes);
    // The facility is passed first but the text names the group first. The answer is both returned
    // and kept in StoreNowAnswer.
    EXPECT_TRUE(AskStoreDetails(p, st, "NPP-Z2IZ-H2T", "general cost"));
    EXPECT_EQ(st.StoreNowAnswer, -1);
    p.queueAnswer(MsgAnswer::No);
    EXPECT_FALSE(AskStoreDetails(p, st, "H2T", "Decomissioning cost"));
    EXPECT_EQ(st.StoreNowAnswer, 0);

    const RecordedMessage expected[] = {
        {"Warning message",
         "You have not stored Front end fuel cost details for NPP after modifying.\r\rPlease store the data.\r\r"
         "To verify modifications and store these details user can quickely go to respective page by\r"
         "clicking 'Go to' from pull down menu followed by relevant catagory of detail.",
         MsgButtons::Ok, MsgIcon::Information},
        {"Information message",
         "If you have changed any Technical details of Z2IZ\rit is essential to update and store\r"
         "cost components of Z2IZ before clicking 'Execute'.",
         MsgButtons::Ok, MsgIcon::Information},
        {"Warning message",
         "general cost details for NPP-Z2IZ-H2T are not stored\r\rIf you have changed any data then please store "
         "the data.\r\rIf you don't store data, it may result in an error\r\rDo you want to store the data?",
         MsgButtons::YesNo, MsgIcon::Information},
        {"Warning message",
         "Decomissioning cost details for H2T are not stored\r\rIf you have changed any data then please store "
         "the data.\r\rIf you don't store data, it may result in an error\r\rDo you want to store the data?",
         MsgButtons::YesNo, MsgIcon::Information},
    };
    // Stops the test on a wrong count, since the loop would otherwise read past the recorded
    // messages.
    ASSERT_EQ(p.messages.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(p.messages[i].title, expected[i].title) << i;
        EXPECT_EQ(p.messages[i].text, expected[i].text) << i;
        EXPECT_EQ(p.messages[i].buttons, expected[i].buttons) << i;
        EXPECT_EQ(p.messages[i].icon, expected[i].icon) << i;
    }
}

}  // namespace
}  // namespace ovix::test
