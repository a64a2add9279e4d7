#pragma once
// Shares of a facility's capital cost spent in each construction year: the
// per cents the screens and files hold, and the fractions the engines take.

#include "model/case_model.h"
#include "model/schedule_rules.h"
#include "platform/message_sink.h"

namespace ovix {

// The per cent an even spread over `years` construction years gives each of
// the years before the last: 100 / years rounded to a whole number, a half
// going to the even neighbour (12.5 -> 12). The last year takes the rest.
double evenSpreadPercent(int years);

// The per cents of construction years 1 to `years` as an engine takes them:
// as given when the decimals they show add up to 100 within 0.001, else the
// even spread (whole per cents, the last year taking the rest). The years
// after them are returned as held. A count outside 1..10 returns the per
// cents as held.
Table<float, kMaxConstYears> ConstructionPercentsInUse(const CapCostData& cap, int years);

// The fractions an engine is given for construction years 1 to `years`:
// the whole facility's as ConstructionPercentsInUse takes its per cents,
// the NPP's electricity infrastructure's as ElectricityPercentsInUse takes
// them, each the decimal its per cent shows divided by 100. Every road that
// hands them on (the estimate, the older road's input files) takes them
// from here, so both are given the same figures.
// The years after them, and all of them for a count outside 1..10, are the
// fractions as held.
struct ConstructionFractions {
    Table<float, kMaxConstYears> whole, elec;
};
ConstructionFractions ConstructionFractionsInUse(const CapCostData& cap, int years);

// Sets the facility's fractions (for the NPP also its electricity
// fractions) to ConstructionFractionsInUse over its own construction
// period. The per cents stay as they were given, so a construction period
// typed in passing and put right cuts none of them, and a look at them
// changes nothing; only a store of the cash flow writes per cents. A
// construction period outside 1..10 changes nothing (periods above 10 are
// refused where they are entered or read).
void NormaliseBCCashFlow(CaseModel& m, Facility f);

// A utility's capital cost: its share (per cent, CapCostPctUtil) of the
// total capital cost, worked out in 8 bytes from the decimals both show, as
// every road works it out (the case reader, the cash flow's store, the main
// page's share, the derived figures). The caller judges whether a 4-byte
// figure holds it.
double UtilityCapitalCost(const CapCostData& cap, Utility u);

// A capital cost built up from a specific cost and the rating it is
// specific to (the NPP's thermal rating, the plant's annual production):
// their product worked out in 8 bytes from the decimals both figures hold
// as 4-byte figures, as every road works it out (the capital screen, the
// readers, the derived figures). The caller judges whether a 4-byte figure
// holds it.
double BuiltUpCapitalCost(double specific, float rating);

// The NPP's electricity-generating infrastructure after its share of the
// capital cost (per cent, CapCostPctUtil[kElec]) was given: its cost is the
// share of the total capital cost (kept as it was when the product does not
// fit a 4-byte real). The years are left as given: where the share is used,
// ElectricityPercentsInUse spreads it.
void SetElectricityShareNPP(CaseModel& m);

// The share (per cent) of the capital cost the main page gives the NPP's
// electricity infrastructure: a plant that makes electricity and has no
// share is given the default 25 %, said as missing data (true then).
inline constexpr float kDefaultElectricityShare = 25;
bool DefaultElectricityShareNPP(CaseModel& m, MessageSink& p);

}  // namespace ovix
