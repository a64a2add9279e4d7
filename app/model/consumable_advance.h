#pragma once
// The consumables of a facility as the calculation libraries take them.
// They carry each purchase of a consumable its advance period a years ahead
// at the real discount rate r, in 4-byte reals: the first load costs
// quantity x price x (1 + r)^a, the feed of operating year j
// feed x price x (1 + r)^(1 - j + a), and a library adds the first loads of
// all consumables of the facility, then all their feeds, into one cost. At
// a positive rate the factor grows with a, and past the largest 4-byte
// figure (3.4028235E+38) the cost is no number at all: the factor alone
// passes it beyond 930 years at 10 % (ln 3.4028235E+38 / ln 1.1 = 88.72 /
// 0.0953 = 930.9), beyond 1818 at 5 %, sooner for a larger quantity or
// price, and sooner again with the other consumables beside it (two loads
// of 1 at a price of 1 are held 930 years ahead each, but not together); at
// a rate of 0 or below no period is too long. The library then computes
// nothing. These routines work the cost out as the libraries do, so the
// consumables screen and the estimate say so first, naming the consumables.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/case_model.h"

namespace ovix {

// One consumable as a library is given it.
struct ConsumableFigures {
    float initQty = 0;     // the first load, of all units
    float annualFeed = 0;  // each operating year's feed, of all units
    float rate = 0;        // the price of one unit of quantity
    float advance = 0;     // the advance period, years
};

// The consumables of one facility, in their order (item 1 first).
using ConsumableList = std::vector<ConsumableFigures>;

// A consumable of facility `f` as the estimate gives it to the engine: the
// quantities per unit times the facility's units (the NPP's and the
// generation plant's; one for the others), from figures a screen shows.
ConsumableFigures ConsumableFiguresOf(const CaseModel& m, Facility f, float initQty, float annualFeed, float rate,
                                      float advance);
// All consumables of facility `f` as the case holds them.
ConsumableList ConsumablesOf(const CaseModel& m, Facility f);

// Whether the libraries' present cost of the consumables together, at the
// real discount rate `realRate` over `operatingYears`, added as they add
// it, is a number they hold.
bool ConsumablesCostHeld(const ConsumableList& items, float realRate, std::int32_t operatingYears);

// When the consumables' cost is not held with item `k`'s advance period but
// is with none for it (the others as they are): the longest whole number of
// years item `k` may be carried ahead at this rate. Nothing otherwise.
std::optional<std::int32_t> LongestAdvancePeriod(const ConsumableList& items, std::size_t k, float realRate,
                                                 std::int32_t operatingYears);

// The consumables whose cost together is not held, as few as make it so:
// one beyond holding on its own alone (the costliest such), else the
// costliest first, listed in their order; none when the cost of all of
// them is held.
std::vector<std::size_t> ConsumablesBeyondHolding(const ConsumableList& items, float realRate,
                                                  std::int32_t operatingYears);

// Why the consumables of facility `f` of case `m` cost more than the
// calculation holds, over the facility's operating years at the case's
// discount rate as the engines take it (EngineRate); nothing while it holds
// them, or while the operating period lies outside the year tables, which
// is refused on its own.
//  - ConsumablesTooCostlyIn: the consumables as the case holds them, as the
//    estimate names them, each consumable concerned with its advance
//    period and where they are set on the consumables screen: one beyond
//    holding on its own, with the longest period it takes beside the others
//    as they are (or, where they leave it none, on its own); several beyond
//    holding on their own, each with the longest period it takes on its own
//    (the others set aside); else those beyond holding together though each
//    is held alone, each with the longest period it takes beside the others
//    as they are; nothing where the
//    cost is beyond holding with no advance period at all (the quantities,
//    the prices or the rate make it so, not the periods: the engine's own
//    refusal names the rate).
//  - ConsumableEntryRefusal: the consumables `items` a screen shows
//    (described by `descs`, one for each, empty where none is given), a
//    figure typed into column `col` of item `k` (`what`: the column's
//    title; `typed`: the figure as typed, per unit of the facility where
//    the list is) that makes it so, as the screen refuses it, with the
//    longest advance period the item then takes beside the others as they
//    are (or that no period helps).
//    A figure that does not decide it (the cost is beyond holding with that
//    figure at 0 too, for another row) is no refusal: the estimate names
//    what does.
enum class ConsumableColumn { InitialQuantity, AnnualFeed, Price, AdvancePeriod };
std::optional<std::string> ConsumablesTooCostlyIn(const CaseModel& m, Facility f);
std::optional<std::string> ConsumableEntryRefusal(const CaseModel& m, Facility f, const ConsumableList& items,
                                                  const std::vector<std::string>& descs, std::size_t k,
                                                  ConsumableColumn col, const std::string& what,
                                                  const std::string& typed);

// A unit count `units` typed for facility `f` (the NPP's or the generation
// plant's, whose consumables are given for one unit) under which its
// consumables cost more than the calculation holds, while the count the
// case has leaves them held: as the screens refuse it (`what`: the name of
// the count where it is typed), naming the consumables and the largest
// count they take. Nothing while they are held, for the other facilities,
// or where the case's count is beyond holding too (the estimate names the
// consumables).
std::optional<std::string> ConsumableUnitsRefusal(const CaseModel& m, Facility f, const std::string& what,
                                                  double units);

// The consumables screen of facility `f`: the caption of its window, the
// caption of the frame that holds its list (what the screen shows), and the
// road to it by the menu.
std::string ConsumablesScreenCaption(Facility f);
std::string ConsumablesFrameCaption(Facility f);
std::string ConsumablesScreenRoad(Facility f);

}  // namespace ovix
