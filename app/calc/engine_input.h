#pragma once
// Turns the case model into the arguments of each engine call.
//
// Everything the engines take that the case does not hold as it stands (the
// periods and rates as lists, the yearly O&M, refurbishment and
// decommissioning arrays, the consumable and fuel quantities of all units,
// the energy a facility takes from the NPP, the back-end code, the few
// products of case values) and the engines' raw results live in the input
// records below, one per call, never in the case. The only values a run
// leaves in the case are the write-backs of WriteBackEngineInput.
//
// A builder trusts its counts: run EngineInputRefusal first, which refuses
// every case whose counts would reach beyond the model's tables or the
// engines' limits, and every case in which an engine could compute nothing.

#include <cstdint>
#include <optional>
#include <string>

#include "engine_abi.h"
#include "model/case_model.h"
#include "model/consum_cost.h"
#include "model/fuel_cost.h"
#include "model/om_cost.h"
#include "base/table.h"

namespace ovix {

// The arrays every engine takes of its facility: the consumables as the
// engine is given them (the case's, or one zero item for a facility without
// any, as a count of 0 is nothing an engine takes), their quantities of all
// units (slots 1..5), and the yearly costs by engine year (slot 1 the
// facility's first year of operation).
struct FacilityEngineArrays {
    ConsumCostData EngConsum;
    Table<float, kMaxItems> EngConsumInitQty, EngConsumAnnualFeed;
    YearTable EngOMCost, EngRefurbCost, EngDecomCost;
};

struct NppEngineInput : FacilityEngineArrays {
    // Construction, operating, cooling, decommissioning, spent-fuel cooling
    // and waste cooling periods, then the depreciation period.
    Table<std::int32_t, 7> years;
    // Discount rate, borrowing interest, tax rate, equity share, return on equity.
    Table<float, 5> rates;
    float thermalOutput = 0;  // capacity factor x thermal power x units, MWth
    float heatShareH2 = 0;    // heat for hydrogen / thermal power
    float totalCapCost = 0;   // capital cost of all units
    // The option + 1. The engine stores 1 into it, so it is passed as this
    // copy and the case model keeps its own value.
    std::int32_t idcMethod = 0;
    // The electricity-generation parts of the yearly costs, all units.
    YearTable EngOMElecCost, EngRefurbElecCost, EngDecomElecCost;
    // Fuel of all units at the plant's capacity and availability, per type.
    FuelCostFEData::PerType EngFuelInitialLoad, EngFuelAnnualFeed;
    // The years of each fuel type within the operating period; the case
    // keeps the years it was given.
    FuelCostFEData::PerTypeInt EngFuelStartYr, EngFuelEndYr;
    std::int32_t EngBackEndOption = 0;  // 1 reprocessing, 2 direct disposal
    Table<float, 16> EngResultsNPP;     // the engine's results
};

struct H2EngineInput : FacilityEngineArrays {
    Facility facility = Facility::Z2IZ;
    // Construction, operating, cooling, decommissioning and depreciation periods.
    Table<std::int32_t, 5> years;
    // Discount rate, borrowing interest, equity share, return on equity, tax rate.
    Table<float, 5> rates;
    float locationCode = 0;  // 1 co-located, 2 away (the generation plant's)
    float h2Output = 0;      // kg a year of the generation plant, all units
    float capitalCost = 0;   // the generation plant's for all its units
    std::int32_t idcMethod = 0;
    // Heat and electricity taken from a co-located NPP, kWh a year.
    float HeatFromNPP = 0, ElecFromNPP = 0;
    Table<float, 15> EngResults;  // the engine's results
};

inline Facility facilityOf(const NppEngineInput&) { return Facility::NPP; }
inline Facility facilityOf(const H2EngineInput& in) { return in.facility; }

// The refusal of a facility's engine call before any engine runs, as a
// message naming the facility and the entry, or nothing when the call can
// be made: a rate or share out of its range (FinanceRangeProblem), whether
// typed or read from a file; a tax rate of 100 % or more (as entered or as a
// real rate); an NPP without thermal output, availability or operating
// years; a hydrogen facility without hydrogen output (the generation
// plant's) or operating years, the figure that leaves no output named with
// where it is set (NoOutputFigures); any other figure the screens would not
// take, or consumables whose cost cannot be carried over their advance
// periods (EntryLimitProblem); periods, schedule years, heads, consumables
// and fuel types beyond the model's tables or the engines' limits; an
// output whose present value over the operating years, as the engine works
// it, is below 1 (kWh of the NPP's heat, kg of the plant's hydrogen), which
// is beyond what the program estimates, named with the figures it is
// worked out from (OutputFiguresText).
std::optional<std::string> EngineInputRefusal(const CaseModel& m, Facility f);

// What a run writes back into the case before the engine of `f` is called,
// and nothing else: the values stay there and go into the next store of the
// case or the library.
//  - the construction-year fractions of the facility from its per cents
//    (NormaliseBCCashFlow: the even spread where they do not sum to 100;
//    the per cents stay as given);
//  - a zero capital cost of the generation plant raised to 0.001, so its
//    engine never receives a zero capital cost.
// The zero consumable a facility without consumables is given stays in the
// input record: the case keeps the empty list the user stored.
void WriteBackEngineInput(CaseModel& m, Facility f);

// Builders: the write-backs above, then the input record from the case.
void BuildEngineInputNPP(CaseModel& m, NppEngineInput& in);
void BuildEngineInputH2(CaseModel& m, Facility f, H2EngineInput& in);

// The message of a facility whose cost could not be computed, with the
// reason: an engine input or result that is not a finite number, or the
// engine's own refusal.
std::string CostNotComputedText(Facility f, const std::string& reason);

// After a builder: the first value that is not a finite number (a product of
// large entries), named for the user in CostNotComputedText, or nothing when
// all are finite.
std::optional<std::string> NonFiniteEngineInput(const CaseModel& m, const NppEngineInput& in);
std::optional<std::string> NonFiniteEngineInput(const CaseModel& m, const H2EngineInput& in);

// The argument blocks, pointing into the case model and the input record
// (both must outlive the call). The results go to the input record; the
// hydrogen engines get the model's NPPEnergyCosts.
engine::NppEngineArgs NppEngineArgsOf(CaseModel& m, NppEngineInput& in);
engine::H2EngineArgs H2EngineArgsOf(CaseModel& m, H2EngineInput& in);

}  // namespace ovix
