#pragma once
// The smallest whole case, small enough to work out by hand, shared by the
// run's tests and the screens' end-to-end tests. Header only, so a screen's
// test binary needs nothing of the run's tests but this.

#include <memory>

#include "model/case_model.h"
#include "model/schedule_rules.h"

namespace ovix::test {

// Selects the facilities and marks every group of data stored.
inline void selectAndStore(CaseModel& m, bool npp, bool z2iz, bool h2s, bool h2t) {
    m.FacilitySelected.fill(0);
    m.FacilitySelected[0] = npp ? 1 : 0;
    m.FacilitySelected[1] = z2iz ? 1 : 0;
    m.FacilitySelected[2] = h2s ? 1 : 0;
    m.FacilitySelected[3] = h2t ? 1 : 0;
    for (Facility f : kAllFacilities) {
        FacilityStoredFlags& g = m.stored[f];
        g.TechDet = g.TimeSch = g.CapCost = g.CostGen = g.ConsumCost = g.OMCost = g.DecomCost = true;
    }
    m.stored.FuelCostFE = m.stored.FuelCostBE = m.stored.BPCostZ2IZ = true;
    m.stored.CostGen = m.stored.Chronology = true;
}

// A generation plant alone, away from any NPP: 1 unit of 1,000,000 kg a
// year rated output at capacity 90 % and availability 100 % gives
// H = 900,000 kg a year. Capital 9,000,000 spent in one construction year,
// all of it equity (no loan, so no principal or interest); no tax; O&M
// 450,000 every operating year; no refurbishment; one decommissioning year
// of 900,000 right after operation; no consumables. With the real discount
// rate r, N operating years and d = 1 / (1 + r):
//   hydrogen:        PV_H = H x (1 + d + ... + d^(N-1))
//   equity:          9,000,000 x (1 + r) / PV_H  (spent a year before operation)
//   O&M:             450,000 x (1 + ... + d^(N-1)) / PV_H = 0.5
//   decommissioning: 900,000 x d^N / PV_H
// The case holds the same figures the way the main page does as well (the
// case-wide finance and schedule, O&M as 5 % and decommissioning as 10 % of
// the capital a year), so its capture at an estimate changes none of them.
inline std::unique_ptr<CaseModel> plantAwayByHand(float discRate, float inflRate, int useRealRates, int years) {
    auto m = std::make_unique<CaseModel>();
    m->currency.SelectedCurrency = "USD";
    GeneralFinance& g = m->gen;
    g.UseRealRates = useRealRates;
    g.DiscRate = discRate;
    g.InflRate = inflRate;
    g.EquityShare = 1;
    g.DebtShare = 0;
    g.TaxRate = 0;
    g.DepPeriod = years;
    g.BorrowInt = 0.06f;
    g.BorrowRepayYrs = 10;
    TechDetZ2IZ& t = m->techZ2IZ;
    t.Units = 1;
    t.Location = kAwayFromNPP;
    t.CapacityFactor = 90;
    t.AvailFactor = 100;
    t.RatedAnnualProd = 1.0e6f;
    TimeSchedule& ts = m->schedule;
    ts.StartConstYr = 2030;
    ts.ConstPeriod = 1;
    ts.OperPeriod = years;
    ts.CoolBeforeDecomPeriod = 0;
    ts.DecomPeriod = 1;
    ts.NRefurb = 0;
    DeriveEventYears(ts);
    for (Facility f : kAllFacilities) (*m)[f].ts = ts;
    FacilityRecords& r = (*m)[Facility::Z2IZ];
    r.fin.EquityShare = 1;
    r.fin.DebtShare = 0;
    r.fin.TaxRate = 0;
    r.fin.DepPeriod = years;
    r.fin.BorrowInt = 0.06f;
    r.fin.BorrowRepayYrs = 10;
    r.cap.TotCapCost = 9.0e6f;
    r.cap.CostPctByYear[1] = 100;
    r.om.OMSpCost = 0.05f;
    for (int y = 1; y <= years; ++y) {
        r.om.NOMHeads[y] = 2;
        r.om.OMHeadCost(y, 2) = 450000;
        r.om.OMYearCost[y] = 450000;
    }
    r.decom.DecomSpCost = 0.1f;
    r.decom.DecomYearCost[1] = 900000;
    selectAndStore(*m, false, true, false, false);
    return m;
}

}  // namespace ovix::test
