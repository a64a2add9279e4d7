#pragma once
// Cost of the NPP's nuclear fuel cycle, each routine one amount of money valued
// at the start of operation (an amount of year x, operating year 1 being year 1,
// is multiplied by (1 + r)^(1 - x)). No price escalation.

#include <cstdint>
#include <span>

namespace ovix::nuclear {

// Per fuel type t = 1..NF, element [t - 1] of each span; all spans hold NF elements.
struct FuelTypes {
    std::span<const int32_t> startYr;    // S(t): first operating year the type is loaded
    std::span<const int32_t> endYr;      // E(t): last operating year the type is loaded
    std::span<const float> initialLoad;  // L0(t), kg
    std::span<const float> annualFeed;   // Fd(t), kg per year
    std::span<const float> costPurch, costConv, costEnr, costFab;  // per kg of finished fuel
    std::span<const float> leadPurch, leadConv, leadEnr, leadFab;  // years paid ahead of loading

    int32_t count() const { return static_cast<int32_t>(startYr.size()); }
    // The first n fuel types (each span must hold at least n).
    FuelTypes first(int32_t n) const;
};

// Recovered materials and charges of the reprocessing back end.
struct Reprocessing {
    float transCharge = 0.0f;      // cT, per kg of spent fuel
    float reprocessCharge = 0.0f;  // cR
    float wasteCharge = 0.0f;      // cW
    float valueU = 0.0f, valuePu = 0.0f, valueTh = 0.0f;  // per kg recovered
    // Per fuel type: U, Pu, Th of the yearly discharge (M1..M3) and of the final core per kg (M4..M6).
    std::span<const float> M1, M2, M3, M4, M5, M6;
};

// The first core, each step paid its lead time before loading.
float InitialCoreFuelCost(const FuelTypes& fuel, float r);

// Reloads of operating years 1..N2 (N2 = refurb.size()); none in a refurbishment
// year (refurb(y) > 0).
float ReloadFuelCost(const FuelTypes& fuel, std::span<const float> refurb, float r);

// Transport, reprocessing and recovered-material credits of the yearly discharges
// and the final core, with the reprocessing waste disposed of Lw years later.
// Operating years come from refurb (N2 = refurb.size()); a refurbishment year
// discharges nothing to transport or reprocess but still disposes of its waste.
float ReprocessingBackEndCost(const FuelTypes& fuel, std::span<const float> refurb, int32_t Ls, int32_t Lw,
                              const Reprocessing& rp, float r);

// Transport and disposal of the yearly discharges and of the final core of L0sum kg.
float DirectDisposalBackEndCost(const FuelTypes& fuel, float L0sum, int32_t Ls, float Lw, float transCharge,
                                float wasteCharge, int32_t N2, float r);

}  // namespace ovix::nuclear
