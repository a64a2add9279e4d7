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
#include "technical/heat_balance.h"

namespace ovix {

// What the balances weigh on the screen: the figures the Stores keep (a
// cell a Store refuses counts as the figure held), whether the plant draws
// on the NPP at all, the plant's heat as the user gave it and the heat its
// column shows now. The NPP's split works on the thermal rating and heat
// for hydrogen its Store keeps, so an emptied one resets nothing; the heat
// for hydrogen weighed is the split's.
struct HeatWeighing {
    RunningShare npp;
    RunningShare plant;
    float nppRated = 0;
    float nppHeatForH2 = 0;
    bool weighs = false;
    FormCell given;
    double shown = 0;
};

struct EnergyBalanceForm {
    bool nppSelected = false;
    double nppUnits = 0;           // the NPP's units box
    double z2izUnits = 0;          // the Z2IZ's units box
    FormColumn npp;                // technical parameters: rows 1..6
    FormColumn revenue;            // revenue products: row 1 electricity to grid
    FormColumn z2iz;               // Z2IZ grid: rows 3..7
    std::optional<int> location;   // 0 co-located, 1 away; nothing when no button is selected
                                   // (no Z2IZ in the case)
    // Without it, the heat balance weighs the grids' own figures, the heat
    // given being the one the plant's column shows.
    std::optional<HeatWeighing> heat;
};

struct EnergyBalanceWrites {
    std::vector<ShownValue> npp;        // rows 6 (unless left empty), 3 and 2, in this order
    std::optional<ShownValue> revenue;  // row 1, when the electricity to grid is capped
    std::optional<ShownValue> z2iz;     // row 5, when the process heat is reset or given back
};

EnergyBalanceWrites CheckEnergyBalance(const EnergyBalanceForm& form, MessageSink& p);

// The heat balance alone: the heat the plant's column shows for the heat
// given, when it is not the heat shown now (a reset, warned of, or the heat
// given back). `heatForH2` is the NPP's a unit, after the split.
std::optional<ShownValue> PlantHeatOnForm(const HeatWeighing& h, const Decimal& heatForH2, bool coLocated,
                                          MessageSink& p);

}  // namespace ovix
