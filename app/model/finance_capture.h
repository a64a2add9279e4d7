#pragma once
// The case-wide finance handed on to the facilities, as the main page does
// each time it captures its entries.

#include "model/case_model.h"

namespace ovix {

// Copies the tax rate, depreciation period, equity and debt shares and return
// on equity into all four facilities' finance, and the borrowing interest into
// the NPP's and the hydrogen generation plant's.
void CopyGeneralFinanceToFacilities(CaseModel& m);

}  // namespace ovix
