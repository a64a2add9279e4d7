// The time-schedule screen on its real road: opening with a case read from a
// file, editing the start year and periods, the store into the case and the
// facilities, the refurbishment frame, the library files, leaving with and
// without a store, the hidden panels, scrolling and one estimate end to end.

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollBar>

#include "base/numtext.h"
#include "calc/hand_case.h"
#include "files/chronology_section.h"
#include "model/schedule_rules.h"
#include "time_sch_fixture.h"

namespace ovix::test {
namespace {

using Years = std::array<std::string, 5>;

TEST_F(TimeSchTest, OpensFromTheMainPageAndTheMenuShowingTheCaseSchedule) {
    readCase();
    openSchedule();
    EXPECT_EQ(sch()->windowTitle(), "Time schedule for nuclear hydrogen generation");
    EXPECT_EQ(yearRow(), (Years{"2030", "2035", "2074", "2080", "2089"}));
    const std::array<const char*, 8> shown{"", "5", "40", "5", "10", "1", "5", "5"};
    for (int r = 1; r <= 7; ++r) EXPECT_EQ(periods()->cellString(r, 1), std::string(shown[static_cast<std::size_t>(r)])) << r;
    EXPECT_EQ(years()->cellString(0, 1), "Start of Const- ruction");
    EXPECT_EQ(periods()->cellString(3, 0), "Cooling before de-commissioning");
    // One refurbishment, in 2055: one row of year boxes.
    EXPECT_EQ(on<QLineEdit>("TxtNRefNPP")->text(), "1");
    EXPECT_EQ(on<QLineEdit>("TxtYRefNPP_0")->text(), "2055");
    EXPECT_EQ(heightTw(sch()->refurbFrame()), 1515);
    // A read case: no library update; the menu entry hidden; help 315.
    EXPECT_TRUE(on("CmdUpDB_TSNPP")->isHidden());
    EXPECT_FALSE(mdi()->menuEntry("mnuTS")->isVisible());
    EXPECT_EQ(state().HelpContextId, 315);
    // The hidden parts stay hidden; the NPP panel is chosen.
    EXPECT_TRUE(on("FrameGroup")->isHidden());
    EXPECT_TRUE(on<QRadioButton>("OptPlant_0")->isChecked());
    for (const char* hidden : {"FrameTSH2GP", "FrameTPH2GP", "FrameTRH2GP", "FrameTSH2T", "FrameTPH2T", "FrameTRH2T",
                               "CmdStore_TSH2GP", "CmdUpDB_TSH2GP", "CmdStore_TSH2T", "CmdUpDB_TSH2T", "Framehide"})
        EXPECT_TRUE(on(hidden)->isHidden()) << hidden;
    EXPECT_EQ(on<QPushButton>("CmdGoNext_0")->text(), "Go back to main page");
    EXPECT_EQ(on("CmdGoNext_0")->parentWidget()->objectName(), "FrameProceed");
    EXPECT_TRUE(on("HScroll1")->isHidden());
    EXPECT_TRUE(on("VScroll1")->isHidden());

    // Help shows 315 once, then the main page's context of a read case.
    press("cmdHlpTSDet");
    EXPECT_EQ(help.shown, std::vector<int>{315});
    EXPECT_EQ(state().HelpContextId, 4);

    // Back without a prompt (the schedule is stored), and in by the menu.
    press("CmdGoNext_0");
    EXPECT_EQ(currentForm(), "frmMainPage");
    EXPECT_TRUE(mdi()->menuEntry("mnuTS")->isVisible());
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    menu("mnuTS");
    ASSERT_NE(sch(), nullptr);
    EXPECT_EQ(yearRow()[4], "2089");
}

TEST_F(TimeSchTest, ALongerConstructionMovesTheLaterYearsAtOnceAndClosingAsksToStore) {
    readCase();
    openSchedule();
    ASSERT_TRUE(model().stored.Chronology);
    typeIntoCell(periods(), 1, 1, QStringLiteral("6"));
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(yearRow(), (Years{"2030", "2036", "2075", "2081", "2090"}));
    EXPECT_FALSE(model().stored.Chronology);
    EXPECT_EQ(model().schedule.ConstPeriod, 5) << "nothing stored yet";

    // Leaving asks; No leaves the case as it was.
    prompter->queueAnswer(MsgAnswer::No);
    press("CmdGoNext_0");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text,
              "Time schedule details for NPP are not stored\r\r"
              "If you have changed any data then please store the data.\r\r"
              "If you don't store data, it may result in an error\r\r"
              "Do you want to store the data?");
    EXPECT_EQ(model().schedule.StartOpYr, 2035);

