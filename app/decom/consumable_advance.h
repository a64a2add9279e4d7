#pragma once
// A consumable's advance period as the calculation libraries take it. They
// carry each purchase of a consumable its advance period a years ahead at
// the real discount rate r, in 4-byte reals: the first load costs
// quantity x price x (1 + r)^a, the feed of operating year j
// feed x price x (1 + r)^(1 - j + a). At a positive rate the factor grows
// with a, and past the largest 4-byte figure (3.4028235E+38) the cost is no
// number at all: the factor alone passes it beyond 930 years at 10 %
// (ln 3.4028235E+38 / ln 1.1 = 88.72 / 0.0953 = 930.9), beyond 1818 at 5 %,
// sooner for a larger quantity or price; at a rate of 0 or below no period
// is too long. The library then computes nothing. These routines work the cost out as the
// libraries do, so the consumables screen and the estimate say so first,
// naming the period.

#include <cstdint>
#include <optional>
#include <string>

#include "model/case_model.h"

namespace ovix {

// One consumable as a library is given it.
struct ConsumableFigures {
    float initQty = 0;     // the first load, of all units
    float annualFeed = 0;  // each operating year's feed, of all units
    float rate = 0;        // the price of one unit of quantity
    float advance = 0;     // the advance period, years
};

// A consumable of facility `f` as the estimate gives it to the engine: the
// quantities per unit times the facility's units (the NPP's and the
// generation plant's; one for the others). Item `i` of the case, or figures
// a screen shows.
ConsumableFigures ConsumableFiguresOf(const CaseModel& m, Facility f, int i);
ConsumableFigures ConsumableFiguresOf(const CaseModel& m, Facility f, float initQty, float annualFeed, float rate,
                                      float advance);

// Whether the libraries' present cost of the consumable, at the real
// discount rate `realRate` over `operatingYears`, is a number they hold.
bool ConsumableCostHeld(const ConsumableFigures& c, float realRate, std::int32_t operatingYears);

// When the consumable's cost is not held over its advance period but is
// over none (the period, not the quantities or the price, is too long):
// the longest whole number of years over which it is held at this rate.
// Nothing otherwise.
std::optional<std::int32_t> LongestAdvancePeriod(const ConsumableFigures& c, float realRate,
                                                 std::int32_t operatingYears);

// LongestAdvancePeriod for a consumable of facility `f` of case `m`: over
// the facility's operating years, at the case's discount rate as the
// engines take it (EngineRate). Nothing also while the operating period
// lies outside the year tables, which is refused on its own.
std::optional<std::int32_t> LongestAdvancePeriodIn(const CaseModel& m, Facility f, const ConsumableFigures& c);

// Why an advance period of case `m` is too long, after the figure's name
// and value, which the caller puts first: the rate, that the consumable's
// cost is then more than the calculation holds, and the longest period it
// takes.
std::string AdvancePeriodTooLongReason(const CaseModel& m, std::int32_t longest);

// The consumables screen of facility `f`: the caption of its window, the
// caption of the frame that holds its list (what the screen shows), and the
// road to it by the menu.
std::string ConsumablesScreenCaption(Facility f);
std::string ConsumablesFrameCaption(Facility f);
std::string ConsumablesScreenRoad(Facility f);

}  // namespace ovix
