#include "model/consumable_advance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

#include "base/entry_rules.h"
#include "base/numtext.h"

namespace ovix {

namespace {

// The consumables screen's captions and the menu entry of its facility
// under "Operating Cost", as the program spells them: the window's (which
// the screen carries but does not show) and the frame's around the list.
struct Screen {
    const char* caption;
    const char* frame;
    const char* menuEntry;
};
Screen screenOf(Facility f) {
    switch (f) {
        case Facility::NPP:
            return {"Details of Cost Consumbales for Nuclear Power Plant",
                    "Details of Consumables for Nuclear Power Plant", "Nuclear Power Plant"};
        case Facility::Z2IZ:
            return {"Details of Cost Consumbales for Hydrogen Generation and Storage Plant",
                    "Details of Consumables for Hydrogen Generation and Storage Plant", "Hydrogen Generation Plant"};
        case Facility::H2S:
            return {"Details of Cost Consumbales for Hydrogen Storage facility",
                    "Details of Consumables for Hydrogen Storage facility", "Hydrogen Storage Facility"};
        case Facility::H2T:
            return {"Details of Cost Consumbales for  Hydrogen Transportation and Distribution",
                    "Details of Consumables for Hydrogen Transportation and Distribution", "Hydrogen Tranportation"};
    }
    return {"", "", ""};
}

constexpr const char* kAdvanceTitle = "Advance Period* (Yrs)";

// The present cost of the consumables as a library adds it, in 4-byte
// reals: the first loads of all of them, then the feeds of each over the
// operating years, then the two sums.
float presentCost(const ConsumableList& items, float realRate, std::int32_t operatingYears) {
    const float onePlusR = 1.0f + realRate;
    float first = 0.0f;
    for (const ConsumableFigures& c : items) first += c.initQty * c.rate * std::pow(onePlusR, c.advance);
    float recurring = 0.0f;
    for (const ConsumableFigures& c : items)
        for (std::int32_t j = 1; j <= operatingYears; ++j)
            recurring += c.annualFeed * c.rate * std::pow(onePlusR, static_cast<float>(1 - j) + c.advance);
    return first + recurring;
}

// One consumable's cost alone, to rank the consumables by: in 8 bytes, so
// that costs beyond what 4 bytes hold still rank (no period given is beyond
// what 8 bytes hold as a growth below infinity, and infinity ranks first).
double rankingCost(const ConsumableFigures& c, float realRate, std::int32_t operatingYears) {
    const double onePlusR = 1.0 + static_cast<double>(realRate);
    double cost = static_cast<double>(c.initQty) * c.rate * std::pow(onePlusR, static_cast<double>(c.advance));
    for (std::int32_t j = 1; j <= operatingYears; ++j)
        cost += static_cast<double>(c.annualFeed) * c.rate * std::pow(onePlusR, 1.0 - j + c.advance);
    return std::isnan(cost) ? std::numeric_limits<double>::infinity() : cost;
}

// The rate and the operating years the estimate gives the engine of `f`;
// nothing while the operating period lies outside the year tables.
struct Carried {
    float rate;
    std::int32_t years;
};
std::optional<Carried> carriedIn(const CaseModel& m, Facility f) {
    const std::int32_t operating = m[f].ts.OperPeriod;
    if (operating < 1 || operating > kMaxYears) return std::nullopt;
    return Carried{EngineRate(m.gen.DiscRate, m.gen), operating};
}

std::string named(const std::vector<std::string>& descs, std::size_t k) {
    const std::string desc = k < descs.size() ? descs[k] : std::string();
    return desc.empty() ? "consumable " + ordinaryText(static_cast<int>(k + 1)) : "\"" + desc + "\"";
}

std::string yearsText(float years) { return ordinaryText(years) + (years == 1.0f ? " year" : " years"); }

std::string rateText(const CaseModel& m) {
    return "the real discount rate the estimate takes, " + percentText(EngineRate(m.gen.DiscRate, m.gen)) +
           " % (from \"Finance Details\" on the main page)";
}

// The consumables named, each with its advance period: "A" (930 years
// ahead) and "B" (930 years ahead).
std::string namedWithPeriods(const ConsumableList& items, const std::vector<std::string>& descs,
                             const std::vector<std::size_t>& which) {
    std::vector<std::string> parts;
    for (std::size_t k : which) parts.push_back(named(descs, k) + " (" + yearsText(items[k].advance) + " ahead)");
    return listedText(parts);
}

// Whether consumable `k` costs more than the calculation holds on its
// own, whatever the others.
bool beyondHoldingAlone(const ConsumableList& items, std::size_t k, float realRate, std::int32_t operatingYears) {
    return !ConsumablesCostHeld({items[k]}, realRate, operatingYears);
}

// The longest advance period consumable `k` takes: beside the others as
// they are, or, `alone`, with the others set aside.
std::optional<std::int32_t> longestPeriod(const ConsumableList& items, std::size_t k, const Carried& at, bool alone) {
    return alone ? LongestAdvancePeriod({items[k]}, 0, at.rate, at.years)
                 : LongestAdvancePeriod(items, k, at.rate, at.years);
}

// The longest advance period of each consumable named, beside the others
// as they are or, `alone`, each on its own: "A" takes at most 904 years and
// "B" ...; one the others leave no room for takes none.
std::string longestOfEach(const ConsumableList& items, const std::vector<std::string>& descs,
                          const std::vector<std::size_t>& which, const Carried& at, bool alone) {
    std::vector<std::string> parts;
    for (std::size_t k : which) {
        const auto longest = longestPeriod(items, k, at, alone);
        parts.push_back(named(descs, k) + (longest ? " takes at most " + yearsText(static_cast<float>(*longest))
                                                   : " takes none"));
    }
    return listedText(parts);
}

// The consumables screen of `f` as the user reaches it: by its menu road.
std::string screenText(Facility f) {
    return "the consumables screen of " + std::string(tag(f)) + " (" + ConsumablesScreenRoad(f) + ")";
}

// The units whose quantities the run gives the engine of `f`: the NPP's
// and the generation plant's; one for the others.
std::int32_t unitsOf(const CaseModel& m, Facility f) {
    return f == Facility::NPP ? m.techNPP.Units : f == Facility::Z2IZ ? m.techZ2IZ.Units : 1;
}

// A consumable as the run gives it to the engine: its quantities, given
// for one unit of the facility, for `units` units.
ConsumableFigures forUnits(float units, float initQty, float annualFeed, float rate, float advance) {
    return {initQty * units, annualFeed * units, rate, advance};
}

// The consumables of `f` as the case holds them, for `units` units of the
// facility.
ConsumableList consumablesFor(const CaseModel& m, Facility f, float units) {
    const ConsumCostData& c = m[f].consum;
    ConsumableList items;
    for (int i = 1; i <= std::clamp(c.NConsum, 0, kMaxItems); ++i)
        items.push_back(forUnits(units, c.ConsumInitQty[i], c.ConsumAnnualFeed[i], c.ConsumRate[i],
                                 c.ConsumAdvPeriod[i]));
    return items;
}

std::vector<std::string> descriptionsOf(const CaseModel& m, Facility f) {
    const ConsumCostData& c = m[f].consum;
    std::vector<std::string> descs;
    for (int i = 1; i <= std::clamp(c.NConsum, 0, kMaxItems); ++i) descs.push_back(c.ConsumDesc[i]);
    return descs;
}

}  // namespace

ConsumableFigures ConsumableFiguresOf(const CaseModel& m, Facility f, float initQty, float annualFeed, float rate,
                                      float advance) {
    return forUnits(static_cast<float>(unitsOf(m, f)), initQty, annualFeed, rate, advance);
}

ConsumableList ConsumablesOf(const CaseModel& m, Facility f) {
    return consumablesFor(m, f, static_cast<float>(unitsOf(m, f)));
}

bool ConsumablesCostHeld(const ConsumableList& items, float realRate, std::int32_t operatingYears) {
    return std::isfinite(presentCost(items, realRate, operatingYears));
}

std::optional<std::int32_t> LongestAdvancePeriod(const ConsumableList& items, std::size_t k, float realRate,
                                                 std::int32_t operatingYears) {
    if (k >= items.size()) return std::nullopt;
    const float given = items[k].advance;
    if (!std::isfinite(given) || ConsumablesCostHeld(items, realRate, operatingYears)) return std::nullopt;
    ConsumableList at = items;
    auto heldOver = [&](std::int64_t years) {
        at[k].advance = static_cast<float>(years);
        return ConsumablesCostHeld(at, realRate, operatingYears);
    };
    if (!heldOver(0)) return std::nullopt;
    // The cost grows with the period (a period too long at a rate of 0 or
    // below is none), so the longest period held lies between 0, which is
    // held, and the period given, which is not.
    std::int64_t held = 0;
    std::int64_t notHeld = static_cast<std::int64_t>(
        std::min<double>(std::ceil(static_cast<double>(given)), std::numeric_limits<std::int32_t>::max()));
    if (heldOver(notHeld)) return std::nullopt;
    while (notHeld - held > 1) {
        const std::int64_t mid = held + (notHeld - held) / 2;
        (heldOver(mid) ? held : notHeld) = mid;
    }
    return static_cast<std::int32_t>(held);
}

std::vector<std::size_t> ConsumablesBeyondHolding(const ConsumableList& items, float realRate,
                                                  std::int32_t operatingYears) {
    if (ConsumablesCostHeld(items, realRate, operatingYears)) return {};
    std::vector<std::size_t> byCost(items.size());
    std::iota(byCost.begin(), byCost.end(), std::size_t{0});
    std::vector<double> cost;
    for (const ConsumableFigures& c : items) cost.push_back(rankingCost(c, realRate, operatingYears));
    std::stable_sort(byCost.begin(), byCost.end(), [&](std::size_t a, std::size_t b) { return cost[a] > cost[b]; });
    // One consumable beyond holding on its own makes it so alone, whatever
    // the 8-byte ranking says of the others.
    for (std::size_t k : byCost)
        if (beyondHoldingAlone(items, k, realRate, operatingYears)) return {k};
    // The costliest first, until together they are beyond holding, each
    // summed in its place as the library sums them.
    std::vector<std::size_t> which;
    for (std::size_t k : byCost) {
        which.insert(std::upper_bound(which.begin(), which.end(), k), k);
        ConsumableList some;
        for (std::size_t i : which) some.push_back(items[i]);
        if (!ConsumablesCostHeld(some, realRate, operatingYears)) break;
    }
    return which;
}

std::optional<std::string> ConsumablesTooCostlyIn(const CaseModel& m, Facility f) {
    const ConsumableList items = ConsumablesOf(m, f);
    const std::vector<std::string> descs = descriptionsOf(m, f);
    const auto at = carriedIn(m, f);
    if (!at || ConsumablesCostHeld(items, at->rate, at->years)) return std::nullopt;
    // Only where the advance periods make it so: a cost beyond holding with
    // none is the quantities', the prices' or the rate's, which the engine's
    // own refusal names with the rate.
    ConsumableList bought = items;
    for (ConsumableFigures& c : bought) c.advance = 0;
    if (!ConsumablesCostHeld(bought, at->rate, at->years)) return std::nullopt;
    const std::string frame = "\"" + ConsumablesFrameCaption(f) + "\"";
    const std::string t(tag(f));
    // A consumable beyond holding on its own is named for its own cost: the
    // others do not make it so, and no word says they do. It is given the
    // longest period it takes beside the others as they are, a period the
    // estimate then takes, or, where the others leave it none, the longest
    // it takes on its own, the others set aside.
    std::vector<std::size_t> alone;
    for (std::size_t k = 0; k < items.size(); ++k)
        if (beyondHoldingAlone(items, k, at->rate, at->years)) alone.push_back(k);
    if (alone.size() == 1) {
        const std::size_t k = alone.front();
        const bool others = items.size() > 1;
        const auto beside = longestPeriod(items, k, *at, false);
        const auto longest = beside ? beside : longestPeriod(items, k, *at, true);
        const std::string othersText =
            !others ? std::string()
            : beside ? ", the other consumables of " + t + " as they are"
                     : ", with the other consumables of " + t + " set aside";
        return "\"" + std::string(kAdvanceTitle) + "\" of " + named(descs, k) + " is " +
               yearsText(items[k].advance) + ", too long: carried that far ahead at " + rateText(m) +
               ", the consumable's cost grows beyond what the calculation can hold" +
               (others ? ", even on its own" : "") + ". At this rate it takes at most " +
               yearsText(static_cast<float>(longest.value_or(0))) + " for this consumable" + othersText +
               ".\rIt is set on " + screenText(f) + ", in the column \"" + kAdvanceTitle + "\" of its row of " +
               frame + ".";
    }
    if (!alone.empty())
        return "Each of the consumables " + namedWithPeriods(items, descs, alone) + " of " + t +
               " costs, on its own, more than the calculation can hold: each is carried its advance period ahead "
               "at " + rateText(m) + ". At this rate, with the other consumables set aside, " +
               longestOfEach(items, descs, alone, *at, true) + ".\rThey are set on " + screenText(f) +
               ", in the column \"" + kAdvanceTitle + "\" of their rows of " + frame + ".";
    // Each is held on its own here, so it takes more than one of them.
    const std::vector<std::size_t> which = ConsumablesBeyondHolding(items, at->rate, at->years);
    return "The consumables " + namedWithPeriods(items, descs, which) + " of " + t +
           " cost more together than the calculation can hold, though each is held alone: it adds the first loads "
           "and the feeds of all consumables of a facility, each carried its advance period ahead at " + rateText(m) +
           ". At this rate, beside the other consumables as they are, " +
           longestOfEach(items, descs, which, *at, false) + ".\rThey are set on " + screenText(f) +
           ", in the column \"" + kAdvanceTitle + "\" of their rows of " + frame + ".";
}

std::optional<std::string> ConsumableEntryRefusal(const CaseModel& m, Facility f, const ConsumableList& items,
                                                  const std::vector<std::string>& descs, std::size_t k,
                                                  ConsumableColumn col, const std::string& what,
                                                  const std::string& typed) {
    const auto at = carriedIn(m, f);
    if (!at || k >= items.size() || ConsumablesCostHeld(items, at->rate, at->years)) return std::nullopt;
    // The figure typed decides only where the cost is held without it.
    ConsumableList without = items;
    ConsumableFigures& c = without[k];
    switch (col) {
        case ConsumableColumn::InitialQuantity: c.initQty = 0; break;
        case ConsumableColumn::AnnualFeed: c.annualFeed = 0; break;
        case ConsumableColumn::Price: c.rate = 0; break;
        case ConsumableColumn::AdvancePeriod: c.advance = 0; break;
    }
    if (!ConsumablesCostHeld(without, at->rate, at->years)) return std::nullopt;

    const std::vector<std::size_t> which = ConsumablesBeyondHolding(items, at->rate, at->years);
    std::vector<std::size_t> others;
    for (std::size_t i : which)
        if (i != k) others.push_back(i);
    const std::string grows =
        others.empty()
            ? "the consumable's cost grows beyond what the calculation can hold"
            : "the cost of the consumables of this screen together, with " + namedWithPeriods(items, descs, others) +
                  ", grows beyond what the calculation can hold: it adds the first loads and the feeds of all of "
                  "them";
    // The longest period is worked out beside the others as they are,
    // whether or not they add to the cost.
    const std::string beside = items.size() > 1 ? " beside the others as they are" : "";
    const auto longest = LongestAdvancePeriod(items, k, at->rate, at->years);
    const std::string head = "\"" + what + "\" of " + named(descs, k) + " cannot be ";
    if (col == ConsumableColumn::AdvancePeriod)
        return withPreviousValueKept(head + yearsText(items[k].advance) + ": carried that far ahead at " +
                                     rateText(m) + ", " + grows + ". At this rate it takes at most " +
                                     yearsText(static_cast<float>(longest.value_or(0))) + " for this consumable" +
                                     beside + ".");
    return withPreviousValueKept(
        head + typed + ": carried its advance period of " + yearsText(items[k].advance) + " ahead at " +
        rateText(m) + ", " + grows +
        (longest ? ". With this figure it takes an advance period of at most " +
                       yearsText(static_cast<float>(*longest)) + beside + "."
                 : ", whatever its advance period."));
}

std::optional<std::string> ConsumableUnitsRefusal(const CaseModel& m, Facility f, const std::string& what,
                                                  double units) {
    if (f != Facility::NPP && f != Facility::Z2IZ) return std::nullopt;
    const auto at = carriedIn(m, f);
    // A count that is no whole number of 1 or more, or that no 4-byte
    // figure holds, is the entry rule's to refuse.
    if (!at || !(units >= 1) || units > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    auto heldFor = [&](std::int64_t count) {
        return ConsumablesCostHeld(consumablesFor(m, f, static_cast<float>(count)), at->rate, at->years);
    };
    const auto typed = static_cast<std::int64_t>(units);
    const std::int64_t given = std::max<std::int32_t>(unitsOf(m, f), 0);
    if (typed <= given || heldFor(typed) || !heldFor(given)) return std::nullopt;
    // The cost grows with the count, so the largest count held lies between
    // the case's, which is held, and the one typed, which is not.
    std::int64_t held = given, notHeld = typed;
    while (notHeld - held > 1) {
        const std::int64_t mid = held + (notHeld - held) / 2;
        (heldFor(mid) ? held : notHeld) = mid;
    }
    const ConsumableList items = consumablesFor(m, f, static_cast<float>(typed));
    const std::vector<std::size_t> which = ConsumablesBeyondHolding(items, at->rate, at->years);
    const std::vector<std::string> descs = descriptionsOf(m, f);
    const std::string count = ordinaryText(static_cast<double>(typed));
    const std::string listed = namedWithPeriods(items, descs, which);
    const std::string cost = which.size() == 1 ? "the cost of its consumable " + listed
                                               : "the cost of its consumables " + listed + " together";
    const std::string takes =
        held >= 1 ? "With these consumables it takes at most " + ordinaryText(static_cast<double>(held)) +
                        (held == 1 ? " unit" : " units")
                  : "With these consumables it takes not even one unit";
    return withPreviousValueKept(
        "\"" + what + "\" of " + std::string(tag(f)) + " cannot be " + count + ": the consumables of " +
        std::string(tag(f)) + " are given for one unit, and for " + count + " units " + cost +
        ", carried ahead at " + rateText(m) + ", grows beyond what the calculation can hold. " + takes +
        ".\rThe consumables are set on " + screenText(f) + ".");
}

std::string ConsumablesScreenCaption(Facility f) { return screenOf(f).caption; }

std::string ConsumablesFrameCaption(Facility f) { return screenOf(f).frame; }

std::string ConsumablesScreenRoad(Facility f) {
    return "the menu \"Additional inputs\", \"Cost Components\", \"Operating Cost\", \"" +
           std::string(screenOf(f).menuEntry) + "\", \"Consumable Cost\"";
}

}  // namespace ovix
