/*
 * Turns the periods of a time schedule into calendar years, checks them against the sizes of the
 * year tables and spreads the case-wide schedule over the facilities. Periods typed on the main
 * page pass through SetMainPagePeriods, which checks them, derives the event years and then renews
 * the every-year refurbishments, all on a copy that replaces the schedule only when each step
 * succeeds. The order matters, since the refurbishment years count from the derived StartOpYr. The
 * depreciation period and the electricity percentages in use are worked out on request, leaving
 * what the case holds unchanged.
 */
#include "model/schedule_rules.h"

#include <algorithm>
#include <array>
#include <limits>

#include "base/decimal_figures.h"
#include "base/entry_rules.h"
#include "base/numtext.h"

namespace ovix {

namespace {

bool fitsInt32(long long v) {
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

bool DeriveEventYears(TimeSchedule& ts) {
    // The sums run in 64 bits, so a year past the 4-byte range shows up as such instead of
    // overflowing. A start in 2020 with periods of 5, 40, 10 and 10 years gives operation from
    // 2025 to 2064, decommissioning from 2075 and closure in 2084.
    const long long startOp = static_cast<long long>(ts.StartConstYr) + ts.ConstPeriod;
    const long long endOp = startOp + ts.OperPeriod - 1;
    const long long startDecom = endOp + 1 + ts.CoolBeforeDecomPeriod;
    const long long closure = startDecom + ts.DecomPeriod - 1;
    // All four years are tested before the first is assigned, so a refusal cannot leave the
    // schedule half updated.
    for (long long y : {startOp, endOp, startDecom, closure})
        if (!fitsInt32(y)) return false;
    ts.StartOpYr = static_cast<std::int32_t>(startOp);
    ts.EndOpYr = static_cast<std::int32_t>(endOp);
    ts.StartDecomYr = static_cast<std::int32_t>(startDecom);
    ts.SiteClosureYr = static_cast<std::int32_t>(closure);
    return true;
}

bool PeriodsFitTheYearTables(std::int32_t constPeriod, std::int32_t operPeriod, std::int32_t coolPeriod,
                             std::int32_t decomPeriod) {
    if (constPeriod < 0 || operPeriod < 0 || coolPeriod < 0 || decomPeriod < 0) return false;
    // Widening the first term makes the whole sum 64-bit; three large periods could otherwise
    // overflow and seem to fit.
    return constPeriod <= kMaxConstYears &&
           static_cast<long long>(operPeriod) + coolPeriod + decomPeriod <= kMaxYears;
}

namespace {

// The depreciation rule's bands: an operating period up to `upTo` years
// (above the band before) gives `gives` years, 0 standing for the operating
// period itself; above the last band it gives kAboveTheBands.
struct DepreciationBand {
    std::int32_t upTo, gives;
};
// Both lookups below take the first band whose upTo reaches the period, so the entries must stay
// in ascending order.
constexpr std::array<DepreciationBand, 5> kDepreciationBands{{{20, 0}, {40, 20}, {60, 25}, {80, 30}, {100, 35}}};
constexpr std::int32_t kAboveTheBands = 40;

}  // namespace

std::int32_t DepreciationPeriodFor(std::int32_t depPeriod, std::int32_t operPeriod) {
    // With 40 years of operation a held 25 stays, while a held 50 or 0 goes to the bands and
    // becomes 20. An operating period of 0 or less lands in the first band and comes back as it
    // is.
    if (depPeriod >= 1 && depPeriod <= operPeriod) return depPeriod;
    for (const DepreciationBand& b : kDepreciationBands)
        if (operPeriod <= b.upTo) return b.gives == 0 ? operPeriod : b.gives;
    return kAboveTheBands;
}

OperatingBand DepreciationBandOf(std::int32_t operPeriod) {
    std::int32_t low = 1;
    // Each band passed moves low to one above its end: for 50 years low goes 1, 21, 41 and the
    // result is 41 to 60. A period of 120 passes every band and gives low 101 with no upper end.
    for (const DepreciationBand& b : kDepreciationBands) {
        if (operPeriod <= b.upTo) return {low, b.upTo};
        low = b.upTo + 1;
    }
    return {low, 0};
}

std::int32_t DepreciationPeriodHeld(const CaseModel& m, Facility f) {
    return f == Facility::NPP ? m.gen.DepPeriod : m[f].fin.DepPeriod;
}

std::int32_t DepreciationPeriodInUse(const CaseModel& m, Facility f) {
    return DepreciationPeriodFor(DepreciationPeriodHeld(m, f), m[f].ts.OperPeriod);
}

void CopyChronologyTo(CaseModel& m, Facility f) {
    const TimeSchedule& cw = m.schedule;
    TimeSchedule& ts = m[f].ts;
    ts.StartConstYr = cw.StartConstYr;
    ts.StartOpYr = cw.StartOpYr;
    ts.EndOpYr = cw.EndOpYr;
    ts.StartDecomYr = cw.StartDecomYr;
    ts.SiteClosureYr = cw.SiteClosureYr;
    ts.NRefurb = cw.NRefurb;
    // Only listed entries are copied. Those past the count keep whatever the facility's table held
    // before, so NRefurb decides which years are valid.
    for (int i = 1; i <= std::min(cw.NRefurb, kMaxRefurbs); ++i) ts.RefurbYears[i] = cw.RefurbYears[i];
    if (f == Facility::NPP) {
        ts.SpentFuelCoolPeriod = cw.SpentFuelCoolPeriod;
        ts.WasteCoolPeriod = cw.WasteCoolPeriod;
    }
}

FuelYears FuelYearsWithinOperation(std::int32_t start, std::int32_t end, std::int32_t operPeriod) {
    // The two ends are cut independently. With 40 years of operation, 30 to 60 becomes 30 to 40,
    // but 45 to 60 becomes 1 to 40, the whole operation.
    if (end > operPeriod) end = operPeriod;
    if (start > operPeriod) start = 1;
    return {start, end};
}

FuelYears FuelYearsWithinOperation(const FuelCostFEData& fe, int type, std::int32_t operPeriod) {
    return FuelYearsWithinOperation(fe.FuelStartYr[type], fe.FuelEndYr[type], operPeriod);
}

// Unlike the two functions above, this one writes the cut years back, so a longer operating period
// given later does not bring the earlier years back.
void KeepFuelYearsWithinOperation(FuelCostFEData& fe, int type, std::int32_t operPeriod) {
    const FuelYears y = FuelYearsWithinOperation(fe, type, operPeriod);
    fe.FuelStartYr[type] = y.start;
    fe.FuelEndYr[type] = y.end;
}

void CopySchedulePeriodsToFacilities(CaseModel& m) {
    const TimeSchedule& cw = m.schedule;
    for (Facility f : kAllFacilities) {
        TimeSchedule& ts = m[f].ts;
        ts.ConstPeriod = cw.ConstPeriod;
        ts.OperPeriod = cw.OperPeriod;
        ts.CoolBeforeDecomPeriod = cw.CoolBeforeDecomPeriod;
        ts.DecomPeriod = cw.DecomPeriod;
        ts.RefurbPeriod = cw.RefurbPeriod;
    }
    m[Facility::NPP].ts.SpentFuelCoolPeriod = cw.SpentFuelCoolPeriod;
    m[Facility::NPP].ts.WasteCoolPeriod = cw.WasteCoolPeriod;
}

// The event years are copied, not derived again, so m.schedule must already hold years that match
// its periods.
void CopyScheduleToFacilities(CaseModel& m) {
    CopySchedulePeriodsToFacilities(m);
    for (Facility f : kAllFacilities) CopyChronologyTo(m, f);
}

double OperatingPeriodLimit(double coolPeriod, double decomPeriod) { return kMaxYears - coolPeriod - decomPeriod; }

std::optional<std::string> SchedulePeriodProblem(double c, double o, double w, double d, PeriodTyped typed) {
    if (c > kMaxConstYears) return std::string("Construction period should be less than or equal to 10.");
    if (c < 0) return std::string("Construction period should not be less than 0.");
    if (o < 0 || w < 0 || d < 0) return std::string("A period of the time schedule should not be less than 0.");
    // The periods fit from here on. Construction is judged earlier, so when both limits are broken
    // the user hears of construction first.
    if (o + w + d <= kMaxYears) return std::nullopt;
    const std::string sum = "The operating, cooling and decommissioning periods together should not be more than " +
                            ordinaryText(kMaxYears) + " years (now " + ordinaryText(o + w + d) + ").";
    // The limit of the period typed is what the other two leave of the
    // 100 years; a limit below a year would tell the user nothing they
    // could type.
    switch (typed) {
        case PeriodTyped::Operating: {
            const double limit = kMaxYears - w - d;
            if (limit < 1) return sum;
            return "Operating period should be less than or equal to " + signedText(limit);
        }
        case PeriodTyped::Cooling: {
            const double limit = kMaxYears - o - d;
            if (limit < 1) return sum;
            return "Cooling before de-commissioning should be less than or equal to " + ordinaryText(limit) +
                   " years.\r" + sum;
        }
        case PeriodTyped::Decommissioning: {
            const double limit = kMaxYears - o - w;
            if (limit < 1) return sum;
            return "De-commissioning period should be less than or equal to " + ordinaryText(limit) + " years.\r" +
                   sum;
        }
    }
    return sum;
}

bool ListsEveryYear(const std::vector<int>& years, std::int32_t startOpYr, std::int32_t operPeriod) {
    // An operation of one year matches an empty list, which is why HoldsEveryYear also asks for at
    // least one refurbishment. For an operation of 0 the right side is -1, which no size equals.
    if (static_cast<long long>(years.size()) != static_cast<long long>(operPeriod) - 1) return false;
    for (std::size_t i = 0; i < years.size(); ++i)
        if (years[i] != static_cast<long long>(startOpYr) + static_cast<long long>(i) + 1) return false;
    return true;
}

std::vector<int> ListedRefurbishments(const TimeSchedule& ts) {
    std::vector<int> years;
    for (int i = 1; i <= std::min(ts.NRefurb, kMaxRefurbs); ++i) years.push_back(ts.RefurbYears[i]);
    return years;
}

bool HoldsEveryYear(const TimeSchedule& ts) {
    return ts.NRefurb >= 1 && ListsEveryYear(ListedRefurbishments(ts), ts.StartOpYr, ts.OperPeriod);
}

std::optional<std::string> SetEveryYearRefurbishments(TimeSchedule& ts) {
    const long long n = std::max(static_cast<long long>(ts.OperPeriod) - 1, 0LL);
    if (n > kMaxRefurbs)
        return "The operating period asks for " + std::to_string(n) + " refurbishment years; at most " +
               std::to_string(kMaxRefurbs) + " can be kept.";
    // StartOpYr + n is the last year the loop below writes, so this one test covers all its
    // additions.
    if (!fitsInt32(static_cast<long long>(ts.StartOpYr) + n))
        return std::string("The refurbishment years would lie beyond the calendar the case can hold.");
    ts.NRefurb = static_cast<std::int32_t>(n);
    for (int i = 1; i <= ts.NRefurb; ++i) ts.RefurbYears[i] = ts.StartOpYr + i;
    return std::nullopt;
}

std::optional<std::string> FollowEveryYearRefurbishments(TimeSchedule& ts) {
    // No choice held and years renewed successfully both return nothing; the caller learns only of
    // a refusal.
    if (!ts.EveryYearChosen) return std::nullopt;
    return SetEveryYearRefurbishments(ts);
}

std::optional<std::string> SetMainPagePeriods(TimeSchedule& ts, double c, double o) {
    // This check must come before the casts below: it bounds both figures, so they fit a 4-byte
    // integer. The casts drop any fraction.
    if (auto problem = SchedulePeriodProblem(c, o, ts.CoolBeforeDecomPeriod, ts.DecomPeriod)) return problem;
    TimeSchedule next = ts;
    next.ConstPeriod = static_cast<std::int32_t>(c);
    next.OperPeriod = static_cast<std::int32_t>(o);
    if (!DeriveEventYears(next))
        return std::string("The years of the time schedule would lie beyond the calendar the case can hold.\r"
                           "The periods are kept.");
    // The refurbishments are set on the copy once its StartOpYr is new; taken earlier, they would
    // follow the old start of operation.
    if (auto problem = FollowEveryYearRefurbishments(next)) return *problem + "\rThe periods are kept.";
    ts = next;
    return std::nullopt;
}

void ShareOfYears::add(float year) {
    // Both sums are kept: the decimal one gives the figure a user would add up, the 4-byte one
    // serves as fallback and as the second way to match in addsUpTo.
    sum_ += year;
    decimals_ += Decimal::of(year);
}

float ShareOfYears::share() const {
    const double v = decimals_.value();
    return fitsFourBytes(v) ? static_cast<float>(v) : sum_;
}

bool ShareOfYears::addsUpTo(float share) const { return sum_ == share || agrees(decimals_, Decimal::of(share)); }

Table<float, kMaxConstYears> ElectricityPercentsInUse(const CapCostData& cap, int years) {
    Table<float, kMaxConstYears> pct = cap.CostPctByYearUtil[kElec];
    // A count outside the table would index past its end below, and a count of 0 would divide by
    // zero.
    if (years < 1 || years > kMaxConstYears) return pct;
    const float share = cap.CapCostPctUtil[kElec];
    // Years add up to the share as the user adds them (10.1, 20.2, 7.3, 5
    // and 5 to a typed 47.6), or as the spread below leaves them.
    ShareOfYears sum;
    bool anyZero = false;
    for (int y = 1; y <= years; ++y) {
        sum.add(pct[y]);
        // A single zero year forces a new spread even when the sum is right: 0, 10 and 10 for a
        // share of 20 become 7, 7 and 6.
        anyZero = anyZero || pct[y] == 0;
    }
    if (!anyZero && sum.addsUpTo(share)) return pct;
    const Decimal shown = Decimal::of(share);
    const double each = roundHalfEven(shown.value() / years);
    // With one year the loop does not run and the last year takes the whole share. Spreading a
    // small share can leave zeros, as 1 over 3 years gives 0, 0 and 1; taken again, those years
    // spread to the same figures.
    for (int y = 1; y < years; ++y) pct[y] = static_cast<float>(each);
    // The last year takes the rest as it is, a fraction of the share
    // included: rounded, a share of 25.5 would be estimated as 26. The rest
    // of the share shown, so 25.3 over five years leaves 5.3, not the
    // 5.299999 of its 4-byte neighbour, and the years add up to 25.3.
    const Decimal rest = shown - Decimal(each) * Decimal(years - 1);
    pct[years] = rest.heldFigure().value_or(static_cast<float>(rest.value()));
    return pct;
}

}  // namespace ovix
