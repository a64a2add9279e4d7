#include "fuel/front_end_cost.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/decimal_figures.h"
#include "base/numtext.h"
#include "base/year_span.h"

namespace ovix {

namespace {

const char* const kInvalidTitle = "Invalid parameters";

bool validType(int type) { return type >= 1 && type <= kMaxFuelTypes; }

// Value function of separative work.
double separationPotential(double x) { return (1.0 - 2.0 * x) * std::log((1.0 - x) / x); }

}  // namespace

bool validAssays(float product, float feed, float tail) {
    return tail > 0.0f && tail < feed && feed < product && product < 1.0f;
}

std::optional<float> feedFactorOf(float product, float feed, float tail) {
    if (!validAssays(product, feed, tail)) return std::nullopt;
    const Decimal t = Decimal::of(tail);
    return ((Decimal::of(product) - t) / (Decimal::of(feed) - t)).heldFigure();
}

bool CalcSWUFuelType(CaseModel& m, int type, MessageSink& p) {
    if (!validType(type)) return false;
    FuelCostFEData& fe = m.fuelFE;
    const float xp = fe.EnrichAssay[type], xf = fe.FeedAssay[type], xt = fe.TailAssay[type];
    const std::optional<float> factor = feedFactorOf(xp, xf, xt);
    if (!factor) {
        p.message("The assays of fuel type " + std::to_string(type) + " give no feed factor.\r" +
                      "Assays should be 0 < tail assay < feed assay < product assay < 100 %.\r"
                      "Enter valid assays",
                  MsgIcon::Information, kInvalidTitle);
        return false;
    }
    const float f = *factor;
    const float fMinusOne = f - 1.0f;
    const double swu = separationPotential(xp) + fMinusOne * separationPotential(xt) - f * separationPotential(xf);
    fe.FeedFactor[type] = f;
    fe.SWUperKg[type] = static_cast<float>(roundHalfEven(swu, 2));
    return true;
}

bool CalcFrontEndCostPerKg(CaseModel& m, int type, MessageSink& p) {
    if (!validType(type)) return false;
    FuelCostFEData& fe = m.fuelFE;
    const double lossFab = fe.LossFab[type], lossConv = fe.LossConv[type], lossEnr = fe.LossEnr[type];
    if (lossFab >= 1.0 || lossConv >= 1.0 || lossEnr >= 1.0) {
        p.message("A process loss of fuel type " + std::to_string(type) + " is 100 % or more.\r" +
                      "Losses of conversion, enrichment and fabrication should be less than 100 %.\r"
                      "Enter valid losses",
                  MsgIcon::Information, kInvalidTitle);
        return false;
    }
    const Decimal f = Decimal::of(fe.FeedFactor[type]);
    const Decimal one(1);
    const Decimal keptFab = one - Decimal::of(fe.LossFab[type]);
    const Decimal keptConv = one - Decimal::of(fe.LossConv[type]);
    const Decimal keptEnr = one - Decimal::of(fe.LossEnr[type]);

    // Material bought or converted per kg of finished fuel: raised by the
    // fabrication and conversion losses and, once a feed factor is known, by
    // the feed enrichment needs and its loss.
    auto perKgOfFuel = [&](const Table<float, 5>& rates) {
        Decimal total;
        for (int mat = kNatOrLEU; mat <= kTh; ++mat)
            total += Decimal::of(rates[mat]) * Decimal::of(fe.FreshComp[type][mat]);
        Decimal v = total / keptFab / keptConv;
        if (f.value() != 0.0) v = v * (f / keptEnr);
        return v;
    };
    const Decimal purch = perKgOfFuel(fe.PurchRate[type]);
    const Decimal conv = perKgOfFuel(fe.ConvRate[type]);
    const Decimal enr = Decimal::of(fe.SWUperKg[type]) * Decimal::of(fe.SWURate[type]) / keptFab;
    // Rounded as the decimals they are: a rate of 1.015 at no loss costs
    // 1.02 (half to even), not the 1.01 of its 4-byte neighbour.
    auto rounded = [](const Decimal& v) { return asFiniteFloat(roundHalfEven(v.value(), 2)); };
    const std::optional<float> purchKg = rounded(purch), convKg = rounded(conv), enrKg = rounded(enr);
    if (!purchKg || !convKg || !enrKg) {
        p.message("The rates of fuel type " + std::to_string(type) + " give no valid cost per kg.\r" +
                      "Enter valid rates",
                  MsgIcon::Information, kInvalidTitle);
        return false;
    }
    fe.CostPurchKg[type] = *purchKg;
    fe.CostConvKg[type] = *convKg;
    fe.CostEnrKg[type] = *enrKg;
    fe.CostFabKg[type] = fe.FabRate[type];
    fe.FuelMHCost(type, 1) = fe.CostPurchKg[type];
    fe.FuelMHCost(type, 2) = fe.CostConvKg[type];
    fe.FuelMHCost(type, 3) = fe.CostEnrKg[type];
    fe.FuelMHCost(type, 4) = fe.CostFabKg[type];
    return true;
}

void RefreshFuelCostsAfterRead(CaseModel& m) {
    FuelCostFEData& fe = m.fuelFE;
    const int types = std::clamp(fe.NFuelTypes, 0, kMaxFuelTypes);
    for (int t = 1; t <= types; ++t) {
        // A process the type has no head for costs nothing: the table's
        // later slots may still hold the heads of a case read before.
        const int heads = fe.FuelNMainHeads[t];
        auto headCost = [&](int j) { return j <= heads ? fe.FuelMHCost(t, j) : 0.0f; };
        fe.CostPurchKg[t] = headCost(1);
        fe.CostConvKg[t] = headCost(2);
        fe.CostEnrKg[t] = headCost(3);
        fe.CostFabKg[t] = headCost(4);
        fe.FeedFactor[t] = feedFactorOf(fe.EnrichAssay[t], fe.FeedAssay[t], fe.TailAssay[t]).value_or(0.0f);
    }
}

}  // namespace ovix
