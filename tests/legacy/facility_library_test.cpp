#include "legacy/ui/frm_facility_library.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <filesystem>

#include "base/numtext.h"
#include "calc/engine_binding.h"
#include "common/platform_fakes.h"
#include "common/scripted_prompter.h"
#include "common/temp_dir.h"
#include "files/library.h"
#include "legacy/combined_case.h"
#include "legacy/library_case.h"
#include "model/app_state.h"
#include "platform/file_system.h"
#include "platform/qt/cell_grid.h"
#include "tools/sample_data.h"

namespace ovix {
namespace {

namespace stdfs = std::filesystem;

// Opens nothing and returns null for each screen asked for. The tests read flowSheets to tell
// whether a click on proceed got through (1) or was stopped (0).
class RecordingShell : public ShellNavigator {
public:
    QWidget* openScreen(const std::string&, const std::function<void(QWidget*)>&, bool) override { return nullptr; }
    QWidget* showMainPage() override { return nullptr; }
    QWidget* openScreenOver(const std::string&) override { return nullptr; }
    void setMenuEntryVisible(const std::string&, bool) override {}
    QSize mainWindowSize() const override { return {1024, 768}; }
    void goBackToStart() override { ++backs; }
    void storeCase(MainPageHooks&) override {}
    void showFlowSheet() override { ++flowSheets; }
    int backs = 0;
    int flowSheets = 0;
};

// Both calls report failure at once and leave the message string as it was, so no calculation runs
// from these tests.
class NoEngines : public EngineBinding {
public:
    bool callLevnuc(const engine::NppEngineArgs&, std::string&) override { return false; }
    bool callH2Engine(EngineKind, const engine::H2EngineArgs&, std::string&) override { return false; }
};

class LibraryScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // canonical resolves symbolic links and relative parts of the temporary path, so root
        // itself holds no link. The deletion test depends on telling links from real folders.
        root = stdfs::canonical(dir.path()).string();
        st.programFolder = root;
        // Two NPP types, one Z2IZ type and one H2T type, all as empty folders. H2S gets its folder
        // but no type below it.
        for (const char* kind : {"NPP/A", "NPP/B", "Z2IZ/G", "H2T/T", "H2S"})
            stdfs::create_directories(root + "/DataBase/" + kind);
        // Currency entries count from 1, so slot 1 is the first one and CurrencyCount is also the
        // index of the last.
        m->currency.CurrencyCount = 1;
        m->currency.CurrencyNames[1] = "USD";
        m->currency.CurrencyRates[1] = Variant::ofNumber(1);
        m->currency.SelectedCurrency = "USD";
    }
    // The mode flags are set before the screen is built and activated, and are kept opposite to
    // each other; ReadCaseMode uses -1 for true. Files that the screen should find at loading must
    // exist before this call. Loading can itself show messages, so most tests clear the prompter
    // afterwards.
    FrmFacilityLibrary& open(bool newCase) {
        st.NewCaseMode = newCase;
        st.ReadCaseMode = newCase ? 0 : -1;
        screen = std::make_unique<FrmFacilityLibrary>(ctx);
        screen->show();
        screen->activate();
        return *screen;
    }
    // The lookup goes by Qt object name and gives null for an unknown one, which the callers here
    // dereference without a check.
    QListWidget* list(const char* name) { return screen->findChild<QListWidget*>(QLatin1String(name)); }
    QWidget* widget(const char* name) { return screen->findChild<QWidget*>(QLatin1String(name)); }
    // A text that matches no row leaves the selection as it was. Choosing the row that is already
    // current sends no change signal, so this cannot stand in for a second click.
    void select(const char* listName, const QString& text) {
        QListWidget* l = list(listName);
        for (int r = 0; r < l->count(); ++r)
            if (l->item(r)->text() == text) l->setCurrentRow(r);
    }
    // The entry that adds a new type is the last row. With types A and B the NPP list has the
    // heading at row 0, the types at 1 and 2, and this entry at 3.
    void selectNewType(const char* listName) { list(listName)->setCurrentRow(list(listName)->count() - 1); }
    // click() returns after the connected slots have run, so the outcome can be checked on the
    // next line.
    void proceed() { screen->findChild<QPushButton*>(QStringLiteral("CmdGoNext"))->click(); }

