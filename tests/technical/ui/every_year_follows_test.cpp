// The every-year refurbishment choice is the user's: made by ticking the
// box and storing, or recognised in its years when a case is read or its
// schedule opened, and dropped by a store with the box clear. While held,
// it follows a change of the operation on every road: the main page's
// period boxes, the time-schedule screen and a library load, which takes
// the page's periods. The shipped NPP-only sample starts construction in
// 2030 with 5 years of construction and 40 of operation: operation
// 2035-2074, so "every year" is 2036..2074, 39 years.
//   construction 6: operation 2036-2075, every year 2037..2075 (39 years);
//   operation 45:   operation 2035-2079, every year 2036..2079 (44 years);
//   operation 2:    operation 2035-2036, every year 2036 alone.
// A listing the user gave stays as typed through any period change. The
// case that followed estimates as the case with every year chosen again,
// and a look at the schedule then opens ticked and changes no byte of the
// case.

#include <QCheckBox>

#include "files/case_file.h"
#include "model/case_inputs.h"
#include "model/schedule_rules.h"
#include "time_sch_fixture.h"

namespace ovix::test {
namespace {

class EveryYearTest : public TimeSchTest {
protected:
    // The five schedules (case-wide and the four facilities') list `years`.
    void expectListed(const std::vector<int>& years) {
        const CaseModel& m = model();
        for (const TimeSchedule* ts : {&m.schedule, &m[Facility::NPP].ts, &m[Facility::Z2IZ].ts,
                                       &m[Facility::H2S].ts, &m[Facility::H2T].ts})
            EXPECT_EQ(ListedRefurbishments(*ts), years);
    }
    // `count` refurbishments from `first` on, one a year.
    static std::vector<int> yearsFrom(int first, int count) {
        std::vector<int> years;
        for (int i = 0; i < count; ++i) years.push_back(first + i);
        return years;
    }
    // The every-year choice made on the screen as the user makes it (the
    // box ticked when it is clear) and stored, then back to the main page.
    void chooseEveryYear() {
        openSchedule();
        auto* box = on<QCheckBox>("ChkRefurAllYr");
        if (!box->isChecked()) box->click();
        press("CmdStore_TSNPP");
        press("CmdGoNext_0");
        ASSERT_NE(page(), nullptr);
    }
    // Types a year into a refurbishment year box as the user does.
    void typeYear(int box, const QString& year) {
        QLineEdit* b = on<QLineEdit>(QStringLiteral("TxtYRefNPP_%1").arg(box));
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, year);
        settle();
    }
    // Back to the start-up screen, the changed case not stored.
    void leave() {
        prompter->queueAnswer(MsgAnswer::No);
        leaveToStart();
        prompter->clear();
        ASSERT_NE(splash(), nullptr);
    }
    // "Estimate hydrogen cost" on the main page: the NPP's run completes
    // (and the run says that no hydrogen plant is given).
    RunResults estimateNPP() {
        estimateOnMainPage();
        const std::vector<std::string> said = prompter->texts();
        EXPECT_EQ(said.empty() ? std::string() : said.front(), "Nuclear Power Plant seamless completed");
        prompter->clear();
        return model().results;
    }
    // A look at the schedule: it opens ticked, and going back, or a store
    // with nothing typed, changes no byte of the case.
    void expectALookChangesNothing() {
        const std::string bytes = WriteCaseBytes(model());
        prompter->clear();
        openSchedule();
        EXPECT_TRUE(on<QCheckBox>("ChkRefurAllYr")->isChecked());
        EXPECT_TRUE(on("TxtNRefNPP")->isHidden());
        press("CmdGoNext_0");
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(WriteCaseBytes(model()), bytes);
        openSchedule();
        press("CmdStore_TSNPP");
        press("CmdGoNext_0");
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(WriteCaseBytes(model()), bytes);
    }
};

// Construction 5 -> 6 on the main page, then operation 40 -> 45: each
// time the years are the new operation's every-year years, the estimate is
// the one of every year chosen again (electricity 0.105853 and 0.103063
// USD/kWh, the tester's figures), and a look changes nothing.
TEST_F(EveryYearTest, ThePeriodsOfTheMainPageMoveTheEveryYearYears) {
    struct Change {
        const char* construction;
        const char* operating;
        int first, count;
        float elec;
    };
    for (const Change& c : {Change{"6", "40", 2037, 39, 0.105853f}, Change{"5", "45", 2036, 44, 0.103063f}}) {
        SCOPED_TRACE(std::string(c.construction) + " / " + c.operating);
        readCase();
        chooseEveryYear();
        expectListed(yearsFrom(2036, 39));
        enterInto("TxtTPConst", c.construction);
        enterInto("TxtTPOp", c.operating);
        const RunResults followed = estimateNPP();
        expectListed(yearsFrom(c.first, c.count));
        EXPECT_EQ(model().schedule.NRefurb, c.count);
        EXPECT_NEAR(followed.ElecCost.Total, c.elec, 5e-6f);
        expectALookChangesNothing();
        const std::string bytes = WriteCaseBytes(model());
        leave();

        // The same change with every year chosen again after it.
        readCase();
        enterInto("TxtTPConst", c.construction);
        enterInto("TxtTPOp", c.operating);
        chooseEveryYear();
        EXPECT_EQ(estimateNPP(), followed);
        EXPECT_EQ(WriteCaseBytes(model()), bytes);
        leave();
    }
}

// Two listed years, not the every-year set, are kept through the same
// change, and the schedule opens on them as listed.
TEST_F(EveryYearTest, OtherListedYearsStayAsTyped) {
    readCase([](CaseModel& m) {
        m.schedule.NRefurb = 2;
        m.schedule.RefurbYears[1] = 2045;
        m.schedule.RefurbYears[2] = 2060;
    });
    enterInto("TxtTPConst", "6");
    estimateNPP();
    EXPECT_EQ(model().schedule.StartOpYr, 2036);
    expectListed({2045, 2060});
    openSchedule();
    EXPECT_FALSE(on<QCheckBox>("ChkRefurAllYr")->isChecked());
    EXPECT_EQ(on<QLineEdit>("TxtNRefNPP")->text(), "2");
    EXPECT_EQ(on<QLineEdit>("TxtYRefNPP_0")->text(), "2045");
    EXPECT_EQ(on<QLineEdit>("TxtYRefNPP_1")->text(), "2060");
}

// The operating period changed on the screen itself: stored with the box
// ticked as it opens, the years follow the operation typed; stored with
// the box cleared, the every-year years listed as the frame then shows them
// stay as they are.
TEST_F(EveryYearTest, TheOperatingPeriodOfTheScheduleMovesTheEveryYearYears) {
    readCase();
    chooseEveryYear();
    openSchedule();
    ASSERT_TRUE(on<QCheckBox>("ChkRefurAllYr")->isChecked());
    typeIntoCell(periods(), 2, 1, QStringLiteral("45"));
    press("CmdStore_TSNPP");
    expectListed(yearsFrom(2036, 44));
    press("CmdGoNext_0");
    const RunResults ticked = estimateNPP();
    EXPECT_NEAR(ticked.ElecCost.Total, 0.103063f, 5e-6f);
    leave();

    // Cleared, the choice is dropped: the years listed stay as the boxes
    // show them through the operation typed, and the frame shows them.
    readCase();
    chooseEveryYear();
    openSchedule();
    on<QCheckBox>("ChkRefurAllYr")->click();
    ASSERT_EQ(on<QLineEdit>("TxtNRefNPP")->text(), "39");
    ASSERT_EQ(on<QLineEdit>("TxtYRefNPP_38")->text(), "2074");
    typeIntoCell(periods(), 2, 1, QStringLiteral("45"));
    press("CmdStore_TSNPP");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    expectListed(yearsFrom(2036, 39));
    EXPECT_FALSE(model().schedule.EveryYearChosen);
    EXPECT_EQ(model().schedule.OperPeriod, 45);
    EXPECT_EQ(on<QLineEdit>("TxtNRefNPP")->text(), "39");
    EXPECT_EQ(sch()->refurbFrame()->yearBoxCount(), 39);
    EXPECT_FALSE(on("TxtYRefNPP_38")->isHidden());
}

// Every year ticked and stored, construction 5 -> 6 on the screen and
// stored again (the case holds 2037..2075), then the box cleared: the
// boxes show the years the case holds, not the years the screen opened
// with, and a store with nothing typed keeps them. The case estimates as
// construction 6 with every year chosen again (electricity 0.105853
// USD/kWh, the tester's figure), byte for byte.
TEST_F(EveryYearTest, ClearingTheBoxShowsTheYearsTheCaseHolds) {
    readCase();
    openSchedule();
    on<QCheckBox>("ChkRefurAllYr")->click();
    press("CmdStore_TSNPP");
    expectListed(yearsFrom(2036, 39));
    typeIntoCell(periods(), 1, 1, QStringLiteral("6"));
    press("CmdStore_TSNPP");
    expectListed(yearsFrom(2037, 39));
    on<QCheckBox>("ChkRefurAllYr")->click();
    ASSERT_EQ(on<QLineEdit>("TxtNRefNPP")->text(), "39");
    EXPECT_EQ(on<QLineEdit>("TxtYRefNPP_0")->text(), "2037");
    EXPECT_EQ(on<QLineEdit>("TxtYRefNPP_38")->text(), "2075");
    EXPECT_FALSE(on("TxtYRefNPP_38")->isHidden());
    press("CmdStore_TSNPP");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    expectListed(yearsFrom(2037, 39));
    press("CmdGoNext_0");
    const RunResults cleared = estimateNPP();
    EXPECT_NEAR(cleared.ElecCost.Total, 0.105853f, 5e-6f);
    const std::string bytes = WriteCaseBytes(model());
    // Those years are every year of the new operation: a look recognises
    // the choice in them, and the case is still the one estimated.
    EXPECT_FALSE(model().schedule.EveryYearChosen);
    auto estimated = std::make_unique<CaseModel>(model());
    KeepCaseInputs(*estimated);
    openSchedule();
    EXPECT_TRUE(on<QCheckBox>("ChkRefurAllYr")->isChecked());
    press("CmdGoNext_0");
    EXPECT_TRUE(model().schedule.EveryYearChosen);
    auto now = std::make_unique<CaseModel>(model());
    KeepCaseInputs(*now);
    EXPECT_TRUE(*now == *estimated);
    EXPECT_EQ(WriteCaseBytes(model()), bytes);
    leave();

    readCase();
    enterInto("TxtTPConst", "6");
    chooseEveryYear();
    EXPECT_EQ(estimateNPP(), cleared);
    EXPECT_EQ(WriteCaseBytes(model()), bytes);
}

// One refurbishment typed in 2036 and stored, every year clear; operation 2
// on the main page, estimate, then 40 again, estimate. At 2 years the one
// year is every year of the operation, but it was typed, so it stays one
// year at 2 and back at 40, and the case estimates as the case read from a
// file that holds that one year at 40 years (electricity 0.053213 USD/kWh,
// the tester's figure from before the fault; 39 years gave 0.104968).
TEST_F(EveryYearTest, ATypedYearThatFitsAShortOperationStaysThroughItsPeriods) {
    readCase([](CaseModel& m) { m.schedule.RefurbYears[1] = 2036; });
    const RunResults fromFile = estimateNPP();
    EXPECT_NEAR(fromFile.ElecCost.Total, 0.053213f, 5e-6f);
    const std::string fileBytes = WriteCaseBytes(model());
    leave();

    readCase();
    openSchedule();
    ASSERT_EQ(on<QLineEdit>("TxtYRefNPP_0")->text(), "2055");
    typeYear(0, QStringLiteral("2036"));
    press("CmdStore_TSNPP");
    expectListed({2036});
    press("CmdGoNext_0");
    enterInto("TxtTPOp", "2");
    estimateOnMainPage();
    prompter->clear();
    EXPECT_EQ(model().schedule.OperPeriod, 2);
    expectListed({2036});
    enterInto("TxtTPOp", "40");
    EXPECT_EQ(estimateNPP(), fromFile);
    expectListed({2036});
    EXPECT_EQ(WriteCaseBytes(model()), fileBytes);
}

// Which roads leave the case holding the choice, told by construction
// 5 -> 6 on the main page (taken as the page is left for the schedule):
// a choice held moves 2036..2074 to 2037..2075, and the schedule opens
// ticked; any other listing stays as it was stored, and opens listed.
TEST_F(EveryYearTest, OnlyAChoiceTheCaseHoldsFollowsTheMainPagesPeriods) {
    const auto everyYearRead = [](CaseModel& m) {
        m.schedule.NRefurb = 39;
        for (int i = 1; i <= 39; ++i) m.schedule.RefurbYears[i] = 2035 + i;
    };
    const auto leaveUnstored = [this] {
        prompter->queueAnswer(MsgAnswer::No);
        press("CmdGoNext_0");
        EXPECT_TRUE(prompter->allAnswersUsed()) << "leaving asked to store";
        prompter->clear();
    };
    const auto clickBox = [this] { on<QCheckBox>("ChkRefurAllYr")->click(); };
    std::vector<int> typed2040 = yearsFrom(2036, 39);
    typed2040[0] = 2040;
    struct Road {
        const char* what;
        bool everyYearFile;                 // else the sample: one year, 2055
        std::function<void()> onSchedule;   // empty: the schedule not opened
        std::vector<int> after;
        bool ticked;
    };
    const std::vector<Road> roads = {
        {"read with its years", true, {}, yearsFrom(2037, 39), true},
        {"read, then looked at", true, [this] { press("CmdGoNext_0"); }, yearsFrom(2037, 39), true},
        {"box cleared and stored", true,
         [&] {
             clickBox();
             press("CmdStore_TSNPP");
             press("CmdGoNext_0");
         },
         yearsFrom(2036, 39), false},
        {"a year typed and stored", true,
         [&] {
             clickBox();
             typeYear(0, QStringLiteral("2040"));
             press("CmdStore_TSNPP");
             press("CmdGoNext_0");
         },
         typed2040, false},
        {"box cleared, not stored", true,
         [&] {
             clickBox();
             leaveUnstored();
         },
         yearsFrom(2037, 39), true},
        {"box ticked and stored", false,
         [&] {
             clickBox();
             press("CmdStore_TSNPP");
             press("CmdGoNext_0");
         },
         yearsFrom(2037, 39), true},
        {"box ticked, not stored", false,
         [&] {
             clickBox();
             leaveUnstored();
         },
         {2055}, false},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.what);
        if (r.everyYearFile)
            readCase(everyYearRead);
        else
            readCase();
        if (r.onSchedule) {
            openSchedule();
            r.onSchedule();
            ASSERT_NE(page(), nullptr);
        }
        enterInto("TxtTPConst", "6");
        openSchedule();
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(model().schedule.StartOpYr, 2036);
        expectListed(r.after);
        EXPECT_EQ(on<QCheckBox>("ChkRefurAllYr")->isChecked(), r.ticked);
        // A schedule left unstored is asked about again.
        if (!model().stored.Chronology) prompter->queueAnswer(MsgAnswer::No);
        press("CmdGoNext_0");
        leave();
    }
}

