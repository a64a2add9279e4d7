/*
 * Turns a run's results into cost parts, totals and wedge angles for pies. Each calculation sets
 * the pie geometry, copies the parts into slots numbered from 1, adds them up and scales each part
 * to its share of a circle. The hydrogen, electricity and heat views keep their own parts and
 * angles but share the geometry and PieTotal, which therefore describe the view calculated last.
 */
#include "calc/cost_breakup.h"

namespace ovix {
namespace {

// The radius is nine tenths of half the height, so a 2400 by 2400 picture gets radius 1080 around
// the centre (1200, 1200).
void setGeometry(CostBreakupState& s, PictureSize picture) {
    s.PieRadius = 0.9 * picture.height / 2;
    s.PieCentreX = static_cast<float>(picture.width / 2);
    s.PieCentreY = static_cast<float>(picture.height / 2);
}

void clearGeometry(CostBreakupState& s) {
    s.PieRadius = 0;
    s.PieCentreX = 0;
    s.PieCentreY = 0;
    s.PieTotal = 0;
}

// Parts of one hydrogen facility in part order; O&M carries refurbishment.
// Sums are 4-byte, as the results are.
void fillParts(CostBreakupState& s, int code, const H2CostParts& p, bool withFuel) {
    s.CostBreakup(code, 1) = valueOr0(p.Debt);
    s.CostBreakup(code, 2) = valueOr0(p.Equity);
    s.CostBreakup(code, 3) = valueOr0(p.OM) + valueOr0(p.Refurb);
    s.CostBreakup(code, 4) = valueOr0(p.Consum);
    s.CostBreakup(code, 5) = valueOr0(p.Decom);
    // Without fuel, slot 6 keeps the 0 the caller wrote before filling.
    if (withFuel) s.CostBreakup(code, 6) = valueOr0(p.Fuel);
}

void fillEnergyParts(Table<float, 10>& part, const EnergyCostParts& e) {
    part[1] = e.Debt;
    part[2] = e.Equity;
    part[3] = e.OM + e.Refurb;
    part[4] = e.Consum;
    part[5] = e.Decom;
    part[6] = e.Fuel;
}

// A part that is the whole total takes the whole circle; there is no
// special angle here as there is for a facility.
void energyAngles(const Table<float, 10>& part, Table<double, 10>& angle, float& total) {
    total = 0;
    for (int j = 1; j <= kPartCount; ++j) total += part[j];
    angle[0] = kStartAngle;
    // Each angle is the wedge's own width, not a running end position: parts 1 and 3 of a total of
    // 4 get a quarter and three quarters of kFullCircle. A zero total gives every wedge the start
    // angle instead of dividing by zero.
    for (int j = 1; j <= kPartCount; ++j)
        angle[j] = total != 0 ? kFullCircle * static_cast<double>(part[j]) / static_cast<double>(total)
                              : angle[0];
}

void calcEnergy(const EnergyCostParts& e, Table<float, 10>& part, Table<double, 10>& angle,
                CostBreakupState& s, PictureSize picture) {
    setGeometry(s, picture);
    fillEnergyParts(part, e);
    energyAngles(part, angle, s.PieTotal);
}

}  // namespace

void CalcH2CostBreakup(const CaseModel& m, CostBreakupState& s, PictureSize picture) {
    setGeometry(s, picture);
    // Zeroed first because unselected facilities are skipped below and would otherwise keep the
    // parts of an earlier run.
    for (int k = 1; k <= kFacilityCount; ++k)
        for (int j = 1; j <= kPartCount; ++j) s.CostBreakup(k, j) = 0;

    const RunResults& r = m.results;
    if (m.selected(Facility::NPP)) fillParts(s, 1, r.H2CostNPP, true);
    if (m.selected(Facility::Z2IZ)) fillParts(s, 2, r.H2CostZ2IZ, false);
    if (m.selected(Facility::H2T)) fillParts(s, 3, r.H2CostH2T, false);
    if (m.selected(Facility::H2S)) fillParts(s, 4, r.H2CostH2S, false);

    s.PieTotal = 0;
    s.FacilityCount = kFacilityCount;
    s.ComponentCount[1] = kPartCount;
    for (int k = 2; k <= kFacilityCount; ++k) s.ComponentCount[k] = kPartCount - 1;

    for (int k = 1; k <= kFacilityCount; ++k) {
        float cost = 0;
        for (int j = 1; j <= s.ComponentCount[k]; ++j) cost += s.CostBreakup(k, j);
        s.FacilityCost[k] = cost;
        s.PieTotal += cost;
    }

    s.FacilityAngle[0] = kStartAngle;
    for (int k = 1; k <= kFacilityCount; ++k) {
        const float cost = s.FacilityCost[k];
        // Tested first because a zero cost also equals a zero total and would get the
        // whole-facility angle. The exact comparison below holds for a lone facility, since adding
        // zeros leaves its 4-byte sum unchanged.
        if (s.PieTotal == 0)
            s.FacilityAngle[k] = s.FacilityAngle[0];
        else if (cost == s.PieTotal)
            s.FacilityAngle[k] = kWholeFacilityAngle;
        else
            s.FacilityAngle[k] = kFullCircle * static_cast<double>(cost) / static_cast<double>(s.PieTotal);

        // Part wedges are scaled to their own facility's cost, so they fill a separate circle
        // rather than the facility's wedge.
        s.ComponentAngle(k, 0) = kStartAngle;
        for (int j = 1; j <= s.ComponentCount[k]; ++j)
            s.ComponentAngle(k, j) =
                cost != 0 ? kFullCircle * static_cast<double>(s.CostBreakup(k, j)) / static_cast<double>(cost)
                          : s.ComponentAngle(k, 0);
    }
}

void CalcElectricityCostBreakup(const CaseModel& m, CostBreakupState& s, PictureSize picture) {
    calcEnergy(m.results.ElecCost, s.ElecCostPart, s.ElecCostAngle, s, picture);
}

void CalcThermalCostBreakup(const CaseModel& m, CostBreakupState& s, PictureSize picture) {
    calcEnergy(m.results.ThermCost, s.ThermCostPart, s.ThermCostAngle, s, picture);
}

// The shared geometry and PieTotal go to 0 too, while the other views' parts and angles stay.
void ClearH2CostBreakup(CostBreakupState& s) {
    clearGeometry(s);
    s.CostBreakup.fill(0);
    s.FacilityCost.fill(0);
    s.FacilityCount = 0;
    s.ComponentCount.fill(0);
    s.FacilityAngle.fill(0);
    s.ComponentAngle.fill(0);
}

void ClearElectricityCostBreakup(CostBreakupState& s) {
    clearGeometry(s);
    s.ElecCostPart.fill(0);
    s.ElecCostAngle.fill(0);
}

void ClearThermalCostBreakup(CostBreakupState& s) {
    clearGeometry(s);
    s.ThermCostPart.fill(0);
    s.ThermCostAngle.fill(0);
}

}  // namespace ovix
