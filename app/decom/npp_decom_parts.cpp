/*
 * Tries the decommissioning share with the block estimate's option set, the spread's messages
 * going to a QuietSink, for NppBlockShareRefusal to judge.
 */
#include "decom/npp_decom_parts.h"

#include "decom/yearwise_decom.h"

namespace ovix {

std::optional<std::string> NppDecomShareEntryRefusal(const CaseModel& after, const std::string& wholeLabel) {
    return NppBlockShareRefusal(after, NppCostPart::Decommissioning, wholeLabel, [](CaseModel& m) {
        QuietSink quiet;
        m[Facility::NPP].decom.DecomOption = 0;
        return CalcYearwiseDecomFromModel(m, Facility::NPP, quiet);
    });
}

}  // namespace ovix
