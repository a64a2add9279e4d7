#pragma once
// The pipeline grid of the technical-details screen: the in-built inlet
// pressure and compressor power from the figures the grid holds.

#include <vector>

#include "platform/message_sink.h"
#include "technical/form_column.h"

namespace ovix {

// Grid rows: 1 distance (km), 2 diameter (m), 3 friction factor,
// 4 temperature (K), 5 delivery pressure (MPa), 6 inlet pressure (MPa),
// 7 compressor power (kWe).
inline constexpr int kPipelineGridRows = 8;

// Rows 6 and 7 from rows 1..5 and `flow`, the rated annual generation of one
// Z2IZ unit, each taken as the case will hold it: the inlet pressure shown
// to 2 decimals of MPa with its exact value behind, the power to 2 decimals.
// Nothing, after the calculation's message, for a zero diameter or figures
// with no real answer.
std::vector<ShownValue> CalcPipelineParamsOnColumn(const FormColumn& grid, double flow, MessageSink& p);

}  // namespace ovix
