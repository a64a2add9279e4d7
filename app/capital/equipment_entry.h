#pragma once
// The rows of the capital-cost screen's equipment grids: for each storage
// method and transport type, the reference parameters the user edits and the
// equipment costs the formulas give, with their captions, their fields of the
// case model and the names a missing entry is warned about; and the captures
// that read those grids back and run the formulas.

#include <string>
#include <vector>

#include "base/entry_rules.h"
#include "capital/cap_cost_entry.h"
#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

struct EquipmentRow {
    const char* before;   // caption up to the currency
    const char* after;    // caption after the currency (nullptr: no currency)
    float& (*field)(CaseModel&);
    const char* item;     // name of the entry when its cell is empty
    EntryKind kind;       // what a typed value may be

    std::string caption(const std::string& currency) const {
        return after ? before + currency + after : std::string(before);
    }
};

// Rows 1.. of each grid for a method or type; none for another value.
std::vector<EquipmentRow> StorageParamRows(int method);
std::vector<EquipmentRow> TransportParamRows(int type);
std::vector<EquipmentRow> StorageCostRows(int method);
std::vector<EquipmentRow> TransportCostRows(int type);

// The parameter grid (its row count and value cells of rows 1..) into the
// reference equipment, then the formulas of the current method or type.
// A grid laid out for another method or type (another row count) is not
// read; the formulas then run on the parameters held.
void StoreRefEquipmentParamsH2S(CaseModel& m, int gridRows, const std::vector<CellEntry>& cells, MessageSink& p);
void StoreRefEquipmentParamsH2T(CaseModel& m, int gridRows, const std::vector<CellEntry>& cells, MessageSink& p);
// The cost grid's value cells (rows 1..) into the equipment costs.
void StoreEquipmentCostH2S(CaseModel& m, const std::vector<CellEntry>& cells, MessageSink& p);
void StoreEquipmentCostH2T(CaseModel& m, const std::vector<CellEntry>& cells, MessageSink& p);

// After a typed parameter of grid row `row` (1..): the formula of the
// equipment the row belongs to (compressed gas: rows 1-5 the compressor, the
// rest the tank; liquefaction: rows 1-3 the liquefier, the rest the Dewar;
// pipeline: rows 1-5 the compressor, row 6 the pipeline), then the sum into
// the total. False, nothing run, for a method or type without formulas.
bool RecalcStorageEquipmentForRow(CaseModel& m, int row, MessageSink& p);
bool RecalcTransportEquipmentForRow(CaseModel& m, int row, MessageSink& p);

// True when every reference parameter of the current storage method is 0:
// the case holds none, and the screen offers the built-in ones.
bool StorageParamsMissing(const CaseModel& m);

}  // namespace ovix
