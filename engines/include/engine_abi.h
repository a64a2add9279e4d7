#pragma once
// The one boundary between the program and the four levelised-cost engines.
//
// Each engine library (lib<name>.so in the program folder) exports three C
// routines: the engine, named like the library, <name>_refusal, which tells
// why the engine's last call computed nothing, and <name>_trace_fault, which
// names the trace file that call could not write and why (a library built
// before it lacks the last one; its traces then fail unseen). Every argument
// of an engine is passed by reference: the address of a 4-byte integer, of a
// 4-byte real, or of the first element of an array of them (arrays are
// numbered from 1 by the engines, element 1 first). The caller owns all
// storage; the engines return nothing and write only their result array
// (levnuc also stores 1 into its IDCMethod argument).
//
// The program side loads a library with dlopen(<program folder>/lib<name>.so),
// looks its routines up with dlsym(<name>), dlsym(<name>_refusal) and
// dlsym(<name>_trace_fault) and calls them through the matching function
// pointer types below, the engine most conveniently with
// callLevnuc/callH2Engine.

#include <cstdint>

#if defined(__GNUC__)
#define OVIX_ENGINE_EXPORT __attribute__((visibility("default")))
#else
#define OVIX_ENGINE_EXPORT
#endif

namespace ovix::engine {

inline constexpr const char* kLevnucSymbol = "levnuc";
inline constexpr const char* kLevgenSymbol = "levgen";
inline constexpr const char* kLevstoSymbol = "levsto";
inline constexpr const char* kLevtrnSymbol = "levtrn";

// The refusal routine of each library.
inline constexpr const char* kLevnucRefusalSymbol = "levnuc_refusal";
inline constexpr const char* kLevgenRefusalSymbol = "levgen_refusal";
inline constexpr const char* kLevstoRefusalSymbol = "levsto_refusal";
inline constexpr const char* kLevtrnRefusalSymbol = "levtrn_refusal";

// The trace fault routine of each library.
inline constexpr const char* kLevnucTraceFaultSymbol = "levnuc_trace_fault";
inline constexpr const char* kLevgenTraceFaultSymbol = "levgen_trace_fault";
inline constexpr const char* kLevstoTraceFaultSymbol = "levsto_trace_fault";
inline constexpr const char* kLevtrnTraceFaultSymbol = "levtrn_trace_fault";

inline constexpr const char* kLevnucLibrary = "liblevnuc.so";
inline constexpr const char* kLevgenLibrary = "liblevgen.so";
inline constexpr const char* kLevstoLibrary = "liblevsto.so";
inline constexpr const char* kLevtrnLibrary = "liblevtrn.so";

inline constexpr int kNppResultCount = 16;    // elements of CostResults
inline constexpr int kH2ResultCount = 15;     // elements of H2CostResults
inline constexpr int kNppCostPerKwhRead = 14;  // elements of NppCostPerKwh the hydrogen engines read
inline constexpr int kNppCostPerKwhPassed = 20;  // elements the program passes

// Limits of the engines' working storage; a call beyond them returns zeros.
inline constexpr int32_t kMaxConstructionYears = 20;
inline constexpr int32_t kMaxYears = 200;  // yearly series, depreciation and repayment periods
inline constexpr int32_t kMaxItems = 10;   // consumables, fuel types

}  // namespace ovix::engine

extern "C" {

// levnuc: the NPP engine, 49 arguments.
using LevnucFn = void (*)(
    const float* ThermalOutput, const float* HeatShareH2, const float* ThermalEff, const float* AvailFactor,
    const int32_t* PeriodYears /*7*/, const float* FinanceRates /*5*/, const int32_t* LoanRepayYears,
    const float* TotalCC_NPP, const float* CostFracByYear, const float* CostFracByYearElec, int32_t* IDCMethod,
    const int32_t* NConsum, const float* ConsumInitQty, const float* ConsumAdvPeriod, const float* ConsumRate,
    const float* ConsumAnnualFeed, const float* OMCost, const float* RefurbCost, const float* OMElecCost,
    const float* RefurbElecCost, const float* DecomCost, const float* DecomElecCost, const int32_t* NFuelTypes,
    const int32_t* FuelStartYr, const int32_t* FuelEndYr, const float* TotalInitialLoad,
    const float* TotalAnnualFeed, const float* CostPurchKg, const float* CostConvKg, const float* CostEnrKg,
    const float* CostFabKg, const float* FuelLeadTimePurch, const float* FuelLeadTimeConv,
    const float* FuelLeadTimeEnr, const float* FuelLeadTimeFab, const int32_t* BackEndCode,
    const float* SpentFuelTransCharge, const float* WasteDisposalCharge, const float* ReprocessCharge,
    const float* RecoveredUValue, const float* RecoveredPuValue, const float* RecoveredThValue,
    const float* BackEndMaterial1, const float* BackEndMaterial2, const float* BackEndMaterial3,
    const float* BackEndMaterial4, const float* BackEndMaterial5, const float* BackEndMaterial6,
    float* CostResults /*16*/);

// levgen, levsto, levtrn: the hydrogen engines, 20 arguments each.
using LevH2Fn = void (*)(
    const float* NppCostPerKwh /*14 read*/, const float* Z2IZLocationCode, const float* H2AnnualOutput,
    const int32_t* H2PeriodYears /*5*/, const float* H2FinanceRates /*5*/, const int32_t* LoanRepayYears,
    const float* CapitalCost, const float* CostFracByYear, const int32_t* IDCMethod, const float* HeatFromNpp,
    const float* ElecFromNpp, const int32_t* NConsum, const float* ConsumInitQty, const float* ConsumAdvPeriod,
    const float* ConsumRate, const float* ConsumAnnualFeed, const float* OMCost, const float* RefurbCost,
    const float* DecomCost, float* H2CostResults /*15*/);
using LevgenFn = LevH2Fn;
using LevstoFn = LevH2Fn;
using LevtrnFn = LevH2Fn;

// <name>_refusal: why the last call of the library's engine in the calling
// thread computed nothing (its results were then all set to 0), as a
// NUL-terminated text owned by the library; "" when that call computed its
// results or no call was made. The text stays valid until the engine is
// called again in the same thread.
using EngineRefusalFn = const char* (*)();

// <name>_trace_fault: the name of the trace file that the last call of the
// library's engine in the calling thread could not write (the results of the
// call stand all the same), followed by a line feed and why, for the user
// ("\"FromKalkyonH2S.txt\" is not a regular file."), as a NUL-terminated
// text owned by the library; "" when that call wrote its trace or no call
// was made. A library built before the reason was added gives the name
// alone. Valid as the refusal's text is.
using EngineTraceFaultFn = const char* (*)();

}  // extern "C"

