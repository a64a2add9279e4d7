/*
 * Checks how a case's time schedule is written to text, read back and passed on to the facilities.
 * Most tests fill one model, write its section to bytes and read those bytes into a second, fresh
 * model, so a value found there must have come through the text. Others feed hand-made text that
 * is cut short or out of range, and check which fields had already changed when the reader
 * stopped. The rest cover the depreciation rule, the copy to one facility, the default file, and
 * the per-facility schedule and summary sections, whose items are compared in file order.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "common/temp_dir.h"
#include "files/section_test_util.h"
#include "files/chronology_section.h"
#include "files/cost_gen_section.h"

namespace ovix {
namespace {

// Gaps in the expected layouts are 14 minus the number of digits just written: 13 blanks after a
// one-digit number, 12 after 40, 10 after a year such as 2020. That count includes the blank
// closing one number and the sign place of the next.
std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Sets only the four periods and the start year. The event years keep their old values until
// DeriveEventYears or ReadChronologySection works them out, so a test that copies or writes event
// years must derive them first.
void setPeriods(TimeSchedule& ts, int cons, int oper, int cool, int decom, int start) {
    ts.ConstPeriod = cons;
    ts.OperPeriod = oper;
    ts.CoolBeforeDecomPeriod = cool;
    ts.DecomPeriod = decom;
    ts.StartConstYr = start;
}

// 5/40/5/10 years from 2020, back-end cooling 7 and 30, refurbishment
// period 2, refurbishments in 2040 and 2050.
void setWorkedExample(TimeSchedule& ts) {
    setPeriods(ts, 5, 40, 5, 10, 2020);
    ts.SpentFuelCoolPeriod = 7;
    ts.WasteCoolPeriod = 30;
    ts.RefurbPeriod = 2;
    ts.NRefurb = 2;
    // Refurbishment years are counted from index 1, so NRefurb = 2 means entries 1 and 2.
    ts.RefurbYears[1] = 2040;
    ts.RefurbYears[2] = 2050;
}

// Each call starts an empty writer, so the result holds this one section and two calls can be
// compared byte for byte.
std::string chronologyBytes(const CaseModel& m) {
    SectionWriter w;
    WriteChronologySection(w, m);
    return w.bytes();
}

// Construction 5, operation 40, cooling 5, decommissioning 10 from 2020:
// operation 2025..2064, decommissioning from 2070, site closure 2079.
TEST(ChronologySection, WorkedExampleYearsInEverySchedule) {
    auto src = std::make_unique<CaseModel>();
    setWorkedExample(src->schedule);

    auto m = std::make_unique<CaseModel>();
    // Reading into a second model proves that the event years were derived by the reader: the
    // source never had DeriveEventYears called on it, and the text carries only its periods and
    // start year.
    SectionReader r(chronologyBytes(*src));
    ASSERT_TRUE(ReadChronologySection(r, *m));
    EXPECT_TRUE(m->stored.Chronology);
    // The case's own schedule and each facility's copy must agree on the fields checked below. The
    // back-end cooling periods are left out of the loop because they differ by facility.
    std::vector<const TimeSchedule*> all{&m->schedule};
    for (Facility f : kAllFacilities) all.push_back(&(*m)[f].ts);
    for (const TimeSchedule* ts : all) {
        EXPECT_EQ(ts->StartConstYr, 2020);
        EXPECT_EQ(ts->StartOpYr, 2025);
        EXPECT_EQ(ts->EndOpYr, 2064);
        EXPECT_EQ(ts->StartDecomYr, 2070);
        EXPECT_EQ(ts->SiteClosureYr, 2079);
        EXPECT_EQ(ts->ConstPeriod, 5);
        EXPECT_EQ(ts->OperPeriod, 40);
        EXPECT_EQ(ts->CoolBeforeDecomPeriod, 5);
        EXPECT_EQ(ts->DecomPeriod, 10);
        EXPECT_EQ(ts->RefurbPeriod, 2);
        EXPECT_EQ(ts->NRefurb, 2);
        EXPECT_EQ(ts->RefurbYears[2], 2050);
    }
    EXPECT_EQ(m->schedule.WasteCoolPeriod, 30);
    EXPECT_EQ((*m)[Facility::NPP].ts.SpentFuelCoolPeriod, 7);
    EXPECT_EQ((*m)[Facility::NPP].ts.WasteCoolPeriod, 30);
    EXPECT_EQ((*m)[Facility::Z2IZ].ts.WasteCoolPeriod, 0);  // back-end periods belong to the NPP
    EXPECT_EQ(m->gen.DepPeriod, 20);  // 0 on entry; 40 years of operation give 20
}

// A number takes a blank before it (its sign's place) and one after it; the
// next item starts 14 columns after the previous one's sign place.
TEST(ChronologySection, Layout) {
    auto m = std::make_unique<CaseModel>();
    setWorkedExample(m->schedule);
    EXPECT_EQ(chronologyBytes(*m), " 5" + blanks(13) + "40" + blanks(12) + "5" + blanks(13) + "10 \r\n" +
                                       " 7" + blanks(13) + "30 \r\n" +
                                       " 2" + blanks(13) + "2 \r\n" +
                                       " 2040 \r\n 2050 \r\n 2020 \r\n");
    // Without refurbishments the start year follows line 3 directly.
    m->schedule.NRefurb = 0;
    EXPECT_EQ(chronologyBytes(*m), " 5" + blanks(13) + "40" + blanks(12) + "5" + blanks(13) + "10 \r\n" +
                                       " 7" + blanks(13) + "30 \r\n" +
                                       " 2" + blanks(13) + "0 \r\n" +
                                       " 2020 \r\n");
}

// A depreciation period from 1 up to the operating period is kept. Anything else is replaced from
// the operating period: up to 20 years gives that same number, and the cases then step at 40, 60,
// 80 and 100 years through 20, 25, 30, 35 and 40. So 8 against 7 years of operation becomes 7, and
// -3 against 50 becomes 25.
TEST(DepreciationRule, FromTheOperatingPeriod) {
    struct C { int dep, oper, expected; } cases[] = {
        {0, 60, 25}, {0, 20, 20}, {0, 101, 40},       // worked examples
        {30, 25, 20}, {15, 25, 15},                   // 30 exceeds 25; 15 stays
        {0, 21, 20}, {0, 40, 20}, {0, 41, 25}, {0, 61, 30}, {0, 80, 30},
        {0, 81, 35}, {0, 100, 35}, {0, 0, 0}, {0, 7, 7},
        {1, 7, 1}, {7, 7, 7}, {8, 7, 7}, {-3, 50, 25},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DepreciationPeriodFor(c.dep, c.oper), c.expected) << c.dep << " / " << c.oper;
}

TEST(ChronologySection, DepreciationPeriodSetOnlyWhenOutsideTheOperatingPeriod) {
    struct C { int dep, oper, expected; } cases[] = {{0, 40, 20}, {30, 25, 20}, {15, 25, 15}, {0, 60, 25}};
    for (const auto& c : cases) {
        auto src = std::make_unique<CaseModel>();
        setPeriods(src->schedule, 5, c.oper, 0, 0, 2020);
        auto m = std::make_unique<CaseModel>();
        // The depreciation period is not part of this section; the reader adjusts the value the
        // model already holds. It must therefore be set before the read: 15 survives 25 years of
        // operation, while 30 is replaced by 20.
        m->gen.DepPeriod = c.dep;
        SectionReader r(chronologyBytes(*src));
        ASSERT_TRUE(ReadChronologySection(r, *m));
        EXPECT_EQ(m->gen.DepPeriod, c.expected);
    }
}

// Periods that overrun the year tables are refused before anything changes:
// every schedule, the depreciation period and the flag stay as they were.
TEST(ChronologySection, PeriodsBeyondTheYearTablesAreAReadError) {
    // The cases fit two limits: construction at most 10 years, and operation, cooling and
    // decommissioning together at most 100. Thus 5/90/5/10 fails with 105, while 10/85/5/10 passes
    // with exactly 100. A negative period is refused even when the sum is small, as in 60 - 5 + 10
    // = 65.
    struct C { int cons, oper, cool, decom; bool ok; } cases[] = {
        {11, 40, 5, 10, false}, {5, 90, 5, 10, false}, {5, 100, 1, 0, false}, {0, 0, 0, 101, false},
        {-1, 40, 5, 10, false}, {5, 60, -5, 10, false},
        {10, 85, 5, 10, true}, {10, 100, 0, 0, true}, {0, 0, 0, 0, true},
    };
    for (const auto& c : cases) {
        auto src = std::make_unique<CaseModel>();
        setPeriods(src->schedule, c.cons, c.oper, c.cool, c.decom, 2030);
        auto m = std::make_unique<CaseModel>();
        // Gives the target a complete older schedule, with event years derived and copied to the
        // facilities, so that a partial overwrite would show. Operation then starts in 2000 + 4 =
        // 2004, the year expected of the H2T after a refused read.
        setPeriods(m->schedule, 4, 30, 3, 6, 2000);
        ASSERT_TRUE(DeriveEventYears(m->schedule));
        for (Facility f : kAllFacilities) CopyChronologyTo(*m, f);
        m->gen.DepPeriod = 0;
        const TimeSchedule before = m->schedule;
        const TimeSchedule beforeNPP = (*m)[Facility::NPP].ts;
        SectionReader r(chronologyBytes(*src));
        EXPECT_EQ(ReadChronologySection(r, *m), c.ok) << c.cons << " " << c.oper << " " << c.cool << " " << c.decom;
        // An accepted case is meant to change the model, so the comparisons with the earlier state
        // apply to refused ones alone.
        if (c.ok) continue;
        EXPECT_EQ(m->schedule, before);
        EXPECT_EQ((*m)[Facility::NPP].ts, beforeNPP);
        EXPECT_EQ((*m)[Facility::H2T].ts.StartOpYr, 2004);
        EXPECT_EQ(m->gen.DepPeriod, 0);
        EXPECT_FALSE(m->stored.Chronology);
    }
}

TEST(ChronologySection, MoreRefurbishmentsThanTheTableIsAReadError) {
    auto m = std::make_unique<CaseModel>();
    m->schedule.NRefurb = 1;
    m->schedule.RefurbYears[1] = 2030;
    std::string bytes = " 5 40 5 10 \r\n 0 0 \r\n 1 101 \r\n";
    // All 101 years and the start year are supplied, so the read cannot fail for lack of text; the
    // count itself is what gets refused. The old count of 1 must stay, since later loops over the
    // refurbishment years rely on it.
    for (int i = 0; i < 101; ++i) bytes += " 2030 \r\n";
    bytes += " 2020 \r\n";
    SectionReader r(bytes);
    EXPECT_FALSE(ReadChronologySection(r, *m));
    EXPECT_EQ(m->schedule.NRefurb, 1);
    EXPECT_EQ((*m)[Facility::Z2IZ].ts.OperPeriod, 0);  // facilities untouched
    EXPECT_FALSE(m->stored.Chronology);
}

// Cut after the refurbishment years: the facility periods are already
// copied; event years, depreciation period and flag stay.
TEST(ChronologySection, CutBeforeTheStartYear) {
    auto m = std::make_unique<CaseModel>();
    m->gen.DepPeriod = 0;
    // The text announces one refurbishment and gives its year, 2040, but ends before the start
    // year. Unlike an excessive period, this failure comes after some fields are already stored,
    // so a caller must go by the return value or the flag and not expect an unchanged model.
    SectionReader r(" 5 40 5 10 \r\n 0 0 \r\n 0 1 \r\n 2040 \r\n");
    EXPECT_FALSE(ReadChronologySection(r, *m));
    EXPECT_EQ((*m)[Facility::H2S].ts.OperPeriod, 40);
    EXPECT_EQ(m->schedule.RefurbYears[1], 2040);
    EXPECT_EQ(m->schedule.StartOpYr, 0);
    // The case's schedule already has the refurbishment year, but a facility gets its
    // refurbishments together with the event years, a step this read never reaches.
    EXPECT_EQ((*m)[Facility::H2S].ts.NRefurb, 0);
    EXPECT_EQ(m->gen.DepPeriod, 0);
    EXPECT_FALSE(m->stored.Chronology);
}

// Cut anywhere, the reader stops without its flag and nothing runs past a table.
TEST(ChronologySection, TruncatedAnywhereStopsWithoutTheFlag) {
    auto src = std::make_unique<CaseModel>();
    setPeriods(src->schedule, 5, 40, 5, 10, 2020);
    src->schedule.NRefurb = 3;
    const std::string bytes = chronologyBytes(*src);
    const std::size_t lastLine = test::lastLineStart(bytes);
    // The longest cut ends just before the start year's line. Cuts inside that line are not tried,
    // because its first digits alone, such as 202, could still read as a number.
    for (std::size_t cut = 0; cut <= lastLine; ++cut) {
        auto m = std::make_unique<CaseModel>();
        SectionReader r(bytes.substr(0, cut));
        EXPECT_FALSE(ReadChronologySection(r, *m)) << cut;
        EXPECT_FALSE(m->stored.Chronology);
    }
}

TEST(ChronologySection, StartYearThatOverflowsTheEventYearsIsAReadError) {
    auto m = std::make_unique<CaseModel>();
    // The periods themselves are within limits: 10 for construction and 90 + 5 + 5 = 100 for the
    // rest. Only the year is too large: 2147483600 leaves room for 47 more in 32 bits, while
    // operation would end 99 years later. The start year must not be stored either.
    SectionReader r(" 10 90 5 5 \r\n 0 0 \r\n 0 0 \r\n 2147483600 \r\n");
    EXPECT_FALSE(ReadChronologySection(r, *m));
    EXPECT_EQ(m->schedule.StartConstYr, 0);
    EXPECT_FALSE(m->stored.Chronology);
}

TEST(ChronologySection, RoundTripThenTheNextSection) {
    auto src = std::make_unique<CaseModel>();
    setPeriods(src->schedule, 7, 60, 3, 12, 2031);
    src->schedule.NRefurb = 100;
    // Fills the table to its last entry, 100, with years that are neither sorted nor unique: entry
    // 59 is 2096, entry 60 is 2037, and entry 61 repeats the 2038 of entry 1. The round trip must
    // keep them in this order.
    for (int i = 1; i <= 100; ++i) src->schedule.RefurbYears[i] = 2037 + i % 60;
    src->gen.TaxRate = 0.25f;
    SectionWriter w;
    WriteChronologySection(w, *src);
    WriteCostGenSection(w, *src);
    auto m = std::make_unique<CaseModel>();
    SectionReader r(w.bytes());
    ASSERT_TRUE(ReadChronologySection(r, *m));
    EXPECT_EQ(m->schedule.RefurbYears, src->schedule.RefurbYears);
    EXPECT_EQ(m->schedule.SiteClosureYr, 2031 + 7 + 60 + 3 + 12 - 1);
    // The cost section comes straight after in the same reader. If the schedule reader took one
    // line too many or too few, the tax rate would be read from the wrong place or the reader
    // would not finish at the end.
    ASSERT_TRUE(ReadCostGenSection(r, *m));
    EXPECT_FLOAT_EQ(m->gen.TaxRate, 0.25f);
    EXPECT_TRUE(r.atEnd());
}

// A count of 150 is written as 100 with 100 years after it. Count and lines must be cut together:
// if they disagreed, the reader would take a refurbishment year for the start year, or run out of
// text before reaching 2020.
TEST(ChronologySection, WriterNeverWritesMoreYearsThanTheTableHolds) {
    auto m = std::make_unique<CaseModel>();
    setPeriods(m->schedule, 5, 40, 5, 10, 2020);
    m->schedule.NRefurb = 150;
    const std::string bytes = chronologyBytes(*m);
    auto back = std::make_unique<CaseModel>();
    SectionReader r(bytes);
    ASSERT_TRUE(ReadChronologySection(r, *back));
    EXPECT_EQ(back->schedule.NRefurb, 100);
    EXPECT_EQ(back->schedule.StartConstYr, 2020);
}

// The file has no field for the every-year choice: a case writes the same
// bytes with it or without it, and a read holds it exactly when the years
// read are every year of the operation read after the first (from 2025:
// 2026..2064 for 40 years, 2026 alone for 2), whatever the model held
// before. The facilities' schedules never hold it.
TEST(ChronologySection, TheEveryYearChoiceIsReadFromItsYearsAlone) {
    struct C {
        int operating;
        std::vector<int> years;
        bool chosen;
    };
    std::vector<int> everyYear;
    for (int y = 2026; y <= 2064; ++y) everyYear.push_back(y);
    std::vector<int> aYearLate;
    for (int y = 2027; y <= 2065; ++y) aYearLate.push_back(y);
    // The late list has 39 years just like the full one, so the count alone cannot decide; the
    // years must match too. With 2 years of operation, 2025 and 2026, the single year 2026 is the
    // full list. With 1 year there is nothing after the first, and an empty list does not count as
    // the choice.
    const C cases[] = {
        {40, everyYear, true}, {40, {2026}, false}, {2, {2026}, true},
        {40, aYearLate, false}, {1, {}, false},     {40, {}, false},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(std::to_string(c.operating) + " years, " + std::to_string(c.years.size()) + " listed");
        auto src = std::make_unique<CaseModel>();
        setPeriods(src->schedule, 5, c.operating, 5, 10, 2020);
        src->schedule.NRefurb = static_cast<std::int32_t>(c.years.size());
        for (std::size_t i = 0; i < c.years.size(); ++i)
            src->schedule.RefurbYears[static_cast<int>(i) + 1] = c.years[i];
        const std::string bytes = chronologyBytes(*src);
        // Flips the choice and nothing else, so equal bytes show that the writer ignores it.
        src->schedule.EveryYearChosen = !src->schedule.EveryYearChosen;
        EXPECT_EQ(chronologyBytes(*src), bytes);
        // Starting from both values shows that the reader sets the choice as well as clears it,
        // and does not leave an earlier one standing.
        for (bool heldBefore : {false, true}) {
            auto m = std::make_unique<CaseModel>();
            m->schedule.EveryYearChosen = heldBefore;
            SectionReader r(bytes);
            ASSERT_TRUE(ReadChronologySection(r, *m));
            EXPECT_EQ(m->schedule.EveryYearChosen, c.chosen) << "held before: " << heldBefore;
            for (Facility f : kAllFacilities) EXPECT_FALSE((*m)[f].ts.EveryYearChosen);
        }
    }
}

// The copy takes years and refurbishments, never the periods; only the NPP
// takes the back-end cooling periods.
TEST(CopyChronology, YearsAndRefurbishmentsOfOneFacility) {
    auto m = std::make_unique<CaseModel>();
    setPeriods(m->schedule, 5, 40, 5, 10, 2020);
    ASSERT_TRUE(DeriveEventYears(m->schedule));
    m->schedule.SpentFuelCoolPeriod = 7;
    m->schedule.WasteCoolPeriod = 30;
    m->schedule.NRefurb = 1;
    m->schedule.RefurbYears[1] = 2045;
    (*m)[Facility::H2S].ts.OperPeriod = 33;

    CopyChronologyTo(*m, Facility::H2S);
    const TimeSchedule& h2s = (*m)[Facility::H2S].ts;
    EXPECT_EQ(h2s.StartConstYr, 2020);
    EXPECT_EQ(h2s.StartOpYr, 2025);
    EXPECT_EQ(h2s.EndOpYr, 2064);
    EXPECT_EQ(h2s.StartDecomYr, 2070);
    EXPECT_EQ(h2s.SiteClosureYr, 2079);
    EXPECT_EQ(h2s.NRefurb, 1);
    EXPECT_EQ(h2s.RefurbYears[1], 2045);
    // The 33 set before the copy differs from the case's 40, so it shows that the facility's own
    // operating period is left alone.
    EXPECT_EQ(h2s.OperPeriod, 33);
    EXPECT_EQ(h2s.WasteCoolPeriod, 0);
    EXPECT_EQ((*m)[Facility::Z2IZ].ts.StartOpYr, 0);  // only its own schedule

    CopyChronologyTo(*m, Facility::NPP);
    EXPECT_EQ((*m)[Facility::NPP].ts.SpentFuelCoolPeriod, 7);
    EXPECT_EQ((*m)[Facility::NPP].ts.WasteCoolPeriod, 30);
    EXPECT_EQ((*m)[Facility::NPP].ts.ConstPeriod, 0);
}

TEST(ChronologyDefaultFile, ReadWhenPresent) {
    test::TempDir program;
    auto m = std::make_unique<CaseModel>();
    EXPECT_EQ(ReadChronologyDefaultFile(*m, program.path()), FileReadResult::Missing);
    EXPECT_FALSE(m->stored.Chronology);
    EXPECT_EQ(chronologyDefaultPath(program.path()), program.path() + "/DataBase/TS_Default.dbf");
    // Construction of 5 years from 2026 puts the start of operation at 2031, and 60 years of
    // operation turn an unset depreciation period into 25.
    test::writeBytes(chronologyDefaultPath(program.path()), " 5 60 5 10 \r\n 0 0 \r\n 0 0 \r\n 2026 \r\n");
    EXPECT_EQ(ReadChronologyDefaultFile(*m, program.path()), FileReadResult::Read);
    EXPECT_EQ((*m)[Facility::H2T].ts.StartOpYr, 2031);
    EXPECT_EQ(m->gen.DepPeriod, 25);  // a new case's depreciation period comes from the default operation
}

TEST(TimeSchSection, LayoutOfTheNPPAndOfAHydrogenFacility) {
    auto m = std::make_unique<CaseModel>();
    setPeriods(m->schedule, 5, 40, 5, 10, 2020);
    ASSERT_TRUE(DeriveEventYears(m->schedule));
    m->schedule.SpentFuelCoolPeriod = 7;
    m->schedule.WasteCoolPeriod = 30;
    m->schedule.NRefurb = 1;
    m->schedule.RefurbYears[1] = 2045;
    for (Facility f : kAllFacilities) {
        // The event years must be derived before this copy, which takes them as they stand. The
        // refurbishment period is set afterwards on each facility, as the copy does not bring it.
        CopyChronologyTo(*m, f);
        (*m)[f].ts.RefurbPeriod = 2;
    }
    const std::string years = " 2020" + blanks(10) + "2025" + blanks(10) + "2064" + blanks(10) + "2070" +
                              blanks(10) + "2079 \r\n";
    SectionWriter npp;
    WriteTimeSchSection(npp, *m, Facility::NPP);
    // The NPP's second line carries the refurbishment period followed by both cooling periods; for
    // the other two facilities it holds the refurbishment period alone.
    EXPECT_EQ(npp.bytes(), years + " 2" + blanks(13) + "7" + blanks(13) + "30 \r\n 1 \r\n 2045 \r\n");
    for (Facility f : {Facility::Z2IZ, Facility::H2T}) {
        SectionWriter w;
        WriteTimeSchSection(w, *m, f);
        EXPECT_EQ(w.bytes(), years + " 2 \r\n 1 \r\n 2045 \r\n");
    }
    EXPECT_EQ(timeSchLibrarySuffix(Facility::NPP), "_TSNPP.dbf");
    EXPECT_EQ(timeSchLibrarySuffix(Facility::Z2IZ), "_TSH2GP.dbf");
    EXPECT_EQ(timeSchLibrarySuffix(Facility::H2T), "_TSH2T.dbf");
    EXPECT_EQ(timeSchLibrarySuffix(Facility::H2S), "");
}

// The summary is read back item by item in the order of its table; money is
// written in the chosen currency, unconverted.
class FacilityData : public ::testing::Test {
protected:
    void SetUp() override {
        m = std::make_unique<CaseModel>();
        m->currency.SelectedCurrency = "INR";
        // With a rate of 80, a conversion would turn the capital cost of 4.8e9 into 6e7, so one
        // applied by mistake could not go unnoticed.
        m->currency.ExchangeRate = 80;
        setPeriods(m->schedule, 5, 40, 5, 10, 2020);
        ASSERT_TRUE(DeriveEventYears(m->schedule));
        m->schedule.SpentFuelCoolPeriod = 7;
        m->schedule.WasteCoolPeriod = 30;
        m->schedule.NRefurb = 3;
        m->gen.InflRate = 0.02f;
        m->gen.DiscRate = 0.08f;
        for (Facility f : kAllFacilities) {
            CopyChronologyTo(*m, f);
            FacilityRecords& r = (*m)[f];
            r.ts.RefurbPeriod = 1;
            r.fin.EquityShare = 0.3f;
            r.fin.DebtShare = 0.7f;
            r.fin.ReturnOnEquity = 0.1f;
            r.fin.BorrowInt = 0.06f;
            r.fin.BorrowRepayYrs = 15;
            r.cap.CapCostOption = 1;
            r.cap.TotCapCost = 4.8e9f;
            r.om.OMOption = 1;
            r.decom.DecomOption = 0;
        }
    }
    // Writes the summary from the model as it is now, so a test must finish its changes first. The
    // line count is left in `lines`, which the next call overwrites.
    SectionReader written(Facility f) {
        SectionWriter w;
        WriteFacilityDataSection(w, *m, f);
        lines = test::lineCount(w.bytes());
        return SectionReader(w.bytes());
    }
    // This helper and expectFinance take items from the caller's reader and move it on, so they
    // must be called in file order. An item missing earlier shifts all the later comparisons.
    void expectYears(SectionReader& r) {
        for (int y : {2020, 2025, 2064, 2070, 2079}) EXPECT_EQ(r.int32(), y);
    }
    void expectFinance(SectionReader& r) {
        EXPECT_EQ(r.text(), "INR");
        EXPECT_FLOAT_EQ(r.single(), 0.02f);
        EXPECT_FLOAT_EQ(r.single(), 0.08f);
        EXPECT_FLOAT_EQ(r.single(), 0.3f);
        EXPECT_FLOAT_EQ(r.single(), 0.7f);
        EXPECT_FLOAT_EQ(r.single(), 0.1f);
        EXPECT_FLOAT_EQ(r.single(), 0.06f);
        EXPECT_EQ(r.int32(), 15);
        EXPECT_EQ(r.int32(), 1);           // capital-cost option
        EXPECT_FLOAT_EQ(r.single(), 4.8e9f);  // as held, not divided by 80
    }
    std::unique_ptr<CaseModel> m;
    int lines = 0;
};

TEST_F(FacilityData, NPP) {
    TechDetNPP& t = m->techNPP;
    t.ReactorType = "PHWR";
    t.ReactorClass = "Large";
    t.ThermalPower = 3000;
    t.ThermalEff = 0.33f;
    t.CapacityFactor = 0.9f;
    t.AvailFactor = 0.95f;
    // Three of the four applications are set and one is 0, so the expected 3 is a count of those
    // in use, not the size of the table.
    t.Applications[kElec] = 1;
    t.Applications[kDesal] = 0;
    t.Applications[kDistHeat] = 1;
    t.Applications[kIndHeat] = 1;
    m->fuelFE.NFuelTypes = 2;
    m->fuelBE.BackEndOption = 1;
    SectionReader r = written(Facility::NPP);
    EXPECT_EQ(lines, 17);
    EXPECT_EQ(r.text(), "PHWR");
    EXPECT_EQ(r.text(), "Large");
    for (float v : {3000.0f, 0.33f, 0.9f, 0.95f}) EXPECT_FLOAT_EQ(r.single(), v);
    EXPECT_EQ(r.int32(), 3);  // utilities present
    expectYears(r);
    for (int v : {1, 7, 30, 0, 0, 3}) EXPECT_EQ(r.int32(), v);  // refurbishment period .. count
    expectFinance(r);
    for (int v : {2, 1, 1, 0}) EXPECT_EQ(r.int32(), v);  // fuel types, back end, O&M, decommissioning
    EXPECT_TRUE(r.atEnd());
}

TEST_F(FacilityData, Z2IZ) {
    TechDetZ2IZ& t = m->techZ2IZ;
    t.Location = 1;
    t.ProcessHeat = 50;
    t.ProcessElec = 10;
    t.CapacityFactor = 90;
    t.ProcessEff = 0.4f;
    t.AvailFactor = 100;
    t.AnnualProd = 900000;
    // The storage method and period are held in the H2S records but appear in the Z2IZ summary,
    // right after the annual production. The H2S writes no summary of its own.
    m->techH2S.StorageMethod = 2;
    m->techH2S.StoragePeriod = 168;
    SectionReader r = written(Facility::Z2IZ);
    EXPECT_EQ(lines, 16);
    EXPECT_EQ(r.int32(), 1);
    for (float v : {50.0f, 10.0f, 90.0f, 0.4f, 100.0f, 900000.0f}) EXPECT_FLOAT_EQ(r.single(), v);
    EXPECT_EQ(r.int32(), 2);
    EXPECT_FLOAT_EQ(r.single(), 168);
    expectYears(r);
    EXPECT_EQ(r.int32(), 1);
    EXPECT_EQ(r.int32(), 3);
    expectFinance(r);
    EXPECT_EQ(r.int32(), 1);
    EXPECT_EQ(r.int32(), 0);
    EXPECT_TRUE(r.atEnd());
}

TEST_F(FacilityData, H2TAndNothingForTheH2S) {
    m->techH2T.TransportType = 1;
    m->techH2T.Distance = 200000;
    SectionReader r = written(Facility::H2T);
    EXPECT_EQ(lines, 13);
    EXPECT_EQ(r.int32(), 1);
    EXPECT_FLOAT_EQ(r.single(), 200000);
    expectYears(r);
    EXPECT_EQ(r.int32(), 1);
    EXPECT_EQ(r.int32(), 3);
    expectFinance(r);
    EXPECT_EQ(r.int32(), 1);
    EXPECT_EQ(r.int32(), 0);
    // Reaching the end shows that the summary holds no item beyond those read above.
    EXPECT_TRUE(r.atEnd());
    SectionWriter none;
    WriteFacilityDataSection(none, *m, Facility::H2S);
    EXPECT_EQ(none.bytes(), "");
}

}  // namespace
}  // namespace ovix
