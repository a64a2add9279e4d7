#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "base/numtext.h"
#include "common/child_process.h"
#include "common/scripted_prompter.h"
#include "common/temp_dir.h"
#include "files/cap_cost_section.h"
#include "files/case_file.h"
#include "files/chronology_section.h"
#include "files/consum_cost_section.h"
#include "files/cost_gen_section.h"
#include "files/decom_cost_section.h"
#include "files/fuel_cost_section.h"
#include "files/library_sections.h"
#include "files/om_cost_section.h"
#include "files/tech_details_section.h"
#include "tools/sample_data.h"

namespace ovix {
namespace {

// The sample case with more of the file's variants in it: capital cost by
// heads, year-wise decommissioning of the NPP with its utility column,
// year-wise O&M of the storage, two consumables and two by-products. Money
// as held; the exchange rate is the caller's.
std::unique_ptr<CaseModel> richCase(double rate) {
    test::ScriptedPrompter p;
    auto m = sample::BuildSampleCase(p);
    EXPECT_TRUE(m) << "sample case";
    EXPECT_TRUE(p.messages.empty());
    m->currency.ExchangeRate = rate;

    CapCostData& cap = (*m)[Facility::Z2IZ].cap;
    cap.CapCostOption = 1;
    cap.NMainHeads = 2;
    cap.MainHeadDesc[1] = "Stacks";
    cap.NSubHeads[1] = 2;
    cap.SubHeadDesc(1, 1) = "Cells";
    cap.SubHeadCost(1, 1) = 2.5e8f;
    cap.SubHeadDesc(1, 2) = "Balance of plant";
    cap.SubHeadCost(1, 2) = 1.25e8f;
    cap.MainHeadDesc[2] = "Buildings";
    cap.NSubHeads[2] = 1;
    cap.SubHeadDesc(2, 1) = "Civil works";
    cap.SubHeadCost(2, 1) = 5e7f;

    DecomCostData& d = (*m)[Facility::NPP].decom;
    d.DecomOption = 1;
    d.NDecomYears = 10;
    for (int y = 1; y <= 10; ++y) {
        d.NDecomHeads[y] = 1;
        d.DecomHeadDesc(y, 1) = "Dismantling";
        d.DecomHeadCost(y, 1) = 6e7f + 1000.0f * y;
        d.DecomHeadCostUtil[kElec](y, 1) = 1e7f;
    }

    OMCostData& om = (*m)[Facility::H2S].om;
    om.OMOption = 1;
    om.NOMYears = 40;
    for (int y = 1; y <= 40; ++y) {
        om.NOMHeads[y] = 2;
        om.OMHeadDesc(y, 1) = "Refurbishment";
        om.OMHeadCost(y, 1) = y == 21 ? 4e6f : 0.0f;
        om.OMHeadDesc(y, 2) = "Routine";
        om.OMHeadCost(y, 2) = 9e5f;
    }

    ConsumCostData& c = (*m)[Facility::NPP].consum;
    c.NConsum = 2;
    c.ConsumDesc[2] = "Resins";
    c.ConsumUnit[2] = "m3";
    c.ConsumInitQty[2] = 5;
    c.ConsumAnnualFeed[2] = 12.5f;
    c.ConsumRate[2] = 8000;
    c.ConsumAdvPeriod[2] = 1;

    m->fuelFE.FuelTypeName[1] = "Test fuel";
    m->bp.NByProd = 2;
    m->bp.BPDesc[2] = "Heat";
    m->bp.BPUnit[2] = "MWh";
    m->bp.BPAnnualProd[2] = 30000;
    m->bp.BPRate[2] = 10;
    return m;
}

std::unique_ptr<CaseModel> modelAtRate(double rate) {
    auto m = std::make_unique<CaseModel>();
    m->currency.ExchangeRate = rate;
    return m;
}

// Every group a case with all four facilities stores.
std::vector<bool*> allGroups(CaseModel& m) {
    std::vector<bool*> flags = {&m.stored.CostGen, &m.stored.Chronology, &m.stored.FuelCostFE,
                                &m.stored.FuelCostBE, &m.stored.BPCostZ2IZ};
    for (Facility f : kAllFacilities) {
        FacilityStoredFlags& g = m.stored[f];
        for (bool* b : {&g.TechDet, &g.CapCost, &g.ConsumCost, &g.OMCost, &g.DecomCost}) flags.push_back(b);
    }
    return flags;
}

void expectAllStored(CaseModel& m) {
    for (bool* b : allGroups(m)) EXPECT_TRUE(*b);
}

// Fields of every section, money and not, with whether they are money.
struct Field {
    const char* name;
    std::function<double(const CaseModel&)> get;
    bool money;
};

std::vector<Field> sampleOfFields() {
    const Facility N = Facility::NPP, Z = Facility::Z2IZ, S = Facility::H2S, T = Facility::H2T;
    return {
        {"DiscRate", [](const CaseModel& m) { return m.gen.DiscRate; }, false},
        {"TaxRate", [](const CaseModel& m) { return m.gen.TaxRate; }, false},
        {"DepPeriod", [](const CaseModel& m) { return m.gen.DepPeriod; }, false},
        {"SiteClosureYr", [](const CaseModel& m) { return m.schedule.SiteClosureYr; }, false},
        {"RefurbYears(1) of H2T", [T](const CaseModel& m) { return m[T].ts.RefurbYears[1]; }, false},
        {"ThermalPower", [](const CaseModel& m) { return m.techNPP.ThermalPower; }, false},
        {"HeatForH2", [](const CaseModel& m) { return m.techNPP.HeatForH2; }, false},
        {"RatedAnnualProd", [](const CaseModel& m) { return m.techZ2IZ.RatedAnnualProd; }, false},
        {"StoragePeriod", [](const CaseModel& m) { return m.techH2S.StoragePeriod; }, false},
        {"InletPressure", [](const CaseModel& m) { return m.techH2T.InletPressure; }, false},
        {"SpCapCost NPP", [N](const CaseModel& m) { return m[N].cap.SpCapCost; }, true},
        {"TotCapCost NPP", [N](const CaseModel& m) { return m[N].cap.TotCapCost; }, true},
        {"CapCostUtil elec", [N](const CaseModel& m) { return m[N].cap.CapCostUtil[kElec]; }, true},
        {"CostPctByYear(4) NPP", [N](const CaseModel& m) { return m[N].cap.CostPctByYear[4]; }, false},
        {"SubHeadCost(1,2) Z2IZ", [Z](const CaseModel& m) { return m[Z].cap.SubHeadCost(1, 2); }, true},
        {"TotCapCost Z2IZ", [Z](const CaseModel& m) { return m[Z].cap.TotCapCost; }, true},
        {"RefTankPrice", [](const CaseModel& m) { return m.storageEq.RefTankPrice; }, true},
        {"TotCapCost H2S", [S](const CaseModel& m) { return m[S].cap.TotCapCost; }, true},
        {"PipelineSpCost", [](const CaseModel& m) { return m.transportEq.PipelineSpCost; }, true},
        {"TotCapCost H2T", [T](const CaseModel& m) { return m[T].cap.TotCapCost; }, true},
        {"FuelAnnualFeed", [](const CaseModel& m) { return m.fuelFE.FuelAnnualFeed[1]; }, false},
        {"FuelMHCost(1,3)", [](const CaseModel& m) { return m.fuelFE.FuelMHCost(1, 3); }, true},
        {"FuelSHValue(1,3,3)", [](const CaseModel& m) { return m.fuelFE.FuelSHValue[1](3, 3); }, false},
        {"FuelSHValue(1,3,5)", [](const CaseModel& m) { return m.fuelFE.FuelSHValue[1](3, 5); }, true},
        {"CostPurchKg", [](const CaseModel& m) { return m.fuelFE.CostPurchKg[1]; }, true},
        {"WasteDisposalCharge", [](const CaseModel& m) { return m.fuelBE.WasteDisposalCharge; }, true},
        {"ConsumRate(2) NPP", [N](const CaseModel& m) { return m[N].consum.ConsumRate[2]; }, true},
        {"ConsumAnnualFeed(2) NPP", [N](const CaseModel& m) { return m[N].consum.ConsumAnnualFeed[2]; }, false},
        {"OMSpCost NPP", [N](const CaseModel& m) { return m[N].om.OMSpCost; }, false},
        {"OMYearCost(21) NPP", [N](const CaseModel& m) { return m[N].om.OMYearCost[21]; }, true},
        {"ElecRate Z2IZ", [Z](const CaseModel& m) { return m[Z].om.ElecRate; }, true},
        {"OMHeadCost(21,1) H2S", [S](const CaseModel& m) { return m[S].om.OMHeadCost(21, 1); }, true},
        {"OMYearCost(21) H2S", [S](const CaseModel& m) { return m[S].om.OMYearCost[21]; }, true},
        {"OMYearCost(21) H2T", [T](const CaseModel& m) { return m[T].om.OMYearCost[21]; }, true},
        {"DecomHeadCost(7,1) NPP", [N](const CaseModel& m) { return m[N].decom.DecomHeadCost(7, 1); }, true},
        {"DecomYearCostUtil elec (7)",
         [N](const CaseModel& m) { return m[N].decom.DecomYearCostUtil[kElec][7]; }, true},
        {"DecomYearCost(3) Z2IZ", [Z](const CaseModel& m) { return m[Z].decom.DecomYearCost[3]; }, true},
        {"BPRate(1)", [](const CaseModel& m) { return m.bp.BPRate[1]; }, true},
        {"BPAnnualProd(2)", [](const CaseModel& m) { return m.bp.BPAnnualProd[2]; }, false},
    };
}

// Values as the format carries them: 4-byte reals at 7 significant digits,
// money at 15 digits of the dollar value.
void expectSameWithinTheFormat(const CaseModel& expected, const CaseModel& actual, double moneyFactor) {
    for (const Field& f : sampleOfFields()) {
        const double want = f.get(expected) * (f.money ? moneyFactor : 1.0);
        const double got = f.get(actual);
        EXPECT_NEAR(got, want, std::fabs(want) * 1e-6) << f.name;
    }
}

// Written at rate 1, read, written, read and written again: the case has
// settled after its first reading, and the last two texts are the same byte
// for byte. Every read is complete and stores every group.
TEST(CaseFile, FourFacilitiesSettleAfterOneReading) {
    auto m0 = richCase(1.0);
    const std::string w1 = WriteCaseBytes(*m0);
    test::ScriptedPrompter p;
    auto m1 = modelAtRate(1.0);
    ASSERT_TRUE(ReadCaseBytes(w1, *m1, p).ok);
    expectAllStored(*m1);
    const std::string w2 = WriteCaseBytes(*m1);
    auto m2 = modelAtRate(1.0);
    ASSERT_TRUE(ReadCaseBytes(w2, *m2, p).ok);
    expectAllStored(*m2);
    const std::string w3 = WriteCaseBytes(*m2);
    EXPECT_EQ(w3, w2);
    EXPECT_TRUE(p.messages.empty());
    expectSameWithinTheFormat(*m1, *m2, 1.0);
}

// At rate 2 money is filed halved and read doubled; every field comes back
// as written, to the digits the format keeps, and the case written again
// is the same text.
TEST(CaseFile, EveryFieldComesBackAtRateTwo) {
    test::ScriptedPrompter p;
    auto m0 = modelAtRate(2.0);
    ASSERT_TRUE(ReadCaseBytes(WriteCaseBytes(*richCase(2.0)), *m0, p).ok);  // derived values settled
    const std::string written = WriteCaseBytes(*m0);

    auto m1 = modelAtRate(2.0);
    ASSERT_TRUE(ReadCaseBytes(written, *m1, p).ok);
    EXPECT_EQ(WriteCaseBytes(*m1), written);
    expectSameWithinTheFormat(*m0, *m1, 1.0);
    // Hand check of one money field: 1,500,000 per MWth held at rate 2 is
    // filed as 750,000 dollars.
    EXPECT_NE(written.find("\r\n 750000 \r\n"), std::string::npos);
    EXPECT_FLOAT_EQ((*m1)[Facility::NPP].cap.SpCapCost, 1500000.0f);
    EXPECT_TRUE(p.messages.empty());
}

// A case filed at rate 1 and read with a currency of rate 3: every money
// value is three times the filed dollars (to the precision of a 4-byte
// real) and nothing else changes.
TEST(CaseFile, ReadingAtAnotherRateScalesAllMoney) {
    test::ScriptedPrompter p;
    auto m0 = modelAtRate(1.0);
    ASSERT_TRUE(ReadCaseBytes(WriteCaseBytes(*richCase(1.0)), *m0, p).ok);
    const std::string dollars = WriteCaseBytes(*m0);

    auto m3 = modelAtRate(3.0);
    m3->currency.SelectedCurrency = "XYZ";
    ASSERT_TRUE(ReadCaseBytes(dollars, *m3, p).ok);
    expectSameWithinTheFormat(*m0, *m3, 3.0);
    EXPECT_EQ(m3->currency.SelectedCurrency, "XYZ");  // the file's "USD" is not taken over
    // Hand figures: 3000 MWth x 1,500,000 x 3 = 1.35E+10; the Z2IZ's heads
    // 2.5E+8 + 1.25E+8 + 5E+7 = 4.25E+8 dollars, x 3.
    EXPECT_FLOAT_EQ((*m3)[Facility::NPP].cap.TotCapCost, 1.35e10f);
    EXPECT_FLOAT_EQ((*m3)[Facility::Z2IZ].cap.TotCapCost, 1.275e9f);
    EXPECT_TRUE(p.messages.empty());
}

void line(SectionWriter& out, int value) {
    out.integer(value);
    out.endLine();
}

// Only the NPP selected: flags 1, 0, 0, 0, the general cost, the
// depreciation line, the time schedule, then the NPP's seven sections in
// the order technical details, capital cost, fuel front end, fuel back end,
// consumables, O&M, decommissioning, and no by-products section.
TEST(CaseFile, NPPOnlyLayout) {
    auto m = richCase(1.0);
    m->FacilitySelected[1] = m->FacilitySelected[2] = m->FacilitySelected[3] = 0;
    SectionWriter expected;
    for (int flag : {1, 0, 0, 0}) line(expected, flag);
    WriteCostGenSection(expected, *m);
    line(expected, 20);
    WriteChronologySection(expected, *m);
    WriteTechDetSection(expected, *m, Facility::NPP);
    WriteCapCostSection(expected, *m, Facility::NPP);
    WriteFuelCostFESection(expected, *m);
    WriteFuelCostBESection(expected, *m);
    WriteConsumCostSection(expected, *m, Facility::NPP);
    WriteOMCostSection(expected, *m, Facility::NPP);
    WriteDecomCostSection(expected, *m, Facility::NPP);
    EXPECT_EQ(WriteCaseBytes(*m), expected.bytes());
}

// The Z2IZ and the H2T selected: the Z2IZ's five sections, the H2T's five,
// then the by-products last.
TEST(CaseFile, ByProductsComeLast) {
    auto m = richCase(1.0);
    m->FacilitySelected[0] = m->FacilitySelected[2] = 0;
    SectionWriter expected;
    for (int flag : {0, 1, 0, 1}) line(expected, flag);
    WriteCostGenSection(expected, *m);
    line(expected, 20);
    WriteChronologySection(expected, *m);
    for (Facility f : {Facility::Z2IZ, Facility::H2T}) {
        WriteTechDetSection(expected, *m, f);
        WriteCapCostSection(expected, *m, f);
        WriteConsumCostSection(expected, *m, f);
        WriteOMCostSection(expected, *m, f);
        WriteDecomCostSection(expected, *m, f);
    }
    WriteBPCostSection(expected, *m);
    EXPECT_EQ(WriteCaseBytes(*m), expected.bytes());
}

// Reading an NPP-only case over a model that holds other facilities: the
// three others get their defaults and the Z2IZ an empty by-products list;
// nothing of the case read before is left, its stored flags included.
TEST(CaseFile, AbsentFacilitiesGetTheirDefaults) {
    auto src = richCase(1.0);
    src->FacilitySelected[1] = src->FacilitySelected[2] = src->FacilitySelected[3] = 0;
    const std::string bytes = WriteCaseBytes(*src);

    test::ScriptedPrompter p;
    auto m = modelAtRate(1.0);
    ASSERT_TRUE(ReadCaseBytes(WriteCaseBytes(*richCase(1.0)), *m, p).ok);  // every facility filled
    m->stored[Facility::H2T].OMCost = false;
    ASSERT_TRUE(ReadCaseBytes(bytes, *m, p).ok);
    EXPECT_TRUE(p.messages.empty());

    EXPECT_EQ(m->FacilitySelected[0], 1);
    EXPECT_EQ(m->FacilitySelected[1], 0);
    EXPECT_FLOAT_EQ(m->techNPP.ThermalPower, 3000.0f);
    EXPECT_TRUE(m->stored.FuelCostFE);
    // Defaults of the technical details, capital cost, consumables, O&M and
    // decommissioning, and of the by-products.
    EXPECT_EQ(m->techZ2IZ.Units, 1);
    EXPECT_FLOAT_EQ(m->techZ2IZ.CapacityFactor, 90.0f);
    EXPECT_FLOAT_EQ(m->techZ2IZ.RatedAnnualProd, 0.0f);
    EXPECT_FLOAT_EQ(m->techH2S.StoragePeriod, 168.0f);
    EXPECT_FLOAT_EQ(m->techH2T.Distance, 200000.0f);
    for (Facility f : {Facility::Z2IZ, Facility::H2S, Facility::H2T}) {
        EXPECT_FLOAT_EQ((*m)[f].cap.TotCapCost, 0.0f) << tag(f);
        EXPECT_EQ((*m)[f].cap.NMainHeads, 0) << tag(f);
        EXPECT_EQ((*m)[f].consum.NConsum, 0) << tag(f);
        EXPECT_EQ((*m)[f].om.OMOption, 0) << tag(f);
        EXPECT_EQ((*m)[f].om.NOMYears, 0) << tag(f);
        EXPECT_EQ((*m)[f].decom.NDecomYears, 0) << tag(f);
    }
    EXPECT_FLOAT_EQ(m->transportEq.PipelineSpCost, 300.0f);
    EXPECT_EQ(m->bp.NByProd, 0);
    // Facilities given their defaults are not stored.
    EXPECT_FALSE(m->stored[Facility::Z2IZ].TechDet);
    EXPECT_FALSE(m->stored[Facility::H2T].OMCost);
}

// A facility flag other than 0 and 1 is a read error of the flags: no
// section is read, none is stored, and nothing of the model read into is
// kept.
TEST(CaseFile, AFlagOfTwoIsAReadErrorOfTheFlags) {
    auto src = richCase(1.0);
    src->FacilitySelected[0] = 0;
    std::string bytes = WriteCaseBytes(*src);
    ASSERT_EQ(bytes.substr(0, 5), " 0 \r\n");
    bytes.replace(0, 5, " 2 \r\n");

    test::ScriptedPrompter p;
    auto m = modelAtRate(1.0);
    m->techNPP.ThermalPower = 1234;
    m->fuelFE.NFuelTypes = 3;
    const CaseFileReadResult r = ReadCaseBytes(bytes, *m, p);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.usable);
    EXPECT_EQ(r.failedSection, "facility flags");
    EXPECT_FLOAT_EQ(m->techNPP.ThermalPower, 0.0f);
    EXPECT_EQ(m->fuelFE.NFuelTypes, 1);
    EXPECT_FALSE(m->stored.CostGen);
    EXPECT_FALSE(m->stored[Facility::Z2IZ].TechDet);
    EXPECT_FALSE(m->stored.BPCostZ2IZ);
}

// A depreciation line of 0 with 40 years of operation reads back as 20.
TEST(CaseFile, ZeroDepreciationFollowsTheOperatingPeriod) {
    auto src = richCase(1.0);
    src->gen.DepPeriod = 0;
    test::ScriptedPrompter p;
    auto m = modelAtRate(1.0);
    ASSERT_TRUE(ReadCaseBytes(WriteCaseBytes(*src), *m, p).ok);
    EXPECT_EQ(m->gen.DepPeriod, 20);
}

// A negative depreciation line is refused as the same figure typed is: a
// read error of its own section, never a period the time schedule's rule
// replaces without a word (-1 with 40 years of operation would become 20).
TEST(CaseFile, ANegativeDepreciationPeriodIsAReadErrorOfItsSection) {
    auto src = richCase(1.0);
    src->gen.DepPeriod = -1;
    test::ScriptedPrompter p;
    auto m = modelAtRate(1.0);
    const CaseFileReadResult r = ReadCaseBytes(WriteCaseBytes(*src), *m, p);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failedSection, "depreciation period");
    EXPECT_TRUE(m->notRead.marked(Facility::NPP, CaseSection::DepPeriod));
    EXPECT_FALSE(m->stored.Chronology);
    EXPECT_NE(m->gen.DepPeriod, -1);
    EXPECT_EQ(p.messages.size(), 1u);
}

