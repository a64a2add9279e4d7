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

// A built-in figure that cannot be worked out from what the case holds keeps
// what it held while the others follow, and the fault says why in the words
// of the routine that needs the value: no estimate takes the kept figure.
TEST(DerivedFigures, AMissingPipeDiameterOrVehicleValueAwaitsItsValue) {
    auto m = sample();
    m->techH2T.PipeDiameter = 0;
    m->techH2T.InletPressure = 123;
    m->techNPP.MaxElecGen = 400;  // the plant's charge still follows
    std::optional<DerivedFault> fault = FollowDerivedFigures(*m);
    ASSERT_TRUE(fault);
    EXPECT_TRUE(fault->awaitsValues);
    EXPECT_EQ(fault->title, "Enter all parameters");
    EXPECT_EQ(fault->text, "You have to enter pipe diameter.\rPlease enter all parameters");
    EXPECT_EQ(m->techH2T.InletPressure, 123.0f);
    const OMCostData& gen = (*m)[Facility::Z2IZ].om;
    EXPECT_FLOAT_EQ(gen.ElecCharge, static_cast<float>(100 * kMWYear * gen.ElecRate));

    m->techH2T.TransportType = kVehicle;
    OMCostData& om = (*m)[Facility::H2T].om;
    om.OMEnergyCalc = 1;
    om.OMEnergyInputMode = 0;
    om.VehicleFuelCost = 55;
    m->techH2T.VehicleSpeed = 0;
    fault = FollowDerivedFigures(*m);
    ASSERT_TRUE(fault);
    EXPECT_TRUE(fault->awaitsValues);
    EXPECT_EQ(fault->title, "Invalid parameters entered");
    EXPECT_EQ(fault->text,
              "You have either not entered vehicle capacity and/or\rvehicle speed and/or vehicle mileage\r"
              "or entered zero values\rCapacity, speed and mileage of\rtransport vehicle should be non-zero!");
    EXPECT_EQ(om.VehicleFuelCost, 55.0f);

    // Charges no block estimate sets out wait for nothing; the fleet the
    // built-in capital cost is worked out from still waits for its speed,
    // in the words of the fleet's cost.
    om.OMOption = 1;
    ASSERT_EQ((*m)[Facility::H2T].cap.CapCostBuiltIn, 1);
    fault = FollowDerivedFigures(*m);
    ASSERT_TRUE(fault);
    EXPECT_TRUE(fault->awaitsValues);
    EXPECT_EQ(fault->figure, "capital cost of the vehicles");
    EXPECT_EQ(fault->text,
              "You have either not entered capacity and/or speed of transport vehicle\r"
              "or entered zero values\rCapacity and speed of transport vehicle should be non-zero!");

    // Values the case does not need wait for nothing: a capital cost typed,
    // typed pipeline values.
    (*m)[Facility::H2T].cap.CapCostBuiltIn = 0;
    EXPECT_FALSE(FollowDerivedFigures(*m));
    m->techH2T.TransportType = kPipeline;
    m->techH2T.ParamOption = 1;
    EXPECT_FALSE(FollowDerivedFigures(*m));
}

// The entry that changed what a waiting figure is worked out from says why
// once; an entry elsewhere does not say it again. A refusal is the entry's
// only when the case held none before it.
TEST(DerivedFigures, AnEntryIsJudgedByTheFaultsBeforeAndAfterIt) {
    auto m = sample();
    m->techH2T.PipeDiameter = 0;
    const auto waiting = FollowDerivedFigures(*m);
    ASSERT_TRUE(waiting && waiting->awaitsValues);

    auto further = std::make_unique<CaseModel>(*m);
    further->techH2T.Distance *= 2;
    const auto moved = FollowDerivedFigures(*further);
    auto elsewhere = std::make_unique<CaseModel>(*m);
    elsewhere->gen.DiscRate = 0.07f;
    const auto same = FollowDerivedFigures(*elsewhere);
    auto tooLarge = std::make_unique<CaseModel>(*m);
    tooLarge->techZ2IZ.ProcessElec = 1e37f;
    const auto refused = FollowDerivedFigures(*tooLarge);
    ASSERT_TRUE(refused && !refused->awaitsValues);

    EntryJudgement j = JudgeEntry(std::nullopt, waiting);
    EXPECT_TRUE(j.stands);
    EXPECT_TRUE(j.say) << "the entry that left the diameter waiting";
    j = JudgeEntry(waiting, moved);
    EXPECT_TRUE(j.stands);
    EXPECT_TRUE(j.say) << "a new distance for the pipeline";
    j = JudgeEntry(waiting, same);
    EXPECT_TRUE(j.stands);
    EXPECT_FALSE(j.say) << "a rate the pipeline is not worked out from";
    j = JudgeEntry(waiting, refused);
    EXPECT_FALSE(j.stands);
    ASSERT_TRUE(j.say);
    EXPECT_EQ(j.say->text, refused->text);
    j = JudgeEntry(refused, refused);
    EXPECT_TRUE(j.stands) << "a fault the case held before is the estimate's to say";
    EXPECT_FALSE(j.say);
}

