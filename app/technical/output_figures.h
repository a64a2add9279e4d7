#pragma once
// The figures of the technical details that make the output of the NPP (its
// heat) and of the hydrogen generation plant (its hydrogen): the number of
// units, the rating and the capacity and availability factors. With any of
// them at 0 (or below) the facility gives nothing to cost, and the estimate
// refuses it. A Store that keeps such a figure (0 units read from a case
// file, a new case's NPP before its units are given) says so, and the
// estimate names the figure and where it is set, each as the technical
// details screen labels it.

#include <optional>
#include <string>
#include <vector>

#include "model/case_model.h"

namespace ovix {

enum class OutputPart { Units, Rating, CapacityFactor, AvailFactor };

struct OutputFigure {
    OutputPart part;
    std::string label;  // as the technical details label it
    std::string where;  // the box or grid of the technical details that holds it
    std::string shown;  // the figure as they show it (a factor in per cent)
    bool none = false;  // 0 or less
};

// The figures of `f` that make its output (the NPP or the generation
// plant; nothing for the others), in the screen's order: the units box,
// then the grid's rows; and those of them that are 0 or less.
std::vector<OutputFigure> OutputFigures(const CaseModel& m, Facility f);
std::vector<OutputFigure> NoOutputFigures(const CaseModel& m, Facility f);

// What a Store of the technical details of `f` says when it keeps such
// figures: each named with where it is on the screen, and that the estimate
// refuses the facility until they are above 0. Nothing when there are none.
std::optional<std::string> NoOutputNotice(const CaseModel& m, Facility f);

// The estimate's words for one such figure of `f`: the figure and its
// facility, and the screen, the menu road and the box or row that set it.
std::string NoOutputFigureText(const OutputFigure& figure, Facility f);

// The estimate's words for the output of `f` as a whole: every figure it is
// worked out from, each with its value and its box or row, and the screen
// and the menu road that set them.
std::string OutputFiguresText(const CaseModel& m, Facility f);

}  // namespace ovix
