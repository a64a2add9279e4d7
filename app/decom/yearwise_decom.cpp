/*
 * Turns fractions of the capital cost into one identical cost head for each decommissioning year.
 * The two wrappers only gather the fractions, from arguments or from the case model, and hand them
 * to CalcYearwiseDecom, which does the checking and writing. It works out every cost before it
 * touches the year tables, and takes the schedule and the capital costs from the model, so these
 * must be set first.
 */
#include "decom/yearwise_decom.h"

#include <array>
#include <string>

#include "base/numtext.h"
#include "base/year_span.h"
#include "om/year_heads.h"

namespace ovix {

namespace {

bool refuse(MessageSink& p, Facility f, const std::string& why) {
    p.message("The decommissioning cost of " + std::string(tag(f)) + " cannot be spread over its years:\r" + why,
              MsgIcon::Information, "Invalid parameters");
    return false;
}

}  // namespace

bool CalcYearwiseDecom(CaseModel& m, Facility f, MessageSink& p, double fraction, const Table<double, 4>& utilFractions) {
    const TimeSchedule& ts = m[f].ts;
    const long long n = yearSpan(ts.StartDecomYr, ts.SiteClosureYr);
    // A schedule with no decommissioning years is no error: the call succeeds and the tables keep
    // what they held.
    if (n < 1) return true;
    if (n > kMaxOMYears)
        return refuse(p, f,
                      "its schedule has" + signedText(n) + " decommissioning years and the table holds" +
                          signedText(kMaxOMYears) + ".");

    DecomCostData& d = m[f].decom;
    const CapCostData& cap = m[f].cap;
    const bool npp = f == Facility::NPP;
    // Column 0 is the facility (whole plant), columns 1..4 the NPP's utilities.
    const int columns = npp ? 5 : 1;
    std::array<float, 5> cost{};
    // Each utility's cost comes from its own capital, so columns 1 to 4 need not add up to column
    // 0.
    for (int c = 0; c < columns; ++c) {
        // From the figures as typed: 1.5 % of 4.5E+09 is 67500000, not the
        // 67499992 of their binary neighbours.
        const double capital = figureValue(c == 0 ? cap.TotCapCost : cap.CapCostUtil[c]);
        const double frac = figureValueOf(c == 0 ? fraction : utilFractions[c]);
        auto v = asFiniteFloat(roundHalfEven(capital * frac, 2));
        if (!v) return refuse(p, f, "a cost worked out from the values entered is too large.");
        cost[static_cast<std::size_t>(c)] = *v;
    }

    for (int k = 1; k <= n; ++k) {
        SetYearHeadCount(decomHeadTables(d, npp), k, 1);
        d.DecomHeadDesc(k, 1) = kHeadRoutineDecom;
        d.DecomHeadCost(k, 1) = cost[0];
        // With one head a year the total is that head's cost, so nothing is summed.
        d.DecomYearCost[k] = cost[0];
        for (int u = 1; npp && u <= 4; ++u) {
            d.DecomHeadCostUtil[u](k, 1) = cost[static_cast<std::size_t>(u)];
            d.DecomYearCostUtil[u][k] = cost[static_cast<std::size_t>(u)];
        }
    }
    return true;
}

bool CalcYearwiseDecomNPP(CaseModel& m, MessageSink& p, double plant, double elec, double desal, double distHeat,
                          double indHeat) {
    Table<double, 4> util;
    util[kElec] = elec;
    util[kDesal] = desal;
    util[kDistHeat] = distHeat;
    util[kIndHeat] = indHeat;
    return CalcYearwiseDecom(m, Facility::NPP, p, plant, util);
}

bool CalcYearwiseDecomFromModel(CaseModel& m, Facility f, MessageSink& p) {
    const DecomCostData& d = m[f].decom;
    Table<double, 4> util;
    // For other facilities the table can stay as constructed, since CalcYearwiseDecom takes only
    // the plant's fraction for them.
    if (f == Facility::NPP)
        for (int u = 1; u <= 4; ++u) util[u] = d.DecomSpCostUtil[u];
    return CalcYearwiseDecom(m, f, p, d.DecomSpCost, util);
}

}  // namespace ovix
