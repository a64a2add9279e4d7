/*
 * Computes the unit costs of a nuclear plant's heat and electricity by dividing present values of
 * cost by the present value of the energy. Inputs are first checked against the working storage
 * and the lengths of their arrays, since the later steps index without further checks. Costs are
 * then built up twice, for the whole plant and for its heat-related part, with the same fuel and
 * consumables amounts in both. Electricity bears the whole-plant cost less the share of the heat
 * cost that goes to hydrogen. A refusal is recorded as a note in the outcome, which the caller
 * must look at before using the results.
 */
#include "nuclear/npp_core.h"

#include <algorithm>

#include "finance/finance.h"
#include "support/engine_limits.h"

namespace ovix::nuclear {

using engine::atLeastZero;
using engine::kMaxConstructionYears;
using engine::kMaxItems;
using engine::kMaxYears;
using namespace finance;

namespace {

std::string noThermalEnergyNote() {
    return std::string(engine::kNotComputed) +
           "no thermal energy (thermal output, availability factor or operating period is 0 or less)";
}

int64_t seriesYears(const NppInputs& in) {
    return engine::seriesYears(in.operatingYears, in.coolingYears, in.decomYears);
}

}  // namespace

std::string nppLimitProblem(const NppInputs& in) {
    engine::LimitCheck check;
    const int32_t NF = in.nFuelTypes;
    check.periodsAndConsumables(in.constructionYears, in.operatingYears, in.coolingYears, in.decomYears,
                                in.depreciationYears, in.repayYears, in.nConsum);
    check.atMost("Number of fuel types", NF, kMaxItems);
    // Leave before any array length is compared, because the counts those comparisons rely on have
    // just failed their own limits.
    if (!check.ok()) return check.note();
    const int64_t series = seriesYears(in);

    // The shortest array of a group decides, as all of them are read up to the same count.
    check.holds("Construction fractions", std::min(in.costFrac.size(), in.costFracElec.size()),
                in.constructionYears);
    check.holds("Consumables", in.consum.size(), in.nConsum);
    check.holds("Yearly O&M and refurbishment",
                std::min({in.om.size(), in.refurb.size(), in.omElec.size(), in.refurbElec.size()}),
                in.operatingYears);
    check.holds("Yearly decommissioning", std::min(in.decom.size(), in.decomElec.size()), series);
    const FuelTypes& fu = in.fuel;
    // material3 is absent from this list because the calculation never reads it; zeros take its
    // place.
    check.holds("Fuel types", std::min({fu.startYr.size(), fu.endYr.size(), fu.initialLoad.size(), fu.annualFeed.size(),
                                        fu.costPurch.size(), fu.costConv.size(), fu.costEnr.size(),
                                        fu.costFab.size(), fu.leadPurch.size(), fu.leadConv.size(),
                                        fu.leadEnr.size(), fu.leadFab.size(), in.material1.size(),
                                        in.material2.size(), in.material4.size(), in.material5.size(),
                                        in.material6.size()}),
                NF);
    if (!check.ok()) return check.note();

    // The years a fuel type is used index the yearly tables.
    for (int32_t t = 0; t < NF; ++t) {
        // A type whose start lies after its end is never loaded, so its years are not used and may
        // hold anything.
        if (fu.startYr[t] > fu.endYr[t]) continue;
        check.within("Fuel start year", fu.startYr[t], 0, kMaxYears);
        check.within("Fuel end year", fu.endYr[t], 0, kMaxYears);
    }
    return check.note();
}

NppOutcome CalcUnitCostsNPP(const NppInputs& in, int32_t& idcMethod) {
    // Set before any check, so the caller's variable becomes 1 even when the call is refused.
    idcMethod = 1;  // the option passed is not honoured
    NppOutcome out;
    out.note = engine::refusalBeforeComputing(nppLimitProblem(in), in.taxRate);
    // An earlier refusal keeps its own note. The negated comparisons also catch NaN, which a test
    // for 0 or less would let through.
    if (out.computed() && (!(in.thermalOutput > 0.0f) || !(in.availFactor > 0.0f) || in.operatingYears <= 0))
        out.note = noThermalEnergyNote();
    if (!out.computed()) return out;

    // Negative counts become 0, so that the views taken below are empty instead of getting a huge
    // size. N2 needs no clamp, being above 0 by now.
    const int32_t N1 = atLeastZero(in.constructionYears);
    const int32_t N2 = in.operatingYears;
    const int32_t N3 = in.coolingYears;
    const int32_t NS = atLeastZero(seriesYears(in));
    const int32_t NC = atLeastZero(in.nConsum);
    const int32_t NF = atLeastZero(in.nFuelTypes);
    const float r = in.discountRate;
    const float i = in.interestRate;
    const float T = in.taxRate;
    const float e = in.equityShare;
    const float C = in.capitalCost;
    const int32_t D = in.depreciationYears;
    const auto f = in.costFrac.first(N1);
    const auto g = in.costFracElec.first(N1);
    const auto om = in.om.first(N2);
    const auto rf = in.refurb.first(N2);
    const auto dc = in.decom.first(NS);

    // Whole-plant capital with IDC.
    const CapitalWithIdc whole = CalcCapitalWithIDC(C, f, e, i);
    // Consumables; the annual feed recurs in every operating year.
    const float consumables = ConsumablesPresentCost(in.consum.first(NC), N2, r);
    // Heat-related yearly series.
    std::array<float, kMaxYears> omHeat{};
    std::array<float, kMaxYears> rfHeat{};
    for (int32_t j = 0; j < N2; ++j) {
        // The heat-related part of a year is the total less its electricity-related part. The
        // arrays have a fixed size, so the views below cut them to the N2 years in use.
        omHeat[j] = om[j] - in.omElec[j];
        rfHeat[j] = rf[j] - in.refurbElec[j];
    }
    const std::span<const float> omH(omHeat.data(), static_cast<std::size_t>(N2));
    const std::span<const float> rfH(rfHeat.data(), static_cast<std::size_t>(N2));
    // Whole-plant present values and equity.
    const float pvOM = CalcPresentValue(om, r);
    const float eqWhole = CalcEquityOutlayCompounded(C, f, e, r, whole.capital, 1);
    const float pvRF = CalcPresentValue(rf, r);
    const float pvDC = CalcPresentValue(dc, r);
    // Heat-related capital profile and its overnight total.
    std::array<float, kMaxConstructionYears> fracHeat{};
    float capitalHeat = 0.0f;
    for (int32_t k = 0; k < N1; ++k) {
        // With C = 1000, f = 0.5 and g = 0.2, this year adds 300 to the heat-related capital.
        // These fractions therefore need not sum to 1.
        fracHeat[k] = f[k] - g[k];
        capitalHeat += C * fracHeat[k];
    }
    const std::span<const float> fh(fracHeat.data(), static_cast<std::size_t>(N1));
    // Heat-related capital with IDC, on the whole overnight cost.
    const CapitalWithIdc heat = CalcCapitalWithIDC(C, fh, e, i);
    // Annual thermal energy, kWh.
    const float energy = in.thermalOutput * 8760.0f * in.availFactor * 1000.0f;
    const float pvRFh = CalcPresentValue(rfH, r);
    // Heat-related decommissioning counts the decommissioning years only.
    float pvDCh = 0.0f;
    // With N2 = 40, N3 = 5 and NS = 55 this runs over years 46 to 55, the first discounted by (1 +
    // r)^-45. The lower bound of 1 keeps the index valid if N3 is negative.
    for (int32_t j = std::max(1, N2 + N3 + 1); j <= NS; ++j)
        pvDCh += (dc[j - 1] - in.decomElec[j - 1]) * powInt(1.0f + r, 1 - j);
    // Heat-related equity: the heat-related overnight total spent by the heat-related
    // fractions, so the heat share enters twice; the established method, kept as it is.
    const float eqHeat = CalcEquityOutlayCompounded(capitalHeat, fh, e, r, heat.capital, 1);
    const float pvOMh = CalcPresentValue(omH, r);
    // Present value of the thermal energy of every operating year.
    const float pvEnergy = PresentValueOfYearlyAmount(energy, r, N2);
    // The inputs can be positive and the discounted energy still come out as 0 or NaN. Stopping
    // here protects the divisions by it below.
    if (!(pvEnergy > 0.0f)) {
        out.note = noThermalEnergyNote();
        return out;
    }

    // Fuel cycle; the heat-related refurbishment marks the years without reloads.
    const FuelTypes fuel = in.fuel.first(NF);
    float loadSum = 0.0f;
    for (int32_t t = 0; t < NF; ++t) loadSum += fuel.initialLoad[t];
    float fuelCost = ReloadFuelCost(fuel, rfH, r) + InitialCoreFuelCost(fuel, r);
    // Code 1 selects reprocessing; every other value means direct disposal.
    if (in.backEndCode == 1) {
        // Recovered uranium is not credited, nor the thorium of the yearly discharges.
        const std::array<float, kMaxItems> noThorium{};
        Reprocessing rp;
        rp.transCharge = in.spentFuelTransCharge;
        rp.reprocessCharge = in.reprocessCharge;
        rp.wasteCharge = in.wasteDisposalCharge;
        // A value of 0 cancels the uranium credits, although M1 and M4 are still passed.
        rp.valueU = 0.0f;
        rp.valuePu = in.recoveredPuValue;
        rp.valueTh = in.recoveredThValue;
        rp.M1 = in.material1.first(NF);
        rp.M2 = in.material2.first(NF);
        rp.M3 = std::span<const float>(noThorium.data(), static_cast<std::size_t>(NF));
        rp.M4 = in.material4.first(NF);
        rp.M5 = in.material5.first(NF);
        rp.M6 = in.material6.first(NF);
        fuelCost += ReprocessingBackEndCost(fuel, rfH, in.spentFuelCoolYears, in.wasteCoolYears, rp, r);
    } else {
        fuelCost += DirectDisposalBackEndCost(fuel, loadSum, in.spentFuelCoolYears,
                                              static_cast<float>(in.wasteCoolYears), in.spentFuelTransCharge,
                                              in.wasteDisposalCharge, N2, r);
    }

    // Heat-related finance and tax.
    const LoanPresentValues loanHeat = CalcLoanRepaymentByYear(C, fh, e, r, i, in.repayYears);
    const float depHeat = CapitalDepreciationPresentValue(heat.capital, kUndepreciatedShare, D, N2, r);
    const float depRFHeat = CalcDepreciationPresentValue(rfH, kUndepreciatedShare, D, r);
    const TaxedCapital taxedHeat = TaxGrossUp(loanHeat.principal, loanHeat.interest, eqHeat, pvRFh, depHeat,
                                              depRFHeat, heat.equityShare, T);
    const float opHeat = fuelCost + pvOMh + loanHeat.interest + consumables + pvDCh;
    // Present value of money over present value of kWh, which gives the constant price per kWh
    // that recovers the cost.
    const float heatCost = (opHeat + taxedHeat.capital) / pvEnergy;

    // Whole-plant finance and tax.
    const LoanPresentValues loanWhole = CalcLoanRepaymentByYear(C, f, e, r, i, in.repayYears);
    const float depWhole = CapitalDepreciationPresentValue(whole.capital, kUndepreciatedShare, D, N2, r);
    const float depRFWhole = CalcDepreciationPresentValue(rf, kUndepreciatedShare, D, r);
    const TaxedCapital taxedWhole = TaxGrossUp(loanWhole.principal, loanWhole.interest, eqWhole, pvRF, depWhole,
                                               depRFWhole, whole.equityShare, T);
    const float totalWhole = fuelCost + pvOM + loanWhole.interest + consumables + pvDC + taxedWhole.capital;

    const float eta = in.thermalEff;
    const float h = in.heatShareH2;
    // With eta = 0 heat alone is priced, whatever h is. Otherwise h = 0 prices electricity alone,
    // h = 1 heat alone, and a share between them prices both.
    const bool heatPriced = eta == 0.0f || h != 0.0f;
    const bool elecPriced = eta != 0.0f && h != 1.0f;
    // The energy the electricity is priced on.
    const float Z = elecPriced ? (1.0f - h) * pvEnergy * eta : 1.0f;
    // Looking at the results alone would not be enough: a finite cost divided by an infinite
    // energy gives a plausible 0. Add any new intermediate sum to this list.
    if (engine::refuseUnlessSumsFinite(
            out, {whole.capital, whole.debt, consumables, pvOM, eqWhole, pvRF, pvDC, capitalHeat, heat.capital,
                  heat.debt, energy, pvRFh, pvDCh, eqHeat, pvOMh, pvEnergy, fuelCost, loanHeat.principal,
                  loanHeat.interest, depHeat, depRFHeat, taxedHeat.capital, taxedHeat.equity, taxedHeat.debt,
                  taxedHeat.refurb, opHeat, heatCost, loanWhole.principal, loanWhole.interest, depWhole, depRFWhole,
                  taxedWhole.capital, taxedWhole.equity, taxedWhole.debt, taxedWhole.refurb, totalWhole, Z}))
        return out;

    // Results. Electricity is priced on the heat not delivered for hydrogen;
    // with no efficiency, or all heat going to hydrogen, there is no electricity.
    const std::array<float, 7> heatParts{fuelCost,       pvOMh,          pvDCh,      taxedHeat.equity,
                                         taxedHeat.debt, taxedHeat.refurb, consumables};
    const std::array<float, 7> wholeParts{fuelCost,        pvOM,            pvDC,       taxedWhole.equity,
                                          taxedWhole.debt, taxedWhole.refurb, consumables};
    if (heatPriced) {
        for (int c = 0; c < 7; ++c) out.results[7 + c] = heatParts[c] / pvEnergy;
        out.results[15] = heatCost;
    }
    if (elecPriced) {
        // If a whole-plant part is 100, its heat part 60 and h = 0.5, electricity bears 100 - 30 =
        // 70, spread over Z.
        for (int c = 0; c < 7; ++c) out.results[c] = (wholeParts[c] - h * heatParts[c]) / Z;
        // Multiplying heatCost by pvEnergy turns the unit cost back into money, of which
        // hydrogen's share h is taken off.
        out.results[14] = (totalWhole - pvEnergy * h * heatCost) / Z;
    }
    // Finite sums can still overflow when divided by a very small energy, so the results need a
    // check of their own.
    engine::refuseUnlessFinite(out);
    return out;
}

}  // namespace ovix::nuclear
