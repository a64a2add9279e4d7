/*
 * Builds the results table as a grid of strings in two steps: captions first, then the figures of
 * the chosen view in the empty cells. resultsTableTexts takes the captioned grid from
 * resultsTableCaptions and passes it to hydrogenValues, or its one data row to energyValues. A
 * cost part's number is also its column, so the captions and the break-up tables must keep the
 * same order.
 */
#include "calc/results_table.h"

#include <array>

#include "calc/pie_legends.h"
#include "model/facility.h"

namespace ovix {
namespace {

constexpr std::array<const char*, kResultsTableCols> kColCaption{
    "",
    "Capital Cost (Debt)",
    "Capital Cost (Equity)",
    "O&M and Refurbishment",
    "Consumable Cost",
    "Decommissioning Cost",
    "Fuel Cost",
    "Total of the facility"};

constexpr int kFuelCol = 6;
constexpr int kTotalCol = 7;

std::string rowCaption(ResultRow row) {
    switch (row) {
        case ResultRow::NPP: return "Nuclear Power Plant";
        case ResultRow::Z2IZ: return "Hydrogen Generation Plant";
        case ResultRow::H2S: return "Hydrogen storage";
        case ResultRow::H2T: return "Hydrogen Transportation";
        case ResultRow::Total: return "Total of all facilities";
    }
    return {};
}

void hydrogenValues(const CostBreakupState& s, std::vector<std::vector<std::string>>& t) {
    for (Facility f : kAllFacilities) {
        // Rows and codes number the facilities differently: storage is row 3 but code 4,
        // transportation row 4 but code 3. The row indexes the grid only, the code the break-up
        // only.
        const int row = static_cast<int>(toResultRow(f));
        const int code = static_cast<int>(toCode(f));
        auto& cells = t[static_cast<std::size_t>(row)];
        for (int c = 1; c <= kPartCount; ++c) cells[static_cast<std::size_t>(c)] = decimalsThroughText(s.CostBreakup(code, c), 2);
        // Must follow the loop, which has just put a figure in this cell.
        if (f != Facility::NPP) cells[kFuelCol] = "-";
        cells[kTotalCol] = decimalsThroughText(s.FacilityCost[code], 2);
    }
    auto& total = t[static_cast<std::size_t>(ResultRow::Total)];
    // Totals add the unrounded costs, not the printed ones: two facilities at 1.006 add to 2.012,
    // which is not twice the printed figure.
    float all = 0;
    for (int k = 1; k <= kFacilityCount; ++k) all += s.FacilityCost[k];
    total[kTotalCol] = decimalsThroughText(all, 2);
    for (int c = 1; c <= kPartCount; ++c) {
        float sum = 0;
        for (int k = 1; k <= kFacilityCount; ++k) sum += s.CostBreakup(k, c);
        total[static_cast<std::size_t>(c)] = decimalsThroughText(sum, 2);
    }
}

// Fills one row in place and leaves its caption in column 0 alone. The fuel cell keeps its figure
// here.
void energyValues(const Table<float, 10>& part, std::vector<std::string>& cells) {
    float sum = 0;
    for (int c = 1; c <= kPartCount; ++c) {
        cells[static_cast<std::size_t>(c)] = decimalsThroughText(part[c], 3);
        sum += part[c];
    }
    cells[kTotalCol] = decimalsThroughText(sum, 3);
}

}  // namespace

int resultsTableRows(ResultView view) { return view == ResultView::Hydrogen ? 6 : 2; }

std::vector<std::vector<std::string>> resultsTableCaptions(ResultView view) {
    const int rows = resultsTableRows(view);
    std::vector<std::vector<std::string>> t(static_cast<std::size_t>(rows),
                                            std::vector<std::string>(kResultsTableCols));
    for (int c = 0; c < kResultsTableCols; ++c) t[0][static_cast<std::size_t>(c)] = kColCaption[static_cast<std::size_t>(c)];
    // In an energy view this runs once, for row 1, the NPP's.
    for (int r = 1; r < rows; ++r) t[static_cast<std::size_t>(r)][0] = rowCaption(static_cast<ResultRow>(r));
    return t;
}

std::vector<std::vector<std::string>> resultsTableTexts(const CostBreakupState& s, ResultView view) {
    auto t = resultsTableCaptions(view);
    switch (view) {
        // hydrogenValues writes down to the total row, so it needs the six-row grid; an energy
        // grid ends at row 1.
        case ResultView::Hydrogen: hydrogenValues(s, t); break;
        case ResultView::Thermal: energyValues(s.ThermCostPart, t[1]); break;
        case ResultView::Electricity: energyValues(s.ElecCostPart, t[1]); break;
    }
    return t;
}

}  // namespace ovix
