#include <array>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "capital/cash_flow.h"
#include "common/scripted_prompter.h"

namespace ovix {
namespace {

struct Spread {
    int years;
    std::vector<float> pct;       // per cents held, years 1..n
    std::vector<float> pctAfter;  // per cents in use (shown, stored)
    std::vector<float> frac;      // fractions for the engines
};

void hold(CapCostData& cap, const std::vector<float>& pct) {
    for (std::size_t i = 0; i < pct.size(); ++i) cap.CostPctByYear[static_cast<int>(i) + 1] = pct[i];
}

// Worked cases of the normalisation: per cents that add up to 100 within
// 0.001 (in the double sum of the held 4-byte values) are used as they are;
// any others give way to the even spread, a half going to the even
// neighbour. The case keeps the per cents it holds.
TEST(NormaliseBCCashFlow, KeepsExactHundredElseSpreadsEvenly) {
    const Spread cases[] = {
        {4, {25, 25, 25, 25}, {25, 25, 25, 25}, {0.25f, 0.25f, 0.25f, 0.25f}},
        // 4-byte 33.33 + 33.33 + 33.34 = 100.0000038: typed to add up to 100, kept.
        {3, {33.33f, 33.33f, 33.34f}, {33.33f, 33.33f, 33.34f}, {0.3333f, 0.3333f, 0.3334f}},
        // 33.3 + 33.3 + 33.3 = 99.9 (0.1 short): spread.
        {3, {33.3f, 33.3f, 33.3f}, {33, 33, 34}, {0.33f, 0.33f, 0.34f}},
        // 100.002 misses by more than 0.001: spread.
        {2, {50.001f, 50.001f}, {50, 50}, {0.5f, 0.5f}},
        // 4-byte 33.3 + 33.3 + 33.4 = 100 exactly: kept.
        {3, {33.3f, 33.3f, 33.4f}, {33.3f, 33.3f, 33.4f}, {0.333f, 0.333f, 0.334f}},
        // 100.0000019: kept.
        {4, {10.1f, 20.2f, 35, 34.7f}, {10.1f, 20.2f, 35, 34.7f}, {0.101f, 0.202f, 0.35f, 0.347f}},
        // 99.998 and 100.002 are more than a thousandth away: spread.
        {3, {33.333f, 33.333f, 33.332f}, {33, 33, 34}, {0.33f, 0.33f, 0.34f}},
        {3, {33.334f, 33.334f, 33.334f}, {33, 33, 34}, {0.33f, 0.33f, 0.34f}},
        {3, {40, 40, 0}, {33, 33, 34}, {0.33f, 0.33f, 0.34f}},
        // 100 / 8 = 12.5 goes to the even 12; the last year takes 16.
        {8, {1, 1, 1, 1, 1, 1, 1, 1}, {12, 12, 12, 12, 12, 12, 12, 16},
         {0.12f, 0.12f, 0.12f, 0.12f, 0.12f, 0.12f, 0.12f, 0.16f}},
        {1, {50}, {100}, {1.0f}},
    };
    for (const auto& c : cases) {
        auto m = std::make_unique<CaseModel>();
        CapCostData& cap = m->facilities[1].cap;
        m->facilities[1].ts.ConstPeriod = c.years;
        hold(cap, c.pct);
        NormaliseBCCashFlow(*m, Facility::Z2IZ);
        const auto used = ConstructionPercentsInUse(cap, c.years);
        for (int i = 1; i <= c.years; ++i) {
            EXPECT_FLOAT_EQ(used[i], c.pctAfter[i - 1]) << c.years << " years, year " << i;
            EXPECT_FLOAT_EQ(cap.CostFracByYear[i], c.frac[i - 1]) << c.years << " years, year " << i;
            EXPECT_EQ(cap.CostPctByYear[i], c.pct[i - 1]) << "kept: " << c.years << " years, year " << i;
        }
    }
}

// The even spread for every construction period the tables allow.
TEST(NormaliseBCCashFlow, EvenSpreadForEveryPeriod) {
    struct C { int years; float each; float last; } cases[] = {
        {1, 0, 100}, {2, 50, 50}, {3, 33, 34}, {4, 25, 25}, {5, 20, 20},
        {6, 17, 15}, {7, 14, 16}, {8, 12, 16}, {9, 11, 12}, {10, 10, 10},
    };
    for (const auto& c : cases) {
        auto m = std::make_unique<CaseModel>();
        m->facilities[3].ts.ConstPeriod = c.years;
        NormaliseBCCashFlow(*m, Facility::H2T);  // all per cents 0: sum 0
        const CapCostData& cap = m->facilities[3].cap;
        const auto used = ConstructionPercentsInUse(cap, c.years);
        for (int i = 1; i < c.years; ++i) EXPECT_NEAR(used[i], c.each, 1e-5) << c.years;
        EXPECT_NEAR(used[c.years], c.last, 1e-5) << c.years;
        EXPECT_FLOAT_EQ(cap.CostFracByYear[c.years], c.last / 100) << c.years;
    }
}

// Six years: the even spread's last year is the whole 15 (100 - 5 x 17),
// not the 15.000001 its 4-byte fraction times 100 would give; stored as
// shown, the per cents add up to 100, are used as they stand and give the
// same fractions.
TEST(NormaliseBCCashFlow, SixYearsSpreadsAgainToTheSameValues) {
    auto m = std::make_unique<CaseModel>();
    m->facilities[2].ts.ConstPeriod = 6;
    CapCostData& cap = m->facilities[2].cap;
    NormaliseBCCashFlow(*m, Facility::H2S);
    const auto shown = ConstructionPercentsInUse(cap, 6);
    EXPECT_NE(static_cast<float>(static_cast<double>(0.15f) * 100.0), 15.0f);
    EXPECT_EQ(shown[6], 15.0f);
    EXPECT_EQ(cap.CostFracByYear[6], 0.15f);
    const auto fracBefore = cap.CostFracByYear;
    cap.CostPctByYear = shown;
    NormaliseBCCashFlow(*m, Facility::H2S);
    EXPECT_EQ(ConstructionPercentsInUse(cap, 6), shown);
    EXPECT_EQ(cap.CostFracByYear, fracBefore);
}

// The NPP's electricity column, carrying its share, gets fractions and is
// not spread with the whole plant's.
TEST(NormaliseBCCashFlow, NppElectricityColumnIsOnlyDivided) {
    auto m = std::make_unique<CaseModel>();
    m->facilities[0].ts.ConstPeriod = 3;
    CapCostData& cap = m->facilities[0].cap;
    hold(cap, {40, 40, 0});
    cap.CapCostPctUtil[kElec] = 30;
    for (int y = 1; y <= 3; ++y) cap.CostPctByYearUtil[kElec][y] = 10;
    NormaliseBCCashFlow(*m, Facility::NPP);
    EXPECT_FLOAT_EQ(ConstructionPercentsInUse(cap, 3)[1], 33);
    EXPECT_FLOAT_EQ(ConstructionPercentsInUse(cap, 3)[3], 34);
    for (int y = 1; y <= 3; ++y) {
        EXPECT_FLOAT_EQ(cap.CostFracByYearElec[y], 0.1f);
        EXPECT_FLOAT_EQ(cap.CostPctByYearUtil[kElec][y], 10);
    }
}

// Each facility is normalised over its own construction period; years beyond
// it are neither summed nor changed, and a period of 0 changes nothing.
TEST(NormaliseBCCashFlow, UsesTheFacilitysOwnPeriodOnly) {
    auto m = std::make_unique<CaseModel>();
    m->facilities[0].ts.ConstPeriod = 3;
    m->facilities[1].ts.ConstPeriod = 2;
    CapCostData& cap = m->facilities[1].cap;
    hold(cap, {60, 40, 77});
    cap.CostFracByYear[3] = 0.5f;
    NormaliseBCCashFlow(*m, Facility::Z2IZ);
    EXPECT_FLOAT_EQ(cap.CostFracByYear[1], 0.6f);
    EXPECT_FLOAT_EQ(cap.CostFracByYear[2], 0.4f);
    EXPECT_FLOAT_EQ(cap.CostPctByYear[3], 77);
    EXPECT_FLOAT_EQ(cap.CostFracByYear[3], 0.5f);

    m->facilities[1].ts.ConstPeriod = 0;
    const auto pct = cap.CostPctByYear;
    const auto frac = cap.CostFracByYear;
    NormaliseBCCashFlow(*m, Facility::Z2IZ);
    EXPECT_EQ(cap.CostPctByYear, pct);
    EXPECT_EQ(cap.CostFracByYear, frac);
}

// The electricity infrastructure's share per construction year as every
// road takes it: the years as they stand when they carry the share exactly
// with none empty, otherwise the share spread again (share / years rounded
// half to even, the rest as it is in the last year, so the years add up to
// the share, a fraction of it included). The case keeps its years.
TEST(ElectricityPercentsInUse, YearsCarryingTheShareElseItsSpread) {
    struct Case {
        int years;
        std::vector<float> given;
        std::vector<float> used;
        float share = 25;
    };
    // 25 / 4 = 6.25 -> 6 each, 25 - 18 = 7 last; 25 / 10 = 2.5 -> 2 (even),
    // 25 - 18 = 7 last; 25 / 2 = 12.5 -> 12, 13 last; 25 / 3 = 8.33 -> 8, 9 last.
    const Case cases[] = {
        {4, {1, 1, 1, 1}, {6, 6, 6, 7}},
        {10, {}, {2, 2, 2, 2, 2, 2, 2, 2, 2, 7}},
        {2, {0, 0}, {12, 13}},
        {2, {10, 15}, {10, 15}},
        {2, {25, 0}, {12, 13}},
        {5, {10, 15, 0, 0, 0}, {5, 5, 5, 5, 5}},
        {5, {2, 5, 8, 6, 4}, {2, 5, 8, 6, 4}},
        {3, {2, 5, 8, 6, 4}, {8, 8, 9, 6, 4}},
        {1, {2, 5, 8}, {25, 5, 8}},
        // 25.5 / 3 = 8.5 -> 8 (even), 25.5 - 16 = 9.5 last; 25.5 / 5 = 5.1
        // -> 5, 5.5 last; 33.3 / 3 = 11.1 -> 11, 33.3 - 22 = 11.3 last;
        // 25.3 / 5 = 5.06 -> 5, 25.3 - 20 = 5.3 last (the decimal rest, not
        // the 5.299999 the 4-byte 25.3 less 20 would leave).
        {3, {}, {8, 8, 9.5f}, 25.5f},
        {5, {}, {5, 5, 5, 5, 5.5f}, 25.5f},
        {3, {}, {11, 11, 11.3f}, 33.3f},
        {5, {}, {5, 5, 5, 5, 5.3f}, 25.3f},
        // 47.6 / 4 = 11.9 -> 12, 47.6 - 36 = 11.6 last.
        {4, {}, {12, 12, 12, 11.6f}, 47.6f},
        // Years that carry a share with a fraction are taken as they stand.
        {3, {8, 8, 9.5f}, {8, 8, 9.5f}, 25.5f},
        // Outside 1..10 nothing is spread.
        {0, {3}, {3}},
    };
    for (const Case& c : cases) {
        CapCostData cap;
        cap.CapCostPctUtil[kElec] = c.share;
        for (std::size_t y = 0; y < c.given.size(); ++y) cap.CostPctByYearUtil[kElec][static_cast<int>(y) + 1] = c.given[y];
        const CapCostData before = cap;
        const auto used = ElectricityPercentsInUse(cap, c.years);
        for (std::size_t y = 0; y < c.used.size(); ++y)
            EXPECT_EQ(used[static_cast<int>(y) + 1], c.used[y]) << c.years << " years, year " << y + 1;
        if (c.years >= 1) {
            // Summed as the case reader sums them into the share.
            ShareOfYears sum;
            for (int y = 1; y <= c.years; ++y) sum.add(used[y]);
            EXPECT_EQ(sum.share(), c.share) << c.years << " years";
        }
        EXPECT_TRUE(cap == before) << "the case keeps the years it was given";
    }
}

// Years that add up to the share by the user's arithmetic are kept, whether
// the share was typed (47.6, held as 47.599998) or read back as the sum of
// the years; the reader then gives the typed share. A share they miss is
// spread again.
TEST(ElectricityPercentsInUse, YearsAddingUpToTheShareShownAreKept) {
    const std::vector<float> fiveYears{10.1f, 20.2f, 7.3f, 5, 5};
    const std::vector<float> tenYears(10, 1.1f);
    float fourByteSum = 0;
    for (float y : fiveYears) fourByteSum += y;
    struct Case {
        const char* what;
        std::vector<float> given;
        float share;
        std::vector<float> used;
    } cases[] = {
        {"47.6 typed", fiveYears, 47.6f, fiveYears},
        {"their 4-byte sum", fiveYears, fourByteSum, fiveYears},
        {"11 typed over ten years of 1.1", tenYears, 11, tenYears},
        // 47.7 / 5 = 9.54 -> 10, the rest 7.7 in the last year.
        {"47.7 typed", fiveYears, 47.7f, {10, 10, 10, 10, 7.7f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CapCostData cap;
        cap.CapCostPctUtil[kElec] = c.share;
        const int years = static_cast<int>(c.given.size());
        for (int y = 1; y <= years; ++y) cap.CostPctByYearUtil[kElec][y] = c.given[static_cast<std::size_t>(y - 1)];
        const auto used = ElectricityPercentsInUse(cap, years);
        for (int y = 1; y <= years; ++y) EXPECT_EQ(used[y], c.used[static_cast<std::size_t>(y - 1)]) << "year " << y;
    }
    ShareOfYears read;
    for (float y : fiveYears) read.add(y);
    EXPECT_EQ(read.share(), 47.6f);
    EXPECT_NE(fourByteSum, 47.6f) << "the 4-byte sum misses the typed share";
}

// Every one-decimal share from 0.1 to 100 spread again over 2 to 10 years:
// the last year is the rest in tenths, by integer arithmetic here, so it
// shows one decimal at most and the years add up to the share shown.
TEST(ElectricityPercentsInUse, TheLastYearIsTheDecimalRestOfEveryOneDecimalShare) {
    for (int tenths = 1; tenths <= 1000; ++tenths) {
        for (int years = 2; years <= 10; ++years) {
            // share / years rounded half to even, in whole per cents.
            const int den = 10 * years;
            int each = tenths / den;
            const int left = tenths % den;
            if (2 * left > den || (2 * left == den && each % 2 == 1)) ++each;
            const int restTenths = tenths - 10 * each * (years - 1);

            CapCostData cap;
            cap.CapCostPctUtil[kElec] = static_cast<float>(tenths / 10.0);
            const auto used = ElectricityPercentsInUse(cap, years);
            ASSERT_EQ(used[1], static_cast<float>(each)) << tenths << " tenths over " << years;
            ASSERT_EQ(used[years], static_cast<float>(restTenths / 10.0)) << tenths << " tenths over " << years;
            ShareOfYears sum;
            for (int y = 1; y <= years; ++y) sum.add(used[y]);
            ASSERT_EQ(sum.share(), cap.CapCostPctUtil[kElec]) << tenths << " tenths over " << years;
        }
    }
}

// The estimate's fractions and the trace's per cents come from the same
// years: the electricity years in use, divided.
TEST(NormaliseBCCashFlow, ElectricityFractionsAreTheYearsInUse) {
    auto m = std::make_unique<CaseModel>();
    m->facilities[0].ts.ConstPeriod = 3;
    CapCostData& cap = m->facilities[0].cap;
    hold(cap, {10, 20, 70});
    cap.CapCostPctUtil[kElec] = 25;
    for (int y = 1; y <= 5; ++y) cap.CostPctByYearUtil[kElec][y] = std::array<float, 5>{2, 5, 8, 6, 4}[y - 1];
    NormaliseBCCashFlow(*m, Facility::NPP);
    EXPECT_EQ(cap.CostFracByYearElec[1], 0.08f);
    EXPECT_EQ(cap.CostFracByYearElec[2], 0.08f);
    EXPECT_EQ(cap.CostFracByYearElec[3], 0.09f);
    EXPECT_EQ(cap.CostPctByYearUtil[kElec][3], 8) << "kept as given";
}

// The electricity infrastructure's cost is its share of the total capital
// cost; its years are left as given.
TEST(SetElectricityShareNPP, CostIsTheShareOfTheTotal) {
    auto m = std::make_unique<CaseModel>();
    CapCostData& cap = m->facilities[0].cap;
    cap.TotCapCost = 4.0e9f;
    cap.CapCostPctUtil[kElec] = 25;
    m->schedule.ConstPeriod = 2;
    cap.CostPctByYearUtil[kElec][1] = 1;
    SetElectricityShareNPP(*m);
    EXPECT_FLOAT_EQ(cap.CapCostUtil[kElec], 1.0e9f);  // 4e9 x 25 %
    EXPECT_EQ(cap.CostPctByYearUtil[kElec][1], 1);
    EXPECT_EQ(cap.CostPctByYearUtil[kElec][2], 0);
}

// A plant that makes electricity and gives its infrastructure no share of
// the capital is given 25 %, said as missing; otherwise nothing changes.
TEST(ElectricityShare, DefaultOnlyWhereElectricityIsMadeWithoutAShare) {
    struct C { float elec, share, after; bool set; } cases[] = {
        {600, 0, 25, true}, {600, 10, 10, false}, {0, 0, 0, false}, {0, 10, 10, false}};
    for (const C& c : cases) {
        auto m = std::make_unique<CaseModel>();
        m->techNPP.MaxElecGen = c.elec;
        m->facilities[0].cap.CapCostPctUtil[kElec] = c.share;
        test::ScriptedPrompter p;
        EXPECT_EQ(DefaultElectricityShareNPP(*m, p), c.set) << c.elec << " " << c.share;
        EXPECT_EQ(m->facilities[0].cap.CapCostPctUtil[kElec], c.after);
        ASSERT_EQ(p.messages.size(), c.set ? 1u : 0u);
        if (c.set) {
            EXPECT_EQ(p.messages[0].title, "Missing data");
            EXPECT_EQ(p.messages[0].text, "Share of cost of electricity generating utility needs to be provided.\r\r"
                                          "Default value (25% of totalc capital cost) will be considered.");
        }
    }
}

}  // namespace
}  // namespace ovix

namespace ovix {
namespace {

// A capital cost built up from a specific cost is the product of the
// decimals both show: 128.1 MWth at 1.5E+06 a MWth is 192150000, which a
// 4-byte figure holds (128.100006 would give 192150016). A utility's share
// of a capital cost alike: 1 % of 4.5E+09 is 45000000 (the 4-byte total,
// 4499999744, would give 44999996).
TEST(BuiltUpCapitalCost, TheProductOfTheDecimalsShown) {
    struct C {
        double specific;
        float rating;
        float total;
    } cases[] = {{1.5e6, 128.1f, 192150000.0f}, {1.5e6, 128.4f, 192600000.0f}, {1.5e6f, 3000, 4.5e9f},
                 {1234.5, 4567.8f, 5638949.0f}};
    for (const C& c : cases)
        EXPECT_EQ(static_cast<float>(BuiltUpCapitalCost(c.specific, c.rating)), c.total)
            << c.specific << " x " << c.rating;
    EXPECT_NE(static_cast<float>(static_cast<double>(128.1f) * 1.5e6), 192150000.0f);

    CapCostData cap;
    cap.TotCapCost = 4.5e9f;
    for (const auto& [share, part] : {std::pair{1.0f, 45000000.0f}, {0.9f, 40500000.0f}, {25.0f, 1.125e9f}}) {
        cap.CapCostPctUtil[kElec] = share;
        EXPECT_EQ(static_cast<float>(UtilityCapitalCost(cap, kElec)), part) << share << " %";
    }
}

}  // namespace
}  // namespace ovix
