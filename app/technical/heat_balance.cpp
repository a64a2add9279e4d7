#include "technical/heat_balance.h"

#include <cmath>

#include "base/numtext.h"
#include "model/facility.h"

namespace ovix {

namespace {

RunningShare nppShareOf(const TechDetNPP& t) {
    return {Decimal(t.Units), Decimal::of(t.AvailFactor), Decimal::of(t.CapacityFactor)};
}

RunningShare plantShareOf(const TechDetZ2IZ& t) {
    return {Decimal(t.Units), Decimal::of(t.AvailFactor) * Decimal(0.01), Decimal::of(t.CapacityFactor) * Decimal(0.01)};
}

}  // namespace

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
    return BalanceOf(nppShareOf(m.techNPP), Decimal::of(m.techNPP.HeatForH2), plantShareOf(m.techZ2IZ),
                     Decimal::of(m.techZ2IZ.HeatDemand));
}

EnergyBalance ElectricityBalanceOfCase(const CaseModel& m) {
    return BalanceOf(nppShareOf(m.techNPP), Decimal::of(m.techNPP.MaxElecGen), plantShareOf(m.techZ2IZ),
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

}  // namespace ovix
