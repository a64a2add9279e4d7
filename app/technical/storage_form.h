#pragma once
// The storage grid of the technical-details screen per storage method: its
// rows (captions, which are inputs and which results, the field behind each
// and the unit it is shown in), the figures it shows for a stored case, and
// the in-built sizing run on the figures the grid holds.

#include <vector>

#include "model/tech_details.h"
#include "platform/message_sink.h"
#include "technical/form_column.h"

namespace ovix {

struct StorageRowSpec {
    const char* caption;
    bool input;                   // typed by the user; else a result of the sizing
    float TechDetH2S::*field;
    enum Unit { Plain, MPa, PercentPerDay } unit;  // shown in MPa (held in Pa), % (held as a fraction)
    double displayDefault;        // shown in place of a zero field; 0 for none
    const char* missingName;      // named when the cell is empty at the capture
};

struct StorageGridSpec {
    int colWidthTw[2];
    int rowHeightTw;
    std::vector<StorageRowSpec> rows;  // rows 1..n of the grid
    int gridRows() const { return static_cast<int>(rows.size()) + 1; }
    // The rows the editor opens on with the in-built formulation: the inputs.
    int inBuiltLimit() const;
    const StorageRowSpec& row(int r) const { return rows[static_cast<std::size_t>(r - 1)]; }
};

// Compressed gas, liquefaction or metal hydrides; nullptr for any other method.
const StorageGridSpec* storageGridSpec(int method);

// A figure in the unit the row shows, and back in the unit the field holds.
double storageToShown(const StorageRowSpec& row, double stored);
double storageToStored(const StorageRowSpec& row, double shown);

// The figure a row shows for the stored case: the field in the unit shown,
// or the display default when the field is 0 and the row has one.
double storageShownValue(const TechDetH2S& t, const StorageRowSpec& row);

// The figure held behind the row's text: the one shown, but for the cooling
// water per kg, the one field the liquefier and the hydride store share.
// Its default is the method's own and is only shown: the field keeps its
// 0, so a store with nothing typed writes no liquefier's figure where the
// hydride store would read it, nor the other way round.
double storageHeldValue(const TechDetH2S& t, const StorageRowSpec& row);

// The in-built sizing on the grid's figures, with `flow` the rated annual
// generation of one Z2IZ unit as its grid shows it (a cooling water per kg
// of 0 sized with the method's default, as the case's own sizing does): the
// result rows with
// their 2-decimal figures. Nothing, after a message, when the figures give
// no result a 4-byte field can hold; nothing for an unknown method.
std::vector<ShownValue> CalcStorageParamsOnColumn(int method, double flow, const FormColumn& grid, MessageSink& p);

}  // namespace ovix
