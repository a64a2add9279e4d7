#include "calc/stored_checks.h"

#include <string>

namespace ovix {

void WarnDetailsNotStored(MessageSink& p, AppState& state, std::string_view facilityTag, std::string_view group) {
    p.message("You have not stored " + std::string(group) + " details for " + std::string(facilityTag) +
                  " after modifying.\r\rPlease store the data.\r\r"
                  "To verify modifications and store these details user can quickely go to respective page by\r"
                  "clicking 'Go to' from pull down menu followed by relevant catagory of detail.",
              MsgIcon::Information, "Warning message");
    state.NotStoredAbort = true;
}

void CheckStored(const CaseModel& m, Facility f, MessageSink& p, AppState& state) {
    const FacilityStoredFlags& g = m.stored[f];
    const std::string_view t = tag(f);
    auto check = [&](bool stored, std::string_view group) {
        if (!stored) WarnDetailsNotStored(p, state, t, group);
    };
    check(g.TechDet, "Technical");
    check(g.CapCost, "Capital cost");
    if (f == Facility::NPP) {
        check(m.stored.CostGen, "Currency, discount rate and inflation rate");
        check(m.stored.FuelCostFE, "Front end fuel cost");
    }
    check(g.OMCost, "O&M cost");
    check(g.DecomCost, "Decommissioning cost");
}

}  // namespace ovix
