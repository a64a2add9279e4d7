// Year-wise O&M tables set out from a block estimate. Expected figures are
// hand calculations written beside each case.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "model/case_model.h"
#include "om/yearwise_om.h"

namespace ovix {
namespace {

// Puts calendar years, not operating-year numbers, into the schedule of one facility. Called with
// 2010, 2014 and {2012}, it leaves NRefurb at 1 and RefurbYears[1] at 2012. The years go in as
// given, unsorted and with duplicates kept, which the refurbishment cases below depend on.
void setOperation(CaseModel& m, Facility f, int start, int end, std::vector<int> refurbYears = {}) {
    TimeSchedule& ts = m[f].ts;
    ts.StartOpYr = start;
    ts.EndOpYr = end;
    ts.NRefurb = static_cast<int>(refurbYears.size());
    // RefurbYears is filled from slot 1, so list entry k lands in slot k + 1 and slot 0 is left
    // alone. Slots above NRefurb are not cleared.
    for (std::size_t k = 0; k < refurbYears.size(); ++k) ts.RefurbYears[static_cast<int>(k) + 1] = refurbYears[k];
}

TEST(YearwiseOMNPP, RoutineCarriesFactorsRefurbishmentDoesNotNothingRounded) {
    // 2 % routine O&M of a capital of 1000 per unit at capacity factor 0.9 and
    // availability 1: 0.02 x 1000 x 0.9 x 1 = 18 every year; 10 % refurbishment
    // in 2012 only: 0.1 x 1000 = 100, so that year totals 118.
    // Electricity column: 4 % of 500 x 0.9 = 18 routine, 20 % of 500 = 100.
    // Desalination: 1 % of 333 x 0.9 = 2.997 (kept unrounded).
    auto m = std::make_unique<CaseModel>();
    test::ScriptedPrompter p;
    setOperation(*m, Facility::NPP, 2010, 2014, {2012});
    m->techNPP.CapacityFactor = 0.9f;
    m->techNPP.AvailFactor = 1.0f;
    m->facilities[0].cap.TotCapCost = 1000;
    m->facilities[0].cap.CapCostUtil[kElec] = 500;
    m->facilities[0].cap.CapCostUtil[kDesal] = 333;
    // Deliberately not the five years of 2010 to 2014, so a routine that set NOMYears from the
    // schedule would be caught.
    m->facilities[0].om.NOMYears = 7;

    // The shares come as routine, then refurbishment for the whole plant (0.02, 0.10), then the
    // four routine shares of the utilities (0.04 electricity, 0.01 desalination), then their four
    // refurbishment shares (0.20 electricity). Swapping two neighbours still compiles, so keep the
    // order in mind when adding a case.
    ASSERT_TRUE(CalcYearwiseOMNPP(*m, p, 0.02, 0.10, 0.04, 0.01, 0, 0, 0.20, 0, 0, 0));

    const OMCostData& om = m->facilities[0].om;
    EXPECT_EQ(om.NOMYears, 7);  // not the routine's to change
    for (int y = 1; y <= 5; ++y) {
        const bool refurb = y == 3;  // 2010 + 3 - 1 = 2012
        SCOPED_TRACE(y);
        // The refurbishment head is there in every operating year, at a cost of 0 when nothing is
        // refurbished, so the routine head stays at number 2.
        EXPECT_EQ(om.NOMHeads[y], 2);
        EXPECT_EQ(om.OMHeadDesc(y, 1), "Refurbishment");
        EXPECT_EQ(om.OMHeadDesc(y, 2), "Routine O&M");
        EXPECT_FLOAT_EQ(om.OMHeadCost(y, 2), 18.0f);
        EXPECT_FLOAT_EQ(om.OMHeadCost(y, 1), refurb ? 100.0f : 0.0f);
        EXPECT_FLOAT_EQ(om.OMYearCost[y], refurb ? 118.0f : 18.0f);
        EXPECT_FLOAT_EQ(om.OMHeadCostUtil[kElec](y, 2), 18.0f);
        EXPECT_FLOAT_EQ(om.OMYearCostUtil[kElec][y], refurb ? 118.0f : 18.0f);
        // Rounding to two decimals, as the hydrogen facilities' heads get, would make this 3.00.
        EXPECT_FLOAT_EQ(om.OMHeadCostUtil[kDesal](y, 2), 2.997f);
        EXPECT_FLOAT_EQ(om.OMYearCostUtil[kDistHeat][y], 0.0f);
    }
    // Year 6 is within the NOMYears of 7 but past 2014: the schedule, not NOMYears, decides how
    // many years are written.
    EXPECT_EQ(om.NOMHeads[6], 0);  // beyond the operation: untouched
    EXPECT_TRUE(p.messages.empty());
}

TEST(YearwiseOMH2, RefurbishmentYears) {
    // Z2IZ operating 2020..2024, capital 1000, other O&M 1 % (10), refurbishment 5 % (50).
    struct C {
        const char* name;
        // The first list holds calendar years as the schedule has them, the second the operating
        // years expected to carry the cost, counted from 1: 2021 and 2024 with a start in 2020
        // become 2 and 5. 2019 and 2025 would be years 0 and 6, outside 1 to 5, and are passed
        // over. A year listed twice is charged once, 50 and not 100.
        std::vector<int> refurb;
        std::vector<int> refurbOperatingYears;
    } cases[] = {
        {"first operating year", {2020}, {1}},
        {"before start and after end", {2019, 2025}, {}},
        {"listed twice", {2022, 2022}, {3}},
        {"two years", {2021, 2024}, {2, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = std::make_unique<CaseModel>();
        test::ScriptedPrompter p;
        setOperation(*m, Facility::Z2IZ, 2020, 2024, c.refurb);
        m->facilities[1].cap.TotCapCost = 1000;
        // With 0 the energy cost is the last argument of the call, here 0, so the totals below are
        // 10 for other O&M alone and 60 with the refurbishment.
        m->facilities[1].om.OMEnergyCalc = 0;
        ASSERT_TRUE(CalcYearwiseOMH2GP(*m, p, 0.01, 0.05, 0));
        for (int y = 1; y <= 5; ++y) {
            const bool refurb = std::find(c.refurbOperatingYears.begin(), c.refurbOperatingYears.end(), y) !=
                                c.refurbOperatingYears.end();
            EXPECT_FLOAT_EQ(m->facilities[1].om.OMHeadCost(y, 1), refurb ? 50.0f : 0.0f) << y;
            EXPECT_FLOAT_EQ(m->facilities[1].om.OMYearCost[y], refurb ? 60.0f : 10.0f) << y;
        }
    }
}

TEST(YearwiseOMH2, HeadsPerStorageMethodTransportTypeAndEnergyOption) {
    // Capital 1000, other O&M 2 % = 20, no refurbishment; typed energy cost 7;
    // charges 1, 2, 3 as listed. Total = 20 + the energy heads.
    struct C {
        Facility f;
        // Taken as the storage method for H2S and as the transport type for H2T; the Z2IZ rows
        // just carry a 0.
        int methodOrType;
        int calc;
        // Compared letter for letter. The blank before the bracket is there for compressed gas and
        // missing for liquefaction and metal hydrides, so tidying the texts in one place breaks
        // the match.
        std::vector<std::string> desc;
        // Expected costs of the heads from number 3 on, in order. Vehicles worked out from charges
        // get fuel and wages (8, 9), while the typed cost gives a single fuel head of 7 and no
        // wages head.
        std::vector<float> energy;
    } cases[] = {
        {Facility::Z2IZ, 0, 1,
         {"Refurbishment", "Other O&M cost (Other than energy use)", "Th. energy cost", "Electricity cost"}, {1, 2}},
        {Facility::Z2IZ, 0, 0, {"Refurbishment", "Other O&M cost (Other than energy use)", "Energy consumption cost"},
         {7}},
        {Facility::H2S, kCompressedGas, 1,
         {"Refurbishment", "Other O&M cost (Other than energy use)", "Th. energy cost", "Electricity cost",
          "Cooling water cost"},
         {1, 2, 3}},
        {Facility::H2S, kCompressedGas, 0,
         {"Refurbishment", "Other O&M cost (Other than energy use)", "Energy consumption cost"}, {7}},
        {Facility::H2S, kLiquefaction, 1,
         {"Refurbishment", "Other O&M cost(Other than energy use)", "Th. energy cost", "Electricity cost",
          "Cooling water cost"},
         {1, 2, 3}},
        {Facility::H2S, kLiquefaction, 0,
         {"Refurbishment", "Other O&M cost(Other than energy use)", "Energy consumption cost"}, {7}},
        {Facility::H2S, kMetalHydrides, 1,
         {"Refurbishment", "Other O&M cost(Other than energy use)", "Hydride heating cost", "Hydride cooling cost"},
         {4, 5}},
        {Facility::H2S, kMetalHydrides, 0,
         {"Refurbishment", "Other O&M cost(Other than energy use)", "Energy consumption cost"}, {7}},
        {Facility::H2T, kPipeline, 1, {"Refurbishment", "Other O&M cost (Other than energy use)", "Electricity charges"},
         {6}},
        {Facility::H2T, kPipeline, 0, {"Refurbishment", "Other O&M cost (Other than energy use)", "Electricity charges"},
         {7}},
        {Facility::H2T, kVehicle, 1,
         {"Refurbishment", "Other O&M cost (Other than fuel cost)", "Fuel cost", "Driver's wages"}, {8, 9}},
        {Facility::H2T, kVehicle, 0, {"Refurbishment", "Other O&M cost (Other than fuel cost)", "Fuel cost"}, {7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(tag(c.f)) + " " + std::to_string(c.methodOrType) + " calc " + std::to_string(c.calc));
        // A new case for each row, so heads left by a longer row cannot pass for those of a
        // shorter one.
        auto m = std::make_unique<CaseModel>();
        test::ScriptedPrompter p;
        setOperation(*m, c.f, 2030, 2031);
        m->techH2S.StorageMethod = c.methodOrType;
        m->techH2T.TransportType = c.methodOrType;
        OMCostData& om = (*m)[c.f].om;
        om.OMEnergyCalc = c.calc;
        // Each charge has a figure of its own, and 7 is left out because it is the typed energy
        // cost. A charge put under the wrong head, or the typed cost used in place of a charge,
        // therefore shows in the figures.
        om.ThermalCharge = 1, om.ElecCharge = 2, om.CoolingWaterCharge = 3;
        om.HydrideHeatCharge = 4, om.HydrideCoolCharge = 5, om.PumpElecCharge = 6;
        om.VehicleFuelCost = 8, om.DriverWagesCost = 9;
        (*m)[c.f].cap.TotCapCost = 1000;
        ASSERT_TRUE(CalcYearwiseOMH2(*m, c.f, p, 0.02, 0.0, 7));
        for (int y = 1; y <= 2; ++y) {
            ASSERT_EQ(om.NOMHeads[y], static_cast<int>(c.desc.size()));
            // Starts from other O&M, 0.02 x 1000 = 20, and gains the energy heads: compressed gas
            // worked out from charges ends at 20 + 1 + 2 + 3 = 26, any row with the typed cost at
            // 27.
            float total = 20;
            for (std::size_t h = 0; h < c.desc.size(); ++h)
                EXPECT_EQ(om.OMHeadDesc(y, static_cast<int>(h) + 1), c.desc[h]);
            for (std::size_t e = 0; e < c.energy.size(); ++e) {
                EXPECT_FLOAT_EQ(om.OMHeadCost(y, 3 + static_cast<int>(e)), c.energy[e]);
                total += c.energy[e];
            }
            EXPECT_FLOAT_EQ(om.OMHeadCost(y, 2), 20.0f);
            EXPECT_FLOAT_EQ(om.OMYearCost[y], total);
        }
    }
}

TEST(YearwiseOMH2, HeadsRoundedToTwoDecimalsHalfToEven) {
    // Capital 1: 12.5 % gives 0.125 -> 0.12, 37.5 % gives 0.375 -> 0.38.
    auto m = std::make_unique<CaseModel>();
    test::ScriptedPrompter p;
    setOperation(*m, Facility::H2S, 2030, 2030, {2030});
    m->facilities[2].cap.TotCapCost = 1;
    m->facilities[2].om.OMEnergyCalc = 0;
    // Both shares are exact in binary, so the products are true ties. Rounding half up would give
    // 0.13 for the first, and cutting off would give 0.37 for the second; the pair together pins
    // half to even.
    ASSERT_TRUE(CalcYearwiseOMH2S(*m, p, 0.125, 0.375, 0));
    EXPECT_FLOAT_EQ(m->facilities[2].om.OMHeadCost(1, 2), 0.12f);
    EXPECT_FLOAT_EQ(m->facilities[2].om.OMHeadCost(1, 1), 0.38f);
    EXPECT_FLOAT_EQ(m->facilities[2].om.OMYearCost[1], 0.5f);
}

// The number of years is end - start + 1: 0 for 2030 to 2029, 1 for 2030 alone, and 100 for 2030
// to 2129, which just fills the table. An end before the start is no error: the call returns true
// and writes no year.
TEST(YearwiseOMH2, ScheduleEdges) {
    struct C {
        int start, end;
        int yearsWritten;
    } cases[] = {{2030, 2029, 0}, {2030, 2030, 1}, {2030, 2129, 100}};
    for (const auto& c : cases) {
        auto m = std::make_unique<CaseModel>();
        test::ScriptedPrompter p;
        setOperation(*m, Facility::H2T, c.start, c.end);
        m->facilities[3].cap.TotCapCost = 100;
        ASSERT_TRUE(CalcYearwiseOMH2T(*m, p, 0.1, 0, 0));
        for (int y = 1; y <= 100; ++y)
            EXPECT_EQ(m->facilities[3].om.NOMHeads[y], y <= c.yearsWritten ? 3 : 0) << c.end << " year " << y;
    }
}

TEST(YearwiseOMH2, FewerHeadsAfterYearwiseEntryCountOnlyTheirOwn) {
    // Seven year-wise heads in year 1, then a block estimate of three heads:
    // the count becomes 3 and the slots of heads 4..7 are emptied.
    auto m = std::make_unique<CaseModel>();
    test::ScriptedPrompter p;
    setOperation(*m, Facility::Z2IZ, 2030, 2030);
    OMCostData& om = m->facilities[1].om;
    om.NOMHeads[1] = 7;
    for (int h = 1; h <= 7; ++h) om.OMHeadDesc(1, h) = "typed " + std::to_string(h);
    om.OMEnergyCalc = 0;
    // Both shares are 0, yet refurbishment and other O&M still take heads 1 and 2, and the typed
    // energy cost of 5 becomes head 3.
    ASSERT_TRUE(CalcYearwiseOMH2GP(*m, p, 0, 0, 5));
    EXPECT_EQ(om.NOMHeads[1], 3);
    EXPECT_EQ(om.OMHeadDesc(1, 3), "Energy consumption cost");
    for (int h = 4; h <= 7; ++h) EXPECT_EQ(om.OMHeadDesc(1, h), "") << h;
}

TEST(YearwiseOMH2, UnknownStorageMethodWritesNothing) {
    auto m = std::make_unique<CaseModel>();
    test::ScriptedPrompter p;
    setOperation(*m, Facility::H2S, 2030, 2031);
    m->techH2S.StorageMethod = 3;
    // True does not mean that a table was written: for a storage method it does not know, the
    // routine returns true and leaves the head counts at 0.
    EXPECT_TRUE(CalcYearwiseOMH2S(*m, p, 0.1, 0.1, 1));
    EXPECT_EQ(m->facilities[2].om.NOMHeads[1], 0);
}

// More operating years than the table holds, or a cost beyond a 4-byte real:
// refused before anything is written, with a message.
TEST(YearwiseOM, RefusesWhatTheTableCannotHold) {
    struct C {
        const char* name;
        Facility f;
        // Every row starts in 2030, so 2130 gives 101 years and 2179 gives 150. The H2S row has
        // two years, well within the table, so the cost alone is what gets it refused.
        int end;
        float capital;
        const char* text;
    } cases[] = {
        {"NPP 101 years", Facility::NPP, 2130,
         1000, "The O&M cost of NPP cannot be set out year by year:\rits schedule has 101 operating years and the O&M "
               "table holds 100."},
        {"Z2IZ 150 years", Facility::Z2IZ, 2179, 1000,
         "The O&M cost of Z2IZ cannot be set out year by year:\rits schedule has 150 operating years and the O&M "
         "table holds 100."},
        {"H2S cost too large", Facility::H2S, 2031, 3e38f,
         "The O&M cost of H2S cannot be set out year by year:\ra cost worked out from the values entered is too "
         "large."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = std::make_unique<CaseModel>();
        test::ScriptedPrompter p;
        setOperation(*m, c.f, 2030, c.end);
        (*m)[c.f].cap.TotCapCost = c.capital;
        m->techNPP.CapacityFactor = m->techNPP.AvailFactor = 1;
        // The hydrogen rows use a share of 10.0: 3e38 x 10 is 3e39, above the 4-byte limit of
        // about 3.4e38, while the capital itself still fits. For Z2IZ the same share gives 10000,
        // which fits, so its refusal comes from the years.
        const bool done = c.f == Facility::NPP ? CalcYearwiseOMNPP(*m, p, 0.1, 0, 0, 0, 0, 0, 0, 0, 0, 0)
                                                : CalcYearwiseOMH2(*m, c.f, p, 10.0, 0, 0);
        EXPECT_FALSE(done);
        // One message for the whole call, although the H2S cost is too large in both of its years.
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].text, c.text);
        EXPECT_EQ(p.messages[0].title, "Invalid parameters");
        EXPECT_EQ(p.messages[0].icon, MsgIcon::Information);
        // Looks through all 100 years, since a routine that filled the table and stopped at year
        // 101 would also return false.
        for (int y = 1; y <= 100; ++y) ASSERT_EQ((*m)[c.f].om.NOMHeads[y], 0);
    }
}

}  // namespace
}  // namespace ovix
