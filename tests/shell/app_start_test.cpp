#include <algorithm>
#include <filesystem>
#include <map>

#include <sys/stat.h>

#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "screens/store_prompts.h"
#include "shell_fixture.h"

namespace ovix::test {
namespace {

const std::string kNotice =
    "message: Programme is going to make following changes:\r\r"
    "Decimal symbol will be set to '.' and\r"
    "Digit grouping symbol to ','\r\r"
    "Programme will reset both of them after you exit.";
const std::string kRestoring = "message: Programme is restoring all settings";

class StartTest : public ShellTest {
protected:
    void checkBackAtTheStartUpScreen();
};

TEST_F(StartTest, SmallScreenIsToldBeforeTheLocaleNotice) {
    struct Case {
        int width, height;
        bool warned;
    } cases[] = {
        {1024, 768, false}, {1280, 1024, false}, {800, 600, true}, {1024, 600, true}, {800, 768, true},
        {1023, 768, true},
    };
    for (const Case& c : cases) {
        start({c.width, c.height, ".", ","});
        EventLog expected;
        if (c.warned)
            expected.push_back("message: Screen resolution is less than " + std::to_string(c.width) + "x" +
                               std::to_string(c.height) +
                               "\r\rTo get better display, please change resolution to 1024 x 768.");
        expected.push_back(kNotice);
        EXPECT_EQ(log, expected) << c.width << "x" << c.height;
        ASSERT_EQ(prompter->messages.size(), expected.size());
        if (c.warned) {
            EXPECT_EQ(prompter->messages[0].title, "OVIX");
            EXPECT_EQ(prompter->messages[0].icon, MsgIcon::None);
        }
        EXPECT_EQ(prompter->messages.back().title, "Information on changes made by the programme");
        EXPECT_EQ(prompter->messages.back().icon, MsgIcon::Information);
        EXPECT_EQ(app->screenWidthPx(), c.width);
        EXPECT_EQ(app->screenHeightPx(), c.height);
        ASSERT_NE(splash(), nullptr);
        EXPECT_TRUE(splash()->isVisible());
    }
}

// The window's first paint shows the screen complete: when the window is
// shown its controls are there and its currency list has been read and the
// case's currency selected, the first time and when the user comes back to it.
TEST_F(StartTest, StartUpScreenIsCompleteWhenItsWindowShows) {
    struct AtShow : QObject {
        std::vector<std::string> seen;
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* s = qobject_cast<FrmSplashOVIX*>(watched);
            if (s && event->type() == QEvent::Show) {
                if (!s->currencyList()) {
                    seen.push_back("not made");
                    return false;
                }
                const QListWidgetItem* row = s->currencyList()->currentItem();
                seen.push_back(std::to_string(s->currencyList()->count()) + " " +
                               (row ? row->text().toStdString() : "none") + " " + s->rateBox()->text().toStdString() +
                               (s->findChild<QPushButton*>("cmdQuit") ? " Quit" : ""));
            }
            return false;
        }
    } atShow;
    // The shipped currency list.
    std::filesystem::create_directories(program.path() + "/DataBase");
    std::filesystem::copy_file(std::string(OVIX_SOURCE_DIR) + "/data/DataBase/CurList.dbf",
                               program.path() + "/DataBase/CurList.dbf",
                               std::filesystem::copy_options::overwrite_existing);
    qApp->installEventFilter(&atShow);
    build(ShellSetup{});
    app->Main();
    click("cmdNewCase");
    mdi()->menuEntry("mnuStarScreen")->trigger();
    settle();
    qApp->removeEventFilter(&atShow);
    ASSERT_NE(splash(), nullptr);
    const int rows = splash()->currencyList()->count();
    ASSERT_GT(rows, 2) << "SELECT, the shipped currencies, ADD NEW";
    const QListWidgetItem* row = splash()->currencyList()->currentItem();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(), "USD");
    // As the screen stands once made, with the list's rate of the currency.
    const std::string complete =
        std::to_string(rows) + " USD " + splash()->rateBox()->text().toStdString() + " Quit";
    EXPECT_EQ(atShow.seen, (std::vector<std::string>{complete, complete}));
}

