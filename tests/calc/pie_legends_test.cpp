/*
 * Checks the captions, visibility, places and colour numbers that the legend functions put into a
 * PieLegendUpdate. A test builds a case, sets its cost parts, has a breakup function fill a
 * CostBreakupState and passes state and case to a legend function; the breakup must run first,
 * since the legend is made from its state. Fields of an update are optional, and one without a
 * value leaves its control as it is, so the tests tell "set to false" from "not set".
 */
#include <gtest/gtest.h>

#include "calc/pie_legends.h"
#include "calc/results_cases.h"

namespace ovix {
namespace {

using test::caseWith;
using test::h2Parts;

// Rounding of shown values, half to even. "With n decimals" rounds the value
// itself (a 4-byte 0.295 is 0.2949999869... and gives 0.29); "through its
// text" rounds its 7-digit text (0.295, a half, goes to the even 0.3; the
// 4-byte 0.13499999 reads 0.135 and goes to 0.14).
TEST(PieLegends, ShownValuesRoundHalfToEven) {
    // 0.125, 0.375, 0.0625 and 12.5 are exact in binary and so true halves: 0.125 goes down to
    // 0.12, 0.375 up to 0.38. Trailing zeros are dropped (0.3, not 0.30), and -0.001 shows as 0
    // without a sign.
    struct {
        float value;
        int decimals;
        const char* direct;
        const char* throughText;
    } cases[] = {
        {0.125f, 2, "0.12", "0.12"},   {0.375f, 2, "0.38", "0.38"},  {0.295f, 2, "0.29", "0.3"},
        {0.0625f, 3, "0.062", "0.062"}, {0.004f, 2, "0", "0"},        {12.5f, 0, "12", "12"},
        {2.0f, 2, "2", "2"},           {-0.001f, 2, "0", "0"},       {0.13499999f, 2, "0.13", "0.14"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decimalsText(c.value, c.decimals), c.direct) << c.value;
        EXPECT_EQ(decimalsThroughText(c.value, c.decimals), c.throughText) << c.value;
    }
    // The sign of the angle does not count: a whole turn of -6.2831853 is 100 %.
    EXPECT_DOUBLE_EQ(anglePercent(-6.2831853), 100.0);
    // The angle for a facility that carries the whole cost falls a little short of a full turn,
    // which is why such a facility shows 99.75 % in the next test.
    EXPECT_EQ(decimalsText(anglePercent(kWholeFacilityAngle), 2), "99.75");
}

// The Z2IZ carries the whole hydrogen cost of 0.295 per kg (the NPP is ticked
// with nothing to carry); credit 0.125 per kg.
TEST(PieLegends, HydrogenLegendNamesEachFacilityWithCostAndShare) {
    auto m = caseWith({Facility::NPP, Facility::Z2IZ});
    // Captions take their currency from the case; the tests that leave it alone expect USD.
    m->currency.SelectedCurrency = "EUR";
    m->results.H2CostZ2IZ = h2Parts(0.295f);
    m->bp.ByProductCredit = 0.125f;
    CostBreakupState s;
    CalcH2CostBreakup(*m, s);
    const PieLegendUpdate u = h2PieLegend(s, *m);

    EXPECT_EQ(u.lblL1[0].caption, "Nuclear power plant\r0EUR [0%]");
    // The same 0.295 shows as 0.29 here and as 0.3 in the total below: the facility's entry rounds
    // the value itself, the total goes through its text.
    EXPECT_EQ(u.lblL1[1].caption, "Hydrogen generation plant\r0.29EUR [99.75%]");
    EXPECT_EQ(u.lblL1[2].caption, "Hydrogen transportation\r0EUR [0%]");
    EXPECT_EQ(u.lblL1[3].caption, "Hydrogen storage\r0EUR [0%]");
    EXPECT_EQ(u.lblH2Cost.caption, "Total H2 Cost (W/O By-products)= 0.3 EUR");
    EXPECT_EQ(u.lblH2Cost.visible, true);
    EXPECT_EQ(u.lblBP.caption, "Reduction in H2 Cost due to By-products: 0.12 EUR");
    // EXPECT_FALSE on an optional asks whether it is empty, whereas the comparisons with false
    // below need a value that is set.
    EXPECT_FALSE(u.lblBP.visible) << "the by-product label keeps its visibility";

    EXPECT_EQ(u.resultsTabWidthTw, 6240);
    EXPECT_EQ(u.frameL1.visible, true);
    // Places are in twips, 15 to a pixel when applied: 2520, 360 is pixel 168, 24.
    EXPECT_EQ(u.frameL1.position, (LegendPosition{2520, 360})) << "in the part legend's place";
    EXPECT_EQ(u.frameL2.visible, false);
    for (int i = 0; i < 4; ++i) {
        // The colour number belongs to the entry, not to its share, so the plant with 0 % still
        // has colour 1.
        EXPECT_EQ(u.shapeL1[i].fillColour, i + 1);
        EXPECT_EQ(u.shapeL1[i].visible, true);
    }
    EXPECT_FALSE(u.frameL2.caption);
}

// Shares of 1 : 3 between the NPP and the Z2IZ: 25 % and 75 % add up to 100.
TEST(PieLegends, HydrogenSharesAddUpWhenNoFacilityIsTheWhole) {
    auto m = caseWith({Facility::NPP, Facility::Z2IZ});
    // The seventh argument is the fuel part, so the NPP's whole cost of 1 is fuel.
    m->results.H2CostNPP = h2Parts(0, 0, 0, 0, 0, 0, 1.0f);
    m->results.H2CostZ2IZ = h2Parts(3);
    CostBreakupState s;
    CalcH2CostBreakup(*m, s);
    const PieLegendUpdate u = h2PieLegend(s, *m);
    EXPECT_EQ(u.lblL1[0].caption, "Nuclear power plant\r1USD [25%]");
    EXPECT_EQ(u.lblL1[1].caption, "Hydrogen generation plant\r3USD [75%]");
    EXPECT_EQ(u.lblH2Cost.caption, "Total H2 Cost (W/O By-products)= 4 USD");
}

// Z2IZ parts 1, 2, 0.5 + 0.5, 0.25, 0.75 of 5: 20, 40, 20, 5 and 15 %.
TEST(PieLegends, FacilityLegendListsThePartsBesideTheFacilityLegend) {
    auto m = caseWith({Facility::Z2IZ});
    // The third and fourth arguments are added up as O&M: 0.5 + 0.5 shows as 1, a share of 20 %.
    m->results.H2CostZ2IZ = h2Parts(1, 2, 0.5f, 0.5f, 0.25f, 0.75f);
    m->bp.ByProductCredit = 1.5f;
    CostBreakupState s;
    CalcH2CostBreakup(*m, s);
    const PieLegendUpdate u = facilityPieLegend(s, *m, 2);

    // A caption holds "&&" for one "&" on the screen; applyPieLegend makes a single one of it.
    const char* expected[] = {"Debt [1USD (20%)]",          "Equity [2USD (40%)]",
                              "O&&M [1USD (20%)]",          "Consumables [0.25USD (5%)]",
                              "Decommissioning [0.75USD (15%)]", "Fuel [0USD (0%)]"};
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(u.lblL2[j].caption, expected[j]);
        EXPECT_EQ(u.shapeL2[j].fillColour, j + 1);
    }
    // The fuel entry is hidden, yet its caption and colour were set like the others.
    EXPECT_EQ(u.lblL2[5].visible, false) << "a hydrogen facility has no fuel";
    EXPECT_EQ(u.shapeL2[5].visible, false);
    EXPECT_FALSE(u.lblL2[0].visible);
    EXPECT_EQ(u.frameL2.caption, "Legend- Cost break-up for hydrogen plant");
    EXPECT_EQ(u.frameL2.visible, true);
    // The facility legend moves right by 3660 to 6180, which leaves its usual place at 2520 to the
    // part legend.
    EXPECT_EQ(u.frameL1.position, (LegendPosition{2520 + 3660, 360}));
    EXPECT_EQ(u.frameL1.visible, true);
    // The facility frame stays visible while the colour shapes in it are hidden.
    for (const auto& shape : u.shapeL1) EXPECT_EQ(shape.visible, false);
    for (const auto& label : u.lblL1) EXPECT_FALSE(label.caption) << "facility texts stay as they were";
    EXPECT_EQ(u.lblH2Cost.caption, "Total H2 Cost (W/O By-products)= 5 USD");
    EXPECT_FALSE(u.lblH2Cost.visible);
    EXPECT_EQ(u.lblBP.caption, "Reduction in H2 Cost due to By-products: 1.5 USD");
    // 2520 + 7320 + 30 = 9870, wide enough for both legends side by side.
    EXPECT_EQ(u.resultsTabWidthTw, 2520 + 2 * 3660 + 30);
}

// Only the NPP has a cost, and it is all fuel. Codes 2 to 4 name facilities whose parts are zero,
// codes 0 and 7 name none; a total of zero must give shares of 0 %.
TEST(PieLegends, FacilityLegendCaptionAndFuelEntryByCode) {
    auto m = caseWith({Facility::NPP});
    m->results.H2CostNPP = h2Parts(0, 0, 0, 0, 0, 0, 2.0f);
    CostBreakupState s;
    CalcH2CostBreakup(*m, s);
    struct {
        int code;
        std::optional<std::string> caption;
        bool fuel;
    } cases[] = {
        {1, "Legend- Cost break-up for nuclear power plant", true},
        {2, "Legend- Cost break-up for hydrogen plant", false},
        {3, "Legend- Cost break-up for hydrogen transport", false},
        {4, "Legend- Cost break-up for hydrogen storage", false},
        // No facility picked yet: the zeros shown are no facility's.
        {0, "Legend", false},
        {7, "Legend", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const PieLegendUpdate u = facilityPieLegend(s, *m, c.code);
        EXPECT_EQ(u.frameL2.caption, c.caption);
        EXPECT_EQ(u.lblL2[5].visible, c.fuel);
        if (c.code != 1) {
            EXPECT_EQ(u.lblL2[0].caption, "Debt [0USD (0%)]");
        }
    }
    // A part that is the whole shows a full 100 %, unlike a facility that is the whole.
    EXPECT_EQ(facilityPieLegend(s, *m, 1).lblL2[5].caption, "Fuel [2USD (100%)]") << "a part that is the whole";
}

// Electricity parts 0.125, 0.25, 0.0625 + 0, 0.0625, 0, 0.5 of 1: the
// shares are 12.5, 25, 6.25, 6.25, 0 and 50 %; values with 3 decimals,
// 0.0625 rounding half to the even 0.062.
TEST(PieLegends, EnergyLegendsShowAllSixPartsWithThreeDecimals) {
    auto m = caseWith({});
    m->results.ElecCost = test::energyParts(0.125f, 0.25f, 0.0625f, 0, 0.0625f, 0, 0.5f);
    m->results.ThermCost = test::energyParts(0, 0, 0, 0, 0, 0, 0.0004f);
    CostBreakupState s;
    // Both breakups go into one state before either legend is made, so neither may disturb the
    // other's figures.
    CalcElectricityCostBreakup(*m, s);
    CalcThermalCostBreakup(*m, s);

    const PieLegendUpdate e = electricityPieLegend(s, *m);
    const char* expected[] = {"Debt [0.125USD (12.5%)]",        "Equity [0.25USD (25%)]",
                              "O&&M [0.062USD (6.25%)]",        "Consumables [0.062USD (6.25%)]",
                              "Decommissioning [0USD (0%)]",    "Fuel [0.5USD (50%)]"};
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(e.lblL2[j].caption, expected[j]);
        EXPECT_EQ(e.lblL2[j].visible, true);
        EXPECT_EQ(e.shapeL2[j].visible, true);
        EXPECT_EQ(e.shapeL2[j].fillColour, j + 1);
    }
    // Energy costs have no facilities, so the facility legend and the hydrogen total are hidden
    // and the total gets no caption.
    EXPECT_EQ(e.frameL1.visible, false);
    EXPECT_EQ(e.frameL2.visible, true);
    EXPECT_EQ(e.lblH2Cost.visible, false);
    EXPECT_FALSE(e.lblH2Cost.caption);
    EXPECT_EQ(e.frameL2.caption, "Legend- Cost break-up for electricity");
    EXPECT_EQ(e.resultsTabWidthTw, 6240);

    const PieLegendUpdate t = thermalPieLegend(s, *m);
    // The share comes from the unrounded cost, so it is 100 % even where the amount shows as 0.
    EXPECT_EQ(t.lblL2[5].caption, "Fuel [0USD (100%)]") << "0.0004 shows 0 with 3 decimals";
    EXPECT_EQ(t.frameL2.caption, "Legend- Cost break-up for thermal energy");
}

}  // namespace
}  // namespace ovix
