/*
 * Lays out the results table and fills it in two steps that rely on each other. The setup fixes
 * the rows, columns and captions of a view, and the fill then writes only the figures inside them,
 * so it must follow a setup for the same view.
 */
#include "calc/ui/results_grid.h"

#include <algorithm>
#include <array>

#include "platform/twips.h"

namespace ovix {
namespace {

constexpr int kCaptionRowHeightTw = 480;
constexpr int kRowHeightTw = 310;
// The caption column, then the seven figure columns; the third and fifth
// are wider so "Refurbishment" and "Decommissioning" show whole.
constexpr std::array<int, kResultsTableCols> kColWidthTw{2400, 1080, 1080, 1140, 1080, 1380, 1080, 1080};
constexpr int kGridFrameTw = 110;
constexpr int kTabMarginTw = 360;

}  // namespace

int facilityCostGridWidthTw(const CellGrid& grid) { return kGridFrameTw + grid.sumColWidthsTw(); }

void SetupFacilityCostGrid(CellGrid& grid, ResultView view, QWidget* resultsTab) {
    const int rows = resultsTableRows(view);
    grid.setRows(rows);
    grid.setCols(kResultsTableCols);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    for (int r = 0; r < rows; ++r) grid.setRowHeightTw(r, r == 0 ? kCaptionRowHeightTw : kRowHeightTw);
    for (int c = 0; c < kResultsTableCols; ++c) grid.setColWidthTw(c, kColWidthTw[static_cast<std::size_t>(c)]);

    // Measured after the column widths are set. They add up to 10320, so the grid becomes 10430
    // twips wide and the tab control 10790.
    const int widthTw = facilityCostGridWidthTw(grid);
    grid.resize(tw(widthTw), grid.height());
    if (resultsTab) resultsTab->resize(tw(widthTw + kTabMarginTw), resultsTab->height());

    const auto texts = resultsTableCaptions(view);
    // Both caption loops start at 1, so the corner cell is not written.
    for (int c = 1; c < kResultsTableCols; ++c) grid.setCellText(0, c, texts[0][static_cast<std::size_t>(c)]);
    for (int r = 1; r < rows; ++r) grid.setCellText(r, 0, texts[static_cast<std::size_t>(r)][0]);

    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < kResultsTableCols; ++c) grid.setCellAlignment(r, c, Qt::AlignCenter);
}

void FillFacilityCostGrid(CellGrid& grid, ResultView view, const CostBreakupState& s) {
    const auto texts = resultsTableTexts(s, view);
    // The smaller count keeps the loop inside both the grid and the texts; row 0 and column 0 hold
    // captions and are skipped.
    const int rows = std::min(grid.rows(), static_cast<int>(texts.size()));
    for (int r = 1; r < rows; ++r)
        for (int c = 1; c < kResultsTableCols; ++c) grid.setCellText(r, c, texts[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

}  // namespace ovix
