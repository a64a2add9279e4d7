#include "capital/cash_flow.h"

#include <cmath>
#include <optional>

#include "base/numtext.h"

namespace ovix {

double evenSpreadPercent(int years) {
    if (years <= 0) return 0.0;
    return roundHalfEven(100.0 / years, 0);
}

namespace {

constexpr double kHundredTolerance = 0.001;

using YearPercents = Table<float, kMaxConstYears>;

// The fractions of the even spread over construction years 1 to n, or
// nothing when the per cents of those years add up to 100 and are taken as
// they are. Per cents typed to add up to 100 (33.33, 33.33, 33.34) are
// held as 4-byte reals whose double sum misses 100 by a rounding residue;
// they count as 100.
std::optional<YearPercents> evenSpreadFractions(const CapCostData& cap, int n) {
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) sum += static_cast<double>(cap.CostPctByYear[i]);
    if (std::fabs(sum - 100.0) <= kHundredTolerance) return std::nullopt;
    YearPercents frac{};
    const double e = evenSpreadPercent(n);
    for (int i = 1; i <= n; ++i) frac[i] = static_cast<float>((i < n ? e : 100.0 - (n - 1) * e) / 100.0);
    return frac;
}

float percentOfFraction(float frac) { return static_cast<float>(static_cast<double>(frac) * 100.0); }

}  // namespace

YearPercents ConstructionPercentsInUse(const CapCostData& cap, int n) {
    YearPercents pct = cap.CostPctByYear;
    if (n < 1 || n > kMaxConstYears) return pct;
    if (const auto frac = evenSpreadFractions(cap, n))
        for (int i = 1; i <= n; ++i) pct[i] = percentOfFraction((*frac)[i]);
    return pct;
}

ConstructionFractions ConstructionFractionsInUse(const CapCostData& cap, int n) {
    ConstructionFractions out{cap.CostFracByYear, cap.CostFracByYearElec};
    if (n < 1 || n > kMaxConstYears) return out;
    const std::optional<YearPercents> spread = evenSpreadFractions(cap, n);
    const YearPercents elec = ElectricityPercentsInUse(cap, n);
    for (int i = 1; i <= n; ++i) {
        out.whole[i] = spread ? (*spread)[i] : static_cast<float>(static_cast<double>(cap.CostPctByYear[i]) / 100.0);
        out.elec[i] = static_cast<float>(static_cast<double>(elec[i]) / 100.0);
    }
    return out;
}

void NormaliseBCCashFlow(CaseModel& m, Facility f) {
    CapCostData& cap = m[f].cap;
    const int n = m[f].ts.ConstPeriod;
    if (n < 1 || n > kMaxConstYears) return;
    const ConstructionFractions used = ConstructionFractionsInUse(cap, n);
    cap.CostFracByYear = used.whole;
    if (f == Facility::NPP) cap.CostFracByYearElec = used.elec;
}

double UtilityCapitalCost(const CapCostData& cap, Utility u) {
    return static_cast<double>(cap.TotCapCost) * cap.CapCostPctUtil[u] / 100.0;
}

void SetElectricityShareNPP(CaseModel& m) {
    CapCostData& cap = m[Facility::NPP].cap;
    const double elecCapital = UtilityCapitalCost(cap, kElec);
    if (std::isfinite(static_cast<float>(elecCapital))) cap.CapCostUtil[kElec] = static_cast<float>(elecCapital);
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