// A damaged section in the middle of a case: the sections before it are
// read and stored, that section and every later one are marked not stored,
// and the message names the section.
struct Damage {
    const char* what;
    std::string from;  // unique text of the file
    std::string to;    // its replacement; a cut when `cut` is set
    bool cut;
    const char* failedSection;
};

class DamagedCase : public testing::TestWithParam<Damage> {};

TEST_P(DamagedCase, StopsAtTheFailedSection) {
    const Damage& d = GetParam();
    std::string bytes = WriteCaseBytes(*richCase(1.0));
    const auto at = bytes.find(d.from);
    ASSERT_NE(at, std::string::npos) << d.what;
    ASSERT_EQ(bytes.find(d.from, at + 1), std::string::npos) << d.what;
    if (d.cut) bytes.resize(at);
    else bytes.replace(at, d.from.size(), d.to);

    // Every section in file order with its flag and its mark.
    auto m = modelAtRate(1.0);
    struct Section {
        std::string name;
        bool* flag;
        Facility f;
        CaseSection s;
    };
    std::vector<Section> order = {{"general cost", &m->stored.CostGen, Facility::NPP, CaseSection::CostGen},
                                  {"time schedule", &m->stored.Chronology, Facility::NPP, CaseSection::Chronology}};
    for (Facility f : kAllFacilities)
        for (LibrarySection s : facilitySections(f))
            if (s != LibrarySection::BPCost)
                order.push_back({sectionName(f, s), &storedFlag(m->stored, f, s), f, caseSectionOf(s)});
    order.push_back({"Z2IZ by-products", &m->stored.BPCostZ2IZ, Facility::Z2IZ, CaseSection::BPCost});
    for (auto& o : order) *o.flag = true;  // as an earlier case left them
    m->notRead.mark(Facility::NPP, CaseSection::CostGen);  // an earlier read's mark goes

    test::ScriptedPrompter p;
    const CaseFileReadResult r = ReadCaseBytes(bytes, *m, p);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.opened);
    EXPECT_EQ(r.failedSection, d.failedSection);
    bool reached = false;
    for (auto& o : order) {
        if (o.name == d.failedSection) reached = true;
        EXPECT_EQ(*o.flag, !reached) << o.name;
        // The main page sets flags again; the mark tells what the read never reached.
        EXPECT_EQ(m->notRead.marked(o.f, o.s), reached) << o.name;
    }
    ASSERT_TRUE(reached);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].title, "Warning message");
    EXPECT_EQ(p.messages[0].icon, MsgIcon::Warning);
    EXPECT_EQ(p.messages[0].text, "The case file could not be read completely.\r"
                                  "Reading stopped at the section: " + std::string(d.failedSection) +
                                      "\r\rThe data of this section and of every later section are not stored.");
}

