#pragma once
// How one NPP unit's rated thermal power is shared between the heat for
// hydrogen and the heat that makes electricity.

#include "platform/message_sink.h"

namespace ovix {

// In this order: the heat for hydrogen is capped at the rated power; when heat
// is left, efficiency = electricity rating / heat left, kept to 2 decimals of
// its percentage (no upper limit); when none is left, the electricity rating
// and the efficiency become 0, after a message when the rating was not 0.
// An efficiency that would not fit a 4-byte real is refused with a message
// and left as it was.
void SplitReactorThermalPower(float ratedPower, float& heatForH2, float& elecRating, float& efficiency,
                              MessageSink& p);

}  // namespace ovix
