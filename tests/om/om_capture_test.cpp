// Captures of the O&M screen's texts, without widgets: the settings with
// their warnings and the rows each energy grid shows (the year heads are
// tested with their shared routines in year_heads_test.cpp).

#include <memory>

#include <gtest/gtest.h>

#include "base/numtext.h"
#include "common/scripted_prompter.h"
#include "om/om_capture.h"

namespace ovix {
namespace {

using test::ScriptedPrompter;

std::string missing(const std::string& item) {
    return "You have to enter following data:\r\rPlease enter \"" + item + "\".";
}

class OMCaptureTest : public ::testing::Test {
protected:
    std::unique_ptr<CaseModel> m = std::make_unique<CaseModel>();
    ScriptedPrompter p;
};

// The settings of a storage block estimate with empty boxes: its own words.
TEST_F(OMCaptureTest, AStorageBlockEstimateWarnsInItsOwnWords) {
    OMSettingsTexts x;
    x.option = 0;
    x.refYear = "2010.5";
    x.escalation = "3";
    x.energyCost.text = "1.23E+5";
    EXPECT_EQ(StoreOMSettings(*m, Facility::H2S, x, p), 0);
    EXPECT_EQ(p.texts(), (std::vector<std::string>{missing("specific O&M cost"), missing("specific refurbishment cost")}));
    const OMCostData& om = (*m)[Facility::H2S].om;
    EXPECT_EQ(om.OMRefYr, 2010);
    EXPECT_FLOAT_EQ(om.OMEscal, 0.03f);
    EXPECT_FLOAT_EQ(om.OMEnergyCost, 1.23e5f);
}

// A share shown in per cent comes back as the very fraction from the exact
// per cent behind its text (the 4-byte 0.1234568 times 100, read in full):
// divided by 100 in 8 bytes it is the fraction again, where the 4-byte
// division of its 4-byte per cent gives the next 4-byte value up.
TEST_F(OMCaptureTest, PerCentSharesGoBackIntoTheFractionsTheyWereShownFrom) {
    const float fraction = 0.1234568f;
    ASSERT_NE(static_cast<float>(fraction * 100.0f) / 100.0f, fraction) << "what a 4-byte division gives";
    const std::string exact = significantText(static_cast<double>(fraction) * 100, 17);
    OMSettingsTexts x;
    x.option = 0;
    x.escalation = x.blockEst = x.refurb = exact;
    StoreOMSettings(*m, Facility::H2S, x, p);
    const OMCostData& om = (*m)[Facility::H2S].om;
    EXPECT_EQ(om.OMEscal, fraction);
    EXPECT_EQ(om.OMSpCost, fraction);
    EXPECT_EQ(om.RefurbSpCost, fraction);

    m->techNPP.Applications[kElec] = 1;
    UtilityTexts shares;
    shares[kElec - 1] = {exact, exact};
    StoreOMUtilityCostNPP(*m, shares, p);
    EXPECT_EQ((*m)[Facility::NPP].om.OMSpCostUtil[kElec], fraction);
    EXPECT_EQ((*m)[Facility::NPP].om.RefurbSpCostUtil[kElec], fraction);
}

// With the built-in calculation off the transport takes the typed cost as
// the plant and the storage do; the exact value behind a rounded text stands.
TEST_F(OMCaptureTest, ATypedEnergyCostStandsForEveryHydrogenFacility) {
    for (Facility f : {Facility::Z2IZ, Facility::H2S, Facility::H2T}) {
        OMSettingsTexts x;
        x.option = 0;
        x.blockEst = "2";
        x.refurb = "5";
        x.energyCost = {"1.23E+05", 123456.0, "1.23E+05"};
        StoreOMSettings(*m, f, x, p);
        EXPECT_FLOAT_EQ((*m)[f].om.OMEnergyCost, 123456.0f) << tag(f);
        EXPECT_EQ((*m)[f].om.OMEnergyCalc, 0);
    }
    EXPECT_TRUE(p.messages.empty());
}

// An empty energy box is warned about for the plant and the storage whether
// the built-in feature is on or off; the transport reads its box only while
// the feature is off, and warns only then.
TEST_F(OMCaptureTest, AnEmptyEnergyBoxIsWarnedAboutWhereItIsRead) {
    struct Case {
        Facility f;
        bool builtIn;
        bool warned;
    } cases[] = {
        {Facility::Z2IZ, false, true}, {Facility::Z2IZ, true, true}, {Facility::H2S, false, true},
        {Facility::H2S, true, true},   {Facility::H2T, false, true}, {Facility::H2T, true, false},
    };
    for (const Case& c : cases) {
        p.clear();
        OMSettingsTexts x;
        x.option = 0;
        x.blockEst = "2";
        x.refurb = "5";
        x.energyCalc = c.builtIn;
        StoreOMSettings(*m, c.f, x, p);
        const std::vector<std::string> expected =
            c.warned ? std::vector<std::string>{missing("Operating cost for energy consumption")}
                     : std::vector<std::string>{};
        EXPECT_EQ(p.texts(), expected) << tag(c.f) << " built-in " << c.builtIn;
    }
}

// A co-located plant whose NPP covers its electricity shows no energy row;
// one the NPP falls short of shows the electricity row; one away shows both.
TEST_F(OMCaptureTest, GenerationRowsFollowTheLocationAndTheSupplyTest) {
    m->techNPP.MaxElecGen = 100;
    m->techNPP.Units = 1;
    m->techZ2IZ.ElecDemand = 50;
    m->techZ2IZ.Units = 2;  // 100 MWe needed: exactly covered
    m->techZ2IZ.Location = kCoLocated;
    auto hidden = [&] {
        std::vector<bool> h;
        for (const auto& r : energyParamGrid(*m, Facility::Z2IZ).rows) h.push_back(r.hidden);
        return h;
    };
    EXPECT_EQ(hidden(), (std::vector<bool>{true, true}));
    // 3 x 100.1 of a rating of 300.3: covered as exactly.
    m->techNPP.MaxElecGen = 300.3f;
    m->techZ2IZ.ElecDemand = 100.1f;
    m->techZ2IZ.Units = 3;
    EXPECT_EQ(hidden(), (std::vector<bool>{true, true}));
    m->techNPP.MaxElecGen = 100;
    m->techZ2IZ.ElecDemand = 50;
    EXPECT_EQ(hidden(), (std::vector<bool>{true, false}));
    StoreEnergyRates(*m, Facility::Z2IZ, {"", ""}, p);
    EXPECT_EQ(p.texts(), std::vector<std::string>{missing("rate of electricity")});
    m->techZ2IZ.Location = kAwayFromNPP;
    EXPECT_EQ(hidden(), (std::vector<bool>{false, false}));
}

// The storage's rows and readers follow the storage's own energy source.
TEST_F(OMCaptureTest, StorageChargesFollowTheStoragesEnergySource) {
    m->techZ2IZ.Location = kAwayFromNPP;
    m->techH2S.Location = kCoLocated;
    m->techH2S.StorageMethod = kCompressedGas;
    (*m)[Facility::H2S].om.ThermalCharge = 77;
    const EnergyGrid g = energyCostGrid(*m, Facility::H2S);
    ASSERT_EQ(g.rows.size(), 3u);
    EXPECT_TRUE(g.rows[0].hidden);
    EXPECT_EQ(g.rows[0].value, 0.0f);
    StoreEnergyRates(*m, Facility::H2S, {"5", "", "2"}, p);
    EXPECT_EQ((*m)[Facility::H2S].om.ThermalRate, 0.0f) << "a co-located storage buys no heat";
    m->techH2S.StorageMethod = kMetalHydrides;
    EXPECT_EQ(energyCostGrid(*m, Facility::H2S).rows.size(), 2u);
    StoreEnergyCharges(*m, Facility::H2S, {"9", "4"});
    EXPECT_FLOAT_EQ((*m)[Facility::H2S].om.HydrideHeatCharge, 0.0f);
    EXPECT_FLOAT_EQ((*m)[Facility::H2S].om.OMEnergyCost, 4.0f);
}

// The transport's typed charges are its energy-use cost, as the plant's and
// the storage's are theirs.
TEST_F(OMCaptureTest, TransportChargesTypedAreItsEnergyUseCost) {
    OMCostData& om = (*m)[Facility::H2T].om;
    m->techH2T.TransportType = kPipeline;
    StoreEnergyCharges(*m, Facility::H2T, {"250"});
    EXPECT_FLOAT_EQ(om.PumpElecCharge, 250.0f);
    EXPECT_FLOAT_EQ(om.OMEnergyCost, 250.0f);
    m->techH2T.TransportType = kVehicle;
    StoreEnergyCharges(*m, Facility::H2T, {"30", "12"});
    EXPECT_FLOAT_EQ(om.DriverWagesCost, 30.0f);
    EXPECT_FLOAT_EQ(om.VehicleFuelCost, 12.0f);
    EXPECT_FLOAT_EQ(om.OMEnergyCost, 42.0f);
    // Charges each a field holds whose sum none does: the cost is kept, never
    // stored as infinity.
    StoreEnergyCharges(*m, Facility::H2T, {"3e38", "3e38"});
    EXPECT_FLOAT_EQ(om.OMEnergyCost, 42.0f);
}

}  // namespace
}  // namespace ovix
