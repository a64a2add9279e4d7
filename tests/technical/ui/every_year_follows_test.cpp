// The every-year refurbishment choice follows a change of the operation on
// every road: the main page's period boxes, the time-schedule screen
// and a library load, which takes the page's periods. The shipped NPP-only
// sample starts construction in 2030 with 5 years of construction and 40 of
// operation: operation 2035-2074, so "every year" is 2036..2074, 39 years.
//   construction 6: operation 2036-2075, every year 2037..2075 (39 years);
//   operation 45:   operation 2035-2079, every year 2036..2079 (44 years).
// Any other listing stays as typed. The case that followed estimates as the
// case with every year chosen again, and a look at the schedule then opens
// ticked and changes no byte of the case.

#include <QCheckBox>

#include "files/case_file.h"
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
// ticked as it opens, or with the box cleared and the every-year years
// left listed as they were, the years follow the operation typed, the
// cleared frame then shows them, and both estimate alike.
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
    const std::string bytes = WriteCaseBytes(model());
    leave();

    readCase();
    chooseEveryYear();
    openSchedule();
    on<QCheckBox>("ChkRefurAllYr")->click();
    ASSERT_EQ(on<QLineEdit>("TxtNRefNPP")->text(), "39");
    ASSERT_EQ(on<QLineEdit>("TxtYRefNPP_38")->text(), "2074");
    typeIntoCell(periods(), 2, 1, QStringLiteral("45"));
    press("CmdStore_TSNPP");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    expectListed(yearsFrom(2036, 44));
    EXPECT_EQ(on<QLineEdit>("TxtNRefNPP")->text(), "44");
    EXPECT_EQ(sch()->refurbFrame()->yearBoxCount(), 44);
    EXPECT_EQ(on<QLineEdit>("TxtYRefNPP_43")->text(), "2079");
    EXPECT_FALSE(on("TxtYRefNPP_43")->isHidden());
    // Stored again with nothing typed: the same case.
    press("CmdStore_TSNPP");
    EXPECT_EQ(WriteCaseBytes(model()), bytes);
    press("CmdGoNext_0");
    EXPECT_EQ(estimateNPP(), ticked);
    expectALookChangesNothing();

    // Back to 40 years on the cleared screen: back to 2036..2074.
    openSchedule();
    on<QCheckBox>("ChkRefurAllYr")->click();
    typeIntoCell(periods(), 2, 1, QStringLiteral("40"));
    press("CmdStore_TSNPP");
    expectListed(yearsFrom(2036, 39));
    EXPECT_EQ(sch()->refurbFrame()->yearBoxCount(), 39);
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