INSTANTIATE_TEST_SUITE_P(
    CaseFile, DamagedCase,
    testing::Values(
        // Operating, cooling and decommissioning over 100 years.
        Damage{"periods", " 5             40            5             10 \r\n",
               " 5             95            5             10 \r\n", false, "time schedule"},
        // A sixth fuel type.
        Damage{"fuel types", " 1 \r\nTest fuel\r\n", " 9 \r\nTest fuel\r\n", false, "NPP front end fuel cost"},
        // More capital main heads than the table holds.
        Damage{"heads", " 2 \r\nStacks\r\n", " 25 \r\nStacks\r\n", false, "Z2IZ capital cost"},
        // A head count beyond ten in a year of the storage's O&M.
        Damage{"year heads", " 40 \r\n 2 \r\nRefurbishment\r\n", " 40 \r\n 12 \r\nRefurbishment\r\n", false,
               "H2S O&M cost"},
        // The file ends inside the transport's consumables.
        Damage{"cut", "Nitrogen for purging", "", true, "H2T consumables"},
        // The file ends before the by-products.
        Damage{"no by-products", " 2 \r\nOxygen\r\n", "", true, "Z2IZ by-products"}),
    [](const testing::TestParamInfo<Damage>& info) {
        std::string n = info.param.what;
        for (char& c : n)
            if (c == ' ' || c == '-') c = '_';
        return n;
    });

