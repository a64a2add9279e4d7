#pragma once
// Turns an O&M block estimate into the year-wise O&M table: for every
// operating year of the facility a refurbishment head (non-zero only in the
// refurbishment years), a routine head and, for the hydrogen facilities, the
// energy-use heads, with the year's total. The run reads only this table, so
// a block estimate has to be set out year by year before any run.
//
// Each routine checks first and writes nothing when it refuses: a schedule
// with more operating years than the table holds, or a cost that would not be
// a finite 4-byte value. It then says why through the message sink and returns
// false. NOMYears is never changed.

#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

// Head texts of the table (the files and screens keep them as they are).
inline constexpr const char* kHeadRefurbishment = "Refurbishment";
inline constexpr const char* kHeadRoutineOM = "Routine O&M";
inline constexpr const char* kHeadOtherOM = "Other O&M cost (Other than energy use)";
inline constexpr const char* kHeadOtherOMNoBlank = "Other O&M cost(Other than energy use)";
inline constexpr const char* kHeadOtherOMFuel = "Other O&M cost (Other than fuel cost)";
inline constexpr const char* kHeadThermalEnergy = "Th. energy cost";
inline constexpr const char* kHeadElectricity = "Electricity cost";
inline constexpr const char* kHeadCoolingWater = "Cooling water cost";
inline constexpr const char* kHeadEnergyConsumption = "Energy consumption cost";
inline constexpr const char* kHeadHydrideHeating = "Hydride heating cost";
inline constexpr const char* kHeadHydrideCooling = "Hydride cooling cost";
inline constexpr const char* kHeadElectricityCharges = "Electricity charges";
inline constexpr const char* kHeadFuel = "Fuel cost";
inline constexpr const char* kHeadDriverWages = "Driver's wages";

// The NPP: fractions of the whole plant's capital and of each utility's
// capital (routine, then refurbishment). Routine heads carry the capacity and
// availability factors, refurbishment heads do not; nothing is rounded.
bool CalcYearwiseOMNPP(CaseModel& m, MessageSink& p, double routine, double refurb, double routineElec,
                       double routineDesal, double routineDistHeat, double routineIndHeat, double refurbElec,
                       double refurbDesal, double refurbDistHeat, double refurbIndHeat);

// A hydrogen facility (Z2IZ, H2S or H2T): routine and refurbishment fractions
// of TotCapCost, rounded to 2 decimals, and the energy-use heads chosen by the
// facility's OMEnergyCalc, storage method or transport type. `energyCost` is
// the one typed energy amount used when OMEnergyCalc is not 1. For the NPP it
// does nothing and returns false.
bool CalcYearwiseOMH2(CaseModel& m, Facility f, MessageSink& p, double routine, double refurb, double energyCost);

inline bool CalcYearwiseOMH2GP(CaseModel& m, MessageSink& p, double routine, double refurb, double energyCost) {
    return CalcYearwiseOMH2(m, Facility::Z2IZ, p, routine, refurb, energyCost);
}
inline bool CalcYearwiseOMH2S(CaseModel& m, MessageSink& p, double routine, double refurb, double energyCost) {
    return CalcYearwiseOMH2(m, Facility::H2S, p, routine, refurb, energyCost);
}
inline bool CalcYearwiseOMH2T(CaseModel& m, MessageSink& p, double routine, double refurb, double energyCost) {
    return CalcYearwiseOMH2(m, Facility::H2T, p, routine, refurb, energyCost);
}

// The facility's block estimate as it stands in the case model, set out year
// by year (the NPP with its ten fractions, a hydrogen facility with its
// OMSpCost, RefurbSpCost and OMEnergyCost).
bool CalcYearwiseOMFromModel(CaseModel& m, Facility f, MessageSink& p);

}  // namespace ovix
