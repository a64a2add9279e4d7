#include "technical/thermal_split.h"

#include "base/decimal_figures.h"
#include "base/numtext.h"
#include "technical/storable.h"

namespace ovix {

bool SplitReactorThermalPower(float ratedPower, float& heatForH2, float& elecRating, float& efficiency,
                              MessageSink& p) {
    if (heatForH2 > ratedPower) heatForH2 = ratedPower;
    if (ratedPower > heatForH2) {
        // The exact quotient of the figures as typed is held: a rating
        // divided back out of a rounded efficiency would not be the rating
        // typed (500 MWe of 2850 MWth at 17.54 % is 499.89).
        const double kept = ThermalEfficiencyOf(figureValue(ratedPower) - figureValue(heatForH2), elecRating);
        if (!storableAsFloat(kept)) {
            p.message("Thermal efficiency cannot be derived from these ratings.\r\r"
                      "Please check the thermal and electricity ratings.",
                      MsgIcon::Information, "Invalid parameters");
            return false;
        }
        efficiency = static_cast<float>(kept);
        return true;
    }
    if (elecRating != 0)
        p.message("Thermal rating of plant is insufficient for electricity generation.\r\r"
                  "Electricity rating will be reset to '0'.",
                  MsgIcon::Information);
    elecRating = 0;
    efficiency = 0;
    return true;
}

void SplitQuietly(TechDetNPP& t) {
    QuietSink quiet;
    SplitReactorThermalPower(t.ThermalPower, t.HeatForH2, t.MaxElecGen, t.ThermalEff, quiet);
}

double ThermalEfficiencyOf(double heatLeft, float elecRating) { return figureValue(elecRating) / heatLeft; }

std::string ThermalEfficiencyText(float ratedPower, float heatForH2, float elecRating, float efficiency) {
    const Decimal left = Decimal::of(ratedPower) - Decimal::of(heatForH2);
    if (left.value() > 0 && static_cast<float>(ThermalEfficiencyOf(left.value(), elecRating)) == efficiency) {
        // Rounded from 15 digits, so the halves of the decimals stay halves.
        return ordinaryText(roundHalfEven((Decimal(100) * Decimal::of(elecRating) / left).value(), 2));
    }
    return ordinaryText(roundPercent(efficiency, 2));
}

bool HoldHeatForH2ToRating(TechDetNPP& t, MessageSink& p) {
    if (t.ThermalPower >= t.HeatForH2) return false;
    p.message("Heat for H2 plant is more than\rtotal thermal rating of the plant.\r\r\r"
              "Heat for H2 plant will be reset to\rtotal thermal rating of the plant",
              MsgIcon::Information);
    t.HeatForH2 = t.ThermalPower;
    return true;
}

bool SplitNppHeatForElectricity(CaseModel& m, float elecRating, MessageSink& p) {
    TechDetNPP& t = m.techNPP;
    if (SplitReactorThermalPower(t.ThermalPower, t.HeatForH2, elecRating, t.ThermalEff, p)) t.MaxElecGen = elecRating;
    // Without electricity the plant has no electricity infrastructure to pay for.
    if (t.MaxElecGen > 0) t.Applications[kElec] = 1;
    if (t.MaxElecGen != 0) return false;
    t.Applications[kElec] = 0;
    float& share = m[Facility::NPP].cap.CapCostPctUtil[kElec];
    if (share <= 0) return false;
    share = 0;
    return true;
}

}  // namespace ovix
