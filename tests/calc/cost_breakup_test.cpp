/*
 * Checks how the cost break-ups turn a case's results into pie slices: a cost for each part, a
 * negative angle proportional to its share, and the radius and centre of the pie. Each calculation
 * test builds a case, runs one or more calculations into a CostBreakupState and compares the state
 * with values worked by hand. The hydrogen, electricity and thermal calculations share the total
 * and the geometry in that state but keep their own costs and angles, so the last call decides
 * whose total is left.
 */
#include <gtest/gtest.h>

#include "calc/cost_breakup.h"
#include "calc/results_cases.h"

namespace ovix {
namespace {

using test::caseWith;
using test::h2Parts;

constexpr double kA0 = -3.14159265e-25;  // the start angle, -3.14159265 / 1e25
// At this tolerance kA0 and zero count as equal, so the EXPECT_NEAR checks cannot tell them apart.
// The hydrogen test therefore compares entry 0 of its angles with EXPECT_DOUBLE_EQ, which can.
constexpr double kTol = 1e-12;

struct AngleCase {
    const char* name;
    // A plain function pointer, so the builders in the table must be lambdas without captures.
    std::unique_ptr<CaseModel> (*build)();
    float facilityCost[5];      // 1..4 by facility code
    double facilityAngle[5];    // 0..4
    double componentAngle[5][7];  // (code, 0..6); only 1..ComponentCount are checked
};

// Expected angles are -6.2831853 x part / whole, worked by hand for each case;
// a facility holding the whole hydrogen cost is 0.9975 of -6.2831853.
const AngleCase kAngleCases[] = {
    {"AllZero",
     [] { return caseWith({Facility::NPP, Facility::Z2IZ, Facility::H2S, Facility::H2T}); },
     {0, 0, 0, 0, 0},
     {kA0, kA0, kA0, kA0, kA0},
     {{}, {kA0, kA0, kA0, kA0, kA0, kA0, kA0}, {kA0, kA0, kA0, kA0, kA0, kA0}, {kA0, kA0, kA0, kA0, kA0, kA0},
      {kA0, kA0, kA0, kA0, kA0, kA0}}},
    // Only the Z2IZ costs anything: 1 + 2 + (0.5 + 0.5) + 0.25 + 0.75 = 5;
    // its fuel field (which only the NPP has) is not counted.
    {"OneFacilityIsTheTotal",
     [] {
         auto m = caseWith({Facility::NPP, Facility::Z2IZ});
         // The third and fourth values share column 3, so its angle is 1 / 5 of -6.2831853 =
         // -1.25663706. Counting the 100 of fuel would raise the total from 5 to 105.
         m->results.H2CostZ2IZ = h2Parts(1, 2, 0.5f, 0.5f, 0.25f, 0.75f, 100.0f);
         return m;
     },
     {0, 0, 5, 0, 0},
     {kA0, -0.0, -6.267477336750001, -0.0, -0.0},
     {{}, {kA0, kA0, kA0, kA0, kA0, kA0, kA0},
      {kA0, -1.25663706, -2.51327412, -1.25663706, -0.314159265, -0.942477795},
      {kA0, kA0, kA0, kA0, kA0, kA0},
      {kA0, kA0, kA0, kA0, kA0, kA0}}},
    // The NPP's fuel is the whole of its cost and of the hydrogen cost.
    {"APartIsTheTotal",
     [] {
         auto m = caseWith({Facility::NPP});
         // The same share of one gives two angles here: the facility is held to 0.9975 of the
         // circle, while its fuel part takes the full -6.2831853.
         m->results.H2CostNPP = h2Parts(0, 0, 0, 0, 0, 0, 3.0f);
         return m;
     },
     {0, 3, 0, 0, 0},
     {kA0, -6.267477336750001, -0.0, -0.0, -0.0},
     {{}, {kA0, -0.0, -0.0, -0.0, -0.0, -0.0, -6.2831853}, {kA0, kA0, kA0, kA0, kA0, kA0},
      {kA0, kA0, kA0, kA0, kA0, kA0}, {kA0, kA0, kA0, kA0, kA0, kA0}}},
    // The H2T has results but is not ticked: its column stays 0. Total
    // 2 + 4 + 2 = 8; the H2S (selection index 2) is facility code 4.
    {"UnselectedFacility",
     [] {
         auto m = caseWith({Facility::NPP, Facility::Z2IZ, Facility::H2S});
         m->results.H2CostNPP = h2Parts(1, 0, 0, 0, 0, 0, 1.0f);
         m->results.H2CostZ2IZ = h2Parts(4);
         m->results.H2CostH2S = h2Parts(0, 2);
         // If this 8 were counted, the total would be 16 instead of 8 and the other facilities'
         // angles would halve.
         m->results.H2CostH2T = h2Parts(8);
         return m;
     },
     {0, 2, 4, 0, 2},
     {kA0, -1.570796325, -3.14159265, -0.0, -1.570796325},
     {{}, {kA0, -3.14159265, -0.0, -0.0, -0.0, -0.0, -3.14159265},
      {kA0, -6.2831853, -0.0, -0.0, -0.0, -0.0},
      {kA0, kA0, kA0, kA0, kA0, kA0},
      {kA0, -0.0, -6.2831853, -0.0, -0.0, -0.0}}},
};

TEST(CostBreakup, HydrogenAnglesFollowTheShareOfEachFacilityAndPart) {
    for (const AngleCase& c : kAngleCases) {
        SCOPED_TRACE(c.name);
        auto m = c.build();
        CostBreakupState s;
        ClearH2CostBreakup(s);
        CalcH2CostBreakup(*m, s);
        EXPECT_EQ(s.FacilityCount, 4);
        // Summed from the expected costs rather than from the state, so PieTotal is checked
        // independently of FacilityCost.
        float total = 0;
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(k);
            EXPECT_FLOAT_EQ(s.FacilityCost[k], c.facilityCost[k]);
            total += c.facilityCost[k];
            EXPECT_EQ(s.ComponentCount[k], k == 1 ? 6 : 5);
            EXPECT_NEAR(s.FacilityAngle[k], c.facilityAngle[k], kTol);
            // The tolerance above would let a tiny positive angle pass; this does not, though -0.0
            // still does.
            EXPECT_LE(s.FacilityAngle[k], 0.0) << "angles are held negative";
            EXPECT_DOUBLE_EQ(s.ComponentAngle(k, 0), kA0);
            for (int j = 1; j <= s.ComponentCount[k]; ++j)
                EXPECT_NEAR(s.ComponentAngle(k, j), c.componentAngle[k][j], kTol) << "part " << j;
        }
        EXPECT_DOUBLE_EQ(s.FacilityAngle[0], kA0);
        EXPECT_FLOAT_EQ(s.PieTotal, total);
    }
}

TEST(CostBreakup, StartAngleAndWholeFacilityAngleAreTheHeldConstants) {
    EXPECT_DOUBLE_EQ(kStartAngle, -3.14159265 / 1e25);
    EXPECT_DOUBLE_EQ(kWholeFacilityAngle, 0.9975 * -6.2831853);
}

// The table of sources: O&M carries refurbishment; the H2S column is code 4
// and the H2T column code 3; only the NPP has fuel.
TEST(CostBreakup, CellsComeFromEachTickedFacilitysParts) {
    auto m = caseWith({Facility::NPP, Facility::Z2IZ, Facility::H2S, Facility::H2T});
    m->results.H2CostNPP = h2Parts(1, 2, 3, 4, 5, 6, 7.0f);
    m->results.H2CostZ2IZ = h2Parts(10, 20, 30, 40, 50, 60, 70.0f);
    // The H2T and H2S values differ in both size and column, so swapping codes 3 and 4 would fail
    // the comparison.
    m->results.H2CostH2T = h2Parts(0.5f, 0, 0, 0, 0, 0);
    m->results.H2CostH2S = h2Parts(0, 0.25f, 0, 0, 0, 0);
    CostBreakupState s;
    CalcH2CostBreakup(*m, s);
    const float expected[5][7] = {{},
                                  {0, 1, 2, 3 + 4, 5, 6, 7},
                                  {0, 10, 20, 30 + 40, 50, 60, 0},
                                  {0, 0.5f, 0, 0, 0, 0, 0},
                                  {0, 0, 0.25f, 0, 0, 0, 0}};
    for (int k = 1; k <= 4; ++k)
        for (int j = 1; j <= 6; ++j) EXPECT_FLOAT_EQ(s.CostBreakup(k, j), expected[k][j]) << k << "," << j;
    EXPECT_FLOAT_EQ(s.FacilityCost[1], 1 + 2 + 7 + 5 + 6 + 7);
    EXPECT_FLOAT_EQ(s.FacilityCost[2], 10 + 20 + 70 + 50 + 60) << "five parts; no fuel";
}

TEST(CostBreakup, EmptyFieldsOfARunCountAsZero) {
    auto m = caseWith({Facility::Z2IZ});
    // Debt is the only cost of the only ticked facility, so the total is 2 and the angle is the
    // held whole-facility one.
    m->results.H2CostZ2IZ.Debt = 2.0f;  // every other field empty
    CostBreakupState s;
    CalcH2CostBreakup(*m, s);
    EXPECT_FLOAT_EQ(s.FacilityCost[2], 2);
    EXPECT_NEAR(s.FacilityAngle[2], -6.267477336750001, kTol);
}

// Geometry: radius 0.9 x height / 2, centre in the middle of the picture.
TEST(CostBreakup, PieGeometryComesFromThePicture) {
    auto m = caseWith({});
    struct {
        PictureSize picture;
        double radius;
        float x, y;
    } cases[] = {{kMainPieChartTw, 1080, 1200, 1200}, {{3000, 2000}, 900, 1500, 1000}};
    for (const auto& c : cases) {
        // The braced list needs one common pointer type, so the three calculations must keep the
        // same signature. Default arguments do not apply through a pointer, hence the explicit
        // picture. The case has no costs, so the geometry must be set even when the total is zero.
        for (auto calc : {&CalcH2CostBreakup, &CalcElectricityCostBreakup, &CalcThermalCostBreakup}) {
            CostBreakupState s;
            calc(*m, s, c.picture);
            EXPECT_DOUBLE_EQ(s.PieRadius, c.radius);
            EXPECT_FLOAT_EQ(s.PieCentreX, c.x);
            EXPECT_FLOAT_EQ(s.PieCentreY, c.y);
        }
    }
}

// Parts 0.125, 0.25, 0.0625 + 0.0625, 0, 0, 0.5 add up to 1, so each angle is
// -6.2831853 x the part; a part that is the whole takes the whole circle.
TEST(CostBreakup, EnergyAnglesHaveNoSpecialWholeValue) {
    auto m = caseWith({});
    // These are exact binary fractions, so the sum is exactly 1 and rounding does not blur the
    // expected angles.
    m->results.ElecCost = test::energyParts(0.125f, 0.25f, 0.0625f, 0.0625f, 0, 0, 0.5f);
    m->results.ThermCost = test::energyParts(0, 0, 0, 0, 0, 0, 2.0f);
    CostBreakupState s;
    CalcElectricityCostBreakup(*m, s);
    const double elec[] = {kA0, -0.7853981625, -1.570796325, -0.7853981625, -0.0, -0.0, -3.14159265};
    for (int j = 0; j <= 6; ++j) EXPECT_NEAR(s.ElecCostAngle[j], elec[j], kTol) << j;
    EXPECT_FLOAT_EQ(s.ElecCostPart[3], 0.125f);
    EXPECT_FLOAT_EQ(s.PieTotal, 1.0f);

    CalcThermalCostBreakup(*m, s);
    EXPECT_DOUBLE_EQ(s.ThermCostAngle[6], -6.2831853);
    EXPECT_FLOAT_EQ(s.PieTotal, 2.0f) << "the total of the view last calculated";
    EXPECT_FLOAT_EQ(s.ElecCostPart[6], 0.5f) << "the other view keeps its values";

    // The state still holds a full circle for part 6, so this also requires a zero total to
    // overwrite earlier angles with kA0.
    auto zero = caseWith({});
    CalcThermalCostBreakup(*zero, s);
    for (int j = 0; j <= 6; ++j) EXPECT_DOUBLE_EQ(s.ThermCostAngle[j], kA0);
}

TEST(CostBreakup, ClearEmptiesOnlyWhatItsCalculationWrites) {
    auto m = caseWith({Facility::Z2IZ});
    m->results.H2CostZ2IZ = h2Parts(1);
    m->results.ElecCost = test::energyParts(1);
    CostBreakupState s;
    // Electricity goes first, so the total and geometry present at the clear come from the
    // hydrogen calculation.
    CalcElectricityCostBreakup(*m, s);
    CalcH2CostBreakup(*m, s);
    ClearH2CostBreakup(s);
    EXPECT_EQ(s.FacilityCount, 0);
    EXPECT_FLOAT_EQ(s.FacilityCost[2], 0);
    EXPECT_FLOAT_EQ(s.CostBreakup(2, 1), 0);
    // A cleared angle is plain 0, not the kA0 that a calculation with zero costs leaves; this
    // comparison tells the two apart.
    EXPECT_DOUBLE_EQ(s.FacilityAngle[2], 0);
    EXPECT_DOUBLE_EQ(s.ComponentAngle(2, 1), 0);
    EXPECT_DOUBLE_EQ(s.PieRadius, 0);
    EXPECT_FLOAT_EQ(s.PieTotal, 0);
    EXPECT_FLOAT_EQ(s.ElecCostPart[1], 1) << "the electricity break-up is not the hydrogen's to clear";

    ClearElectricityCostBreakup(s);
    EXPECT_FLOAT_EQ(s.ElecCostPart[1], 0);
    EXPECT_DOUBLE_EQ(s.ElecCostAngle[1], 0);
}

}  // namespace
}  // namespace ovix
