#pragma once
// A small co-located case for the older calculation road, with round
// figures chosen so that every value in its input files can be worked out
// by hand (exactly representable fractions, products without rounding).

#include <memory>

#include "model/case_model.h"

namespace ovix::test {

inline void setYears(TimeSchedule& ts, int startConst, int startOp, int endOp, int startDecom, int closure) {
    ts.StartConstYr = startConst;
    ts.StartOpYr = startOp;
    ts.EndOpYr = endOp;
    ts.StartDecomYr = startDecom;
    ts.SiteClosureYr = closure;
}

// NPP: 2 units, C = 2, P = 3, W = 1, D = 2 (Q = 6, B = 4), reprocessing, one
// consumable and one fuel type. Z2IZ: 2 units, C = 2, P = 3, W = 0, D = 1.
// H2T: C = 1, P = 3, W = 1, D = 2. Every group stored; all four ticked, so
// the storage goes into the generation plant's block.
inline std::unique_ptr<CaseModel> smallOlderRoadCase() {
    auto m = std::make_unique<CaseModel>();
    for (Facility f : kAllFacilities) m->FacilitySelected[selectionIndex(f)] = 1;
    m->currency.SelectedCurrency = "USD";
    m->gen.DiscRate = 0.05f;

    TechDetNPP& n = m->techNPP;
    n.CapacityFactor = 0.75f;
    n.AvailFactor = 1;
    n.ThermalPower = 1000;
    n.HeatForH2 = 250;
    n.MaxElecGen = 200;
    n.ThermalEff = 0.33f;
    n.Units = 2;
    FacilityRecords& npp = (*m)[Facility::NPP];
    setYears(npp.ts, 2020, 2022, 2024, 2026, 2027);
    npp.ts.SpentFuelCoolPeriod = 5;
    npp.ts.WasteCoolPeriod = 10;
    npp.fin.BorrowInt = 0.06f;
    npp.fin.EquityShare = 0.3f;
    npp.fin.ReturnOnEquity = 0.1f;
    npp.fin.BorrowRepayYrs = 15;
    npp.cap.TotCapCost = 1000;
    npp.cap.CostPctByYear[1] = 40;
    npp.cap.CostPctByYear[2] = 60;
    npp.cap.CapCostPctUtil[1] = 100;
    npp.cap.CostPctByYearUtil[1][1] = 50;
    npp.cap.CostPctByYearUtil[1][2] = 50;
    npp.cap.IDCOption = 1;
    npp.consum.NConsum = 1;
    npp.consum.ConsumInitQty[1] = 10;
    npp.consum.ConsumAdvPeriod[1] = 1;
    npp.consum.ConsumRate[1] = 5;
    npp.consum.ConsumAnnualFeed[1] = 3;
    for (int y = 1; y <= 3; ++y) {
        npp.om.OMYearCost[y] = 100;
        npp.om.NOMHeads[y] = 1;
        npp.om.OMHeadCost(y, 1) = 10;
        npp.om.OMYearCostUtil[1][y] = 50;
        npp.om.OMHeadCostUtil[1](y, 1) = 5;
    }
    npp.decom.DecomYearCost[1] = 7;
    npp.decom.DecomYearCost[2] = 8;
    npp.decom.DecomYearCostUtil[1][1] = 3;
    npp.decom.DecomYearCostUtil[1][2] = 4;

    FuelCostFEData& fe = m->fuelFE;
    fe.NFuelTypes = 1;
    fe.FuelStartYr[1] = 2022;
    fe.FuelEndYr[1] = 2024;
    fe.FuelInitialLoad[1] = 100;
    fe.FuelAnnualFeed[1] = 20;
    fe.FuelNMainHeads[1] = 4;
    for (int h = 1; h <= 4; ++h) fe.FuelMHCost(1, h) = static_cast<float>(h);
    fe.FuelMHAdvance(1, 1) = 2;
    fe.FuelMHAdvance(1, 2) = 1.5f;
    fe.FuelMHAdvance(1, 3) = 1;
    fe.FuelMHAdvance(1, 4) = 0.5f;
    fe.SpentComp[1][kNatOrLEU] = 0.75f;
    fe.SpentComp[1][kPu] = 0.125f;
    fe.SpentComp[1][kTh] = 0.0625f;
    FuelCostBEData& be = m->fuelBE;
    be.BackEndOption = 1;
    be.SpentFuelTransCharge = 0.5f;
    be.WasteDisposalCharge = 0.25f;
    be.ReprocessCharge = 1.5f;
    be.RecoveredUValue = 2;
    be.RecoveredPuValue = 3;
    be.RecoveredThValue = 0;

    TechDetZ2IZ& z = m->techZ2IZ;
    z.Location = 0;
    z.Units = 2;
    z.CapacityFactor = 90;
    z.RatedAnnualProd = 1000;
    z.AvailFactor = 100;
    z.HeatDemand = z.ProcessHeat = 10;
    z.ElecDemand = z.ProcessElec = 5;
    FacilityRecords& gen = (*m)[Facility::Z2IZ];
    setYears(gen.ts, 2021, 2023, 2025, 2026, 2026);
    gen.fin.BorrowInt = 0.07f;
    gen.fin.EquityShare = 0.4f;
    gen.fin.ReturnOnEquity = 0.12f;
    gen.fin.BorrowRepayYrs = 10;
    gen.cap.TotCapCost = 500;
    gen.cap.CostPctByYear[1] = 50;
    gen.cap.CostPctByYear[2] = 50;
    gen.cap.IDCOption = 0;
    gen.consum.NConsum = 1;
    gen.consum.ConsumInitQty[1] = 4;
    gen.consum.ConsumAdvPeriod[1] = 1;
    gen.consum.ConsumRate[1] = 2;
    gen.consum.ConsumAnnualFeed[1] = 3;
    for (int y = 1; y <= 3; ++y) {
        gen.om.OMYearCost[y] = 30;
        gen.om.NOMHeads[y] = 1;
        gen.om.OMHeadCost(y, 1) = 5;
    }
    gen.decom.DecomYearCost[1] = 6;

    // Storage sized by hand: a compressor of 2000 kWe. Its heat of 1 MW is
    // what the files take; a road that works the demands out (the estimate,
    // the older road) makes it 0, as compressed gas draws no heat.
    m->techH2S.ParamOption = 1;
    m->techH2S.CompPower = 2000;
    m->techH2S.HeatDemand = 1;
    m->techH2S.ElecDemand = 2;
    FacilityRecords& sto = (*m)[Facility::H2S];
    sto.cap.TotCapCost = 100;
    sto.consum.NConsum = 1;
    sto.consum.ConsumInitQty[1] = 1;
    sto.consum.ConsumAdvPeriod[1] = 0.5f;
    sto.consum.ConsumRate[1] = 10;
    sto.consum.ConsumAnnualFeed[1] = 2;
    for (int y = 1; y <= 3; ++y) {
        sto.om.OMYearCost[y] = 8;
        sto.om.NOMHeads[y] = 1;
        sto.om.OMHeadCost(y, 1) = 3;
    }
    sto.decom.DecomYearCost[1] = 1;

    // A pipeline whose compressor, given by hand, draws 1 MWe.
    m->techH2T.TransportType = kPipeline;
    m->techH2T.ParamOption = 1;
    m->techH2T.CompPower = 1000;
    m->techH2T.HeatDemand = 0;
    m->techH2T.ElecDemand = 1;
    FacilityRecords& trn = (*m)[Facility::H2T];
    setYears(trn.ts, 2022, 2023, 2025, 2027, 2028);
    trn.fin.BorrowInt = 0.08f;
    trn.fin.EquityShare = 0.5f;
    trn.fin.ReturnOnEquity = 0.09f;
    trn.fin.BorrowRepayYrs = 12;
    trn.cap.TotCapCost = 300;
    trn.cap.CostPctByYear[1] = 100;
    trn.cap.IDCOption = 1;
    for (int y = 1; y <= 3; ++y) {
        trn.om.OMYearCost[y] = 20;
        trn.om.NOMHeads[y] = 1;
        trn.om.OMHeadCost(y, 1) = 4;
    }
    trn.decom.DecomYearCost[1] = 2;
    trn.decom.DecomYearCost[2] = 3;

    // O&M and decommissioning are given year by year, not set out from a
    // block estimate.
    for (Facility f : {Facility::Z2IZ, Facility::H2S, Facility::H2T}) {
        (*m)[f].om.OMOption = 1;
        (*m)[f].decom.DecomOption = 1;
    }

    StoredFlags& s = m->stored;
    for (Facility f : kAllFacilities) {
        s[f].TechDet = true;
        s[f].CapCost = true;
        s[f].OMCost = true;
        s[f].DecomCost = true;
    }
    s.CostGen = true;
    s.FuelCostFE = true;
    return m;
}

}  // namespace ovix::test
