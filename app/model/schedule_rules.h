#pragma once
// Rules on the time schedules alone: event years from the periods, the
// periods the year tables can hold, the depreciation rule, the years of
// the fuel types and of the electricity share within the periods, the
// every-year refurbishments and how they follow the periods, and the
// copies of the case-wide schedule into the facility schedules.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/decimal_figures.h"
#include "base/table.h"
#include "model/case_model.h"

namespace ovix {

// Event years from the start year and the periods:
// StartOpYr = StartConstYr + ConstPeriod; EndOpYr = StartOpYr + OperPeriod - 1;
// StartDecomYr = EndOpYr + 1 + CoolBeforeDecomPeriod;
// SiteClosureYr = StartDecomYr + DecomPeriod - 1.
// False (schedule unchanged) when a year would not fit a 4-byte integer.
bool DeriveEventYears(TimeSchedule& ts);

// The periods a case may hold: construction at most 10 years, operating +
// cooling + decommissioning at most 100, none negative.
bool PeriodsFitTheYearTables(std::int32_t constPeriod, std::int32_t operPeriod, std::int32_t coolPeriod,
                             std::int32_t decomPeriod);

// The longest operating period the year tables hold beside the cooling and
// decommissioning periods.
double OperatingPeriodLimit(double coolPeriod, double decomPeriod);

// The period an entry gave, so that a refusal names the limit that entry
// breaks: a cooling period typed too long is no fault of the operating
// period beside it.
enum class PeriodTyped { Operating, Cooling, Decommissioning };

// The refusal of periods the year tables cannot hold, in the words the
// estimate uses for its limits; nothing when they fit. Negative periods are
// refused as well. Operating, cooling and decommissioning periods beyond
// 100 years together are refused naming the limit of the period typed, and
// only where that limit is a period of a year or more; otherwise the
// refusal names the sum.
std::optional<std::string> SchedulePeriodProblem(double constPeriod, double operPeriod, double coolPeriod,
                                                 double decomPeriod, PeriodTyped typed = PeriodTyped::Operating);

// ---- the every-year refurbishments ----
//
// "Refurbishment cost to be considered for every year" gives one
// refurbishment in each year of operation after the first (StartOpYr + 1 ..
// StartOpYr + OperPeriod - 1, the last year of operation), OperPeriod - 1 of
// them. The choice is the user's (TimeSchedule::EveryYearChosen): made by
// the box on the time schedule, recognised from those years when a case is
// read or its schedule opened, and dropped when a store finds the box
// clear. Only a choice held follows the periods.

// True when `years` are the years "every year" stores for an operation of
// `operPeriod` years starting in `startOpYr`: one in each year of operation
// after the first, in order.
bool ListsEveryYear(const std::vector<int>& years, std::int32_t startOpYr, std::int32_t operPeriod);

// The refurbishment years a schedule lists: entries 1 to NRefurb (within
// the table).
std::vector<int> ListedRefurbishments(const TimeSchedule& ts);

// True when the schedule's refurbishments are the every-year years of its
// own operation: at least one, in each year of operation after the first.
// An operation of a year has no such year, so no refurbishment there says
// nothing of a choice. This recognises the choice where the case gives no
// other sign of it (a case read, the schedule opened); nothing else judges
// a listing by it.
bool HoldsEveryYear(const TimeSchedule& ts);

// Gives the schedule the every-year refurbishments of its operation:
// OperPeriod - 1 of them (none for an operation of a year or less), in
// StartOpYr + 1 .. StartOpYr + OperPeriod - 1. Refused, the schedule
// unchanged, with the reason returned (the caller says what is kept): more
// years than the refurbishment table holds, or years beyond the calendar
// the case can hold.
std::optional<std::string> SetEveryYearRefurbishments(TimeSchedule& ts);

// The one rule of every road that gives a schedule new periods or a new
// start (the main page's periods, and with them a library load, which
// takes them; the time schedule's store): a schedule holding the every-year
// choice takes the every-year years of its operation as it now stands;
// any other listing stays as given, even one that happens to fit the new
// operation. Refused as SetEveryYearRefurbishments refuses (`ts`
// unchanged).
std::optional<std::string> FollowEveryYearRefurbishments(TimeSchedule& ts);

// The construction and operating periods given on the main page, whole
// years, into the case-wide schedule with its event years; the every-year
// choice, when held, follows them (FollowEveryYearRefurbishments). Refused,
// the schedule unchanged, with the reason returned: periods the year tables
// cannot hold beside the schedule's cooling and decommissioning periods,
// or event years (or every-year refurbishments) beyond what the case can
// hold.
std::optional<std::string> SetMainPagePeriods(TimeSchedule& ts, double constPeriod, double operPeriod);

// The depreciation period a case takes for an operating period: a period
// from 1 to the operating period stays; otherwise it follows from the
// operating period P: P up to 20, 20 for 21..40, 25 for 41..60, 30 for 61..80,
// 35 for 81..100 and 40 above.
std::int32_t DepreciationPeriodFor(std::int32_t depPeriod, std::int32_t operPeriod);

// The band of operating periods, by the rule above, that an operating
// period falls in: from `low` to `high` years; `high` 0 for the band with
// no upper end. The band from 1 year gives the operating period itself.
struct OperatingBand {
    std::int32_t low = 1, high = 0;
};
OperatingBand DepreciationBandOf(std::int32_t operPeriod);

// The depreciation period a facility's box holds: the NPP's is the case's
// own (the main page's), the others' their capital screens'.
std::int32_t DepreciationPeriodHeld(const CaseModel& m, Facility f);

// The depreciation period a facility's engine takes: the one the case
// holds (DepreciationPeriodHeld), by the rule above within the
// facility's operating period, as the case reader gives it. The case keeps
// the period as given, so a shortened operating period estimates as its
// case read back, and put right gives the untouched estimate.
std::int32_t DepreciationPeriodInUse(const CaseModel& m, Facility f);

// A fuel type's years as the operating period (of the NPP) allows them: an
// end year beyond the period counts as the period, then a start year beyond
// it as 1. A start year below 1 stays: the fuel screen says why it cannot.
// The case reader takes a fuel type by this rule; the estimate and the older
// road use the years by it, on the case as it stands, without changing it,
// so a period typed in passing and put right cuts nothing the user gave.
struct FuelYears {
    std::int32_t start = 0, end = 0;
};
FuelYears FuelYearsWithinOperation(std::int32_t start, std::int32_t end, std::int32_t operPeriod);
FuelYears FuelYearsWithinOperation(const FuelCostFEData& fe, int type, std::int32_t operPeriod);
void KeepFuelYearsWithinOperation(FuelCostFEData& fe, int type, std::int32_t operPeriod);

// A utility's construction years added up into its share as the user adds
// them: the decimals the years stand for, summed and held in 4 bytes, so
// years of 10.1, 20.2, 7.3, 5 and 5 give the 47.6 a user types, where their
// 4-byte sum is 47.600002. A sum beyond 4 bytes is the 4-byte sum.
class ShareOfYears {
public:
    void add(float year);
    float share() const;
    // Whether the years add up to `share`: their decimals do, or their
    // 4-byte sum is it, as the 4-byte rest of an earlier spread left it in
    // files written then (33.3 as 11, 11 and 11.299999).
    bool addsUpTo(float share) const;

private:
    float sum_ = 0;
    Decimal decimals_;
};

// The NPP's electricity share per construction year as every road takes it
// (the engine, its trace, the store, the older road, the capital screen):
// years 1 to `years` as they stand when none of them is 0 and they add up
// exactly to the share the page shows (CapCostPctUtil[kElec]), otherwise
// that share spread again: share / years rounded half to even for each
// year before the last, the rest as it is in the last (25.5 over 3 years:
// 8, 8, 9.5), worked out from the decimal the share shows (25.3 over 5
// years: 5 each and 5.3, not 5.299999), so the years always add up to the
// share. The case keeps the years as given, so a construction period typed
// in passing and put right gives back the untouched years, and a stored
// case read back holds the share it showed. The years after them are returned as held; a count
// outside 1..10 returns them all as held.
Table<float, kMaxConstYears> ElectricityPercentsInUse(const CapCostData& cap, int years);

// Copies the case-wide event years and refurbishments (and for the NPP the
// two cooling periods of the fuel back end) into one facility's schedule.
// The periods themselves are not copied.
void CopyChronologyTo(CaseModel& m, Facility f);

// Copies the case-wide periods (construction, operating, cooling before
// decommissioning, decommissioning, refurbishment; for the NPP the two
// back-end cooling periods) into the four facility schedules.
void CopySchedulePeriodsToFacilities(CaseModel& m);

// Both copies above for every facility: the case-wide periods and event
// years (with refurbishments and the NPP's cooling periods) into the four
// facility schedules, as a case's schedule is taken as a whole.
void CopyScheduleToFacilities(CaseModel& m);

}  // namespace ovix
