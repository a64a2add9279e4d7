#pragma once
// The case-wide finance handed on to the facilities, as the main page does
// each time it captures its entries.

#include "model/case_model.h"

namespace ovix {

// Copies the tax rate, depreciation period, equity and debt shares, return on
// equity and borrowing interest into all four facilities' finance.
void CopyGeneralFinanceToFacilities(CaseModel& m);

}  // namespace ovix
