/*
 * Looks up facility tags and menu entries.
 */
#include "shell/screen_switch.h"

namespace ovix {

void SetCurrentFacilityTag(AppState& st, int facilityCode) {
    if (const auto code = codeFromInt(facilityCode)) st.CurFacilityTag = std::string(tag(fromCode(*code)));
}

std::string menuEntryFor(const std::string& form, FacilityCode code) {
    // Two entries open FuelCost for the NPP; the first in table order, mnuFEFC, is the one
    // returned.
    for (const FacilityMenuEntry& e : kFacilityMenuEntries)
        if (form == e.form && e.code == code) return e.menuName;
    return {};
}

}  // namespace ovix
