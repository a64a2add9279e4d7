#pragma once
// The time schedule as the time-schedule screen holds it (texts of its grids
// and boxes), the event years derived from it, the refurbishment frame's
// sizes and limits, and the captures that turn the texts into the case-wide
// and facility schedules. No widgets here: the screen hands its texts over.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/case_model.h"
#include "model/schedule_rules.h"
#include "platform/message_sink.h"

namespace ovix {

// ---- event years ----

// The four years that follow from a start year S and the construction,
// operating, cooling-before-decommissioning and decommissioning periods C, O,
// W, D: S + C, S + C + O - 1, S + C + O + W, S + C + O + W + D - 1, each in
// its shortest text. Periods are taken as typed (not rounded). A year that
// would not be a finite number gives an empty text.
std::array<std::string, 4> DerivedEventYearTexts(double startYear, double c, double o, double w, double d);

// The start year the event years run from: the one typed in the start-year
// cell, or the current year while that is 0.
double EffectiveStartYear(double typedStartYear, int currentYear);

// ---- the refurbishment frame (lengths in twips) ----

inline constexpr int kRefurbFrameBaseHeightTw = 1080;
inline constexpr int kYearBoxLeftTw = 2280;
inline constexpr int kYearBoxTopTw = 1080;
// A year box holds the longest year a box takes, -2147483648, in the
// program's font: wider than the design's 855 twips.
inline constexpr int kYearBoxWidthTw = 1095;
inline constexpr int kYearBoxHeightTw = 375;
inline constexpr int kYearBoxGapTw = 60;
inline constexpr int kYearBoxesPerRow = 5;
// The frame as wide as a row of year boxes needs.
inline constexpr int kRefurbFrameWidthTw =
    kYearBoxLeftTw + kYearBoxesPerRow * (kYearBoxWidthTw + kYearBoxGapTw);

// 1080 while "every year" is chosen; otherwise 1080 plus one row of year
// boxes (435) for every five refurbishments begun.
int RefurbFrameHeightTw(int count, bool everyYear);
// Where year box `i` (0-based) stands inside the frame, five to a row, the
// first at the top given.
int YearBoxLeftTw(int i);
int YearBoxTopTw(int i, int firstTopTw = kYearBoxTopTw);
// The highest count "Increase by 1" may reach: the NPP's operating period
// less one, and never beyond the refurbishment-year table.
int MaxRefurbCount(std::int32_t operPeriodNPP);
// How the every-year choice is recognised and follows the periods is
// model/schedule_rules.h's (HoldsEveryYear, FollowEveryYearRefurbishments):
// one rule for every road.

// ---- capture ----

// The texts of one schedule panel as the capture reads them.
struct ScheduleTexts {
    std::array<std::string, 5> years;    // start of construction .. site closure
    std::vector<std::string> periods;    // construction, operating, cooling before decom., decom.,
                                         // refurbishment (, spent fuel cooling, waste cooling)
    bool everyYear = false;              // "Refurbishment cost to be considered for every year"
    std::string count;                   // number of refurbishments
    std::vector<std::string> refurbYears;  // the year boxes, member 0 first
};

// "Store Time Schedule": reads the five years, the seven periods and the
// refurbishments (the listed ones, or with "every year" one in each year of
// operation after the first) into the case-wide schedule and copies them
// into the four facility schedules (the two back-end cooling periods into
// the NPP's only), then marks the schedule stored. The box's state is the
// choice the case holds from then on (TimeSchedule::EveryYearChosen): ticked,
// the years follow later period changes, as the main page's periods
// follow them; clear, the years listed stay as typed. Empty texts are warned about in reading order and taken as
// 0. Periods the year tables cannot hold, a refurbishment count outside
// 0..100 or a value that does not fit a year are refused with a message:
// nothing is stored then and false is returned.
bool StoreTimeSchFormNPP(const ScheduleTexts& t, CaseModel& m, MessageSink& p);

// The library variant: the same texts into the NPP's own schedule only,
// refurbishments always from the count and the year boxes; marks the NPP's
// schedule stored. The case-wide schedule and its flag are untouched.
bool StoreTimeSchFormNPPLib(const ScheduleTexts& t, CaseModel& m, MessageSink& p);

// The captures of the separate Z2IZ and H2T panels: five years, five
// periods, the count and the year boxes into that facility's schedule only;
// marks that facility's schedule stored.
bool StoreTimeSchFormFacility(const ScheduleTexts& t, CaseModel& m, Facility f, MessageSink& p);

}  // namespace ovix
