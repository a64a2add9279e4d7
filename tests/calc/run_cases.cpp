/*
 * Builds the cases that the run's tests and benchmark start from. The small case is written field
 * by field through the helpers at the top, and each facility keeps finance terms of its own. The
 * two plant cases come from the sample data instead and pass through beforeARun, which gives every
 * facility the case-wide finance. Tables of years, heads, consumables and fuel types are filled
 * from index 1.
 */
#include "calc/run_cases.h"

#include "files/chronology_section.h"
#include "model/finance_capture.h"
#include "tools/sample_data.h"

namespace ovix::test {

namespace {

// Sets the five entries of a facility's schedule and then derives the event years from them. The
// call to DeriveEventYears has to stay last, as it works on the entries. For example, a start in
// 2030 with 2 years of construction, 3 of operation, 1 of cooling and 2 of decommissioning gives
// operation in 2032-2034 and decommissioning in 2036-2037.
void schedule(CaseModel& m, Facility f, int startConst, int constP, int oper, int cool, int decom) {
    TimeSchedule& ts = m[f].ts;
    ts.StartConstYr = startConst;
    ts.ConstPeriod = constP;
    ts.OperPeriod = oper;
    ts.CoolBeforeDecomPeriod = cool;
    ts.DecomPeriod = decom;
    DeriveEventYears(ts);
}

void finance(CaseModel& m, Facility f, float borrowInt, float equity, float roe, float tax, int dep, int repay) {
    FinanceData& fin = m[f].fin;
    fin.BorrowInt = borrowInt;
    fin.EquityShare = equity;
    // The debt share is derived, so the two shares make up 1: an equity share of 0.3 leaves 0.7 of
    // debt.
    fin.DebtShare = 1 - equity;
    fin.ReturnOnEquity = roe;
    fin.TaxRate = tax;
    fin.DepPeriod = dep;
    fin.BorrowRepayYrs = repay;
}

// Fills entry i, counted from 1. The caller sets NConsum itself, and it has to cover the highest i
// used.
void consumable(ConsumCostData& c, int i, float qty, float adv, float rate, float feed) {
    c.ConsumDesc[i] = "Item " + std::to_string(i);
    c.ConsumUnit[i] = "kg";
    c.ConsumInitQty[i] = qty;
    c.ConsumAdvPeriod[i] = adv;
    c.ConsumRate[i] = rate;
    c.ConsumAnnualFeed[i] = feed;
}

// One O&M year of a hydrogen facility: refurbishment, other O&M, energy heads.
void omYear(OMCostData& om, int y, std::initializer_list<float> heads) {
    om.OMOption = 1;  // heads given year by year, not set out from a block estimate
    int j = 0;
    float total = 0;
    for (float h : heads) {
        // The index goes up before it is used, so the first head lands in column 1 and j ends as
        // the number of heads. Heads of 1000, 2000, 300 and 400 give 4 heads and a year cost of
        // 3700.
        om.OMHeadCost(y, ++j) = h;
        total += h;
    }
    om.NOMHeads[y] = j;
    om.OMYearCost[y] = total;
}

}  // namespace

// All four facilities start operating in 2032 although they start building in different years.
// Their operating and cooling periods differ, so the yearly tables have different lengths from one
// facility to the next.
std::unique_ptr<CaseModel> smallFourFacilityCase() {
    auto mp = std::make_unique<CaseModel>();
    CaseModel& m = *mp;
    m.currency.SelectedCurrency = "USD";
    m.gen.UseRealRates = 0;
    m.gen.DiscRate = 0.08f;
    m.gen.InflRate = 0.03f;
    m.gen.DepPeriod = 3;

    // NPP: 2 units of 1000 MWth, 200 MWth of each for hydrogen.
    TechDetNPP& npp = m.techNPP;
    npp.Units = 2;
    // These factors are fractions, while the generation plant below holds its own as 90 and 100.
    // The two scales must not be mixed.
    npp.CapacityFactor = 0.9f;
    npp.AvailFactor = 0.95f;
    npp.ThermalPower = 1000;
    npp.HeatForH2 = 200;
    npp.ThermalEff = 0.33f;
    npp.MaxElecGen = 264;  // (1000 - 200) x 0.33
    schedule(m, Facility::NPP, 2030, 2, 3, 1, 2);  // operation 2032-2034, decommissioning 2036-2037
    m[Facility::NPP].ts.SpentFuelCoolPeriod = 5;
    m[Facility::NPP].ts.WasteCoolPeriod = 10;
    finance(m, Facility::NPP, 0.10f, 0.3f, 0.12f, 0.30f, 3, 6);
    CapCostData& nc = m[Facility::NPP].cap;
    nc.TotCapCost = 3.0e9f;
    // Both values of IDCOption occur in this case: 0 for the NPP and transport, 1 for the
    // generation plant and storage.
    nc.IDCOption = 0;
    // The percentages run over the two construction years and add up to 100, for the plant as a
    // whole and again for its electricity part below.
    nc.CostPctByYear[1] = 40;
    nc.CostPctByYear[2] = 60;
    nc.CapCostPctUtil[kElec] = 100;
    nc.CostPctByYearUtil[kElec][1] = 30;
    nc.CostPctByYearUtil[kElec][2] = 70;
    ConsumCostData& ncs = m[Facility::NPP].consum;
    ncs.NConsum = 1;
    consumable(ncs, 1, 10, 1, 5, 2);
    OMCostData& nom = m[Facility::NPP].om;
    nom.OMOption = 1;
    // The NPP's years are written out here because omYear fills no electricity tables. Head 1 is
    // refurbishment, which falls in year 2 only, and head 2 is the other O&M. Year 2 therefore
    // costs 50 + 100 = 150, of which 20 + 40 = 60 is for electricity; years 1 and 3 cost 100 and
    // 40.
    for (int y = 1; y <= 3; ++y) {
        const float refurb = y == 2 ? 50.0f : 0.0f, refurbElec = y == 2 ? 20.0f : 0.0f;
        nom.NOMHeads[y] = 2;
        nom.OMHeadCost(y, 1) = refurb;
        nom.OMHeadCost(y, 2) = 100;
        nom.OMYearCost[y] = refurb + 100;
        nom.OMHeadCostUtil[kElec](y, 1) = refurbElec;
        nom.OMHeadCostUtil[kElec](y, 2) = 40;
        nom.OMYearCostUtil[kElec][y] = refurbElec + 40;
    }
    DecomCostData& nd = m[Facility::NPP].decom;
    nd.DecomOption = 1;
    nd.DecomYearCost[1] = 30;
    nd.DecomYearCost[2] = 70;
    nd.DecomYearCostUtil[kElec][1] = 10;
    nd.DecomYearCostUtil[kElec][2] = 20;
    FuelCostFEData& fe = m.fuelFE;
    fe.NFuelTypes = 1;
    fe.FuelStartYr[1] = 1;
    fe.FuelEndYr[1] = 3;
    fe.FuelInitialLoad[1] = 1000;
    fe.FuelAnnualFeed[1] = 400;
    fe.CostPurchKg[1] = 100;
    fe.CostConvKg[1] = 10;
    fe.CostEnrKg[1] = 200;
    fe.CostFabKg[1] = 300;
    fe.FuelLeadTimePurch[1] = 0.5f;
    fe.FuelLeadTimeConv[1] = 0.4f;
    fe.FuelLeadTimeEnr[1] = 0.3f;
    fe.FuelLeadTimeFab[1] = 0.2f;
    FuelCostBEData& be = m.fuelBE;
    be.BackEndOption = 0;
    // The six charges and values all differ, so two that change places on the way to the engine
    // can be told apart.
    be.SpentFuelTransCharge = 11;
    be.WasteDisposalCharge = 12;
    be.ReprocessCharge = 13;
    be.RecoveredUValue = 14;
    be.RecoveredPuValue = 15;
    be.RecoveredThValue = 16;
    // Gives the six materials 1.5, 3, 4.5, 6, 7.5 and 9 for fuel type 1, the only type in the
    // case.
    for (int k = 1; k <= 6; ++k) be.BackEndMaterial[k][1] = 1.5f * k;

    // Generation plant: 2 co-located units of 1,000,000 kg a year rated.
    TechDetZ2IZ& gen = m.techZ2IZ;
    gen.Units = 2;
    gen.Location = kCoLocated;
    gen.CapacityFactor = 90;
    gen.AvailFactor = 100;
    gen.RatedAnnualProd = 1000000;
    // Per unit, with the demands a reader works out from them.
    gen.HeatDemand = gen.ProcessHeat = 50;
    gen.ElecDemand = gen.ProcessElec = 25;
    schedule(m, Facility::Z2IZ, 2030, 2, 3, 0, 1);  // operation 2032-2034, decommissioning 2035
    finance(m, Facility::Z2IZ, 0.09f, 0.4f, 0.11f, 0.25f, 3, 5);
    CapCostData& zc = m[Facility::Z2IZ].cap;
    zc.TotCapCost = 5.0e7f;
    zc.IDCOption = 1;
    zc.CostPctByYear[1] = 50;
    zc.CostPctByYear[2] = 50;
    ConsumCostData& zcs = m[Facility::Z2IZ].consum;
    zcs.NConsum = 2;
    consumable(zcs, 1, 10, 0.5f, 3, 100);
    consumable(zcs, 2, 1, 1, 7, 20);
    OMCostData& zom = m[Facility::Z2IZ].om;
    // Refurbishment falls in the last operating year, so years 1 and 2 cost 2700 and year 3 costs
    // 3700.
    for (int y = 1; y <= 3; ++y) omYear(zom, y, {y == 3 ? 1000.0f : 0.0f, 2000, 300, 400});
    m[Facility::Z2IZ].decom.DecomOption = 1;
    m[Facility::Z2IZ].decom.DecomYearCost[1] = 5000;
    m.bp.NByProd = 1;
    m.bp.BPAnnualProd[1] = 8000000;
    m.bp.BPRate[1] = 0.1f;

    // Storage: compressed gas whose compressor, sized by hand, draws 10 MWe.
    m.techH2S.StorageMethod = kCompressedGas;
    m.techH2S.ParamOption = 1;
    m.techH2S.Location = kCoLocated;
    m.techH2S.CompPower = 10000;
    // ElecDemand is set by hand and must agree with CompPower, at 1000 to 1: 10000 goes with 10
    // here, and 4000 with 4 for transport.
    m.techH2S.ElecDemand = 10;
    schedule(m, Facility::H2S, 2031, 1, 3, 1, 1);  // operation 2032-2034, decommissioning 2036
    finance(m, Facility::H2S, 0.11f, 0.5f, 0.13f, 0.20f, 3, 4);
    CapCostData& sc = m[Facility::H2S].cap;
    sc.TotCapCost = 2.0e6f;
    sc.IDCOption = 1;
    sc.CostPctByYear[1] = 100;
    OMCostData& som = m[Facility::H2S].om;
    for (int y = 1; y <= 3; ++y) omYear(som, y, {0, 500, 100});
    m[Facility::H2S].decom.DecomOption = 1;
    m[Facility::H2S].decom.DecomYearCost[1] = 700;

    // Transport: a pipeline whose compressor, given by hand, draws 4 MWe.
    m.techH2T.TransportType = kPipeline;
    m.techH2T.ParamOption = 1;
    m.techH2T.CompPower = 4000;
    m.techH2T.ElecDemand = 4;
    schedule(m, Facility::H2T, 2031, 1, 2, 0, 2);  // operation 2032-2033, decommissioning 2034-2035
    finance(m, Facility::H2T, 0.13f, 0.6f, 0.14f, 0.15f, 2, 3);
    CapCostData& tc = m[Facility::H2T].cap;
    tc.TotCapCost = 3.0e6f;
    tc.IDCOption = 0;
    tc.CostPctByYear[1] = 100;
    ConsumCostData& tcs = m[Facility::H2T].consum;
    tcs.NConsum = 1;
    consumable(tcs, 1, 5, 0, 2, 50);
    OMCostData& tom = m[Facility::H2T].om;
    // Transport operates for two years only, so it has two O&M years where the other facilities
    // have three.
    omYear(tom, 1, {60, 250, 50});
    omYear(tom, 2, {0, 250, 50});
    m[Facility::H2T].decom.DecomOption = 1;
    m[Facility::H2T].decom.DecomYearCost[1] = 400;
    m[Facility::H2T].decom.DecomYearCost[2] = 600;

    // Called last, when the entries of all four facilities are in place.
    selectAndStore(m, true, true, true, true);
    return mp;
}

namespace {

// The sample plant as the main page holds it before a run: the main page
// hands the case-wide finance to the facilities when it captures its entries.
std::unique_ptr<CaseModel> beforeARun(std::unique_ptr<CaseModel> m) {
    // A null case means that the builder refused a value. It is passed on as it is, so callers
    // have to check for it.
    if (m) CopyGeneralFinanceToFacilities(*m);
    return m;
}

}  // namespace

std::unique_ptr<CaseModel> plantFourFacilityCase(MessageSink& p) { return beforeARun(sample::BuildSampleCase(p)); }

std::unique_ptr<CaseModel> plantNppOnlyCase(MessageSink& p) { return beforeARun(sample::BuildSampleNPPOnlyCase(p)); }

}  // namespace ovix::test