// A failed NPP section ends the reading, but the facilities the case leaves
// out still get their defaults: the model holds no facility of an earlier
// case beside the one partly read.
TEST(CaseFile, AbsentFacilitiesGetDefaultsAfterAFailure) {
    auto src = richCase(1.0);
    src->FacilitySelected[1] = src->FacilitySelected[2] = src->FacilitySelected[3] = 0;
    std::string bytes = WriteCaseBytes(*src);
    bytes.resize(bytes.find("Water treatment chemicals"));

    test::ScriptedPrompter p;
    auto m = modelAtRate(1.0);
    ASSERT_TRUE(ReadCaseBytes(WriteCaseBytes(*richCase(1.0)), *m, p).ok);
    const CaseFileReadResult r = ReadCaseBytes(bytes, *m, p);
    EXPECT_EQ(r.failedSection, "NPP consumables");
    EXPECT_TRUE(m->stored.FuelCostBE);
    EXPECT_FALSE(m->stored[Facility::NPP].ConsumCost);
    EXPECT_FALSE(m->stored[Facility::NPP].DecomCost);
    EXPECT_EQ(m->techZ2IZ.Units, 1);
    EXPECT_FLOAT_EQ(m->techH2S.StoragePeriod, 168.0f);
    EXPECT_FLOAT_EQ(m->techH2T.Distance, 200000.0f);
    EXPECT_EQ(m->bp.NByProd, 0);
}

