#include "fuel/front_end_cost.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/numtext.h"
#include "base/year_span.h"

namespace ovix {

namespace {

const char* const kInvalidTitle = "Invalid parameters";

bool validType(int type) { return type >= 1 && type <= kMaxFuelTypes; }

// Value function of separative work.
double separationPotential(double x) { return (1.0 - 2.0 * x) * std::log((1.0 - x) / x); }

bool fitsFloat(double v) { return asFiniteFloat(v).has_value(); }

}  // namespace

bool validAssays(float product, float feed, float tail) {
    return tail > 0.0f && tail < feed && feed < product && product < 1.0f;
}

std::optional<float> feedFactorOf(float product, float feed, float tail) {
    if (!validAssays(product, feed, tail)) return std::nullopt;
    const double f = (static_cast<double>(product) - tail) / (static_cast<double>(feed) - tail);
    if (!fitsFloat(f)) return std::nullopt;
    return static_cast<float>(f);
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
    const float f = fe.FeedFactor[type];

    // Material bought or converted per kg of finished fuel: raised by the
    // fabrication and conversion losses and, once a feed factor is known, by
    // the feed enrichment needs and its loss.
    auto perKgOfFuel = [&](const Table<float, 5>& rates) {
        float total = 0.0f;
        for (int mat = kNatOrLEU; mat <= kTh; ++mat) total = total + rates[mat] * fe.FreshComp[type][mat];
        double v = 1.0 / (1.0 - lossFab) * total * (1.0 / (1.0 - lossConv));
        if (f != 0.0f) v = v * (f / (1.0 - lossEnr));
        return v;
    };
    const double purch = perKgOfFuel(fe.PurchRate[type]);
    const double conv = perKgOfFuel(fe.ConvRate[type]);
    const double enr = 1.0 / (1.0 - lossFab) * fe.SWUperKg[type] * fe.SWURate[type];
    if (!fitsFloat(purch) || !fitsFloat(conv) || !fitsFloat(enr)) {
        p.message("The rates of fuel type " + std::to_string(type) + " give no valid cost per kg.\r" +
                      "Enter valid rates",
                  MsgIcon::Information, kInvalidTitle);
        return false;
    }
    auto rounded = [](double v) { return static_cast<float>(roundHalfEven(static_cast<float>(v), 2)); };
    fe.CostPurchKg[type] = rounded(purch);
    fe.CostConvKg[type] = rounded(conv);
    fe.CostEnrKg[type] = rounded(enr);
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
