#include <memory>

#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "files/defaults.h"
#include "tools/sample_data.h"

namespace ovix {
namespace {

// Each dispatcher gives every group of its facility the defaults, leaves the
// other facilities, the by-products and every stored flag alone.
TEST(Defaults, EachFacilityAtItsDefaults) {
    test::ScriptedPrompter p;
    auto m = sample::BuildSampleCase(p);
    ASSERT_TRUE(m);
    const StoredFlags before = m->stored;

    SetDefaults(*m, Facility::Z2IZ);
    EXPECT_EQ(m->techZ2IZ.Units, 1);
    EXPECT_FLOAT_EQ(m->techZ2IZ.AvailFactor, 100.0f);
    EXPECT_FLOAT_EQ((*m)[Facility::Z2IZ].cap.TotCapCost, 0.0f);
    EXPECT_EQ((*m)[Facility::Z2IZ].consum.NConsum, 0);
    EXPECT_FLOAT_EQ((*m)[Facility::Z2IZ].om.ElecRate, 0.06f);
    EXPECT_FLOAT_EQ((*m)[Facility::Z2IZ].om.OMSpCost, 0.0f);
    EXPECT_EQ((*m)[Facility::Z2IZ].decom.NDecomYears, 0);
    EXPECT_EQ(m->bp.NByProd, 1);
    EXPECT_FLOAT_EQ(m->techNPP.ThermalPower, 3000.0f);

    SetDefaults(*m, Facility::NPP);
    EXPECT_FLOAT_EQ(m->techNPP.ThermalPower, 0.0f);
    EXPECT_EQ(m->fuelFE.FuelTypeName[1], "Fuel-1");
    EXPECT_EQ(m->fuelFE.FuelEndYr[1], 40);  // the case's operating period
    EXPECT_FLOAT_EQ(m->fuelBE.WasteDisposalCharge, 0.0f);
    // The even spread over five construction years.
    EXPECT_FLOAT_EQ((*m)[Facility::NPP].cap.CostPctByYear[1], 20.0f);

    SetDefaults(*m, Facility::H2S);
    SetDefaults(*m, Facility::H2T);
    EXPECT_FLOAT_EQ(m->techH2S.StoragePeriod, 168.0f);
    EXPECT_FLOAT_EQ(m->transportEq.PipelineSpCost, 300.0f);
    EXPECT_EQ((*m)[Facility::H2T].consum.NConsum, 0);

    for (Facility f : kAllFacilities) {
        EXPECT_EQ(m->stored[f].TechDet, before[f].TechDet);
        EXPECT_EQ(m->stored[f].CapCost, before[f].CapCost);
        EXPECT_EQ(m->stored[f].OMCost, before[f].OMCost);
    }
    EXPECT_EQ(m->stored.FuelCostFE, before.FuelCostFE);
    EXPECT_EQ(m->stored.BPCostZ2IZ, before.BPCostZ2IZ);
}

// Money defaults are dollar figures in the chosen currency.
TEST(Defaults, MoneyAtTheExchangeRate) {
    auto m = std::make_unique<CaseModel>();
    m->currency.ExchangeRate = 80;
    SetDefaults(*m, Facility::H2T);
    EXPECT_FLOAT_EQ(m->transportEq.PipelineSpCost, 24000.0f);  // 300 x 80
    EXPECT_FLOAT_EQ((*m)[Facility::H2T].om.PumpElecRate, 4.8f);  // 0.06 x 80
}

}  // namespace
}  // namespace ovix
