#pragma once
// What an estimate is made of: a case without what a run, a store or a read
// leaves beside its figures and choices. Two cases reduced so are equal
// exactly when an estimate of the one is an estimate of the other, so the
// results of the one may be shown as the other's.

#include "model/case_model.h"

namespace ovix {

// Clears from `m` what is not an input of an estimate: the results of the
// last run (the by-product credit among them), the stored flags, the "not
// read" marks, what the detail screens keep of their own last store (the
// capital screen's undo point of its built-in box, whether each equipment
// and vehicle formula gave a figure), and two marks no estimate reads and
// no file holds: the general finance's repayment period (each facility's
// own is estimated; the general one is the last a capital screen stored)
// and the NPP's hydrogen application (ticked on every NPP, and not to be
// unticked). The NPP's electricity share per construction year counts as
// the estimate takes it. The every-year refurbishment choice does not count:
// the years it gave do. Every other field counts, so a field added to the
// case later counts too unless it is cleared here.
void KeepCaseInputs(CaseModel& m);

// Whether the two cases hold the same inputs (as KeepCaseInputs keeps
// them) in everything a library load of the facility's kind replaces: the
// facility's records and technical details, with the NPP's fuel and the
// case's general finance, the Z2IZ's by-products, the H2S's and H2T's
// equipment.
bool SameFacilityInputs(const CaseModel& a, const CaseModel& b, Facility f);

}  // namespace ovix