    // Yes stores what the screen showed.
    openSchedule();
    typeIntoCell(periods(), 1, 1, QStringLiteral("6"));
    prompter->queueAnswer(MsgAnswer::Yes);
    press("CmdGoNext_0");
    EXPECT_EQ(model().schedule.ConstPeriod, 6);
    EXPECT_EQ(model()[Facility::H2T].ts.SiteClosureYr, 2090);
    EXPECT_TRUE(model().stored.Chronology);
}

TEST_F(TimeSchTest, StoreGivesTheYearsToTheCaseAndEveryFacility) {
    readCase([](CaseModel& m) { m.schedule.StartConstYr = 2031; });
    openSchedule();
    // The start year typed moves the later years with it.
    typeIntoCell(years(), 2, 1, QStringLiteral("2030"));
    EXPECT_EQ(yearRow(), (Years{"2030", "2035", "2074", "2080", "2089"}));
    press("CmdStore_TSNPP");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_TRUE(model().stored.Chronology);
    for (const TimeSchedule* ts : {&model().schedule, &model()[Facility::NPP].ts, &model()[Facility::Z2IZ].ts,
                                   &model()[Facility::H2S].ts, &model()[Facility::H2T].ts}) {
        EXPECT_EQ(ts->StartConstYr, 2030);
        EXPECT_EQ(ts->StartOpYr, 2035);
        EXPECT_EQ(ts->EndOpYr, 2074);
        EXPECT_EQ(ts->StartDecomYr, 2080);
        EXPECT_EQ(ts->SiteClosureYr, 2089);
        EXPECT_EQ(ts->NRefurb, 1);
        EXPECT_EQ(ts->RefurbYears[1], 2055);
    }

    // "Every year": 39 refurbishments in 2036 .. 2074, everywhere.
    on<QCheckBox>("ChkRefurAllYr")->click();
    EXPECT_EQ(heightTw(sch()->refurbFrame()), 1080);
    EXPECT_TRUE(on("cmdAdd")->isHidden());
    press("CmdStore_TSNPP");
    for (const TimeSchedule* ts : {&model().schedule, &model()[Facility::NPP].ts, &model()[Facility::Z2IZ].ts,
                                   &model()[Facility::H2S].ts, &model()[Facility::H2T].ts}) {
        ASSERT_EQ(ts->NRefurb, 39);
        EXPECT_EQ(ts->RefurbYears[1], 2036);
        EXPECT_EQ(ts->RefurbYears[39], 2074);
    }
}

TEST_F(TimeSchTest, AStartYearOfZeroTakesTheCurrentYear) {
    clock.year = 2027;
    readCase([](CaseModel& m) { m.schedule.StartConstYr = 0; });
    openSchedule();
    EXPECT_EQ(yearRow(), (Years{"2027", "2032", "2071", "2077", "2086"}));
    EXPECT_EQ(model().schedule.StartConstYr, 0) << "kept until stored";
    press("CmdStore_TSNPP");
    EXPECT_EQ(model().schedule.StartConstYr, 2027);
    // A start year typed as 0 gives way to the current year as well.
    typeIntoCell(years(), 2, 1, QStringLiteral("0"));
    EXPECT_EQ(years()->cellString(2, 1), "2027");
}

TEST_F(TimeSchTest, TheEditorOpensOnTheStartYearAndPeriodsOnlyAndRefusesBadEntries) {
    readCase();
    openSchedule();
    CellEditor& e = sch()->cellEditor();
    for (const auto& [row, col] : {std::pair{2, 3}, std::pair{1, 2}, std::pair{2, 5}}) {
        clickGridCell(years(), row, col);
        EXPECT_FALSE(e.isOpen()) << row << "," << col;
    }
    // An open editor stays over its cell while another cell is clicked; the
    // store first takes what the editor holds into the start year, then
    // stores it.
    clickGridCell(years(), 2, 1);
    ASSERT_TRUE(e.isOpen());
    clickGridCell(years(), 2, 4);
    e.textBox()->setText(QStringLiteral("2032"));
    press("CmdStore_TSNPP");
    EXPECT_FALSE(e.isOpen());
    EXPECT_EQ(years()->cellString(2, 1), "2032");
    EXPECT_EQ(years()->cellString(2, 2), "2037");
    EXPECT_EQ(model().schedule.StartConstYr, 2032);
    EXPECT_TRUE(model().stored.Chronology);

    // Esc changes nothing.
    press("CmdStore_TSNPP");
    typeIntoCell(periods(), 2, 1, QStringLiteral("30"), Qt::Key_Escape);
    EXPECT_EQ(periods()->cellString(2, 1), "40");
    EXPECT_TRUE(model().stored.Chronology);

    // Refused: no number, a negative period, periods the tables cannot hold.
    struct Row {
        int row;
        const char* typed;
        const char* title;
    };
    for (const Row& r : {Row{2, "long", "Invalid entry"}, Row{4, "-2", "Invalid entry"},
                         Row{1, "11", "Warning message ....."}, Row{2, "86", "Warning message ....."}}) {
        SCOPED_TRACE(r.typed);
        prompter->clear();
        const std::string before = periods()->cellString(r.row, 1);
        typeIntoCell(periods(), r.row, 1, QString::fromLatin1(r.typed));
        ASSERT_EQ(prompter->messages.size(), 1u);
        EXPECT_EQ(prompter->messages[0].title, r.title);
        EXPECT_EQ(periods()->cellString(r.row, 1), before);
        EXPECT_TRUE(model().stored.Chronology);
    }
    EXPECT_EQ(prompter->messages[0].text, "Operating period should be less than or equal to  85");

    // A cooling or decommissioning period typed too long names its own limit
    // (what operation and the other leave of 100 years: cooling 5 and
    // decommissioning 10 here), never a negative operating limit; a limit
    // below a year names only the sum.
    struct Long {
        std::vector<std::pair<int, const char*>> before;  // accepted first
        int row;
        const char* typed;
        const char* text;
    };
    const std::string sumBeyond =
        "The operating, cooling and decommissioning periods together should not be more than 100 years (now ";
    const Long cases[] = {
        {{{2, "40"}}, 3, "150", "Cooling before de-commissioning should be less than or equal to 50 years.\r"},
        {{{2, "40"}}, 4, "60", "De-commissioning period should be less than or equal to 55 years.\r"},
        // 85 + 0 + 15 leaves no year for cooling.
        {{{3, "0"}, {2, "85"}, {4, "15"}}, 3, "1", ""},
    };
    for (const Long& l : cases) {
        SCOPED_TRACE(l.typed);
        for (const auto& [row, typed] : l.before) typeIntoCell(periods(), row, 1, QString::fromLatin1(typed));
        prompter->clear();
        const std::string kept = periods()->cellString(l.row, 1);
        double sum = leadingNumber(l.typed);
        for (int r = 2; r <= 4; ++r)
            if (r != l.row) sum += leadingNumber(periods()->cellString(r, 1));
        typeIntoCell(periods(), l.row, 1, QString::fromLatin1(l.typed));
        ASSERT_EQ(prompter->messages.size(), 1u);
        EXPECT_EQ(prompter->messages[0].text, l.text + sumBeyond + ordinaryText(sum) + ").");
        EXPECT_EQ(periods()->cellString(l.row, 1), kept);
    }
}

TEST_F(TimeSchTest, RefurbishmentFrameOpensWithItsRowsAndHeight) {
    // Years from 2036 on (operation 2035 to 2074), or from `firstYear`: 39
    // years from 2037 on are not "every year" (which ends in 2074), and show
    // their eight rows of boxes.
    struct Row {
        int count;
        int height;
        bool everyYear;
        int firstYear = 2036;
    };
    for (const Row& r : {Row{3, 1515, false}, Row{6, 1950, false}, Row{39, 1080, true}, Row{0, 1080, false},
                         Row{39, 1080 + 8 * 435, false, 2037}}) {
        SCOPED_TRACE(r.count);
        readCase([&](CaseModel& m) {
            m.schedule.NRefurb = r.count;
            for (int i = 1; i <= r.count; ++i) m.schedule.RefurbYears[i] = r.firstYear - 1 + i;
        });
        openSchedule();
        RefurbFrame* frame = sch()->refurbFrame();
        EXPECT_EQ(heightTw(frame), r.height);
        EXPECT_EQ(on<QCheckBox>("ChkRefurAllYr")->isChecked(), r.everyYear);
        EXPECT_EQ(on("TxtNRefNPP")->isHidden(), r.everyYear);
        EXPECT_EQ(on("TxtYRefNPP_0")->isHidden(), r.everyYear || r.count == 0);
        EXPECT_EQ(frame->yearBoxCount(), std::max(r.count, 1));
        if (r.count == 6) {
            QWidget* sixth = on("TxtYRefNPP_5");
            EXPECT_EQ(sixth->x() * kTwipsPerPixel, 2280);
            EXPECT_EQ(sixth->y() * kTwipsPerPixel, 1515);
            EXPECT_EQ(on<QLineEdit>("TxtYRefNPP_5")->text(), "2041");
        }
        press("CmdGoNext_0");
        leaveToStart();
    }
}

TEST_F(TimeSchTest, IncreaseStopsSilentlyAtOneLessThanTheOperatingPeriod) {
    readCase([](CaseModel& m) {
        m.schedule.OperPeriod = 3;
        m.schedule.NRefurb = 0;
    });
    openSchedule();
    press("cmdAdd");
    EXPECT_EQ(on<QLineEdit>("TxtNRefNPP")->text(), "1");
    EXPECT_FALSE(model().stored.Chronology);
    press("cmdAdd");
    EXPECT_EQ(on<QLineEdit>("TxtNRefNPP")->text(), "2");
    EXPECT_TRUE(on<QCheckBox>("ChkRefurAllYr")->isChecked()) << "two is every year of three after the first";
    EXPECT_TRUE(on("TxtYRefNPP_1")->isHidden());
    // Back to the listed years: the boxes come back with their texts.
    on<QLineEdit>("TxtYRefNPP_1")->setText(QStringLiteral("2037"));
    on<QCheckBox>("ChkRefurAllYr")->click();
    EXPECT_FALSE(on("TxtYRefNPP_1")->isHidden());
    EXPECT_EQ(on<QLineEdit>("TxtYRefNPP_1")->text(), "2037");
    model().stored.Chronology = true;
    press("cmdAdd");
    EXPECT_EQ(on<QLineEdit>("TxtNRefNPP")->text(), "2");
    EXPECT_EQ(sch()->refurbFrame()->yearBoxCount(), 2);
    EXPECT_FALSE(model().stored.Chronology);
    press("cmdRemove");
    press("cmdRemove");
    press("cmdRemove");
    EXPECT_EQ(on<QLineEdit>("TxtNRefNPP")->text(), "0");
    EXPECT_EQ(heightTw(sch()->refurbFrame()), 1080);
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
}

// Two refurbishments in an operation of three years are as many as "every
// year" stores, but only 2036 and 2037 are its years (operation from 2035):
// 2036 and 2038 stay listed through a look and a store with nothing typed,
// the case's bytes and its estimate unchanged (electricity 0.30226 USD/kWh,
// the reported figure; ticked, the store made them 2036 and 2037 without a
// word, 0.31951). The every-year choice still stores 2036 and 2037, and that
// listing opens ticked.
TEST_F(TimeSchTest, ListedYearsAsManyAsEveryYearStayListedThroughALookAndAStore) {
    readCase([](CaseModel& m) {
        m.schedule.OperPeriod = 3;
        m.schedule.NRefurb = 0;
        ASSERT_TRUE(DeriveEventYears(m.schedule));
    });
    openSchedule();
    ASSERT_EQ(yearRow()[1], "2035");
    press("cmdAdd");
    press("cmdAdd");
    ASSERT_TRUE(on<QCheckBox>("ChkRefurAllYr")->isChecked()) << "reaching the count ticks the box";
    on<QCheckBox>("ChkRefurAllYr")->click();
    on<QLineEdit>("TxtYRefNPP_0")->setText(QStringLiteral("2036"));
    on<QLineEdit>("TxtYRefNPP_1")->setText(QStringLiteral("2038"));
    press("CmdStore_TSNPP");
    auto holds = [this](std::vector<int> listed) {
        for (const TimeSchedule* ts : {&model().schedule, &model()[Facility::NPP].ts, &model()[Facility::Z2IZ].ts,
                                       &model()[Facility::H2S].ts, &model()[Facility::H2T].ts}) {
            ASSERT_EQ(ts->NRefurb, static_cast<int>(listed.size()));
            for (int i = 1; i <= ts->NRefurb; ++i) EXPECT_EQ(ts->RefurbYears[i], listed[static_cast<std::size_t>(i - 1)]);
        }
    };
    holds({2036, 2038});
    press("CmdGoNext_0");
    estimateOnMainPage();
    const EnergyCostParts listed = model().results.ElecCost;
    EXPECT_NEAR(listed.Total, 0.30226f, 5e-6f) << "the reported figure for 2036 and 2038";
    const std::string bytes = WriteCaseBytes(model());

    // A look: the listing as stored, the box clear; a store changes nothing.
    prompter->clear();
    openSchedule();
    EXPECT_FALSE(on<QCheckBox>("ChkRefurAllYr")->isChecked());
    EXPECT_EQ(on<QLineEdit>("TxtNRefNPP")->text(), "2");
    EXPECT_EQ(on<QLineEdit>("TxtYRefNPP_0")->text(), "2036");
    EXPECT_EQ(on<QLineEdit>("TxtYRefNPP_1")->text(), "2038");
    EXPECT_FALSE(on("TxtYRefNPP_1")->isHidden());
    press("CmdStore_TSNPP");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    holds({2036, 2038});
    EXPECT_EQ(WriteCaseBytes(model()), bytes);
    press("CmdGoNext_0");
    estimateOnMainPage();
    EXPECT_EQ(model().results.ElecCost, listed);

    // The every-year choice: 2036 and 2037, which open ticked.
    openSchedule();
    on<QCheckBox>("ChkRefurAllYr")->click();
    press("CmdStore_TSNPP");
    holds({2036, 2037});
    press("CmdGoNext_0");
    estimateOnMainPage();
    EXPECT_NEAR(model().results.ElecCost.Total, 0.31951f, 5e-6f) << "the reported every-year figure";
    openSchedule();
    EXPECT_TRUE(on<QCheckBox>("ChkRefurAllYr")->isChecked());
    EXPECT_TRUE(on("TxtNRefNPP")->isHidden());
    EXPECT_EQ(heightTw(sch()->refurbFrame()), 1080);
}

TEST_F(TimeSchTest, AYearBoxRefusesTextThatIsNoYearAndTypingMarksTheScheduleNotStored) {
    readCase();
    openSchedule();
    QLineEdit* box = on<QLineEdit>("TxtYRefNPP_0");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("later"));
    EXPECT_FALSE(model().stored.Chronology);
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].title, "Invalid entry");
    EXPECT_EQ(box->text(), "2055");
}

