#pragma once
// What the item grid of the consumables screen (any facility) and of the
// by-products screen (the hydrogen generation plant) becomes in the case
// model. Row 0 is the header, row i item i; columns 1 to 6 hold the
// description, the unit, the initial quantity, the annual feed (or
// production), the price (or revenue) per unit and the advance period.
// Every empty cell is warned about, an empty description or unit gets its
// default text (written back into the grid), an empty number is 0, and the
// group is marked stored in the end.

#include "base/text_grid.h"
#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

// The grid's columns.
enum ItemCol : int { kItemNo = 0, kItemDesc, kItemUnit, kItemInitQty, kItemAnnual, kItemRate, kItemAdvance };
inline constexpr int kItemCols = 7;

// StoreConsumablesNPP, ...Z2IZ, ...H2T, ...H2S in one.
void StoreConsumables(CaseModel& m, Facility f, TextGrid& grid, MessageSink& p);
void StoreByProducts(CaseModel& m, TextGrid& grid, MessageSink& p);

}  // namespace ovix