// A value that fits its field but that a later step of the read cannot use
// is the fault of the section that holds it: reading stops there, that
// section takes its defaults again, and it and every later one are marked.
TEST(CaseFile, AValueALaterStepCannotUseStopsTheReadAtItsOwnSection) {
    struct C {
        const char* what;
        void (*change)(CaseModel&);
        const char* failedSection;
    } cases[] = {
        // 3e38 MWth x 1,500,000 a MWth: the rating is the value out of scale.
        {"thermal rating of 3e38", [](CaseModel& m) { m.techNPP.ThermalPower = 3e38f; }, "NPP technical details"},
        // 3000 MWth x 1e38 a MWth: the specific cost is.
        {"specific cost of 1e38", [](CaseModel& m) { m[Facility::NPP].cap.SpCapCost = 1e38f; }, "NPP capital cost"},
        // 5e37 kg a year x 8 a kg: the Z2IZ's rating.
        {"Z2IZ rating of 5e37", [](CaseModel& m) { m.techZ2IZ.RatedAnnualProd = 5e37f; },
         "Z2IZ technical details"},
        // A capital of 3e38 whose O&M of 200 % a year no field holds: the capital is out of scale.
        {"capital of 3e38",
         [](CaseModel& m) {
             CapCostData& cap = m[Facility::NPP].cap;
             cap.CapCostBuiltIn = 0;
             cap.TotCapCost = 3e38f;
             m[Facility::NPP].om.OMSpCost = 2.0f;
         },
         "NPP capital cost"},
        // The NPP's yearly O&M is its share of the capital times the capacity
        // and availability factors: a factor of 3e38 (a share of 3e40 %) is
        // the value out of scale, held by the technical details.
        {"capacity factor of 3e38", [](CaseModel& m) { m.techNPP.CapacityFactor = 3e38f; }, "NPP technical details"},
        {"availability factor of 3e38", [](CaseModel& m) { m.techNPP.AvailFactor = 3e38f; }, "NPP technical details"},
        // O&M of 1e32 % of a capital of 4.5e9: the O&M.
        {"O&M of 1e32 %", [](CaseModel& m) { m[Facility::NPP].om.OMSpCost = 1e30f; }, "NPP O&M cost"},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScriptedPrompter setup;
        auto src = sample::BuildSampleCase(setup);
        ASSERT_TRUE(src);
        c.change(*src);
        test::ScriptedPrompter p;
        auto m = modelAtRate(1.0);
        const CaseFileReadResult r = ReadCaseBytes(WriteCaseBytes(*src), *m, p);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.usable);
        EXPECT_EQ(r.failedSection, c.failedSection);
        ASSERT_FALSE(p.messages.empty());
        EXPECT_EQ(p.messages.back().text, "The case file could not be read completely.\r"
                                          "Reading stopped at the section: " + std::string(c.failedSection) +
                                              "\r\rThe data of this section and of every later section are not "
                                              "stored.");
        // That section and every later one: defaults, not stored, marked.
        const Facility f = std::string(c.failedSection).starts_with("NPP") ? Facility::NPP : Facility::Z2IZ;
        bool reached = false;
        for (LibrarySection s : facilitySections(f)) {
            reached = reached || sectionName(f, s) == c.failedSection;
            EXPECT_EQ(storedFlag(m->stored, f, s), !reached) << sectionName(f, s);
            EXPECT_EQ(m->notRead.marked(f, caseSectionOf(s)), reached) << sectionName(f, s);
        }
        EXPECT_TRUE(m->notRead.marked(Facility::H2T, CaseSection::DecomCost));
        EXPECT_FALSE(m->notRead.marked(Facility::NPP, CaseSection::Chronology));
        if (std::string(c.failedSection) == "NPP technical details") {
            EXPECT_FLOAT_EQ(m->techNPP.ThermalPower, 0.0f);
        }
        EXPECT_TRUE(std::isfinite((*m)[Facility::NPP].cap.TotCapCost));
    }
}

// A complete read leaves no mark of an earlier, failed one.
TEST(CaseFile, ACompleteReadLeavesNoMarks) {
    test::ScriptedPrompter p;
    auto m = modelAtRate(1.0);
    std::string bytes = WriteCaseBytes(*richCase(1.0));
    ASSERT_FALSE(ReadCaseBytes(bytes.substr(0, bytes.size() / 2), *m, p).ok);
    ASSERT_TRUE(m->notRead.any());
    ASSERT_TRUE(ReadCaseBytes(bytes, *m, p).ok);
    EXPECT_FALSE(m->notRead.any());
}