// ---- the library files ----

class TimeSchLibraryTest : public TimeSchTest {
protected:
    // A new case of the NPP whose library entry is "Mine".
    void newCaseWithEntry(bool withFolder) {
        newCase();
        tick(Facility::NPP);
        state().libName(Facility::NPP) = "Mine";
        if (withFolder) std::filesystem::create_directories(folder());
        openSchedule();
    }
    std::string folder() const { return program.file("DataBase/NPP/Mine"); }
    std::string tsFile() const { return folder() + "/Mine_TSNPP.dbf"; }
    std::string fdFile() const { return folder() + "/Mine_FD.dbf"; }
};

TEST_F(TimeSchLibraryTest, UpdateAsksBeforeOverwritingAndNoLeavesBothFiles) {
    newCaseWithEntry(true);
    ASSERT_FALSE(on("CmdUpDB_TSNPP")->isHidden()) << "shown while a new case is built";
    writeBytes(tsFile(), "old schedule\r\n");
    writeBytes(fdFile(), "old data\r\n");
    prompter->queueAnswer(MsgAnswer::No);
    press("CmdUpDB_TSNPP");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text, "Database already exist.\r\n" + tsFile() + "\r\nDo you want to overwrite?");
    EXPECT_EQ(prompter->messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(prompter->messages[0].icon, MsgIcon::Warning);
    EXPECT_EQ(readBytes(tsFile()), "old schedule\r\n");
    EXPECT_EQ(readBytes(fdFile()), "old data\r\n");
    EXPECT_FALSE(model().stored[Facility::NPP].TimeSch);

    prompter->clear();
    prompter->queueAnswer(MsgAnswer::Yes);
    typeIntoCell(periods(), 2, 1, QStringLiteral("45"));
    const bool chronology = model().stored.Chronology;
    press("CmdUpDB_TSNPP");
    EXPECT_EQ(model()[Facility::NPP].ts.OperPeriod, 45);
    EXPECT_TRUE(model().stored[Facility::NPP].TimeSch);
    EXPECT_EQ(model().stored.Chronology, chronology) << "the case-wide schedule is not captured";
    SectionWriter ts, fd;
    WriteTimeSchSection(ts, model(), Facility::NPP);
    WriteFacilityDataSection(fd, model(), Facility::NPP);
    EXPECT_EQ(readBytes(tsFile()), ts.bytes());
    EXPECT_EQ(readBytes(fdFile()), fd.bytes());
}

