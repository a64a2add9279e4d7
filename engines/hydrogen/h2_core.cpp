/*
 * Prices a kilogram of hydrogen by dividing the facility's own costs, valued at the start of
 * operation, by the equally discounted hydrogen output. The limit check must come first, because
 * the spans are then cut to their counts without further tests. The finance helpers turn capital,
 * loan and yearly series into present values, TaxGrossUp adds the tax, and the quotients fill the
 * results. A refusal travels as the note of the outcome.
 */
#include "hydrogen/h2_core.h"

#include <algorithm>

#include "finance/finance.h"
#include "support/engine_limits.h"

namespace ovix::hydrogen {

using engine::atLeastZero;
using namespace finance;

std::string h2LimitProblem(const H2Inputs& in) {
    engine::LimitCheck check;
    check.periodsAndConsumables(in.constructionYears, in.operatingYears, in.coolingYears, in.decomYears,
                                in.depreciationYears, in.repayYears, in.nConsum);
    // The size comparisons below mean something only for counts that have passed.
    if (!check.ok()) return check.note();
    const int64_t series = engine::seriesYears(in.operatingYears, in.coolingYears, in.decomYears);
    check.holds("Construction fractions", in.costFrac.size(), in.constructionYears);
    check.holds("Consumables", in.consum.size(), in.nConsum);
    check.holds("Yearly O&M and refurbishment", std::min(in.om.size(), in.refurb.size()), in.operatingYears);
    check.holds("Yearly decommissioning", in.decom.size(), series);
    return check.note();
}

H2Outcome CalcUnitCostsH2(const H2Inputs& in, float& idcMethod) {
    idcMethod = 1.0f;  // the method passed is not honoured
    H2Outcome out;
    const std::string noHydrogen = std::string(engine::kNotComputed) +
                                   "no hydrogen output (hydrogen output or operating period is 0 or less)";
    out.note = engine::refusalBeforeComputing(h2LimitProblem(in), in.taxRate);
    // The negated comparison also refuses a NaN output; a refusal found earlier keeps its own
    // note.
    if (out.computed() && (!(in.h2Output > 0.0f) || in.operatingYears <= 0)) out.note = noHydrogen;
    if (!out.computed()) return out;

    const int32_t N1 = atLeastZero(in.constructionYears);
    const int32_t N2 = in.operatingYears;
    const int32_t NS = atLeastZero(engine::seriesYears(in.operatingYears, in.coolingYears, in.decomYears));
    const int32_t NC = atLeastZero(in.nConsum);
    const float r = in.discountRate;
    const float T = in.taxRate;
    const float e = in.equityShare;
    const float C = in.capitalCost;
    const float H = in.h2Output;
    const auto f = in.costFrac.first(N1);
    const auto om = in.om.first(N2);
    const auto rf = in.refurb.first(N2);

    // Consumables; the annual feed recurs in every operating year.
    const float consumables = ConsumablesPresentCost(in.consum.first(NC), N2, r);
    // Present values, capital, loans, depreciation and equity.
    const float pvOM = CalcPresentValue(om, r);
    const float pvRF = CalcPresentValue(rf, r);
    const CapitalWithIdc capital = CalcCapitalWithIDC(C, f, e, in.interestRate);
    const float pvDC = CalcPresentValue(in.decom.first(NS), r);
    const LoanPresentValues loan = CalcLoanRepaymentByYear(C, f, e, r, in.interestRate, in.repayYears);
    const float dep = CapitalDepreciationPresentValue(capital.capital, kUndepreciatedShare, in.depreciationYears, N2, r);
    const float depRF = CalcDepreciationPresentValue(rf, kUndepreciatedShare, in.depreciationYears, r);
    // Method 1.0 makes C the base, so the capital argument has no effect here. With C = 1000, e =
    // 0.5, fractions 0.4 and 0.6 and r = 0.1 the outlay is 200 * 1.21 + 300 * 1.1 = 572.
    const float equity = CalcEquityOutlayCompounded(C, f, e, r, capital.capital, 1.0f);
    // Present value of the hydrogen of every operating year.
    const float pvH2 = PresentValueOfYearlyAmount(H, r, N2);
    // A positive yearly output can still have no positive present value: at r = -1.5 over two
    // years the factors are 1 and -2. No result has been written yet.
    if (!(pvH2 > 0.0f)) {
        out.note = noHydrogen;
        return out;
    }

    // The NPP's energy parts, charged on the annual output (not its present value).
    float nppShare = 0.0f;
    if (in.locationCode == 1.0f) {
        for (int m = 0; m < 7; ++m) {
            out.results[6 + m] = (in.nppHeatCost[m] * in.heatFromNpp + in.nppElecCost[m] * in.elecFromNpp) / H;
            nppShare += out.results[6 + m];
        }
    }
    out.results[13] = nppShare;

    // Tax gross-up, totals and own components.
    const TaxedCapital taxed = TaxGrossUp(loan.principal, loan.interest, equity, pvRF, dep, depRF,
                                          capital.equityShare, T);
    // Interest is added because taxed.capital leaves it out, whereas taxed.debt already holds it;
    // so the total matches the six own parts plus nppShare, up to rounding.
    const float operating = loan.interest + pvOM + consumables + pvDC;
    // pvH2 is listed too, since an infinite divisor would turn finite costs into zeros that look
    // like valid results.
    if (engine::refuseUnlessSumsFinite(out, {consumables, pvOM, pvRF, capital.capital, capital.debt, pvDC,
                                             loan.principal, loan.interest, dep, depRF, equity, pvH2, nppShare,
                                             taxed.capital, taxed.equity, taxed.debt, taxed.refurb, operating}))
        return out;
    out.results[14] = (operating + taxed.capital) / pvH2 + nppShare;
    out.results[0] = pvOM / pvH2;
    out.results[1] = pvDC / pvH2;
    out.results[2] = taxed.equity / pvH2;
    out.results[3] = taxed.debt / pvH2;
    out.results[4] = taxed.refurb / pvH2;
    out.results[5] = consumables / pvH2;

    engine::refuseUnlessFinite(out);
    return out;
}

}  // namespace ovix::hydrogen
