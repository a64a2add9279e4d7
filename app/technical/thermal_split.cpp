#include "technical/thermal_split.h"

#include <algorithm>

#include "base/decimal_figures.h"
#include "base/entry_rules.h"
#include "base/numtext.h"
#include "base/year_span.h"
#include "technical/storable.h"

namespace ovix {

bool SplitReactorThermalPower(float ratedPower, float& heatForH2, float& elecRating, float& efficiency,
                              MessageSink& p) {
    if (heatForH2 > ratedPower) heatForH2 = ratedPower;
    if (ratedPower > heatForH2) {
        // The exact quotient of the figures as typed is held: a rating
        // divided back out of a rounded efficiency would not be the rating
        // typed (500 MWe of 2850 MWth at 17.54 % is 499.89).
        const double kept = HeldThermalEfficiency(ratedPower, heatForH2, elecRating);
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

double HeldThermalEfficiency(float ratedPower, float heatForH2, float elecRating) {
    const Decimal left = HeatLeftForElectricity(ratedPower, heatForH2);
    const double quotient = ThermalEfficiencyOf(left.value(), elecRating);
    // The heat left typed as the rating is held in the same 4-byte figure as
    // the heat left itself, whose decimal may lie a little above it: that
    // rating takes all the heat left, not a hair more.
    const auto leftHeld = left.heldFigure();
    if (static_cast<float>(quotient) > 1.0f && leftHeld && *leftHeld == elecRating) return 1.0;
    return quotient;
}

std::string ThermalEfficiencyText(float ratedPower, float heatForH2, float elecRating, float efficiency) {
    const Decimal left = Decimal::of(ratedPower) - Decimal::of(heatForH2);
    if (left.value() > 0 && static_cast<float>(ThermalEfficiencyOf(left.value(), elecRating)) == efficiency) {
        // Rounded from 15 digits, so the halves of the decimals stay halves.
        return ordinaryText(roundHalfEven((Decimal(100) * Decimal::of(elecRating) / left).value(), 2));
    }
    return ordinaryText(roundPercent(efficiency, 2));
}

Decimal HeatLeftForElectricity(float ratedPower, float heatForH2) {
    return Decimal::of(ratedPower) - Decimal::of(std::min(heatForH2, ratedPower));
}

namespace {

// Why: the rating, the heat left and what it is left of. The rating is
// judged as the split holds it, by the efficiency the estimate is given (at
// most 100 %); a rating that is refused is held above the heat left, so it
// is typed above it too.
std::optional<std::string> beyondHeatLeft(float ratedPower, float heatForH2, const Decimal& elecRating) {
    const Decimal left = HeatLeftForElectricity(ratedPower, heatForH2);
    // A rating no 4-byte field holds is the field's to refuse.
    const std::optional<float> held = elecRating.heldFigure();
    if (!(left.value() > 0) || !held) return std::nullopt;
    if (!(static_cast<float>(HeldThermalEfficiency(ratedPower, heatForH2, *held)) > 1.0f)) return std::nullopt;
    // Each figure quoted as the decimal it stands for, so the two the heat
    // left is worked out of give it (642.80505 less 162.735 is 480.07005,
    // where their 7 digits 642.8051 would not).
    return "An electricity rating of " + ordinaryText(elecRating.value()) + " MWe/unit is more than the " +
           ordinaryText(left.value()) + " MWth/unit a unit leaves for electricity (its thermal rating of " +
           ordinaryText(Decimal::of(ratedPower).value()) + " MWth/unit less " +
           ordinaryText(Decimal::of(std::min(heatForH2, ratedPower)).value()) +
           " MWth/unit of heat for the H2 plant): it would take a thermal efficiency above 100 %.";
}

std::string atMostText(float ratedPower, float heatForH2) {
    return ordinaryText(HeatLeftForElectricity(ratedPower, heatForH2).value()) + " MWe/unit";
}

}  // namespace

std::optional<std::string> ElectricityRatingRefusal(float ratedPower, float heatForH2, const Decimal& elecRating) {
    const auto why = beyondHeatLeft(ratedPower, heatForH2, elecRating);
    if (!why) return std::nullopt;
    return withPreviousValueKept(*why + "\r\rPlease enter an electricity rating of at most " +
                                 atMostText(ratedPower, heatForH2) +
                                 ", or first raise the thermal rating or lower the heat for the H2 plant.");
}

std::optional<std::string> ElectricityBeyondHeatLeft(const TechDetNPP& t) {
    const auto why = beyondHeatLeft(t.ThermalPower, t.HeatForH2, Decimal::of(t.MaxElecGen));
    if (!why) return std::nullopt;
    return *why + "\r\rPlease lower the electricity rating to at most " + atMostText(t.ThermalPower, t.HeatForH2) +
           ", or raise the thermal rating or lower the heat for the H2 plant.";
}

std::optional<std::string> ElectricityBeyondHeatLeftNotice(const TechDetNPP& t) {
    const auto why = ElectricityBeyondHeatLeft(t);
    if (!why) return std::nullopt;
    return *why + "\rUntil then the case can be neither stored nor estimated.";
}

bool HoldHeatForH2ToRating(TechDetNPP& t, MessageSink& p) {
    if (t.ThermalPower >= t.HeatForH2) return false;
    p.message("Heat for H2 plant is more than\rtotal thermal rating of the plant.\r\r\r"
              "Heat for H2 plant will be reset to\rtotal thermal rating of the plant",
              MsgIcon::Information);
    t.HeatForH2 = t.ThermalPower;
    return true;
}

namespace {

constexpr const char* kElecShareCaption = "Capital cost fraction for electricity generating infrastructure (%)";

// Whether the NPP's thermal rating leaves no heat for electricity, whatever
// its electricity rating: a thermal rating of 0, or heat for hydrogen that
// takes all of it. The split then holds any rating at 0, so no rating given
// makes electricity until heat is left for it.
bool noHeatLeft(const TechDetNPP& t) { return !(HeatLeftForElectricity(t.ThermalPower, t.HeatForH2).value() > 0); }

// Why an NPP makes no electricity: no heat left for it (a thermal rating of
// 0, or the heat for hydrogen taking all of it), or else a rating of 0.
std::string noElectricityWhy(const TechDetNPP& t) {
    if (!noHeatLeft(t)) return "its electricity rating is 0 MWe/unit";
    const std::string rating = ordinaryText(Decimal::of(t.ThermalPower).value()) + " MWth/unit";
    if (!(t.ThermalPower > 0)) return "its thermal rating is " + rating + ", which leaves no heat for electricity";
    return "its thermal rating of " + rating + " leaves no heat for electricity beside " +
           ordinaryText(Decimal::of(std::min(t.HeatForH2, t.ThermalPower)).value()) +
           " MWth/unit of heat for the H2 plant";
}

// What to change first so that the NPP makes electricity, for the cause
// noElectricityWhy names, each figure as the main page's NPP grid and the
// technical details screen label it.
std::string makeElectricityFirst(const TechDetNPP& t) {
    if (!noHeatLeft(t))
        return "Please first give the NPP its electricity rating: \"Electricity rating (MWe/unit)\" in the NPP grid "
               "of the main page, or \"Maximum Electricity generation (MWe/unit)\" on the technical details screen.";
    if (!(t.ThermalPower > 0))
        return "Please first give the NPP its thermal rating, then its electricity rating: \"Thermal rating "
               "(MWth/unit)\" and \"Electricity rating (MWe/unit)\" in the NPP grid of the main page, or \"Rated "
               "Thermal Power (MWth/unit)\" and \"Maximum Electricity generation (MWe/unit)\" on the technical "
               "details screen.";
    return "Please first leave the NPP heat for electricity, then give it its electricity rating: lower its \"Heat "
           "for H2 plant (MWth/unit)\" below its \"Thermal rating (MWth/unit)\" (or raise the rating) in the NPP "
           "grid of the main page, or its \"Thermal Power for H2 gen. (MWth/unit)\" below its \"Rated Thermal "
           "Power (MWth/unit)\" on the technical details screen.";
}

std::string noElectricityInfrastructure(const TechDetNPP& t) {
    return "The NPP makes no electricity (" + noElectricityWhy(t) +
           "), so no part of its capital cost is for electricity generating infrastructure";
}

}  // namespace

bool SplitNppHeatForElectricity(CaseModel& m, float elecRating, MessageSink& p) {
    TechDetNPP& t = m.techNPP;
    if (SplitReactorThermalPower(t.ThermalPower, t.HeatForH2, elecRating, t.ThermalEff, p)) t.MaxElecGen = elecRating;
    // Without electricity the plant has no electricity infrastructure to pay for.
    if (t.MaxElecGen > 0) t.Applications[kElec] = 1;
    if (t.MaxElecGen != 0) return false;
    t.Applications[kElec] = 0;
    float& share = m[Facility::NPP].cap.CapCostPctUtil[kElec];
    if (share <= 0) return false;
    // The share goes with the electricity; said, as it is the user's figure.
    p.message(noElectricityInfrastructure(t) + ": its \"" + kElecShareCaption + "\" of " + ordinaryText(share) +
                  " in the NPP grid of the main page is set to 0.",
              MsgIcon::Warning, "Warning message");
    share = 0;
    return true;
}

bool NppMakesElectricity(const TechDetNPP& t) {
    TechDetNPP split = t;
    SplitQuietly(split);
    return split.MaxElecGen != 0;
}

std::optional<std::string> ElectricityShareRefusal(const TechDetNPP& t, double share, const std::string& what) {
    const std::optional<float> held = asFiniteFloat(share);
    if (!held || !(*held > 0) || NppMakesElectricity(t)) return std::nullopt;
    return withPreviousValueKept(noElectricityInfrastructure(t) + ": " + what + " cannot be " +
                                 ordinaryText(Decimal::held(share).value()) + ".\r\r" +
                                 makeElectricityFirst(t));
}

}  // namespace ovix
