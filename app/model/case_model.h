#pragma once
// One case: every record the screens, files and the run share. The program
// holds one CaseModel for its whole life; tests build a fresh one per test.
// It is large (year tables of every facility), so keep it on the heap.

#include <array>

#include "model/cap_cost.h"
#include "model/consum_cost.h"
#include "model/decom_cost.h"
#include "model/facility.h"
#include "model/finance.h"
#include "model/fuel_cost.h"
#include "model/om_cost.h"
#include "model/results.h"
#include "model/stored_flags.h"
#include "base/table.h"
#include "model/tech_details.h"
#include "model/time_schedule.h"

namespace ovix {

// The records every facility has.
struct FacilityRecords {
    TimeSchedule ts;
    FinanceData fin;
    CapCostData cap;
    ConsumCostData consum;
    OMCostData om;
    DecomCostData decom;
    bool operator==(const FacilityRecords&) const = default;
};

struct CaseModel {
    GeneralFinance gen;
    CurrencyList currency;
    TimeSchedule schedule;  // case-wide

    std::array<FacilityRecords, 4> facilities;  // indexed by Facility
    FacilityRecords& operator[](Facility f) { return facilities[static_cast<std::size_t>(f)]; }
    const FacilityRecords& operator[](Facility f) const { return facilities[static_cast<std::size_t>(f)]; }

    TechDetNPP techNPP;
    TechDetZ2IZ techZ2IZ;
    TechDetH2S techH2S;
    TechDetH2T techH2T;
    StorageEquipmentH2S storageEq;
    TransportEquipmentH2T transportEq;
    FuelCostFEData fuelFE;
    FuelCostBEData fuelBE;
    BPCostData bp;

    StoredFlags stored;
    NotReadMarks notRead;  // sections a failed read never reached (section_marks.h)
    RunResults results;

    // Values of the main page's facility check boxes: 1 ticked, 0 not.
    Table<std::int16_t, 5> FacilitySelected;
    bool selected(Facility f) const { return FacilitySelected[selectionIndex(f)] == 1; }

    // Whether a facility takes part in the case: ticked, and storage and
    // transport beside a ticked generation plant. One that takes no part
    // draws no NPP energy and counts in no other facility's figures, whatever
    // its records still hold from before it was unticked (a case read back
    // holds defaults there), so both give the same result.
    bool takesPart(Facility f) const {
        if (!selected(f)) return false;
        return f == Facility::NPP || f == Facility::Z2IZ || selected(Facility::Z2IZ);
    }

    // The electricity (MWe) the storage asks of the NPP, which serves the
    // generation plant first, then the storage, then the transport.
    double storageElecDemand() const { return takesPart(Facility::H2S) ? techH2S.ElecDemand : 0.0; }

    double exchangeRate() const { return currency.ExchangeRate; }
    bool operator==(const CaseModel&) const = default;
};

}  // namespace ovix
