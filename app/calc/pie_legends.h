#pragma once
// The texts and looks of the pie legends, worked out without widgets. A pie
// changes some of the main page's legend controls and leaves the others as
// the last pie left them, so every property here is a change: empty means
// "leave as it is". The main page applies an update to its controls
// (FrameL1Legend, FrameL2Legend, ShapeL1, ShapeL2, lblL1, lblH2Cost, lblBP,
// lblL2 and the results tab's width).
//
// Captions are the controls' captions as written: "\r" breaks a line, and a
// label shows "&&" as one "&" (reportText gives the text a label shows, for
// the report).

#include <array>
#include <optional>
#include <string>

#include "calc/cost_breakup.h"
#include "model/case_model.h"

namespace ovix {

struct LegendPosition {
    int leftTw = 0;
    int topTw = 0;
    bool operator==(const LegendPosition&) const = default;
};

struct LegendItem {
    std::optional<bool> visible;
    std::optional<std::string> caption;
    std::optional<int> fillColour;  // palette number (qbColor), filled solid
    std::optional<LegendPosition> position;
};

struct PieLegendUpdate {
    std::optional<int> resultsTabWidthTw;  // SSTResults
    LegendItem frameL1;                    // FrameL1Legend: the facility legend
    LegendItem frameL2;                    // FrameL2Legend: the part legend
    std::array<LegendItem, 4> shapeL1;     // index = facility code - 1
    std::array<LegendItem, 4> lblL1;
    LegendItem lblH2Cost;
    LegendItem lblBP;
    std::array<LegendItem, 6> shapeL2;  // index = part number - 1
    std::array<LegendItem, 6> lblL2;
};

// Where the part legend stands (it never moves) and the legend frames' width
// (wide enough for the part legend's longest caption).
inline constexpr LegendPosition kFrameL2LegendPos{2520, 360};
inline constexpr int kLegendFrameWidthTw = 3660;
inline constexpr int kLegendFrameHeightTw = 2295;

// Legends of each pie.
PieLegendUpdate h2PieLegend(const CostBreakupState& s, const CaseModel& m);
PieLegendUpdate facilityPieLegend(const CostBreakupState& s, const CaseModel& m, int code);
PieLegendUpdate electricityPieLegend(const CostBreakupState& s, const CaseModel& m);
PieLegendUpdate thermalPieLegend(const CostBreakupState& s, const CaseModel& m);

// The share of the full circle an angle stands for, in per cent.
double anglePercent(double angle);

// A value shown with n decimals: rounded half to even and written in its
// shortest form. "Through its text" first takes a 4-byte value to its
// 7-digit decimal text, so a value written 0.285 rounds as the half it
// reads, and 0.13499999 reads 0.135 and shows 0.14.
std::string decimalsText(double value, int decimals);
std::string decimalsThroughText(float value, int decimals);

// Texts shared with the report: the facility names of the hydrogen pie and
// the label of part j (1..6) of a facility's part pie.
std::string facilityPieName(int code);
std::string partLabel(const CostBreakupState& s, const CaseModel& m, int code, int part);

// A caption as its label shows it: "&&" as one "&" ("O&&M" reads "O&M").
std::string reportText(const std::string& caption);

}  // namespace ovix
