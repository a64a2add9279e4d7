/*
 * Styles grid cells through CellGrid's setters, keeping no state of its own.
 */
#include "platform/qt/grid_rows.h"

#include <QColor>

#include "platform/qt/cell_grid.h"

namespace ovix {

namespace {

const QColor kDarkGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);

}  // namespace

void showAsButtonCell(CellGrid* g, int row, int col, const QString& caption) {
    g->setCellText(row, col, caption);
    g->setCellAlignment(row, col, Qt::AlignCenter);
    g->setCellFontBold(row, col, true);
    g->setCellFontSize(row, col, 9);
    g->setCellForeColor(row, col, kWhite);
    g->setCellBackColor(row, col, kDarkGrey);
}

// Every data row is repainted, which clears an earlier pick. The loop starts at 1, so header row 0
// keeps its colour and `row` 0 matches nothing.
void markPickedRow(CellGrid* g, int row, int lastCol) {
    for (int r = 1; r < g->rows(); ++r)
        for (int c = 0; c <= lastCol; ++c) g->setCellBackColor(r, c, r == row ? kDarkGrey : kWhite);
}

}  // namespace ovix
