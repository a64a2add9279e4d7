#pragma once
// The energy balance between an NPP and the hydrogen generation plant beside
// it, as every road judges it: the technical-details screen (on its grids),
// the main page, the estimate and the older road (on the case). The plant
// draws heat and electricity while it runs, the NPP gives them while it
// runs, so both sides are weighed by their units, availability and capacity
// factor, as the engines charge the energy a year: the heat the plant draws
// against the heat the NPP gives for hydrogen. Only a plant beside a ticked
// NPP is judged at all; the caller says whether it is.

#include <optional>

#include "base/decimal_figures.h"
#include "model/app_state.h"
#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

// One side of the balance: how many units run and how much of the year.
struct RunningShare {
    Decimal units;
    Decimal availability;  // a fraction
    Decimal capacity;      // a fraction
    Decimal share() const { return units * availability * capacity; }
};

struct EnergyBalance {
    Decimal given;       // MW the NPP gives, averaged over the year
    Decimal drawn;       // MW the plant draws, averaged over the year
    Decimal plantShare;  // the plant's units x availability x capacity factor
    bool holds() const { return !exceeds(drawn, given); }
};

EnergyBalance BalanceOf(const RunningShare& npp, const Decimal& givenPerUnit, const RunningShare& plant,
                        const Decimal& drawnPerUnit);

// The whole MW a unit of the plant may draw so that the balance holds: the
// nearest whole number to what the NPP gives per share of the plant (halves
// to even), or the one below it where the nearest would draw more than is
// given. Nothing when the plant has no running share or nothing fits.
std::optional<double> BalancedDemandPerUnit(const EnergyBalance& b);

// The running shares of the case's NPP and plant: the NPP's factors are held
// as fractions, the plant's in per cent.
RunningShare NppRunningShare(const TechDetNPP& t);
RunningShare PlantRunningShare(const TechDetZ2IZ& t);

// The two balances of a case, from its held figures.
EnergyBalance HeatBalanceOfCase(const CaseModel& m);
EnergyBalance ElectricityBalanceOfCase(const CaseModel& m);

// The warning of a heat put back within the balance.
void WarnHeatReset(MessageSink& p);

// Whether the case's plant takes its energy from the NPP beside it, so that
// the balances apply: both ticked, the plant co-located.
bool PlantDrawsOnNpp(const CaseModel& m);

// ---- the plant's heat as the user gave it ----
//
// Every check works the plant's heat out from the heat the user gave it and
// the figures the case keeps, never from its own last reset: an entry put
// back gives the heat given back, and a reset is the heat given only once a
// Store has filed it.

struct PlantHeatWeighed {
    float heat = 0;      // MWth a unit
    bool reset = false;  // the balance put it in place of the heat given
};

// The heat a unit of the plant may draw when the user gave it `given`: that
// heat where the NPP giving `heatForH2` a unit covers it, otherwise the whole
// MW the balance takes (BalancedDemandPerUnit); the heat given where no whole
// MW fits, which the estimate then refuses.
PlantHeatWeighed HeatTheBalanceTakes(const RunningShare& npp, const Decimal& heatForH2, const RunningShare& plant,
                                     float given);

// Whether the case's plant heat is weighed at all: not for a plant that
// draws nothing of the NPP (away from it, either one not ticked), nor
// beside an NPP that gives no heat at all (no units, or a thermal rating,
// capacity or availability factor of 0, as a new case's NPP before its
// figures are given) or while either one's technical details were not
// read: the estimate refuses those itself, and a default figure in place
// of the user's resets nothing.
bool PlantHeatWeighs(const CaseModel& m);

// The same on the case's figures; the heat given where it is not weighed.
PlantHeatWeighed PlantHeatTheBalanceTakes(const CaseModel& m, float given);

// The heat the user gave the case's plant: the one a reset no Store has
// filed replaced, while the case holds that reset; otherwise the heat held.
float PlantHeatGivenIn(const CaseModel& m, const AppState& st);

// The case's plant heat worked out again from the heat given, after an
// entry that moves the balance: with the warning when it becomes a reset the
// case did not hold. True when the heat held changed.
bool WeighPlantHeat(CaseModel& m, AppState& st, MessageSink& p);

// The heat the case holds is the heat given from now on: a Store filed it,
// the user gave it, or the case was read, stored or built anew.
void PlantHeatFiled(AppState& st);

}  // namespace ovix