// Facility flags that cannot be read: nothing of the case is taken, and
// nothing of the case read before is left either: the model is a new case
// with no facility selected and every group not stored.
TEST(CaseFile, UnreadableFlagsTakeNothing) {
    test::ScriptedPrompter p;
    auto m = modelAtRate(1.0);
    ASSERT_TRUE(ReadCaseBytes(WriteCaseBytes(*richCase(1.0)), *m, p).ok);
    for (const char* bytes : {"", " 1 \r\n 1 \r\n"}) {
        p.clear();
        const CaseFileReadResult r = ReadCaseBytes(bytes, *m, p);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.failedSection, "facility flags");
        EXPECT_FALSE(r.usable);
        for (bool* b : allGroups(*m)) EXPECT_FALSE(*b);
        for (int i = 0; i <= 3; ++i) EXPECT_EQ(m->FacilitySelected[i], 0);
        EXPECT_FLOAT_EQ(m->techNPP.ThermalPower, 0.0f);
        EXPECT_EQ(p.messages.size(), 1u);
    }
}

TEST(CaseFile, WrittenAndReadThroughAFile) {
    test::TempDir dir;
    test::ScriptedPrompter p;
    auto m = richCase(1.0);
    const std::string path = dir.file("Case 1.cas");
    ASSERT_TRUE(WriteCaseFile(path, *m, p));
    EXPECT_EQ(test::readBytes(path), WriteCaseBytes(*m));
    auto back = modelAtRate(1.0);
    const CaseFileReadResult r = ReadCaseFile(path, *back, p);
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.opened);
    EXPECT_TRUE(r.failedSection.empty());
    EXPECT_TRUE(p.messages.empty());
}

// A name of 250 bytes (123 two-byte letters and ".cas") is stored, stored
// again over itself and read back: the temporary name of the replace does
// not grow with the name.
TEST(CaseFile, ANameOf250BytesIsStoredAgainAndReadBack) {
    test::TempDir dir;
    test::ScriptedPrompter p;
    auto m = richCase(1.0);
    std::string name;
    for (int k = 0; k < 123; ++k) name += "\xC3\xA9";
    name += ".cas";
    ASSERT_EQ(name.size(), 250u);
    const std::string path = dir.file(name);
    ASSERT_TRUE(WriteCaseFile(path, *m, p));
    m->gen.DepPeriod += 1;
    ASSERT_TRUE(WriteCaseFile(path, *m, p));
    EXPECT_TRUE(p.messages.empty());
    auto back = modelAtRate(1.0);
    EXPECT_TRUE(ReadCaseFile(path, *back, p).ok);
    EXPECT_EQ(WriteCaseBytes(*back), WriteCaseBytes(*m));
    EXPECT_EQ(test::snapshot(dir.path()).size(), 1u);
}

// A money figure the file cannot hold in US dollars (3.4E+38 at a rate of
// 0.001 is 3.4E+41 US dollars, beyond a 4-byte field's 3.4028235E+38) would
// stop every later read at its section: the store is refused with words,
// and the file standing under the name keeps its bytes. At the rate of 1
// the same figure is filed and read back.
TEST(CaseFile, AMoneyFigureTheFileCannotHoldIsRefusedAtTheStore) {
    test::TempDir dir;
    test::ScriptedPrompter p;
    const std::string path = dir.file("big.cas");
    test::writeBytes(path, "the earlier case");
    auto m = richCase(0.001);
    m->currency.SelectedCurrency = "XAU";
    (*m)[Facility::H2S].cap.CapCostBuiltIn = 0;  // a total typed
    (*m)[Facility::H2S].cap.TotCapCost = 3.4e38f;
    EXPECT_FALSE(WriteCaseFile(path, *m, p));
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].text, "The case could not be stored:\r" + path +
                                      "\r\rA money figure of the H2S capital cost, 3.4E+38 XAU, is 3.4E+41 US dollars "
                                      "at the exchange rate 0.001, more than a data file holds (at most "
                                      "3.4028234663852886E+38 US dollars): the file could not be read back.\r\r"
                                      "Please enter a smaller figure.\r\rAn earlier file of that name is unchanged.");
    EXPECT_EQ(test::readBytes(path), "the earlier case");

    p.clear();
    m->currency.ExchangeRate = 1;
    ASSERT_TRUE(WriteCaseFile(path, *m, p));
    auto back = modelAtRate(1.0);
    EXPECT_TRUE(ReadCaseFile(path, *back, p).ok);
    EXPECT_EQ((*back)[Facility::H2S].cap.TotCapCost, 3.4e38f);
    EXPECT_TRUE(p.messages.empty()) << ::testing::PrintToString(p.texts());
}

// A rich case at `rate` in the currency "CUR", to be stored where "the
// earlier case" stands.
std::unique_ptr<CaseModel> caseOverAnEarlierOne(const std::string& path, double rate) {
    test::writeBytes(path, "the earlier case");
    auto m = richCase(rate);
    m->currency.SelectedCurrency = "CUR";
    return m;
}

