// Decommissioning sections: block estimates spread when read, year-wise heads
// kept for the facility's decommissioning years, round trips followed by the
// next section, read errors and defaults.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "model/case_model.h"
#include "files/decom_cost_section.h"
#include "section_sentinel.h"

namespace ovix {
namespace {

// Every facility decommissions over 3 years, 2060 to 2062.
std::unique_ptr<CaseModel> fixture() {
    auto m = std::make_unique<CaseModel>();
    // The section files neither of these years, so the model a section is read into needs them as
    // much as the one written: they give the span, both ends counted (2062 - 2060 + 1 = 3).
    for (Facility f : kAllFacilities) {
        (*m)[f].ts.StartDecomYr = 2060;
        (*m)[f].ts.SiteClosureYr = 2062;
    }
    return m;
}

// Gives each year two heads of 100y + h, so a year totals 200y + 3: 203, 403, 603. The utility
// year totals are added to without being zeroed first, so d must come from a fresh model.
void fillYearwise(DecomCostData& d, Facility f, int years) {
    d.DecomOption = 1;
    d.NDecomYears = years;
    for (int y = 1; y <= years; ++y) {
        d.NDecomHeads[y] = 2;
        d.DecomYearCost[y] = 0;
        for (int h = 1; h <= 2; ++h) {
            d.DecomHeadDesc(y, h) = "Head " + std::to_string(y) + "." + std::to_string(h);
            d.DecomHeadCost(y, h) = 100.0f * y + h;
            d.DecomYearCost[y] += d.DecomHeadCost(y, h);
            // Only the NPP gets costs split by utility; for the other facilities those tables stay
            // as they were, which the whole-struct comparison after a round trip relies on.
            if (f != Facility::NPP) continue;
            for (Utility u : kAllUtilities) {
                d.DecomHeadCostUtil[u](y, h) = 10.0f * static_cast<float>(u) + h;
                d.DecomYearCostUtil[u][y] += d.DecomHeadCostUtil[u](y, h);
            }
        }
    }
}

// The sentinel goes straight after the section, so a reader that stops short or takes a line too
// many fails expectSentinel even where each value it read is right.
std::string roundTrip(const CaseModel& m, Facility f) {
    SectionWriter w;
    WriteDecomCostSection(w, m, f);
    test::appendSentinel(w);
    return w.bytes();
}

TEST(DecomCostSection, BlockEstimateIsSpreadOverTheDecommissioningYears) {
    // 1,000,000 x 0.015 = 15,000 in each of the 3 years; NDecomYears as it was.
    auto m = fixture();
    // Facilities are reached by index here and by name in the calls: 0 is NPP, 1 Z2IZ, 2 H2S and 3
    // H2T. The two have to agree, or the test fills one facility and files another.
    m->facilities[1].cap.TotCapCost = 1000000;
    DecomCostData& d = m->facilities[1].decom;
    d.DecomSpCost = 0.015f;
    const std::string bytes = roundTrip(*m, Facility::Z2IZ);

    auto back = fixture();
    // A block estimate files the fraction and not the capital cost it applies to, so the model
    // read into must hold that cost before the read; the yearly amounts are worked out from it.
    back->facilities[1].cap.TotCapCost = 1000000;
    DecomCostData& got = back->facilities[1].decom;
    // A value unlike the 3 years of the schedule, so that a spread which set the year count would
    // show.
    got.NDecomYears = 6;
    test::ScriptedPrompter p;
    SectionReader r(bytes);
    ASSERT_TRUE(ReadDecomCostSection(r, *back, Facility::Z2IZ, p));
    EXPECT_TRUE(back->stored[Facility::Z2IZ].DecomCost);
    EXPECT_EQ(got.NDecomYears, 6);
    EXPECT_EQ(got.DecomSpCost, 0.015f);
    for (int y = 1; y <= 3; ++y) {
        EXPECT_EQ(got.NDecomHeads[y], 1);
        EXPECT_EQ(got.DecomHeadDesc(y, 1), "Routine Decommissioning");
        EXPECT_EQ(got.DecomHeadCost(y, 1), 15000.0f);
        EXPECT_EQ(got.DecomYearCost[y], 15000.0f);
    }
    // The year after the last decommissioning year gets no head: the spread ends with the
    // schedule, not with the 6 in NDecomYears.
    EXPECT_EQ(got.NDecomHeads[4], 0);
    test::expectSentinel(r);
}

TEST(DecomCostSection, NPPBlockEstimateCarriesFiveFractions) {
    // Whole plant 2 % of 1000 = 20; electricity 10 % of 300 = 30; district
    // heating 1 % of 50 = 0.5.
    auto m = fixture();
    // Industrial heat and desalination get neither a cost nor a fraction, yet their fractions are
    // still filed, which keeps the line count fixed.
    CapCostData& cap = m->facilities[0].cap;
    cap.TotCapCost = 1000;
    cap.CapCostUtil[kElec] = 300;
    cap.CapCostUtil[kDistHeat] = 50;
    DecomCostData& d = m->facilities[0].decom;
    d.DecomSpCost = 0.02f;
    d.DecomSpCostUtil[kElec] = 0.1f;
    d.DecomSpCostUtil[kDistHeat] = 0.01f;
    SectionWriter w;
    WriteDecomCostSection(w, *m, Facility::NPP);
    std::istringstream lines(w.bytes());
    int count = 0;
    for (std::string line; std::getline(lines, line);) ++count;
    EXPECT_EQ(count, 7);  // option, base cost, five fractions

    auto back = fixture();
    // The same capital costs again, for the whole plant and per utility, since each fraction is
    // multiplied by its own cost while reading.
    back->facilities[0].cap = cap;
    test::ScriptedPrompter p;
    SectionReader r(w.bytes());
    ASSERT_TRUE(ReadDecomCostSection(r, *back, Facility::NPP, p));
    const DecomCostData& got = back->facilities[0].decom;
    EXPECT_EQ(got.DecomSpCostUtil[kElec], 0.1f);
    for (int y = 1; y <= 3; ++y) {
        EXPECT_EQ(got.DecomYearCost[y], 20.0f);
        EXPECT_EQ(got.DecomYearCostUtil[kElec][y], 30.0f);
        // No fraction and no capital cost were given for desalination, so its share is a plain 0
        // and not a part of the plant's 20.
        EXPECT_EQ(got.DecomYearCostUtil[kDesal][y], 0.0f);
        EXPECT_EQ(got.DecomYearCostUtil[kDistHeat][y], 0.5f);
    }
}

TEST(DecomCostSection, YearwiseRoundTripPerFacilityThenTheNextSection) {
    for (Facility f : kAllFacilities) {
        SCOPED_TRACE(tag(f));
        auto m = fixture();
        // Costs are divided by the rate when written and multiplied by it when read, so both
        // models need the same one. With 4, a head of 101 is filed as 25.25 and comes back
        // exactly, which the equality below needs.
        m->currency.ExchangeRate = 4;
        DecomCostData& d = (*m)[f].decom;
        fillYearwise(d, f, 3);
        d.DecomRefYr = 2024;
        d.DecomEscal = 0.025f;
        const std::string bytes = roundTrip(*m, f);

        auto back = fixture();
        back->currency.ExchangeRate = 4;
        test::ScriptedPrompter p;
        SectionReader r(bytes);
        ASSERT_TRUE(ReadDecomCostSection(r, *back, f, p));
        // Year totals are compared too, although the section does not file them: the reader has to
        // add them up again from the heads.
        EXPECT_TRUE((*back)[f].decom == d);
        EXPECT_TRUE(back->stored[f].DecomCost);
        test::expectSentinel(r);
    }
}

TEST(DecomCostSection, YearwiseSectionLongerThanTheDecommissioningPeriod) {
    // 5 filed years on a 3-year period: the hydrogen facilities keep 3, the
    // NPP 4 (one year more); the others are read past.
    for (Facility f : kAllFacilities) {
        SCOPED_TRACE(tag(f));
        auto m = fixture();
        fillYearwise((*m)[f].decom, f, 5);
        const std::string bytes = roundTrip(*m, f);

        auto back = fixture();
        DecomCostData& got = (*back)[f].decom;
        // A mark in year 5, the first year the NPP does not keep. If the reader stored the heads
        // of a year it only reads past, the filed 2 would replace this 3.
        got.NDecomHeads[5] = 3;
        test::ScriptedPrompter p;
        SectionReader r(bytes);
        ASSERT_TRUE(ReadDecomCostSection(r, *back, f, p));
        // The reader cuts the filed 5 years to what the schedule allows, and NDecomYears then
        // holds the cut count, not the filed one.
        const int kept = f == Facility::NPP ? 4 : 3;
        EXPECT_EQ(got.NDecomYears, kept);
        // The last kept year must be summed from its own heads: 401 + 402 = 803 for year 4, 301 +
        // 302 = 603 for year 3.
        EXPECT_EQ(got.DecomYearCost[kept], 200.0f * kept + 3);
        EXPECT_EQ(got.NDecomHeads[kept + 1], f == Facility::NPP ? 3 : 0);  // not read: as it was
        // Years that are not kept must still be consumed line by line; otherwise the next section
        // would start in the middle of their heads.
        test::expectSentinel(r);
    }
}

TEST(DecomCostSection, FilingRules) {
    struct C {
        const char* name;
        std::string bytes;
        int option, refYr;
        float escal;
    } cases[] = {
        // An escalation of 2.5 % is held and filed as the fraction 0.025.
        {"escalation as a fraction", " 1 \r\n 2024          0.025 \r\n 0 \r\n", 1, 2024, 0.025f},
        // An older file holding an integer there reads as that integer.
        {"escalation filed as an integer", " 1 \r\n 2024          0 \r\n 0 \r\n", 1, 2024, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = fixture();
        test::ScriptedPrompter p;
        SectionReader r(c.bytes);
        ASSERT_TRUE(ReadDecomCostSection(r, *m, Facility::Z2IZ, p));
        EXPECT_EQ(m->facilities[1].decom.DecomOption, c.option);
        EXPECT_EQ(m->facilities[1].decom.DecomRefYr, c.refYr);
        EXPECT_EQ(m->facilities[1].decom.DecomEscal, c.escal);
        // A year count of 0 is a complete section: no heads follow, and the read succeeds with
        // nothing left over.
        EXPECT_TRUE(r.atEnd());
    }
    // A head cost of 10 at 2 units a dollar is filed as 5 and read back as 10.
    auto m = fixture();
    m->currency.ExchangeRate = 2;
    DecomCostData& d = m->facilities[2].decom;
    d.DecomOption = 1;
    d.NDecomYears = 1;
    d.NDecomHeads[1] = 1;
    d.DecomHeadDesc(1, 1) = "Dismantling";
    d.DecomHeadCost(1, 1) = 10;
    SectionWriter w;
    WriteDecomCostSection(w, *m, Facility::H2S);
    // The layout in order: option, reference year with escalation, year count, then for each year
    // its head count and, for each head, a description and a cost. No year total is filed, so the
    // total of 10 checked below comes from the reader's own sum.
    EXPECT_EQ(w.bytes(), " 1 \r\n 0             0 \r\n 1 \r\n 1 \r\nDismantling\r\n 5 \r\n");
    auto back = fixture();
    back->currency.ExchangeRate = 2;
    test::ScriptedPrompter p;
    SectionReader r(w.bytes());
    ASSERT_TRUE(ReadDecomCostSection(r, *back, Facility::H2S, p));
    EXPECT_EQ(back->facilities[2].decom.DecomHeadCost(1, 1), 10.0f);
    EXPECT_EQ(back->facilities[2].decom.DecomYearCost[1], 10.0f);
}

// The writer files an option of no known code as its two lines; no screen
// sets one, so the reader takes it for damage: a read error before anything
// after the option is taken.
TEST(DecomCostSection, OptionOtherThanBlockOrYearwiseIsAReadError) {
    auto m = fixture();
    m->facilities[3].decom.DecomOption = 2;
    m->facilities[3].decom.DecomRefYr = 2031;
    const std::string bytes = roundTrip(*m, Facility::H2T);

    auto back = fixture();
    DecomCostData& got = back->facilities[3].decom;
    // These differ from the filed 2031 and from a fresh model, so both overwriting and clearing
    // them before the refusal would be noticed.
    got.DecomRefYr = 2020;
    got.NDecomYears = 5;
    test::ScriptedPrompter p;
    SectionReader r(bytes);
    EXPECT_FALSE(ReadDecomCostSection(r, *back, Facility::H2T, p));
    // The refused code 2 does not stay in the model.
    EXPECT_EQ(got.DecomOption, 0);
    EXPECT_EQ(got.DecomRefYr, 2020);
    EXPECT_EQ(got.NDecomYears, 5);
    EXPECT_FALSE(back->stored[Facility::H2T].DecomCost);
}

TEST(DecomCostSection, NPPHeadsWithoutUtilityCostsKeepUtilityTotalsAtZero) {
    auto m = fixture();
    DecomCostData& d = m->facilities[0].decom;
    fillYearwise(d, Facility::NPP, 2);
    // Clears the split but leaves the plant's head costs, so the two disagree on purpose: the
    // reader must sum each from its own figures and not derive one from the other.
    for (Utility u : kAllUtilities)
        for (int y = 1; y <= 2; ++y) {
            d.DecomYearCostUtil[u][y] = 0;
            for (int h = 1; h <= 2; ++h) d.DecomHeadCostUtil[u](y, h) = 0;
        }
    const std::string bytes = roundTrip(*m, Facility::NPP);
    auto back = fixture();
    test::ScriptedPrompter p;
    SectionReader r(bytes);
    ASSERT_TRUE(ReadDecomCostSection(r, *back, Facility::NPP, p));
    const DecomCostData& got = back->facilities[0].decom;
    EXPECT_EQ(got.DecomYearCost[2], 403.0f);  // 201 + 202
    for (Utility u : kAllUtilities) EXPECT_EQ(got.DecomYearCostUtil[u][2], 0.0f);
}

TEST(DecomCostSection, ReadErrorsLeaveTheFlagUnsetAndTheCountsInRange) {
    struct C {
        const char* name;
        Facility f;
        int closure;
        std::string bytes;
        int yearsAfter;
    } cases[] = {
        {"eleven heads in a year", Facility::Z2IZ, 2062, " 1 \r\n 0  0 \r\n 2 \r\n 11 \r\n", 2},
        // 101 years kept by the NPP on a 100-year period: beyond the table.
        {"NPP keeps more years than the table", Facility::NPP, 2159, " 1 \r\n 0  0 \r\n 101 \r\n", 4},
        {"negative year count", Facility::H2T, 2062, " 1 \r\n 0  0 \r\n-1 \r\n", 4},
        {"file ends in a head", Facility::H2S, 2062, " 1 \r\n 0  0 \r\n 1 \r\n 1 \r\nSurvey\r\n", 1},
        {"file ends before the fraction", Facility::H2S, 2062, " 0 \r\n 0  0 \r\n", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = fixture();
        (*m)[c.f].ts.SiteClosureYr = c.closure;
        DecomCostData& d = (*m)[c.f].decom;
        // Starting values that tell a count taken from the file from one left alone: yearsAfter is
        // 4 where the read fails before a year count is accepted, and the filed 2 or 1 where it
        // fails later, among the heads.
        d.NDecomYears = 4;
        d.NDecomHeads[1] = 1;
        test::ScriptedPrompter p;
        SectionReader r(c.bytes);
        EXPECT_FALSE(ReadDecomCostSection(r, *m, c.f, p));
        EXPECT_FALSE(m->stored[c.f].DecomCost);
        EXPECT_EQ(d.NDecomYears, c.yearsAfter);
        // The filed 11 must not be left as a head count, because code that loops up to NDecomHeads
        // would then run past the year's heads.
        EXPECT_LE(d.NDecomHeads[1], kMaxYearHeads);
        // No case gets as far as a second year, so its count is still that of a fresh model.
        EXPECT_EQ(d.NDecomHeads[2], 0);
    }
}

TEST(DecomCostSection, SpreadOverMoreYearsThanTheTableIsAReadError) {
    auto m = fixture();
    // One year more than the table holds: 2160 - 2060 + 1 = 101. The section itself is well
    // formed; only the schedule makes it fail.
    m->facilities[1].ts.SiteClosureYr = 2160;  // 101 decommissioning years
    test::ScriptedPrompter p;
    SectionReader r(" 0 \r\n 0  0 \r\n 0.01 \r\n");
    EXPECT_FALSE(ReadDecomCostSection(r, *m, Facility::Z2IZ, p));
    EXPECT_FALSE(m->stored[Facility::Z2IZ].DecomCost);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].text,
              "The decommissioning cost of Z2IZ cannot be spread over its years:\r"
              "its schedule has 101 decommissioning years and the table holds 100.");
    // The span is checked before the spread begins, so not even the first year gets its head.
    EXPECT_EQ(m->facilities[1].decom.NDecomHeads[1], 0);
}

TEST(DecomCostSection, Defaults) {
    for (Facility f : kAllFacilities) {
        SCOPED_TRACE(tag(f));
        auto m = fixture();
        DecomCostData& d = (*m)[f].decom;
        fillYearwise(d, f, 3);
        d.DecomRefYr = 2024, d.DecomEscal = 0.02f, d.DecomSpCost = 0.1f;
        d.DecomSpCostUtil[kElec] = 0.2f;
        d.NDecomHeads[4] = 2;  // beyond the years counted
        // Set beforehand to show that SetDefaultDecomCost leaves the flag alone; a caller that
        // wants it cleared has to do so itself.
        m->stored[f].DecomCost = true;
        SetDefaultDecomCost(*m, f);
        EXPECT_EQ(d.DecomOption, 0);
        EXPECT_EQ(d.DecomRefYr, 0);
        EXPECT_EQ(d.DecomEscal, 0.0f);
        EXPECT_EQ(d.DecomSpCost, 0.0f);
        EXPECT_EQ(d.NDecomYears, 0);
        for (int y = 1; y <= 3; ++y) {
            EXPECT_EQ(d.NDecomHeads[y], 0);
            EXPECT_EQ(d.DecomYearCost[y], 0.0f);
            EXPECT_EQ(d.DecomHeadDesc(y, 2), "");
            EXPECT_EQ(d.DecomHeadCost(y, 2), 0.0f);
        }
        // Clearing covers just the years counted on entry, here 3, so the old count has to be used
        // before it is set to 0. Year 4 keeps its heads, out of reach of a loop that goes by
        // NDecomYears.
        EXPECT_EQ(d.NDecomHeads[4], 2);
        EXPECT_TRUE(m->stored[f].DecomCost);
        // The utility tables are checked for the NPP alone, the one facility for which
        // fillYearwise put costs in them.
        if (f == Facility::NPP) {
            EXPECT_EQ(d.DecomSpCostUtil[kElec], 0.0f);
            EXPECT_EQ(d.DecomYearCostUtil[kIndHeat][3], 0.0f);
            EXPECT_EQ(d.DecomHeadCostUtil[kIndHeat](3, 2), 0.0f);
        }
    }
}

}  // namespace
}  // namespace ovix
