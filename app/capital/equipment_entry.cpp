/*
 * Ties the rows of the equipment grids to fields of the case, so that one table per method or type
 * gives captions, storage and warnings alike. A capture picks the table for the case's current
 * choice, copies the cells into the fields in row order and, for parameters, runs the cost
 * formulas on what the fields then hold. A single edited row goes a shorter way: only the
 * equipment it belongs to is priced again, and the total is summed anew. The position of a row in
 * its table therefore carries meaning throughout.
 */
#include "capital/equipment_entry.h"

#include "capital/equipment_cost.h"
#include "model/warnings.h"

namespace ovix {

namespace {

// Sizes, prices and pressures may not be negative, as the power laws take no negative base;
// exponents may have either sign.
constexpr EntryKind kSize = EntryKind::NonNegative;
constexpr EntryKind kExp = EntryKind::Number;

// A lambda without captures converts to the plain function pointer that EquipmentRow holds. The
// row thus names a place in whatever case it is given, and the returned reference serves for
// reading and writing.
#define OVIX_FIELD(expr) [](CaseModel& m) -> float& { return m.expr; }

}  // namespace

// Element n - 1 is grid row n. The row counts in StoreRefEquipmentParamsH2S and the row limits in
// RecalcStorageEquipmentForRow rest on the number and order of these rows, so a row added or moved
// here must be matched in both.
std::vector<EquipmentRow> StorageParamRows(int method) {
    switch (method) {
        case kCompressedGas:
            return {
                {"Capacity of a reference compressor (kWe)", nullptr, OVIX_FIELD(storageEq.RefCompressorSize),
                 "capacity or size of reference compressor", kSize},
                {"Price of a reference compressor (", "/kWe)", OVIX_FIELD(storageEq.RefCompressorPrice),
                 "cost of reference compressor", kSize},
                {"Pressure of reference compressor (MPa)", nullptr, OVIX_FIELD(storageEq.RefCompressorPress),
                 "reference compressor pressure", kSize},
                {"Exponent for compressor size adjustment", nullptr, OVIX_FIELD(storageEq.CompressorSizeExp),
                 "exponent for compressor size adjustment", kExp},
                {"Exponent for compressor pressure adjustment", nullptr, OVIX_FIELD(storageEq.CompressorPressExp),
                 "exponent for compressor pressure adjustment", kExp},
                {"Capacity of a reference tank (kg)", nullptr, OVIX_FIELD(storageEq.RefTankSize),
                 "capacity or size of reference storage tank", kSize},
                {"Price of a reference tank (", "/kg)", OVIX_FIELD(storageEq.RefTankPrice),
                 "cost of reference storage tank", kSize},
                {"Pressure of reference tank (MPa)", nullptr, OVIX_FIELD(storageEq.RefTankPress),
                 "reference storage tank pressure", kSize},
                {"Exponent for tank size adjustment", nullptr, OVIX_FIELD(storageEq.TankSizeExp),
                 "exponent for tank size adjustment", kExp},
                {"Exponent for tank pressure adjustment", nullptr, OVIX_FIELD(storageEq.TankPressExp),
                 "exponent for tank pressure adjustment", kExp},
            };
        // The liquefier's three rows must stay ahead of the Dewar's three, since row 4 is where
        // the recalculation changes from one to the other.
        case kLiquefaction:
            return {
                {"Capacity of a reference Liquifier (kg/hr)", nullptr, OVIX_FIELD(storageEq.RefLiquefierSize),
                 "capacity or size of reference liquifier", kSize},
                {"Price of a reference Liquifier (", "/kg/hr)", OVIX_FIELD(storageEq.RefLiquefierPrice),
                 "cost of reference liquifier", kSize},
                {"Exponent for Liquifier size adjustment", nullptr, OVIX_FIELD(storageEq.LiquefierSizeExp),
                 "exponent for liquifier size adjustment", kExp},
                {"Storage capacity of referennce Dewar (kg)", nullptr, OVIX_FIELD(storageEq.RefDewarSize),
                 "capacity or size of reference Dewar", kSize},
                {"Price of reference Dewar (", "/kg)", OVIX_FIELD(storageEq.RefDewarPrice),
                 "cost of reference Dewar", kSize},
                {"Exponent for Dewar size adjustment", nullptr, OVIX_FIELD(storageEq.DewarSizeExp),
                 "exponent for dewar size adjustment", kExp},
            };
        case kMetalHydrides:
            return {{"Specific cost of hydride storage (", "/kg)", OVIX_FIELD(storageEq.HydrideSpCost),
                     "rate for storage of hydrides", kSize}};
        default: return {};
    }
}

// For the pipeline the five compressor rows come first and the pipe's specific cost is row 6;
// RecalcTransportEquipmentForRow relies on that.
std::vector<EquipmentRow> TransportParamRows(int type) {
    switch (type) {
        case kPipeline:
            return {
                {"Capacity of a reference compressor (kWe)", nullptr, OVIX_FIELD(transportEq.RefCompressorSize),
                 "capacity or size of reference compressor", kSize},
                {"Price of a reference compressor (", "/kWe)", OVIX_FIELD(transportEq.RefCompressorPrice),
                 "cost of reference compressor", kSize},
                {"Pressure of reference compressor (MPa)", nullptr, OVIX_FIELD(transportEq.RefCompressorPress),
                 "reference compressor pressure", kSize},
                {"Exponent for compressor size adjustment", nullptr, OVIX_FIELD(transportEq.CompressorSizeExp),
                 "exponent for size adjustment", kExp},
                {"Exponent for compressor pressure adjustment", nullptr, OVIX_FIELD(transportEq.CompressorPressExp),
                 "exponent for pressure adjustment", kExp},
                {"Specific cost of pipe line (", "/m)", OVIX_FIELD(transportEq.PipelineSpCost), "rate of pipe line",
                 kSize},
            };
        case kVehicle:
            return {{"Cost of one vehicle (", ")", OVIX_FIELD(transportEq.VehicleUnitCost), "cost of one vehicle",
                     kSize}};
        default: return {};
    }
}

// These rows point at the results of the formulas. A value typed here replaces the computed cost,
// and the next run of the formula replaces it in turn if it gives a valid cost.
std::vector<EquipmentRow> StorageCostRows(int method) {
    switch (method) {
        case kCompressedGas:
            return {{"Cost of H2 storage compressor (", ")", OVIX_FIELD(storageEq.CompressorCost), "compressor cost",
                     kSize},
                    {"Cost of H2 storage tank (", ")", OVIX_FIELD(storageEq.TankCost), "storage tank cost", kSize}};
        case kLiquefaction:
            return {{"Cost of H2 Liquifier (", ")", OVIX_FIELD(storageEq.LiquefierCost), "liquifier cost", kSize},
                    {"Cost of H2 Dewar (", ")", OVIX_FIELD(storageEq.DewarCost), "dewar cost", kSize}};
        case kMetalHydrides:
            return {{"Cost of Hydride storage (", ")", OVIX_FIELD(storageEq.HydrideStoreCost), "hydride storage cost",
                     kSize}};
        default: return {};
    }
}

std::vector<EquipmentRow> TransportCostRows(int type) {
    switch (type) {
        case kPipeline:
            return {{"Cost of compressor for H2 transport(", ")", OVIX_FIELD(transportEq.CompressorCost),
                     "compressor cost", kSize},
                    {"Cost of pipe line for H2 transport (", ")", OVIX_FIELD(transportEq.PipelineCost),
                     "pipe line cost", kSize}};
        case kVehicle:
            // With no text after the currency, the caption is shown without one.
            return {{"Capital cost of total vehicles", nullptr, OVIX_FIELD(transportEq.VehiclesCost),
                     "cost of required number of vehicles", kSize}};
        default: return {};
    }
}

#undef OVIX_FIELD

namespace {

// Reads the value cells of rows 1..rows.size() into their fields.
void readRows(CaseModel& m, const std::vector<EquipmentRow>& rows, const std::vector<CellEntry>& cells,
              MessageSink& p) {
    // Cells count from 0 where grid rows count from 1. The shorter list ends the loop, so fields
    // without a cell keep their values.
    for (std::size_t i = 0; i < rows.size() && i < cells.size(); ++i) {
        // The warning does not stop the capture: the value the empty cell carries is stored like
        // the others.
        if (cells[i].empty) WarnMissingData(p, rows[i].item);
        rows[i].field(m) = static_cast<float>(cells[i].value);
    }
}

}  // namespace

// No sum follows the formulas here, unlike in RecalcStorageEquipmentForRow: the facility's total
// keeps its value until SumStorageComponentCost runs.
void StoreRefEquipmentParamsH2S(CaseModel& m, int gridRows, const std::vector<CellEntry>& cells, MessageSink& p) {
    const int method = m.techH2S.StorageMethod;
    const std::vector<EquipmentRow> rows = StorageParamRows(method);
    switch (method) {
        case kCompressedGas:
            // Ten parameters and row 0 make 11. A grid still laid out for liquefaction has 7 rows,
            // and reading it would put its figures into compressor fields.
            if (gridRows == 11) readRows(m, rows, cells, p);
            CalcStorageCompressorCost(m, p);
            CalcStorageTankCost(m, p);
            break;
        case kLiquefaction:
            if (gridRows == 7) readRows(m, rows, cells, p);
            CalcLiquefierCost(m, p);
            CalcDewarCost(m, p);
            break;
        case kMetalHydrides:
            readRows(m, rows, cells, p);
            CalcHydrideStorageCost(m, p);
            break;
        default: break;
    }
}

void StoreRefEquipmentParamsH2T(CaseModel& m, int gridRows, const std::vector<CellEntry>& cells, MessageSink& p) {
    const int type = m.techH2T.TransportType;
    const std::vector<EquipmentRow> rows = TransportParamRows(type);
    switch (type) {
        case kPipeline:
            if (gridRows == 7) readRows(m, rows, cells, p);
            // Neither formula uses the other's result, so this order only decides which message
            // comes first.
            CalcPipelineCost(m, p);
            CalcTransportCompressorCost(m, p);
            break;
        case kVehicle:
            // One parameter and row 0 make 2.
            if (gridRows == 2) readRows(m, rows, cells, p);
            CalcVehicleFleetCost(m, p);
            break;
        default: break;
    }
}

void StoreEquipmentCostH2S(CaseModel& m, const std::vector<CellEntry>& cells, MessageSink& p) {
    // Changes the cost fields alone, not the completion flags or the total. The rows follow the
    // current method, so the cells must come from a grid laid out for it.
    readRows(m, StorageCostRows(m.techH2S.StorageMethod), cells, p);
}

void StoreEquipmentCostH2T(CaseModel& m, const std::vector<CellEntry>& cells, MessageSink& p) {
    readRows(m, TransportCostRows(m.techH2T.TransportType), cells, p);
}

bool RecalcStorageEquipmentForRow(CaseModel& m, int row, MessageSink& p) {
    switch (m.techH2S.StorageMethod) {
        // Row 5 is the compressor's pressure exponent and row 6 the tank's capacity. Running only
        // one formula keeps a cost typed by hand for the other piece.
        case kCompressedGas: row < 6 ? CalcStorageCompressorCost(m, p) : CalcStorageTankCost(m, p); break;
        case kLiquefaction: row < 4 ? CalcLiquefierCost(m, p) : CalcDewarCost(m, p); break;
        case kMetalHydrides: CalcHydrideStorageCost(m, p); break;
        default: return false;
    }
    SumStorageComponentCost(m);
    // True says that a formula was run, not that it gave a cost; after a refusal the equipment's
    // completion flag is the one to ask.
    return true;
}

bool RecalcTransportEquipmentForRow(CaseModel& m, int row, MessageSink& p) {
    switch (m.techH2T.TransportType) {
        // The limit of 6 matches the storage one only because both tables open with the same five
        // compressor rows; here row 6 is the pipe's specific cost.
        case kPipeline: row < 6 ? CalcTransportCompressorCost(m, p) : CalcPipelineCost(m, p); break;
        case kVehicle: CalcVehicleFleetCost(m, p); break;
        default: return false;
    }
    SumTransportComponentCost(m);
    return true;
}

bool StorageParamsMissing(const CaseModel& m) {
    // The row accessors take a case they could write to, so the const has to be cast away. The
    // loop must go on reading only, since the caller's case may really be constant.
    CaseModel& mm = const_cast<CaseModel&>(m);  // the fields are only read
    const std::vector<EquipmentRow> rows = StorageParamRows(m.techH2S.StorageMethod);
    // Without this a method that has no rows would pass the loop below and count as missing,
    // although SetDefaultStorageParams has no values for it.
    if (rows.empty()) return false;
    // One parameter other than 0 is enough to count the set as present, even if the rest are still
    // 0.
    for (const EquipmentRow& r : rows)
        if (r.field(mm) != 0.0f) return false;
    return true;
}

}  // namespace ovix
