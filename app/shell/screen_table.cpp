#include "shell/screen_table.h"

#include "shell/frm_main_page.h"
#include "shell/main_page_hooks.h"
#include "shell/placeholder_screen.h"
#include "technical/ui/frm_tech_det.h"

namespace ovix {

ScreenTable defaultScreenTable() {
    ScreenTable table;
    for (const std::string& form : placeholderForms())
        table[form] = [form](ScreenContext& ctx) { return makePlaceholderScreen(ctx, form); };
    table[kMainPageForm] = make<FrmMainPage>;
    table[kTechDetForm] = make<FrmTechDetOVIX>;
    return table;
}

}  // namespace ovix