// Each symbol is saved and set only when it differs from its target, and
// only saved symbols are written back; a symbol that cannot be read counts
// as different, and its empty text writes nothing back.
TEST_F(StartTest, LocaleSymbolsAreSavedForcedAndRestoredOnceAtQuit) {
    struct Case {
        const char* decimal;
        const char* grouping;
        EventLog forced;
        EventLog restored;
        const char* decimalAtEnd;
    } cases[] = {
        {".", ",", {}, {}, "."},
        {",", ".", {"set decimal '.'", "set grouping ','"}, {"restore decimal ','", "restore grouping '.'"}, ","},
        {".", " ", {"set grouping ','"}, {"restore grouping ' '"}, "."},
        {"", ",", {"set decimal '.'"}, {}, "."},
    };
    for (const Case& c : cases) {
        start({1024, 768, c.decimal, c.grouping});
        EventLog expected{kNotice};
        expected.insert(expected.end(), c.forced.begin(), c.forced.end());
        EXPECT_EQ(log, expected) << c.decimal << c.grouping;
        EXPECT_EQ(app->savedDecimalSymbol(), c.decimal == std::string(".") ? "" : c.decimal);

        clearRecords();
        click("cmdQuit");
        // Quit restores first, then says so.
        expected = c.restored;
        expected.push_back(kRestoring);
        EXPECT_EQ(log, expected) << c.decimal << c.grouping;
        EXPECT_EQ(splash(), nullptr);
        EXPECT_EQ(programEnds, 1);
        EXPECT_EQ(locale->decimal, c.decimalAtEnd);
        EXPECT_EQ(locale->grouping, c.grouping);
    }
}

TEST_F(StartTest, ClosingTheStartUpScreenOtherwiseIsQuit) {
    start({1024, 768, ",", "."});
    clearRecords();
    splash()->close();
    settle();
    EXPECT_EQ(log, (EventLog{"restore decimal ','", "restore grouping '.'", kRestoring}));
    EXPECT_EQ(splash(), nullptr);
    EXPECT_EQ(programEnds, 1);
}

// Exit takes the main page's entries into a copy of the case, to know
// whether it holds entries not yet stored, without capturing the page; a
// new case left as it was built asks nothing.
TEST_F(StartTest, ClosingTheMainWindowLeavesItsScreenThenSaysThenRestores) {
    start({1024, 768, ",", "."});
    openNewCase();
    ASSERT_NE(mdi(), nullptr);
    EXPECT_EQ(splash(), nullptr);
    menu("mnuExit");
    EXPECT_EQ(log, (EventLog{"caseWithPageEntries", "page unload", kRestoring, "restore decimal ','", "restore grouping '.'"}));
    EXPECT_EQ(mdi(), nullptr);
    EXPECT_EQ(programEnds, 1);

    // The window's own close box does the same.
    start({1024, 768, ",", "."});
    openNewCase();
    mdi()->close();
    settle();
    EXPECT_EQ(log, (EventLog{"caseWithPageEntries", "page unload", kRestoring, "restore decimal ','", "restore grouping '.'"}));
    EXPECT_EQ(programEnds, 1);
}

TEST_F(StartTest, StartUpScreenFromTheMenuRestoresNothingUntilTheProgramEnds) {
    start({1024, 768, ",", "."});
    openNewCase({1, 0, 0, 0});
    state().UseLib = {1, 1, 0, 1};
    prompter->queueAnswer(MsgAnswer::No);  // the NPP ticked since the case was built
    menu("mnuStarScreen");
    checkBackAtTheStartUpScreen();
}

// The main page's "Go Back" does the same.
TEST_F(StartTest, GoBackFromTheMainPageRestoresNothingUntilTheProgramEnds) {
    start({1024, 768, ",", "."});
    openNewCase({1, 0, 0, 0});
    state().UseLib = {1, 1, 0, 1};
    prompter->queueAnswer(MsgAnswer::No);
    mdi()->goBackToStart();
    settle();
    checkBackAtTheStartUpScreen();
}

