#pragma once
// Results of the technical calculations land in 4-byte reals of the case
// model: a value that is not finite there is never stored.

#include "base/year_span.h"

namespace ovix {

inline bool storableAsFloat(double v) { return asFiniteFloat(v).has_value(); }

}  // namespace ovix
