#pragma once
// The default values of a whole facility: what a new case starts from, what
// a library load starts from, and what a case without that facility gets.

#include "model/case_model.h"

namespace ovix {

// Every group of the facility at its defaults, in the order technical
// details, capital cost, (NPP: fuel front end and back end), consumables, O&M,
// decommissioning: later defaults read what earlier ones set (the capital
// cost's construction spread, the O&M table's facility). The Z2IZ's
// by-products are left alone; SetDefaultBPCost covers them. No stored flag is
// touched.
void SetDefaults(CaseModel& m, Facility f);

// The case as a new case starts: every record fresh, every facility and the
// by-products at their defaults, no group stored, no results. The currency
// list and the exchange rate chosen on the start-up screen are kept. A case
// file is read into such a model, so nothing of a case worked on before
// survives a read that fails.
void ResetToNewCase(CaseModel& m);

}  // namespace ovix