// A new case from the shipped library: every year chosen, operation 45
// typed on the main page and the NPP read from its library entry, which
// takes the page's periods. The NPP's schedule, which the load copies from
// the case's, lists the new every-year years, and the estimate is the one
// of every year chosen after the load.
TEST_F(EveryYearTest, ALibraryLoadTakingNewPeriodsMovesTheEveryYearYears) {
    copyShippedLibrary();
    auto loadAtFortyFive = [this](bool everyYearFirst) {
        newCase();
        tick(Facility::NPP);
        if (everyYearFirst) chooseEveryYear();
        enterInto("TxtTPOp", "45");
        prompter->clear();
        loadShippedEntry(Facility::NPP);
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        if (!everyYearFirst) chooseEveryYear();
        expectListed(yearsFrom(2036, 44));
        EXPECT_EQ(model()[Facility::NPP].ts.OperPeriod, 45);
        const RunResults results = estimateNPP();
        const std::string bytes = WriteCaseBytes(model());
        leave();
        return std::pair{results, bytes};
    };
    const auto followed = loadAtFortyFive(true);
    const auto chosenAgain = loadAtFortyFive(false);
    EXPECT_EQ(followed.first, chosenAgain.first);
    EXPECT_EQ(followed.second, chosenAgain.second);
}

}  // namespace
}  // namespace ovix::test
