#include "finance/finance.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "finance/lin_solve.h"

namespace ovix::finance {

namespace {

// Constant instalment of a loan D repaid over n years at i. At i = 0 (or a rate
// too small to change (1 + i)^n in 4-byte reals) the principal is repaid in
// equal parts, so no division by zero arises.
float instalment(float D, float i, int32_t n) {
    const float grow = powInt(1.0f + i, n);
    if (i == 0.0f || grow == 1.0f) return D / static_cast<float>(n);
    return D * i * grow / (grow - 1.0f);
}

// Walks the schedule of a loan D with instalment A: calls visit(j, interest,
// principal) for repayment years j = 1..n, the interest running on the balance
// still owed.
template <class Visit>
void walkSchedule(float D, float A, float i, int32_t n, Visit visit) {
    float interest = D * i;
    float principal = A - interest;
    for (int32_t j = 1; j <= n; ++j) {
        visit(j, interest, principal);
        interest = interest - principal * i;
        principal = A - interest;
    }
}

// Equity share of the capital including IDC. A zero capital with e below 1 has
// no defined share (0 / 0); it takes e, so its equity and debt parts stay 0.
float equityShare(float e, float equity, float capital) {
    if (e == 1.0f) return 1.0f;
    if (capital == 0.0f) return e;
    return equity / capital;
}

}  // namespace

float powInt(float base, int64_t exponent) {
    // Exponents are formed from the caller's years; the magnitude is taken as an
    // unsigned value so that even the most negative exponent has one.
    uint64_t e = exponent < 0 ? 0 - static_cast<uint64_t>(exponent) : static_cast<uint64_t>(exponent);
    const bool invert = exponent < 0;
    float result = 1.0f;
    float square = base;
    while (e > 0) {
        if (e & 1) result *= square;
        e >>= 1;
        if (e > 0) square *= square;
    }
    return invert ? 1.0f / result : result;
}

float powReal(float base, float exponent) { return std::pow(base, exponent); }

float CalcPresentValue(std::span<const float> a, float r) {
    float pv = 0.0f;
    const float onePlusR = 1.0f + r;
    for (std::size_t k = 1; k <= a.size(); ++k) pv += a[k - 1] * powInt(onePlusR, 1 - static_cast<int32_t>(k));
    return pv;
}

CapitalWithIdc CalcCapitalWithIDC(float C, std::span<const float> f, float e, float i) {
    CapitalWithIdc out;
    const auto N = static_cast<int32_t>(f.size());
    if (N > kMaxConstructionYears) return out;
    out.outlay.resize(f.size());
    for (int32_t k = 1; k <= N; ++k) {
        const float debt = (1.0f - e) * C * f[k - 1];
        const float idc = (powInt(1.0f + i, N - k + 1) - 1.0f) * debt;
        out.idcTotal += idc;
        out.outlay[k - 1] = e * f[k - 1] * C + (debt + idc);
    }
    out.capital = out.idcTotal + C;
    out.debt = (1.0f - e) * C + out.idcTotal;
    out.equityShare = equityShare(e, C * e, C + out.idcTotal);
    return out;
}

CapitalWithIdc CalcCapitalWithIDCFinanced(float C, std::span<const float> f, float e, float i) {
    CapitalWithIdc out;
    const auto N = static_cast<int32_t>(f.size());
    if (N > kMaxConstructionYears) return out;
    constexpr int32_t ld = kMaxConstructionYears;
    // The system is held column by column with leading dimension 20, the form
    // LinSolve takes.
    std::array<float, ld * ld> table{};
    std::array<float, ld> x{};
    std::array<float, ld> g{};
    const float onePlusI = 1.0f + i;
    for (int32_t j = 1; j <= N; ++j) g[j - 1] = powInt(onePlusI, N - j + 1) - 1.0f;
    for (int32_t k = 1; k <= N; ++k) {
        const float h = (1.0f - e) * f[k - 1];
        for (int32_t j = 1; j <= N; ++j) {
            float coefficient = -g[j - 1] * h;
            if (j == k) coefficient += onePlusI;
            if (j < k) coefficient += powInt(onePlusI, k - j) * i;
            table[(j - 1) * ld + (k - 1)] = coefficient;
        }
        x[k - 1] = (1.0f - e) * f[k - 1] * C;
    }
    // A singular system leaves the right-hand side as it was: the drawings then
    // carry no borrowed IDC, which is the plain IDC of CalcCapitalWithIDC.
    if (N > 0) LinSolve(table.data(), x.data(), ld, N, 1);

    float drawn = 0.0f;
    for (int32_t k = 1; k <= N; ++k) {
        out.idcTotal += g[k - 1] * x[k - 1];
        drawn += x[k - 1];
    }
    out.capital = out.idcTotal + C;
    out.debt = drawn + out.idcTotal;
    out.outlay.resize(f.size());
    for (int32_t k = 1; k <= N; ++k) {
        float interestOnEarlier = 0.0f;
        for (int32_t j = 1; j < k; ++j) interestOnEarlier += powInt(onePlusI, k - j) * i * x[j - 1];
        const float debtOutlay = onePlusI * x[k - 1] + interestOnEarlier;
        out.outlay[k - 1] = out.capital * e * f[k - 1] + debtOutlay;
    }
    out.equityShare = equityShare(e, out.capital - out.debt, out.capital);
    return out;
}

float CalcEquityOutlayCompounded(float B, std::span<const float> f, float e, float r, float K, double method) {
    const auto N = static_cast<int32_t>(f.size());
    if (N > kMaxConstructionYears) return 0.0f;
    const float base = method == 2.0 ? K : B;
    float eq = 0.0f;
    for (int32_t k = 1; k <= N; ++k) eq += base * e * f[k - 1] * powInt(1.0f + r, N - k + 1);
    return eq;
}

LoanPresentValues CalcLoanRepaymentByYear(float C, std::span<const float> f, float e, float d, float i, int32_t n) {
    LoanPresentValues pv;
    const auto N = static_cast<int32_t>(f.size());
    if (e == 1.0f || N <= 0 || n <= 0 || N > kMaxYears || n > kMaxYears) return pv;
    const float onePlusD = 1.0f + d;
    for (int32_t k = 1; k <= N; ++k) {
        const float drawing = (1.0f - e) * C * f[k - 1];
        walkSchedule(drawing, instalment(drawing, i, n), i, n, [&](int32_t j, float interest, float principal) {
            // Repayment j of drawing k falls in year k + j - 1 of the construction count.
            const float factor = powInt(onePlusD, N - k - j + 2);
            pv.principal += principal * factor;
            pv.interest += interest * factor;
        });
    }
    return pv;
}

LoanPresentValues CalcLoanRepaymentSingle(float C, float e, float d, int32_t N, float i, int32_t n) {
    LoanPresentValues pv;
    if (e == 1.0f || n <= 0 || n > kMaxYears) return pv;
    const float loan = (1.0f - e) * C;
    const float onePlusD = 1.0f + d;
    walkSchedule(loan, instalment(loan, i, n), i, n, [&](int32_t j, float interest, float principal) {
        const float factor = powInt(onePlusD, N - j + 1);
        pv.principal += principal * factor;
        pv.interest += interest * factor;
    });
    return pv;
}

LoanSchedule CalcLoanSchedule(float L, float e, float i, int32_t n) {
    LoanSchedule s;
    if (n <= 0 || n > kMaxYears) return s;
    s.interest.assign(static_cast<std::size_t>(n), 0.0f);
    s.principal.assign(static_cast<std::size_t>(n), 0.0f);
    if (i == 0.0f && e == 1.0f) return s;
    walkSchedule(L, instalment(L, i, n), i, n, [&](int32_t j, float interest, float principal) {
        s.interest[j - 1] = interest;
        s.principal[j - 1] = principal;
    });
    return s;
}

float CalcDepreciationPresentValue(std::span<const float> a, float fnd, int32_t nd, float r) {
    const auto m = static_cast<int32_t>(a.size());
    if (m <= 0 || nd <= 0 || m > kMaxYears || nd > kMaxYears) return 0.0f;
    const float onePlusR = 1.0f + r;
    float pv = 0.0f;
    for (int32_t y = 1; y <= m; ++y) {
        const float charge = (1.0f - fnd) * a[y - 1] / static_cast<float>(nd);
        for (int32_t p = y; p <= y + nd - 1; ++p) pv += charge * powInt(onePlusR, 1 - p);
    }
    return pv;
}

float CalcCompoundedSum(std::span<const float> a, float r) {
    float s = 0.0f;
    const float onePlusR = 1.0f + r;
    for (std::size_t k = 1; k <= a.size(); ++k) s += a[k - 1] * powInt(onePlusR, static_cast<int32_t>(k) + 1);
    return s;
}

float CapitalDepreciationPresentValue(float K, float fnd, int32_t D, int32_t years, float r) {
    if (D <= 0) return 0.0f;
    const float charge = (1.0f - fnd) * K / static_cast<float>(D);
    const int32_t last = std::min(D, years);
    float pv = 0.0f;
    for (int32_t j = 1; j <= last; ++j) pv += charge * powInt(1.0f + r, 1 - j);
    return pv;
}

float PresentValueOfYearlyAmount(float amount, float r, int32_t years) {
    float discountSum = 0.0f;
    for (int32_t j = 1; j <= years; ++j) discountSum += powInt(1.0f + r, 1 - j);
    return amount * discountSum;
}

std::size_t Consumables::size() const {
    return std::min({initQty.size(), advPeriod.size(), rate.size(), annualFeed.size()});
}

Consumables Consumables::first(int32_t n) const {
    const auto k = static_cast<std::size_t>(n);
    return {initQty.first(k), advPeriod.first(k), rate.first(k), annualFeed.first(k)};
}

float ConsumablesPresentCost(const Consumables& c, int32_t years, float r) {
    const float onePlusR = 1.0f + r;
    const std::size_t n = c.size();
    float first = 0.0f;
    for (std::size_t k = 0; k < n; ++k) first += c.initQty[k] * c.rate[k] * powReal(onePlusR, c.advPeriod[k]);
    float recurring = 0.0f;
    for (std::size_t k = 0; k < n; ++k) {
        for (int32_t j = 1; j <= years; ++j)
            recurring += c.annualFeed[k] * c.rate[k] * powReal(onePlusR, static_cast<float>(1 - j) + c.advPeriod[k]);
    }
    return first + recurring;
}

TaxedCapital TaxGrossUp(float P, float I, float Eq, float RF, float dep, float depRF, float s, float T) {
    const float kept = 1.0f - T;
    TaxedCapital c;
    c.capital = (P + Eq + RF - T * (depRF + dep)) / kept;
    c.equity = (Eq - s * T * dep) / kept;
    c.debt = (P - (1.0f - s) * T * dep) / kept + I;
    c.refurb = (RF - T * depRF) / kept;
    return c;
}

}  // namespace ovix::finance