TEST_F(TimeSchLibraryTest, AFailedWriteSaysSoAndARefusedNameTouchesNothing) {
    newCaseWithEntry(false);
    // The main page made the entry's folder when it was left; without it
    // the files cannot be written.
    std::filesystem::remove_all(folder());
    press("CmdUpDB_TSNPP");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].text.rfind("The file could not be written:", 0), 0u) << prompter->messages[0].text;
    EXPECT_FALSE(std::filesystem::exists(tsFile()));

    prompter->clear();
    state().libName(Facility::NPP) = "../Mine";
    press("CmdUpDB_TSNPP");
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].title, "Invalid name");
    EXPECT_FALSE(std::filesystem::exists(program.file("DataBase/Mine")));
}

// ---- the hidden panels ----

TEST_F(TimeSchTest, TheHiddenHydrogenPanelsKeepTheirOwnSchedulesAndLimits) {
    readCase();
    openSchedule();
    for (Facility f : kAllFacilities) model().stored[f].TimeSch = true;
    for (int i = 0; i < 12; ++i) press("cmdAddZ2IZ");
    EXPECT_EQ(on<QLineEdit>("TxtNRefZ2IZ")->text(), "10");
    EXPECT_EQ(on<QLineEdit>("TxtYRefZ2IZ_9")->parentWidget()->objectName(), "FrameTRH2GP");
    EXPECT_FALSE(model().stored[Facility::Z2IZ].TimeSch) << "marked not stored, also at the limit";
    EXPECT_TRUE(model().stored.Chronology);
    EXPECT_TRUE(prompter->messages.empty());

    // Its store reads cells its grids do not have: ten warnings, then the
    // years its boxes hold, into its own schedule only.
    for (int i = 0; i < 10; ++i) on<QLineEdit>(arrayName(QStringLiteral("TxtYRefZ2IZ"), i))->setText(QStringLiteral("2040"));
    const TimeSchedule h2t = model()[Facility::H2T].ts;
    const TimeSchedule cw = model().schedule;
    press("CmdStore_TSH2GP");
    EXPECT_EQ(prompter->messages.size(), 10u);
    EXPECT_EQ(model()[Facility::Z2IZ].ts.NRefurb, 10);
    EXPECT_EQ(model()[Facility::Z2IZ].ts.RefurbYears[10], 2040);
    EXPECT_EQ(model()[Facility::Z2IZ].ts.OperPeriod, 0);
    EXPECT_EQ(model()[Facility::H2T].ts, h2t);
    EXPECT_EQ(model().schedule, cw);
}

