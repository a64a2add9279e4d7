#pragma once
// Controls of the decommissioning, consumables and by-products screens,
// placed in twips and named as the screens call them, and the step between a
// grid and the texts its captures read.

#include <QString>

#include "base/text_grid.h"
#include "platform/qt/named_controls.h"

namespace ovix {

class CellGrid;

namespace screenctl {

using controls::button;
using controls::frame;
using controls::label;
using controls::option;
using controls::textBox;

// Sizes in twips of a widget.
void setWidthTw(QWidget* w, int twips);
void setHeightTw(QWidget* w, int twips);
int widthTw(const QWidget* w);
int heightTw(const QWidget* w);

// The texts a capture reads of every cell (UTF-8; a figure the user did not
// type into as the exact value behind its text), and the way back: cells
// whose text the capture changed are rewritten; the grid's shape is not
// changed.
TextGrid textsOf(const CellGrid* g);
void writeTexts(CellGrid* g, const TextGrid& texts);

}  // namespace screenctl
}  // namespace ovix
