#include "capital/cash_flow.h"

#include <cmath>

#include "base/numtext.h"

namespace ovix {

namespace {
constexpr double kHundredTolerance = 0.001;
}  // namespace

double evenSpreadPercent(int years) {
    if (years <= 0) return 0.0;
    return roundHalfEven(100.0 / years, 0);
}

void NormaliseBCCashFlow(CaseModel& m, Facility f, PercentsOfYears percents) {
    CapCostData& cap = m[f].cap;
    const int n = m[f].ts.ConstPeriod;
    if (n < 1 || n > kMaxConstYears) return;

    // Per cents typed to add up to 100 (33.33, 33.33, 33.34) are held as
    // 4-byte reals whose double sum misses 100 by a rounding residue; they
    // count as 100 and are kept.
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) {
        sum += static_cast<double>(cap.CostPctByYear[i]);
        cap.CostFracByYear[i] = static_cast<float>(static_cast<double>(cap.CostPctByYear[i]) / 100.0);
        if (f == Facility::NPP)
            cap.CostFracByYearElec[i] =
                static_cast<float>(static_cast<double>(cap.CostPctByYearUtil[kElec][i]) / 100.0);
    }
    if (std::fabs(sum - 100.0) <= kHundredTolerance) return;

    const double e = evenSpreadPercent(n);
    for (int i = 1; i <= n; ++i) {
        const double pct = i < n ? e : 100.0 - (n - 1) * e;
        cap.CostFracByYear[i] = static_cast<float>(pct / 100.0);
        if (percents == PercentsOfYears::Rewritten)
            cap.CostPctByYear[i] = static_cast<float>(static_cast<double>(cap.CostFracByYear[i]) * 100.0);
    }
}

void SetElectricityShareNPP(CaseModel& m, float heldShare) {
    CapCostData& cap = m[Facility::NPP].cap;
    const float share = cap.CapCostPctUtil[kElec];
    const double elecCapital = static_cast<double>(cap.TotCapCost) * share / 100;
    if (std::isfinite(static_cast<float>(elecCapital))) cap.CapCostUtil[kElec] = static_cast<float>(elecCapital);

    const std::int32_t years = m.schedule.ConstPeriod;
    if (years < 1 || years > kMaxConstYears) return;
    Table<float, kMaxConstYears>& byYear = cap.CostPctByYearUtil[kElec];
    float sum = 0;
    bool anyZero = false, anyGiven = false;
    for (int y = 1; y <= years; ++y) {
        sum += byYear[y];
        anyZero = anyZero || byYear[y] == 0;
        anyGiven = anyGiven || byYear[y] != 0;
    }
    const bool yearsMissTheNewShare = share != heldShare && (anyZero || sum != share);
    const bool noYearGiven = !anyGiven && share != 0;
    if (!yearsMissTheNewShare && !noYearGiven) return;
    const float each = static_cast<float>(roundHalfEven(static_cast<double>(share) / years));
    for (int y = 1; y < years; ++y) byYear[y] = each;
    byYear[years] = static_cast<float>(roundHalfEven(static_cast<double>(share) - each * (years - 1)));
}

bool DefaultElectricityShareNPP(CaseModel& m, MessageSink& p) {
    float& share = m[Facility::NPP].cap.CapCostPctUtil[kElec];
    if (m.techNPP.MaxElecGen == 0 || share != 0) return false;
    p.message("Share of cost of electricity generating utility needs to be provided.\r\r"
              "Default value (25% of totalc capital cost) will be considered.",
              MsgIcon::Warning, "Missing data");
    share = kDefaultElectricityShare;
    return true;
}

}  // namespace ovix