namespace ovix::engine {

// The argument block of levnuc, one pointer per argument in call order.
struct NppEngineArgs {
    const float* ThermalOutput;
    const float* HeatShareH2;
    const float* ThermalEff;
    const float* AvailFactor;
    const int32_t* PeriodYears;
    const float* FinanceRates;
    const int32_t* LoanRepayYears;
    const float* TotalCC_NPP;
    const float* CostFracByYear;
    const float* CostFracByYearElec;
    int32_t* IDCMethod;
    const int32_t* NConsum;
    const float* ConsumInitQty;
    const float* ConsumAdvPeriod;
    const float* ConsumRate;
    const float* ConsumAnnualFeed;
    const float* OMCost;
    const float* RefurbCost;
    const float* OMElecCost;
    const float* RefurbElecCost;
    const float* DecomCost;
    const float* DecomElecCost;
    const int32_t* NFuelTypes;
    const int32_t* FuelStartYr;
    const int32_t* FuelEndYr;
    const float* TotalInitialLoad;
    const float* TotalAnnualFeed;
    const float* CostPurchKg;
    const float* CostConvKg;
    const float* CostEnrKg;
    const float* CostFabKg;
    const float* FuelLeadTimePurch;
    const float* FuelLeadTimeConv;
    const float* FuelLeadTimeEnr;
    const float* FuelLeadTimeFab;
    const int32_t* BackEndCode;
    const float* SpentFuelTransCharge;
    const float* WasteDisposalCharge;
    const float* ReprocessCharge;
    const float* RecoveredUValue;
    const float* RecoveredPuValue;
    const float* RecoveredThValue;
    const float* BackEndMaterial1;
    const float* BackEndMaterial2;
    const float* BackEndMaterial3;
    const float* BackEndMaterial4;
    const float* BackEndMaterial5;
    const float* BackEndMaterial6;
    float* CostResults;
};

// The argument block shared by levgen, levsto and levtrn.
struct H2EngineArgs {
    const float* NppCostPerKwh;
    const float* Z2IZLocationCode;
    const float* H2AnnualOutput;
    const int32_t* H2PeriodYears;
    const float* H2FinanceRates;
    const int32_t* LoanRepayYears;
    const float* CapitalCost;
    const float* CostFracByYear;
    const int32_t* IDCMethod;
    const float* HeatFromNpp;
    const float* ElecFromNpp;
    const int32_t* NConsum;
    const float* ConsumInitQty;
    const float* ConsumAdvPeriod;
    const float* ConsumRate;
    const float* ConsumAnnualFeed;
    const float* OMCost;
    const float* RefurbCost;
    const float* DecomCost;
    float* H2CostResults;
};

inline void callLevnuc(LevnucFn fn, const NppEngineArgs& a) {
    fn(a.ThermalOutput, a.HeatShareH2, a.ThermalEff, a.AvailFactor, a.PeriodYears, a.FinanceRates,
       a.LoanRepayYears, a.TotalCC_NPP, a.CostFracByYear, a.CostFracByYearElec, a.IDCMethod, a.NConsum,
       a.ConsumInitQty, a.ConsumAdvPeriod, a.ConsumRate, a.ConsumAnnualFeed, a.OMCost, a.RefurbCost,
       a.OMElecCost, a.RefurbElecCost, a.DecomCost, a.DecomElecCost, a.NFuelTypes, a.FuelStartYr, a.FuelEndYr,
       a.TotalInitialLoad, a.TotalAnnualFeed, a.CostPurchKg, a.CostConvKg, a.CostEnrKg, a.CostFabKg,
       a.FuelLeadTimePurch, a.FuelLeadTimeConv, a.FuelLeadTimeEnr, a.FuelLeadTimeFab, a.BackEndCode,
       a.SpentFuelTransCharge, a.WasteDisposalCharge, a.ReprocessCharge, a.RecoveredUValue,
       a.RecoveredPuValue, a.RecoveredThValue, a.BackEndMaterial1, a.BackEndMaterial2, a.BackEndMaterial3,
       a.BackEndMaterial4, a.BackEndMaterial5, a.BackEndMaterial6, a.CostResults);
}

inline void callH2Engine(LevH2Fn fn, const H2EngineArgs& a) {
    fn(a.NppCostPerKwh, a.Z2IZLocationCode, a.H2AnnualOutput, a.H2PeriodYears, a.H2FinanceRates,
       a.LoanRepayYears, a.CapitalCost, a.CostFracByYear, a.IDCMethod, a.HeatFromNpp, a.ElecFromNpp, a.NConsum,
       a.ConsumInitQty, a.ConsumAdvPeriod, a.ConsumRate, a.ConsumAnnualFeed, a.OMCost, a.RefurbCost,
       a.DecomCost, a.H2CostResults);
}

}  // namespace ovix::engine
