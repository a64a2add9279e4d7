#pragma once
// The older case layout that the older calculation road stores: the NPP's,
// the Z2IZ's and the H2T's sections one after the other, each facility with
// its own time schedule, and no facility flags, chronology, storage or
// by-product sections. Three facility-data files go beside it.

#include <string>

#include "model/case_model.h"

namespace ovix {

// The combined case's bytes, in the section text format.
std::string CombinedCaseBytes(const CaseModel& m);

// The facility-data file of the NPP, the Z2IZ or the H2T.
std::string FacilityDataBytes(const CaseModel& m, Facility f);

// "<stem>_NPP_FD.dbf", "<stem>_Z2IZ_FD.dbf", "<stem>_H2T_FD.dbf", where the
// stem is the combined case's name less its last four characters.
std::string facilityDataFileName(const std::string& combinedCaseName, Facility f);

// The default name of a new case's combined file: the NPP, Z2IZ and H2T
// library names joined by "-", then ".dbf".
std::string defaultCombinedCaseName(const std::string& npp, const std::string& z2iz, const std::string& h2t);

}  // namespace ovix
