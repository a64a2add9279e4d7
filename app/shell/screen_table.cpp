/*
 * Registers, under a form name, the function that builds that form's screen. No screen is
 * constructed here: make is stored as a function and runs only when an entry is called with a
 * ScreenContext, which must outlive any screen that keeps a reference to it.
 */
#include "shell/screen_table.h"

#include "capital/ui/frm_cost_gen.h"
#include "capital/ui/frm_cap_cost.h"
#include "decom/ui/frm_decom_cost.h"
#include "decom/ui/frm_item_cost.h"
#include "fuel/ui/frm_fuel_cost.h"
#include "legacy/ui/frm_facility_library.h"
#include "om/ui/frm_om_cost.h"
#include "shell/frm_main_page.h"
#include "screens/main_page_hooks.h"
#include "shell/screen_switch.h"
#include "technical/ui/frm_tech_det.h"
#include "technical/ui/frm_time_sch.h"

namespace ovix {

ScreenTable defaultScreenTable() {
    ScreenTable table;
    // The names used as keys must differ, since a second assignment to the same one replaces the
    // first.
    table[kMainPageForm] = make<FrmMainPage>;
    table[kTechDetForm] = make<FrmTechDetOVIX>;
    table[formName(ScreenName::DecomCost)] = make<FrmDecomCost>;
    table[formName(ScreenName::ConsumCost)] = make<FrmConsumCost>;
    table[formName(ScreenName::BPCost)] = make<FrmBPCost>;
    table[kTimeScheduleForm] = make<FrmTimeSchOVIX>;
    table[kCostGenForm] = make<FrmCostGen>;
    table[formName(ScreenName::CapCost)] = make<FrmCapCost>;
    table[formName(ScreenName::FuelCost)] = make<FrmFuelCost>;
    table[formName(ScreenName::OMCost)] = make<FrmOMCost>;
    // Reached by no visible control; registered for the hidden roads.
    table[formName(ScreenName::FacilityLibrary)] = make<FrmFacilityLibrary>;
    return table;
}

}  // namespace ovix