// The refusal of a money figure states the rule it broke, in figures that
// show it. The largest 4-byte figure, 3.4028234663852886E+38 (to its last
// digit, as the largest a file holds), is written in 15 digits as
// 3.40282346638529E+38, which reads as more than that at a rate of 1. At
// 150 it is filed as 2.26854897759019E+36 US dollars, which reads back into
// the 4-byte 2.268549E+36 (2.2685490092814574E+36), and 150 times that is
// 3.402823513922186E+38, beyond the case's 4-byte field. At 3 the figure
// filed reads back times 3 to the very figure: it is stored and read back.
// (Hand figures: 3.4028234663852886E+38 / 150 and / 3 in 8 bytes, their
// 15-digit texts, the nearest 4-byte value, times the rate.)
TEST(CaseFile, AMoneyFigureRefusedAtTheStoreSaysTheRuleItBreaks) {
    const float largest = std::numeric_limits<float>::max();
    struct Row {
        double rate;
        std::string reason;  // empty: stored
    };
    const Row rows[] = {
        {1, "A money figure of the H2S capital cost, 3.4028235E+38 CUR, is 3.4028234663852886E+38 US dollars at the "
            "exchange rate 1, which a data file writes to 15 significant digits as 3.40282346638529E+38, more than "
            "a data file holds (at most 3.4028234663852886E+38 US dollars): the file could not be read back."},
        {150, "A money figure of the H2S capital cost, 3.4028235E+38 CUR, is filed as 2.26854897759019E+36 US dollars "
              "at the exchange rate 150; read back, the file's 4-byte figure 2.268549E+36 times the rate is "
              "3.402823513922186E+38 CUR, more than a figure of the case holds (at most 3.4028234663852886E+38 "
              "CUR): the file could not be read back."},
        {3, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rate);
        test::TempDir dir;
        test::ScriptedPrompter p;
        const std::string path = dir.file("big.cas");
        auto m = caseOverAnEarlierOne(path, r.rate);
        (*m)[Facility::H2S].cap.CapCostBuiltIn = 0;
        (*m)[Facility::H2S].cap.TotCapCost = largest;
        if (r.reason.empty()) {
            ASSERT_TRUE(WriteCaseFile(path, *m, p)) << ::testing::PrintToString(p.texts());
            auto back = modelAtRate(r.rate);
            EXPECT_TRUE(ReadCaseFile(path, *back, p).ok);
            EXPECT_EQ((*back)[Facility::H2S].cap.TotCapCost, largest);
            EXPECT_TRUE(p.messages.empty()) << ::testing::PrintToString(p.texts());
            continue;
        }
        EXPECT_FALSE(WriteCaseFile(path, *m, p));
        EXPECT_EQ(p.texts(), std::vector<std::string>{"The case could not be stored:\r" + path + "\r\r" + r.reason +
                                                      "\r\rPlease enter a smaller figure.\r\rAn earlier file of that "
                                                      "name is unchanged."});
        EXPECT_EQ(test::readBytes(path), "the earlier case");
    }
}

// The write judges every figure the file holds, not money alone, by
// reading its text back: a case whose figures fit their fields but whose
// reader would work a figure out again beyond any 4-byte field is refused,
// naming the section and the figure, and the earlier file keeps its bytes.
// Two sub heads of the plant's capital cost of 2E+38 each add up to a
// capital cost of 4E+38; a decommissioning year whose two heads hold 2E+38
// each adds up to 4E+38. Both are beyond the largest 4-byte figure,
// 3.4028234663852886E+38. (Hand figures.)
TEST(CaseFile, AFigureTheReaderWouldWorkOutBeyondAFieldIsRefusedAtTheStore) {
    struct Row {
        const char* what;
        std::function<void(CaseModel&)> arrange;
        std::string reason;
    };
    const Row rows[] = {
        {"capital cost",
         [](CaseModel& m) {
             CapCostData& cap = m[Facility::Z2IZ].cap;
             cap.SubHeadCost(1, 1) = cap.SubHeadCost(1, 2) = 2e38f;
         },
         "The Z2IZ capital cost would not read back from a case file: the capital cost worked out from them"},
        {"year's total",
         [](CaseModel& m) {
             DecomCostData& d = m[Facility::NPP].decom;
             d.NDecomHeads[1] = 2;
             d.DecomHeadDesc(1, 2) = "Waste";
             d.DecomHeadCost(1, 1) = d.DecomHeadCost(1, 2) = 2e38f;
         },
         "The NPP decommissioning cost would not read back from a case file: a year's total worked out from its "
         "heads"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        test::TempDir dir;
        test::ScriptedPrompter p;
        const std::string path = dir.file("big.cas");
        auto m = caseOverAnEarlierOne(path, 1);
        r.arrange(*m);
        EXPECT_FALSE(WriteCaseFile(path, *m, p));
        EXPECT_EQ(p.texts(), std::vector<std::string>{"The case could not be stored:\r" + path + "\r\r" + r.reason +
                                                      " would be more than a 4-byte field holds (at most "
                                                      "3.4028234663852886E+38).\r\rPlease enter a smaller figure."
                                                      "\r\rAn earlier file of that name is unchanged."});
        EXPECT_EQ(test::readBytes(path), "the earlier case");
    }
}

// A built-in energy-use cost the file cannot hold is named as worked out,
// with the figures it is worked out from, and the refusal asks for a
// smaller one of those (or a larger one of those that lower it), not for a
// figure the user never typed. Each facility's built-in cost is set here
// as a calculation would leave it.
TEST(CaseFile, AWorkedOutMoneyFigureRefusedAtTheStoreNamesWhatItComesFrom) {
    const float largest = std::numeric_limits<float>::max();
    struct Row {
        Facility f;
        double rate;
        std::function<void(CaseModel&)> arrange;
        std::string said;
    };
    const Row rows[] = {
        {Facility::H2T, 1,
         [](CaseModel& m) {
             m.techZ2IZ.Location = kAwayFromNPP;
             m.techH2T.TransportType = kPipeline;
             m.techH2T.ParamOption = 0;  // the pipeline's values built in
         },
         "The operating cost for energy consumption in the H2T O&M cost, 3.4028235E+38 CUR, is worked out from the "
         "rated annual hydrogen generation, the transport distance, the friction factor, the temperature of H2, the "
         "delivery pressure, the unit cost of electricity for pump and the equivalent diameter of pipe. It is "
         "3.4028234663852886E+38 US dollars at the exchange rate 1, which a data file writes to 15 significant "
         "digits as 3.40282346638529E+38, more than a data file holds (at most 3.4028234663852886E+38 US dollars): "
         "the file could not be read back.\r\rPlease enter a smaller figure for the rated annual hydrogen "
         "generation, the transport distance, the friction factor, the temperature of H2, the delivery pressure or "
         "the unit cost of electricity for pump, or a larger one for the equivalent diameter of pipe."},
        {Facility::H2T, 0.5,
         [](CaseModel& m) { m.techH2T.TransportType = kVehicle; },
         "The operating cost for energy consumption in the H2T O&M cost, 3.4028235E+38 CUR, is worked out from the "
         "rated annual hydrogen generation, the transport distance, the loading time per vehicle trip, the annual "
         "wages per driver, the cost of fuel, the capacity of vehicle, the average speed of vehicle and the mileage "
         "of vehicle. It is 6.805647E+38 US dollars at the exchange rate 0.5, more than a data file holds (at most "
         "3.4028234663852886E+38 US dollars): the file could not be read back.\r\rPlease enter a smaller figure "
         "for the rated annual hydrogen generation, the transport distance, the loading time per vehicle trip, the "
         "annual wages per driver or the cost of fuel, or a larger one for the capacity of vehicle, the average "
         "speed of vehicle or the mileage of vehicle."},
        {Facility::Z2IZ, 150,
         [](CaseModel& m) { m[Facility::Z2IZ].om.OMEnergyInputMode = 1; },  // charges typed
         "The operating cost for energy consumption in the Z2IZ O&M cost, 3.4028235E+38 CUR, is worked out from the "
         "energy-use charges. It is filed as 2.26854897759019E+36 US dollars at the exchange rate 150; read back, "
         "the file's 4-byte figure 2.268549E+36 times the rate is 3.402823513922186E+38 CUR, more than a figure of "
         "the case holds (at most 3.4028234663852886E+38 CUR): the file could not be read back.\r\rPlease enter a "
         "smaller figure for the energy-use charges."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(tag(r.f)) + " at " + ordinaryText(r.rate));
        test::TempDir dir;
        test::ScriptedPrompter p;
        const std::string path = dir.file("big.cas");
        auto m = caseOverAnEarlierOne(path, r.rate);
        OMCostData& om = (*m)[r.f].om;
        om.OMOption = 0;
        om.OMEnergyCalc = 1;
        om.OMEnergyInputMode = 0;
        r.arrange(*m);
        om.OMEnergyCost = largest;
        EXPECT_FALSE(WriteCaseFile(path, *m, p));
        EXPECT_EQ(p.texts(), std::vector<std::string>{"The case could not be stored:\r" + path + "\r\r" + r.said +
                                                      "\r\rAn earlier file of that name is unchanged."});
        EXPECT_EQ(test::readBytes(path), "the earlier case");
    }
}

// A write that cannot be made says so, and the folder in the way stays.
TEST(CaseFile, AFailedWriteSaysSo) {
    test::TempDir dir;
    test::ScriptedPrompter p;
    auto m = richCase(1.0);
    for (const std::string& path : {dir.file("missing/x.cas"), dir.path()}) {
        p.clear();
        EXPECT_FALSE(WriteCaseFile(path, *m, p));
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].icon, MsgIcon::Critical);
        EXPECT_EQ(p.messages[0].text.rfind("The case could not be stored:\r" + path + "\r", 0), 0u);
    }
    EXPECT_FALSE(CheckFileExists(dir.file("missing/x.cas")));
    EXPECT_TRUE(CheckFolderExists(dir.path()));
}

