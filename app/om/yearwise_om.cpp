/*
 * Fills the year-by-year O&M table from a block estimate. CalcYearwiseOMFromModel reads the stored
 * estimate and hands it to the NPP routine or to the one the hydrogen facilities share. Both work
 * in the same order: measure the operating span, compute and check every cost as a 4-byte value,
 * mark the refurbishment years, then write the same heads into every operating year. Only the
 * refurbishment head and the year's total change from one year to another. Because nothing is
 * written before the last check, a new check belongs above the writing loop.
 */
#include "om/yearwise_om.h"

#include <array>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "base/year_span.h"
#include "om/year_heads.h"

namespace ovix {

namespace {

constexpr const char* kRefusalTitle = "Invalid parameters";

// One energy-use head waiting to be written. The text is not owned and must outlive the table run,
// which the header's constants do; the cost stays a double until it has been checked to fit a
// float.
struct EnergyHead {
    const char* desc;
    double cost;
};

// Operating years 1..n of the facility that are refurbishment years (slot 0
// unused). A year listed twice is still one refurbishment; years outside the
// operation are ignored. NRefurb never exceeds the refurbishment table, and a
// count beyond it refers to no year.
std::vector<bool> refurbishmentYears(const TimeSchedule& ts, long long n) {
    // One slot more than n, so that an operating year is its own index.
    std::vector<bool> refurb(static_cast<std::size_t>(n) + 1, false);
    const int count = ts.NRefurb < ts.RefurbYears.last ? ts.NRefurb : ts.RefurbYears.last;
    for (int k = 1; k <= count; ++k) {
        // Calendar year to operating year, counted from 1: with StartOpYr 2030, a refurbishment in
        // 2045 gives 2045 - 2030 + 1 = 16. The subtraction is done in long long so that extreme
        // years cannot overflow an int.
        const long long y = static_cast<long long>(ts.RefurbYears[k]) - ts.StartOpYr + 1;
        if (y >= 1 && y <= n) refurb[static_cast<std::size_t>(y)] = true;
    }
    return refurb;
}

// Returns false in every case, so that a caller can report and refuse in one return statement.
bool refuseTooManyYears(MessageSink& p, Facility f, long long n) {
    p.message("The O&M cost of " + std::string(tag(f)) + " cannot be set out year by year:\r" +
                  "its schedule has" + signedText(n) + " operating years and the O&M table holds" +
                  signedText(kMaxOMYears) + ".",
              MsgIcon::Information, kRefusalTitle);
    return false;
}

bool refuseNotFinite(MessageSink& p, Facility f) {
    p.message("The O&M cost of " + std::string(tag(f)) + " cannot be set out year by year:\r" +
                  "a cost worked out from the values entered is too large.",
              MsgIcon::Information, kRefusalTitle);
    return false;
}

}  // namespace

// Works out five columns side by side, the whole plant and four utilities, each from its own
// fraction and its own capital. With a capital of 4.5E+09, a routine fraction of 0.02, a
// refurbishment fraction of 0.1 and factors of 0.9, an ordinary year costs 81000000 and a
// refurbishment year 81000000 + 450000000 = 531000000. The plant column is not the sum of the
// utilities.
bool CalcYearwiseOMNPP(CaseModel& m, MessageSink& p, double routine, double refurb, double routineElec,
                       double routineDesal, double routineDistHeat, double routineIndHeat, double refurbElec,
                       double refurbDesal, double refurbDistHeat, double refurbIndHeat) {
    const TimeSchedule& ts = m[Facility::NPP].ts;
    const long long n = yearSpan(ts.StartOpYr, ts.EndOpYr);
    // A schedule without operating years is no error: the table stays as it is and no message is
    // shown.
    if (n < 1) return true;
    if (n > kMaxOMYears) return refuseTooManyYears(p, Facility::NPP, n);

    OMCostData& om = m[Facility::NPP].om;
    const CapCostData& cap = m[Facility::NPP].cap;
    // Costs are worked out from the figures as typed, so 2 % of 4.5E+09 at a
    // factor of 0.9 is 81000000, not the 80999992 of their binary neighbours.
    const double factors = figureValue(m.techNPP.CapacityFactor) * figureValue(m.techNPP.AvailFactor);

    // Column 0 is the whole plant, columns 1..4 the utilities.
    const std::array<double, 5> routineFrac{figureValueOf(routine), figureValueOf(routineElec),
                                            figureValueOf(routineDesal), figureValueOf(routineDistHeat),
                                            figureValueOf(routineIndHeat)};
    const std::array<double, 5> refurbFrac{figureValueOf(refurb), figureValueOf(refurbElec), figureValueOf(refurbDesal),
                                           figureValueOf(refurbDistHeat), figureValueOf(refurbIndHeat)};
    const std::array<double, 5> capital{figureValue(cap.TotCapCost), figureValue(cap.CapCostUtil[kElec]),
                                        figureValue(cap.CapCostUtil[kDesal]), figureValue(cap.CapCostUtil[kDistHeat]),
                                        figureValue(cap.CapCostUtil[kIndHeat])};
    std::array<float, 5> routineCost{}, refurbCost{}, refurbYearTotal{};
    for (std::size_t c = 0; c < 5; ++c) {
        auto r = asFiniteFloat(routineFrac[c] * capital[c] * factors);
        auto f = asFiniteFloat(refurbFrac[c] * capital[c]);
        if (!r || !f) return refuseNotFinite(p, Facility::NPP);
        routineCost[c] = *r;
        refurbCost[c] = *f;
        // Two finite floats can still add up to more than a float holds, such as 3E+38 + 3E+38, so
        // the sum is taken in double and checked on its own.
        auto t = asFiniteFloat(static_cast<double>(*r) + *f);
        if (!t) return refuseNotFinite(p, Facility::NPP);
        refurbYearTotal[c] = *t;
    }

    // Column c must mean the same utility here as in the fraction and capital arrays above; a
    // change of order in one has to be made in all of them.
    std::array<YearHeadTable*, 5> heads{&om.OMHeadCost, &om.OMHeadCostUtil[kElec], &om.OMHeadCostUtil[kDesal],
                                        &om.OMHeadCostUtil[kDistHeat], &om.OMHeadCostUtil[kIndHeat]};
    std::array<YearTable*, 5> totals{&om.OMYearCost, &om.OMYearCostUtil[kElec], &om.OMYearCostUtil[kDesal],
                                     &om.OMYearCostUtil[kDistHeat], &om.OMYearCostUtil[kIndHeat]};
    const std::vector<bool> isRefurb = refurbishmentYears(ts, n);
    for (int y = 1; y <= n; ++y) {
        SetYearHeadCount(omHeadTables(om, true), y, 2);
        om.OMHeadDesc(y, 1) = kHeadRefurbishment;
        om.OMHeadDesc(y, 2) = kHeadRoutineOM;
        for (std::size_t c = 0; c < 5; ++c) {
            (*heads[c])(y, 1) = isRefurb[y] ? refurbCost[c] : 0.0f;
            (*heads[c])(y, 2) = routineCost[c];
            (*totals[c])[y] = isRefurb[y] ? refurbYearTotal[c] : routineCost[c];
        }
    }
    return true;
}

// Chooses the heads first, then checks the schedule and the costs, then writes. True does not
// prove that the table was filled: an unknown storage method or transport type and a schedule
// without operating years also return true, with no message.
bool CalcYearwiseOMH2(CaseModel& m, Facility f, MessageSink& p, double routine, double refurb, double energyCost) {
    if (f == Facility::NPP) return false;
    const TimeSchedule& ts = m[f].ts;
    OMCostData& om = m[f].om;
    const bool charges = om.OMEnergyCalc == 1;

    // Head 2's text and the energy heads by facility, storage method and
    // transport type. An unknown method or type writes nothing.
    const char* routineDesc = kHeadOtherOM;
    // The order of this list is the order in the table: entry i becomes head 3 + i.
    std::vector<EnergyHead> energy;
    switch (f) {
        case Facility::Z2IZ:
            if (charges)
                energy = {{kHeadThermalEnergy, om.ThermalCharge}, {kHeadElectricity, om.ElecCharge}};
            else
                energy = {{kHeadEnergyConsumption, energyCost}};
            break;
        case Facility::H2S: {
            const int method = m.techH2S.StorageMethod;
            if (method == kCompressedGas || method == kLiquefaction) {
                // The two methods share their energy heads and differ only in this text, by the
                // blank before the bracket.
                routineDesc = method == kCompressedGas ? kHeadOtherOM : kHeadOtherOMNoBlank;
                if (charges)
                    energy = {{kHeadThermalEnergy, om.ThermalCharge},
                              {kHeadElectricity, om.ElecCharge},
                              {kHeadCoolingWater, om.CoolingWaterCharge}};
                else
                    energy = {{kHeadEnergyConsumption, energyCost}};
            } else if (method == kMetalHydrides) {
                routineDesc = kHeadOtherOMNoBlank;
                if (charges)
                    energy = {{kHeadHydrideHeating, om.HydrideHeatCharge},
                              {kHeadHydrideCooling, om.HydrideCoolCharge}};
                else
                    energy = {{kHeadEnergyConsumption, energyCost}};
            } else {
                return true;
            }
            break;
        }
        case Facility::H2T: {
            const int type = m.techH2T.TransportType;
            if (type == kPipeline) {
                // A pipeline has one energy head in either mode; only the source of its amount
                // changes.
                energy = {{kHeadElectricityCharges, charges ? static_cast<double>(om.PumpElecCharge) : energyCost}};
            } else if (type == kVehicle) {
                routineDesc = kHeadOtherOMFuel;
                if (charges)
                    energy = {{kHeadFuel, om.VehicleFuelCost}, {kHeadDriverWages, om.DriverWagesCost}};
                else
                    energy = {{kHeadFuel, energyCost}};
            } else {
                return true;
            }
            break;
        }
        // Already turned away at the top; the case is here to complete the switch.
        case Facility::NPP: return false;
    }

    const long long n = yearSpan(ts.StartOpYr, ts.EndOpYr);
    if (n < 1) return true;
    if (n > kMaxOMYears) return refuseTooManyYears(p, f, n);

    // Every value is checked before the first is written, so a refusal leaves
    // the table as it was.
    // From the figures as typed, as for the NPP.
    const double capital = figureValue(m[f].cap.TotCapCost);
    // Rounded before it is narrowed to a float: 1000123 * 0.0123 = 12301.5129 becomes 12301.51.
    // Unlike the NPP's routine cost, it carries no capacity or availability factor.
    auto routineCost = asFiniteFloat(roundHalfEven(capital * figureValueOf(routine), 2));
    auto refurbCost = asFiniteFloat(roundHalfEven(capital * figureValueOf(refurb), 2));
    if (!routineCost || !refurbCost) return refuseNotFinite(p, f);
    std::vector<float> energyCosts;
    double energySum = 0.0;
    for (const auto& e : energy) {
        auto c = asFiniteFloat(e.cost);
        if (!c) return refuseNotFinite(p, f);
        energyCosts.push_back(*c);
        // Adds the narrowed value, not e.cost, so that the total agrees with the heads shown.
        energySum += *c;
    }
    // The year's total: head 2 + head 1 + the energy heads, from the stored values.
    auto plainTotal = asFiniteFloat(static_cast<double>(*routineCost) + 0.0 + energySum);
    // With routine 100, refurbishment 500 and energy heads of 30 and 20, an ordinary year totals
    // 150 and a refurbishment year 650.
    auto refurbTotal = asFiniteFloat(static_cast<double>(*routineCost) + *refurbCost + energySum);
    if (!plainTotal || !refurbTotal) return refuseNotFinite(p, f);

    const std::vector<bool> isRefurb = refurbishmentYears(ts, n);
    // Compressed gas with separate charges has 2 + 3 = 5 heads; with the single energy amount it
    // has 3.
    const int nHeads = 2 + static_cast<int>(energy.size());
    for (int y = 1; y <= n; ++y) {
        SetYearHeadCount(omHeadTables(om, false), y, nHeads);
        om.OMHeadDesc(y, 1) = kHeadRefurbishment;
        // The head is kept at zero in other years, so that a head number means the same in every
        // year.
        om.OMHeadCost(y, 1) = isRefurb[y] ? *refurbCost : 0.0f;
        om.OMHeadDesc(y, 2) = routineDesc;
        om.OMHeadCost(y, 2) = *routineCost;
        for (std::size_t i = 0; i < energy.size(); ++i) {
            om.OMHeadDesc(y, 3 + static_cast<int>(i)) = energy[i].desc;
            om.OMHeadCost(y, 3 + static_cast<int>(i)) = energyCosts[i];
        }
        om.OMYearCost[y] = isRefurb[y] ? *refurbTotal : *plainTotal;
    }
    return true;
}

// The estimate is passed on by value. The NPP call takes ten doubles in a row, routine before
// refurbishment and the plant before its utilities, so the compiler would not notice two of them
// swapped.
bool CalcYearwiseOMFromModel(CaseModel& m, Facility f, MessageSink& p) {
    const OMCostData& om = m[f].om;
    if (f == Facility::NPP)
        return CalcYearwiseOMNPP(m, p, om.OMSpCost, om.RefurbSpCost, om.OMSpCostUtil[kElec], om.OMSpCostUtil[kDesal],
                                 om.OMSpCostUtil[kDistHeat], om.OMSpCostUtil[kIndHeat], om.RefurbSpCostUtil[kElec],
                                 om.RefurbSpCostUtil[kDesal], om.RefurbSpCostUtil[kDistHeat],
                                 om.RefurbSpCostUtil[kIndHeat]);
    // OMEnergyCost is handed over in either mode and goes unused when OMEnergyCalc is 1.
    return CalcYearwiseOMH2(m, f, p, om.OMSpCost, om.RefurbSpCost, om.OMEnergyCost);
}

}  // namespace ovix
