#pragma once
// The NPP engine behind the exported levnuc routine: traces every input, runs
// the levelised-cost core and hands back (and traces) its 16 results.

#include "engine_abi.h"

namespace ovix::nuclear {

inline constexpr const char* kNppTraceFile = "FromKalkyon_withTax.txt";
inline constexpr const char* kReprocessingFile = "Reprocessing Cost.txt";

void runLevnuc(const engine::NppEngineArgs& args);

// Why the last runLevnuc of the calling thread computed nothing; "" when it
// computed or none was made. Valid until the next runLevnuc of the thread.
const char* lastRefusal();

// The trace file the last runLevnuc of the calling thread could not write;
// "" when it wrote it or none was made. Valid as lastRefusal is.
const char* lastTraceFault();

}  // namespace ovix::nuclear
