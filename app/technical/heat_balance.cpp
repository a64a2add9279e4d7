/*
 * Weighs what all units of the NPP give against what all units of the Z2IZ draw, each per-unit
 * figure multiplied by its facility's running share. WeighPlantHeat is the step that changes the
 * case: it recovers the heat first given, lets the balance lower it, and brings ProcessHeat and
 * the demands into line. PlantHeatAsGiven pairs the heat given with the lowered figure put in its
 * place, so a later weighing starts from the user's figure.
 */
#include "technical/heat_balance.h"

#include <cmath>

#include "base/numtext.h"
#include "model/facility.h"
#include "technical/energy_demand.h"
#include "technical/storable.h"

namespace ovix {

RunningShare NppRunningShare(const TechDetNPP& t) {
    return {Decimal(t.Units), Decimal::of(t.AvailFactor), Decimal::of(t.CapacityFactor)};
}

// The plant's factors are per cents and the NPP's are fractions, so only these are scaled: 90
// becomes 0.9.
RunningShare PlantRunningShare(const TechDetZ2IZ& t) {
    return {Decimal(t.Units), Decimal::of(t.AvailFactor) * Decimal(0.01), Decimal::of(t.CapacityFactor) * Decimal(0.01)};
}

EnergyBalance BalanceOf(const RunningShare& npp, const Decimal& givenPerUnit, const RunningShare& plant,
                        const Decimal& drawnPerUnit) {
    EnergyBalance b;
    b.plantShare = plant.share();
    b.given = npp.share() * givenPerUnit;
    b.drawn = b.plantShare * drawnPerUnit;
    return b;
}

std::optional<double> BalancedDemandPerUnit(const EnergyBalance& b) {
    const double share = b.plantShare.value();
    if (!(share > 0) || !std::isfinite(b.given.value())) return std::nullopt;
    // With 200 given and a share of 3, 66.67 rounds to 67; that draws 201, so 66 is returned.
    const double nearest = roundHalfEven(b.given.value() / share);
    // The nearest whole number may lie above the quotient (67.5 goes to
    // 68, 66.67 to 67); the one below it then lies below the quotient.
    for (double heat : {nearest, nearest - 1}) {
        if (heat < 0 || !std::isfinite(heat)) continue;
        if (!exceeds(b.plantShare * Decimal(heat), b.given)) return heat;
    }
    return std::nullopt;
}

EnergyBalance HeatBalanceOfCase(const CaseModel& m) {
    return BalanceOf(NppRunningShare(m.techNPP), Decimal::of(m.techNPP.HeatForH2), PlantRunningShare(m.techZ2IZ),
                     Decimal::of(m.techZ2IZ.HeatDemand));
}

EnergyBalance ElectricityBalanceOfCase(const CaseModel& m) {
    return BalanceOf(NppRunningShare(m.techNPP), Decimal::of(m.techNPP.MaxElecGen), PlantRunningShare(m.techZ2IZ),
                     Decimal::of(m.techZ2IZ.ElecDemand));
}

void WarnHeatReset(MessageSink& p) {
    p.message("Maximum thermal energy available from all units of NPP is less than\r"
              "maximum thermal energy required by all units of hydrogen generation plant\r"
              "Maximum thermal energy will be reset",
              MsgIcon::Critical, "Warning message");
}

bool PlantDrawsOnNpp(const CaseModel& m) {
    return m.selected(Facility::NPP) && m.selected(Facility::Z2IZ) && m.techZ2IZ.Location == kCoLocated;
}

PlantHeatWeighed HeatTheBalanceTakes(const RunningShare& npp, const Decimal& heatForH2, const RunningShare& plant,
                                     float given) {
    const EnergyBalance b = BalanceOf(npp, heatForH2, plant, Decimal::of(given));
    if (b.holds()) return {given, false};
    const std::optional<double> reset = BalancedDemandPerUnit(b);
    // With no usable whole figure, the given heat stands and no reset is reported.
    if (!reset || !storableAsFloat(*reset)) return {given, false};
    return {static_cast<float>(*reset), true};
}

bool PlantHeatWeighs(const CaseModel& m) {
    const TechDetNPP& t = m.techNPP;
    // An NPP that gives nothing would otherwise have the plant's heat reset to 0.
    const bool givesHeat = t.Units > 0 && t.ThermalPower > 0 && t.CapacityFactor > 0 && t.AvailFactor > 0;
    return PlantDrawsOnNpp(m) && givesHeat && !m.notRead.marked(Facility::NPP, CaseSection::TechDet) &&
           !m.notRead.marked(Facility::Z2IZ, CaseSection::TechDet);
}

PlantHeatWeighed PlantHeatTheBalanceTakes(const CaseModel& m, float given) {
    if (!PlantHeatWeighs(m)) return {given, false};
    return HeatTheBalanceTakes(NppRunningShare(m.techNPP), Decimal::of(m.techNPP.HeatForH2),
                               PlantRunningShare(m.techZ2IZ), given);
}

float PlantHeatGivenIn(const CaseModel& m, const AppState& st) {
    const std::optional<PlantHeatGiven>& g = st.PlantHeatAsGiven;
    // The record counts only while the case still holds the lowered figure; a different heat
    // entered since is itself the given one.
    return g && g->held == m.techZ2IZ.ProcessHeat ? g->given : m.techZ2IZ.ProcessHeat;
}

bool WeighPlantHeat(CaseModel& m, AppState& st, MessageSink& p) {
    const float given = PlantHeatGivenIn(m, st);
    const PlantHeatWeighed w = PlantHeatTheBalanceTakes(m, given);
    // If 80 is lowered to 66, the record keeps both; once the NPP can deliver 80 again, 80 returns
    // and the record is cleared.
    if (w.reset)
        st.PlantHeatAsGiven = PlantHeatGiven{given, w.heat};
    else
        st.PlantHeatAsGiven.reset();
    if (w.heat == m.techZ2IZ.ProcessHeat) return false;
    // Only a reset to a figure the case did not hold is news: an entry that
    // leaves the same reset in place says nothing again.
    if (w.reset) WarnHeatReset(p);
    m.techZ2IZ.ProcessHeat = w.heat;
    // HeatBalanceOfCase reads HeatDemand, not ProcessHeat, so without this it would weigh the old
    // heat.
    CalcEnergyDemandZ2IZ(m);
    return true;
}

void PlantHeatFiled(AppState& st) { st.PlantHeatAsGiven.reset(); }

}  // namespace ovix
