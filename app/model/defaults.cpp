/*
 * Fills one facility's sections with their defaults by calling each section's own routine in turn.
 */
#include "model/defaults.h"

#include "model/cap_cost_section.h"
#include "model/consum_cost_section.h"
#include "model/decom_cost_section.h"
#include "model/fuel_cost_section.h"
#include "model/om_cost_section.h"
#include "model/tech_details_section.h"

namespace ovix {

void SetDefaults(CaseModel& m, Facility f) {
    SetDefaultTechDet(m, f);
    SetDefaultCapCost(m, f);
    // These two take no facility: they set the NPP's fuel cycle, which another facility's defaults
    // must not reset.
    if (f == Facility::NPP) {
        SetDefaultFuelCostFE(m);
        SetDefaultFuelCostBE(m);
    }
    SetDefaultConsumCost(m, f);
    SetDefaultOMCost(m, f);
    SetDefaultDecomCost(m, f);
}

}  // namespace ovix
