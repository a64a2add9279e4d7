#include "decom/consumable_advance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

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

}  // namespace

ConsumableFigures ConsumableFiguresOf(const CaseModel& m, Facility f, float initQty, float annualFeed, float rate,
                                      float advance) {
    // As the run gives the engine the quantities of all units.
    const std::int32_t unitCount = f == Facility::NPP    ? m.techNPP.Units
                                   : f == Facility::Z2IZ ? m.techZ2IZ.Units
                                                         : 1;
    const float units = static_cast<float>(unitCount);
    return {initQty * units, annualFeed * units, rate, advance};
}

ConsumableFigures ConsumableFiguresOf(const CaseModel& m, Facility f, int i) {
    const ConsumCostData& c = m[f].consum;
    return ConsumableFiguresOf(m, f, c.ConsumInitQty[i], c.ConsumAnnualFeed[i], c.ConsumRate[i], c.ConsumAdvPeriod[i]);
}

bool ConsumableCostHeld(const ConsumableFigures& c, float realRate, std::int32_t operatingYears) {
    // The libraries' own sums, in their order and in 4-byte reals.
    const float onePlusR = 1.0f + realRate;
    const float first = c.initQty * c.rate * std::pow(onePlusR, c.advance);
    float recurring = 0.0f;
    for (std::int32_t j = 1; j <= operatingYears; ++j)
        recurring += c.annualFeed * c.rate * std::pow(onePlusR, static_cast<float>(1 - j) + c.advance);
    return std::isfinite(first + recurring);
}

std::optional<std::int32_t> LongestAdvancePeriod(const ConsumableFigures& c, float realRate,
                                                 std::int32_t operatingYears) {
    if (!std::isfinite(c.advance) || ConsumableCostHeld(c, realRate, operatingYears)) return std::nullopt;
    auto heldOver = [&](std::int64_t years) {
        ConsumableFigures at = c;
        at.advance = static_cast<float>(years);
        return ConsumableCostHeld(at, realRate, operatingYears);
    };
    if (!heldOver(0)) return std::nullopt;
    // The cost grows with the period (a period too long at a rate of 0 or
    // below is none), so the longest period held lies between 0, which is
    // held, and the period given, which is not.
    std::int64_t held = 0;
    std::int64_t notHeld = static_cast<std::int64_t>(
        std::min<double>(std::ceil(static_cast<double>(c.advance)), std::numeric_limits<std::int32_t>::max()));
    if (heldOver(notHeld)) return std::nullopt;
    while (notHeld - held > 1) {
        const std::int64_t mid = held + (notHeld - held) / 2;
        (heldOver(mid) ? held : notHeld) = mid;
    }
    return static_cast<std::int32_t>(held);
}

std::optional<std::int32_t> LongestAdvancePeriodIn(const CaseModel& m, Facility f, const ConsumableFigures& c) {
    const std::int32_t operating = m[f].ts.OperPeriod;
    if (operating < 1 || operating > kMaxYears) return std::nullopt;
    return LongestAdvancePeriod(c, EngineRate(m.gen.DiscRate, m.gen), operating);
}

std::string AdvancePeriodTooLongReason(const CaseModel& m, std::int32_t longest) {
    return "carried that far ahead at the real discount rate the estimate takes, " +
           percentText(EngineRate(m.gen.DiscRate, m.gen)) +
           " % (from \"Finance Details\" on the main page), the consumable's cost grows beyond what the "
           "calculation can hold. At this rate it takes at most " +
           ordinaryText(static_cast<int>(longest)) + " years for this consumable.";
}

std::string ConsumablesScreenCaption(Facility f) { return screenOf(f).caption; }

std::string ConsumablesFrameCaption(Facility f) { return screenOf(f).frame; }

std::string ConsumablesScreenRoad(Facility f) {
    return "the menu \"Additional inputs\", \"Cost Components\", \"Operating Cost\", \"" +
           std::string(screenOf(f).menuEntry) + "\", \"Consumable Cost\"";
}

}  // namespace ovix
