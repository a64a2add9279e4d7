#include "shell/screen_table.h"

#include "legacy/ui/frm_facility_library.h"
#include "shell/frm_main_page.h"
#include "shell/main_page_hooks.h"
#include "shell/placeholder_screen.h"

namespace ovix {

ScreenTable defaultScreenTable() {
    ScreenTable table;
    for (const std::string& form : placeholderForms())
        table[form] = [form](ScreenContext& ctx) { return makePlaceholderScreen(ctx, form); };
    table[kMainPageForm] = make<FrmMainPage>;
    // Reached by no visible control; registered for the hidden roads.
    table["frmFacilityLibrary"] = make<FrmFacilityLibrary>;
    return table;
}

}  // namespace ovix
