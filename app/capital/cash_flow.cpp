#include "capital/cash_flow.h"

#include <cmath>
#include <optional>

#include "base/decimal_figures.h"
#include "base/numtext.h"

namespace ovix {

double evenSpreadPercent(int years) {
    if (years <= 0) return 0.0;
    return roundHalfEven(100.0 / years, 0);
}

namespace {

constexpr double kHundredTolerance = 0.001;

using YearPercents = Table<float, kMaxConstYears>;

// The per cents of the even spread over construction years 1 to n, or
// nothing when the per cents of those years add up to 100 and are taken as
// they are. Each year is taken as the decimal it shows, and per cents typed
// to add up to 100 (33.33, 33.33, 33.34) count as 100 within a thousandth.
std::optional<YearPercents> evenSpreadPercents(const CapCostData& cap, int n) {
    Decimal sum;
    for (int i = 1; i <= n; ++i) sum += Decimal::of(cap.CostPctByYear[i]);
    const Decimal off = sum - Decimal(100.0);
    const Decimal tolerance(kHundredTolerance);
    if (!exceeds(off, tolerance) && !exceeds(Decimal(-kHundredTolerance), off)) return std::nullopt;
    YearPercents pct{};
    const double e = evenSpreadPercent(n);
    for (int i = 1; i <= n; ++i) pct[i] = static_cast<float>(i < n ? e : 100.0 - (n - 1) * e);
    return pct;
}

}  // namespace

YearPercents ConstructionPercentsInUse(const CapCostData& cap, int n) {
    YearPercents pct = cap.CostPctByYear;
    if (n < 1 || n > kMaxConstYears) return pct;
    if (const auto spread = evenSpreadPercents(cap, n))
        for (int i = 1; i <= n; ++i) pct[i] = (*spread)[i];
    return pct;
}

ConstructionFractions ConstructionFractionsInUse(const CapCostData& cap, int n) {
    ConstructionFractions out{cap.CostFracByYear, cap.CostFracByYearElec};
    if (n < 1 || n > kMaxConstYears) return out;
    const YearPercents whole = ConstructionPercentsInUse(cap, n);
    const YearPercents elec = ElectricityPercentsInUse(cap, n);
    for (int i = 1; i <= n; ++i) {
        out.whole[i] = fractionOfPercent(whole[i]);
        out.elec[i] = fractionOfPercent(elec[i]);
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
    // From the decimals shown: 1 % of 4.5E+09 is 45000000, not the
    // 44999996 of the 4-byte total's 4499999744.
    return (Decimal::of(cap.TotCapCost) * Decimal::of(cap.CapCostPctUtil[u]) / Decimal(100.0)).value();
}

double BuiltUpCapitalCost(double specific, float rating) {
    // 1.5E+06 a MWth of 3411.1 MWth: the product of 3411.1, not of the
    // 4-byte rating's 3411.1000977.
    return (Decimal::held(specific) * Decimal::of(rating)).value();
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