    test::TempDir dir;
    std::string root;
    std::unique_ptr<CaseModel> m = std::make_unique<CaseModel>();
    AppState st;
    test::ScriptedPrompter p;
    test::RecordingHelp help;
    test::FixedScreenInfo screenInfo;
    test::FixedClock clock;
    RecordingShell shell;
    NoEngines engines;
    // Built from the members above, so it must be declared after them. root is still empty at this
    // point and is filled in SetUp, before a screen is made.
    ScreenContext ctx{*m, st, p, help, screenInfo, clock, shell, root, engines};
    // Declared last so that it is destroyed first, while the model, state and prompter handed to
    // it through ctx still exist.
    std::unique_ptr<FrmFacilityLibrary> screen;
};

TEST_F(LibraryScreen, NewCaseModeAfterLoad) {
    open(true);
    EXPECT_EQ(list("LstNPPList")->currentRow(), 0);
    EXPECT_EQ(list("LstNPPList")->item(0)->text(), "Select Nuclear Power Plant Type");
    EXPECT_EQ(list("LstNPPList")->item(1)->text(), "A");
    EXPECT_EQ(list("LstNPPList")->item(3)->text(), "Add New Reactor Type to Library");
    EXPECT_EQ(list("LstZ2IZList")->currentRow(), 0);
    // isHidden tells whether the widget itself was hidden, whatever the state of its parents,
    // which suits frames nested in other frames.
    for (const char* b : {"cmdDelDB_NPP", "cmdDelDB_Z2IZ", "cmdDelDB_H2T"}) EXPECT_TRUE(widget(b)->isHidden());
    for (const char* f : {"FrameNPPDescription", "FrameZ2IZDescription", "FrameH2TDescription"})
        EXPECT_FALSE(widget(f)->isHidden()) << f;
    EXPECT_TRUE(widget("FrameCases")->isHidden());
    EXPECT_TRUE(widget("lblNote_FacilityLibrary")->isHidden());
    ASSERT_EQ(p.messages.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a test of the message's
    // opening words.
    EXPECT_EQ(p.messages[0].text.rfind("Use the following steps to build a new case", 0), 0u);
    EXPECT_EQ(st.HelpContextId, 2);
}

TEST_F(LibraryScreen, HeadingRowsGiveOneMessage) {
    open(true);
    p.clear();
    // Z2IZ gets a real type while NPP and H2T stay on their heading rows. Each of those two adds
    // its own line to the single message.
    select("LstZ2IZList", "G");
    proceed();
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].text,
              "You have not selected 'Nuclear Power Plant' type.\r"
              "You have not selected type of 'Hydrogen Transportation'.\n\n"
              "If you donot want to use library data and create your own data,\r"
              "then please select 'Add New Reactor Type to Library'.");
    EXPECT_EQ(shell.flowSheets, 0);
}

TEST_F(LibraryScreen, ANewTypeGetsItsFolderAfterItsNameIsChecked) {
    open(true);
    p.clear();
    selectNewType("LstNPPList");
    select("LstZ2IZList", "G");
    select("LstH2TList", "T");
    // Taken from DataBase/NPP, this name would lead to DataBase/Escape, which is the folder
    // checked for below.
    p.queueInput("../Escape");  // refused: asked again
    p.queueInput("New1");
    proceed();
    EXPECT_TRUE(fs::folderExists(root + "/DataBase/NPP/New1"));
    EXPECT_FALSE(fs::folderExists(root + "/DataBase/Escape"));
    EXPECT_EQ(list("LstNPPList")->currentItem()->text(), "New1");
    EXPECT_TRUE(st.NewLibNPP);
    EXPECT_EQ(st.libName(Facility::NPP), "New1");
    EXPECT_EQ(shell.flowSheets, 1);
    // Both names were consumed, which shows that the refused one led to a second question.
    EXPECT_TRUE(p.allAnswersUsed());
}

