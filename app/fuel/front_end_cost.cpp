#include "fuel/front_end_cost.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "base/decimal_figures.h"
#include "base/entry_rules.h"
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
    return tail > 0.0f && tail < feed && feed <= product && product < 1.0f;
}

std::optional<float> feedFactorOf(float product, float feed, float tail) {
    if (!validAssays(product, feed, tail)) return std::nullopt;
    if (product == feed) return 1.0f;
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
                      "Assays should be 0 < tail assay < feed assay <= product assay < 100 %.\r"
                      "Enter valid assays",
                  MsgIcon::Information, kInvalidTitle);
        return false;
    }
    const float f = *factor;
    const float fMinusOne = f - 1.0f;
    // A product that is its own feed is not enriched: no separative work.
    const double swu = xp == xf ? 0.0
                                : separationPotential(xp) + fMinusOne * separationPotential(xt) -
                                      f * separationPotential(xf);
    fe.FeedFactor[type] = f;
    fe.SWUperKg[type] = static_cast<float>(roundHalfEven(swu, 2));
    return true;
}

namespace {

bool lossesLeaveFuel(const FuelCostFEData& fe, int type) {
    return fe.LossFab[type] < 1.0f && fe.LossConv[type] < 1.0f && fe.LossEnr[type] < 1.0f;
}

// The costs per kg of purchase, conversion and enrichment of a type whose
// losses leave it fuel, as the decimals of its figures give them, before
// they are rounded and held.
struct WorkedOutCosts {
    Decimal purch, conv, enr;
};

WorkedOutCosts workedOutCosts(const FuelCostFEData& fe, int type) {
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
    return {perKgOfFuel(fe.PurchRate[type]), perKgOfFuel(fe.ConvRate[type]),
            Decimal::of(fe.SWUperKg[type]) * Decimal::of(fe.SWURate[type]) / keptFab};
}

// Rounded as the decimals they are: a rate of 1.015 at no loss costs 1.02
// (half to even), not the 1.01 of its 4-byte neighbour.
double roundedCost(const Decimal& v) { return roundHalfEven(v.value(), 2); }

// The head of each cost a type's rates give, by its name.
struct NamedCost {
    const char* name;
    int head;
};
constexpr std::array<NamedCost, 3> kWorkedOutCosts{{{"purchase", 1}, {"conversion", 2}, {"enrichment", 3}}};

}  // namespace

bool CalcFrontEndCostPerKg(CaseModel& m, int type, MessageSink& p) {
    if (!validType(type)) return false;
    FuelCostFEData& fe = m.fuelFE;
    if (!lossesLeaveFuel(fe, type)) {
        p.message("A process loss of fuel type " + std::to_string(type) + " is 100 % or more.\r" +
                      "Losses of conversion, enrichment and fabrication should be less than 100 %.\r"
                      "Enter valid losses",
                  MsgIcon::Information, kInvalidTitle);
        return false;
    }
    const WorkedOutCosts c = workedOutCosts(fe, type);
    const std::optional<float> purchKg = asFiniteFloat(roundedCost(c.purch));
    const std::optional<float> convKg = asFiniteFloat(roundedCost(c.conv));
    const std::optional<float> enrKg = asFiniteFloat(roundedCost(c.enr));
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

std::vector<CostBeyondHolding> FrontEndCostsBeyondHolding(const FuelCostFEData& fe, int type) {
    std::vector<CostBeyondHolding> beyond;
    if (!validType(type) || !lossesLeaveFuel(fe, type)) return beyond;
    const WorkedOutCosts c = workedOutCosts(fe, type);
    const std::array<double, 3> values{{roundedCost(c.purch), roundedCost(c.conv), roundedCost(c.enr)}};
    for (std::size_t i = 0; i < kWorkedOutCosts.size(); ++i)
        if (!fitsFourBytes(values[i])) beyond.push_back({kWorkedOutCosts[i].name, values[i]});
    return beyond;
}

std::optional<std::string> FuelCostEntryRefusal(const FuelCostFEData& before, const FuelCostFEData& after, int type,
                                                const std::string& entry, const std::string& currency) {
    const std::vector<CostBeyondHolding> wasBeyond = FrontEndCostsBeyondHolding(before, type);
    std::vector<std::string> names, comeTo, kept;
    for (const CostBeyondHolding& c : FrontEndCostsBeyondHolding(after, type)) {
        // A cost its rates could not give before is not this entry's doing.
        if (std::any_of(wasBeyond.begin(), wasBeyond.end(), [&](const CostBeyondHolding& b) { return b.cost == c.cost; }))
            continue;
        const auto head = std::find_if(kWorkedOutCosts.begin(), kWorkedOutCosts.end(),
                                       [&](const NamedCost& n) { return c.cost == n.name; });
        names.push_back(c.cost);
        comeTo.push_back(formatScientific(c.value, SciFormat::HashZero));
        kept.push_back(ordinaryText(before.FuelMHCost(type, head->head)));
    }
    if (names.empty()) return std::nullopt;
    const bool one = names.size() == 1;
    const std::string costs = listedText(names) + (one ? " cost" : " costs");
    const std::string perKg = " " + currency + " per kg";
    std::string stays = "The " + costs + (one ? " stays " : " stay ") + listedText(kept) + perKg + ".";
    const std::string named = entry.empty() ? "The figure entered" : "The figure entered for \"" + entry + "\"";
    return withPreviousValueKept(named + " is not taken: with it the " + costs + " of fuel type " +
                                 std::to_string(type) + " would be " + listedText(comeTo) + perKg +
                                 ", more than a cost can hold (" +
                                 formatScientific(std::numeric_limits<float>::max(), SciFormat::HashZero) + " " +
                                 currency + ").\r\r" + stays);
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