// ---- small displays ----

TEST_F(TimeSchTest, ALowDisplayGetsTheVerticalBarThatShiftsByHalfTheScreenHeight) {
    start({1280, 720});
    clearRecords();
    readCase();
    openSchedule();
    QScrollBar* v = on<QScrollBar>("VScroll1");
    EXPECT_FALSE(v->isHidden());
    EXPECT_TRUE(on("HScroll1")->isHidden());
    QWidget* frame = on("FrameTPNPP");
    const int top = frame->y();
    v->setValue(1);
    EXPECT_EQ(frame->y(), top - sch()->height() / 2);
    v->setValue(0);
    EXPECT_EQ(frame->y(), top);
    EXPECT_EQ(sch()->refurbFrame()->y() * kTwipsPerPixel, 3480) << "back where loading put it";
}

// On a narrow, low display both bars show; the horizontal one stands 540
// twips (36 pixels) above the screen's bottom edge, and the vertical one
// ends 540 twips above the horizontal one's top.
TEST_F(TimeSchTest, TheBarsOfASmallDisplayKeepTheirMarginsToTheScreensEdges) {
    start({800, 600});
    clearRecords();
    readCase();
    openSchedule();
    const QWidget* h = on("HScroll1");
    const QWidget* v = on("VScroll1");
    ASSERT_FALSE(h->isHidden());
    ASSERT_FALSE(v->isHidden());
    EXPECT_EQ(h->geometry().bottom() + 1, sch()->height() - 540 / kTwipsPerPixel);
    EXPECT_EQ(v->geometry().bottom() + 1, sch()->height() - h->height() - 540 / kTwipsPerPixel);
    EXPECT_EQ(v->geometry().right() + 1, sch()->width() - 120 / kTwipsPerPixel);
}

