#include "calc/stored_checks.h"

#include <string>
#include <vector>

#include "model/section_marks.h"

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
    // A section a failed read never reached, or whose library file could
    // not be read, holds defaults, whatever its flag says: its group is
    // warned about below, and not again for its flag. A case read marks a
    // run of sections, named by its first; a library file marks its own.
    const std::vector<CaseSection> notRead = NotReadSectionsToName(m, f);
    auto check = [&](bool stored, CaseSection s) {
        const bool warnedBelow = !notRead.empty() && m.notRead.marked(f, s);
        if (!stored && !warnedBelow) WarnDetailsNotStored(p, state, t, NotStoredGroupName(s));
    };
    check(g.TechDet, CaseSection::TechDet);
    check(g.CapCost, CaseSection::CapCost);
    if (f == Facility::NPP) {
        check(m.stored.CostGen, CaseSection::CostGen);
        check(m.stored.FuelCostFE, CaseSection::FuelCostFE);
    }
    check(g.OMCost, CaseSection::OMCost);
    check(g.DecomCost, CaseSection::DecomCost);
    for (CaseSection s : notRead) WarnDetailsNotStored(p, state, t, NotStoredGroupName(s));
}

}  // namespace ovix
