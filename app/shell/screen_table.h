#pragma once
// The screens of the program by form name. This is the one place where a
// screen is made reachable, with one line such as
// `table[formName(ScreenName::CapCost)] = make<FrmCapCost>;`, and every road
// to it (menu entries, main-page cells, the detail screens' buttons) then
// opens it.

#include "screens/child_screen.h"

namespace ovix {

// Builds a screen class whose constructor takes the ScreenContext.
template <class Screen>
QWidget* make(ScreenContext& ctx) {
    return new Screen(ctx);
}

ScreenTable defaultScreenTable();

}  // namespace ovix
