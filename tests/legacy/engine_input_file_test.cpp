#include "legacy/engine_input_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calc/engine_input.h"
#include "common/scripted_prompter.h"
#include "files/case_file.h"
#include "legacy/legacy_cases.h"
#include "model/schedule_rules.h"

namespace ovix {
namespace {

using test::smallOlderRoadCase;

std::string lines(const std::vector<std::string>& ls) {
    std::string s;
    for (const std::string& l : ls) s += l + "\r\n";
    return s;
}

std::vector<std::string> split(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", pos);
        out.push_back(bytes.substr(pos, end - pos));
        pos = end + 2;
    }
    return out;
}

// Worked out by hand from smallOlderRoadCase (2 NPP units):
// thermal output 0.75 x 1000 x 2; heat share 250 / 1000; periods C 2, P 3,
// W 1, D 2; capital 1000 x 2; spending 40 % and 60 % (electricity 50 % and
// 50 %); O&M (100 - 10) x 2 and refurbishment 10 x 2 (electricity (50 - 5) x
// 2 and 5 x 2); decommissioning padded with B = 4 zeros, then 7 x 2 and
// 8 x 2 (electricity 3 x 2 and 4 x 2); the fuel years 2022 to 2024 taken
// within the 3 years of operation, as the estimate takes them: 1 to 3; fuel
// load 100 x 2 and feed 20 x 2;
// spent material 0.75 x 20 x 2, 0.125 x 20 x 2, 0.0625 x 20 (1.25) x 2,
// 0.75 x 100 x 2, 0.125 x 100 x 2 (the last type: per unit), 0.0625 x 100
// (6.25) x 2.
const std::string kGoldenNPP = lines({
    " 1500 ", " 0.25 ", " 0.33 ", "1.0",
    " 2 ", " 3 ", " 1 ", " 2 ", " 5 ", " 10 ",
    "\"USD\"", " 0.05 ", " 0.06 ", " 0.3 ", " 0.1 ", " 15 ",
    " 2000 ", " 0.4       0.6 ", " 0.5       0.5 ", " 2 ",
    " 1 ", " 20 ", " 1 ", " 5 ", " 6 ",
    " 180  180  180 ", " 20  20  20 ", " 90  90  90 ", " 10  10  10 ",
    "0 0 0 0  14  16 ", "0 0 0 0  6  8 ",
    " 1 ", " 1 ", " 3 ", " 200 ", " 40 ",
    " 1 ", " 2 ", " 3 ", " 4 ", " 2 ", " 1.5 ", " 1 ", " 0.5 ",
    " 1 ", " 0.5 ", " 0.25 ", " 1.5 ", " 2 ", " 3 ", " 0 ",
    " 30 ", " 5 ", " 2.5 ", " 150 ", " 25 ", " 12.5 ",
});

// Generation and storage (2 Z2IZ units): output 90 x 1000 x 100 x 2 x 0.01 x
// 0.01; periods C 2, P 3, W 0, D 1; capital 500 x 2 + 100; heat (10 x 2 + 1)
// MW and electricity (5 x 2 + 2) MW, each x 1000 x 8760, since the NPP's
// 200 x 2 MWe exceed the demand; consumables of the Z2IZ (4 x 2, 1, 2, 3 x 2)
// then the H2S (1, 0.5, 10, 2); O&M (30 - 5) x 2 + (8 - 3), refurbishment
// 5 x 2 + 3; decommissioning after B = 3 zeros 6 x 2 + 1.
// Transport: C 1, P 3, W 1, D 2; heat 0; electricity 1 MW x 1000 x 8760 (the
// NPP covers all three); no consumables; O&M 20 - 4, refurbishment 4;
// decommissioning after B = 4 zeros 2 and 3.
const std::string kGoldenH2 = lines({
    " 1 ", " 1800 ", " 2 ", " 3 ", " 0 ", " 1 ", "\"USD\"", " 0.05 ", " 0.07 ", " 0.4 ", " 0.12 ", " 10 ",
    "0.0", " 1100 ", " 0.5       0.5 ", " 1 ", " 183960000 ", " 105120000 ",
    " 2 ", " 8    1 ", " 1    0.5 ", " 2    10 ", " 6    2 ",
    " 55  55  55 ", " 13  13  13 ", "0 0 0  13 ",
    " 1 ", " 3 ", " 1 ", " 2 ", " 0.08 ", " 0.5 ", " 0.09 ", " 12 ", " 300 ", " 1 ", " 2 ",
    " 0 ", " 8760000 ",
    "1", "0", "0", "0", "0",
    " 16  16  16 ", " 4  4  4 ", "0 0 0 0  2  3 ",
});

TEST(EngineInputFile, NPPGolden) {
    test::ScriptedPrompter p;
    const auto bytes = EngineInputFileNPP(*smallOlderRoadCase(), p);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, kGoldenNPP);
    EXPECT_TRUE(p.messages.empty());
}