TEST_F(LibraryScreen, AnExistingFolderAsksYesNoCancel) {
    open(true);
    p.clear();
    selectNewType("LstNPPList");
    select("LstZ2IZList", "G");
    select("LstH2TList", "T");
    // A and B both exist already. No to A brings the name question back, and Cancel at B ends the
    // attempt with the new-type flag still set and no flow sheet shown.
    p.queueInput("A");
    p.queueAnswer(MsgAnswer::No);  // ask for another name
    p.queueInput("B");
    p.queueAnswer(MsgAnswer::Cancel);
    proceed();
    ASSERT_GE(p.messages.size(), 2u);
    EXPECT_EQ(p.messages[0].text, "Database for NPP already exists.\rDo you want to use existing databas?");
    EXPECT_EQ(p.messages[0].title, "Existance of Database");
    EXPECT_TRUE(st.NewLibNPP);
    EXPECT_EQ(shell.flowSheets, 0);

    // The list still stands on the entry for a new type, so proceeding again asks for a name
    // without a new selection.
    p.clear();
    p.queueInput("A");
    p.queueAnswer(MsgAnswer::Yes);  // use the existing type
    proceed();
    EXPECT_FALSE(st.NewLibNPP);
    EXPECT_EQ(list("LstNPPList")->currentItem()->text(), "A");
    EXPECT_EQ(shell.flowSheets, 1);
}

// A click on a list acts each time, also on the row already selected: the
// entry's description is read again from its file, and a click that changes
// the row reads it once.
TEST_F(LibraryScreen, EveryClickOnALibraryListReadsTheEntryAgain) {
    // Writes T's description as 21 lines. The first value is the transport type, shown in the grid
    // as "Pipeline" for 0 and "Vehicle" for 1.
    auto writeH2T = [&](const char* type) {
        std::string text;
        for (const char* v : {type, " 100000 ", " 2022 ", " 2025 ", " 2054 ", " 2055 ", " 2056 ", " 10 ", " 2 ",
                              "USD", " 0.02 ", " 0.05 ", " 0.5 ", " 0.5 ", " 0.1 ", " 0.06 ", " 12 ", " 1 ",
                              " 3E+07 ", " 0 ", " 1 "})
            text += std::string(v) + "\r\n";
        test::writeBytes(root + "/DataBase/H2T/T/T_FD.dbf", text);
    };
    open(true);
    QListWidget* l = list("LstH2TList");
    // Sends a real mouse press and release to the viewport, at the centre of the matching row.
    // setCurrentRow would not do here, since it signals nothing for a row that is already current.
    auto clickOn = [&](const QString& text) {
        for (int r = 0; r < l->count(); ++r)
            if (l->item(r)->text() == text)
                QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(r)).center());
    };
    auto* g = screen->findChild<CellGrid*>(QStringLiteral("FGDescrH2T"));
    ASSERT_NE(g, nullptr);
    writeH2T(" 0 ");
    clickOn("T");
    ASSERT_EQ(l->currentItem()->text(), "T");
    EXPECT_EQ(g->cellString(1, 2), "Pipeline");
    // The file changes while the selection does not, so the cell can turn to "Vehicle" only if the
    // second click reads the file again.
    writeH2T(" 1 ");
    clickOn("T");
    EXPECT_EQ(g->cellString(1, 2), "Vehicle") << "the selected row clicked again";
}

TEST_F(LibraryScreen, ANewTypeWithoutANameReadsNothing) {
    open(true);
    p.clear();
    selectNewType("LstH2TList");
    select("LstNPPList", "A");
    select("LstZ2IZList", "G");
    // An empty name must not count as a type: the last message asks for a name and the flow sheet
    // stays closed.
    p.queueInput("");
    proceed();
    EXPECT_EQ(p.texts().back(), "Small descriptive name for the facility must be provided");
    EXPECT_EQ(shell.flowSheets, 0);
}

