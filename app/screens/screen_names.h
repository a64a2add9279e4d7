#pragma once
// The screens the shell and the screens open by name. A screen's form name is
// its objectName and its key in the screen table; naming a screen through
// ScreenName lets the compiler catch a misspelt one.

namespace ovix {

enum class ScreenName {
    MainPage,
    TechDet,
    TimeSchedule,
    CostGen,
    CapCost,
    FuelCost,
    OMCost,
    DecomCost,
    ConsumCost,
    BPCost,
    FacilityLibrary,
};

// The form name of a screen ("frmCapCost").
constexpr const char* formName(ScreenName s) {
    switch (s) {
        case ScreenName::MainPage: return "frmMainPage";
        case ScreenName::TechDet: return "frmTechDetOVIX";
        case ScreenName::TimeSchedule: return "frmTimeSchOVIX";
        case ScreenName::CostGen: return "frmCostGen";
        case ScreenName::CapCost: return "frmCapCost";
        case ScreenName::FuelCost: return "frmFuelCost";
        case ScreenName::OMCost: return "frmOMCost";
        case ScreenName::DecomCost: return "frmDecomCost";
        case ScreenName::ConsumCost: return "frmConsumCost";
        case ScreenName::BPCost: return "frmBPCost";
        case ScreenName::FacilityLibrary: return "frmFacilityLibrary";
    }
    return "";
}

inline constexpr const char* kMainPageForm = formName(ScreenName::MainPage);
inline constexpr const char* kTechDetForm = formName(ScreenName::TechDet);
inline constexpr const char* kTimeScheduleForm = formName(ScreenName::TimeSchedule);
inline constexpr const char* kCostGenForm = formName(ScreenName::CostGen);

}  // namespace ovix
