#pragma once
// How one NPP unit's rated thermal power is shared between the heat for
// hydrogen and the heat that makes electricity.

#include <optional>
#include <string>

#include "base/decimal_figures.h"
#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

// In this order: the heat for hydrogen is capped at the rated power; when heat
// is left, efficiency = electricity rating / heat left, the exact quotient of
// the figures as typed (no upper limit); when none is left, the electricity
// rating and the efficiency become 0, after a message when the rating was not
// 0. An efficiency that would not fit a 4-byte real is refused with a message
// and left as it was; false then.
bool SplitReactorThermalPower(float ratedPower, float& heatForH2, float& elecRating, float& efficiency,
                              MessageSink& p);

// The efficiency of a rating over the heat left for it (MWth), from the
// decimal the rating stands for: 333.45 over 1000 is 0.33345.
double ThermalEfficiencyOf(double heatLeft, float elecRating);

// The efficiency the split holds for a rating, with heat left: the quotient
// above of the heat left by the ratings held, but 100 % for a rating held in
// the very 4-byte figure of the heat left (typed as the heat left), which
// the quotient of the decimals could put a hair above it.
double HeldThermalEfficiency(float ratedPower, float heatForH2, float elecRating);

// The efficiency as it is shown, in per cent: the exact quotient of the
// decimals of the electricity rating and of the heat left for it, at 2
// decimals, half to even (584.7 MWe of 1723 MWth shows "33.93", 333.45 of
// 1000 "33.34"), where the efficiency held is that rating's; otherwise (no
// heat left, or an efficiency the rating did not give) 2 decimals of the
// decimal the held efficiency stands for. The efficiency held stays exact
// behind that text.
std::string ThermalEfficiencyText(float ratedPower, float heatForH2, float elecRating, float efficiency);

// The split above on the details held, saying nothing: the heat for
// hydrogen, the rating and the efficiency as the technical details' balance
// works them out from a column before it is stored, for an entry to be
// judged on the case its store will hold.
void SplitQuietly(TechDetNPP& t);

// The heat a unit leaves for electricity: its thermal rating less the heat
// for hydrogen (no more than the rating), as the decimals they stand for.
Decimal HeatLeftForElectricity(float ratedPower, float heatForH2);

// An electricity rating typed, judged against the heat a unit leaves for
// electricity as both are held in their 4-byte fields: a rating whose held
// efficiency is above 100 %, which the estimate refuses, is refused where
// it is typed, the figure before it kept; the heat left typed as the rating
// is taken. Nothing where the rating fits, and nothing where no heat is
// left, whose rating the split resets to 0 itself.
std::optional<std::string> ElectricityRatingRefusal(float ratedPower, float heatForH2, const Decimal& elecRating);

// The same of the figures the NPP holds, where a thermal rating or heat for
// hydrogen leaves the rating above the heat left: why, and which figure to
// change. No store writes such a case, and the estimate refuses it.
std::optional<std::string> ElectricityBeyondHeatLeft(const TechDetNPP& t);
// As said where the thermal rating or heat for hydrogen is typed.
std::optional<std::string> ElectricityBeyondHeatLeftNotice(const TechDetNPP& t);

// The NPP's figures as the main page's grid gives them, in the order it takes
// them. First, with the thermal rating and heat for hydrogen taken: a heat
// for hydrogen above the rating is said and reset to it (true then).
bool HoldHeatForH2ToRating(TechDetNPP& t, MessageSink& p);
// Then, with the electricity rating given: the split above, the rating
// stored, and the electricity application following it - ticked when
// electricity is made; unticked when none is, the capital share of the
// electricity infrastructure then dropped to 0 with a message saying so
// (true then). A rating whose efficiency the split refuses is not stored:
// the file gives the rating back from the efficiency, which stays as it was.
bool SplitNppHeatForElectricity(CaseModel& m, float elecRating, MessageSink& p);

// Whether the NPP makes electricity with the figures it holds, as the main
// page's capture leaves them: a rating the split resets (no heat left for
// it) makes none.
bool NppMakesElectricity(const TechDetNPP& t);

// A share above 0 of the capital cost for the electricity generating
// infrastructure (`what`: the figure as its screen labels it, quoted), typed
// while the NPP makes no electricity: refused where it is typed, the figure
// before kept, since the page drops it to 0 the next time it takes the
// NPP's figures. The refusal names what leaves no electricity and what to
// change first: a thermal rating of 0, or heat for hydrogen taking all of
// it (no rating can be given then), else the electricity rating of 0; the
// page's notice when it drops a share names the cause alike. Judged as the
// share is held in its 4-byte field; nothing for a share of 0.
std::optional<std::string> ElectricityShareRefusal(const TechDetNPP& t, double share, const std::string& what);

}  // namespace ovix
