// O&M sections: layout, round trips of every facility and option followed by
// the next section, the services a block estimate calls when it is read, and
// sections that do not fit the facility they are read into.

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "model/case_model.h"
#include "files/om_cost_section.h"
#include "om/energy_cost.h"
#include "om/yearwise_om.h"
#include "section_sentinel.h"

namespace ovix {
namespace {

// A case whose schedules, technical details and capital costs are in place,
// as they are when an O&M section is read. Every facility operates 25 years,
// 2030 to 2054, with a refurbishment in 2040. Money at 2 units a US dollar.
std::unique_ptr<CaseModel> fixture() {
    auto m = std::make_unique<CaseModel>();
    // Amounts of money are filed in US dollars, so a filed figure is half the model's: 500 is
    // filed as 250. With a rate other than 1, a conversion left out on one side changes the value
    // by a factor of two.
    m->currency.ExchangeRate = 2;
    for (Facility f : kAllFacilities) {
        TimeSchedule& ts = (*m)[f].ts;
        ts.StartOpYr = 2030;
        ts.EndOpYr = 2054;
        ts.NRefurb = 1;
        // Refurbishment years count from index 1, up to NRefurb. With operation starting in 2030,
        // the year 2040 is operating year 2040 - 2030 + 1 = 11.
        ts.RefurbYears[1] = 2040;
    }
    m->techNPP.CapacityFactor = 0.9f;
    m->techNPP.AvailFactor = 1;
    m->techNPP.MaxElecGen = 40;
    m->techNPP.Units = 1;
    (*m)[Facility::NPP].cap.TotCapCost = 1000;
    (*m)[Facility::NPP].cap.CapCostUtil[kElec] = 500;
    m->techZ2IZ.Units = 2;
    m->techZ2IZ.ElecDemand = 25;
    m->techZ2IZ.HeatDemand = 30;
    // The location, the two units and the demands of 25 and 30 enter the energy cost that
    // TypedEnergyCostStaysAsFiled works out by hand, so changing any of them here changes that
    // expected figure.
    m->techZ2IZ.Location = kAwayFromNPP;
    m->techZ2IZ.RatedAnnualProd = 1810000;
    (*m)[Facility::Z2IZ].cap.TotCapCost = 1000000;
    m->techH2S.Location = kAwayFromNPP;
    m->techH2S.ElecDemand = 5;
    m->techH2S.HeatDemand = 2;
    m->techH2S.CoolWaterFlow = 1000;
    (*m)[Facility::H2S].cap.TotCapCost = 200000;
    m->techH2T.CompPower = 500;
    m->techH2T.Distance = 200000;
    m->techH2T.VehicleCapacity = 181;
    // Must not be zero: a vehicle speed of zero makes the reading of vehicle rates put up a
    // message, and the round trips expect no messages at all.
    m->techH2T.VehicleSpeed = 40;
    m->techH2T.VehicleMileage = 4;
    m->techH2T.LoadTime = 2;
    (*m)[Facility::H2T].cap.TotCapCost = 300000;
    return m;
}

// Every energy value of a hydrogen facility, distinct so that a value read
// into the wrong field shows.
void setEnergyValues(OMCostData& om) {
    om.ThermalRate = 0.01f, om.ElecRate = 0.06f, om.CoolingWaterRate = 0.0004f;
    om.HydrideHeatRate = 0.02f, om.HydrideCoolRate = 0.0008f, om.PumpElecRate = 0.07f;
    om.DriverWage = 30000, om.VehicleFuelPrice = 1.5f;
    // The charges are plain markers, not the product of the rates above and any demand. A charge
    // still at 12, 16 or 18 after a read therefore shows that nothing recalculated it.
    om.ThermalCharge = 11, om.ElecCharge = 12, om.CoolingWaterCharge = 13;
    om.HydrideHeatCharge = 14, om.HydrideCoolCharge = 15, om.PumpElecCharge = 16;
    om.DriverWagesCost = 17, om.VehicleFuelCost = 18;
}

// Fills years 1 to the given count, index 0 staying unused, with two heads each. Head h of year y
// costs 100y + h, so a year totals 200y + 3: year 25 has 2501 + 2502 = 5003. Tests compute their
// expected totals from this formula. The count is not checked against the size of the table, so
// callers must stay within it.
void fillYearwise(OMCostData& om, Facility f, int years) {
    om.OMOption = 1;
    om.NOMYears = years;
    for (int y = 1; y <= years; ++y) {
        om.NOMHeads[y] = 2;
        // The totals are summed up head by head below, so they have to start from zero even if the
        // model already held a table.
        om.OMYearCost[y] = 0;
        for (Utility u : kAllUtilities) om.OMYearCostUtil[u][y] = 0;
        for (int h = 1; h <= 2; ++h) {
            om.OMHeadDesc(y, h) = "Head " + std::to_string(y) + "." + std::to_string(h);
            om.OMHeadCost(y, h) = 100.0f * y + h;
            om.OMYearCost[y] += om.OMHeadCost(y, h);
            // Costs split by utility are filled for the NPP alone, and there for electricity
            // alone: year y totals 20y + 3, so year 2 has 21 + 22 = 43.
            if (f == Facility::NPP) {
                om.OMHeadCostUtil[kElec](y, h) = 10.0f * y + h;
                om.OMYearCostUtil[kElec][y] += om.OMHeadCostUtil[kElec](y, h);
            }
        }
    }
}

// What the O&M screen leaves in the model after storing a block estimate:
// charges from unit rates when the cost is made of them, and the year table.
void storeBlockEstimate(CaseModel& m, Facility f) {
    test::ScriptedPrompter p;
    OMCostData& om = m[f].om;
    // The charges must be worked out before the year table is built, because the table takes its
    // energy heads from them. In the other order the heads would hold the marker charges. Typed
    // charges and a typed cost are left as they are.
    if (f != Facility::NPP && om.OMEnergyCalc == 1 && om.OMEnergyInputMode == 0) CalcEnergyCost(m, f, p);
    // A failed ASSERT leaves this helper but not the test that called it, so the test goes on to
    // its own checks with whatever table the model holds.
    ASSERT_TRUE(CalcYearwiseOMFromModel(m, f, p));
}

// Whitespace-separated items of each line of a section.
std::vector<std::vector<std::string>> itemsByLine(const std::string& bytes) {
    std::vector<std::vector<std::string>> out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        std::istringstream line(bytes.substr(start, end - start));
        // The entry is added before any item is read, so a blank line still counts as a line with
        // no items.
        out.emplace_back();
        // Extraction skips runs of spaces, so expected lines can be given as bare items, without
        // regard to column widths.
        for (std::string item; line >> item;) out.back().push_back(item);
        start = end + 2;
    }
    return out;
}

// One row of the round-trip table: the text shown on failure, the facility whose section is
// written, and the step that brings a fresh fixture into the state to be filed. The step is a
// std::function because the rows hold lambdas of different types.
struct RoundTrip {
    const char* name;
    Facility f;
    std::function<void(CaseModel&)> set;
};

// Writes a section from one model, reads it into a second one and compares the two. Each row uses
// its own pair of models, so no state passes from one case to the next.
TEST(OMCostSection, RoundTripPerFacilityAndOptionThenTheNextSection) {
    auto block = [](Facility f, int calc, int mode, int methodOrType) {
        // Captured by copy: the returned lambda runs later, from the table, when the arguments of
        // the outer call no longer exist.
        return [=](CaseModel& m) {
            // One argument serves both the storage method and the transport type. Setting both
            // does no harm, since each row tests a single facility.
            m.techH2S.StorageMethod = methodOrType;
            m.techH2T.TransportType = methodOrType;
            OMCostData& om = m[f].om;
            om.OMOption = 0;
            om.OMEnergyCalc = calc;
            om.OMEnergyInputMode = mode;
            om.OMSpCost = 0.02f;
            om.RefurbSpCost = 0.1f;
            // Has to be in place before the block estimate is stored: with the energy calculation
            // off, this amount itself goes into the year table as the energy head.
            om.OMEnergyCost = 500;
            setEnergyValues(om);
            storeBlockEstimate(m, f);
        };
    };
    auto yearwise = [](Facility f) {
        return [=](CaseModel& m) { fillYearwise(m[f].om, f, 25); };
    };
    const RoundTrip cases[] = {
        {"NPP block estimate", Facility::NPP,
         [](CaseModel& m) {
             OMCostData& om = m[Facility::NPP].om;
             om.OMSpCost = 0.02f, om.RefurbSpCost = 0.1f;
             om.OMSpCostUtil[kElec] = 0.04f, om.RefurbSpCostUtil[kElec] = 0.2f;
             // One value is set in each of these two pairs and the other stays zero, so a reader
             // that mixed up the routine and refurbishment columns would bring back a different
             // model.
             om.OMSpCostUtil[kIndHeat] = 0.03f, om.RefurbSpCostUtil[kDesal] = 0.05f;
             storeBlockEstimate(m, Facility::NPP);
         }},
        {"NPP year-wise", Facility::NPP, yearwise(Facility::NPP)},
        {"Z2IZ charges from rates", Facility::Z2IZ, block(Facility::Z2IZ, 1, 0, 0)},
        {"Z2IZ charges typed", Facility::Z2IZ, block(Facility::Z2IZ, 1, 1, 0)},
        {"Z2IZ cost typed, rates kept", Facility::Z2IZ, block(Facility::Z2IZ, 0, 0, 0)},
        {"Z2IZ cost typed, charges kept", Facility::Z2IZ, block(Facility::Z2IZ, 0, 1, 0)},
        {"Z2IZ year-wise", Facility::Z2IZ, yearwise(Facility::Z2IZ)},
        {"H2S compressed gas from rates", Facility::H2S, block(Facility::H2S, 1, 0, kCompressedGas)},
        {"H2S compressed gas typed charges", Facility::H2S, block(Facility::H2S, 1, 1, kCompressedGas)},
        {"H2S liquefaction from rates", Facility::H2S, block(Facility::H2S, 1, 0, kLiquefaction)},
        {"H2S metal hydrides from rates", Facility::H2S, block(Facility::H2S, 1, 0, kMetalHydrides)},
        {"H2S metal hydrides typed charges", Facility::H2S, block(Facility::H2S, 1, 1, kMetalHydrides)},
        {"H2S energy calculation off", Facility::H2S, block(Facility::H2S, 0, 0, kLiquefaction)},
        {"H2S year-wise", Facility::H2S, yearwise(Facility::H2S)},
        {"H2T pipeline from rate", Facility::H2T, block(Facility::H2T, 1, 0, kPipeline)},
        {"H2T pipeline typed charge", Facility::H2T, block(Facility::H2T, 1, 1, kPipeline)},
        {"H2T pipeline cost typed", Facility::H2T, block(Facility::H2T, 0, 0, kPipeline)},
        {"H2T vehicles from rates", Facility::H2T, block(Facility::H2T, 1, 0, kVehicle)},
        {"H2T vehicles typed charges", Facility::H2T, block(Facility::H2T, 1, 1, kVehicle)},
        {"H2T vehicles cost typed", Facility::H2T, block(Facility::H2T, 0, 0, kVehicle)},
        {"H2T year-wise", Facility::H2T, yearwise(Facility::H2T)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = fixture();
        // Needed for the rows whose own step does not touch the energy values, the NPP and the
        // year-wise ones. The reading model gets the same call, so values that are not filed still
        // compare equal.
        setEnergyValues((*m)[c.f].om);
        c.set(*m);
        OMCostData& om = (*m)[c.f].om;
        om.OMRefYr = 2025;
        om.OMEscal = 0.025f;
        // The remembered energy switch of the transport follows what is read.
        if (m->techH2T.TransportType == kPipeline) (*m)[Facility::H2T].om.OMEnergyCalcPipe = om.OMEnergyCalc;
        else (*m)[Facility::H2T].om.OMEnergyCalcVehicle = om.OMEnergyCalc;
        SectionWriter w;
        WriteOMCostSection(w, *m, c.f);
        // Text placed directly after the section. If the reader takes one line too many or too
        // few, the check of this text at the end of the loop fails.
        test::appendSentinel(w);

        // The values a section does not file stay as they were; start the
        // reading model with the same ones.
        auto back = fixture();
        // The reader compares the method or type in the file with the facility's own and drops the
        // energy line when they differ, so both models must agree here for the energy values to
        // come back.
        back->techH2S.StorageMethod = m->techH2S.StorageMethod;
        back->techH2T.TransportType = m->techH2T.TransportType;
        setEnergyValues((*back)[c.f].om);
        test::ScriptedPrompter p;
        SectionReader r(w.bytes());
        ASSERT_TRUE(ReadOMCostSection(r, *back, c.f, p));
        EXPECT_TRUE(back->stored[c.f].OMCost);
        // An exact comparison is possible because halving and doubling a float loses nothing and
        // the file carries enough digits, such as 0.00999999977648258 for half of 0.02f. The
        // separate checks that follow print the differing values, which this one cannot.
        EXPECT_TRUE((*back)[c.f].om == om);
        EXPECT_EQ((*back)[c.f].om.OMEnergyCost, om.OMEnergyCost);
        EXPECT_EQ((*back)[c.f].om.OMYearCost, om.OMYearCost);
        EXPECT_EQ((*back)[c.f].om.NOMHeads, om.NOMHeads);
        EXPECT_TRUE(p.messages.empty());
        test::expectSentinel(r);
    }
}

TEST(OMCostSection, NPPBlockEstimateIsSetOutYearByYearWhenRead) {
    // 2 % routine of 1000 at capacity factor 0.9 is 18 a year; 10 % refurbishment
    // in 2040 (operating year 11) is 100, so that year totals 118.
    auto m = fixture();
    m->techNPP.CapacityFactor = 0.9f;
    // The NPP's first line holds the O&M option alone, without the two energy settings that the
    // hydrogen facilities file beside it. Reference year and escalation follow, then the routine
    // and refurbishment shares, then four more pairs, all zero here.
    SectionReader r(" 0 \r\n 0            0 \r\n 0.02          0.1 \r\n 0   0 \r\n 0   0 \r\n 0   0 \r\n 0   0 \r\n");
    test::ScriptedPrompter p;
    ASSERT_TRUE(ReadOMCostSection(r, *m, Facility::NPP, p));
    const OMCostData& om = (*m)[Facility::NPP].om;
    EXPECT_EQ(om.NOMYears, 0);  // the block estimate does not count years
    for (int y = 1; y <= 25; ++y) {
        EXPECT_EQ(om.OMHeadDesc(y, 2), "Routine O&M");
        EXPECT_FLOAT_EQ(om.OMYearCost[y], y == 11 ? 118.0f : 18.0f) << y;
    }
}

TEST(OMCostSection, ElectricityRateIsFiledInUSDollars) {
    // 0.06 at 50 units a dollar is filed as 0.0012 and read back as 0.06.
    auto m = fixture();
    m->currency.ExchangeRate = 50;
    OMCostData& om = (*m)[Facility::Z2IZ].om;
    om.OMEnergyCalc = 1;
    om.OMEnergyInputMode = 0;
    om.ThermalRate = 0;
    om.ElecRate = 0.06f;
    SectionWriter w;
    WriteOMCostSection(w, *m, Facility::Z2IZ);
    const auto lines = itemsByLine(w.bytes());
    ASSERT_EQ(lines.size(), 5u);  // options, base cost, B1, B2, rates
    EXPECT_EQ(lines[4][0], "0");
    // The tolerance allows for the float nearest to 0.06, which is about 0.0599999987. Divided by
    // 50 it misses 0.0012 by about 2.7e-11, well inside 1e-10.
    EXPECT_NEAR(std::stod(lines[4][1]), 0.0012, 1e-10);

    auto back = fixture();
    // The reader multiplies by the rate of the model it fills, so the rate must match the
    // writer's. At the fixture's rate of 2 the filed 0.0012 would come back as 0.0024.
    back->currency.ExchangeRate = 50;
    test::ScriptedPrompter p;
    SectionReader r(w.bytes());
    ASSERT_TRUE(ReadOMCostSection(r, *back, Facility::Z2IZ, p));
    EXPECT_FLOAT_EQ((*back)[Facility::Z2IZ].om.ElecRate, 0.06f);
}

// Pins which lines a block estimate files. After the options, the year with escalation, the shares
// and the energy cost, H2S and H2T add a line with the method or type. H2S leaves it out when the
// energy calculation is off, H2T keeps it. The energy line comes last and depends on the input
// mode.
TEST(OMCostSection, LinesOfABlockEstimate) {
    using Lines = std::vector<std::vector<std::string>>;
    // The option 0, calc and mode make up the first expected line. The last line is half the value
    // set in the model: hydride charges 14 and 15 become 7 and 7.5, the pump charge 16 becomes 8.
    struct C {
        const char* name;
        Facility f;
        int calc, mode, methodOrType;
        Lines expected;
    } cases[] = {
        // Energy values at 2 units a dollar: 500 -> 250, 0.02 -> 0.00999999977648258 ...
        {"H2S with the energy calculation off: lines 1, 2, B1, B2 only", Facility::H2S, 0, 0, kCompressedGas,
         {{"0", "0", "0"}, {"2025", "0.025"}, {"0.02", "0.1"}, {"250"}}},
        {"H2T typed cost by pipeline keeps its pump line", Facility::H2T, 0, 1, kPipeline,
         {{"0", "0", "1"}, {"2025", "0.025"}, {"0.02", "0.1"}, {"250"}, {"0"}, {"8"}}},
        {"H2S hydride charges", Facility::H2S, 1, 1, kMetalHydrides,
         {{"0", "1", "1"}, {"2025", "0.025"}, {"0.02", "0.1"}, {"250"}, {"2"}, {"7", "7.5"}}},
        {"Z2IZ charges", Facility::Z2IZ, 1, 1, 0,
         {{"0", "1", "1"}, {"2025", "0.025"}, {"0.02", "0.1"}, {"250"}, {"5.5", "6"}}},
        {"H2T energy input mode 2: no energy line", Facility::H2T, 1, 2, kVehicle,
         {{"0", "1", "2"}, {"2025", "0.025"}, {"0.02", "0.1"}, {"250"}, {"1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = fixture();
        m->techH2S.StorageMethod = c.methodOrType;
        m->techH2T.TransportType = c.methodOrType;
        OMCostData& om = (*m)[c.f].om;
        setEnergyValues(om);
        om.OMOption = 0, om.OMEnergyCalc = c.calc, om.OMEnergyInputMode = c.mode;
        om.OMRefYr = 2025, om.OMEscal = 0.025f, om.OMSpCost = 0.02f, om.RefurbSpCost = 0.1f;
        om.OMEnergyCost = 500;
        SectionWriter w;
        WriteOMCostSection(w, *m, c.f);
        // The items are compared as text, so the number format counts too: the shares must appear
        // as 0.02 and 0.1, without the extra digits of their float values.
        EXPECT_EQ(itemsByLine(w.bytes()), c.expected);
    }
}

TEST(OMCostSection, TypedEnergyCostStaysAsFiled) {
    // With the cost typed (energy calculation off) no reader replaces it by
    // charges worked out from rates; with the calculation on and rates, the
    // Z2IZ's cost becomes the sum of its charges.
    struct C {
        const char* name;
        Facility f;
        int calc;
        // Matters for the H2T rows; the Z2IZ rows merely need some value here.
        int transport;
        // In the reading model's currency, after conversion: the typed 500 is filed as 250 and
        // doubled again when read.
        float expectedCost;
    } cases[] = {
        {"Z2IZ typed", Facility::Z2IZ, 0, kPipeline, 500},
        // Away from the NPP: 2 x 30 MWth x 8,760,000 x 0.01 + 2 x 25 MWe x 8,760,000 x 0.06
        // = 5,256,000 + 26,280,000.
        {"Z2IZ from rates", Facility::Z2IZ, 1, kPipeline, 31536000},
        {"H2T pipeline typed", Facility::H2T, 0, kPipeline, 500},
        {"H2T vehicles typed", Facility::H2T, 0, kVehicle, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = fixture();
        m->techH2T.TransportType = c.transport;
        OMCostData& om = (*m)[c.f].om;
        setEnergyValues(om);
        // The cost is 500 even in the row that calculates from rates. The writer files that
        // amount, so the 31,536,000 found afterwards can come from nothing but the calculation
        // made during the read.
        om.OMOption = 0, om.OMEnergyCalc = c.calc, om.OMEnergyInputMode = 0, om.OMEnergyCost = 500;
        SectionWriter w;
        WriteOMCostSection(w, *m, c.f);
        test::appendSentinel(w);

        auto back = fixture();
        back->techH2T.TransportType = c.transport;
        setEnergyValues((*back)[c.f].om);
        test::ScriptedPrompter p;
        SectionReader r(w.bytes());
        ASSERT_TRUE(ReadOMCostSection(r, *back, c.f, p));
        const OMCostData& got = (*back)[c.f].om;
        EXPECT_FLOAT_EQ(got.OMEnergyCost, c.expectedCost);
        // Checked for a typed cost alone, since a calculation from rates is expected to replace
        // the charges. In that case head 3 of the first year holds the thermal charge by itself, 2
        // x 30 x 8,760,000 x 0.01 = 5,256,000.
        if (c.calc == 0) {
            EXPECT_EQ(got.ElecCharge, 12.0f);      // nothing worked out
            EXPECT_EQ(got.PumpElecCharge, 16.0f);
            EXPECT_EQ(got.VehicleFuelCost, 18.0f);
        }
        // The typed cost is the energy head of every year.
        EXPECT_FLOAT_EQ(got.OMHeadCost(1, 3), c.calc == 0 ? 500.0f : 5256000.0f);
        test::expectSentinel(r);
    }
}

TEST(OMCostSection, FiledForAnotherStorageMethodOrTransportType) {
    // The file carries the method or type its energy line was written for. Read
    // into a facility that now has another one, exactly that line is read past
    // and dropped; the facility keeps its energy values and its year table, and
    // the next section still reads from its own first line.
    struct C {
        const char* name;
        Facility f;
        // The method or type in force when the section is written, the one the reading facility
        // has, and the input mode, which decides whether the dropped line holds rates (0) or
        // charges (1).
        int written, current, mode;
    } cases[] = {
        {"H2S rates of compressed gas read into metal hydrides", Facility::H2S, kCompressedGas, kMetalHydrides, 0},
        {"H2S hydride charges read into liquefaction", Facility::H2S, kMetalHydrides, kLiquefaction, 1},
        {"H2T pipeline charge read into vehicles", Facility::H2T, kPipeline, kVehicle, 1},
        {"H2T vehicle rates read into a pipeline", Facility::H2T, kVehicle, kPipeline, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = fixture();
        m->techH2S.StorageMethod = c.written;
        m->techH2T.TransportType = c.written;
        OMCostData& om = (*m)[c.f].om;
        setEnergyValues(om);
        om.OMEnergyCalc = 1, om.OMEnergyInputMode = c.mode, om.OMEnergyCost = 500;
        // Figures of 99 and 98 occur nowhere in the reading model, so a value taken from the
        // dropped line would stand out against the ones kept there.
        om.ElecRate = om.HydrideHeatRate = om.PumpElecRate = om.DriverWage = 99;
        om.ElecCharge = om.HydrideHeatCharge = om.PumpElecCharge = om.DriverWagesCost = 98;
        SectionWriter w;
        WriteOMCostSection(w, *m, c.f);
        test::appendSentinel(w);

        auto back = fixture();
        back->techH2S.StorageMethod = c.current;
        back->techH2T.TransportType = c.current;
        OMCostData& got = (*back)[c.f].om;
        setEnergyValues(got);
        // A head count planted to show whether the year table is rebuilt. A rebuild would set the
        // count of the first year anew, and the comparison with the earlier state would fail.
        got.NOMHeads[1] = 7;
        // Has to be a copy taken before the read: got refers to the model's own data and changes
        // with it.
        const OMCostData before = got;
        test::ScriptedPrompter p;
        SectionReader r(w.bytes());
        // A mismatch of method or type is not a read error: the call succeeds and the stored flag
        // is set, although the energy line was dropped.
        ASSERT_TRUE(ReadOMCostSection(r, *back, c.f, p));
        EXPECT_TRUE(back->stored[c.f].OMCost);
        EXPECT_EQ(got.OMEnergyCost, 250.0f * 2);  // B2 is read as filed
        EXPECT_EQ(got.ElecRate, before.ElecRate);
        EXPECT_EQ(got.HydrideHeatRate, before.HydrideHeatRate);
        EXPECT_EQ(got.HydrideHeatCharge, before.HydrideHeatCharge);
        EXPECT_EQ(got.PumpElecCharge, before.PumpElecCharge);
        EXPECT_EQ(got.DriverWage, before.DriverWage);
        EXPECT_EQ(got.DriverWagesCost, before.DriverWagesCost);
        EXPECT_EQ(got.NOMHeads, before.NOMHeads);
        EXPECT_EQ(got.OMYearCost, before.OMYearCost);
        test::expectSentinel(r);
    }
}

TEST(OMCostSection, TransportRemembersTheEnergySwitchOfItsType) {
    for (int type : {kPipeline, kVehicle}) {
        auto m = fixture();
        m->techH2T.TransportType = type;
        // A year-wise section of no years whose energy switch, the second item, is 0. The switch
        // is therefore remembered even when the section holds no block estimate.
        SectionReader r(" 1             0             0 \r\n 0             0 \r\n 0 \r\n");
        OMCostData& om = (*m)[Facility::H2T].om;
        // Both switches start at 1, the opposite of the filed 0, so the one that changes shows
        // which type the reader updated.
        om.OMEnergyCalcPipe = 1;
        om.OMEnergyCalcVehicle = 1;
        test::ScriptedPrompter p;
        ASSERT_TRUE(ReadOMCostSection(r, *m, Facility::H2T, p));
        EXPECT_EQ(om.OMEnergyCalcPipe, type == kPipeline ? 0 : 1);
        EXPECT_EQ(om.OMEnergyCalcVehicle, type == kVehicle ? 0 : 1);
    }
}

TEST(OMCostSection, YearwiseSectionLongerThanTheOperation) {
    // 30 filed years on a 25-year operation: the hydrogen facilities keep 25,
    // the NPP 26 (one year more than its operation); the rest is read past.
    for (Facility f : kAllFacilities) {
        SCOPED_TRACE(tag(f));
        auto m = fixture();
        // The writing model operates 25 years as well, yet all 30 are filed: the writer goes by
        // the year count, and the limit is applied on reading.
        fillYearwise((*m)[f].om, f, 30);
        SectionWriter w;
        WriteOMCostSection(w, *m, f);
        test::appendSentinel(w);

        auto back = fixture();
        OMCostData& got = (*back)[f].om;
        // Year 27 is the first one beyond what the NPP keeps and also lies beyond the 25 of the
        // hydrogen facilities, so one planted value serves every facility.
        got.NOMHeads[27] = 4;
        test::ScriptedPrompter p;
        SectionReader r(w.bytes());
        ASSERT_TRUE(ReadOMCostSection(r, *back, f, p));
        const int kept = f == Facility::NPP ? 26 : 25;
        EXPECT_EQ(got.NOMYears, kept);
        // The last year kept must be complete, down to its second head, before the reader begins
        // to pass over the rest.
        EXPECT_EQ(got.OMHeadDesc(kept, 2), "Head " + std::to_string(kept) + ".2");
        EXPECT_EQ(got.OMYearCost[kept], 200.0f * kept + 3);
        EXPECT_EQ(got.NOMHeads[27], 4);  // beyond those read: as it was
        if (f == Facility::NPP) {
            EXPECT_EQ(got.OMYearCostUtil[kElec][2], 20.0f * 2 + 3);
        }
        test::expectSentinel(r);
    }
}

TEST(OMCostSection, YearwiseSectionOfNoYears) {
    auto m = fixture();
    (*m)[Facility::Z2IZ].om.OMOption = 1;
    SectionWriter w;
    WriteOMCostSection(w, *m, Facility::Z2IZ);
    EXPECT_EQ(itemsByLine(w.bytes()).size(), 3u);  // lines 1, 2 and the year count

    auto back = fixture();
    OMCostData& got = (*back)[Facility::Z2IZ].om;
    got.NOMYears = 4;
    // A leftover of an earlier table. The count of zero read from the file makes it meaningless,
    // but the reader does not clear it.
    got.NOMHeads[1] = 3;
    test::ScriptedPrompter p;
    SectionReader r(w.bytes());
    ASSERT_TRUE(ReadOMCostSection(r, *back, Facility::Z2IZ, p));
    EXPECT_EQ(got.NOMYears, 0);
    EXPECT_EQ(got.NOMHeads[1], 3);
}

TEST(OMCostSection, ReadErrorsLeaveTheFlagUnsetAndTheCountsInRange) {
    struct C {
        const char* name;
        Facility f;
        int endOp;
        std::string bytes;
        // Shows how far the read got. It stays 3 where the count was refused or the section is a
        // block estimate, and becomes the filed 2 or 1 where the count was accepted and a later
        // line failed.
        int yearsAfter;
    } cases[] = {
        // 101 years on a 100-year operation: the NPP would keep 101, beyond the table.
        {"NPP keeps more years than the table", Facility::NPP, 2129, " 1 \r\n 0  0 \r\n 101 \r\n", 3},
        {"eleven heads in a year", Facility::Z2IZ, 2054, " 1  0  0 \r\n 0  0 \r\n 2 \r\n 11 \r\n", 2},
        {"negative year count", Facility::H2S, 2054, " 1  0  0 \r\n 0  0 \r\n-2 \r\n", 3},
        {"file ends in a head", Facility::H2T, 2054, " 1  0  0 \r\n 0  0 \r\n 1 \r\n 1 \r\nPump\r\n", 1},
        {"file ends before the energy line", Facility::Z2IZ, 2054, " 0  1  0 \r\n 0  0 \r\n 0.1  0 \r\n 5 \r\n", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = fixture();
        (*m)[c.f].ts.EndOpYr = c.endOp;
        OMCostData& om = (*m)[c.f].om;
        om.NOMYears = 3;
        om.NOMHeads[1] = 1;
        test::ScriptedPrompter p;
        SectionReader r(c.bytes);
        EXPECT_FALSE(ReadOMCostSection(r, *m, c.f, p));
        EXPECT_FALSE(m->stored[c.f].OMCost);
        EXPECT_EQ(om.NOMYears, c.yearsAfter);
        EXPECT_LE(om.NOMHeads[1], kMaxYearHeads);
        EXPECT_EQ(om.NOMHeads[2], 0);  // no year table built from a half-read block estimate
    }
}

TEST(OMCostSection, BlockEstimateOnAScheduleLongerThanTheTableIsAReadError) {
    auto m = fixture();
    (*m)[Facility::H2S].ts.EndOpYr = 2130;  // 101 operating years
    // The section itself is complete, since H2S files no method or energy line with the energy
    // calculation off. The failure thus comes from the schedule, 2130 - 2030 + 1 = 101 years, and
    // not from a missing line.
    SectionReader r(" 0  0  0 \r\n 0  0 \r\n 0.1  0 \r\n 5 \r\n");
    test::ScriptedPrompter p;
    EXPECT_FALSE(ReadOMCostSection(r, *m, Facility::H2S, p));
    EXPECT_FALSE(m->stored[Facility::H2S].OMCost);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].text,
              "The O&M cost of H2S cannot be set out year by year:\r"
              "its schedule has 101 operating years and the O&M table holds 100.");
}

TEST(OMCostSection, VehicleValueOfZeroWarnsButTheSectionIsRead) {
    auto m = fixture();
    m->techH2T.TransportType = kVehicle;
    m->techH2T.VehicleSpeed = 0;
    OMCostData& om = (*m)[Facility::H2T].om;
    om.VehicleFuelCost = 18;
    // Rates for vehicles: the 1 on its own line is the transport type, followed by the driver wage
    // and the fuel price in US dollars. At 2 units a dollar the wage of 100 is read as 200.
    SectionReader r(" 0  1  0 \r\n 0  0 \r\n 0.1  0 \r\n 5 \r\n 1 \r\n 100  2 \r\n");
    test::ScriptedPrompter p;
    ASSERT_TRUE(ReadOMCostSection(r, *m, Facility::H2T, p));
    EXPECT_TRUE(m->stored[Facility::H2T].OMCost);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].title, "Invalid parameters entered");
    EXPECT_EQ(om.DriverWage, 100.0f * 2);
    // The rates are taken over, but the fuel cost keeps its earlier value because the calculation
    // was not completed. The year table is built all the same, with its fuel head in place.
    EXPECT_EQ(om.VehicleFuelCost, 18.0f);
    EXPECT_FALSE(om.CalcDoneVehicleOM);
    EXPECT_EQ(om.OMHeadDesc(1, 3), "Fuel cost");
}

TEST(OMCostSection, Defaults) {
    // Built-in rates are US-dollar figures: at 80 units a dollar 0.06 is 4.8,
    // 0.0002 is 0.016 and 0.02 is 1.6.
    auto m = std::make_unique<CaseModel>();
    m->currency.ExchangeRate = 80;
    for (Facility f : kAllFacilities) {
        OMCostData& om = (*m)[f].om;
        om.OMOption = 1, om.OMRefYr = 2020, om.OMEscal = 0.1f, om.OMSpCost = 0.1f, om.RefurbSpCost = 0.1f;
        om.NOMYears = 2;
        // Heads are planted in three years while two are counted. The defaults clear the counted
        // years, so the old count must be used for clearing before it is itself set to zero.
        om.NOMHeads[1] = om.NOMHeads[2] = om.NOMHeads[3] = 4;
        om.OMYearCost[1] = 9;
        om.OMYearCostUtil[kElec][1] = 9;
        om.OMSpCostUtil[kDesal] = 0.2f;
        om.OMEnergyCalc = 0, om.OMEnergyInputMode = 1, om.OMEnergyCost = 7;
        setEnergyValues(om);
        // Each switch starts at the opposite of its default, so both have to change for the check
        // to pass.
        om.OMEnergyCalcPipe = 0, om.OMEnergyCalcVehicle = 1;
        m->stored[f].OMCost = true;
    }
    // All facilities are reset before any is checked, so defaults of one that disturbed another
    // would show as well.
    for (Facility f : kAllFacilities) SetDefaultOMCost(*m, f);

    for (Facility f : kAllFacilities) {
        SCOPED_TRACE(tag(f));
        const OMCostData& om = (*m)[f].om;
        EXPECT_EQ(om.OMOption, 0);
        EXPECT_EQ(om.OMRefYr, 0);
        EXPECT_EQ(om.OMEscal, 0.0f);
        EXPECT_EQ(om.OMSpCost, 0.0f);
        EXPECT_EQ(om.RefurbSpCost, 0.0f);
        EXPECT_EQ(om.NOMYears, 0);
        EXPECT_EQ(om.NOMHeads[1], 0);
        EXPECT_EQ(om.NOMHeads[3], 4);  // beyond the years counted
        EXPECT_EQ(om.OMYearCost[1], 0.0f);
        // Setting defaults does not withdraw the stored flag, which was set beforehand.
        EXPECT_TRUE(m->stored[f].OMCost);
        if (f == Facility::NPP) {
            EXPECT_EQ(om.OMSpCostUtil[kDesal], 0.0f);
            EXPECT_EQ(om.OMYearCostUtil[kElec][1], 0.0f);
            // The remaining checks concern energy settings of the hydrogen facilities and do not
            // apply to the NPP.
            continue;
        }
        EXPECT_EQ(om.OMEnergyCalc, 1);
        EXPECT_EQ(om.OMEnergyInputMode, 0);
        EXPECT_EQ(om.OMEnergyCost, 0.0f);
    }
    const OMCostData& z = (*m)[Facility::Z2IZ].om;
    EXPECT_FLOAT_EQ(z.ElecRate, 4.8f);
    EXPECT_EQ(z.ThermalRate, 0.0f);
    EXPECT_EQ(z.ThermalCharge, 0.0f);
    EXPECT_EQ(z.ElecCharge, 0.0f);
    const OMCostData& s = (*m)[Facility::H2S].om;
    EXPECT_EQ(s.ThermalRate, 0.0f);
    EXPECT_FLOAT_EQ(s.ElecRate, 4.8f);
    EXPECT_FLOAT_EQ(s.CoolingWaterRate, 0.016f);
    EXPECT_FLOAT_EQ(s.HydrideHeatRate, 1.6f);
    EXPECT_FLOAT_EQ(s.HydrideCoolRate, 0.016f);
    for (float charge : {s.ThermalCharge, s.ElecCharge, s.CoolingWaterCharge, s.HydrideHeatCharge, s.HydrideCoolCharge})
        EXPECT_EQ(charge, 0.0f);
    const OMCostData& t = (*m)[Facility::H2T].om;
    EXPECT_EQ(t.OMEnergyCalcPipe, 1);
    EXPECT_EQ(t.OMEnergyCalcVehicle, 0);
    EXPECT_FLOAT_EQ(t.PumpElecRate, 4.8f);
    for (float v : {t.PumpElecCharge, t.DriverWage, t.DriverWagesCost, t.VehicleFuelPrice, t.VehicleFuelCost})
        EXPECT_EQ(v, 0.0f);
}

}  // namespace
}  // namespace ovix
