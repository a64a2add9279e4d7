#pragma once
// Finance helpers shared by every levelised-cost engine: capital with interest
// during construction (IDC), compounded equity outlay, present values of loan
// repayments, of tax depreciation and of yearly series.
//
// Conventions, common to the engines that call them:
//  - every value is referred to the start of operation; an amount of operating
//    year k is multiplied by (1 + r)^(1 - k), so year 1 is not discounted, and an
//    amount of construction year k of N is carried forward with (1 + x)^(N - k + 1);
//  - everything is computed in 4-byte reals, as the engines' callers expect;
//  - arrays are spans whose element [k - 1] is year (or item) k.
// Each routine is a pure computation: no file, no message, no kept state.

#include <cstdint>
#include <span>
#include <vector>

#include "engine_abi.h"

namespace ovix::finance {

// Sizes of the working tables the helpers stand for: construction years, and
// yearly series, repayment and depreciation periods. A count beyond them that
// is not the size of an array the helper receives makes the helper compute
// nothing and return zeros (the engines refuse such calls first).
inline constexpr int32_t kMaxConstructionYears = engine::kMaxConstructionYears;
inline constexpr int32_t kMaxYears = engine::kMaxYears;

// A real raised to a whole-number power, by repeated squaring in float.
float powInt(float base, int64_t exponent);
// A real raised to a real power.
float powReal(float base, float exponent);

// Sum over k of a(k) * (1 + r)^(1 - k); 0 for an empty series.
float CalcPresentValue(std::span<const float> a, float r);

struct CapitalWithIdc {
    std::vector<float> outlay;  // outlay of construction year k at [k - 1]
    float idcTotal = 0.0f;      // interest during construction, all years
    float equityShare = 0.0f;   // s: equity share of the capital including IDC
    float capital = 0.0f;       // K: overnight cost plus IDC
    float debt = 0.0f;          // Dk: debt including IDC
};

// Capital with IDC when each year's debt drawing f(k) (1 - e) C accrues interest
// at i up to the start of operation. A zero capital (C + IDC = 0) with e < 1 has
// no defined equity share; it takes s = e, so its equity and debt parts vanish.
CapitalWithIdc CalcCapitalWithIDC(float C, std::span<const float> f, float e, float i);

// Capital with IDC when the IDC itself is borrowed: the drawings solve a dense
// linear system (see LinSolve). No engine selects this financing.
CapitalWithIdc CalcCapitalWithIDCFinanced(float C, std::span<const float> f, float e, float i);

// Sum over k of base * e * f(k) * (1 + r)^(N - k + 1), the base being K when the
// IDC method equals 2 and B otherwise (the method compares by value, whether the
// caller holds it as an integer or as a real).
float CalcEquityOutlayCompounded(float B, std::span<const float> f, float e, float r, float K, double method);

struct LoanPresentValues {
    float principal = 0.0f;  // P
    float interest = 0.0f;   // I
};

// Every construction year's drawing (1 - e) C f(k) is a loan of its own, repaid
// over n years from the year it is drawn; repayments are valued at d.
LoanPresentValues CalcLoanRepaymentByYear(float C, std::span<const float> f, float e, float d, float i, int32_t n);

// One loan of the whole debt (1 - e) C drawn at the start of N construction years.
LoanPresentValues CalcLoanRepaymentSingle(float C, float e, float d, int32_t N, float i, int32_t n);

struct LoanSchedule {
    std::vector<float> interest;   // repayment year j at [j - 1]
    std::vector<float> principal;
};

// Yearly interest and principal of one loan L repaid over n years.
LoanSchedule CalcLoanSchedule(float L, float e, float i, int32_t n);

// Present value of straight-line depreciation over nd years of (1 - fnd) of each
// year's investment a(y), starting in the year it is made; charges that run past
// the series still count.
float CalcDepreciationPresentValue(std::span<const float> a, float fnd, int32_t nd, float r);

// Sum over k of a(k) * (1 + r)^(k + 1).
float CalcCompoundedSum(std::span<const float> a, float r);

// Steps the NPP and hydrogen cores share.

// The share of capital and of refurbishment that is never depreciated.
inline constexpr float kUndepreciatedShare = 0.1f;

// Present value over `years` operating years of straight-line depreciation of
// (1 - fnd) K over D years (years after D count zero; D <= 0 gives 0).
float CapitalDepreciationPresentValue(float K, float fnd, int32_t D, int32_t years, float r);

// Present value of the same amount in each of `years` operating years.
float PresentValueOfYearlyAmount(float amount, float r, int32_t years);

// The consumables of a facility, consumable k at [k - 1] of each span.
struct Consumables {
    std::span<const float> initQty;     // first purchase
    std::span<const float> advPeriod;   // years each purchase is made ahead of its year (a real)
    std::span<const float> rate;        // price per unit of quantity
    std::span<const float> annualFeed;  // bought again in every operating year

    // The number of consumables all four spans hold.
    std::size_t size() const;
    // The first n consumables (each span must hold at least n).
    Consumables first(int32_t n) const;
};

// Consumables valued at the start of operation: the first purchase of initQty,
// made advPeriod years ahead of operation, and the annual feed bought in every
// one of `years` operating years, each advPeriod years ahead of that year.
float ConsumablesPresentCost(const Consumables& c, int32_t years, float r);

// Capital charges recovered before tax T, less the tax saved on depreciation.
struct TaxedCapital {
    float capital = 0.0f;  // principal, equity and refurbishment, grossed up (interest not included)
    float equity = 0.0f;   // equity charge: carries the share s of the capital depreciation shield
    float debt = 0.0f;     // principal charge with the rest of the shield, plus interest
    float refurb = 0.0f;   // refurbishment charge
};
// P, I: present values of principal and interest; Eq: compounded equity outlay;
// RF: present value of refurbishment; dep, depRF: present values of the capital
// and refurbishment depreciation. capital + I = equity + debt + refurb.
TaxedCapital TaxGrossUp(float P, float I, float Eq, float RF, float dep, float depRF, float s, float T);

}  // namespace ovix::finance
