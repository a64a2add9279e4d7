// An NPP engine library built before the trace fault routine: its engine and
// refusal routine only. The binding must call it all the same; its results
// are 1 .. 16, so a test sees that the call arrived.
#include <cstdint>
#include <type_traits>

#include "engine_abi.h"

extern "C" OVIX_ENGINE_EXPORT void levnuc(
    const float*, const float*, const float*, const float*, const int32_t*, const float*, const int32_t*,
    const float*, const float*, const float*, int32_t*, const int32_t*, const float*, const float*, const float*,
    const float*, const float*, const float*, const float*, const float*, const float*, const float*,
    const int32_t*, const int32_t*, const int32_t*, const float*, const float*, const float*, const float*,
    const float*, const float*, const float*, const float*, const float*, const float*, const int32_t*,
    const float*, const float*, const float*, const float*, const float*, const float*, const float*,
    const float*, const float*, const float*, const float*, const float*, float* CostResults) {
    for (int k = 0; k < ovix::engine::kNppResultCount; ++k) CostResults[k] = static_cast<float>(k + 1);
}

static_assert(std::is_same_v<decltype(&levnuc), LevnucFn>, "levnuc must match the routine type the program calls");

extern "C" OVIX_ENGINE_EXPORT const char* levnuc_refusal() { return ""; }
