#include <gtest/gtest.h>

#include "model/stored_flags.h"

namespace ovix {
namespace {

StoredFlags allSet() {
    StoredFlags s;
    for (auto& g : s.facility) g = {true, true, true, true, true, true, true};
    s.FuelCostFE = s.FuelCostBE = s.BPCostZ2IZ = s.CostGen = s.Chronology = true;
    return s;
}

// Resetting one facility clears its own groups only; general-cost flags,
// the case-wide flags and the other facilities stay.
TEST(StoredFlags, ResetOneFacility) {
    for (Facility f : kAllFacilities) {
        StoredFlags s = allSet();
        s.reset(f);
        for (Facility other : kAllFacilities) {
            const FacilityStoredFlags& g = s[other];
            const bool cleared = other == f;
            EXPECT_EQ(g.TechDet, !cleared);
            EXPECT_EQ(g.TimeSch, !cleared);
            EXPECT_EQ(g.CapCost, !cleared);
            EXPECT_EQ(g.ConsumCost, !cleared);
            EXPECT_EQ(g.OMCost, !cleared);
            EXPECT_EQ(g.DecomCost, !cleared);
            EXPECT_TRUE(g.CostGen);
        }
        EXPECT_EQ(s.FuelCostFE, f != Facility::NPP);
        EXPECT_EQ(s.FuelCostBE, f != Facility::NPP);
        EXPECT_EQ(s.BPCostZ2IZ, f != Facility::Z2IZ);
        EXPECT_TRUE(s.CostGen);
        EXPECT_TRUE(s.Chronology);
    }
}

}  // namespace
}  // namespace ovix
