/*
 * Checks the finance figures of one facility and explains a negative discount rate, in each case
 * by returning finished text or nothing at all. The functions only read the case; none corrects a
 * figure or shows a message. Rates are held as fractions and worded in per cent. Both the check of
 * nominal rates and the later note take the real rate from EngineRate, so they judge the same
 * figure.
 */
#include "calc/finance_limits.h"

#include <cmath>

#include "base/entry_rules.h"
#include "base/numtext.h"
#include "base/year_span.h"
#include "calc/engine_input.h"
#include "capital/cap_cost_entry.h"

namespace ovix {

namespace {

// The refusal of a period of 0 quotes kMaxRepayYears as the longest period taken, so a change to
// one constant alone must not compile.
static_assert(kMaxRepayYears == engine::kMaxYears, "the repayment periods the screens take are the engines'");

struct Range {
    const char* what;  // the caption of the main page's box
    float fraction;
    double lowPercent, highPercent;
    // False makes the low end open: a figure of exactly lowPercent is then refused, and the
    // message says "above" instead of "between".
    bool lowTaken = true;  // whether the low end itself is within the range
    const char* where = "";  // where the figure is set, when said
};

// The cast drops decimals, so a limit in the table has to be a whole per cent to be quoted as it
// is applied.
std::string rangeText(double percent) { return ordinaryText(static_cast<long long>(percent)) + " %"; }

// A factor to 3 significant digits, written as plain as it allows (1000, not 1E+03).
std::string factorText(double x) { return ordinaryText(leadingNumber(significantText(x, 3))); }

constexpr const char* kDiscountSetAt =
    ": it is set on the main page, in the box \"Discount rate\" of \"Finance Details\"";

// The capital-cost screen of each facility, as its window and the menu name it.
struct CapitalScreen {
    const char* caption;
    const char* menuEntry;
};
// A new facility needs its own case here; without one the message would name a screen and a menu
// entry with nothing between the quotes.
CapitalScreen capitalScreen(Facility f) {
    switch (f) {
        case Facility::NPP: return {"Details of Capital Cost of Nuclear Power Plant", "Nuclear Power Plant"};
        case Facility::Z2IZ:
            return {"Details of Capital Cost of Hydrogen Generation and Storage Plant", "Hydrogen Genration Plant"};
        case Facility::H2S: return {"Details of Capital Cost of Hydrogen Storage Plant", "Hydrogen Storage Facility"};
        case Facility::H2T:
            return {"Details of Capital Cost of Hydrogen Transportation and Distribution", "Hydrogen Transportation"};
    }
    return {"", ""};
}

}  // namespace

std::optional<std::string> FinanceRangeProblem(const CaseModel& m, Facility f) {
    const FinanceData& fin = m[f].fin;
    const Range ranges[] = {
        // Discounting at -100 % divides by 1 + rate = 0.
        {"Discount rate %", m.gen.DiscRate, -100, 100, false, kDiscountSetAt},
        {"Inflation rate %", m.gen.InflRate, -100, 100},
        {"Borrowing interest (%)", fin.BorrowInt, -100, 100},
        {"Tax Rate (%)", fin.TaxRate, 0, 100},
        {"Equity %", fin.EquityShare, 0, 100},
    };
    // The first figure out of range ends the check, so the order of the table decides which one is
    // named when several are wrong.
    for (const Range& r : ranges) {
        const double percent = static_cast<double>(r.fraction) * 100;
        // Written as what is accepted, so a rate that is not a number fails the comparisons and is
        // refused. A stored 6 becomes 600 and fails the upper end; 0.06 becomes about 6 and
        // passes.
        auto within = [&r](double p) {
            return (r.lowTaken ? p >= r.lowPercent : p > r.lowPercent) && p <= r.highPercent;
        };
        if (within(percent)) continue;
        return "\"" + std::string(r.what) + "\" must lie " +
               (r.lowTaken ? "between " + rangeText(r.lowPercent) + " and "
                           : "above " + rangeText(r.lowPercent) + " and at most ") +
               rangeText(r.highPercent) + " (" + refusedFigureText(percent, percentText(r.fraction), within) + ")" +
               r.where;
    }
    // Nominal rates are made real with the inflation rate before the engines
    // discount with them; the two rates may each lie within their range and
    // still give no real rate the engines can discount with.
    if (m.gen.UseRealRates != 1) {
        const float real = EngineRate(m.gen.DiscRate, m.gen);
        // The real rate is a fraction, so -1 is -100 %, where 1 + rate is 0. An inflation of
        // exactly -100 % passes the table above, which takes its low end, and is caught here.
        if (!std::isfinite(real) || real <= -1.0f) {
            const std::string rates = "the discount rate (" + percentText(m.gen.DiscRate) + " %) and the inflation rate (" +
                                      percentText(m.gen.InflRate) + " %)";
            const std::string gives =
                std::isfinite(real)
                    ? " give a real discount rate of " + percentText(real) + " %, and it must lie above -100 %"
                    : " give no real discount rate: the real rate is (discount rate - inflation rate) / (1 + "
                      "inflation rate), and 1 + inflation rate is 0";
            return "With nominal rates (\"Use \"Real\" rates\" unticked) " + rates + gives +
                   ". Both are set on the main page, in the boxes \"Discount rate\" and \"Inflation rate\" of "
                   "\"Finance Details\"";
        }
    }
    return std::nullopt;
}

std::optional<std::string> RepaymentPeriodProblem(const CaseModel& m, Facility f) {
    const FinanceData& fin = m[f].fin;
    // A negative period is refused with every figure no screen takes.
    if (!CapitalBorrowed(fin.EquityShare) || fin.BorrowRepayYrs != 0) return std::nullopt;
    const CapitalScreen s = capitalScreen(f);
    return "\"Return period (yrs)\" of the market borrowings is " + ordinaryText(static_cast<int>(fin.BorrowRepayYrs)) +
           " years while " + BorrowedPercentText(fin.EquityShare) + " % of the base cost is borrowed (equity share " +
           percentText(fin.EquityShare) + " %): nothing of the borrowings would be repaid, and the cost of the debt "
           "would come out negative.\rThe period is set on the screen \"" + s.caption +
           "\" (the menu \"Additional inputs\", \"Cost Components\", \"Capital Cost\", \"" + s.menuEntry +
           "\"), in the box \"Return period (yrs)\" under \"Market Borrowings\" of \"Finance Options of Base "
           "Cost\": 1 to " + std::to_string(kMaxRepayYears) + " years are taken there.";
}

std::optional<std::string> NegativeDiscountNote(const CaseModel& m, Facility f) {
    const float real = EngineRate(m.gen.DiscRate, m.gen);
    // Negated comparisons let a rate that is no number leave here too. At -1 the factor 1 / (1 +
    // rate) would divide by 0, and below it the factor would turn negative.
    if (!(real < 0.0f) || !(real > -1.0f)) return std::nullopt;
    const TimeSchedule& ts = m[f].ts;
    const long long years = yearSpan(ts.StartOpYr, ts.SiteClosureYr);
    if (years < 2) return std::nullopt;
    const double perYear = 1.0 / (1.0 + static_cast<double>(real));
    // The first year counts 1, so the last one is years - 1 steps on: a real rate of -20 % gives 1
    // / 0.8 = 1.25 a year, and over 11 years 1.25 to the 10th power, about 9.31.
    const double last = std::pow(perYear, static_cast<double>(years - 1));
    return "The discount rate the engine was given is " + percentText(real) +
           " %: discounted at it, each year counts " + factorText(perYear) +
           " times as much as the year before, and the last year of " + std::string(tag(f)) + " (" +
           std::to_string(ts.SiteClosureYr) + ", " + std::to_string(years) + " years from the start of operation in " +
           std::to_string(ts.StartOpYr) + ") counts " + factorText(last) +
           " times its figure.\rThe discount rate is set on the main page, in the box \"Discount rate\" of \"Finance "
           "Details\".";
}

}  // namespace ovix
