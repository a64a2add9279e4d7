#include "files/defaults.h"

#include <memory>

#include "files/cap_cost_section.h"
#include "files/consum_cost_section.h"
#include "files/decom_cost_section.h"
#include "files/fuel_cost_section.h"
#include "files/om_cost_section.h"
#include "files/tech_details_section.h"

namespace ovix {

void SetDefaults(CaseModel& m, Facility f) {
    SetDefaultTechDet(m, f);
    SetDefaultCapCost(m, f);
    if (f == Facility::NPP) {
        SetDefaultFuelCostFE(m);
        SetDefaultFuelCostBE(m);
    }
    SetDefaultConsumCost(m, f);
    SetDefaultOMCost(m, f);
    SetDefaultDecomCost(m, f);
}

void ResetToNewCase(CaseModel& m) {
    // Built on the heap: the model holds the year tables of every facility.
    auto fresh = std::make_unique<CaseModel>();
    fresh->currency = m.currency;
    for (Facility f : kAllFacilities) SetDefaults(*fresh, f);
    SetDefaultBPCost(*fresh);
    m = std::move(*fresh);
}

}  // namespace ovix