// ---- end to end ----

TEST_F(TimeSchTest, ALongerOperationStoredHereMovesTheEstimateAsTheLongerPeriodSays) {
    auto estimate = [this] {
        prompter->clear();
        find<QPushButton>(QStringLiteral("CmdQuickEst"))->click();
        settle();
        return model().results.ElecCost;
    };
    // The case with a 50-year operation written into its file: what the
    // estimate must give once the screen has stored the same change. Reading
    // a capital cost sets the repayment of borrowing to the operating period;
    // the schedule's store leaves it at the 40 years it was read with.
    readCase([](CaseModel& m) {
        m.schedule.OperPeriod = 50;
        ASSERT_TRUE(DeriveEventYears(m.schedule));
    });
    model()[Facility::NPP].fin.BorrowRepayYrs = 40;
    const EnergyCostParts expected = estimate();
    ASSERT_GT(expected.Total, 0) << ::testing::PrintToString(prompter->texts());
    leaveToStart();

    readCase();
    const EnergyCostParts before = estimate();
    openSchedule();
    typeIntoCell(periods(), 2, 1, QStringLiteral("50"));
    EXPECT_EQ(yearRow()[2], "2084");
    press("CmdStore_TSNPP");
    press("CmdGoNext_0");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("TxtTPOp"))->text(), "50");
    const EnergyCostParts after = estimate();
    EXPECT_FLOAT_EQ(after.Total, expected.Total);
    EXPECT_FLOAT_EQ(after.Debt, expected.Debt);
    // Ten more years of output carry the same plant: its capital costs less
    // per kWh, and so does the whole.
    EXPECT_LT(after.Debt + after.Equity, before.Debt + before.Equity);
    EXPECT_LT(after.Total, before.Total);
}

