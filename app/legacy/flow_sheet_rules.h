#pragma once
// The twelve buttons of the flow sheet and which of them may be pressed:
// while a new NPP type is being built for the library, each button opens
// only after the groups of data before it have been stored.

#include <array>

#include "model/facility.h"
#include "model/stored_flags.h"

namespace ovix {

struct FlowSheetButton {
    const char* name;
    const char* caption;
    FacilityCode facility;
    const char* form;
};

inline constexpr std::array<FlowSheetButton, 12> kFlowSheetButtons{{
    {"cmdTechNPP", "Technical details of Nuclear Power Plant", FacilityCode::NPP, "frmTechDetOVIX"},
    {"cmdTimeSchNPP", "Time Schedule for Nuclear Power Plant", FacilityCode::NPP, "frmTimeSchOVIX"},
    {"cmdCostNPP", "Cost details of Nuclear Power Plant", FacilityCode::NPP, "frmCostGen"},
    {"cmdTechZ2IZ", "Technical details of H2 Generation && Storage Plant", FacilityCode::Z2IZ, "frmTechDetOVIX"},
    {"cmdTimeSchZ2IZ", "Time Schedule for H2 Generation && Storage Plant", FacilityCode::Z2IZ, "frmTimeSchOVIX"},
    {"cmdCostZ2IZ", "Cost details of       H2 Generation && Storage Plant", FacilityCode::Z2IZ, "frmCostGen"},
    {"cmdTechH2S", "Technical details of H2 Generation && Storage Plant", FacilityCode::H2S, "frmTechDetOVIX"},
    {"cmdTimeSchH2S", "Time Schedule for H2 Generation && Storage Plant", FacilityCode::H2S, "frmTimeSchOVIX"},
    {"cmdCostH2S", "Cost details of       H2 Generation && Storage Plant", FacilityCode::H2S, "frmCostGen"},
    {"cmdTechTD", "Technical details of H2 Transportation && Distribution", FacilityCode::H2T, "frmTechDetOVIX"},
    {"cmdTimeSchTD", "Time Schedule for H2 Transportation && Distribution", FacilityCode::H2T, "frmTimeSchOVIX"},
    {"cmdCostTD", "Cost details of      H2 Transportation && Distribution", FacilityCode::H2T, "frmCostGen"},
}};

// Enabled state of each button, in the order above. With no new NPP type
// being built, all are enabled.
std::array<bool, 12> flowSheetEnabling(const StoredFlags& stored, bool newLibNPP);

}  // namespace ovix
