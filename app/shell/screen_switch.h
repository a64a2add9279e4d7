#pragma once
// The facility entries of the main window's menu: each names a group of data
// and a facility, and moves from the current screen to that group's detail
// screen set up for the facility.

#include <array>
#include <string>

#include "model/app_state.h"
#include "model/facility.h"

namespace ovix {

struct FacilityMenuEntry {
    const char* menuName;   // "mnuCCH2S"
    Facility facility;      // whose selection gates the entry
    FacilityCode code;      // CurFacility for the screen opened
    const char* form;       // screen opened
    const char* option;     // option button selected after opening, or nullptr
};

inline constexpr std::array<FacilityMenuEntry, 23> kFacilityMenuEntries{{
    {"mnuTDNPP", Facility::NPP, FacilityCode::NPP, "frmTechDetOVIX", nullptr},
    {"mnuTDH2GP", Facility::Z2IZ, FacilityCode::Z2IZ, "frmTechDetOVIX", nullptr},
    {"mnuTDH2S", Facility::H2S, FacilityCode::H2S, "frmTechDetOVIX", nullptr},
    {"mnuTDH2T", Facility::H2T, FacilityCode::H2T, "frmTechDetOVIX", nullptr},
    {"mnuCCNPP", Facility::NPP, FacilityCode::NPP, "frmCapCost", nullptr},
    {"mnuCCH2GP", Facility::Z2IZ, FacilityCode::Z2IZ, "frmCapCost", nullptr},
    {"mnuCCH2S", Facility::H2S, FacilityCode::H2S, "frmCapCost", nullptr},
    {"mnuCCH2T", Facility::H2T, FacilityCode::H2T, "frmCapCost", nullptr},
    {"mnuFEFC", Facility::NPP, FacilityCode::NPP, "frmFuelCost", "OptFEBE_0"},
    {"mnuBEFC", Facility::NPP, FacilityCode::NPP, "frmFuelCost", "OptFEBE_1"},
    {"mnuConsumCNPP", Facility::NPP, FacilityCode::NPP, "frmConsumCost", nullptr},
    {"mnuOMCNPP", Facility::NPP, FacilityCode::NPP, "frmOMCost", nullptr},
    {"mnuConsumCH2GP", Facility::Z2IZ, FacilityCode::Z2IZ, "frmConsumCost", nullptr},
    {"mnuOMCH2GP", Facility::Z2IZ, FacilityCode::Z2IZ, "frmOMCost", nullptr},
    {"mnuBPCH2GP", Facility::Z2IZ, FacilityCode::Z2IZ, "frmBPCost", nullptr},
    {"mnuConsumCH2S", Facility::H2S, FacilityCode::H2S, "frmConsumCost", nullptr},
    {"mnuOMCH2S", Facility::H2S, FacilityCode::H2S, "frmOMCost", nullptr},
    {"mnuConsumCH2T", Facility::H2T, FacilityCode::H2T, "frmConsumCost", nullptr},
    {"mnuOMCH2T", Facility::H2T, FacilityCode::H2T, "frmOMCost", nullptr},
    {"mnuDCNPP", Facility::NPP, FacilityCode::NPP, "frmDecomCost", nullptr},
    {"mnuDCH2GP", Facility::Z2IZ, FacilityCode::Z2IZ, "frmDecomCost", nullptr},
    {"mnuDCH2S", Facility::H2S, FacilityCode::H2S, "frmDecomCost", nullptr},
    {"mnuDCH2T", Facility::H2T, FacilityCode::H2T, "frmDecomCost", nullptr},
}};

inline constexpr const char* kTimeScheduleForm = "frmTimeSchOVIX";

// Sets CurFacilityTag for a facility number of the CurFacility numbering
// (1 "NPP", 2 "Z2IZ", 3 "H2T", 4 "H2S"); any other number changes nothing.
void SetCurrentFacilityTag(AppState& st, int facilityCode);

// The menu entry that opens `form` for the facility, or an empty text.
std::string menuEntryFor(const std::string& form, FacilityCode code);

}  // namespace ovix
