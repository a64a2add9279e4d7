/*
 * Turns a cost break-up into the captions, squares, positions and widths of the legends beside a
 * pie. Each legend function starts from an empty update and sets only the properties its pie
 * changes; the electricity and thermal legends share one builder. Part captions all go through
 * partText, and the squares take the same colour numbers as the wedges. The break-up's tables are
 * read from 1 and the control arrays from 0, hence the shifts by one.
 */
#include "calc/pie_legends.h"

#include <array>
#include <cmath>

#include "model/facility.h"
#include "base/numtext.h"

namespace ovix {
namespace {

constexpr int kWholePieTabWidthTw = 6240;
// The part legend and the facility legend beside it, 30 twips to spare.
constexpr int kPartPieTabWidthTw = 2520 + 2 * kLegendFrameWidthTw + 30;

// In part order, 1 to 6; the bracket opened here is closed by partText. The doubled ampersand is
// meant for a label, and reportText undoes it.
constexpr std::array<const char*, 6> kPartPrefix{"Debt [", "Equity [", "O&&M [", "Consumables [",
                                                 "Decommissioning [", "Fuel ["};

const std::string& currencyOf(const CaseModel& m) { return m.currency.SelectedCurrency; }

// The part must lie in 1..6, as it indexes the prefixes unchecked. For part 1, a value text of
// 1.5, a currency text of USD and a quarter circle the result reads "Debt [1.5USD (25%)]".
std::string partText(const std::string& value, double angle, const CaseModel& m, int part) {
    return kPartPrefix[static_cast<std::size_t>(part - 1)] + value + currencyOf(m) + " (" +
           decimalsText(anglePercent(angle), 2) + "%)]";
}

// Total of the hydrogen pie as the total label shows it; by-products are not
// taken off.
void totalAndCreditLabels(const CostBreakupState& s, const CaseModel& m, PieLegendUpdate& u) {
    float total = 0;
    for (int k = 1; k <= kFacilityCount; ++k) total += s.FacilityCost[k];
    u.lblH2Cost.caption =
        "Total H2 Cost (W/O By-products)= " + decimalsThroughText(total, 2) + " " + currencyOf(m);
    u.lblBP.caption = "Reduction in H2 Cost due to By-products: " +
                      decimalsText(m.bp.ByProductCredit, 2) + " " + currencyOf(m);
}

void fillPartSquares(PieLegendUpdate& u) {
    // wedgeSequence gives wedge number n the colour n, so the square at index i, which stands for
    // part i + 1, needs colour i + 1.
    for (int i = 0; i < 6; ++i) u.shapeL2[static_cast<std::size_t>(i)].fillColour = i + 1;
}

// The part legend serves every part pie and both energy pies, so each names
// whose parts it lists: a caption left as it was would put one pie's
// figures under another's name.
std::string partLegendCaption(int code) {
    switch (code) {
        case 1: return "Legend- Cost break-up for nuclear power plant";
        case 2: return "Legend- Cost break-up for hydrogen plant";
        case 3: return "Legend- Cost break-up for hydrogen transport";
        case 4: return "Legend- Cost break-up for hydrogen storage";
    }
    return "Legend";  // no facility picked: its zeros are nobody's
}

PieLegendUpdate energyPieLegend(const Table<float, 10>& part, const Table<double, 10>& angle,
                                const CaseModel& m, const char* caption) {
    PieLegendUpdate u;
    u.resultsTabWidthTw = kWholePieTabWidthTw;
    fillPartSquares(u);
    u.frameL1.visible = false;
    u.frameL2.visible = true;
    u.frameL2.caption = caption;
    u.lblH2Cost.visible = false;
    for (int j = 1; j <= kPartCount; ++j) {
        auto i = static_cast<std::size_t>(j - 1);
        // Set for every part, because the part pie of a facility other than code 1 hides the sixth
        // square and label.
        u.shapeL2[i].visible = true;
        u.lblL2[i].visible = true;
        u.lblL2[i].caption = partText(decimalsThroughText(part[j], 3), angle[j], m, j);
    }
    return u;
}

}  // namespace

// Angles may carry a sign, so only their size counts. 50 / pi is 100 / (2 * pi): 1.5708 and
// -1.5708 both give about 25.
double anglePercent(double angle) { return std::fabs(angle) * 50 / 3.14159265; }

std::string decimalsText(double value, int decimals) { return ordinaryText(roundHalfEven(value, decimals)); }

std::string decimalsThroughText(float value, int decimals) {
    return ordinaryText(roundFigure(value, decimals));
}

std::string facilityPieName(int code) {
    switch (code) {
        case 1: return "Nuclear power plant";
        case 2: return "Hydrogen generation plant";
        case 3: return "Hydrogen transportation";
        case 4: return "Hydrogen storage";
    }
    return {};
}

std::string reportText(const std::string& caption) {
    std::string out;
    out.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        out += caption[i];
        // Skipping the second of a pair keeps it from starting another pair: four ampersands
        // become two, three also become two, and a single one stays.
        if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&') ++i;
    }
    return out;
}

