#pragma once
// What the screens' year and head grids do alike: show a cell as a button
// the user clicks, and mark the one row picked for deleting.

#include <QString>

namespace ovix {

class CellGrid;

// A cell drawn as a button: its caption centred, bold, 9 points, white on
// dark grey.
void showAsButtonCell(CellGrid* g, int row, int col, const QString& caption);

// Columns 0 .. lastCol of the data rows white, those of `row` dark grey
// (0 marks none): the row picked for deleting.
void markPickedRow(CellGrid* g, int row, int lastCol);

}  // namespace ovix
