#pragma once
// The energy balance of the technical-details screen, on the figures its
// grids and unit boxes hold (not the case model): the NPP's thermal power
// split between hydrogen and electricity, the electricity to grid kept
// within what is left for it, the process heat of a Z2IZ beside the NPP
// lowered to what the NPP can deliver, and a notice when the Z2IZ needs more
// electricity than the NPP makes. It returns the cells to rewrite; the
// screen writes them.

#include <optional>
#include <vector>

#include "platform/message_sink.h"
#include "technical/form_column.h"

namespace ovix {

struct EnergyBalanceForm {
    bool nppSelected = false;
    double nppUnits = 0;           // the NPP's units box
    double z2izUnits = 0;          // the Z2IZ's units box
    FormColumn npp;                // technical parameters: rows 1..6
    FormColumn revenue;            // revenue products: row 1 electricity to grid
    FormColumn z2iz;               // Z2IZ grid: rows 3..7
    std::optional<int> location;   // 0 co-located, 1 away; nothing when no button is selected
                                   // (no Z2IZ in the case)
};

struct EnergyBalanceWrites {
    std::vector<ShownValue> npp;        // rows 6, 3 and 2, in this order
    std::optional<ShownValue> revenue;  // row 1, when the electricity to grid is capped
    std::optional<ShownValue> z2iz;     // row 5, when the process heat is reset
};

EnergyBalanceWrites CheckEnergyBalance(const EnergyBalanceForm& form, MessageSink& p);

}  // namespace ovix
