#pragma once
// The general costs as the general-cost screen holds them: the two
// case-wide rates typed in per cent, the nominal rate that follows from
// them, their capture into the case, and the schedule years the screen
// quotes before it leads on to a cost screen. No widgets here.

#include <optional>
#include <string>
#include <string_view>

#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

// A rate as its box shows it: the fraction in per cent with at most 7
// significant digits (0.05 shows "5").
std::string RatePercentText(float fraction);

// The nominal discount rate from the inflation and real discount rates
// typed (their leading numbers, 0 where there is none):
// Int(((1 + i/100)(1 + r/100) - 1) x 100 + 0.5), Int the largest whole
// number not above. Empty when the rates are too large to give a number.
std::string NominalDiscountRateText(std::string_view inflationText, std::string_view realRateText);

// A rate box at capture: what it shows now, and the text and exact fraction
// it was filled with, so an untouched box gives back the very fraction.
struct RateBoxState {
    std::string text;
    std::string filledText;
    float filledFraction = 0;
};

struct CostGenCapture {
    bool inflationRefused = false;  // the box keeps (and shows again) the case's rate
    bool discountRefused = false;
};

// "Store": the inflation rate, then the real discount rate, from per cent
// into GeneralFinance, and the general cost marked stored. An empty box is
// warned about ("inflation rate", "real discount rate") and taken as 0; an
// entry that is no number or lies outside -100 % .. 100 % (for the discount
// rate: at or below -100 %, or above 100 %) is refused with a message and
// the case keeps its rate.
CostGenCapture StoreGeneralCost(const RateBoxState& inflation, const RateBoxState& discount, CaseModel& m,
                                MessageSink& p);

// The buttons that confirm the schedule before they lead on.
enum class CostGenTarget { CapitalCost, Decommissioning, OM };

// The two schedule years a button quotes for the current facility: its own
// schedule's, except that the storage's capital-cost and decommissioning
// buttons quote the hydrogen generation plant's.
struct ScheduleQuote {
    std::string firstLabel;
    std::int32_t firstYear = 0;
    std::string secondLabel;
    std::int32_t secondYear = 0;
};
ScheduleQuote ScheduleQuoteFor(CostGenTarget target, FacilityCode facility, const CaseModel& m);

// "Following time schedule will be considered:" with the two years, and the
// question whether to go on.
std::string ScheduleConfirmationText(const ScheduleQuote& q);

inline constexpr const char* kChangeScheduleQuestion = "Do you want to change time schedules of important events?";

}  // namespace ovix