std::string partLabel(const CostBreakupState& s, const CaseModel& m, int code, int part) {
    // A code outside the break-up (no facility picked yet) shows zeros.
    const bool known = codeFromInt(code).has_value();
    const float value = known ? s.CostBreakup(code, part) : 0.0f;
    const double angle = known ? s.ComponentAngle(code, part) : 0.0;
    return partText(decimalsThroughText(value, 2), angle, m, part);
}

PieLegendUpdate h2PieLegend(const CostBreakupState& s, const CaseModel& m) {
    PieLegendUpdate u;
    u.resultsTabWidthTw = kWholePieTabWidthTw;
    for (int k = 1; k <= kFacilityCount; ++k) {
        auto i = static_cast<std::size_t>(k - 1);
        u.shapeL1[i].fillColour = k;
        u.shapeL1[i].visible = true;
        u.lblL1[i].caption = facilityPieName(k) + "\r" + decimalsText(s.FacilityCost[k], 2) + currencyOf(m) +
                             " [" + decimalsText(anglePercent(s.FacilityAngle[k]), 2) + "%]";
    }
    // The part legend is hidden for this pie, so the facility legend takes its place;
    // facilityPieLegend moves it one frame width to the right again.
    u.frameL1.position = kFrameL2LegendPos;
    u.frameL1.visible = true;
    u.frameL2.visible = false;
    totalAndCreditLabels(s, m, u);
    u.lblH2Cost.visible = true;
    return u;
}

PieLegendUpdate facilityPieLegend(const CostBreakupState& s, const CaseModel& m, int code) {
    PieLegendUpdate u;
    u.resultsTabWidthTw = kPartPieTabWidthTw;
    fillPartSquares(u);
    // 2520 + 3660 = 6180 from the left, directly beside the part legend; the frame then ends at
    // 9840, within the tab's 9870.
    u.frameL1.position = LegendPosition{kFrameL2LegendPos.leftTw + kLegendFrameWidthTw, kFrameL2LegendPos.topTw};
    u.frameL1.visible = true;
    // Colours 1 to 4 now stand for parts, so the facility squares go while their captions stay as
    // last set.
    for (auto& shape : u.shapeL1) shape.visible = false;
    u.frameL2.visible = true;
    u.frameL2.caption = partLegendCaption(code);
    totalAndCreditLabels(s, m, u);
    for (int j = 1; j <= kPartCount; ++j) u.lblL2[static_cast<std::size_t>(j - 1)].caption = partLabel(s, m, code, j);
    // Part 6 is fuel, listed for code 1 alone. Both states are set outright, since the last pie
    // may have left either one.
    u.shapeL2[5].visible = code == 1;
    u.lblL2[5].visible = code == 1;
    return u;
}

PieLegendUpdate electricityPieLegend(const CostBreakupState& s, const CaseModel& m) {
    return energyPieLegend(s.ElecCostPart, s.ElecCostAngle, m, "Legend- Cost break-up for electricity");
}

PieLegendUpdate thermalPieLegend(const CostBreakupState& s, const CaseModel& m) {
    return energyPieLegend(s.ThermCostPart, s.ThermCostAngle, m, "Legend- Cost break-up for thermal energy");
}

}  // namespace ovix
