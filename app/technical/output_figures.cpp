/*
 * Puts into words which figures decide a facility's output and which of them leave it with none.
 * One table, built anew from the case on each call, gives every figure its label, place, shown
 * text and zero flag; the notice of a Store and the estimate's summary are sentences made from
 * that table, and the text for a single figure takes one of its entries. A label or place changed
 * in the table therefore changes in them all. The case is only read, and a facility other than the
 * NPP or the generation plant yields an empty table.
 */
#include "technical/output_figures.h"

#include "base/numtext.h"

namespace ovix {

namespace {

constexpr const char* kScreenCaption = "Technical Details of facilities for nuclear hydrogen generation";

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The menu entry that opens the technical details for the facility.
const char* menuEntry(Facility f) {
    // Whatever is not the NPP gets the plant's entry, so this suits only the two facilities the
    // table covers.
    return f == Facility::NPP ? "Nuclear Power Plant" : "Hydrogen Generation Plant";
}

}  // namespace

std::vector<OutputFigure> OutputFigures(const CaseModel& m, Facility f) {
    std::vector<OutputFigure> all;
    auto figure = [&all](bool none, OutputPart part, const char* label, const char* where, std::string shown) {
        // The braces follow the member order of OutputFigure, where the flag comes last, not the
        // order of the parameters, where it comes first.
        all.push_back({part, label, where, std::move(shown), none});
    };
    if (f == Facility::NPP) {
        const TechDetNPP& t = m.techNPP;
        // OutputFiguresText cuts the leading "its row" off this text to speak of several rows, so
        // it must go on beginning with those words, as must the plant's below.
        constexpr const char* kGrid = "its row of \"Technical Parameters of NPP\"";
        figure(t.Units <= 0, OutputPart::Units, "Number of nuclear power generating units in plant",
               "its box in \"Nuclear Power Plant Details\"", ordinaryText(static_cast<int>(t.Units)));
        // The negated comparison also catches a NaN, which fails every ordering test and would
        // slip through `<= 0`.
        figure(!(t.ThermalPower > 0.0f), OutputPart::Rating, "Rated Thermal Power (MWth/unit)", kGrid,
               ordinaryText(t.ThermalPower));
        figure(!(t.CapacityFactor > 0.0f), OutputPart::CapacityFactor, "Capacity factor (%)", kGrid,
               percentText(t.CapacityFactor));
        figure(!(t.AvailFactor > 0.0f), OutputPart::AvailFactor, "Availability factor (%)", kGrid,
               percentText(t.AvailFactor));
    } else if (f == Facility::Z2IZ) {
        const TechDetZ2IZ& t = m.techZ2IZ;
        constexpr const char* kGrid = "its row of the grid in \"H2 Generation Plant details\"";
        figure(t.Units <= 0, OutputPart::Units, "Number of hydrogen generating units in plant",
               "its box in \"H2 Generation Plant details\"", ordinaryText(static_cast<int>(t.Units)));
        figure(!(t.RatedAnnualProd > 0.0f), OutputPart::Rating, "Rated annual hydrogen generation (kg/unit)", kGrid,
               ordinaryText(t.RatedAnnualProd));
        // Shown as held, because the plant's factors are already in per cent; the NPP's are
        // fractions and need percentText.
        figure(!(t.CapacityFactor > 0.0f), OutputPart::CapacityFactor, "Unit capacity factor (%)", kGrid,
               ordinaryText(t.CapacityFactor));
        figure(!(t.AvailFactor > 0.0f), OutputPart::AvailFactor, "Unit availability factor (%)", kGrid,
               ordinaryText(t.AvailFactor));
    }
    return all;
}

std::vector<OutputFigure> NoOutputFigures(const CaseModel& m, Facility f) {
    std::vector<OutputFigure> zero;
    for (const OutputFigure& z : OutputFigures(m, f))
        if (z.none) zero.push_back(z);
    return zero;
}

std::optional<std::string> NoOutputNotice(const CaseModel& m, Facility f) {
    const std::vector<OutputFigure> zero = NoOutputFigures(m, f);
    if (zero.empty()) return std::nullopt;
    const std::string t(tag(f));
    std::string text = "The technical details of " + t + " are stored with " +
                       (zero.size() == 1 ? "a figure" : "figures") + " no estimate can take:";
    for (const OutputFigure& z : zero) text += "\r" + quoted(z.label) + " is " + z.shown + " (" + z.where + ")";
    const std::string gives = f == Facility::NPP ? "The NPP gives no heat" : "The plant makes no hydrogen";
    // The wording turns on the count here and in the lines around it: one figure gives "a figure",
    // "it is" and "set it", two or more give "figures", "any of them" and "set them". Change these
    // together.
    text += "\r\r" + gives + (zero.size() == 1 ? " while it is 0 or less" : " while any of them is 0 or less") +
            ", so the estimate refuses " + t + (f == Facility::Z2IZ ? ", and the storage and transport of its hydrogen" : "") +
            ".\rPlease set " + (zero.size() == 1 ? "it" : "them") + " above 0 on this screen and store again.";
    return text;
}

// The units are kept apart because they have a box of their own, while the other figures are
// listed together and share one closing place.
std::string OutputFiguresText(const CaseModel& m, Facility f) {
    const std::string t(tag(f));
    std::string units;
    std::vector<std::string> rows;
    std::string rowsWhere;
    for (const OutputFigure& z : OutputFigures(m, f)) {
        const std::string figure = quoted(z.label) + " " + z.shown;
        if (z.part == OutputPart::Units) {
            units = figure + " (" + z.where + ")";
        } else {
            rows.push_back(figure);
            // "its row of" the grid, said of them all.
            rowsWhere = "their rows" + z.where.substr(std::string("its row").size());
        }
    }
    // The table holds either units and rows together or nothing, so this one test covers both.
    if (rows.empty()) return {};
    return "It is worked out from " + units + " and " + listedText(rows) + " (" + rowsWhere +
           "), set on the screen " + quoted(kScreenCaption) + " (the menu \"Additional inputs\", \"Technical "
           "Details\", " + quoted(menuEntry(f)) + ", or \"Edit\" in the row \"Number of units\" of " + t +
           " on the main page).";
}

std::string NoOutputFigureText(const OutputFigure& figure, Facility f) {
    const std::string t(tag(f));
    // Left open after "Edit" on purpose: the units sentence ends it with "that row", having just
    // named the row, and the other sentence names the row itself. Both also close the parenthesis
    // that `screen` opens.
    const std::string menu =
        "the menu \"Additional inputs\", \"Technical Details\", " + quoted(menuEntry(f)) + ", or \"Edit\" in ";
    const std::string screen = " on the screen " + quoted(kScreenCaption) + " (";
    // The units are also a row of the main page's grid, whose "Edit" opens
    // the screen.
    if (figure.part == OutputPart::Units)
        return quoted(figure.label) + " of " + t + " is " + figure.shown +
               ". It is set on the main page, in the row \"Number of units\" of " + t + ", or" + screen + menu +
               "that row), in " + figure.where + ".";
    return quoted(figure.label) + " of " + t + " is " + figure.shown + ". It is set" + screen + menu +
           "the row \"Number of units\" of " + t + " on the main page), in " + figure.where + ".";
}

}  // namespace ovix