TEST_F(LibraryScreen, DeleteAsksAndActsOnlyOnAFolderOfItsKind) {
    open(true);
    // Puts a link among the NPP types that points at the H2S folder. It is made after the screen
    // has loaded, hence the refresh of the lists on the next line.
    stdfs::create_directory_symlink(root + "/DataBase/H2S", root + "/DataBase/NPP/Link");
    screen->refreshLibraryLists();
    auto* del = screen->findChild<QPushButton*>(QStringLiteral("cmdDelDB_NPP"));
    select("LstNPPList", "A");
    // No must leave the folder in place. The same deletion is then repeated with Yes, which
    // removes it.
    p.queueAnswer(MsgAnswer::No);
    del->click();
    EXPECT_TRUE(fs::folderExists(root + "/DataBase/NPP/A"));
    p.queueAnswer(MsgAnswer::Yes);
    select("LstNPPList", "A");
    del->click();
    EXPECT_FALSE(fs::folderExists(root + "/DataBase/NPP/A"));
    select("LstNPPList", "Link");
    del->click();  // a link is never followed nor deleted: no question either
    // The link's target must survive. No answer was queued for this last click, and the two queued
    // earlier are used up by the two clicks on A.
    EXPECT_TRUE(fs::folderExists(root + "/DataBase/H2S"));
    EXPECT_TRUE(p.allAnswersUsed());
}

TEST_F(LibraryScreen, ReadCaseModeListsCasesAndShowsTheirDescriptions) {
    stdfs::create_directories(root + "/CaseFile");
    // Three files give two rows: Old_NPP_FD.dbf is not listed as a case, and New.cas sorts before
    // Old.dbf. They are written before the screen opens so that loading finds them.
    for (const char* f : {"Old.dbf", "Old_NPP_FD.dbf", "New.cas"}) test::writeBytes(root + "/CaseFile/" + f, "");
    open(false);
    QListWidget* cases = list("LstFileList");
    ASSERT_EQ(cases->count(), 2);
    EXPECT_EQ(cases->item(0)->text(), "New.cas");
    EXPECT_EQ(cases->item(1)->text(), "Old.dbf");
    EXPECT_FALSE(widget("FrameCases")->isHidden());
    EXPECT_TRUE(widget("FrameNPPLib")->isHidden());
    // Selecting a case is what brings up the three description frames and the note, even though
    // the file is empty.
    cases->setCurrentRow(1);
    for (const char* f : {"FrameNPPDescription", "FrameZ2IZDescription", "FrameH2TDescription"})
        EXPECT_FALSE(widget(f)->isHidden()) << f;
    EXPECT_FALSE(widget("lblNote_FacilityLibrary")->isHidden());
}

TEST_F(LibraryScreen, ReadCaseWithoutASelectionSaysSo) {
    open(false);
    p.clear();
    proceed();
    EXPECT_EQ(p.texts().back(),
              "You have not selected the case file from the list.\r\r"
              "Please select the case file and then click the proceed button");
    EXPECT_EQ(shell.flowSheets, 0);
}

// A new currency is asked in US dollars for one unit; the list keeps units
// per US dollar.
TEST_F(LibraryScreen, ANewCurrencyKeepsTheReciprocalRate) {
    open(true);
    p.clear();
    // The name is asked first, then the rate. 1.25 dollars for one GBP is stored as 1 / 1.25 = 0.8
    // GBP per dollar, and the new currency becomes the selected one.
    p.queueInput("GBP");
    p.queueInput("1.25");
    QListWidget* cur = list("LstCur");
    cur->setCurrentRow(cur->count() - 1);
    EXPECT_EQ(m->currency.CurrencyCount, 2);
    EXPECT_DOUBLE_EQ(m->currency.CurrencyRates[2].toNumber(), 0.8);
    EXPECT_EQ(m->currency.SelectedCurrency, "GBP");
    EXPECT_DOUBLE_EQ(m->currency.ExchangeRate, 0.8);

    // A rate of 0 has no reciprocal, so XYZ is refused with a warning and the count stays at 2.
    p.queueInput("XYZ");
    p.queueInput("0");
    cur->setCurrentRow(cur->count() - 1);
    EXPECT_EQ(m->currency.CurrencyCount, 2);
    EXPECT_EQ(p.messages.back().icon, MsgIcon::Warning);
}

