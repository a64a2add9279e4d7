#include "technical/energy_balance.h"

#include "base/numtext.h"
#include "technical/storable.h"
#include "technical/thermal_split.h"

namespace ovix {

namespace {

ShownValue shownFloat(int row, float v) { return ShownValue{row, v, ordinaryText(v)}; }

}  // namespace

EnergyBalanceWrites CheckEnergyBalance(const EnergyBalanceForm& f, MessageSink& p) {
    EnergyBalanceWrites out;
    const float rated = static_cast<float>(f.npp.value(1));
    float heatForH2 = static_cast<float>(f.npp.value(6));
    float maxElec = static_cast<float>(f.npp.value(3));
    // The efficiency shown stays unless the split derives it.
    float efficiency = static_cast<float>(f.npp.value(2) / 100);
    const double nppCap = f.npp.value(4) / 100;
    const double nppAvail = f.npp.value(5) / 100;
    if (f.nppSelected) SplitReactorThermalPower(rated, heatForH2, maxElec, efficiency, p);
    out.npp.push_back(shownFloat(6, heatForH2));
    out.npp.push_back(shownFloat(3, maxElec));
    // Shown in per cent at 2 decimals; the exact value behind it divides back
    // into the very same fraction.
    out.npp.push_back(ShownValue{2, static_cast<double>(efficiency) * 100,
                                 ordinaryText(ShownThermalEfficiency(efficiency))});

    const double processElec = f.z2iz.value(6);
    const double addElec = f.z2iz.value(7);
    if (f.revenue.rows() > 1 && f.location) {
        const double toGrid = f.revenue.value(1);
        const double limit = *f.location == 0 ? maxElec - (processElec + addElec) : maxElec;
        if (toGrid > limit && storableAsFloat(limit)) out.revenue = shownFloat(1, static_cast<float>(limit));
    }

    const double heatOffered = f.nppUnits * nppAvail * nppCap * heatForH2;
    if (f.z2iz.rows() > 5) {
        const double z2Share = f.z2izUnits * (f.z2iz.value(4) / 100) * (f.z2iz.value(3) / 100);
        const double heatNeed = z2Share * f.z2iz.value(5);
        if (heatNeed > heatOffered) {
            p.message("Maximum thermal energy available from all units of NPP is less than\r"
                      "maximum thermal energy required by all units of hydrogen generation plant\r"
                      "Maximum thermal energy will be reset",
                      MsgIcon::Critical, "Warning message");
            // With entries that cannot be negative the share is above 0 here.
            if (z2Share > 0) {
                const double reset = roundHalfEven(heatOffered / z2Share);
                if (storableAsFloat(reset)) out.z2iz = ShownValue{5, reset, ordinaryText(reset)};
            }
        }
    }

    const double elecMade = f.nppUnits * nppAvail * nppCap * maxElec;
    const double elecNeed = f.z2izUnits * (f.z2iz.value(4) / 100) * (f.z2iz.value(3) / 100) * processElec;
    if (elecNeed > elecMade)
        p.message("Maximum electricity available from all units of NPP is less than\r"
                  "maximum electricity required by all units of hydrogen generation plant\r"
                  "It will be considered that balance electricity is obtained from commercial grid.",
                  MsgIcon::Information, "Information message");
    return out;
}

}  // namespace ovix
