// NPP fuel-cycle cost: each expected value is worked by hand in the comment beside it.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine_cases.h"
#include "near.h"
#include "nuclear/fuel_cycle.h"

namespace ovix::nuclear {
namespace {

using test::NppCase;

// A case of N2 operating years with back-end charges per kg of transport 1,
// reprocessing 2 and waste disposal 3.
NppCase chargedCase(int32_t operatingYears) {
    NppCase c;
    c.periodYears[1] = operatingYears;
    c.sizeYears();
    c.spentFuelTrans = 1;
    c.reprocess = 2;
    c.wasteDisposal = 3;
    return c;
}

// Reprocessing charges and materials of a case's fuel types.
Reprocessing reprocessingOf(const NppCase& c) {
    Reprocessing rp;
    rp.transCharge = c.spentFuelTrans;
    rp.reprocessCharge = c.reprocess;
    rp.wasteCharge = c.wasteDisposal;
    rp.valueU = c.valueU;
    rp.valuePu = c.valuePu;
    rp.valueTh = c.valueTh;
    rp.M1 = c.material1;
    rp.M2 = c.material2;
    rp.M3 = c.material3;
    rp.M4 = c.material4;
    rp.M5 = c.material5;
    rp.M6 = c.material6;
    return rp;
}

TEST(InitialCoreFuelCost, EachStepPaidItsLeadTimeAhead) {
    NppCase c;
    // Lead times 0: sum of L0 (cP + cC + cE + cF) = 10 * 10 + 4 * 100 = 500.
    c.addFuel({.start = 1, .end = 2, .load = 10, .feed = 1, .purch = 1, .conv = 2, .enr = 3, .fab = 4});
    c.addFuel({.start = 1, .end = 2, .load = 4, .feed = 1, .purch = 100, .conv = 0, .enr = 0, .fab = 0});
    EXPECT_REL(InitialCoreFuelCost(c.inputs().fuel, 0.1f), 500);
    // Purchase 1 year and fabrication half a year ahead, r = 0.1:
    // 10 (1 * 1.1 + 2 + 3 + 4 * 1.1^0.5) + 4 * 100 * 1.1.
    c.leadPurch = {1, 1};
    c.leadFab = {0.5f, 0.5f};
    EXPECT_REL(InitialCoreFuelCost(c.inputs().fuel, 0.1f), 10 * (1.1 + 5 + 4 * std::sqrt(1.1)) + 440);
    EXPECT_EQ(InitialCoreFuelCost(NppCase{}.inputs().fuel, 0.1f), 0.0f);
}

TEST(ReloadFuelCost, OperatingYearsOfUseOnlyAndNoneInARefurbishmentYear) {
    NppCase c;
    c.periodYears[1] = 4;
    c.sizeYears();
    // r = 0: type 1 (steps 10 a kg, 2 kg a year) in years 2..5 counts years 2..4: 3 * 20;
    // type 2 (steps 1 a kg, 5 kg a year) in years 0..1 counts year 1: 5.
    c.addFuel({.start = 2, .end = 5, .load = 0, .feed = 2, .purch = 4, .conv = 3, .enr = 2, .fab = 1});
    c.addFuel({.start = 0, .end = 1, .load = 0, .feed = 5, .purch = 1, .conv = 0, .enr = 0, .fab = 0});
    EXPECT_REL(ReloadFuelCost(c.inputs().fuel, c.refurb, 0.0f), 65);
    // Refurbishment in year 3 removes type 1's reload of that year.
    c.refurb[2] = 7;
    EXPECT_REL(ReloadFuelCost(c.inputs().fuel, c.refurb, 0.0f), 45);
    // r = 0.1, every step of type 1 paid 1 year ahead: year y costs 10 / 1.1^(y - 2) a kg;
    // years 2 and 4: 20 (1 + 1/1.21); type 2 (no lead time) in year 1: 5 / 1.1^0.
    c.leadPurch = c.leadConv = c.leadEnr = c.leadFab = {1, 0};
    EXPECT_REL(ReloadFuelCost(c.inputs().fuel, c.refurb, 0.1f), 20 * (1 + 1 / 1.21) + 5);
    // E(t) < S(t): nothing.
    NppCase empty;
    empty.periodYears[1] = 4;
    empty.sizeYears();
    empty.addFuel({.start = 3, .end = 2, .load = 0, .feed = 2, .purch = 4, .conv = 3, .enr = 2, .fab = 1});
    EXPECT_EQ(ReloadFuelCost(empty.inputs().fuel, empty.refurb, 0.0f), 0.0f);
}

TEST(ReprocessingBackEndCost, RefurbishmentYearKeepsOnlyItsWaste) {
    NppCase c = chargedCase(3);
    c.valuePu = 4;
    // Feed 10 kg a year in years 1..3, first core 20 kg; 0.5 kg Pu recovered a year, 0.1 per kg of the final core.
    c.addFuel({.start = 1, .end = 3, .load = 20, .feed = 10, .purch = 0, .conv = 0, .enr = 0, .fab = 0,
               .m = {0, 0.5f, 0, 0, 0.1f, 0}});
    // r = 0: a year adds transport 10 + reprocessing 20 - credit 2, and waste 30;
    // the final core 20 + 40 - 0.1 * 4 * 20 + 60 = 112. Three years: 3 * 28 + 90 + 112 = 286.
    const Reprocessing rp = reprocessingOf(c);
    EXPECT_REL(ReprocessingBackEndCost(c.inputs().fuel, c.refurb, 1, 1, rp, 0.0f), 286);
    // Refurbishment in year 2: that year keeps its waste only: 286 - 28 = 258, on every call.
    c.refurb[1] = 5;
    EXPECT_REL(ReprocessingBackEndCost(c.inputs().fuel, c.refurb, 1, 1, rp, 0.0f), 258);
    EXPECT_REL(ReprocessingBackEndCost(c.inputs().fuel, c.refurb, 1, 1, rp, 0.0f), 258);
    EXPECT_EQ(rp.transCharge, 1.0f);
    EXPECT_EQ(rp.valuePu, 4.0f);
    // Direct disposal ignores refurbishment: 3 years * (10 + 30) + 20 * (1 + 3) = 200 either way.
    const FuelTypes fuel = c.inputs().fuel;
    EXPECT_REL(DirectDisposalBackEndCost(fuel, 20, 1, 1.0f, 1, 3, 3, 0.0f), 200);
    c.refurb[1] = 0;
    EXPECT_REL(DirectDisposalBackEndCost(fuel, 20, 1, 1.0f, 1, 3, 3, 0.0f), 200);
}

TEST(ReprocessingBackEndCost, TimingOfOneDischarge) {
    NppCase c = chargedCase(1);
    c.valueU = 5;
    c.addFuel({.start = 1, .end = 1, .load = 0, .feed = 10, .purch = 0, .conv = 0, .enr = 0, .fab = 0,
               .m = {1, 0, 0, 0, 0, 0}});
    // Ls = 1, Lw = 2, r = 0.1, discharge of year 1: transported in year 3 (10 / 1.1^2),
    // reprocessed and credited in year 4 ((20 - 5) / 1.1^3), waste disposed of in year 6 (30 / 1.1^5).
    const double expected = 10 / std::pow(1.1, 2) + 15 / std::pow(1.1, 3) + 30 / std::pow(1.1, 5);
    EXPECT_REL(ReprocessingBackEndCost(c.inputs().fuel, c.refurb, 1, 2, reprocessingOf(c), 0.1f), expected);
}

TEST(ReprocessingBackEndCost, EveryFuelTypeCreditsItsOwnFinalCore) {
    NppCase c = chargedCase(2);
    c.valueU = 1;
    c.valuePu = 10;
    c.valueTh = 100;
    // Five types used in no year (E < S), so only their final cores count; at r = 0 each adds
    // L0 (1 + 2 + 3 - M4 - 10 M5 - 100 M6).
    double expected = 0;
    for (int t = 1; t <= 5; ++t) {
        const float m4 = 0.01f * t, m5 = 0.02f * t, m6 = 0.001f * t, load = 10.0f * t;
        c.addFuel({.start = 2, .end = 1, .load = load, .feed = 1, .purch = 0, .conv = 0, .enr = 0, .fab = 0,
                   .m = {0, 0, 0, m4, m5, m6}});
        expected += load * (6 - m4 - 10 * m5 - 100 * m6);
    }
    EXPECT_REL(ReprocessingBackEndCost(c.inputs().fuel, c.refurb, 0, 0, reprocessingOf(c), 0.0f), expected);
}

TEST(BackEndCost, NoFuelTypes) {
    const NppCase c = chargedCase(2);
    const FuelTypes none = c.inputs().fuel;
    EXPECT_EQ(InitialCoreFuelCost(none, 0.1f), 0.0f);
    EXPECT_EQ(ReloadFuelCost(none, c.refurb, 0.1f), 0.0f);
    EXPECT_EQ(ReprocessingBackEndCost(none, c.refurb, 1, 1, reprocessingOf(c), 0.1f), 0.0f);
    // Direct disposal keeps its final-core terms of L0sum: 0 as the core passes it,
    // else at r = 0 L0sum (cT + cW) = 50 * 4.
    EXPECT_EQ(DirectDisposalBackEndCost(none, 0, 1, 1, 1, 3, 2, 0.1f), 0.0f);
    EXPECT_REL(DirectDisposalBackEndCost(none, 50, 1, 1, 1, 3, 2, 0.0f), 200);
}

TEST(DirectDisposalBackEndCost, Timing) {
    NppCase c;
    c.addFuel({.start = 3, .end = 3, .load = 0, .feed = 10, .purch = 0, .conv = 0, .enr = 0, .fab = 0});
    NppCase later;
    later.addFuel({.start = 4, .end = 4, .load = 0, .feed = 10, .purch = 0, .conv = 0, .enr = 0, .fab = 0});
    // r > 0: consecutive years of the same type and feed differ by the factor (1 + r).
    const float year3 = DirectDisposalBackEndCost(c.inputs().fuel, 0, 2, 1.5f, 1, 3, 10, 0.1f);
    const float year4 = DirectDisposalBackEndCost(later.inputs().fuel, 0, 2, 1.5f, 1, 3, 10, 0.1f);
    EXPECT_REL(year3 / year4, 1.1);
    // Transport falls Ls + 1 years after the discharge: year 3 + 2 + 1 = 6, 10 / 1.1^5.
    EXPECT_REL(DirectDisposalBackEndCost(c.inputs().fuel, 0, 2, 0.0f, 1, 0, 10, 0.1f), 10 / std::pow(1.1, 5));
    // Ls = Lw = 0: transport and disposal of year 3's discharge both fall in year 4: (10 + 20) / 1.1^3.
    EXPECT_REL(DirectDisposalBackEndCost(c.inputs().fuel, 0, 0, 0.0f, 1, 2, 10, 0.1f), 30 / std::pow(1.1, 3));
    // A real waste cooling period: disposal in year 4 + 0.5, 20 / 1.1^3.5.
    EXPECT_REL(DirectDisposalBackEndCost(c.inputs().fuel, 0, 0, 0.5f, 0, 2, 10, 0.1f), 20 / std::pow(1.1, 3.5));
}

}  // namespace
}  // namespace ovix::nuclear