TEST(EngineInputFile, HydrogenGolden) {
    test::ScriptedPrompter p;
    auto m = smallOlderRoadCase();
    const auto a = EngineInputFileH2A(*m, p);
    const auto b = EngineInputFileH2B(*m, p);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a + *b, kGoldenH2);
}

// Variants of the NPP file, each against the lines of the golden file it changes.
TEST(EngineInputFile, NPPVariants) {
    test::ScriptedPrompter p;
    const std::vector<std::string> golden = split(kGoldenNPP);
    {
        SCOPED_TRACE("direct disposal: code 2, ends after the waste-disposal charge");
        auto m = smallOlderRoadCase();
        m->fuelBE.BackEndOption = 0;
        const auto l = split(*EngineInputFileNPP(*m, p));
        ASSERT_EQ(l.size(), 47u);
        EXPECT_EQ(l[44], " 2 ");
        EXPECT_EQ(l.back(), " 0.25 ");
    }
    {
        SCOPED_TRACE("no consumables: one dummy consumable");
        auto m = smallOlderRoadCase();
        (*m)[Facility::NPP].consum.NConsum = 0;
        const auto l = split(*EngineInputFileNPP(*m, p));
        EXPECT_EQ(std::vector<std::string>(l.begin() + 20, l.begin() + 25),
                  (std::vector<std::string>{"1", "0", "0", "0", "0"}));
        EXPECT_EQ(l.size(), golden.size());
    }
    {
        SCOPED_TRACE("no construction years: the IDC code follows the capital cost");
        auto m = smallOlderRoadCase();
        (*m)[Facility::NPP].ts.StartConstYr = 2022;
        const auto l = split(*EngineInputFileNPP(*m, p));
        EXPECT_EQ(l[4], " 0 ");
        EXPECT_EQ(l[16], " 2000 ");
        EXPECT_EQ(l[17], " 2 ");
        EXPECT_EQ(l.size(), golden.size() - 2);
    }
    {
        SCOPED_TRACE("zero cooling: P zeros before the first decommissioning value");
        auto m = smallOlderRoadCase();
        (*m)[Facility::NPP].ts.StartDecomYr = 2025;
        (*m)[Facility::NPP].ts.SiteClosureYr = 2026;
        const auto l = split(*EngineInputFileNPP(*m, p));
        EXPECT_EQ(l[6], " 0 ");
        EXPECT_EQ(l[29], "0 0 0  14  16 ");
        EXPECT_EQ(l[30], "0 0 0  6  8 ");
    }
    {
        // Every head of year 2 deleted, its total 0: the refurbishment its
        // first slot still holds is not taken, and the routine O&M is 0 as
        // well. A fuel type whose heads stop before enrichment has no
        // enrichment or fabrication cost or advance.
        SCOPED_TRACE("a year without heads; a fuel type with two heads");
        auto m = smallOlderRoadCase();
        OMCostData& om = (*m)[Facility::NPP].om;
        om.NOMHeads[2] = 0;
        om.OMYearCost[2] = 0;
        om.OMYearCostUtil[kElec][2] = 0;
        m->fuelFE.FuelNMainHeads[1] = 2;
        const auto l = split(*EngineInputFileNPP(*m, p));
        ASSERT_EQ(l.size(), golden.size());
        EXPECT_EQ(std::vector<std::string>(l.begin() + 25, l.begin() + 29),
                  (std::vector<std::string>{" 180  0  180 ", " 20  0  20 ", " 90  0  90 ", " 10  0  10 "}));
        EXPECT_EQ(std::vector<std::string>(l.begin() + 36, l.begin() + 44),
                  (std::vector<std::string>{" 1 ", " 2 ", " 0 ", " 0 ", " 2 ", " 1.5 ", " 0 ", " 0 "}));
    }
    {
        SCOPED_TRACE("no electricity: \"0.0\" whatever the efficiency");
        auto m = smallOlderRoadCase();
        m->techNPP.MaxElecGen = 0;
        EXPECT_EQ(split(*EngineInputFileNPP(*m, p))[2], "0.0");
    }
    EXPECT_TRUE(p.messages.empty());
}

