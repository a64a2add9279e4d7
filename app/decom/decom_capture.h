#pragma once
// What the decommissioning screen's entries become in the case model: the
// option, reference year, escalation and block estimate (for the NPP also per
// utility), and, under the year-wise option, the year totals and the heads of
// the year shown. Each missing entry is warned about and taken as empty or 0,
// an empty head description gets a default text (written back into the grid),
// and the facility's decommissioning cost is marked stored in the end.
//
// The screen hands over its texts; nothing here knows a widget.

#include <array>
#include <optional>
#include <string>

#include "base/text_grid.h"
#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

// A number box as the screen holds it: its text, and the exact value it was
// filled with while the user has not typed over it (a value shown rounded is
// taken back at its exact value).
struct NumberEntry {
    std::string text;
    std::optional<double> exact;
    bool empty() const { return text.empty(); }
    double value() const;
};

struct DecomEntries {
    std::optional<int> option;  // the option button that is on: 0 block estimate, 1 year-wise
    std::string refYear;        // reference year of the base cost
    std::string escalation;     // escalation of the base cost, per cent
    NumberEntry block;          // routine decommissioning, per cent of the capital cost
    // NPP: the utilities' percentages, slots 1 to 4 (electricity, desalination,
    // district heating, industrial heating) as the utility grid holds them.
    std::array<std::string, 5> utilPercent;
    // The year-wise grid (row 0 the header, row y decommissioning year y) and
    // the heads grid of year `yearShown`, with whether their frames are shown
    // (the years also when laid out from the case to be stored).
    TextGrid* years = nullptr;
    bool yearsShown = false;
    TextGrid* heads = nullptr;
    bool headsShown = false;
    int yearShown = 0;
};

// The facility capture (StoreDecomCostNPP, ...Z2IZ, ...H2T, ...H2S in one).
// Under the block estimate the NPP and the H2T spread it over their years at
// once; the Z2IZ and the H2S are spread by the main page, their readers and
// the screen's year-wise view.
void StoreDecomCost(CaseModel& m, Facility f, DecomEntries& e, MessageSink& p);

// The heads of decommissioning year `year` from the heads grid.
void StoreDecomHeadsForYear(CaseModel& m, Facility f, int year, TextGrid& heads, MessageSink& p);

// The year count and each year's totals from the year-wise grid.
void StoreDecomYearwiseCost(CaseModel& m, Facility f, const TextGrid& years, MessageSink& p);

// The NPP's utility fractions from the utility grid's percentages; a utility
// the NPP does not serve gets 0.
void StoreDecomUtilityCostNPP(CaseModel& m, const std::array<std::string, 5>& utilPercent, MessageSink& p);

// Spreads the block estimate as the screen shows it over the facility's
// decommissioning years (for the NPP with its utilities' percentages; 0 for a
// utility it does not serve).
bool BuildDecomBlockEstimate(CaseModel& m, Facility f, const NumberEntry& block,
                             const std::array<std::string, 5>& utilPercent, MessageSink& p);

}  // namespace ovix
