#include "files/fuel_cost_section.h"

#include <algorithm>
#include <string>

#include "base/decimal_figures.h"
#include "fuel/front_end_cost.h"
#include "model/counted_lists.h"
#include "model/schedule_rules.h"

namespace ovix {

namespace {

// The process heads in file order; heads beyond them are filed uninterpreted.
enum : int { kPurchaseHead = 1, kConversionHead = 2, kEnrichmentHead = 3, kFabricationHead = 4 };

// Sub heads of the enrichment head that are measures, not money: the feed,
// tail and product assays (per cent) and the separative work per kg.
constexpr int kLastMeasureSubHead = 4;

// Money is filed in dollars, divided by the exchange rate, so that a file
// reads the same in every currency. The enrichment measures are the same in
// every currency and are filed as held: through the money rule at a rate of
// 1, so that a file written in dollars keeps the bytes it always had.
double subHeadRate(int head, int sub, double rate) { return FuelSubHeadIsMoney(head, sub) ? rate : 1.0; }

// Tags stand in the file where the head names would be: "MH 2FT 1" for main
// head 2 of type 1, "SH 3MH 2FT 1" for its sub head 3.
std::string mainHeadTag(int type, int head) {
    return "MH " + std::to_string(head) + "FT " + std::to_string(type);
}
std::string subHeadTag(int type, int head, int sub) {
    return "SH " + std::to_string(sub) + mainHeadTag(type, head);
}

void writeMaterials(SectionWriter& out, const Table<float, 5>& fractions) {
    for (int mat = kNatOrLEU; mat <= kTh; ++mat) out.single(fractions[mat]);
    out.endLine();
}

void readMaterials(SectionReader& in, Table<float, 5>& fractions) {
    for (int mat = kNatOrLEU; mat <= kTh; ++mat) fractions[mat] = in.single();
}

void writeType(SectionWriter& out, const FuelCostFEData& fe, int i, double rate) {
    out.line(fe.FuelTypeName[i]);
    out.integer(fe.FuelStartYr[i]);
    out.integer(fe.FuelEndYr[i]);
    out.endLine();
    out.single(fe.FuelInitialLoad[i]);
    out.single(fe.FuelAnnualFeed[i]);
    out.endLine();
    writeMaterials(out, fe.FreshComp[i]);
    writeMaterials(out, fe.SpentComp[i]);
    out.money(fe.FuelCostPerKg[i], rate);
    out.endLine();
    out.single(fe.FuelEscal[i]);
    out.integer(fe.FuelRefYr[i]);
    out.endLine();
    for (int proc = 0; proc <= 3; ++proc) {
        out.integer(fe.FuelProcessSelected(i, proc));
        out.endLine();
    }
    // Counts are kept within the tables where they are set; were one ever
    // outside, the count written is clamped to the table so that the items
    // written always match it.
    const int heads = std::clamp(fe.FuelNMainHeads[i], 0, kMaxFuelHeads);
    out.integer(heads);
    out.endLine();
    for (int j = 1; j <= heads; ++j) {
        out.line(mainHeadTag(i, j));
        out.single(fe.FuelMHAdvance(i, j));
        out.single(fe.FuelMHLoss(i, j));
        out.money(fe.FuelMHCost(i, j), rate);
        out.endLine();
        const int subs = std::clamp(fe.FuelNSubHeads(i, j), 0, kMaxFuelHeads);
        out.integer(subs);
        out.endLine();
        for (int k = 1; k <= subs; ++k) {
            out.line(subHeadTag(i, j, k));
            out.money(fe.FuelSHValue[i](j, k), subHeadRate(j, k, rate));
            out.endLine();
        }
    }
}

void readType(SectionReader& in, FuelCostFEData& fe, int i, double rate, std::int32_t operPeriod) {
    fe.FuelTypeName[i] = in.text();
    fe.FuelStartYr[i] = in.int32();
    fe.FuelEndYr[i] = in.int32();
    KeepFuelYearsWithinOperation(fe, i, operPeriod);
    fe.FuelInitialLoad[i] = in.single();
    fe.FuelAnnualFeed[i] = in.single();
    readMaterials(in, fe.FreshComp[i]);
    readMaterials(in, fe.SpentComp[i]);
    fe.FuelCostPerKg[i] = in.money(rate);
    fe.FuelEscal[i] = in.single();
    fe.FuelRefYr[i] = in.int32();
    for (int proc = 0; proc <= 3; ++proc) {
        const std::int32_t selected = in.int32();
        requireCode(selected, {0, 1}, "process selection");
        fe.FuelProcessSelected(i, proc) = selected;
    }
    const std::int32_t heads = in.int32();
    requireCount(heads, kMaxFuelHeads, "count of main heads");
    SetFuelHeadCount(fe, i, heads);
    for (int j = 1; j <= heads; ++j) {
        in.variant();  // tag
        fe.FuelMHAdvance(i, j) = in.single();
        fe.FuelMHLoss(i, j) = in.single();
        fe.FuelMHCost(i, j) = in.money(rate);
        const std::int32_t subs = in.int32();
        requireCount(subs, kMaxFuelHeads, "count of sub heads");
        fe.FuelNSubHeads(i, j) = subs;
        for (int k = 1; k <= subs; ++k) {
            in.variant();  // tag
            // A file written in another currency before the measures were
            // filed as held carries them divided by its rate; nothing in it
            // tells, so they are taken as they stand.
            fe.FuelSHValue[i](j, k) = in.money(subHeadRate(j, k, rate));
        }
    }
}

// The losses, rates and assays that the process heads of a type hold. A type
// with fewer heads keeps the fields of the heads it lacks.
void deriveProcessFields(FuelCostFEData& fe, int i) {
    fe.LossConv[i] = fractionOfPercent(fe.FuelMHLoss(i, kConversionHead));
    fe.LossEnr[i] = fractionOfPercent(fe.FuelMHLoss(i, kEnrichmentHead));
    fe.LossFab[i] = fractionOfPercent(fe.FuelMHLoss(i, kFabricationHead));
    const auto& sh = fe.FuelSHValue[i];
    for (int j = 1; j <= fe.FuelNMainHeads[i]; ++j) {
        switch (j) {
            case kPurchaseHead:
                for (int mat = kNatOrLEU; mat <= kTh; ++mat) fe.PurchRate[i][mat] = sh(j, mat);
                break;
            case kConversionHead:
                for (int mat = kNatOrLEU; mat <= kTh; ++mat) fe.ConvRate[i][mat] = sh(j, mat);
                break;
            case kEnrichmentHead:
                fe.FeedAssay[i] = fractionOfPercent(sh(j, 1));
                fe.TailAssay[i] = fractionOfPercent(sh(j, 2));
                fe.EnrichAssay[i] = fractionOfPercent(sh(j, 3));
                fe.SWUperKg[i] = sh(j, 4);
                fe.SWURate[i] = sh(j, 5);
                break;
            case kFabricationHead: fe.FabRate[i] = sh(j, 1); break;
            default: break;
        }
    }
}

}  // namespace

bool FuelSubHeadIsMoney(int head, int sub) {
    return !(head == kEnrichmentHead && sub >= 1 && sub <= kLastMeasureSubHead);
}

void SetDefaultFuelCostFE(CaseModel& m) {
    FuelCostFEData& fe = m.fuelFE;
    SetFuelTypeCount(fe, 1);
    fe.FuelChgRecoInt = 0;
    fe.FuelRecoYrs = 0;
    const int t = 1;
    fe.FuelTypeName[t] = "Fuel-1";
    fe.FuelStartYr[t] = 1;
    fe.FuelEndYr[t] = m.schedule.OperPeriod;
    fe.FuelInitialLoad[t] = 0;
    fe.FuelAnnualFeed[t] = 0;
    fe.FreshComp[t].fill(0);
    fe.FreshComp[t][kNatOrLEU] = 1;
    fe.SpentComp[t].fill(0);
    fe.SpentComp[t][kNatOrLEU] = 0.99f;
    fe.SpentComp[t][kPu] = 0.01f;
    fe.FuelCostPerKg[t] = 0;
    fe.FuelEscal[t] = 0;
    fe.FuelRefYr[t] = 0;
    // The default type has the purchase head alone, so only purchase is
    // selected; flags left from an earlier case would name heads it lacks.
    for (int proc = 0; proc <= 3; ++proc) fe.FuelProcessSelected(t, proc) = proc == 0 ? 1 : 0;
    SetFuelHeadCount(fe, t, 1);
    fe.FuelNSubHeads(t, kPurchaseHead) = 5;
    for (int k = 1; k <= 5; ++k) fe.FuelSHValue[t](kPurchaseHead, k) = 0;
    fe.FuelMHCost(t, kPurchaseHead) = 0;
    for (int j = kPurchaseHead; j <= kFabricationHead; ++j) {
        fe.FuelMHAdvance(t, j) = 0;
        fe.FuelMHLoss(t, j) = 0;
    }
    fe.LossConv[t] = fe.LossEnr[t] = fe.LossFab[t] = 0;
    fe.PurchRate[t].fill(0);
    fe.ConvRate[t].fill(0);
    fe.FeedAssay[t] = 0.7f;
    fe.TailAssay[t] = 0.2f;
    fe.EnrichAssay[t] = 0.7f;
    fe.SWUperKg[t] = 0;
    fe.SWURate[t] = fe.FuelSHValue[t](kEnrichmentHead, 5);
    fe.FabRate[t] = 0;
}

void SetDefaultFuelCostBE(CaseModel& m) {
    FuelCostBEData& be = m.fuelBE;
    be.BackEndOption = 0;
    be.SpentFuelTransCharge = be.ReprocessCharge = be.WasteDisposalCharge = 0;
    be.RecoveredUValue = be.RecoveredPuValue = be.RecoveredThValue = 0;
}

void WriteFuelCostFESection(SectionWriter& out, const CaseModel& m) {
    const FuelCostFEData& fe = m.fuelFE;
    out.single(fe.FuelChgRecoInt);
    out.integer(fe.FuelRecoYrs);
    out.endLine();
    const int types = std::clamp(fe.NFuelTypes, 0, kMaxFuelTypes);  // clamped: see writeType
    out.integer(types);
    out.endLine();
    for (int i = 1; i <= types; ++i) writeType(out, fe, i, m.exchangeRate());
}

bool ReadFuelCostFESection(SectionReader& in, CaseModel& m) {
    return readSection([&] {
        FuelCostFEData& fe = m.fuelFE;
        fe.FuelChgRecoInt = in.single();
        fe.FuelRecoYrs = in.int32();
        const std::int32_t types = in.int32();
        requireCount(types, kMaxFuelTypes, "count of fuel types");
        // The types read and nothing the model held before (a library entry
        // read into a case).
        SetFuelTypeCount(fe, types);
        const std::int32_t operPeriod = m[Facility::NPP].ts.OperPeriod;
        for (int i = 1; i <= types; ++i) readType(in, fe, i, m.exchangeRate(), operPeriod);
        for (int i = 1; i <= types; ++i) deriveProcessFields(fe, i);
        RefreshFuelCostsAfterRead(m);
        m.stored.FuelCostFE = true;
    });
}

void WriteFuelCostBESection(SectionWriter& out, const CaseModel& m) {
    const FuelCostBEData& be = m.fuelBE;
    const double rate = m.exchangeRate();
    out.integer(be.BackEndOption);
    out.endLine();
    out.money(be.SpentFuelTransCharge, rate);
    out.money(be.ReprocessCharge, rate);
    out.money(be.WasteDisposalCharge, rate);
    out.endLine();
    if (be.BackEndOption == 1) {
        out.money(be.RecoveredUValue, rate);
        out.money(be.RecoveredPuValue, rate);
        out.money(be.RecoveredThValue, rate);
        out.endLine();
    }
}

bool ReadFuelCostBESection(SectionReader& in, CaseModel& m) {
    return readSection([&] {
        FuelCostBEData& be = m.fuelBE;
        const double rate = m.exchangeRate();
        const std::int32_t option = in.int32();
        requireCode(option, {0, 1}, "back-end option");
        be.BackEndOption = option;
        be.SpentFuelTransCharge = in.money(rate);
        be.ReprocessCharge = in.money(rate);
        be.WasteDisposalCharge = in.money(rate);
        if (be.BackEndOption == 1) {
            be.RecoveredUValue = in.money(rate);
            be.RecoveredPuValue = in.money(rate);
            be.RecoveredThValue = in.money(rate);
        }
        m.stored.FuelCostBE = true;
    });
}

}  // namespace ovix
