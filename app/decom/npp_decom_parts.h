#pragma once
// The NPP's decommissioning per cent within its utilities' parts: the
// refusal of a block estimate's per cent, set out year by year as the
// decommissioning's block estimate is (the O&M's and what both share are
// om/npp_cost_parts.h).

#include <optional>
#include <string>

#include "model/case_model.h"
#include "om/npp_cost_parts.h"

namespace ovix {

// Why the NPP's decommissioning per cent of a block estimate is refused:
// NppBlockShareRefusal of the decommissioning, `after` the case as the
// entry leaves it.
std::optional<std::string> NppDecomShareEntryRefusal(const CaseModel& after, const std::string& wholeLabel);

}  // namespace ovix
