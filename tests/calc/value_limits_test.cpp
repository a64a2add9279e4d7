// The figures a run takes from the case, held to what the screens take:
// each one a file (or anything else) left out of its limits is refused
// before any engine runs, naming the facility, the figure as its screen
// labels it and the figure as the screen shows it; the figures the screens
// take stay taken.

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "calc/engine_input.h"
#include "calc/run_cases.h"
#include "calc/value_limits.h"

namespace ovix {
namespace {

std::string refusal(Facility f, const std::string& firstLine) {
    const std::string t(tag(f));
    return t + ": " + firstLine + "\r\rNo cost of " + t +
           " can be calculated with it.\rPlease correct the entry and run again.";
}

TEST(EntryLimits, AFigureNoScreenTakesIsRefusedWithItsLabelAndValue) {
    struct C {
        const char* name;
        Facility f;
        void (*change)(CaseModel&);
        const char* firstLine;
    } cases[] = {
        {"negative specific capital cost", Facility::NPP,
         [](CaseModel& m) {
             CapCostData& cap = m[Facility::NPP].cap;
             cap.CapCostBuiltIn = 1;
             cap.CapCostOption = 0;
             cap.SpCapCost = -1e9f;
         },
         "\"Specific capital cost of nuclear power plant\" cannot be negative (-1E+09)."},
        {"negative total capital cost", Facility::H2S, [](CaseModel& m) { m[Facility::H2S].cap.TotCapCost = -5; },
         "\"Overnight Capital cost (USD)\" cannot be negative (-5)."},
        {"negative spent-fuel cooling", Facility::NPP,
         [](CaseModel& m) { m[Facility::NPP].ts.SpentFuelCoolPeriod = -1000; },
         "\"Cooling period for spent fuel\" cannot be negative (-1000)."},
        {"negative efficiency", Facility::NPP, [](CaseModel& m) { m.techNPP.ThermalEff = -0.33f; },
         "\"Thermal Efficiency (%)\" must lie between 0 % and 100 % (-33)."},
        {"efficiency above one", Facility::NPP, [](CaseModel& m) { m.techNPP.ThermalEff = 1.5f; },
         "\"Thermal Efficiency (%)\" must lie between 0 % and 100 % (150)."},
        {"capacity factor above 100 %", Facility::Z2IZ, [](CaseModel& m) { m.techZ2IZ.CapacityFactor = 120; },
         "\"Unit capacity factor (%)\" must lie between 0 % and 100 % (120)."},
        {"negative distance", Facility::H2T, [](CaseModel& m) { m.techH2T.Distance = -100000; },
         "\"Transport distance (km)\" cannot be negative (-100)."},
        {"negative inlet pressure", Facility::H2T, [](CaseModel& m) { m.techH2T.InletPressure = -2e6f; },
         "\"Inlet pressure (MPa)\" cannot be negative (-2)."},
        {"negative O&M of a block estimate", Facility::Z2IZ,
         [](CaseModel& m) {
             m[Facility::Z2IZ].om.OMOption = 0;
             m[Facility::Z2IZ].om.OMSpCost = -0.02f;
         },
         "\"Routine O&M (% of total capital cost)\" cannot be negative (-2)."},
        {"negative year-wise O&M head", Facility::H2S,
         [](CaseModel& m) {
             OMCostData& om = m[Facility::H2S].om;
             om.OMOption = 1;
             om.OMHeadDesc(2, 2) = "Other O&M";
             om.OMHeadCost(2, 2) = -500;
         },
         "\"Other O&M\" of the O&M cost of year 2033 cannot be negative (-500)."},
        {"negative decommissioning year", Facility::H2T,
         [](CaseModel& m) { m[Facility::H2T].decom.DecomYearCost[2] = -600; },
         "The total of the decommissioning cost of year 2035 cannot be negative (-600)."},
        {"negative consumable rate", Facility::Z2IZ,
         [](CaseModel& m) {
             m[Facility::Z2IZ].consum.ConsumDesc[2] = "Catalyst";
             m[Facility::Z2IZ].consum.ConsumRate[2] = -7;
         },
         "\"Cost of Consumable (USD/unit)\" of \"Catalyst\" cannot be negative (-7)."},
        {"negative by-product revenue", Facility::Z2IZ,
         [](CaseModel& m) {
             m.bp.BPDesc[1] = "Oxygen";
             m.bp.BPRate[1] = -0.1f;
         },
         "\"By-product revenue (USD/unit)\" of \"Oxygen\" cannot be negative (-0.1)."},
        {"negative fuel feed", Facility::NPP,
         [](CaseModel& m) {
             m.fuelFE.FuelTypeName[1] = "UO2";
             m.fuelFE.FuelAnnualFeed[1] = -400;
         },
         "\"Annual Feed\" of fuel type \"UO2\" cannot be negative (-400)."},
        // The process heads are named as the fuel screen names its rows; a
        // case file keeps no name of them.
        {"negative cost of a fuel process", Facility::NPP,
         [](CaseModel& m) {
             FuelCostFEData& fe = m.fuelFE;
             fe.FuelTypeName[1] = "UO2";
             fe.FuelNMainHeads[1] = 2;
             fe.FuelMHCost(1, 2) = -10;
         },
         "\"Cost\" of \"Conversion to suitable chemical form\" of fuel type \"UO2\" cannot be negative (-10)."},
        {"negative advance of a fuel process", Facility::NPP,
         [](CaseModel& m) {
             FuelCostFEData& fe = m.fuelFE;
             fe.FuelTypeName[1] = "UO2";
             fe.FuelNMainHeads[1] = 1;
             fe.FuelMHAdvance(1, 1) = -2;
         },
         "\"Advance Period\" of \"Purchase of fuel material\" of fuel type \"UO2\" cannot be negative (-2)."},
        {"negative waste charge", Facility::NPP, [](CaseModel& m) { m.fuelBE.WasteDisposalCharge = -12; },
         "\"Waste Disposal Charges\" cannot be negative (-12)."},
        // The reference equipment the storage and transport capital costs
        // are worked out from, labelled as the capital-cost screen lists it.
        {"negative price of a reference compressor", Facility::H2S,
         [](CaseModel& m) {
             m[Facility::H2S].cap.CapCostBuiltIn = 1;
             m[Facility::H2S].cap.CapCostOption = 0;
             m.storageEq.RefCompressorPrice = -1;
         },
         "\"Price of a reference compressor (USD/kWe)\" cannot be negative (-1)."},
        {"negative specific cost of pipe line", Facility::H2T,
         [](CaseModel& m) {
             m[Facility::H2T].cap.CapCostBuiltIn = 1;
             m[Facility::H2T].cap.CapCostOption = 0;
             m.transportEq.PipelineSpCost = -1;
         },
         "\"Specific cost of pipe line (USD/m)\" cannot be negative (-1)."},
        {"construction share that is no number", Facility::Z2IZ,
         [](CaseModel& m) { m[Facility::Z2IZ].cap.CostPctByYear[2] = std::numeric_limits<float>::quiet_NaN(); },
         "\"Fraction of total Capital Cost required during the year for Z2IZ (%)\" of year 2 is not a finite "
         "number."},
        {"construction period of 0", Facility::H2S, [](CaseModel& m) { m[Facility::H2S].ts.ConstPeriod = 0; },
         "\"Construction period\" must be 1 year or more (0)."},
        {"negative repayment period", Facility::H2T, [](CaseModel& m) { m[Facility::H2T].fin.BorrowRepayYrs = -3; },
         "\"Return period of market borrowings (yrs)\" cannot be negative (-3)."},
        // The utilities' parts of an NPP cost of a year, together, above the
        // plant's own: the refurbishment of 2033 (year 2, head 1: the plant
        // 50, electricity 20, desalination 40), the decommissioning of 2037.
        {"refurbishment of the utilities above the plant's", Facility::NPP,
         [](CaseModel& m) {
             OMCostData& om = m[Facility::NPP].om;
             m.techNPP.Applications[kDesal] = 1;
             om.OMHeadDesc(2, 1) = "Refurbishment";
             om.OMHeadCostUtil[kDesal](2, 1) = 40;
             om.OMYearCostUtil[kDesal][2] = 40;
         },
         "\"Refurbishment\" of its utilities together is larger than the NPP's own in the O&M cost of year 2033 "
         "(60 USD against 50 USD): no part of a cost can be larger than the whole."},
        // Above the whole by more than the rounding of its figures: 2.025E+07
        // against 2.0249E+07 beside a refurbishment of 5E+08, whose total is held
        // as 520248992 (2.024899E+07 besides the refurbishment).
        {"routine O&M of the electricity above the plant's in a refurbishment year", Facility::NPP,
         [](CaseModel& m) {
             OMCostData& om = m[Facility::NPP].om;
             om.OMHeadDesc(2, 1) = "Refurbishment";
             om.OMHeadCost(2, 1) = 5e8f;
             om.OMYearCost[2] = 5e8f + 2.0249e7f;
             om.OMHeadCostUtil[kElec](2, 1) = 0;
             om.OMYearCostUtil[kElec][2] = 2.025e7f;
         },
         "The O&M cost besides \"Refurbishment\" of its utilities together is larger than the NPP's own in the O&M "
         "cost of year 2033 (2.025E+07 USD against 2.024899E+07 USD): no part of a cost can be larger than the whole."},
        {"decommissioning of the electricity above the plant's", Facility::NPP,
         [](CaseModel& m) { m[Facility::NPP].decom.DecomYearCostUtil[kElec][2] = 80; },
         "The decommissioning cost of its utilities together is larger than the NPP's own in the decommissioning "
         "cost of year 2037 (80 USD against 70 USD): no part of a cost can be larger than the whole."},
        // Two cents above, beyond the half cent each head of a block
        // estimate is rounded by.
        {"decommissioning of a block estimate two cents above the plant's", Facility::NPP,
         [](CaseModel& m) {
             DecomCostData& d = m[Facility::NPP].decom;
             d.DecomOption = 0;
             d.DecomYearCost[2] = 6014.81f;
             d.DecomYearCostUtil[kElec][2] = 6014.83f;
         },
         "\"Routine Decommissioning (% of capital cost)\" of its utilities together is larger than the NPP's own in the "
         "decommissioning cost of year 2037 (6014.83 USD against 6014.81 USD): no part of a cost can be larger than "
         "the whole."},
        // Heads typed year by year are rounded by no one: a cent above is
        // above, also with four utilities counted, whose half cents would
        // have let two cents through.
        {"typed decommissioning of the electricity a cent above the plant's", Facility::NPP,
         [](CaseModel& m) {
             DecomCostData& d = m[Facility::NPP].decom;
             d.DecomYearCost[2] = 6014.81f;
             d.DecomYearCostUtil[kElec][2] = 6014.82f;
         },
         "The decommissioning cost of its utilities together is larger than the NPP's own in the decommissioning "
         "cost of year 2037 (6014.82 USD against 6014.81 USD): no part of a cost can be larger than the whole."},
        {"typed decommissioning of four utilities a cent above the plant's", Facility::NPP,
         [](CaseModel& m) {
             for (Utility u : {kDesal, kDistHeat, kIndHeat}) m.techNPP.Applications[u] = 1;
             DecomCostData& d = m[Facility::NPP].decom;
             d.DecomYearCost[2] = 6.01f;
             d.DecomYearCostUtil[kElec][2] = 3;
             d.DecomYearCostUtil[kDesal][2] = 1;
             d.DecomYearCostUtil[kDistHeat][2] = 1;
             d.DecomYearCostUtil[kIndHeat][2] = 1.02f;
         },
         "The decommissioning cost of its utilities together is larger than the NPP's own in the decommissioning "
         "cost of year 2037 (6.02 USD against 6.01 USD): no part of a cost can be larger than the whole."},
        // The NPP's O&M heads are worked out unrounded: a cent above its
        // whole is above it, a block estimate or not.
        {"routine O&M of the electricity a cent above the plant's", Facility::NPP,
         [](CaseModel& m) {
             OMCostData& om = m[Facility::NPP].om;
             om.OMHeadDesc(2, 1) = "Refurbishment";
             om.OMHeadCost(2, 1) = 0;
             om.OMYearCost[2] = 6.01f;
             om.OMHeadCostUtil[kElec](2, 1) = 0;
             om.OMYearCostUtil[kElec][2] = 6.02f;
         },
         "The O&M cost besides \"Refurbishment\" of its utilities together is larger than the NPP's own in the O&M "
         "cost of year 2033 (6.02 USD against 6.01 USD): no part of a cost can be larger than the whole."},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = test::smallFourFacilityCase();
        ASSERT_FALSE(EngineInputRefusal(*m, c.f));
        c.change(*m);
        const auto why = EngineInputRefusal(*m, c.f);
        ASSERT_TRUE(why);
        EXPECT_EQ(*why, refusal(c.f, c.firstLine));
    }
}

TEST(EntryLimits, FiguresTheScreensTakeStayTaken) {
    struct C {
        const char* name;
        void (*change)(CaseModel&);
    } cases[] = {
        {"the limits themselves",
         [](CaseModel& m) {
             m.techNPP.ThermalEff = 1;
             m.techNPP.CapacityFactor = 1;
             m.techZ2IZ.AvailFactor = 100;
             m[Facility::NPP].cap.CostPctByYear[1] = 100;
             m[Facility::NPP].cap.CostPctByYear[2] = 0;
             m[Facility::NPP].ts.SpentFuelCoolPeriod = 0;
             m.fuelBE.WasteDisposalCharge = 0;
         }},
        {"negative calendar years",
         [](CaseModel& m) {
             for (Facility f : kAllFacilities) {
                 TimeSchedule& ts = m[f].ts;
                 const std::int32_t shift = -3000;
                 ts.StartConstYr += shift;
                 ts.StartOpYr += shift;
                 ts.EndOpYr += shift;
                 ts.StartDecomYr += shift;
                 ts.SiteClosureYr += shift;
             }
         }},
        {"negative escalation rates",
         [](CaseModel& m) {
             m[Facility::NPP].om.OMEscal = -0.05f;
             m[Facility::Z2IZ].decom.DecomEscal = -0.02f;
             m[Facility::H2S].cap.BaseCostEscal = -0.01f;
         }},
        {"negative exponents of the equipment formulas",
         [](CaseModel& m) {
             for (Facility f : {Facility::H2S, Facility::H2T}) {
                 m[f].cap.CapCostBuiltIn = 1;
                 m[f].cap.CapCostOption = 0;
             }
             m.storageEq.CompressorSizeExp = -0.6f;
             m.transportEq.CompressorPressExp = -0.2f;
         }},
        {"an O&M share above 100 %", [](CaseModel& m) { m[Facility::Z2IZ].om.OMSpCost = 1.5f; }},
        // A share spread by whole numbers (35 % over ten years) or typed
        // above the whole (90 and 60 %) leaves a negative rest in the last
        // year, and a year above 100 %.
        {"construction shares with a negative rest",
         [](CaseModel& m) {
             m[Facility::NPP].cap.CostPctByYear[1] = 150;
             m[Facility::NPP].cap.CostPctByYear[2] = -50;
             m[Facility::NPP].cap.CostPctByYearUtil[kElec][2] = -1;
             m[Facility::H2S].cap.CostPctByYear[1] = -3;
         }},
        {"heads beyond their counts", [](CaseModel& m) { m[Facility::H2S].om.OMHeadCost(2, 9) = -1; }},
        // Every head of a year deleted: the refurbishment of 5E+08 its
        // first slot held is no part of the year's total of 0 (its routine
        // O&M is not -5E+08).
        {"a refurbishment left in the slot of a year without heads",
         [](CaseModel& m) {
             OMCostData& om = m[Facility::NPP].om;
             om.NOMHeads[2] = 0;
             om.OMYearCost[2] = 0;
             om.OMYearCostUtil[kElec][2] = 0;
             om.OMHeadCost(2, 1) = 5e8f;
             om.OMHeadCostUtil[kElec](2, 1) = 0;
         }},
        // A part as large as its whole; a utility the plant does not serve.
        {"utilities' parts as large as the plant's own, or of no utility served",
         [](CaseModel& m) {
             OMCostData& om = m[Facility::NPP].om;
             om.OMHeadCostUtil[kElec](2, 1) = om.OMHeadCost(2, 1);
             om.OMYearCostUtil[kElec][2] = om.OMYearCost[2];
             om.OMYearCostUtil[kDesal][1] = 1e6f;
             m[Facility::NPP].decom.DecomYearCostUtil[kElec][2] = 70;
         }},
        // Parts equal to their whole in the figures given: in a
        // refurbishment year the year's total, 2.025E+07 + 5E+08, is held as
        // 520249984 (a 4-byte real steps by 32 there), so the total less the
        // refurbishment is 16 below the electricity part of 2.025E+07.
        {"a part equal to its whole but for the 4-byte rounding of the year's total",
         [](CaseModel& m) {
             OMCostData& om = m[Facility::NPP].om;
             om.OMHeadCost(2, 1) = 5e8f;
             om.OMYearCost[2] = 5e8f + 2.025e7f;
             om.OMHeadCostUtil[kElec](2, 1) = 0;
             om.OMYearCostUtil[kElec][2] = 2.025e7f;
         }},
        // Heads a block estimate rounds to cents alone: parts a cent apart
        // from their whole in the figures given (2 % of 30 % against 0.6 %
        // of one capital).
        {"a decommissioning part a cent above its whole, the rounding of a block estimate's heads",
         [](CaseModel& m) {
             DecomCostData& d = m[Facility::NPP].decom;
             d.DecomOption = 0;
             d.DecomYearCost[2] = 6014.81f;
             d.DecomYearCostUtil[kElec][2] = 6014.82f;
         }},
    };
    for (const C& c : cases) {
        auto m = test::smallFourFacilityCase();
        c.change(*m);
        for (Facility f : kAllFacilities) EXPECT_EQ(EntryLimitProblem(*m, f), std::nullopt) << c.name << " " << tag(f);
    }
}

}  // namespace
}  // namespace ovix
