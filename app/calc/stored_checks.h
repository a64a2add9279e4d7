#pragma once
// The checks a run makes before anything else: every group of data of a
// selected facility must have been stored since its last edit. Each group
// not stored gets its own warning; the run then stops.

#include <string_view>

#include "model/app_state.h"
#include "model/case_model.h"
#include "platform/message_sink.h"

namespace ovix {

// The warning for one group not stored (information icon, OK, "Warning
// message"); it raises NotStoredAbort so the run stops after its checks.
void WarnDetailsNotStored(MessageSink& p, AppState& state, std::string_view facilityTag, std::string_view group);

// Warns for each group of the facility that is not stored, in a fixed order:
// technical details, capital cost, (NPP: the case's currency and rates, the
// fuel front end), O&M, decommissioning. The time schedule, the fuel back
// end, the consumables and the by-products are not checked by their flags.
// A ticked facility that relies on a section a failed read never reached
// (whatever section that is) gets one more warning, naming the first such
// section, and one for each later section whose library file could not be
// read; the marked groups get no warning of their own.
void CheckStored(const CaseModel& m, Facility f, MessageSink& p, AppState& state);

}  // namespace ovix
