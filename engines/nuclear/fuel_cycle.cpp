/*
 * Values the purchases and the back end of nuclear fuel as single sums at the start of operation.
 * One pair of routines covers the first core and the yearly reloads; another pair covers the spent
 * fuel, either reprocessed or disposed of directly. They share no state and work on views of the
 * caller's arrays, which must hold an element for each fuel type counted. The sums are in single
 * precision, so reordering the additions can change the last digits of a result.
 */
#include "nuclear/fuel_cycle.h"

#include "finance/finance.h"

namespace ovix::nuclear {

using finance::powInt;
using finance::powReal;

namespace {

// Refurbishment is known for the operating years 1..N2 only; other years have none.
bool isRefurbishmentYear(std::span<const float> refurb, int64_t y) {
    // The range test must come before the indexing: the back-end loop passes the years from
    // startYr to endYr, which may include year 0 or years past N2.
    return y >= 1 && y <= static_cast<int64_t>(refurb.size()) && refurb[static_cast<std::size_t>(y - 1)] > 0.0f;
}

}  // namespace

FuelTypes FuelTypes::first(int32_t n) const {
    const auto k = static_cast<std::size_t>(n);
    // These are views into the same storage, not copies. A negative n would turn into a huge size,
    // so callers clamp it to 0 first.
    return {startYr.first(k),   endYr.first(k),    initialLoad.first(k), annualFeed.first(k),
            costPurch.first(k), costConv.first(k), costEnr.first(k),     costFab.first(k),
            leadPurch.first(k), leadConv.first(k), leadEnr.first(k),     leadFab.first(k)};
}

float InitialCoreFuelCost(const FuelTypes& fuel, float r) {
    const float onePlusR = 1.0f + r;
    float total = 0.0f;
    for (int32_t t = 0; t < fuel.count(); ++t) {
        // Dividing by a power with a negative exponent compounds the price forward. A step paid 2
        // years ahead at r = 0.05 costs 1.05^2 = 1.1025 times its price.
        const float unit = fuel.costConv[t] / powReal(onePlusR, -fuel.leadConv[t]) +
                           fuel.costPurch[t] / powReal(onePlusR, -fuel.leadPurch[t]) +
                           fuel.costEnr[t] / powReal(onePlusR, -fuel.leadEnr[t]) +
                           fuel.costFab[t] / powReal(onePlusR, -fuel.leadFab[t]);
        total += unit * fuel.initialLoad[t];
    }
    return total;
}

float ReloadFuelCost(const FuelTypes& fuel, std::span<const float> refurb, float r) {
    const float onePlusR = 1.0f + r;
    const auto N2 = static_cast<int32_t>(refurb.size());
    float total = 0.0f;
    for (int32_t y = 1; y <= N2; ++y) {
        if (isRefurbishmentYear(refurb, y)) continue;  // no reload bought in a refurbishment year
        const auto yr = static_cast<float>(y);
        for (int32_t t = 0; t < fuel.count(); ++t) {
            // Both end years count as loaded. A type with startYr greater than endYr is never
            // loaded.
            if (y < fuel.startYr[t] || y > fuel.endYr[t]) continue;
            // Each step is paid its lead time l before loading, in year y - l.
            const float perKg = fuel.costPurch[t] / powReal(onePlusR, yr - fuel.leadPurch[t] - 1.0f) +
                                fuel.costConv[t] / powReal(onePlusR, yr - fuel.leadConv[t] - 1.0f) +
                                fuel.costEnr[t] / powReal(onePlusR, yr - fuel.leadEnr[t] - 1.0f) +
                                fuel.costFab[t] / powReal(onePlusR, yr - fuel.leadFab[t] - 1.0f);
            total += perKg * fuel.annualFeed[t];
        }
    }
    return total;
}

float ReprocessingBackEndCost(const FuelTypes& fuel, std::span<const float> refurb, int32_t Ls, int32_t Lw,
                              const Reprocessing& rp, float r) {
    const float onePlusR = 1.0f + r;
    const int64_t N2 = static_cast<int64_t>(refurb.size());
    // With Ls = 5, fuel of year 3 is transported in year 9, at the factor (1 + r)^-8, and
    // reprocessed in year 10, at (1 + r)^-9. The offsets are 64-bit so that adding long cooling
    // times to a year cannot overflow.
    const int64_t o1 = int64_t{Ls} + 1;  // transport, after cooling
    const int64_t o2 = int64_t{Ls} + 2;  // reprocessing and credits
    float yearly = 0.0f;
    for (int32_t t = 0; t < fuel.count(); ++t) {
        const float feed = fuel.annualFeed[t];
        for (int64_t y = fuel.startYr[t]; y <= fuel.endYr[t]; ++y) {
            if (!isRefurbishmentYear(refurb, y)) {
                yearly += feed * rp.transCharge * powInt(onePlusR, 1 - (y + o1));
                yearly += rp.reprocessCharge * feed * powInt(onePlusR, 1 - (y + o2));
                const float creditFactor = powInt(onePlusR, y + o2 - 1);
                // M1 to M3 are amounts for a whole yearly discharge, so unlike the charges they
                // are not multiplied by the feed. The minus sign makes them reduce the cost.
                yearly += -rp.M1[t] * rp.valueU / creditFactor;
                yearly += -rp.M2[t] * rp.valuePu / creditFactor;
                yearly += -rp.M3[t] * rp.valueTh / creditFactor;
            }
            // With y = 3, Ls = 5 and Lw = 10 the waste is paid for in year 20, hence divided by (1
            // + r)^19.
            yearly += rp.wasteCharge * feed / powInt(onePlusR, y + o2 + Lw - 1);
        }
    }
    float finalCore = 0.0f;
    // The final core counts as discharged in the last operating year. With N2 = 40, Ls = 5 and Lw
    // = 10 it is transported in year 46, reprocessed in 47 and its waste disposed of in 57.
    const int64_t p1 = N2 + Ls + 1;
    const int64_t p2 = p1 + 1;
    const int64_t p3 = p2 + Lw;
    for (int32_t t = 0; t < fuel.count(); ++t) {
        const float load = fuel.initialLoad[t];
        const float atP2 = powInt(onePlusR, 1 - p2);
        finalCore += load * rp.transCharge * powInt(onePlusR, 1 - p1);
        finalCore += load * rp.reprocessCharge * atP2;
        finalCore += -rp.M4[t] * rp.valueU * load * atP2;
        finalCore += -rp.M5[t] * rp.valuePu * load * atP2;
        finalCore += -rp.M6[t] * rp.valueTh * load * atP2;
        finalCore += load * rp.wasteCharge * powInt(onePlusR, 1 - p3);
    }
    return finalCore + yearly;
}

float DirectDisposalBackEndCost(const FuelTypes& fuel, float L0sum, int32_t Ls, float Lw, float transCharge,
                                float wasteCharge, int32_t N2, float r) {
    const float onePlusR = 1.0f + r;
    float yearly = 0.0f;
    for (int32_t t = 0; t < fuel.count(); ++t) {
        const float feed = fuel.annualFeed[t];
        for (int64_t y = fuel.startYr[t]; y <= fuel.endYr[t]; ++y) {
            const int64_t transportYear = y + Ls + 1;
            yearly += feed * transCharge * powInt(onePlusR, 1 - transportYear);
            // Lw is a real number here, so this power needs powReal. With y = 3, Ls = 5 and Lw =
            // 10 the exponent is 1 - 9 - 10 = -18.
            yearly += feed * wasteCharge * powReal(onePlusR, static_cast<float>(1 - transportYear) - Lw);
        }
    }
    const int64_t finalTransportYear = int64_t{N2} + Ls + 1;
    const float finalCore = L0sum * transCharge * powInt(onePlusR, 1 - finalTransportYear) +
                            L0sum * wasteCharge * powReal(onePlusR, static_cast<float>(1 - finalTransportYear) - Lw);
    return finalCore + yearly;
}

}  // namespace ovix::nuclear
