// The NPP engine library: its exported routines.
#include <type_traits>

#include "engine_abi.h"
#include "nuclear/npp_engine.h"

// Passes a levelised-cost call for the nuclear plant across a C boundary to the C++ engine. The
// main routine packs its 49 pointers into one argument block and hands it on, so results come back
// through the caller's CostResults storage and IDCMethod stays writable. Two companion routines
// report why a call computed nothing and which trace file could not be written. Ask them after the
// engine call and in the same thread, before the next call replaces their text.
extern "C" OVIX_ENGINE_EXPORT void levnuc(
    const float* ThermalOutput, const float* HeatShareH2, const float* ThermalEff, const float* AvailFactor,
    const int32_t* PeriodYears, const float* FinanceRates, const int32_t* LoanRepayYears, const float* TotalCC_NPP,
    const float* CostFracByYear, const float* CostFracByYearElec, int32_t* IDCMethod, const int32_t* NConsum,
    const float* ConsumInitQty, const float* ConsumAdvPeriod, const float* ConsumRate, const float* ConsumAnnualFeed,
    const float* OMCost, const float* RefurbCost, const float* OMElecCost, const float* RefurbElecCost,
    const float* DecomCost, const float* DecomElecCost, const int32_t* NFuelTypes, const int32_t* FuelStartYr,
    const int32_t* FuelEndYr, const float* TotalInitialLoad, const float* TotalAnnualFeed, const float* CostPurchKg,
    const float* CostConvKg, const float* CostEnrKg, const float* CostFabKg, const float* FuelLeadTimePurch,
    const float* FuelLeadTimeConv, const float* FuelLeadTimeEnr, const float* FuelLeadTimeFab,
    const int32_t* BackEndCode, const float* SpentFuelTransCharge, const float* WasteDisposalCharge,
    const float* ReprocessCharge, const float* RecoveredUValue, const float* RecoveredPuValue,
    const float* RecoveredThValue, const float* BackEndMaterial1, const float* BackEndMaterial2,
    const float* BackEndMaterial3, const float* BackEndMaterial4, const float* BackEndMaterial5,
    const float* BackEndMaterial6, float* CostResults) {
    // The block is filled by position. Neighbouring arguments mostly share a pointer type, so
    // swapping two of them would still compile and silently feed the wrong figures to the engine.
    ovix::nuclear::runLevnuc(
        {ThermalOutput,     HeatShareH2,       ThermalEff,       AvailFactor,       PeriodYears,
         FinanceRates,      LoanRepayYears,    TotalCC_NPP,      CostFracByYear,    CostFracByYearElec,
         IDCMethod,         NConsum,           ConsumInitQty,    ConsumAdvPeriod,   ConsumRate,
         ConsumAnnualFeed,  OMCost,            RefurbCost,       OMElecCost,        RefurbElecCost,
         DecomCost,         DecomElecCost,     NFuelTypes,       FuelStartYr,       FuelEndYr,
         TotalInitialLoad,  TotalAnnualFeed,   CostPurchKg,      CostConvKg,        CostEnrKg,
         CostFabKg,         FuelLeadTimePurch, FuelLeadTimeConv, FuelLeadTimeEnr,   FuelLeadTimeFab,
         BackEndCode,       SpentFuelTransCharge, WasteDisposalCharge, ReprocessCharge, RecoveredUValue,
         RecoveredPuValue,  RecoveredThValue,  BackEndMaterial1, BackEndMaterial2,  BackEndMaterial3,
         BackEndMaterial4,  BackEndMaterial5,  BackEndMaterial6, CostResults});
}

// C linkage leaves the parameter types out of the symbol name, so dlsym would find a routine with
// a changed signature just the same. This check turns such a mismatch into a build error, though
// it cannot notice two swapped parameters of the same type.
static_assert(std::is_same_v<decltype(&levnuc), LevnucFn>, "levnuc must match the routine type the program calls");

extern "C" OVIX_ENGINE_EXPORT const char* levnuc_refusal() { return ovix::nuclear::lastRefusal(); }

static_assert(std::is_same_v<decltype(&levnuc_refusal), EngineRefusalFn>,
              "levnuc_refusal must match the routine type the program calls");

extern "C" OVIX_ENGINE_EXPORT const char* levnuc_trace_fault() { return ovix::nuclear::lastTraceFault(); }

static_assert(std::is_same_v<decltype(&levnuc_trace_fault), EngineTraceFaultFn>,
              "levnuc_trace_fault must match the routine type the program calls");
