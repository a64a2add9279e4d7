#pragma once
// The rates and shares a run takes from the case, held to what they can be
// whatever their source. A rate typed on a screen is refused there already,
// but a box left as it was filled passes on the value behind it, and a case
// or library file may hold any number: a rate written as a per cent (6 for
// 0.06) would otherwise reach the engines as 600 %.

#include <optional>
#include <string>

#include "model/case_model.h"

namespace ovix {

// The first rate or share of the finance of `f` out of its range, worded as
// the typed-entry rule words a refusal and naming the value in per cent, or
// nothing when all are within their ranges: the case's discount and
// inflation rates and the facility's borrowing interest within -100 % ..
// 100 %, its tax rate and equity share within 0 % .. 100 %.
std::optional<std::string> FinanceRangeProblem(const CaseModel& m, Facility f);

}  // namespace ovix
