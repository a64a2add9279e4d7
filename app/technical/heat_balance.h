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

// The two balances of a case, from its held figures: the NPP's factors are
// held as fractions, the plant's in per cent.
EnergyBalance HeatBalanceOfCase(const CaseModel& m);
EnergyBalance ElectricityBalanceOfCase(const CaseModel& m);

// The warning of a heat put back within the balance.
void WarnHeatReset(MessageSink& p);

// Whether the case's plant takes its energy from the NPP beside it, so that
// the balances apply: both ticked, the plant co-located.
bool PlantDrawsOnNpp(const CaseModel& m);

}  // namespace ovix