// The generation plant alone of calc/hand_case.h at a discount rate of 10 %
// and no inflation, so real and nominal rates agree (a case file holds no
// choice between them; d = 1 / 1.1, H = 900,000 kg a year), its operation
// lengthened here from 2 to 10 years:
//   N = 2:  PV_H = 900,000 x (1 + 1/1.1) = 900,000 x 21/11 = 1,718,181.8 kg;
//           equity 9,000,000 x 1.1 / PV_H = 121/21 = 5.7619048; O&M 0.5;
//           decommissioning 900,000 / 1.21 / PV_H = 1/2.31 = 0.4329004.
//   N = 10: 1 + d + ... + d^9 = (1 - 1.1^-10) x 11 = 6.7590238,
//           PV_H = 6,083,121.4 kg; equity 9,900,000 / PV_H = 1.6274539;
//           O&M 0.5 (the main page spreads 5 % of the capital over every
//           operating year); decommissioning 900,000 x 1.1^-10 / PV_H
//           = 346,988.96 / PV_H = 0.0570413.
TEST_F(TimeSchTest, ALongerOperationStoredHereGivesTheHandWorkedCostsAndShowsOnTheMainPage) {
    readCaseModel(*plantAwayByHand(0.10f, 0.0f, 1, 2));
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("TxtTPOp"))->text(), "2");
    estimateOnMainPage();
    expectGenerationCostByHand(5.7619048f, 0.5f, 0.4329004f);

    openSchedule();
    typeIntoCell(periods(), 2, 1, QStringLiteral("10"));
    EXPECT_EQ(yearRow(), (Years{"2030", "2031", "2040", "2041", "2041"}));
    press("CmdStore_TSNPP");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    press("CmdGoNext_0");
    ASSERT_NE(page(), nullptr) << currentForm();
    EXPECT_EQ(find<QLineEdit>(QStringLiteral("TxtTPOp"))->text(), "10");
    estimateOnMainPage();
    EXPECT_EQ(model()[Facility::Z2IZ].ts.OperPeriod, 10);
    expectGenerationCostByHand(1.6274539f, 0.5f, 0.0570413f);
}

}  // namespace
}  // namespace ovix::test
