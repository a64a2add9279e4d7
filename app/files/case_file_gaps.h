#pragma once
// What a case file cannot hold of the case as it stands. The file format has
// no line for a facility's repayment period of borrowings (a read gives each
// facility the case's operating period) nor for the choice of real rates (a
// read takes the rates as nominal), and its reader replaces a depreciation
// period of 0, or one longer than the operating period, by the one the
// operating period gives; so a store says so rather than losing them
// unannounced.

#include <string>

#include "model/case_model.h"

namespace ovix {

// The notice a store gives when the case holds what its file cannot keep;
// empty when the file keeps the case whole.
std::string CaseFileGapsNotice(const CaseModel& m);

}  // namespace ovix
