#pragma once
// Whether each group of data has been stored (or completely read) since its
// last edit. A run refuses a selected facility whose groups are not stored.

#include <array>

#include "model/facility.h"

namespace ovix {

struct FacilityStoredFlags {
    bool TechDet = false;
    bool TimeSch = false;
    bool CapCost = false;
    bool CostGen = false;
    bool ConsumCost = false;
    bool OMCost = false;
    bool DecomCost = false;
};

struct StoredFlags {
    std::array<FacilityStoredFlags, 4> facility{};  // indexed by Facility
    bool FuelCostFE = false;   // NPP
    bool FuelCostBE = false;   // NPP
    bool BPCostZ2IZ = false;
    bool CostGen = false;      // case-wide: currency, discount and inflation rates
    bool Chronology = false;   // case-wide time schedule

    FacilityStoredFlags& operator[](Facility f) { return facility[static_cast<std::size_t>(f)]; }
    const FacilityStoredFlags& operator[](Facility f) const { return facility[static_cast<std::size_t>(f)]; }

    // Marks every group of one facility not stored, as loading it from the
    // library does first: the NPP's fuel groups and the Z2IZ's by-products
    // with it. The general-cost flags are not touched.
    void reset(Facility f) {
        FacilityStoredFlags& g = (*this)[f];
        g.TechDet = g.TimeSch = g.CapCost = g.ConsumCost = g.OMCost = g.DecomCost = false;
        if (f == Facility::NPP) FuelCostFE = FuelCostBE = false;
        if (f == Facility::Z2IZ) BPCostZ2IZ = false;
    }
};

}  // namespace ovix
