#pragma once
// What the shell needs of the main page. The main page is a child screen
// (child_screen.h) registered under kMainPageForm that also implements this
// interface.
//
// The shell does the page's bookkeeping around its life, so the page need
// not: it sets MainPageLoaded to -1 when it loads the page; it sets
// ReturnToStart to 0 each time the page is activated, before the page's own
// activate(); and when it leaves the page it sets MainPageVisited and clears
// MainPageLoaded before the page's own unload() runs.
//
// The shell calls StoreMainPageData before a menu entry leaves the page, and
// both routines when the case is stored (the page's "Update and store Case"
// calls ShellNavigator::storeCase with itself).

#include <memory>

#include "model/case_model.h"
#include "screens/screen_names.h"

namespace ovix {

class MainPageHooks {
public:
    virtual ~MainPageHooks() = default;

    // Checks the facility grids and leaves the verdict in AppState::GridsValid:
    // -1 when every required entry is valid, 0 otherwise. Shows nothing of
    // its own about the verdict; the caller does.
    virtual void ValidateFacilityGrids() = 0;

    // Copies the page's entries (finance, periods, facility grids) into the
    // case model.
    virtual void StoreMainPageData() = 0;

    // A copy of the case with the page's entries in it, taken as a store
    // would take them but without a word, and without touching the page or
    // the case: what leaving the page would drop. Nothing when a box holds
    // an entry a store would refuse or lower (the page then shows another
    // case than the one held).
    virtual std::unique_ptr<CaseModel> caseWithPageEntries() const = 0;
};

}  // namespace ovix
