/*
 * Stores a list's new count, then resets the slots above it in every parallel table of that list,
 * so one entry's figures are cleared together. The overload of EmptySlotsAbove chosen for each
 * table decides whether a single slot or a whole row goes. Raising a count changes no entry: slots
 * newly within it stay as they stand.
 */
#include "model/counted_lists.h"

namespace ovix {

namespace {

// Empties the slots above `count` of every list given.
template <class... Lists>
void emptyAbove(int count, Lists&... lists) {
    (EmptySlotsAbove(lists, count), ...);
}

}  // namespace

void SetMajorHeadCount(CapCostData& cap, int count) {
    cap.NMainHeads = count;
    // With a count of 3, major head 4 loses its name and cost, its sub head count and its whole
    // row of sub heads.
    emptyAbove(count, cap.MainHeadDesc, cap.MainHeadCost, cap.NSubHeads, cap.SubHeadDesc, cap.SubHeadCost);
}

void SetSubHeadCount(CapCostData& cap, int major, int count) {
    cap.NSubHeads[major] = count;
    // Only this head's row is cut; the other major heads keep their sub heads.
    emptyAbove(count, cap.SubHeadDesc.row(major), cap.SubHeadCost.row(major));
}

void SetItemCount(ConsumCostData& c, int count) {
    c.NConsum = count;
    emptyAbove(count, c.ConsumDesc, c.ConsumUnit, c.ConsumInitQty, c.ConsumAnnualFeed, c.ConsumRate,
               c.ConsumAdvPeriod);
}

void SetItemCount(BPCostData& b, int count) {
    b.NByProd = count;
    emptyAbove(count, b.BPDesc, b.BPUnit, b.BPInitQty, b.BPAnnualProd, b.BPRate, b.BPAdvPeriod);
}

void SetFuelTypeCount(FuelCostFEData& fe, int count) {
    fe.NFuelTypes = count;
    emptyAbove(count, fe.FuelTypeName, fe.FuelStartYr, fe.FuelEndYr, fe.FuelInitialLoad, fe.FuelAnnualFeed,
               fe.FreshComp, fe.SpentComp, fe.FuelCostPerKg, fe.FuelEscal, fe.FuelRefYr, fe.FuelProcessSelected,
               fe.FuelNMainHeads, fe.FuelMHName, fe.FuelMHCost, fe.FuelMHAdvance, fe.FuelMHLoss, fe.FuelNSubHeads,
               fe.FuelSHName, fe.FuelSHValue, fe.CostPurchKg, fe.CostConvKg, fe.CostEnrKg, fe.CostFabKg,
               fe.PurchRate, fe.ConvRate, fe.FeedFactor, fe.FeedAssay, fe.EnrichAssay, fe.TailAssay, fe.SWUperKg,
               fe.SWURate, fe.FabRate, fe.FuelLeadTimePurch, fe.FuelLeadTimeConv, fe.FuelLeadTimeEnr,
               fe.FuelLeadTimeFab, fe.LossConv, fe.LossFab, fe.LossEnr);
}

void SetFuelHeadCount(FuelCostFEData& fe, int type, int count) {
    fe.FuelNMainHeads[type] = count;
    // The last two are head-by-sub tables of this type, so a count of 4 empties the full rows of
    // heads 5 to 10.
    emptyAbove(count, fe.FuelMHName.row(type), fe.FuelMHCost.row(type), fe.FuelMHAdvance.row(type),
               fe.FuelMHLoss.row(type), fe.FuelNSubHeads.row(type), fe.FuelSHName[type], fe.FuelSHValue[type]);
}

}  // namespace ovix
