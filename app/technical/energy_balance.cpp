#include "technical/energy_balance.h"

#include "base/decimal_figures.h"
#include "base/numtext.h"
#include "model/facility.h"
#include "technical/heat_balance.h"
#include "technical/storable.h"
#include "technical/thermal_split.h"

namespace ovix {

namespace {

ShownValue shownFloat(int row, float v) { return ShownValue{row, v, ordinaryText(v)}; }

// The balance judges each cell by the decimal its capture stores, so a case
// read from a file balances as the same figures typed: a capacity factor of
// 90 % held as 0.9 in 4 bytes is 0.9, not 0.89999998.
Decimal figureAt(const FormColumn& c, int row) { return Decimal::held(c.value(row)); }
// The NPP's per cents are held as fractions, the Z2IZ's as per cents.
Decimal nppFraction(const FormColumn& c, int row) { return Decimal::held(c.value(row) * 0.01); }
Decimal z2izFraction(const FormColumn& c, int row) { return figureAt(c, row) * Decimal(0.01); }

}  // namespace

EnergyBalanceWrites CheckEnergyBalance(const EnergyBalanceForm& f, MessageSink& p) {
    EnergyBalanceWrites out;
    // The split works on the figures the Store keeps: an emptied thermal
    // rating or heat for hydrogen, which it refuses, is the one held.
    const float rated = f.heat ? f.heat->nppRated : static_cast<float>(f.npp.value(1));
    const float heatGiven = f.heat ? f.heat->nppHeatForH2 : static_cast<float>(f.npp.value(6));
    float heatForH2 = heatGiven;
    float maxElec = static_cast<float>(f.npp.value(3));
    // The efficiency shown stays unless the split derives it.
    float efficiency = static_cast<float>(f.npp.value(2) / 100);
    if (f.nppSelected) SplitReactorThermalPower(rated, heatForH2, maxElec, efficiency, p);
    // An emptied heat for hydrogen stays empty for its Store to refuse,
    // unless the split holds it to a rating below it.
    if (!f.npp.empty(6) || heatForH2 != heatGiven) out.npp.push_back(shownFloat(6, heatForH2));
    out.npp.push_back(shownFloat(3, maxElec));
    // Shown in per cent at 2 decimals; the exact value behind it divides back
    // into the very same fraction.
    out.npp.push_back(ShownValue{2, static_cast<double>(efficiency) * 100,
                                 ThermalEfficiencyText(rated, heatForH2, maxElec, efficiency)});

    const RunningShare npp =
        f.heat ? f.heat->npp : RunningShare{Decimal(f.nppUnits), nppFraction(f.npp, 5), nppFraction(f.npp, 4)};
    const RunningShare plant =
        f.heat ? f.heat->plant : RunningShare{Decimal(f.z2izUnits), z2izFraction(f.z2iz, 4), z2izFraction(f.z2iz, 3)};
    const Decimal processElec = figureAt(f.z2iz, 6);
    // Only a plant beside the NPP draws on it: one away from it buys its
    // energy elsewhere, and without a plant in the case (no location
    // chosen) nothing draws on it, so the grid may take all one unit makes,
    // as the screen fills it.
    const bool coLocated = f.location == kCoLocated;
    if (f.revenue.rows() > 1) {
        const Decimal toGrid = figureAt(f.revenue, 1);
        const Decimal limit =
            coLocated ? Decimal::of(maxElec) - (processElec + figureAt(f.z2iz, 7)) : Decimal::of(maxElec);
        if (exceeds(toGrid, limit) && storableAsFloat(limit.value()))
            out.revenue = shownFloat(1, static_cast<float>(limit.value()));
    }
    // A plant away from the NPP takes none of its energy: its process heat is
    // charged as energy it buys, and stays as given, and its electricity
    // comes from elsewhere whatever the NPP makes.
    const HeatWeighing h =
        f.heat ? *f.heat : HeatWeighing{npp, plant, rated, heatGiven, f.nppUnits != 0, f.z2iz.at(5), f.z2iz.value(5)};
    if (f.z2iz.rows() > 5) out.z2iz = PlantHeatOnForm(h, Decimal::of(heatForH2), coLocated, p);

    // Both balances are left alike where the heat is not weighed (an NPP of
    // no units, which the estimate refuses, says nothing of the grid), and
    // both weigh the running shares the Stores keep.
    if (coLocated && h.weighs && !BalanceOf(npp, Decimal::of(maxElec), plant, processElec).holds())
        p.message("Maximum electricity available from all units of NPP is less than\r"
                  "maximum electricity required by all units of hydrogen generation plant\r"
                  "It will be considered that balance electricity is obtained from commercial grid.",
                  MsgIcon::Information, "Information message");
    return out;
}

std::optional<ShownValue> PlantHeatOnForm(const HeatWeighing& h, const Decimal& heatForH2, bool coLocated,
                                          MessageSink& p) {
    const float given = static_cast<float>(h.given.value);
    const PlantHeatWeighed w =
        coLocated && h.weighs ? HeatTheBalanceTakes(h.npp, heatForH2, h.plant, given) : PlantHeatWeighed{given, false};
    // A reset is announced when it is news; the heat given comes back
    // without a word once the entry that lowered the balance is put right.
    if (static_cast<float>(h.shown) == w.heat) return std::nullopt;
    if (!w.reset) return ShownValue{5, h.given.value, h.given.text};
    WarnHeatReset(p);
    return ShownValue{5, w.heat, ordinaryText(w.heat)};
}

}  // namespace ovix
