#pragma once
// Controls of the technical-details screen placed in twips and named as the
// screen calls them, and the bridge between its grids and the plain
// captures and calculations (which read a grid's value column and return
// the cells to rewrite).

#include <QString>

class QLineEdit;

#include "platform/qt/cell_grid.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/numeric_box.h"
#include "technical/form_column.h"

namespace ovix {
class Prompter;
}

namespace ovix::techdet {

using controls::button;
using controls::checkBox;
using controls::frame;
using controls::label;
using controls::option;
using controls::textBox;

// A font of the widget's family at `points`, bold and italic as asked.
void setFontOf(QWidget* w, double points, bool bold, bool italic = false);

inline constexpr int kValueCol = 1;

// Column 1 of a grid: each row's text with the exact value behind it.
FormColumn columnOf(const CellGrid* grid);
// Writes a figure into column 1, keeping its exact value behind the text.
void writeShown(CellGrid* grid, const ShownValue& v);
// A stored 4-byte figure in its 7-digit text, its exact value behind it.
void writeFloat(CellGrid* grid, int row, float value);
// A held value shown in another unit (metres in km, Pa in MPa): the figure
// it holds over `divisor`, the exact value behind it.
void writeScaled(CellGrid* grid, int row, float held, double divisor);
void paintValue(CellGrid* grid, int row, bool derived);  // grey when derived, else white

// A units box checked when it is left: 1 unit or more, an emptied box
// being the Store's to warn about, and a count `judge` refuses.
void checkUnitsWhenEdited(QLineEdit* box, const char* what, Prompter& p, NumberJudge judge);

// The grid's standard header row: "Parameter Description" and "Value" in
// 12-point bold.
void writeHeader(CellGrid* grid);

}  // namespace ovix::techdet