void StartTest::checkBackAtTheStartUpScreen() {
    // The page's entries are looked at in a copy and the case asked about,
    // as Exit does; after No the page is left, none of its entries taken,
    // and nothing is restored or said.
    EXPECT_EQ(log, (EventLog{"caseWithPageEntries", "message: Do you want to store the case before leaving?",
                             "page unload"}));
    EXPECT_EQ(mdi(), nullptr);
    ASSERT_NE(splash(), nullptr);
    EXPECT_EQ(state().ReturnToStart, -1);
    EXPECT_EQ(state().UseLib, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_FALSE(state().NewCaseMode);
    EXPECT_EQ(programEnds, 0);

    clearRecords();
    click("cmdQuit");
    EXPECT_EQ(log, (EventLog{"restore decimal ','", "restore grouping '.'", kRestoring}));
    EXPECT_EQ(programEnds, 1);
}

TEST_F(StartTest, BackAtTheStartUpScreenANewCaseRestoresWhenItsWindowCloses) {
    start({1024, 768, ",", "."});
    openNewCase();
    menu("mnuStarScreen");
    openNewCase();
    EXPECT_EQ(state().ReturnToStart, 0) << "the main page's activation";
    EXPECT_TRUE(state().MainPageVisited);
    menu("mnuExit");
    EXPECT_EQ(log, (EventLog{"caseWithPageEntries", "page unload", kRestoring, "restore decimal ','", "restore grouping '.'"}));
    EXPECT_EQ(programEnds, 1);
}

TEST_F(StartTest, StartUpScreenHelpShowsContextTwo) {
    click("cmdHelp");
    EXPECT_EQ(help.shown, (std::vector<int>{2}));
}

TEST_F(StartTest, MainWindowHoldsOneFramelessMaximisedScreen) {
    openNewCase({1, 0, 0, 0});
    ASSERT_NE(mdi(), nullptr);
    EXPECT_EQ(mdi()->windowTitle(), "OVIX");
    menu("mnuCCNPP");
    const auto subs = mdi()->mdiArea()->subWindowList();
    ASSERT_EQ(subs.size(), 1);
    EXPECT_TRUE(subs[0]->isMaximized());
    EXPECT_TRUE(subs[0]->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(subs[0]->widget()->objectName(), "frmCapCost");
}

// The engine libraries are bound once for the process: every screen works
// with the shell's one binding, which looks for them in the program folder.
TEST_F(StartTest, ScreensShareTheProcesssOneEngineBindingFromTheProgramFolder) {
    std::vector<const EngineBinding*> seen;
    extraScreens.emplace_back("frmProbe", [&seen](ScreenContext& ctx) {
        seen.push_back(&ctx.engines);
        return new QWidget;
    });
    start(ShellSetup{});
    openNewCase();
    mdi()->openScreen("frmProbe");
    mdi()->openScreen("frmProbe");
    EXPECT_EQ(seen, (std::vector<const EngineBinding*>{&app->engines(), &app->engines()}));

    // Without engines of its own the program binds those of its folder.
    OvixApp own(program.path(), ShellServices{*prompter, help, screen, *locale, clock}, defaultScreenTable());
    ASSERT_NE(dynamic_cast<LibraryEngineBinding*>(&own.engines()), nullptr);
    std::string error;
    EXPECT_FALSE(own.engines().callLevnuc(engine::NppEngineArgs{}, error)) << "no library in a test's folder";
    EXPECT_NE(error.find("\"liblevnuc.so\" could not be loaded from\r" + program.path()), std::string::npos) << error;
}

// What stands beneath a folder, by relative path: a file's bytes, a link's
// target, or what else it is; links are not followed.
std::map<std::string, std::string> tree(const std::string& folder) {
    namespace stdfs = std::filesystem;
    std::map<std::string, std::string> seen;
    for (const auto& e : stdfs::recursive_directory_iterator(folder)) {
        const std::string at = e.path().lexically_relative(folder).string();
        const stdfs::file_status st = e.symlink_status();
        if (stdfs::is_symlink(st))
            seen[at] = "link to " + stdfs::read_symlink(e.path()).string();
        else if (stdfs::is_regular_file(st))
            seen[at] = readBytes(e.path().string());
        else
            seen[at] = stdfs::is_directory(st) ? "<folder>" : "<other>";
    }
    return seen;
}

// A replace killed midway leaves its temporary file beside the file it was
// replacing. The next start removes those leftovers beneath the program
// folder: in the folder itself, the case folder, the library with its kind
// and entry folders, and the older road's module and post-processing
// folders. Nothing else goes: no file of another name, no FIFO or folder
// under such a name, nothing behind a folder link; a link under such a name
// goes as the name it is, its target untouched.
TEST_F(StartTest, LeftoverTemporariesGoAtStartAndNothingElse) {
    namespace stdfs = std::filesystem;
    const std::string root = program.path();
    TempDir outside;
    writeBytes(outside.file("victim"), "keep");
    writeBytes(outside.file("Kind/.ovix66.tmp"), "outside");
    const std::map<std::string, std::string> outsideBefore = tree(outside.path());

    const std::vector<std::string> leftovers = {
        ".ovix7.tmp",                         // an engine trace's, from an earlier build
        "CaseFile/.ovixk3m9q2.tmp",           // a case's
        "CaseFile/Mine/.ovix0042.tmp",        // a case kept in a folder of the user's
        "DataBase/.ovixa1b2c3.tmp",           // the currency list's
        "DataBase/NPP/.ovixzz99zz.tmp",       // ...
        "DataBase/NPP/Entry/.ovix123456.tmp", // a library entry's file
        "EXEMODULE/.ovixn8b4t1.tmp",          // an older road's batch file or its Copy's
        "Post/.ovixp0st00.tmp",               // ...
    };
    for (const std::string& f : leftovers) writeBytes(root + "/" + f, "half a fil");
    stdfs::create_symlink(outside.file("victim"), root + "/CaseFile/.ovixlnk001.tmp");
    stdfs::create_symlink(outside.file("Kind"), root + "/DataBase/H2S");

    const std::map<std::string, std::string> kept = {
        {"CaseFile/Case.cas", "whole"},
        {"CaseFile/.ovix12.tmpx", "x"},
        {"CaseFile/ovix1.tmp", "x"},
        {"CaseFile/notes.tmp", "x"},
        {".ovix.tmp", "x"},
        {"DataBase/NPP/Entry/.ovixAB12cd.tmp", "x"},     // not the replace's letters
        {"DataBase/NPP/Entry/.ovixab12c.tmp", "x"},      // one letter short
        {"DataBase/.ovix12345678901.tmp", "x"},          // one digit too many
        {"DataBase/NPP/Entry/A_TDNPP.dbf", "entry"},
    };
    for (const auto& [f, bytes] : kept) writeBytes(root + "/" + f, bytes);
    stdfs::create_directories(root + "/DataBase/.ovix99.tmp");
    ASSERT_EQ(::mkfifo((root + "/CaseFile/.ovix55.tmp").c_str(), 0644), 0);
    std::map<std::string, std::string> expected = tree(root);
    for (const std::string& f : leftovers) expected.erase(f);
    expected.erase("CaseFile/.ovixlnk001.tmp");

    start(ShellSetup{});
    std::map<std::string, std::string> after = tree(root);
    // What the start itself makes (the currency list) is no concern here.
    for (auto it = after.begin(); it != after.end();)
        it = expected.count(it->first) || leftovers.end() != std::find(leftovers.begin(), leftovers.end(), it->first)
                 ? std::next(it)
                 : after.erase(it);
    EXPECT_EQ(after, expected);
    EXPECT_EQ(tree(outside.path()), outsideBefore);
}

// Each folder the tidying goes through that is a link leading out of the
// program folder is not gone through: what lies behind it is not the
// program's, temporary names included.
TEST_F(StartTest, TheTidyingGoesThroughNoFolderLink) {
    namespace stdfs = std::filesystem;
    const std::string root = program.path();
    TempDir outside;
    for (const char* folder : {"CaseFile", "EXEMODULE", "Post"}) {
        writeBytes(outside.file(std::string(folder) + "/.ovixq1w2e3.tmp"), "not the program's");
        stdfs::remove_all(root + "/" + folder);
        stdfs::create_directory_symlink(outside.file(folder), root + "/" + folder);
    }
    const std::map<std::string, std::string> before = tree(outside.path());
    start(ShellSetup{});
    EXPECT_EQ(tree(outside.path()), before);
}

}  // namespace
}  // namespace ovix::test
