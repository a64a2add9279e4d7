#pragma once
// The NPP's O&M and decommissioning costs and the parts of them its
// utilities bear. The engine takes the NPP's cost less its electricity part
// as the heat's, so the utilities' parts of a year together may not exceed
// the NPP's own: a part above its whole would be estimated as a negative
// cost. One check judges a year, for the estimate and for every entry that
// moves a part or a whole (a per cent of a block estimate on the main page
// or the detail screens, a utility's per cent, a year's heads, a copy of a
// year's heads), so what an entry takes the estimate takes. It lives with
// the O&M, below the screens and the estimate that call it; what only the
// decommissioning adds is decom/npp_decom_parts.h.

#include <functional>
#include <optional>
#include <string>

#include "base/text_grid.h"
#include "model/case_model.h"

namespace ovix {

// The NPP's costs whose utilities' parts are held within the NPP's own: the
// routine O&M (a year's O&M besides its first head, the refurbishment), the
// refurbishment (that first head) and the decommissioning.
enum class NppCostPart { RoutineOM, Refurbishment, Decommissioning };

// A year in which the parts of the utilities the NPP serves (electricity
// always) together exceed the NPP's own cost by more than the rounding of
// the figures they are worked from. Parts equal to their whole in the
// figures given are within it.
struct PartsAboveWhole {
    NppCostPart part;
    int year = 0;                // of the cost's year table, from 1
    long long calendarYear = 0;
    double parts = 0;            // in the case's currency
    double whole = 0;
};

// The years of the cost's table as the NPP's schedule gives them (its
// operating years for the O&M, its decommissioning years), as many as the
// table holds.
int NppCostYears(const CaseModel& m, NppCostPart part);

// Year `year` (1 .. NppCostYears) of the cost, as the case holds it.
std::optional<PartsAboveWhole> NppPartsAboveWhole(const CaseModel& m, NppCostPart part, int year);

// The first year of the cost whose utilities' parts exceed it.
std::optional<PartsAboveWhole> FirstNppPartsAboveWhole(const CaseModel& m, NppCostPart part);

// ---- entries ----

// Sets the NPP's block estimate of a cost out year by year from the
// fractions the case holds, as the estimate sets it out; false when it
// cannot be. The O&M's is here; the decommissioning's lives with the
// decommissioning (decom/npp_decom_parts.h), which builds on this folder.
using NppBlockSetOut = std::function<bool(CaseModel&)>;

// Why an entry of a block estimate's per cent is refused: `after` is the
// case as the entry leaves it, the NPP's per cents held in their 4-byte
// fields as the store holds them (its year-wise costs are set out here from
// them by `setOut`, as the estimate sets them out). The refusal names the
// utilities' parts, their per cents together as a share of the NPP's
// capital cost, and the least per cent of `wholeLabel` (the NPP's own, as
// its screen labels it) that is taken with them. Nothing when the parts
// are within the whole.
std::optional<std::string> NppBlockShareRefusal(const CaseModel& after, NppCostPart part,
                                                const std::string& wholeLabel, const NppBlockSetOut& setOut);

// The refusal above of the NPP's routine O&M or refurbishment per cent.
std::optional<std::string> NppOMShareEntryRefusal(const CaseModel& after, NppCostPart part,
                                                  const std::string& wholeLabel);

// Why an entry of a year's heads (a head's cost or a utility's part, a
// head deleted) is refused: `heads` is the heads grid of year `year` of the
// cost as the entry leaves it, judged in the case `m` as the two captures
// of the O&M or the decommissioning screen would hold it. The refusal names
// the utilities' parts in money and the least the NPP's cost of the year
// must be.
std::optional<std::string> NppYearHeadsRefusal(const CaseModel& m, NppCostPart part, int year,
                                               const TextGrid& heads);

// Why the heads `heads` of year `sourceYear`, copied to every year 1 ..
// `years` of the O&M or of the decommissioning, are refused: the whole
// message, which says nothing is copied.
std::optional<std::string> NppHeadsCopyRefusal(const CaseModel& m, bool decommissioning, int sourceYear, int years,
                                               const TextGrid& heads);

}  // namespace ovix
