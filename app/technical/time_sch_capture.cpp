#include "technical/time_sch_capture.h"

#include <algorithm>
#include <cmath>

#include "model/section_marks.h"
#include "base/entry_rules.h"
#include "base/numtext.h"
#include "model/warnings.h"

namespace ovix {

namespace {

// The title the estimate gives its period limits.
constexpr const char* kLimitTitle = "Warning message .....";

constexpr std::array<const char*, 5> kYearItems{
    "year for start of construction", "year for start of operation", "year for end of operation",
    "year for start of de-commissioning", "year for site closure"};
constexpr std::array<const char*, 7> kPeriodItems{
    "construction period",          "operating period", "cooling period before de-commissioning",
    "de-commissioning period",      "refurbishment period", "cooling period for spent fuel",
    "cooling period for waste"};
constexpr const char* kCountItem = "number of refurbishments during operating life";
constexpr const char* kRefurbYearItem = "refurbishment year";

// Reads texts into whole numbers the way the store does: an empty text is
// warned about and read as 0; otherwise the number. A text that is no whole
// number, a negative period or count, or a value no year field can hold is
// refused, and the reader remembers that.
class Reader {
public:
    explicit Reader(MessageSink& p) : p_(p) {}

    std::int32_t read(const std::string& text, const char* item, EntryKind kind) {
        if (refused_) return 0;
        if (text.empty()) {
            WarnMissingData(p_, item);
            return 0;
        }
        const EntryCheck c = checkNumericEntry(text, kind, item);
        if (!c.accepted()) return refuse(c.problem);
        const auto whole = toInt32(roundHalfEven(*c.value));
        if (!whole)
            return refuse("\"" + text + "\" is too large for the " + item + ".\r\rThe schedule is not stored.");
        return *whole;
    }
    std::int32_t refuse(const std::string& text, const char* title = kEntryRefusedTitle,
                        MsgIcon icon = MsgIcon::Warning) {
        p_.message(text, icon, title);
        refused_ = true;
        return 0;
    }
    bool refused() const { return refused_; }

private:
    MessageSink& p_;
    bool refused_ = false;
};

std::string textAt(const std::vector<std::string>& texts, std::size_t i) {
    return i < texts.size() ? texts[i] : std::string();
}

// What a capture does with the every-year refurbishments.
enum class EveryYear {
    Ignored,  // the listing is read from the count and the year boxes, as typed
    Chosen,   // the box is ticked: the choice is made, and gives the every-year
              // years of the operation read
    Cleared,  // the box is clear: the listing as typed, and no choice held
};

// The part every capture shares: years, periods, then the refurbishments
// into `ts`. `periods` is how many periods the panel has (7 for the NPP
// panel, 5 for the others).
bool readSchedule(const ScheduleTexts& t, std::size_t periods, EveryYear everyYear, TimeSchedule& ts,
                  MessageSink& p) {
    Reader r(p);
    TimeSchedule next = ts;
    std::array<std::int32_t*, 5> years{&next.StartConstYr, &next.StartOpYr, &next.EndOpYr, &next.StartDecomYr,
                                       &next.SiteClosureYr};
    std::array<std::int32_t*, 7> periodFields{&next.ConstPeriod,  &next.OperPeriod,          &next.CoolBeforeDecomPeriod,
                                              &next.DecomPeriod,  &next.RefurbPeriod,        &next.SpentFuelCoolPeriod,
                                              &next.WasteCoolPeriod};
    for (std::size_t i = 0; i < years.size(); ++i) *years[i] = r.read(t.years[i], kYearItems[i], EntryKind::Whole);
    for (std::size_t i = 0; i < periods; ++i)
        *periodFields[i] = r.read(textAt(t.periods, i), kPeriodItems[i], EntryKind::WholeNonNegative);
    if (r.refused()) return false;
    if (const auto problem =
            SchedulePeriodProblem(next.ConstPeriod, next.OperPeriod, next.CoolBeforeDecomPeriod, next.DecomPeriod)) {
        r.refuse(*problem, kLimitTitle, MsgIcon::None);
        return false;
    }

    if (everyYear == EveryYear::Chosen) {
        next.EveryYearChosen = true;
    } else {
        const std::int32_t n = r.read(t.count, kCountItem, EntryKind::WholeNonNegative);
        if (r.refused()) return false;
        // The year table holds 100 refurbishments; a larger count would
        // write past it.
        if (n > kMaxRefurbs) {
            r.refuse("The number of refurbishments (" + std::to_string(n) + ") is larger than the " +
                     std::to_string(kMaxRefurbs) + " the schedule can hold.\r\rThe schedule is not stored.");
            return false;
        }
        next.NRefurb = n;
        for (int i = 1; i <= n; ++i)
            next.RefurbYears[i] = r.read(textAt(t.refurbYears, static_cast<std::size_t>(i - 1)), kRefurbYearItem,
                                         EntryKind::Whole);
        if (r.refused()) return false;
        // A listing stored with the box clear is the user's, whatever
        // years it holds: no period change moves it.
        if (everyYear == EveryYear::Cleared) next.EveryYearChosen = false;
    }
    // One refurbishment in each year of operation after the first, from the
    // operating period and start of operation just read, while the choice
    // is held: the main page's periods follow it by the same rule.
    if (const auto problem = FollowEveryYearRefurbishments(next)) {
        r.refuse(*problem + "\r\rThe schedule is not stored.");
        return false;
    }
    ts = next;
    return true;
}

std::string shortestText(double x) { return std::isfinite(x) ? ordinaryText(x) : std::string(); }

}  // namespace

// ---- event years ----

std::array<std::string, 4> DerivedEventYearTexts(double s, double c, double o, double w, double d) {
    return {shortestText(s + c), shortestText(s + c + o - 1), shortestText(s + c + o + w),
            shortestText(s + c + o + w + d - 1)};
}

double EffectiveStartYear(double typedStartYear, int currentYear) {
    return typedStartYear == 0 ? currentYear : typedStartYear;
}

// ---- the refurbishment frame ----

int RefurbFrameHeightTw(int count, bool everyYear) {
    if (everyYear || count <= 0) return kRefurbFrameBaseHeightTw;
    const int rows = (count + kYearBoxesPerRow - 1) / kYearBoxesPerRow;
    return kRefurbFrameBaseHeightTw + rows * (kYearBoxHeightTw + kYearBoxGapTw);
}

int YearBoxLeftTw(int i) { return kYearBoxLeftTw + (kYearBoxWidthTw + kYearBoxGapTw) * (i % kYearBoxesPerRow); }

int YearBoxTopTw(int i, int firstTopTw) {
    return firstTopTw + (kYearBoxHeightTw + kYearBoxGapTw) * (i / kYearBoxesPerRow);
}

int MaxRefurbCount(std::int32_t operPeriodNPP) {
    return std::clamp(static_cast<long long>(operPeriodNPP) - 1, 0LL, static_cast<long long>(kMaxRefurbs));
}

// ---- capture ----

bool StoreTimeSchFormNPP(const ScheduleTexts& t, CaseModel& m, MessageSink& p) {
    if (!readSchedule(t, kPeriodItems.size(), t.everyYear ? EveryYear::Chosen : EveryYear::Cleared, m.schedule, p))
        return false;
    const TimeSchedule& cw = m.schedule;
    for (Facility f : kAllFacilities) {
        TimeSchedule& ts = m[f].ts;
        ts.StartConstYr = cw.StartConstYr;
        ts.StartOpYr = cw.StartOpYr;
        ts.EndOpYr = cw.EndOpYr;
        ts.StartDecomYr = cw.StartDecomYr;
        ts.SiteClosureYr = cw.SiteClosureYr;
        ts.ConstPeriod = cw.ConstPeriod;
        ts.OperPeriod = cw.OperPeriod;
        ts.CoolBeforeDecomPeriod = cw.CoolBeforeDecomPeriod;
        ts.DecomPeriod = cw.DecomPeriod;
        ts.RefurbPeriod = cw.RefurbPeriod;
        ts.NRefurb = cw.NRefurb;
        for (int i = 1; i <= cw.NRefurb; ++i) ts.RefurbYears[i] = cw.RefurbYears[i];
    }
    m[Facility::NPP].ts.SpentFuelCoolPeriod = cw.SpentFuelCoolPeriod;
    m[Facility::NPP].ts.WasteCoolPeriod = cw.WasteCoolPeriod;
    StoreSection(m, Facility::NPP, CaseSection::Chronology);
    return true;
}

bool StoreTimeSchFormNPPLib(const ScheduleTexts& t, CaseModel& m, MessageSink& p) {
    if (!readSchedule(t, kPeriodItems.size(), EveryYear::Ignored, m[Facility::NPP].ts, p)) return false;
    StoreSection(m, Facility::NPP, CaseSection::TimeSch);
    return true;
}

bool StoreTimeSchFormFacility(const ScheduleTexts& t, CaseModel& m, Facility f, MessageSink& p) {
    if (!readSchedule(t, 5, EveryYear::Ignored, m[f].ts, p)) return false;
    StoreSection(m, f, CaseSection::TimeSch);
    return true;
}

}  // namespace ovix