// The library screen's "Update Currency Database" over a list with a rate
// of 0 (USD alone shown) keeps the file's sound currencies, once the
// question naming GBP, whose default is No, is answered Yes.
TEST_F(LibraryScreen, TheCurrencyUpdateKeepsTheFilesSoundCurrencies) {
    const std::string path = root + "/DataBase/CurList.dbf";
    // The layout is the count, then all names, then all rates in the same order: USD 1, GBP 0, JPY
    // 150. Loading stops short at GBP's 0, which leaves JPY out of the list although its own rate
    // is good.
    test::writeBytes(path, " 3 \r\nUSD\r\nGBP\r\nJPY\r\n1\r\n0\r\n150\r\n");
    open(true);
    ASSERT_EQ(m->currency.CurrencyCount, 1);
    p.clear();
    // Two questions come before the file is written, and the third message reports the result.
    p.queueAnswer(MsgAnswer::Yes);
    p.queueAnswer(MsgAnswer::Yes);
    screen->findChild<QPushButton*>(QStringLiteral("CmdUpCurList"))->click();
    ASSERT_EQ(p.messages.size(), 3u) << ::testing::PrintToString(p.texts());
    EXPECT_EQ(p.messages[1].defaultButton, MsgAnswer::No);
    EXPECT_NE(p.messages[1].text.find("GBP: its rate, 0, is no rate."), std::string::npos);
    EXPECT_EQ(p.messages[2].text,
              "The currency list was written. It keeps the file's JPY, which this list did not show.");
    // GBP is dropped and JPY keeps its 150, so the count on the first line falls from 3 to 2.
    EXPECT_EQ(test::readBytes(path), " 2 \r\nUSD\r\nJPY\r\n1\r\n150\r\n");
}

// The library screen reads the currency list as the start-up screen does:
// the shipped list cut inside its last rate ("1.4" to "1.") lists all 8
// currencies, and a warning names CAD at the 1 read.
TEST_F(LibraryScreen, AListCutInsideItsLastRateIsNamed) {
    const std::string shipped = test::readBytes(std::string(OVIX_SOURCE_DIR) + "/data/DataBase/CurList.dbf");
    // The last three bytes are the "4" and the line end, which leaves "1." as the final rate. The
    // cut copy goes to the scratch folder, and the shipped file is only read.
    test::writeBytes(root + "/DataBase/CurList.dbf", shipped.substr(0, shipped.size() - 3));
    open(false);
    // Eight currencies make ten rows, because the list also holds two rows that are not
    // currencies; the rate list has none before its first rate, so CAD, the eighth, is at index 7.
    EXPECT_EQ(list("LstCur")->count(), 10);
    EXPECT_EQ(m->currency.CurrencyCount, 8);
    EXPECT_EQ(list("LstCurExR")->item(7)->text(), "1");
    ASSERT_EQ(p.messages.size(), 1u) << ::testing::PrintToString(p.texts());
    EXPECT_NE(p.messages[0].text.find("Its last currency, CAD, is read at 1. If the file was cut short"),
              std::string::npos)
        << p.messages[0].text;
}

// The items of a data file: numbers split at blanks, texts by lines.
std::vector<std::string> tokens(const std::string& bytes) {
    // The first character of a line decides how it is read. " 3 4 " gives the two items "3" and
    // "4", while "My plant" stays one item. An empty line is kept as an empty text, so that the
    // items of two files still pair up by position.
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        std::size_t end = bytes.find("\r\n", pos);
        // A last line without a line end runs to the end of the bytes; pos then passes the size
        // and the loop stops.
        if (end == std::string::npos) end = bytes.size();
        const std::string line = bytes.substr(pos, end - pos);
        pos = end + 2;
        if (line.empty() || (line[0] != ' ' && line[0] != '-')) {
            out.push_back(line);
            continue;
        }
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && line[i] == ' ') ++i;
            std::size_t j = i;
            while (j < line.size() && line[j] != ' ') ++j;
            // Blanks at the end of a line leave i and j equal at its end, and no empty item is
            // added.
            if (j > i) out.push_back(line.substr(i, j - i));
            i = j;
        }
    }
    return out;
}

