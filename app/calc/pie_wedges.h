#pragma once
// What a pie consists of, worked out without drawing: the wedges of a list
// of angles with their colours, the classic 16-colour palette they are
// filled from, and which facility a click on the hydrogen pie picks.

#include <cstdint>
#include <optional>
#include <vector>

#include "calc/cost_breakup.h"
#include "model/facility.h"

namespace ovix {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// Colour number 0..15 of the classic palette (1 dark blue, 2 dark green,
// 3 dark cyan, 4 dark red, 5 dark magenta, 6 dark yellow, ...). A number
// outside 0..15 gives black.
Rgb qbColor(int number);

// One filled sector: from `start` to `end` radians, counter-clockwise from
// 3 o'clock (both non-negative), filled with palette colour `colour`.
struct Wedge {
    int colour = 0;
    double start = 0;
    double end = 0;
    // The sweep counter-clockwise from start to end, in 0..2*pi (or a hair
    // more, when the angles of a whole pie add up a rounding past it).
    double sweep() const;
};

// The wedges of angles a(0..n): a(0) is the start angle, a(i) the signed
// angle of wedge i, which takes colour i. Each wedge starts where the last
// one ended; a wedge of no angle is skipped and takes no colour away from
// the next. Sums no larger than a few start angles are still the start:
// such a wedge has no size to show.
std::vector<Wedge> wedgeSequence(const std::vector<double>& angles);

// The angle lists of the pies of a break-up.
std::vector<double> h2PieAngles(const CostBreakupState& s);
// Part angles of facility `code`; none (no wedge) for a code outside 1..4.
std::vector<double> facilityPieAngles(const CostBreakupState& s, int code);
std::vector<double> electricityPieAngles(const CostBreakupState& s);
std::vector<double> thermalPieAngles(const CostBreakupState& s);

// The pie the picture shows last.
enum class PieKind { None, Hydrogen, Facility, Electricity, Thermal };

// The angle of a point of the picture around the pie's centre, counter-
// clockwise from 3 o'clock in [0, 2*pi); y grows downwards as on the screen.
// Nothing for a point on the centre's column.
std::optional<double> pieClickAngle(const CostBreakupState& s, double xTw, double yTw);

// The facility whose hydrogen wedge holds the angle: below the first running
// sum of |FacilityAngle(1..4)| code 1, then codes 2, 3 and 4 up to the fourth
// sum; an angle equal to a sum or beyond the fourth picks nothing.
std::optional<FacilityCode> facilityAtAngle(const CostBreakupState& s, double angle);

// A press on the pie picture: the facility it picks, which becomes
// PieFacility (nothing picked keeps the previous one), and whether the part
// pie of PieFacility is then drawn, over the picture: only a press on the
// hydrogen pie opens one. A press on the centre's column does nothing.
struct PieClick {
    std::optional<FacilityCode> picked;
    bool openFacilityPie = false;
};
PieClick pieClick(const CostBreakupState& s, PieKind shown, double xTw, double yTw);

}  // namespace ovix
