#pragma once
// The built-in capital-cost formulas of hydrogen storage and transport: each
// equipment cost scales a reference piece of equipment (or a specific cost)
// to the size the facility's technical details call for, and the two sums
// add the equipment of the chosen storage method or transport type into the
// facility's total capital cost.
//
// Each equipment routine clears its completion flag, refuses parameters that
// give no valid cost with a message (the cost then keeps its last value and
// the flag stays cleared), else stores the cost and sets the flag. A refused
// value is never stored: a negative size, power, pressure or flow under an
// exponent, or a zero one under a negative exponent, has no real power.

#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

void CalcStorageCompressorCost(CaseModel& m, MessageSink& p);
void CalcStorageTankCost(CaseModel& m, MessageSink& p);
void CalcLiquefierCost(CaseModel& m, MessageSink& p);
void CalcDewarCost(CaseModel& m, MessageSink& p);
void CalcHydrideStorageCost(CaseModel& m, MessageSink& p);
// The sum of the storage method's equipment costs as the case holds them
// (the total held for a method without equipment), and that sum made the
// storage's total.
float StorageEquipmentTotal(const CaseModel& m);
void SumStorageComponentCost(CaseModel& m);

void CalcTransportCompressorCost(CaseModel& m, MessageSink& p);
void CalcPipelineCost(CaseModel& m, MessageSink& p);
void CalcVehicleFleetCost(CaseModel& m, MessageSink& p);
// The same for the transport type's equipment.
float TransportEquipmentTotal(const CaseModel& m);
void SumTransportComponentCost(CaseModel& m);

// Runs the equipment routines of the current storage method (transport type)
// and then the sum: compressed gas compressor and tank; liquefaction
// liquefier and Dewar; metal hydrides hydride storage; pipeline transport
// compressor and pipeline; vehicle the fleet.
void CalcStorageEquipmentCosts(CaseModel& m, MessageSink& p);
void CalcTransportEquipmentCosts(CaseModel& m, MessageSink& p);

// The reference parameters of one storage method at their built-in values
// (US-dollar prices times `exchangeRate`); other methods set nothing.
void SetDefaultStorageParams(StorageEquipmentH2S& eq, int method, double exchangeRate);
// The same for the case's current storage method. The parameter grid of the
// capital-cost screen shows the values afterwards.
void SetDefaultStorageCostParams(CaseModel& m);

}  // namespace ovix
