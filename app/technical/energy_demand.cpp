#include "technical/energy_demand.h"

#include <cmath>
#include <limits>
#include <optional>

#include "base/decimal_figures.h"
#include "base/numtext.h"
#include "technical/thermal_split.h"

namespace ovix {

namespace {

// Stores the values, each worked out from the decimals of its figures and
// held in its 4-byte field once, only when every one of them fits.
template <std::size_t N>
bool storeAll(float* const (&targets)[N], const Decimal (&values)[N]) {
    for (const Decimal& v : values)
        if (!v.heldFigure()) return false;
    for (std::size_t i = 0; i < N; ++i) *targets[i] = *values[i].heldFigure();
    return true;
}

// A power in kW as MW: the decimal of the kW figure over 1000, so 100.3 kW
// is 0.1003 MW, which a supply of that much covers.
Decimal megawatts(float kilowatts) { return Decimal::of(kilowatts) / Decimal(1000); }

// The heat a unit leaves for electricity, MWth.
Decimal heatLeft(const TechDetNPP& t) { return Decimal::of(t.ThermalPower) - Decimal::of(t.HeatForH2); }

// A decimal of no more digits than the text of a 4-byte figure has: what a
// file holds for an efficiency written as its 4-byte figure.
bool atMostNineDigits(double v) { return leadingNumber(significantText(v, 9)) == v; }

// The rating a 4-byte efficiency gives back over the heat left (above 0):
// the shortest decimal whose efficiency is the one held. An efficiency
// worked out from a typed rating is that rating's exact quotient in 4 bytes,
// which times the heat left falls a step either side of the rating about
// one time in four; this finds the rating typed but for a few in a
// thousand ratings of 7 digits, whose efficiency another rating shares or
// a shorter neighbour has too. Nothing when no decimal of up to 9 digits
// has it.
std::optional<float> ratingOfEfficiency(const Decimal& left, float efficiency) {
    const double v = (left * Decimal::of(efficiency)).value();
    for (int digits = 1; digits <= 9; ++digits) {
        const float rating = static_cast<float>(leadingNumber(significantText(v, digits)));
        if (static_cast<float>(ThermalEfficiencyOf(left.value(), rating)) == efficiency) return rating;
    }
    return std::nullopt;
}

// The rating an efficiency written to all the digits of its 8-byte quotient
// gives back: the shortest decimal whose quotient over the heat left it is.
// Two ratings of up to 9 digits differ by more than a millionth of a
// millionth, so only the rating it was worked out from agrees with it.
std::optional<float> ratingOfWrittenEfficiency(const Decimal& left, double written) {
    const double v = left.value() * written;
    for (int digits = 1; digits <= 9; ++digits) {
        const double rating = leadingNumber(significantText(v, digits));
        if (agrees(Decimal(rating) / left, Decimal(written))) return Decimal(rating).heldFigure();
    }
    return std::nullopt;
}

}  // namespace

bool CalcMaxElecGenNPP(TechDetNPP& t, std::optional<double> written) {
    // From the figures as typed: 2850 MWth at 33 % is 940.5 MWe, which the
    // binary neighbours of 0.33 would make 940.50006.
    const Decimal left = heatLeft(t);
    Decimal v = left * Decimal::of(t.ThermalEff);
    if (left.value() > 0 && v.heldFigure()) {
        std::optional<float> rating;
        if (written && !atMostNineDigits(*written)) rating = ratingOfWrittenEfficiency(left, *written);
        // A long text no rating of up to 9 digits gives (typed into the file
        // by hand) is read as the 4-byte efficiency it is.
        if (!rating) rating = ratingOfEfficiency(left, t.ThermalEff);
        if (rating) v = Decimal::of(*rating);
    }
    return storeAll({&t.MaxElecGen}, {v});
}

std::optional<double> EfficiencyCarryingRating(const TechDetNPP& t) {
    const Decimal left = heatLeft(t);
    if (!(left.value() > 0) || ratingOfEfficiency(left, t.ThermalEff) == t.MaxElecGen) return std::nullopt;
    double written = ThermalEfficiencyOf(left.value(), t.MaxElecGen);
    // Only the efficiency the rating gives is the rating's to carry.
    if (static_cast<float>(written) != t.ThermalEff) return std::nullopt;
    // A quotient that is a short decimal itself would be read as a 4-byte
    // figure's text: its 8-byte neighbour towards the efficiency held is
    // still that efficiency in 4 bytes and still agrees with the rating.
    if (atMostNineDigits(written)) {
        const double held = t.ThermalEff;
        written = std::nextafter(written, held != written ? held : std::numeric_limits<double>::infinity());
    }
    if (ratingOfWrittenEfficiency(left, written) != t.MaxElecGen) return std::nullopt;
    return written;
}

bool CalcAnnualProdZ2IZ(TechDetZ2IZ& t) {
    // The factors are held in per cent.
    const Decimal v = Decimal::of(t.CapacityFactor) * Decimal::of(t.RatedAnnualProd) * Decimal::of(t.AvailFactor) /
                      Decimal(10000);
    return storeAll({&t.AnnualProd}, {v});
}

bool CalcEnergyDemandZ2IZ(CaseModel& m) {
    TechDetZ2IZ& t = m.techZ2IZ;
    return storeAll({&t.HeatDemand, &t.ElecDemand},
                    {Decimal::of(t.ProcessHeat), Decimal::of(t.AddElec) + Decimal::of(t.ProcessElec)});
}

bool CalcEnergyDemandH2S(CaseModel& m) {
    TechDetH2S& t = m.techH2S;
    Decimal heat, elec;
    switch (t.StorageMethod) {
        case kCompressedGas: elec = megawatts(t.CompPower); break;
        case kLiquefaction: elec = megawatts(t.LiqPower); break;
        case kMetalHydrides: heat = megawatts(t.HydrideHeatPower); break;
        default: break;
    }
    return storeAll({&t.HeatDemand, &t.ElecDemand}, {heat, elec});
}

bool CalcEnergyDemandH2T(CaseModel& m) {
    TechDetH2T& t = m.techH2T;
    const Decimal elec = t.TransportType == kPipeline ? megawatts(t.CompPower) : Decimal();
    return storeAll({&t.HeatDemand, &t.ElecDemand}, {Decimal(), elec});
}

}  // namespace ovix
