// Finance helpers: edge cases and small cases worked by hand (each expected
// value is derived in the comment beside it).
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "finance/finance.h"
#include "finance/lin_solve.h"
#include "near.h"

namespace ovix::finance {
namespace {

using Series = std::vector<float>;

TEST(PresentValue, DiscountsFromTheFirstYearUndiscounted) {
    struct Case {
        Series a;
        float r;
        double expected;
    } cases[] = {
        {{}, 0.1f, 0.0},                           // no years
        {{3, 4, 5}, 0.0f, 12.0},                   // r = 0: the plain sum
        {{5, 0, 0}, 0.1f, 5.0},                    // year 1 enters undiscounted
        {{100, 100}, 0.1f, 100 + 100 / 1.1},       // 190.909
        {{0, 0, 121}, 0.1f, 100.0},                // 121 / 1.1^2
    };
    for (const auto& c : cases) EXPECT_REL(CalcPresentValue(c.a, c.r), c.expected) << "r = " << c.r;
}

TEST(PowInt, WholeNumberPowersIncludingNegativeOnes) {
    EXPECT_FLOAT_EQ(powInt(1.1f, 0), 1.0f);
    EXPECT_FLOAT_EQ(powInt(2.0f, 10), 1024.0f);
    EXPECT_FLOAT_EQ(powInt(2.0f, -3), 0.125f);
    EXPECT_FLOAT_EQ(powInt(1.0f, INT64_MIN), 1.0f);
    EXPECT_EQ(powInt(2.0f, -100000), 0.0f);
}

TEST(CapitalWithIDC, EdgeCases) {
    const Series f{0.4f, 0.6f};
    // e = 1: no debt, no IDC; K = C, Dk = 0, s = 1, outlay(k) = f(k) C.
    const CapitalWithIdc allEquity = CalcCapitalWithIDC(1000, f, 1.0f, 0.1f);
    EXPECT_EQ(allEquity.idcTotal, 0.0f);
    EXPECT_REL(allEquity.capital, 1000);
    EXPECT_EQ(allEquity.debt, 0.0f);
    EXPECT_EQ(allEquity.equityShare, 1.0f);
    EXPECT_REL(allEquity.outlay[0], 400);
    EXPECT_REL(allEquity.outlay[1], 600);
    // i = 0: IDCtot = 0, K = C, s = e.
    const CapitalWithIdc noInterest = CalcCapitalWithIDC(1000, f, 0.3f, 0.0f);
    EXPECT_EQ(noInterest.idcTotal, 0.0f);
    EXPECT_REL(noInterest.capital, 1000);
    EXPECT_REL(noInterest.equityShare, 0.3);
    // N = 1, f(1) = 1: IDCtot = (1 - e) C i = 0.75 * 1000 * 0.08 = 60.
    EXPECT_REL(CalcCapitalWithIDC(1000, Series{1}, 0.25f, 0.08f).idcTotal, 60);
    // Zero capital with e < 1 has no defined share; it takes e.
    EXPECT_EQ(CalcCapitalWithIDC(0, f, 0.3f, 0.1f).equityShare, 0.3f);
}

TEST(CapitalWithIDC, TwoYearsByHand) {
    // C = 1000, f = (0.5, 0.5), e = 0.5, i = 0.1: drawings D = 250 each.
    // IDC(1) = (1.1^2 - 1) 250 = 52.5, IDC(2) = 0.1 * 250 = 25, IDCtot = 77.5;
    // K = 1077.5, Dk = 500 + 77.5 = 577.5, s = 500 / 1077.5;
    // outlay(1) = 250 + 250 + 52.5 = 552.5, outlay(2) = 250 + 250 + 25 = 525.
    const CapitalWithIdc c = CalcCapitalWithIDC(1000, Series{0.5f, 0.5f}, 0.5f, 0.1f);
    EXPECT_REL(c.idcTotal, 77.5);
    EXPECT_REL(c.capital, 1077.5);
    EXPECT_REL(c.debt, 577.5);
    EXPECT_REL(c.equityShare, 500 / 1077.5);
    EXPECT_REL(c.outlay[0], 552.5);
    EXPECT_REL(c.outlay[1], 525);
}

TEST(CapitalWithIDCFinanced, OneYearByHand) {
    // N = 1: (1 + i - i (1 - e)) x = (1 - e) C, so x = 500 / 1.05 = 476.19;
    // IDC = 0.1 x = 47.619, K = 1047.62, Dk = x + IDC = 523.81, s = (K - Dk) / K = 0.5;
    // outlay = K e + (1 + i) x = 523.81 + 523.81.
    const double x = 500 / 1.05;
    const CapitalWithIdc c = CalcCapitalWithIDCFinanced(1000, Series{1}, 0.5f, 0.1f);
    EXPECT_REL(c.idcTotal, 0.1 * x);
    EXPECT_REL(c.capital, 1000 + 0.1 * x);
    EXPECT_REL(c.debt, 1.1 * x);
    EXPECT_REL(c.equityShare, 0.5);
    EXPECT_REL(c.outlay[0], (1000 + 0.1 * x) * 0.5 + 1.1 * x);
}

TEST(CapitalWithIDCFinanced, EachYearsDebtOutlayCarriesItsShareOfTheBorrowedIDC) {
    // The defining property of the financed drawings: the debt outlay of year k
    // equals (1 - e) f(k) (C + IDCtot), i.e. outlay(k) - K e f(k).
    const Series f{0.2f, 0.5f, 0.3f};
    const float C = 1000, e = 0.4f;
    const CapitalWithIdc c = CalcCapitalWithIDCFinanced(C, f, e, 0.09f);
    ASSERT_GT(c.idcTotal, 0.0f);
    for (std::size_t k = 0; k < f.size(); ++k) {
        const double debtOutlay = c.outlay[k] - double(c.capital) * e * f[k];
        EXPECT_REL(debtOutlay, (1 - e) * f[k] * (C + double(c.idcTotal))) << "year " << k + 1;
    }
    EXPECT_EQ(CalcCapitalWithIDCFinanced(C, f, 1.0f, 0.09f).equityShare, 1.0f);
    EXPECT_REL(CalcCapitalWithIDCFinanced(C, f, 1.0f, 0.09f).capital, C);
    // Beyond its 20-year table the routine computes nothing.
    EXPECT_EQ(CalcCapitalWithIDCFinanced(C, Series(21, 1.0f / 21), e, 0.09f).capital, 0.0f);
}

TEST(EquityOutlayCompounded, MethodTwoTakesTheCapitalWithIDC) {
    // B = 1000, f = (0.5, 0.5), e = 0.4, r = 0.1: 400 (0.5 * 1.1^2 + 0.5 * 1.1) = 462;
    // with method 2 the base is K = 2000: 924.
    const Series f{0.5f, 0.5f};
    const int32_t methodAsInteger = 1;
    const float methodAsReal = 1.0f;
    EXPECT_REL(CalcEquityOutlayCompounded(1000, f, 0.4f, 0.1f, 2000, methodAsInteger), 462);
    EXPECT_EQ(CalcEquityOutlayCompounded(1000, f, 0.4f, 0.1f, 2000, methodAsInteger),
              CalcEquityOutlayCompounded(1000, f, 0.4f, 0.1f, 2000, methodAsReal));
    EXPECT_REL(CalcEquityOutlayCompounded(1000, f, 0.4f, 0.1f, 2000, 2), 924);
    EXPECT_EQ(CalcEquityOutlayCompounded(1000, Series{}, 0.4f, 0.1f, 2000, 1), 0.0f);
}

TEST(LoanRepaymentByYear, Cases) {
    struct Case {
        const char* what;
        Series f;
        float C, e, d, i;
        int32_t n;
        double P, I;
    } cases[] = {
        // i = 0, e = 0.5: D = 500 repaid 250 a year in years 1 and 2 of the construction
        // count (N = 1): 250 * 1.1 + 250 = 525, no interest.
        {"interest-free", {1}, 1000, 0.5f, 0.1f, 0.0f, 2, 525, 0},
        // d = 0: the principal comes back whole, 800; interest = 800 (5 A/D - 1) with
        // A/D = 0.07 * 1.07^5 / (1.07^5 - 1) = 0.2438907: 175.5628.
        {"undiscounted", {0.3f, 0.7f}, 1000, 0.2f, 0.0f, 0.07f, 5, 800, 175.562778},
        {"all equity", {0.3f, 0.7f}, 1000, 1.0f, 0.1f, 0.07f, 5, 0, 0},
        {"no repayment years", {1}, 1000, 0.5f, 0.1f, 0.07f, 0, 0, 0},
        {"no construction years", {}, 1000, 0.5f, 0.1f, 0.07f, 5, 0, 0},
    };
    for (const auto& c : cases) {
        const LoanPresentValues pv = CalcLoanRepaymentByYear(c.C, c.f, c.e, c.d, c.i, c.n);
        EXPECT_REL(pv.principal, c.P) << c.what;
        EXPECT_REL(pv.interest, c.I) << c.what;
    }
}

TEST(LoanRepaymentSingle, TwoYearLoanByHand) {
    // L = 500, i = 0.1, n = 2: A = 50 * 1.21 / 0.21 = 288.095; Int = 50, 26.190;
    // Prin = 238.095, 261.905. N = 2, d = 0.1: P = 238.095 * 1.1^2 + 261.905 * 1.1 = 576.190,
    // I = 50 * 1.21 + 26.190 * 1.1 = 89.310.
    const LoanPresentValues pv = CalcLoanRepaymentSingle(1000, 0.5f, 0.1f, 2, 0.1f, 2);
    EXPECT_REL(pv.principal, 576.190476);
    EXPECT_REL(pv.interest, 89.309524);
    const LoanPresentValues none = CalcLoanRepaymentSingle(1000, 1.0f, 0.1f, 2, 0.1f, 2);
    EXPECT_EQ(none.principal, 0.0f);
    EXPECT_EQ(none.interest, 0.0f);
}

TEST(LoanSchedule, InterestOnTheBalanceStillOwed) {
    // L = 1000, i = 0.1, n = 2: A = 100 * 1.21 / 0.21 = 576.19; Int = 100, 52.381;
    // Prin = 476.19, 523.81.
    const LoanSchedule s = CalcLoanSchedule(1000, 0.5f, 0.1f, 2);
    ASSERT_EQ(s.interest.size(), 2u);
    EXPECT_REL(s.interest[0], 100);
    EXPECT_REL(s.interest[1], 52.380952);
    EXPECT_REL(s.principal[0], 476.190476);
    EXPECT_REL(s.principal[1], 523.809524);
    // i = 0: equal principal parts, no interest; and with e = 1 nothing at all.
    const LoanSchedule flat = CalcLoanSchedule(1000, 0.5f, 0.0f, 4);
    for (float p : flat.principal) EXPECT_REL(p, 250);
    for (float x : flat.interest) EXPECT_EQ(x, 0.0f);
    for (float p : CalcLoanSchedule(1000, 1.0f, 0.0f, 4).principal) EXPECT_EQ(p, 0.0f);
    EXPECT_TRUE(CalcLoanSchedule(1000, 0.5f, 0.1f, 201).principal.empty());
}

TEST(DepreciationPresentValue, Cases) {
    const Series a{100, 0, 50};
    // r = 0: (1 - 0.1) * 150 = 135, whatever the period.
    EXPECT_REL(CalcDepreciationPresentValue(a, 0.1f, 2, 0.0f), 135);
    EXPECT_REL(CalcDepreciationPresentValue(a, 0.1f, 7, 0.0f), 135);
    // A longer period in an earlier call leaves no trace.
    EXPECT_REL(CalcDepreciationPresentValue(a, 0.1f, 2, 0.0f), 135);
    // 90 of a year-1 investment over 2 years at r = 0.1: 45 + 45 / 1.1.
    EXPECT_REL(CalcDepreciationPresentValue(Series{100}, 0.1f, 2, 0.1f), 45 + 45 / 1.1);
    EXPECT_EQ(CalcDepreciationPresentValue(a, 0.1f, 0, 0.1f), 0.0f);
    EXPECT_EQ(CalcDepreciationPresentValue(Series{}, 0.1f, 2, 0.1f), 0.0f);
    // Beyond the 200 x 200 table the routine computes nothing.
    EXPECT_EQ(CalcDepreciationPresentValue(a, 0.1f, 201, 0.1f), 0.0f);
}

TEST(CompoundedSum, CompoundsYearKByKPlusOne) {
    // 1.1^2 + 1.1^3 = 2.541.
    EXPECT_REL(CalcCompoundedSum(Series{1, 1}, 0.1f), 2.541);
    EXPECT_EQ(CalcCompoundedSum(Series{}, 0.1f), 0.0f);
}

TEST(CoreSteps, DepreciationConsumablesAndTaxByHand) {
    // 0.9 * 1000 / 4 = 225 in years 1..4, only 3 operating years at r = 0.1:
    // 225 (1 + 1/1.1 + 1/1.21) = 225 * 2.735537.
    EXPECT_REL(CapitalDepreciationPresentValue(1000, 0.1f, 4, 3, 0.1f), 225 * (1 + 1 / 1.1 + 1 / 1.21));
    EXPECT_EQ(CapitalDepreciationPresentValue(1000, 0.1f, 0, 3, 0.1f), 0.0f);
    // One consumable: 2 units at 10 bought 1 year ahead (20 * 1.1), then 3 a year
    // for two years, each 1 year ahead of its year: 30 * 1.1 + 30.
    const Series q{2}, adv{1}, price{10}, feed{3};
    EXPECT_REL(ConsumablesPresentCost({q, adv, price, feed}, 2, 0.1f), 22 + 33 + 30);
    // Tax 0.5: capital = (P + Eq + RF - T (depRF + dep)) / (1 - T) = (100 + 200 + 50 - 0.5 (20 + 80)) / 0.5 = 600;
    // equity = (200 - 0.25 * 0.5 * 80) / 0.5 = 380; debt = (100 - 0.75 * 0.5 * 80) / 0.5 + 30 = 170;
    // refurbishment = (50 - 0.5 * 20) / 0.5 = 80; and capital + I = equity + debt + refurbishment.
    const TaxedCapital t = TaxGrossUp(100, 30, 200, 50, 80, 20, 0.25f, 0.5f);
    EXPECT_REL(t.capital, 600);
    EXPECT_REL(t.equity, 380);
    EXPECT_REL(t.debt, 170);
    EXPECT_REL(t.refurb, 80);
}

TEST(LinSolve, SolvesInPlaceWithLeadingDimension) {
    // 2 x + y = 3, x + 3 y = 5: x = 0.8, y = 1.4; stored column by column, leading dimension 20.
    std::array<float, 400> a{};
    a[0] = 2;
    a[1] = 1;
    a[20] = 1;
    a[21] = 3;
    std::array<float, 20> b{3, 5};
    ASSERT_TRUE(LinSolve(a.data(), b.data(), 20, 2, 1));
    EXPECT_REL(b[0], 0.8);
    EXPECT_REL(b[1], 1.4);
}

TEST(LinSolve, RefusesSingularOrInconsistentSystemsAndLeavesTheRightHandSide) {
    std::array<float, 400> a{};
    a[0] = 1;
    a[1] = 2;
    a[20] = 2;
    a[21] = 4;  // second column twice the first
    std::array<float, 20> b{3, 5};
    EXPECT_FALSE(LinSolve(a.data(), b.data(), 20, 2, 1));
    EXPECT_EQ(b[0], 3.0f);
    EXPECT_EQ(b[1], 5.0f);
    EXPECT_FALSE(LinSolve(a.data(), b.data(), 20, 21, 1));
    EXPECT_FALSE(LinSolve(a.data(), b.data(), 20, 0, 1));
    EXPECT_FALSE(LinSolve(a.data(), b.data(), 20, 2, 0));
}

}  // namespace
}  // namespace ovix::finance
