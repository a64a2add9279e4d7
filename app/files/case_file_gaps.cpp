/*
 * Compares the case with what a read of its own file would give back, and words each difference
 * for the user. Three checks run in turn, each adding its own paragraph to one text, with a blank
 * line put between only when something already stands before it. The model is not changed.
 */
#include "files/case_file_gaps.h"

#include "model/schedule_rules.h"

namespace ovix {

std::string CaseFileGapsNotice(const CaseModel& m) {
    const std::int32_t operating = m.schedule.OperPeriod;
    std::string periods;
    for (Facility f : kAllFacilities) {
        // A facility that is not selected has no sections in the case file, so its period cannot
        // be lost by storing and is passed over.
        if (!m.selected(f) || m[f].fin.BorrowRepayYrs == operating) continue;
        periods += "\r" + std::string(tag(f)) + ": " + std::to_string(m[f].fin.BorrowRepayYrs) + " years";
    }
    std::string text;
    if (!periods.empty())
        text += "The case file keeps no repayment period of borrowings." + periods +
                "\rWhen the case is read, each facility's repayment period is the operating period (" +
                std::to_string(operating) + " years).";
    // A read replaces a depreciation period of 0, or one longer than the
    // operating period, by the one the operating period gives.
    const std::int32_t depreciation = m.gen.DepPeriod;
    // This is the same rule ReadChronologySection applies, so the notice foretells exactly the
    // period a read will leave.
    const std::int32_t readBack = DepreciationPeriodFor(depreciation, operating);
    if (readBack != depreciation) {
        if (!text.empty()) text += "\r\r";
        text += "A depreciation period of " + std::to_string(depreciation) + " years" +
                (depreciation > operating ? ", longer than the operating period (" + std::to_string(operating) +
                                                " years),"
                                          : "") +
                " is not read back as stored.\rWhen the case is read, the depreciation period is " +
                std::to_string(readBack) + " years, the period an operating period of " + std::to_string(operating) +
                " years gives.";
    }
    if (m.gen.UseRealRates == 1) {
        if (!text.empty()) text += "\r\r";
        text += "The case file keeps no choice of real rates.\rWhen the case is read, its rates are taken as "
                "nominal rates.";
    }
    return text;
}

}  // namespace ovix
