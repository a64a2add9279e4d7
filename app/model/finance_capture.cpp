/*
 * Overwrites each facility's own tax, depreciation, financing shares and rates with the case's.
 */
#include "model/finance_capture.h"

namespace ovix {

void CopyGeneralFinanceToFacilities(CaseModel& m) {
    for (Facility f : kAllFacilities) {
        FinanceData& fin = m[f].fin;
        fin.TaxRate = m.gen.TaxRate;
        fin.DepPeriod = m.gen.DepPeriod;
        fin.EquityShare = m.gen.EquityShare;
        fin.DebtShare = m.gen.DebtShare;
        fin.ReturnOnEquity = m.gen.ReturnOnEquity;
        // BorrowRepayYrs is not copied, so each facility keeps its own.
        fin.BorrowInt = m.gen.BorrowInt;
    }
}

}  // namespace ovix
