#pragma once
// Program-wide state that is not case data: modes, the current facility of
// the detail screens, help context, library names and run bookkeeping.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/facility.h"
#include "platform/file_system.h"

namespace ovix {

struct CaseModel;

// The process heat the user gave the hydrogen plant, while the case holds
// the heat the energy balance reset it to and no Store has filed that
// reset: an entry put back (a unit count, a factor, the location) gives the
// heat given back. It stands only while the case still holds `held`; any
// other heat put into the case (typed, read, loaded) is a heat given.
struct PlantHeatGiven {
    float given = 0;
    float held = 0;
};

struct AppState {
    std::string programFolder;  // folder of the executable; data paths are relative to it

    bool NewCaseMode = false;
    int ReadCaseMode = 0;
    bool MainPageVisited = false;  // true once the main page has been closed in this run
    int MainPageLoaded = 0;        // -1 while the main page is loaded
    int ReturnToStart = 0;         // -1 while the main window is left for the start-up screen
    FacilityCode CurFacility = FacilityCode::NPP;
    std::string CurFacilityTag = "NPP";
    int HelpContextId = 0;

    // Current library entry of each kind, and the "Use library utility" boxes.
    std::array<std::string, 4> LibName;  // indexed by Facility
    std::array<int, 4> UseLib{};         // 1 ticked
    std::array<int, 4> LibMode{};        // library option chosen: 0 read from the library, 1 create new data
    // Each facility's case as its last library load left it, so that a
    // click on that entry again asks before it replaces what the user
    // changed since; and what each kind's list was last said to leave out.
    std::array<std::shared_ptr<const CaseModel>, 4> LibLoadedCase;
    std::array<std::string, 4> LibListNoticeSaid;

    // Whether the case's type of that kind is being created anew for the
    // library (set when a case is built from the library; loading that kind
    // from the library clears it).
    bool NewLibNPP = false;
    bool NewLibZ2IZ = false;
    bool NewLibH2T = false;

    // Run and store bookkeeping.
    bool NotStoredAbort = false;
    int StoreNowAnswer = 0;  // -1 after Yes in the store prompt
    int GridsValid = 0;      // -1 when the last grid validation passed
    // The case's file text when it was last built, read or stored: entries
    // made since then make the case differ from it.
    std::string CaseAsWritten;
    // The plant's heat as given while the case holds a reset of it that no
    // Store has filed (nothing once it is filed, read or built anew).
    std::optional<PlantHeatGiven> PlantHeatAsGiven;
    // The file the case was read from (nothing for a new case): storing a
    // case that holds sections never read over it asks first.
    fs::FileIdentity CaseReadFrom;

    // The older case layout: the name the older calculation road stores its
    // combined case under (kept between runs) and the name of the case last
    // read in that layout.
    std::string CombinedCaseFileName;
    std::string ReadCaseFileName;

    // Results view.
    int PieViewMode = 0;
    int PieFacility = 0;

    std::string& libName(Facility f) { return LibName[static_cast<std::size_t>(f)]; }
    const std::string& libName(Facility f) const { return LibName[static_cast<std::size_t>(f)]; }
};

}  // namespace ovix