// An equipment formula that gives no cost from what the case holds (a
// reference compressor of no capacity) keeps the equipment's cost while
// every other figure follows; the fault is the formula's, in its words, and
// refuses an entry that leads to it, not one made while the case held it.
TEST(DerivedFigures, AnEquipmentFormulaThatGivesNoCostRefusesTheEntryThatLeadsToIt) {
    auto m = sample();
    ASSERT_EQ((*m)[Facility::H2S].cap.CapCostBuiltIn, 1);
    ASSERT_EQ((*m)[Facility::H2S].cap.CapCostOption, 0);
    const float compressor = m->storageEq.CompressorCost;
    m->storageEq.RefCompressorSize = 0;
    m->techNPP.MaxElecGen = 400;  // the plant's charge still follows
    const std::optional<DerivedFault> fault = FollowDerivedFigures(*m);
    ASSERT_TRUE(fault);
    EXPECT_TRUE(fault->formulaRefused);
    EXPECT_FALSE(fault->awaitsValues);
    EXPECT_EQ(fault->text,
              "Capacity of reference compressor\rfor calculating capital cost of\rstorage compressor should be "
              "non-zero.\rEnter valid parameters");
    EXPECT_EQ(m->storageEq.CompressorCost, compressor);
    EXPECT_TRUE(m->storageEq.FormulaRefused);
    const OMCostData& gen = (*m)[Facility::Z2IZ].om;
    EXPECT_FLOAT_EQ(gen.ElecCharge, static_cast<float>(100 * kMWYear * gen.ElecRate));

    const EntryJudgement led = JudgeEntry(std::nullopt, fault);
    EXPECT_FALSE(led.stands);
    ASSERT_TRUE(led.say);
    EXPECT_EQ(led.say->text, fault->text);
    const EntryJudgement held = JudgeEntry(fault, fault);
    EXPECT_TRUE(held.stands) << "the estimate says a fault the case held before";
    EXPECT_FALSE(held.say);
}

// The estimate says a waiting figure with its facility and name first.
TEST(DerivedFigures, TheEstimateNamesTheFacilityOfAWaitingFigure) {
    auto m = sample();
    m->techH2T.PipeDiameter = 0;
    const auto fault = FollowDerivedFigures(*m);
    ASSERT_TRUE(fault);
    test::ScriptedPrompter p;
    SayDerivedRefusal(p, *fault);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].text,
              "The pipeline inlet pressure and compressor power of H2T cannot be worked out:\r"
              "You have to enter pipe diameter.\rPlease enter all parameters");
}

// A storage that is not ticked draws no NPP electricity ahead of the
// transport, whatever demand its records still hold.
TEST(DerivedFigures, AStorageNotTickedDrawsNothingBeforeTheTransport) {
    auto m = sample();
    // 510 MWe: the plant's 500 are covered, 10 are left. The storage's own
    // demand (over 10 MWe) would leave the pipeline to buy all of its power.
    m->techNPP.MaxElecGen = 510;
    m->FacilitySelected[selectionIndex(Facility::H2S)] = 0;
    ASSERT_FALSE(FollowDerivedFigures(*m));
    const double pipeline = m->techH2T.ElecDemand;
    ASSERT_GT(pipeline, 0.0);
    ASSERT_LT(pipeline, 10.0) << "the 10 MWe left cover the pipeline";
    EXPECT_EQ((*m)[Facility::H2T].om.PumpElecCharge, 0.0f);
    EXPECT_EQ((*m)[Facility::H2T].om.OMEnergyCost, 0.0f);
}

// A shorter operating period cuts no fuel years: the case keeps them as
// they were given, and the estimate takes them within the period.
TEST(DerivedFigures, FuelYearsAreKeptWhenTheOperatingPeriodShortens) {
    auto m = sample();
    FuelCostFEData& fe = m->fuelFE;
    ASSERT_GE(fe.NFuelTypes, 1);
    fe.NFuelTypes = 2;
    fe.FuelStartYr[1] = 1;
    fe.FuelEndYr[1] = 40;
    fe.FuelStartYr[2] = 30;
    fe.FuelEndYr[2] = 40;
    (*m)[Facility::NPP].ts.OperPeriod = 22;
    ASSERT_FALSE(FollowDerivedFigures(*m));
    EXPECT_EQ(fe.FuelStartYr[1], 1);
    EXPECT_EQ(fe.FuelEndYr[1], 40);
    EXPECT_EQ(fe.FuelStartYr[2], 30);
    EXPECT_EQ(fe.FuelEndYr[2], 40);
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
