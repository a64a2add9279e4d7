// What the decommissioning screen's entries become in the case model: each
// case gives the screen's texts, the warnings expected in order, and the
// fields and flag afterwards. Expected figures are worked out by hand beside
// each case.

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "decom/decom_capture.h"
#include "model/case_model.h"

namespace ovix {
namespace {

// The quoted item of each "missing data" or "missing option" warning, in order.
std::vector<std::string> warnedItems(const test::ScriptedPrompter& p) {
    // A message with no quote in it is kept whole, so an unexpected one still shows up in the
    // comparison. Example: Please enter "specific decommissioning cost". gives specific
    // decommissioning cost.
    std::vector<std::string> items;
    for (const auto& msg : p.messages) {
        const auto a = msg.text.find('"');
        const auto b = msg.text.find('"', a + 1);
        items.push_back(a == std::string::npos ? msg.text : msg.text.substr(a + 1, b - a - 1));
    }
    return items;
}

// Row 0 is the heading row. The column count comes from the first row alone, so every other row
// must have at least as many cells, or the copy reads past its end; no rows give a 0 x 0 grid.
TextGrid grid(std::vector<std::vector<std::string>> rows) {
    TextGrid g(static_cast<int>(rows.size()), static_cast<int>(rows.empty() ? 0 : rows[0].size()));
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) g.set(r, c, rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    return g;
}

// The entries point at the two grids beside them; the test sets those pointers after a case's
// enter has run, so a case fills years and heads and leaves the pointers alone.
struct Screen {
    DecomEntries e;
    TextGrid years, heads;
};

// One row of the table: enter prepares both the screen and the case model, warnings lists the
// quoted items in the order they must come, and check reads the results. The check gets the screen
// too, because storing can write a default back into the heads grid.
struct Case {
    const char* name;
    Facility f;
    std::function<void(Screen&, CaseModel&)> enter;
    std::vector<std::string> warnings;
    std::function<void(const CaseModel&, const Screen&)> check;
};

// Gives a case its option, reference year and escalation, so that the warnings it lists come from
// what the case itself leaves empty.
void basics(Screen& s, int option) {
    s.e.option = option;
    s.e.refYear = "2020.5";  // half to even: 2020
    s.e.escalation = "2.5";
}

const Case kCases[] = {
    {"no option chosen: the stored option is followed",
     Facility::Z2IZ,
     [](Screen& s, CaseModel& m) {
         basics(s, 0);
         // Undoes the option basics has just set, so only the 0 in the case model can lead to the
         // block estimate.
         s.e.option.reset();
         m[Facility::Z2IZ].decom.DecomOption = 0;
         // The second member is the exact percentage behind the text; without one the text itself
         // is taken, 3 % becoming 0.03.
         s.e.block = {"3", std::nullopt};
     },
     {"calculating decommissioning cost"},
     [](const CaseModel& m, const Screen&) {
         const DecomCostData& d = m[Facility::Z2IZ].decom;
         EXPECT_EQ(d.DecomOption, 0);
         EXPECT_EQ(d.DecomRefYr, 2020);
         EXPECT_FLOAT_EQ(d.DecomEscal, 0.025f);
         EXPECT_FLOAT_EQ(d.DecomSpCost, 0.03f);
         // The Z2IZ's block estimate is spread elsewhere: year 1 untouched.
         EXPECT_EQ(d.NDecomHeads[1], 0);
     }},
    {"block estimate empty: 0, and the H2T's years rebuilt from 0",
     Facility::H2T,
     [](Screen& s, CaseModel& m) {
         basics(s, 0);
         // Old figures, here and in year 2 below, that must give way to 0; if the empty box kept
         // the old value, the checks would see 0.07.
         m[Facility::H2T].decom.DecomSpCost = 0.07f;
         // 2040 to 2041 is two years counting both ends, hence the loop over years 1 and 2 in the
         // check.
         m[Facility::H2T].ts.StartDecomYr = 2040;
         m[Facility::H2T].ts.SiteClosureYr = 2041;
         m[Facility::H2T].cap.TotCapCost = 1000;
         m[Facility::H2T].decom.DecomYearCost[2] = 99;
     },
     {"specific decommissioning cost"},
     [](const CaseModel& m, const Screen&) {
         const DecomCostData& d = m[Facility::H2T].decom;
         EXPECT_EQ(d.DecomSpCost, 0.0f);
         for (int y = 1; y <= 2; ++y) {
             EXPECT_EQ(d.NDecomHeads[y], 1);
             EXPECT_EQ(d.DecomHeadDesc(y, 1), "Routine Decommissioning");
             EXPECT_EQ(d.DecomYearCost[y], 0.0f);
         }
     }},
    {"NPP block estimate: district heating not served is 0 unwarned, a served empty cell warned",
     Facility::NPP,
     [](Screen& s, CaseModel& m) {
         basics(s, 0);
         s.e.block = {"4", std::nullopt};
         m.techNPP.Applications[1] = 1;
         m.techNPP.Applications[2] = 1;
         m.techNPP.Applications[3] = 0;
         m.techNPP.Applications[4] = 1;
         // Element 0 is a filler, so that the index matches the utility numbers 1 to 4 of
         // Applications. Utility 2 is served and empty, so it is warned; utility 3 is not served,
         // so its 7 is ignored.
         s.e.utilPercent = {"", "10", "", "7", "2.5"};
         m[Facility::NPP].ts.StartDecomYr = 2050;
         m[Facility::NPP].ts.SiteClosureYr = 2050;
         m[Facility::NPP].cap.TotCapCost = 5000;
         m[Facility::NPP].cap.CapCostUtil[1] = 1000;
         // Were the 7 % of the unserved utility taken, its year 1 would show 70 instead of 0.
         m[Facility::NPP].cap.CapCostUtil[3] = 1000;
         m[Facility::NPP].cap.CapCostUtil[4] = 200;
     },
     {"specific decommissioning cost of desalination utility"},
     [](const CaseModel& m, const Screen&) {
         const DecomCostData& d = m[Facility::NPP].decom;
         EXPECT_FLOAT_EQ(d.DecomSpCost, 0.04f);
         EXPECT_FLOAT_EQ(d.DecomSpCostUtil[1], 0.10f);
         EXPECT_EQ(d.DecomSpCostUtil[2], 0.0f);
         EXPECT_EQ(d.DecomSpCostUtil[3], 0.0f);
         EXPECT_FLOAT_EQ(d.DecomSpCostUtil[4], 0.025f);
         // Spread at once: 5000 x 4 % = 200; 1000 x 10 % = 100; 200 x 2.5 % = 5.
         EXPECT_EQ(d.DecomYearCost[1], 200.0f);
         // The utility comes first and the year second, both counted from 1.
         EXPECT_EQ(d.DecomYearCostUtil[1][1], 100.0f);
         EXPECT_EQ(d.DecomYearCostUtil[3][1], 0.0f);
         EXPECT_EQ(d.DecomYearCostUtil[4][1], 5.0f);
     }},
    {"year-wise grid empty: warned, nothing of the years captured",
     Facility::H2S,
     [](Screen& s, CaseModel& m) {
         basics(s, 1);
         // A heading row alone means no years, so the old count of 4 set below must fall to 0.
         s.years = grid({{"Year", "Total", ""}});
         s.e.yearsShown = true;
         m[Facility::H2S].decom.NDecomYears = 4;
     },
     {"annual decommissioning cost"},
     [](const CaseModel& m, const Screen&) {
         EXPECT_EQ(m[Facility::H2S].decom.DecomOption, 1);
         EXPECT_EQ(m[Facility::H2S].decom.NDecomYears, 0);
     }},
    {"year-wise: an empty head description gets its default, an empty year cost names its year",
     Facility::Z2IZ,
     [](Screen& s, CaseModel& m) {
         basics(s, 1);
         m[Facility::Z2IZ].ts.StartDecomYr = 2040;
         DecomCostData& d = m[Facility::Z2IZ].decom;
         // Years 1 and 3 have heads already, so neither is warned for lacking them; year 2 gets
         // its count from the two rows of the heads grid.
         d.NDecomHeads[1] = 1;
         d.NDecomHeads[3] = 2;
         d.NDecomHeads[2] = 0;  // shown below with two heads
         s.years = grid({{"Year", "Total", ""}, {"2040", "10", ""}, {"2041", "150", ""}, {"2042", "", ""}});
         s.heads = grid({{"h", "c"}, {"", "150"}, {"Crane", ""}});
         s.e.yearsShown = s.e.headsShown = true;
         // Counted from 1 like the grid's rows: 2 is the row of 2041, whose cost of 150 matches
         // the heads' sum.
         s.e.yearShown = 2;
     },
     {"description of decommissioning head", "cost of decommissioning head",
      "minor heads of decommissiong cost for year  2042"},
     [](const CaseModel& m, const Screen& s) {
         const DecomCostData& d = m[Facility::Z2IZ].decom;
         // The default description goes into the grid on the screen as well as into the case
         // model.
         EXPECT_EQ(s.heads.at(1, 0), "Subhead  1 for year 2041");
         EXPECT_EQ(d.DecomHeadDesc(2, 1), "Subhead  1 for year 2041");
         EXPECT_EQ(d.DecomHeadDesc(2, 2), "Crane");
         EXPECT_EQ(d.NDecomHeads[2], 2);
         EXPECT_EQ(d.DecomHeadCost(2, 1), 150.0f);
         EXPECT_EQ(d.DecomHeadCost(2, 2), 0.0f);
         EXPECT_EQ(d.NDecomYears, 3);
         EXPECT_EQ(d.DecomYearCost[1], 10.0f);
         EXPECT_EQ(d.DecomYearCost[3], 0.0f);
         EXPECT_EQ(d.NDecomHeads[3], 2) << "a year with heads is never cleared";
     }},
    {"year-wise: a year without heads is named and held at 0 heads",
     Facility::H2T,
     [](Screen& s, CaseModel& m) {
         // yearsShown stays false: the head counts of the listed years are still checked, but
         // their costs are not taken.
         basics(s, 1);
         m[Facility::H2T].ts.StartDecomYr = 2060;
         m[Facility::H2T].decom.NDecomHeads[1] = 2;
         m[Facility::H2T].decom.NDecomHeads[2] = -3;  // as a damaged file could leave it
         s.years = grid({{"Year", "Total", ""}, {"2060", "1", ""}, {"2061", "2", ""}});
     },
     {"minor heads for year  2061"},
     [](const CaseModel& m, const Screen&) {
         EXPECT_EQ(m[Facility::H2T].decom.NDecomHeads[1], 2);
         EXPECT_EQ(m[Facility::H2T].decom.NDecomHeads[2], 0);
         EXPECT_EQ(m[Facility::H2T].decom.NDecomYears, 0) << "the hidden grid is not captured";
     }},
    {"NPP year-wise: utility heads read only for served utilities, utility years for all",
     Facility::NPP,
     [](Screen& s, CaseModel& m) {
         basics(s, 1);
         m.techNPP.Applications[1] = 1;
         m[Facility::NPP].ts.StartDecomYr = 2070;
         // A marker: the heads grid holds 9 in this utility's column, so 42 afterwards shows that
         // the column was not read.
         m[Facility::NPP].decom.DecomHeadCostUtil[2](1, 1) = 42;
         m[Facility::NPP].decom.NDecomHeads[1] = 1;
         // Utility u stands in column u + 1. Only utility 1 is served, so its empty cell is warned
         // while the empty cells of 3 and 4 pass in silence.
         s.years = grid({{"Y", "T", "E", "D", "DH", "IH", ""}, {"2070", "5", "", "3", "", "", ""}});
         s.heads = grid({{"d", "c", "e", "de", "dh", "ih"}, {"Cut", "5", "1", "9", "9", "9"}});
         s.e.yearsShown = s.e.headsShown = true;
         s.e.yearShown = 1;
     },
     {"minor heads of decommissiong cost of electricity utility for year  2070"},
     [](const CaseModel& m, const Screen&) {
         const DecomCostData& d = m[Facility::NPP].decom;
         EXPECT_EQ(d.DecomHeadCostUtil[1](1, 1), 1.0f);
         EXPECT_EQ(d.DecomHeadCostUtil[2](1, 1), 42.0f) << "not served: kept";
         EXPECT_EQ(d.DecomYearCostUtil[2][1], 3.0f) << "year columns read for every utility";
         EXPECT_EQ(d.DecomYearCostUtil[1][1], 0.0f);
     }},
};

TEST(DecomCapture, EntriesBecomeFieldsWithTheirWarningsInOrder) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        auto m = std::make_unique<CaseModel>();
        test::ScriptedPrompter p;
        Screen s;
        // Heading-only grids come first, so a case that sets none still has valid ones and enter
        // can replace them.
        s.years = grid({{"Year", "Total", ""}});
        s.heads = grid({{"d", "c"}});
        c.enter(s, *m);
        s.e.years = &s.years;
        s.e.heads = &s.heads;
        // Lowered first, so that finding it raised afterwards proves the store did it.
        m->stored[c.f].DecomCost = false;
        StoreDecomCost(*m, c.f, s.e, p);
        EXPECT_EQ(warnedItems(p), c.warnings);
        EXPECT_TRUE(m->stored[c.f].DecomCost) << "stored whatever was warned";
        c.check(*m, s);
    }
}

TEST(DecomCapture, UntouchedBlockBoxGivesBackItsExactPercentage) {
    // Shown "5.12" for a stored 5.1234 %: taken back as 5.1234 %, not 5.12 %.
    auto m = std::make_unique<CaseModel>();
    test::ScriptedPrompter p;
    DecomEntries e;
    // Reference year and escalation are left out, since this test looks only at the percentage and
    // not at the warnings.
    e.option = 0;
    e.block = {"5.12", 5.1234};
    StoreDecomCost(*m, Facility::H2S, e, p);
    // Facility H2S is number 2 in the facilities array. The comparison is exact: 5.1234 is divided
    // as a double and rounded once to a float, about 0.051234, where the text would give 0.0512.
    EXPECT_EQ(m->facilities[2].decom.DecomSpCost, static_cast<float>(5.1234 / 100));
}

}  // namespace
}  // namespace ovix
