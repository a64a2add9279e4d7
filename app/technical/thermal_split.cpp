#include "technical/thermal_split.h"

#include "base/numtext.h"
#include "technical/storable.h"

namespace ovix {

void SplitReactorThermalPower(float ratedPower, float& heatForH2, float& elecRating, float& efficiency,
                              MessageSink& p) {
    if (heatForH2 > ratedPower) heatForH2 = ratedPower;
    if (ratedPower > heatForH2) {
        const double eff = static_cast<double>(elecRating) / (static_cast<double>(ratedPower) - heatForH2);
        const double kept = roundHalfEven(100.0 * eff, 2) / 100.0;
        if (!storableAsFloat(kept)) {
            p.message("Thermal efficiency cannot be derived from these ratings.\r\r"
                      "Please check the thermal and electricity ratings.",
                      MsgIcon::Information, "Invalid parameters");
            return;
        }
        efficiency = static_cast<float>(kept);
        return;
    }
    if (elecRating != 0)
        p.message("Thermal rating of plant is insufficient for electricity generation.\r\r"
                  "Electricity rating will be reset to '0'.",
                  MsgIcon::Information);
    elecRating = 0;
    efficiency = 0;
}

}  // namespace ovix
