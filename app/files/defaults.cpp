#include "files/defaults.h"

#include <memory>
#include <utility>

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
    // Rebuilt where it stands: the screens hold the model by reference, and
    // a second one built beside it would mean allocating and clearing all
    // the year tables of every facility once more.
    CurrencyList currency = std::move(m.currency);
    std::destroy_at(&m);
    std::construct_at(&m);
    m.currency = std::move(currency);
    for (Facility f : kAllFacilities) SetDefaults(m, f);
    SetDefaultBPCost(m);
}

}  // namespace ovix
