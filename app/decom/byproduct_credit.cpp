/*
 * Discounts the yearly by-product revenue and the yearly hydrogen output of Z2IZ over the same
 * operating years and divides one sum by the other. The results go into the case only after the
 * last check, so a refusal part way changes nothing there.
 */
#include "decom/byproduct_credit.h"

#include <cmath>
#include <string>

#include "base/numtext.h"
#include "base/year_span.h"

namespace ovix {

namespace {

bool refuse(MessageSink& p, const std::string& why) {
    p.message("The by-product credit cannot be worked out:\r" + why, MsgIcon::Information,
              "Invalid parameters");
    return false;
}

}  // namespace

bool CalcLevelisedByProductCredit(CaseModel& m, MessageSink& p) {
    BPCostData& bp = m.bp;
    if (bp.NByProd > kMaxItems)
        return refuse(p, "there are more by-products than the list holds.");
    const int years = m[Facility::Z2IZ].ts.OperPeriod;
    // Periods are kept within the year tables where they are entered; a longer
    // one is no operation this program can hold.
    if (years > kMaxYears)
        return refuse(p, "the operating period of Z2IZ is longer than" + signedText(kMaxYears) + " years.");
    const double base = 1.0 + static_cast<double>(m.gen.DiscRate);
    const TechDetZ2IZ& t = m.techZ2IZ;

    double revenuePV = 0.0;
    for (int i = 1; i <= bp.NByProd; ++i) {
        const float annual = static_cast<float>(static_cast<double>(bp.BPAnnualProd[i]) * bp.BPRate[i]);
        // The exponent 1 - y makes the factor 1 in year 1: at a rate of 0.05, an annual 100 adds
        // 100, then 100 / 1.05 = 95.24 in year 2.
        for (int y = 1; y <= years; ++y) revenuePV += annual * std::pow(base, 1 - y);
    }
    // Annual output in kg: the two factors are held in per cent.
    const double output = static_cast<double>(t.CapacityFactor) * t.RatedAnnualProd * t.AvailFactor * t.Units *
                          0.01 * 0.01;
    double outputPV = 0.0;
    for (int y = 1; y <= years; ++y) outputPV += output * std::pow(base, 1 - y);

    // A rate of -1 makes base 0, whose power in year 2 is infinite, or not a number once
    // multiplied by 0.
    if (!std::isfinite(revenuePV) || !std::isfinite(outputPV))
        return refuse(p, "no finite present value follows from the discount rate and the values entered.");
    // An operating period below 1 runs neither loop, so both sums and the credit are 0.
    const double credit = outputPV == 0.0 ? 0.0 : revenuePV / outputPV;
    auto stored = asFiniteFloat(credit);
    if (!stored) return refuse(p, "the credit per kg of hydrogen would be too large.");

    bp.ByProductRevenuePV = revenuePV;
    bp.ByProductH2OutputPV = outputPV;
    bp.ByProductCredit = *stored;
    return true;
}

}  // namespace ovix
