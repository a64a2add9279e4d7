/*
 * Works out which flow sheet buttons are open by chaining the stored flags, each link requiring
 * the one before it, so one missing group closes everything that depends on it.
 */
#include "legacy/flow_sheet_rules.h"

namespace ovix {

std::array<bool, 12> flowSheetEnabling(const StoredFlags& s, bool newLibNPP) {
    std::array<bool, 12> on;
    on.fill(true);
    if (!newLibNPP) return on;
    const bool techNPP = s[Facility::NPP].TechDet;
    const bool npp = techNPP && s[Facility::NPP].TimeSch;
    const bool general = npp && s.CostGen;
    const bool techZ2IZ = general && s[Facility::Z2IZ].TechDet;
    const bool z2iz = techZ2IZ && s[Facility::Z2IZ].TimeSch;
    const bool techH2T = z2iz && s[Facility::H2T].TechDet;
    const bool h2t = techH2T && s[Facility::H2T].TimeSch;
    // The NPP's technical details and the three storage buttons stay enabled.
    on[1] = techNPP;
    on[2] = npp;
    on[3] = general;
    on[4] = techZ2IZ;
    on[5] = z2iz;
    // Transportation's technical details wait for the generation plant's schedule, not for any
    // storage data.
    on[9] = z2iz;
    on[10] = techH2T;
    on[11] = h2t;
    return on;
}

}  // namespace ovix
