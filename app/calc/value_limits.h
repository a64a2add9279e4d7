#pragma once
// The figures a run hands an engine, held to what the screens accept
// whatever their source. A case file (or a library entry) may hold any
// number a 4-byte field can: a negative capital cost, cooling period or
// distance, an efficiency of -33 % or of 150 %. No screen takes such a
// figure, and an engine would turn it into costs that look computed
// (negative ones, or shares above 100 %).

#include <optional>
#include <string>

#include "model/case_model.h"

namespace ovix {

// The first figure of the facility `f` that the run would use and that the
// typed-entry rule refuses on the screen that shows it (a negative cost,
// capacity, output, period, distance, pressure or count; a share outside 0 %
// .. 100 %), an efficiency outside 0 % .. 100 %, or a construction period
// below 1 year, as "\"<the screen's label>\" <what is wrong> (<the figure as
// the screen shows it>)."; nothing when all are within their limits. Also
// the consumables whose cost, carried their advance periods ahead at the
// engines' discount rate and added together as the engines add them, grows
// beyond what the engines hold (ConsumablesTooCostlyIn), with the longest
// periods they take and where they are set.
// Calendar years, escalation rates and the exponents of the built-in
// equipment formulas may be negative and are not checked here; the finance
// rates and shares have their own check (FinanceRangeProblem).
std::optional<std::string> EntryLimitProblem(const CaseModel& m, Facility f);

}  // namespace ovix
