#pragma once
// A time plan: the event years (calendar years) and the periods (years).

#include <cstdint>

#include "base/table.h"

namespace ovix {

inline constexpr int kMaxRefurbs = 100;
inline constexpr int kMaxConstYears = 10;
inline constexpr int kMaxYears = 100;  // operating + cooling + decommissioning

struct TimeSchedule {
    std::int32_t StartConstYr = 0;
    std::int32_t StartOpYr = 0;
    std::int32_t EndOpYr = 0;
    std::int32_t StartDecomYr = 0;
    std::int32_t SiteClosureYr = 0;
    Table<std::int32_t, kMaxRefurbs> RefurbYears;
    std::int32_t ConstPeriod = 0;
    std::int32_t OperPeriod = 0;
    std::int32_t CoolBeforeDecomPeriod = 0;
    std::int32_t DecomPeriod = 0;
    std::int32_t SpentFuelCoolPeriod = 0;  // case-wide and NPP only
    std::int32_t WasteCoolPeriod = 0;      // case-wide and NPP only
    std::int32_t Reserved1 = 0;            // NPP only, never set
    std::int32_t Reserved2 = 0;
    std::int32_t RefurbPeriod = 0;
    std::int32_t NRefurb = 0;

    // Case-wide schedule only: "Refurbishment cost to be considered for
    // every year" is the user's choice, held while the case is worked on.
    // No file has a field for it: a read recognises it from the years
    // (HoldsEveryYear), the time schedule's store sets it from its box.
    // While it is held the refurbishments are the every-year years of the
    // operation and follow its periods; a listing the user gave stays as
    // given through any period change, even one it happens to fit.
    bool EveryYearChosen = false;

    bool operator==(const TimeSchedule&) const = default;
};

}  // namespace ovix
