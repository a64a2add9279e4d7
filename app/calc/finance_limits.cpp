#include "calc/finance_limits.h"

#include "base/entry_rules.h"
#include "base/numtext.h"

namespace ovix {

namespace {

struct Range {
    const char* what;  // the caption of the main page's box
    float fraction;
    double lowPercent, highPercent;
};

std::string rangeText(double percent) { return ordinaryText(static_cast<long long>(percent)) + " %"; }

}  // namespace

std::optional<std::string> FinanceRangeProblem(const CaseModel& m, Facility f) {
    const FinanceData& fin = m[f].fin;
    const Range ranges[] = {
        {"Discount rate %", m.gen.DiscRate, -100, 100},
        {"Inflation rate %", m.gen.InflRate, -100, 100},
        {"Borrowing interest (%)", fin.BorrowInt, -100, 100},
        {"Tax Rate (%)", fin.TaxRate, 0, 100},
        {"Equity %", fin.EquityShare, 0, 100},
    };
    for (const Range& r : ranges) {
        const double percent = static_cast<double>(r.fraction) * 100;
        auto within = [&r](double p) { return p >= r.lowPercent && p <= r.highPercent; };
        if (within(percent)) continue;
        return "\"" + std::string(r.what) + "\" must lie between " + rangeText(r.lowPercent) + " and " +
               rangeText(r.highPercent) + " (" + refusedFigureText(percent, percentText(r.fraction), within) + ")";
    }
    return std::nullopt;
}

}  // namespace ovix