// The combined case the older road stores reads back to the same NPP, Z2IZ
// and H2T, time schedules included, under the same currency.
TEST(CombinedCase, ReadsBackWhatTheOlderRoadWrote) {
    test::ScriptedPrompter p;
    auto original = sample::BuildSampleCase(p);
    ASSERT_TRUE(original);
    original->currency.SelectedCurrency = "EUR";
    original->currency.ExchangeRate = 0.9;
    // Each facility with a schedule of its own.
    (*original)[Facility::H2T].ts.StartConstYr -= 1;
    (*original)[Facility::H2T].ts.ConstPeriod += 1;
    const std::string bytes = CombinedCaseBytes(*original);

    auto back = std::make_unique<CaseModel>();
    // The currency and its rate are set before reading, to the same values the original was
    // written under, so that the amounts can be compared directly.
    back->currency.SelectedCurrency = "EUR";
    back->currency.ExchangeRate = 0.9;
    ReadCombinedCaseBytes(bytes, *back, p);
    EXPECT_TRUE(p.messages.empty());
    // Written again, every item agrees with the first writing: texts exactly,
    // numbers to 7 significant digits (money passes through 4-byte values).
    const std::vector<std::string> a = tokens(bytes);
    const std::vector<std::string> b = tokens(CombinedCaseBytes(*back));
    // The loop below indexes b by a's positions, so unequal counts must end the test here.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The first writing decides whether an item is a number. The tolerance is relative: 1000
        // may differ by 0.0005, while 0 must come back as exactly 0.
        const auto x = checkedLeadingNumber(a[i]);
        if (x && isWholeTextNumber(a[i]))
            EXPECT_NEAR(*checkedLeadingNumber(b[i]), *x, 5e-7 * std::fabs(*x)) << "item " << i;
        else
            EXPECT_EQ(b[i], a[i]) << "item " << i;
    }
    // A field that the writer left out would be missing from both writings and pass the comparison
    // above, so the schedules are also compared field by field.
    for (Facility f : {Facility::NPP, Facility::Z2IZ, Facility::H2T}) {
        SCOPED_TRACE(std::string(tag(f)));
        const TimeSchedule& a = (*original)[f].ts;
        const TimeSchedule& b = (*back)[f].ts;
        EXPECT_EQ(b.StartConstYr, a.StartConstYr);
        EXPECT_EQ(b.StartOpYr, a.StartOpYr);
        EXPECT_EQ(b.EndOpYr, a.EndOpYr);
        EXPECT_EQ(b.StartDecomYr, a.StartDecomYr);
        EXPECT_EQ(b.SiteClosureYr, a.SiteClosureYr);
        EXPECT_EQ(b.ConstPeriod, a.ConstPeriod);
        EXPECT_EQ(b.NRefurb, a.NRefurb);
        // The model read into was new apart from its currency, and reading must mark these groups
        // as stored for each facility.
        EXPECT_TRUE(back->stored[f].TechDet);
        EXPECT_TRUE(back->stored[f].TimeSch);
        EXPECT_TRUE(back->stored[f].CapCost);
        EXPECT_NEAR((*back)[f].cap.TotCapCost, (*original)[f].cap.TotCapCost,
                    1e-6 * (*original)[f].cap.TotCapCost);
    }
    EXPECT_EQ(back->techNPP, original->techNPP);
    EXPECT_EQ((*back)[Facility::NPP].ts.SpentFuelCoolPeriod, (*original)[Facility::NPP].ts.SpentFuelCoolPeriod);
}

}  // namespace
}  // namespace ovix

namespace ovix {
namespace {

TEST_F(LibraryScreen, LoadingAKindFromTheLibraryClearsItsNewTypeFlag) {
    // All three flags start set, so the test shows that loading Z2IZ clears its own flag and
    // leaves the other two. The folder for G is empty here, and the flag is cleared all the same.
    st.NewLibNPP = st.NewLibZ2IZ = st.NewLibH2T = true;
    LoadLibrary(*m, st, Facility::Z2IZ, "G", p);
    EXPECT_FALSE(st.NewLibZ2IZ);
    EXPECT_TRUE(st.NewLibNPP);
    EXPECT_TRUE(st.NewLibH2T);
}

}  // namespace
}  // namespace ovix
