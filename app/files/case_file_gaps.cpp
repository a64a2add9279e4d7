#include "files/case_file_gaps.h"

namespace ovix {

std::string CaseFileGapsNotice(const CaseModel& m) {
    const std::int32_t operating = m.schedule.OperPeriod;
    std::string periods;
    for (Facility f : kAllFacilities) {
        if (!m.selected(f) || m[f].fin.BorrowRepayYrs == operating) continue;
        periods += "\r" + std::string(tag(f)) + ": " + std::to_string(m[f].fin.BorrowRepayYrs) + " years";
    }
    std::string text;
    if (!periods.empty())
        text += "The case file keeps no repayment period of borrowings." + periods +
                "\rWhen the case is read, each facility's repayment period is the operating period (" +
                std::to_string(operating) + " years).";
    if (m.gen.UseRealRates == 1) {
        if (!text.empty()) text += "\r\r";
        text += "The case file keeps no choice of real rates.\rWhen the case is read, its rates are taken as "
                "nominal rates.";
    }
    return text;
}

}  // namespace ovix
