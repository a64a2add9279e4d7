#pragma once
// The hydrogen engines behind the exported levgen, levsto and levtrn routines.
// One core computes all three; they differ only in their trace file: its name,
// its head records, the layout of the period and rate records, the output
// record and the result labels.

#include "engine_abi.h"

namespace ovix::hydrogen {

enum class H2Engine { Generation = 0, Storage = 1, Transport = 2 };  // levgen, levsto, levtrn

const char* traceFileName(H2Engine engine);

void runH2Engine(H2Engine engine, const engine::H2EngineArgs& args);

// Why the last runH2Engine of that engine in the calling thread computed
// nothing; "" when it computed or none was made. Valid until the next call of
// that engine in the thread.
const char* lastRefusal(H2Engine engine);

// The trace file the last runH2Engine of that engine in the calling thread
// could not write; "" when it wrote it or none was made. Valid as
// lastRefusal is.
const char* lastTraceFault(H2Engine engine);

}  // namespace ovix::hydrogen