std::vector<std::string> items(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string item; in >> item;) out.push_back(item);
    return out;
}

// The NPP-only sample at a construction period of 3: its whole-plant per
// cents of those years, 10, 20 and 30, do not add up to 100, so the estimate
// gives its engine the even spread 33, 33, 34; its electricity years 2, 5
// and 8 do not carry the share of 25, which is spread again as 8, 8, 9. The
// older road's input file carries the same fractions as the engine's input,
// and the case keeps its own per cents.
TEST(EngineInputFile, ConstructionSharesAreTheEnginesAtAShortenedPeriod) {
    test::ScriptedPrompter p;
    auto m = std::make_unique<CaseModel>();
    ASSERT_TRUE(ReadCaseFile(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_NPPOnly.cas", *m, p).ok);
    ASSERT_FALSE(SetMainPagePeriods(m->schedule, 3, m->schedule.OperPeriod));
    CopyScheduleToFacilities(*m);
    const auto before = (*m)[Facility::NPP].cap.CostPctByYear;

    const auto bytes = EngineInputFileNPP(*m, p);
    ASSERT_TRUE(bytes);
    const std::vector<std::string> l = split(*bytes);
    EXPECT_EQ(l[4], " 3 ");
    EXPECT_EQ(items(l[17]), (std::vector<std::string>{"0.33", "0.33", "0.34"}));
    EXPECT_EQ(items(l[18]), (std::vector<std::string>{"0.08", "0.08", "0.09"}));
    EXPECT_EQ((*m)[Facility::NPP].cap.CostPctByYear, before);

    auto engine = std::make_unique<CaseModel>(*m);
    WriteBackEngineInput(*engine, Facility::NPP);
    const CapCostData& given = (*engine)[Facility::NPP].cap;
    for (int y = 1; y <= 3; ++y) {
        EXPECT_EQ(items(l[17])[static_cast<std::size_t>(y - 1)], items(EngineInputWriter::num(given.CostFracByYear[y]))[0]);
        EXPECT_EQ(items(l[18])[static_cast<std::size_t>(y - 1)],
                  items(EngineInputWriter::num(given.CostFracByYearElec[y]))[0]);
    }
    EXPECT_TRUE(p.messages.empty());
}

// A spent plutonium fraction of 0.3333333 with 10 kg and 3 units: rounded as
// a whole (9.999999 -> 10) for every fuel type but the last, per unit (3.33
// x 3) for the last.
TEST(EngineInputFile, SpentMaterialRoundedWholeOrPerUnit) {
    test::ScriptedPrompter p;
    auto m = smallOlderRoadCase();
    m->techNPP.Units = 3;
    FuelCostFEData& fe = m->fuelFE;
    fe.NFuelTypes = 2;
    for (int i = 1; i <= 2; ++i) {
        fe.FuelInitialLoad[i] = 10;
        fe.SpentComp[i][kPu] = 0.3333333f;
    }
    const auto l = split(*EngineInputFileNPP(*m, p));
    EXPECT_EQ(l[l.size() - 2], " 10 " + std::string(5, ' ') + EngineInputWriter::num(3.33 * 3));
}

struct ElecSplit {
    float maxElecGen;
    const char* generation;
    const char* transport;
};

// Generation and storage (5 x 2 + 2 = 12 MW) are served first; transport
// (1 MW) takes what is left of the NPP's 2 units.
TEST(EngineInputFile, ElectricitySplit) {
    const ElecSplit cases[] = {
        {200, " 105120000 ", " 8760000 "},    // 400 MW: both served
        {6.25f, " 105120000 ", " 4380000 "},  // 12.5 MW: transport gets 0.5 MW
        {5, " 87600000 ", "0.0"},             // 10 MW: all to generation, none left
    };
    for (const ElecSplit& c : cases) {
        SCOPED_TRACE(c.maxElecGen);
        test::ScriptedPrompter p;
        auto m = smallOlderRoadCase();
        m->techNPP.MaxElecGen = c.maxElecGen;
        EXPECT_EQ(split(*EngineInputFileH2A(*m, p))[17], c.generation);
        EXPECT_EQ(split(*EngineInputFileH2B(*m, p))[12], c.transport);
    }
}

TEST(EngineInputFile, AwayGivesNoEnergyFromTheNPP) {
    test::ScriptedPrompter p;
    auto m = smallOlderRoadCase();
    m->techZ2IZ.Location = 1;
    const auto a = split(*EngineInputFileH2A(*m, p));
    const auto b = split(*EngineInputFileH2B(*m, p));
    EXPECT_EQ(a[0], " 2 ");
    EXPECT_EQ(a[16], "0.0");
    EXPECT_EQ(a[17], "0.0");
    EXPECT_EQ(b[11], "0.0");
    EXPECT_EQ(b[12], "0.0");
}

TEST(EngineInputFile, NoConsumablesAtGenerationAndStorage) {
    test::ScriptedPrompter p;
    auto m = smallOlderRoadCase();
    (*m)[Facility::Z2IZ].consum.NConsum = 0;
    (*m)[Facility::H2S].consum.NConsum = 0;
    const auto a = split(*EngineInputFileH2A(*m, p));
    EXPECT_EQ(std::vector<std::string>(a.begin() + 18, a.begin() + 23),
              (std::vector<std::string>{"1", "0", "0", "0", "0"}));
}

// Schedules and counts beyond the tables are refused with a message and no
// file content.
TEST(EngineInputFile, BeyondTheTablesIsRefused) {
    struct Case {
        const char* what;
        void (*spoil)(CaseModel&);
    };
    const Case cases[] = {
        {"11 construction years", [](CaseModel& m) { m[Facility::NPP].ts.StartConstYr = 2011; }},
        {"101 operating years", [](CaseModel& m) { m[Facility::NPP].ts.EndOpYr = 2122; }},
        {"end before start", [](CaseModel& m) { m[Facility::NPP].ts.StartOpYr = 2030; }},
        {"6 consumables", [](CaseModel& m) { m[Facility::NPP].consum.NConsum = 6; }},
        {"6 fuel types", [](CaseModel& m) { m.fuelFE.NFuelTypes = 6; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScriptedPrompter p;
        auto m = smallOlderRoadCase();
        c.spoil(*m);
        EXPECT_FALSE(EngineInputFileNPP(*m, p));
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_NE(p.messages[0].text.find("cannot be written"), std::string::npos);
    }
    test::ScriptedPrompter p;
    auto m = smallOlderRoadCase();
    (*m)[Facility::H2T].ts.StartConstYr = 2000;
    EXPECT_FALSE(EngineInputFileH2B(*m, p));
    EXPECT_EQ(p.messages.size(), 1u);
}

}  // namespace
}  // namespace ovix
