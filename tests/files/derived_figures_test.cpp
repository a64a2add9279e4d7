// The figures a case works out from other data follow their inputs: the
// charges an NPP covers, the storage sized from the hydrogen output, the
// year-wise O&M set out from them; what the user typed stands, and a figure
// that cannot be worked out leaves the case as it was. Expected charges are
// hand calculations: the annual energy of 1 MW is 1000 x 8760 = 8,760,000 kWh.

#include <memory>

#include <gtest/gtest.h>

#include "files/case_file.h"
#include "files/derived_figures.h"
#include "tools/sample_data.h"
#include "common/scripted_prompter.h"

namespace ovix {
namespace {

constexpr double kMWYear = 8760000.0;

// The shipped sample: an NPP of 940.5 MWe beside a plant of two 250 MWe
// units, compressed-gas storage and a pipeline, every charge worked out
// from unit rates.
std::unique_ptr<CaseModel> sample() {
    test::ScriptedPrompter p;
    auto m = sample::BuildSampleCase(p);
    EXPECT_TRUE(m);
    return m;
}

TEST(DerivedFigures, TheSampleAsReadIsTheSampleTheyGive) {
    auto m = sample();
    const std::string before = WriteCaseBytes(*m);
    EXPECT_FALSE(FollowDerivedFigures(*m));
    EXPECT_EQ(WriteCaseBytes(*m), before);
}

TEST(DerivedFigures, ChargesFollowTheElectricityTheNppLeaves) {
    auto m = sample();
    OMCostData& om = (*m)[Facility::Z2IZ].om;
    ASSERT_EQ(om.ElecCharge, 0.0f) << "940.5 MWe cover 500";
    // An NPP of 400 MWe leaves the plant 100 MWe to buy at its rate, and
    // the storage all of its own.
    m->techNPP.MaxElecGen = 400;
    ASSERT_FALSE(FollowDerivedFigures(*m));
    EXPECT_FLOAT_EQ(om.ElecCharge, static_cast<float>(100 * kMWYear * om.ElecRate));
    EXPECT_FLOAT_EQ(om.OMEnergyCost, om.ElecCharge);
    const OMCostData& s = (*m)[Facility::H2S].om;
    EXPECT_FLOAT_EQ(s.ElecCharge, static_cast<float>(m->techH2S.ElecDemand * kMWYear * s.ElecRate));
    // The block estimate's year-wise heads carry the new charges.
    EXPECT_EQ(om.OMHeadCost(1, 4), om.ElecCharge);
    EXPECT_EQ(s.OMHeadCost(1, 4), s.ElecCharge);
}

TEST(DerivedFigures, WhatTheUserTypedStands) {
    struct C {
        const char* name;
        void (*type)(CaseModel&);
        bool sizesKept, chargesKept;
    } cases[] = {
        {"an energy-use cost typed as one sum", [](CaseModel& m) { m[Facility::Z2IZ].om.OMEnergyCalc = 0; }, false,
         true},
        {"charges typed", [](CaseModel& m) { m[Facility::Z2IZ].om.OMEnergyInputMode = 1; }, false, true},
        {"storage sizes typed", [](CaseModel& m) { m.techH2S.ParamOption = 1; }, true, false},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = sample();
        c.type(*m);
        (*m)[Facility::Z2IZ].om.ElecCharge = (*m)[Facility::Z2IZ].om.OMEnergyCost = 1234.5f;
        m->techH2S.StorageCapacity = 77;
        m->techNPP.MaxElecGen = 400;
        m->techZ2IZ.RatedAnnualProd *= 2;
        ASSERT_FALSE(FollowDerivedFigures(*m));
        EXPECT_EQ((*m)[Facility::Z2IZ].om.ElecCharge == 1234.5f, c.chargesKept);
        EXPECT_EQ(m->techH2S.StorageCapacity == 77, c.sizesKept);
    }
}

// Charges typed for the transport stand, and the energy-use cost the main
// page shows is theirs, as the year-wise heads the estimate takes are.
TEST(DerivedFigures, TheTransportsTypedChargesAreItsEnergyUseCost) {
    auto m = sample();
    OMCostData& om = (*m)[Facility::H2T].om;
    om.OMEnergyInputMode = 1;
    om.PumpElecCharge = 41436460;
    ASSERT_FALSE(FollowDerivedFigures(*m));
    EXPECT_EQ(om.PumpElecCharge, 41436460.0f);
    EXPECT_EQ(om.OMEnergyCost, 41436460.0f);
    EXPECT_EQ(om.OMHeadCost(1, 3), 41436460.0f) << "the electricity charges head";
}

// Checks whose message belongs to the screen where the value is typed keep
// their figures here, without a word.
TEST(DerivedFigures, AMissingPipeDiameterOrVehicleValueKeepsItsFigures) {
    auto m = sample();
    m->techH2T.PipeDiameter = 0;
    m->techH2T.InletPressure = 123;
    ASSERT_FALSE(FollowDerivedFigures(*m));
    EXPECT_EQ(m->techH2T.InletPressure, 123.0f);

    m->techH2T.TransportType = kVehicle;
    OMCostData& om = (*m)[Facility::H2T].om;
    om.OMEnergyCalc = 1;
    om.OMEnergyInputMode = 0;
    om.VehicleFuelCost = 55;
    m->techH2T.VehicleSpeed = 0;
    ASSERT_FALSE(FollowDerivedFigures(*m));
    EXPECT_EQ(om.VehicleFuelCost, 55.0f);
}

TEST(DerivedFigures, AFigureThatCannotBeWorkedOutLeavesTheCaseAsItWas) {
    auto m = sample();
    m->techZ2IZ.ProcessElec = 1e37f;
    m->techNPP.MaxElecGen = 400;  // would move every charge
    const std::string before = WriteCaseBytes(*m);
    const std::optional<DerivedFault> fault = FollowDerivedFigures(*m);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->text,
              "The energy-use charges of Z2IZ cannot be worked out:\r"
              "a charge worked out from the values entered is too large.");
    EXPECT_EQ(fault->title, "Invalid parameters entered");
    EXPECT_EQ(WriteCaseBytes(*m), before);
    EXPECT_EQ(m->techZ2IZ.ElecDemand, 250.0f) << "not even the demand it was worked out from";
}

}  // namespace
}  // namespace ovix
