#pragma once
// The facility entries of the main window's menu: each names a group of data
// and a facility, and moves from the current screen to that group's detail
// screen set up for the facility.

#include <array>
#include <string>

#include "model/app_state.h"
#include "model/facility.h"
#include "screens/screen_names.h"

namespace ovix {

struct FacilityMenuEntry {
    const char* menuName;   // "mnuCCH2S"
    Facility facility;      // whose selection gates the entry
    FacilityCode code;      // CurFacility for the screen opened
    const char* form;       // screen opened
    const char* option;     // option button selected after opening, or nullptr
};

inline constexpr std::array<FacilityMenuEntry, 23> kFacilityMenuEntries{{
    {"mnuTDNPP", Facility::NPP, FacilityCode::NPP, formName(ScreenName::TechDet), nullptr},
    {"mnuTDH2GP", Facility::Z2IZ, FacilityCode::Z2IZ, formName(ScreenName::TechDet), nullptr},
    {"mnuTDH2S", Facility::H2S, FacilityCode::H2S, formName(ScreenName::TechDet), nullptr},
    {"mnuTDH2T", Facility::H2T, FacilityCode::H2T, formName(ScreenName::TechDet), nullptr},
    {"mnuCCNPP", Facility::NPP, FacilityCode::NPP, formName(ScreenName::CapCost), nullptr},
    {"mnuCCH2GP", Facility::Z2IZ, FacilityCode::Z2IZ, formName(ScreenName::CapCost), nullptr},
    {"mnuCCH2S", Facility::H2S, FacilityCode::H2S, formName(ScreenName::CapCost), nullptr},
    {"mnuCCH2T", Facility::H2T, FacilityCode::H2T, formName(ScreenName::CapCost), nullptr},
    {"mnuFEFC", Facility::NPP, FacilityCode::NPP, formName(ScreenName::FuelCost), "OptFEBE_0"},
    {"mnuBEFC", Facility::NPP, FacilityCode::NPP, formName(ScreenName::FuelCost), "OptFEBE_1"},
    {"mnuConsumCNPP", Facility::NPP, FacilityCode::NPP, formName(ScreenName::ConsumCost), nullptr},
    {"mnuOMCNPP", Facility::NPP, FacilityCode::NPP, formName(ScreenName::OMCost), nullptr},
    {"mnuConsumCH2GP", Facility::Z2IZ, FacilityCode::Z2IZ, formName(ScreenName::ConsumCost), nullptr},
    {"mnuOMCH2GP", Facility::Z2IZ, FacilityCode::Z2IZ, formName(ScreenName::OMCost), nullptr},
    {"mnuBPCH2GP", Facility::Z2IZ, FacilityCode::Z2IZ, formName(ScreenName::BPCost), nullptr},
    {"mnuConsumCH2S", Facility::H2S, FacilityCode::H2S, formName(ScreenName::ConsumCost), nullptr},
    {"mnuOMCH2S", Facility::H2S, FacilityCode::H2S, formName(ScreenName::OMCost), nullptr},
    {"mnuConsumCH2T", Facility::H2T, FacilityCode::H2T, formName(ScreenName::ConsumCost), nullptr},
    {"mnuOMCH2T", Facility::H2T, FacilityCode::H2T, formName(ScreenName::OMCost), nullptr},
    {"mnuDCNPP", Facility::NPP, FacilityCode::NPP, formName(ScreenName::DecomCost), nullptr},
    {"mnuDCH2GP", Facility::Z2IZ, FacilityCode::Z2IZ, formName(ScreenName::DecomCost), nullptr},
    {"mnuDCH2S", Facility::H2S, FacilityCode::H2S, formName(ScreenName::DecomCost), nullptr},
    {"mnuDCH2T", Facility::H2T, FacilityCode::H2T, formName(ScreenName::DecomCost), nullptr},
}};

// Sets CurFacilityTag for a facility number of the CurFacility numbering
// (1 "NPP", 2 "Z2IZ", 3 "H2T", 4 "H2S"); any other number changes nothing.
void SetCurrentFacilityTag(AppState& st, int facilityCode);

// The menu entry that opens `form` for the facility, or an empty text.
std::string menuEntryFor(const std::string& form, FacilityCode code);

}  // namespace ovix
