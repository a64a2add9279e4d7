/*
 * Works in two directions around the same angles: lists of signed angles become sectors to fill,
 * and a pressed point becomes the facility whose sector it hits. The list builders put the start
 * angle first and the parts after it, the layout wedgeSequence expects. pieClick chains
 * pieClickAngle and facilityAtAngle and leaves the state untouched, so storing the pick is up to
 * the caller.
 */
#include "calc/pie_wedges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ovix {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Wedges narrower than this have no size to show: the start angle is a
// marker of about 3e-25, not an angle.
constexpr double kNoSize = 1e-12;

constexpr std::array<Rgb, 16> kPalette{{
    {0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 128, 128},
    {128, 0, 0},     {128, 0, 128},   {128, 128, 0},   {192, 192, 192},
    {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {0, 255, 255},
    {255, 0, 0},     {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
}};

template <class T>
std::vector<double> anglesOf(const T& table, int count) {
    std::vector<double> a;
    for (int i = 0; i <= count; ++i) a.push_back(table[i]);
    return a;
}

}  // namespace

Rgb qbColor(int number) {
    if (number < 0 || number >= static_cast<int>(kPalette.size())) return {};
    return kPalette[static_cast<std::size_t>(number)];
}

double Wedge::sweep() const {
    const double d = end - start;
    // A sector whose end is the smaller figure runs on past 3 o'clock: from 5 to 1 the difference
    // is -4, which becomes about 2.28.
    return d < 0 ? d + kTwoPi : d;
}

std::vector<Wedge> wedgeSequence(const std::vector<double>& a) {
    std::vector<Wedge> wedges;
    if (a.empty()) return wedges;
    double end = 0;
    for (std::size_t i = 1; i < a.size(); ++i) {
        const double start = i == 1 ? a[0] : end;
        // The running sum starts at 0, not at a[0]. For {3e-25, -1.5, 0, -2} the wedges are colour
        // 1 from about 0 to 1.5 and colour 3 from 1.5 to 3.5.
        end = end + a[i];
        if (end == 0) end = start;
        if (end == start) continue;
        if (std::fabs(std::fabs(end) - std::fabs(start)) < kNoSize) continue;
        wedges.push_back({static_cast<int>(i), std::fabs(start), std::fabs(end)});
    }
    return wedges;
}

std::vector<double> h2PieAngles(const CostBreakupState& s) {
    return anglesOf(s.FacilityAngle, std::min(s.FacilityCount, decltype(s.FacilityAngle)::last));
}

std::vector<double> facilityPieAngles(const CostBreakupState& s, int code) {
    // Checked before the tables are touched, as both the row and the count are looked up by this
    // code.
    if (!codeFromInt(code)) return {};
    return anglesOf(s.ComponentAngle.row(code), std::min(s.ComponentCount[code], kPartCount));
}

std::vector<double> electricityPieAngles(const CostBreakupState& s) { return anglesOf(s.ElecCostAngle, kPartCount); }
std::vector<double> thermalPieAngles(const CostBreakupState& s) { return anglesOf(s.ThermCostAngle, kPartCount); }

std::optional<double> pieClickAngle(const CostBreakupState& s, double xTw, double yTw) {
    const double dx = xTw - s.PieCentreX;
    const double dy = s.PieCentreY - yTw;  // up is positive
    if (dx == 0) return std::nullopt;
    double angle = std::atan2(dy, dx);  // exactly left of the centre: pi
    if (angle < 0) angle += kTwoPi;
    return angle;
}

std::optional<FacilityCode> facilityAtAngle(const CostBreakupState& s, double angle) {
    double sum = 0;
    for (int k = 1; k <= kFacilityCount; ++k) {
        const double previous = sum;
        sum += std::fabs(s.FacilityAngle[k]);
        if (angle < sum) {
            // With angles 1 and 2, a press at exactly 1 is not below the first sum, 1, and not
            // above it when the second sum, 3, is tried, so nothing is picked. Code 1 has no such
            // lower border: angle 0 picks it if its wedge has any size.
            if (k > 1 && !(angle > previous)) return std::nullopt;  // on a border
            return codeFromInt(k);
        }
    }
    return std::nullopt;
}

PieClick pieClick(const CostBreakupState& s, PieKind shown, double xTw, double yTw) {
    const auto angle = pieClickAngle(s, xTw, yTw);
    if (!angle) return {};
    return {facilityAtAngle(s, *angle), shown == PieKind::Hydrogen};
}

}  // namespace ovix
