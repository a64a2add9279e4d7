#pragma once
// The technical-details section of each facility kind, its defaults, and what
// a reader derives after its last field so a case read from a file can be
// run without opening the technical-details screen. No field is money.

#include "model/case_model.h"
#include "files/section_text.h"

namespace ovix {

void WriteTechDetSection(SectionWriter& out, const CaseModel& m, Facility f);

// After the fields: NPP the maximum electricity generation; Z2IZ the annual
// production and energy demand (and the storage's location follows the
// Z2IZ's); H2S the built-in storage values when its option is 0, then its
// energy demand; H2T its energy demand. Then the facility's technical-details
// flag. A storage method, parameter option or transport type outside the
// known ones ends the section after its first lines and is no error.
// True when read completely; a read error stops before any derivation.
bool ReadTechDetSection(SectionReader& in, CaseModel& m, Facility f);

// Values of a new or absent facility; stored flags are not touched.
void SetDefaultTechDet(CaseModel& m, Facility f);

}  // namespace ovix
