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
// nothing when all are within their ranges: the case's discount rate above
// -100 % up to 100 % (it says where it is set), its inflation rate and the
// facility's borrowing interest within -100 % .. 100 %, its tax rate and
// equity share within 0 % .. 100 %. With nominal rates, also a discount and
// an inflation rate that give no real discount rate above -100 % (an
// inflation of -100 % makes the conversion divide by 0), naming both.
std::optional<std::string> FinanceRangeProblem(const CaseModel& m, Facility f);

// A repayment period of the market borrowings of 0 years while some of the
// capital of `f` is borrowed (CapitalBorrowed): nothing of the borrowings
// would be repaid. Names the box and the screen and menu entry that set it;
// nothing when the period serves (a negative one is refused as a figure no
// screen takes, EntryLimitProblem).
std::optional<std::string> RepaymentPeriodProblem(const CaseModel& m, Facility f);

// Where an engine computed nothing for `f` and the discount rate it was
// given (real, EngineRate) is negative: how much that rate makes each later
// year count, up to the facility's last year, and where the rate is set; a
// negative rate makes the discounted sums grow year by year, beyond what
// an engine can hold. Nothing for a rate of 0 or more.
std::optional<std::string> NegativeDiscountNote(const CaseModel& m, Facility f);

}  // namespace ovix