// A store beyond the process's file-size limit (1 KiB here, with SIGXFSZ at
// its default, which would end the program and the case with it) is a
// failed write, as on a full disk: said, the earlier file kept byte for
// byte, no temporary left, and the program lives on with its case. Made in
// a child process.
TEST(CaseFile, AStoreBeyondTheFileSizeLimitFailsAndTheProgramLives) {
    test::TempDir dir;
    auto m = richCase(1.0);
    ASSERT_GT(WriteCaseBytes(*m).size(), 1024u);
    const std::string path = dir.file("Case 1.cas");
    const std::string earlier = "an earlier case\r\n";
    test::writeBytes(path, earlier);
    const test::ChildEnd end = test::inChild([&] {
        test::limitFileSize(1024);
        const std::string before = WriteCaseBytes(*m);
        test::ScriptedPrompter p;
        if (WriteCaseFile(path, *m, p)) return 1;
        const std::string said = "The case could not be stored:\r" + path +
                                 "\rFile too large\r\rAn earlier file of that name is unchanged.\r\r"
                                 "The case is too large: the file-size limit set for OVIX does not allow a file that large.\r"
                                 "Please raise that limit (or start OVIX where none is set) and store the case again.";
        if (p.messages.size() != 1 || p.messages[0].text != said) return 2;
        // The case is still there to be stored elsewhere.
        return WriteCaseBytes(*m) == before ? 0 : 3;
    });
    EXPECT_TRUE(end.succeeded()) << end << " (1: stored; 2: not said as a full file; 3: the case changed)";
    EXPECT_EQ(test::snapshot(dir.path()), (std::map<std::string, std::string>{{path, earlier}}));
}

// A second thread swaps a FIFO in and out at a case's path while the case is
// read again and again: whatever stands there when the reader opens it, the
// reader never waits on it. Each read gives the whole case or says the file
// could not be opened, naming the FIFO. In a child process whose alarm ends
// it should a read be held.
TEST(CaseFile, AFifoSwappedInWhileACaseIsReadNeverHoldsTheReader) {
    test::TempDir dir;
    auto m = modelAtRate(1.0);
    const std::string path = dir.file("case.cas");
    const std::string other = dir.file("other");
    test::writeBytes(path, WriteCaseBytes(*m));
    ASSERT_EQ(::mkfifo(other.c_str(), 0644), 0);
    const test::ChildEnd end = test::inChild([&] {
        ::alarm(60);
        std::atomic<bool> stop{false};
        std::thread swapper([&] {
            while (!stop.load()) (void)::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE);
        });
        const std::string refused = "The case file could not be opened:\r" + path + " (a FIFO, not a regular file)";
        int code = 0;
        for (int k = 0; k < 1000 && code == 0; ++k) {
            test::ScriptedPrompter p;
            auto back = modelAtRate(1.0);
            const CaseFileReadResult r = ReadCaseFile(path, *back, p);
            if (r.ok ? !p.messages.empty() : p.messages.size() != 1 || p.messages[0].text != refused) code = 1;
        }
        stop.store(true);
        swapper.join();
        return code;
    });
    EXPECT_TRUE(end.succeeded()) << end << " (SIGALRM: a read was held on the FIFO; 1: a read neither gave the "
                                           "case nor said it could not be opened)";
}

TEST(CaseFile, AMissingFileSaysSoAndChangesNothing) {
    test::TempDir dir;
    test::ScriptedPrompter p;
    auto m = modelAtRate(1.0);
    m->stored.CostGen = true;
    m->FacilitySelected[0] = 1;
    const CaseFileReadResult r = ReadCaseFile(dir.file("none.cas"), *m, p);
    EXPECT_FALSE(r.opened);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(m->stored.CostGen);
    EXPECT_EQ(m->FacilitySelected[0], 1);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].text, "The case file could not be opened:\r" + dir.file("none.cas"));
}

}  // namespace
}  // namespace ovix
