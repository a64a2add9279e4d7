// The time schedule's pure routines: event years from the start year and the
// periods, the refurbishment frame's sizes, and the captures into the
// case-wide and facility schedules with their warnings and refusals.

#include <memory>

#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "technical/time_sch_capture.h"

namespace ovix::test {
namespace {

// Start 2030, construction 5, operation 40, cooling 5, decommissioning 10.
ScheduleTexts sampleTexts() {
    ScheduleTexts t;
    t.years = {"2030", "2035", "2074", "2080", "2089"};
    t.periods = {"5", "40", "5", "10", "5", "6", "7"};
    t.count = "3";
    t.refurbYears = {"2045", "2055", "2065"};
    return t;
}

TEST(TimeSchCaptureTest, EventYearsFollowTheStartYearAndPeriods) {
    // 2030 + 5 = 2035; + 40 - 1 = 2074; 2074 + 5 + 1 = 2080; 2080 + 10 - 1 = 2089.
    EXPECT_EQ(DerivedEventYearTexts(2030, 5, 40, 5, 10), (std::array<std::string, 4>{"2035", "2074", "2080", "2089"}));
    // Construction 6: every later year one on.
    EXPECT_EQ(DerivedEventYearTexts(2030, 6, 40, 5, 10), (std::array<std::string, 4>{"2036", "2075", "2081", "2090"}));
    EXPECT_EQ(EffectiveStartYear(0, 2024), 2024);
    EXPECT_EQ(EffectiveStartYear(2031, 2024), 2031);
}

TEST(TimeSchCaptureTest, RefurbishmentFrameHeightsAndBoxPlaces) {
    struct Row {
        int count;
        bool everyYear;
        int height;
    };
    for (const Row& r : {Row{0, false, 1080}, Row{3, false, 1515}, Row{5, false, 1515}, Row{6, false, 1950},
                         Row{10, false, 1950}, Row{11, false, 2385}, Row{39, true, 1080}})
        EXPECT_EQ(RefurbFrameHeightTw(r.count, r.everyYear), r.height) << r.count;
    // The sixth box stands under the first.
    EXPECT_EQ(YearBoxLeftTw(5), 2280);
    EXPECT_EQ(YearBoxTopTw(5), 1515);
    // Each box as wide as the longest year it takes (1095 twips, not 855),
    // 60 twips apart.
    EXPECT_EQ(YearBoxLeftTw(4), 2280 + 4 * 1155);
    EXPECT_EQ(MaxRefurbCount(40), 39);
    EXPECT_EQ(MaxRefurbCount(0), 0);
    EXPECT_EQ(MaxRefurbCount(500), 100);
}

// "Every year" of an operation of 3 years from 2035 is 2036 and 2037, in
// that order; of 1 year, no refurbishment at all.
TEST(TimeSchCaptureTest, EveryYearIsRecognisedOnlyInItsOwnYears) {
    struct Row {
        std::vector<int> years;
        std::int32_t startOpYr, operPeriod;
        bool everyYear;
    };
    const Row rows[] = {
        {{2036, 2037}, 2035, 3, true},
        {{2036, 2038}, 2035, 3, false},  // as many, other years
        {{2037, 2036}, 2035, 3, false},  // its years in another order
        {{2036}, 2035, 3, false},        // fewer
        {{2036, 2037}, 2035, 4, false},  // fewer than a longer operation's
        {{2036, 2037}, 2036, 3, false},  // a later start
        {{}, 2035, 1, true},
        {{}, 2035, 0, false},
        {{2147483647}, 2147483646, 2, true},  // the last year a year field holds
    };
    for (const Row& r : rows)
        EXPECT_EQ(ListsEveryYear(r.years, r.startOpYr, r.operPeriod), r.everyYear)
            << ::testing::PrintToString(r.years) << " from " << r.startOpYr << ", " << r.operPeriod << " years";
}

TEST(TimeSchCaptureTest, StoreWritesTheCaseWideScheduleAndEveryFacilityCopy) {
    auto m = std::make_unique<CaseModel>();
    ScriptedPrompter p;
    m->schedule.SpentFuelCoolPeriod = 1;
    for (Facility f : kAllFacilities) m->stored[f].TimeSch = false;
    ASSERT_TRUE(StoreTimeSchFormNPP(sampleTexts(), *m, p));
    EXPECT_TRUE(p.messages.empty());
    EXPECT_TRUE(m->stored.Chronology);
    const std::array<std::pair<const char*, const TimeSchedule*>, 5> schedules{
        {{"case", &m->schedule},
         {"NPP", &(*m)[Facility::NPP].ts},
         {"Z2IZ", &(*m)[Facility::Z2IZ].ts},
         {"H2S", &(*m)[Facility::H2S].ts},
         {"H2T", &(*m)[Facility::H2T].ts}}};
    for (const auto& [name, schedule] : schedules) {
        SCOPED_TRACE(name);
        const TimeSchedule& ts = *schedule;
        EXPECT_EQ(ts.StartConstYr, 2030);
        EXPECT_EQ(ts.StartOpYr, 2035);
        EXPECT_EQ(ts.EndOpYr, 2074);
        EXPECT_EQ(ts.StartDecomYr, 2080);
        EXPECT_EQ(ts.SiteClosureYr, 2089);
        EXPECT_EQ(ts.ConstPeriod, 5);
        EXPECT_EQ(ts.OperPeriod, 40);
        EXPECT_EQ(ts.CoolBeforeDecomPeriod, 5);
        EXPECT_EQ(ts.DecomPeriod, 10);
        EXPECT_EQ(ts.RefurbPeriod, 5);
        EXPECT_EQ(ts.NRefurb, 3);
        EXPECT_EQ(ts.RefurbYears[3], 2065);
    }
    // The store sets the schedule's own flag; the facilities' are not touched.
    for (Facility f : kAllFacilities) EXPECT_FALSE(m->stored[f].TimeSch);
    EXPECT_EQ(m->schedule.SpentFuelCoolPeriod, 6);
    EXPECT_EQ(m->schedule.WasteCoolPeriod, 7);
    EXPECT_EQ((*m)[Facility::NPP].ts.WasteCoolPeriod, 7);
    EXPECT_EQ((*m)[Facility::H2S].ts.WasteCoolPeriod, 0) << "no back-end cooling for a hydrogen facility";
}

TEST(TimeSchCaptureTest, EveryYearGivesOneRefurbishmentInEachYearAfterTheFirst) {
    auto m = std::make_unique<CaseModel>();
    ScriptedPrompter p;
    ScheduleTexts t = sampleTexts();
    t.everyYear = true;
    t.count = "";  // not read, not warned about
    ASSERT_TRUE(StoreTimeSchFormNPP(t, *m, p));
    EXPECT_TRUE(p.messages.empty());
    for (const TimeSchedule* ts : {&m->schedule, &(*m)[Facility::NPP].ts, &(*m)[Facility::Z2IZ].ts,
                                   &(*m)[Facility::H2S].ts, &(*m)[Facility::H2T].ts}) {
        ASSERT_EQ(ts->NRefurb, 39);
        EXPECT_EQ(ts->RefurbYears[1], 2036);
        EXPECT_EQ(ts->RefurbYears[39], 2074);
    }
}

// The box is the choice the case holds from the store on. Ticked: the
// every-year years of the operation read (a start year moved to 2032,
// operation 2037-2076: 2038..2076; an operating period of 45, 2035-2079:
// 2036..2079). Clear: the years listed as typed, even the every-year years
// of the operation held before, and no choice held, so no later period
// change moves them. The facilities' schedules take the years, never the
// choice.
TEST(TimeSchCaptureTest, TheBoxStoresTheChoiceAndAClearBoxTheYearsAsTyped) {
    auto everyYearTexts = [](int first, int count) {
        ScheduleTexts t = sampleTexts();
        t.count = std::to_string(count);
        t.refurbYears.clear();
        for (int i = 0; i < count; ++i) t.refurbYears.push_back(std::to_string(first + i));
        return t;
    };
    const std::array<std::string, 5> startIn2032{"2032", "2037", "2076", "2082", "2091"};
    const std::array<std::string, 5> operation45{"2030", "2035", "2079", "2085", "2094"};
    struct C {
        std::array<std::string, 5> years;
        std::string operating;
        bool ticked;
        int listedCount;   // the years listed: 2036 on
        int first, count;  // the years stored
    };
    const C cases[] = {
        {startIn2032, "40", true, 39, 2038, 39}, {operation45, "45", true, 39, 2036, 44},
        {startIn2032, "40", false, 39, 2036, 39}, {operation45, "45", false, 39, 2036, 39},
        {operation45, "45", false, 38, 2036, 38},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.operating + " from " + c.years[0] + (c.ticked ? ", ticked" : ", clear") + ", " +
                     std::to_string(c.listedCount) + " listed");
        auto m = std::make_unique<CaseModel>();
        ScriptedPrompter p;
        ScheduleTexts chosen = sampleTexts();
        chosen.everyYear = true;
        ASSERT_TRUE(StoreTimeSchFormNPP(chosen, *m, p));
        ASSERT_TRUE(m->schedule.EveryYearChosen);
        ScheduleTexts t = everyYearTexts(2036, c.listedCount);
        t.years = c.years;
        t.periods[1] = c.operating;
        t.everyYear = c.ticked;
        ASSERT_TRUE(StoreTimeSchFormNPP(t, *m, p));
        EXPECT_TRUE(p.messages.empty());
        EXPECT_EQ(m->schedule.EveryYearChosen, c.ticked);
        for (const TimeSchedule* ts : {&m->schedule, &(*m)[Facility::NPP].ts, &(*m)[Facility::Z2IZ].ts,
                                       &(*m)[Facility::H2S].ts, &(*m)[Facility::H2T].ts}) {
            ASSERT_EQ(ts->NRefurb, c.count);
            EXPECT_EQ(ts->RefurbYears[1], c.first);
            EXPECT_EQ(ts->RefurbYears[c.count], c.first + c.count - 1);
        }
        for (Facility f : kAllFacilities) EXPECT_FALSE((*m)[f].ts.EveryYearChosen);
    }
}

TEST(TimeSchCaptureTest, EmptyTextsAreWarnedAboutInOrder) {
    auto m = std::make_unique<CaseModel>();
    ScriptedPrompter p;
    ScheduleTexts t = sampleTexts();
    t.periods[1] = "";     // operating period
    t.periods[0] = "2";
    t.periods[3] = "4.0";  // a whole number written with a point
    t.refurbYears[1] = "";
    ASSERT_TRUE(StoreTimeSchFormNPP(t, *m, p));
    ASSERT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(p.messages[0].text, "You have to enter following data:\r\rPlease enter \"operating period\".");
    EXPECT_EQ(p.messages[0].title, "Warning message");
    EXPECT_EQ(p.messages[1].text, "You have to enter following data:\r\rPlease enter \"refurbishment year\".");
    EXPECT_EQ(m->schedule.OperPeriod, 0);
    EXPECT_EQ(m->schedule.ConstPeriod, 2);
    EXPECT_EQ(m->schedule.DecomPeriod, 4);
    EXPECT_EQ(m->schedule.RefurbYears[2], 0);
    EXPECT_TRUE(m->stored.Chronology) << "the store goes on and sets its flag";
}

TEST(TimeSchCaptureTest, EntriesTheScheduleCannotHoldAreRefusedAndNothingIsStored) {
    struct Row {
        const char* what;
        void (*edit)(ScheduleTexts&);
        const char* text;
    };
    const Row rows[] = {
        {"construction above 10", [](ScheduleTexts& t) { t.periods[0] = "11"; },
         "Construction period should be less than or equal to 10."},
        {"operation beyond 100 - 5 - 10", [](ScheduleTexts& t) { t.periods[1] = "86"; },
         "Operating period should be less than or equal to  85"},
        {"count above the table", [](ScheduleTexts& t) { t.count = "101"; },
         "The number of refurbishments (101) is larger than the 100 the schedule can hold.\r\r"
         "The schedule is not stored."},
        {"a year that is no number", [](ScheduleTexts& t) { t.years[0] = "soon"; }, nullptr},
        {"a negative period", [](ScheduleTexts& t) { t.periods[2] = "-1"; }, nullptr},
        {"a year too large", [](ScheduleTexts& t) { t.years[4] = "1e12"; }, nullptr},
        // Whole years: a fraction is refused, not cut to a whole number.
        {"a construction period of 2.5", [](ScheduleTexts& t) { t.periods[0] = "2.5"; },
         "\"construction period\" takes whole numbers only (\"2.5\").\r\rPlease enter a whole number.\r\r"
         "The previous value is kept."},
        {"a refurbishment period of 2.5", [](ScheduleTexts& t) { t.periods[4] = "2.5"; }, nullptr},
        {"a start year of 2030.5", [](ScheduleTexts& t) { t.years[0] = "2030.5"; }, nullptr},
        {"a refurbishment year of 2040.5", [](ScheduleTexts& t) { t.refurbYears[0] = "2040.5"; }, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        auto m = std::make_unique<CaseModel>();
        m->schedule.OperPeriod = 30;
        m->stored.Chronology = false;
        ScriptedPrompter p;
        ScheduleTexts t = sampleTexts();
        r.edit(t);
        EXPECT_FALSE(StoreTimeSchFormNPP(t, *m, p));
        ASSERT_EQ(p.messages.size(), 1u);
        if (r.text) {
            EXPECT_EQ(p.messages[0].text, r.text);
        }
        EXPECT_EQ(m->schedule.OperPeriod, 30) << "previous values kept";
        EXPECT_EQ(m->schedule.StartConstYr, 0);
        EXPECT_EQ((*m)[Facility::H2T].ts.StartConstYr, 0);
        EXPECT_FALSE(m->stored.Chronology);
    }
}

TEST(TimeSchCaptureTest, TheLibraryVariantWritesTheNPPScheduleOnlyFromTheListedRefurbishments) {
    auto m = std::make_unique<CaseModel>();
    ScriptedPrompter p;
    m->stored.Chronology = false;
    ScheduleTexts t = sampleTexts();
    t.everyYear = true;  // the boxes are read all the same
    ASSERT_TRUE(StoreTimeSchFormNPPLib(t, *m, p));
    const TimeSchedule& npp = (*m)[Facility::NPP].ts;
    EXPECT_EQ(npp.SiteClosureYr, 2089);
    EXPECT_EQ(npp.WasteCoolPeriod, 7);
    EXPECT_EQ(npp.NRefurb, 3);
    EXPECT_EQ(npp.RefurbYears[2], 2055);
    EXPECT_TRUE(m->stored[Facility::NPP].TimeSch);
    EXPECT_FALSE(m->stored.Chronology);
    EXPECT_EQ(m->schedule, TimeSchedule{});
    EXPECT_EQ((*m)[Facility::Z2IZ].ts, TimeSchedule{});
}

TEST(TimeSchCaptureTest, AHydrogenPanelWritesItsOwnScheduleOnly) {
    auto m = std::make_unique<CaseModel>();
    ScriptedPrompter p;
    ScheduleTexts t = sampleTexts();
    t.periods.resize(5);
    ASSERT_TRUE(StoreTimeSchFormFacility(t, *m, Facility::H2T, p));
    EXPECT_EQ((*m)[Facility::H2T].ts.EndOpYr, 2074);
    EXPECT_EQ((*m)[Facility::H2T].ts.NRefurb, 3);
    EXPECT_TRUE(m->stored[Facility::H2T].TimeSch);
    EXPECT_EQ((*m)[Facility::Z2IZ].ts, TimeSchedule{});
    EXPECT_EQ(m->schedule, TimeSchedule{});
    EXPECT_FALSE(m->stored.Chronology);

    // Empty panels (the hidden grids have none of the cells read): ten
    // warnings, then the count and the year boxes as designed.
    ScriptedPrompter q;
    ScheduleTexts empty;
    empty.count = "0";
    ASSERT_TRUE(StoreTimeSchFormFacility(empty, *m, Facility::Z2IZ, q));
    EXPECT_EQ(q.messages.size(), 10u);
    EXPECT_EQ((*m)[Facility::Z2IZ].ts.NRefurb, 0);
}

}  // namespace
}  // namespace ovix::test
