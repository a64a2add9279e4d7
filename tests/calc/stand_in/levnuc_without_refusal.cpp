// An NPP engine library that exports its engine but no refusal routine, as a
// library built before the refusal routine would. The binding must refuse it
// before calling anything, so the engine here is never called.
#include "engine_abi.h"

extern "C" OVIX_ENGINE_EXPORT void levnuc() {}
