#pragma once
// The store of the capital-cost screen as one routine over what the screen
// holds: the finance options, how the cost is given, the total, the
// equipment or the heads behind it, and the cash flow with the option for
// interest during construction; and whether the capital cost then counts as
// stored. The screen reads its boxes and grids into a CapCostForm and shows
// what the routine leaves in the case.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "capital/cap_cost_entry.h"
#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

// The equipment grids of the storage or transport while their frame is shown.
struct EquipmentGrids {
    int paramRows = 0;                // the parameter grid's row count, header included
    std::vector<CellEntry> params;    // value cells of rows 1..
    std::vector<CellEntry> costs;     // value cells of the cost grid's rows 1..
};

struct CapCostForm {
    std::array<BoxEntry, kFinanceBoxes> finance;
    bool realRates = false;
    // The hidden base-cost year and escalation boxes, when given new texts.
    std::optional<std::string> refYrText;
    std::optional<std::string> escalText;
    bool builtIn = false;             // "Use built-in features to calculate capital cost"
    std::optional<int> option;        // 0 specific cost (equipment for H2S, H2T), 1 component level
    CellEntry entered;                // the typed total, or the specific cost
    double total = 0;                 // the total the screen holds behind its unit
    // Shown equipment grids; without them the formulas run on the case's
    // parameters, after `useDefaultStorageParams` was asked where the case
    // holds none for its storage method.
    std::optional<EquipmentGrids> equipment;
    std::function<bool()> useDefaultStorageParams;
    // The head grids while their frames are shown (the sub heads with the
    // major head, 1.., they belong to).
    std::optional<std::vector<HeadRow>> mainHeads;
    std::optional<std::pair<int, std::vector<HeadRow>>> subHeads;
    // The cash-flow grid's rows 1..n (columns 1..5) while its frame is shown
    // and laid out for the schedule; `cashFlowShown` without rows: shown for
    // another schedule, so not read. Hidden, the case's own shares are taken.
    bool cashFlowShown = false;
    std::optional<std::vector<std::array<CellEntry, 5>>> cashFlow;
    int idcOption = -1;               // the interest option selected, -1 none
};

struct CapCostStoreResult {
    std::array<bool, kFinanceBoxes> refusedFinance{};  // boxes to show the kept value again
    bool stored = false;  // false when an equipment formula refused its parameters
};

// The screen's capture into the facility's capital cost. Notices go to `p`
// in the order the screen is read. With the built-in formulas of storage or
// transport the stored total is the sum of the equipment, whether or not
// their grids are shown; with a specific cost it is that cost times the
// rating it is specific to; otherwise it is the screen's total.
CapCostStoreResult StoreCapitalCost(CaseModel& m, Facility f, const CapCostForm& form, MessageSink& p);

// The refusal of a construction period the cash-flow grid cannot hold (0 to
// 10 years); nothing when it can.
std::optional<std::string> CashFlowScheduleProblem(const CaseModel& m, Facility f);

}  // namespace ovix
