#include "files/defaults.h"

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

}  // namespace ovix
