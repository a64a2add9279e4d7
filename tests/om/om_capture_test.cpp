// Captures of the O&M screen's texts, without widgets: the year heads and
// their copy to every year, the settings with their warnings, and the rows
// each energy grid shows.

#include <memory>

#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "om/om_capture.h"
#include "om/year_heads.h"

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

// Year 5 of 20 with three heads given to every year: every year holds those
// three heads, also one that had five, the refurbishment head included, and
// every year's total is 100 + 2000.5 + 300 = 2400.5.
TEST_F(OMCaptureTest, CopyingAYearWithThreeHeadsGivesEveryYearTheSameHeadsAndTotal) {
    OMCostData& om = (*m)[Facility::Z2IZ].om;
    om.NOMHeads[7] = 5;
    om.OMHeadCost(7, 5) = 999;
    const std::vector<HeadRowTexts> rows{{"Refurbishment", "100", {}}, {"Staff", "2000.5", {}}, {"", "300", {}}};
    ASSERT_TRUE(CopyHeadsToAllYears(omHeadTables(om, false), 5, 20, rows, p));
    for (int y = 1; y <= 20; ++y) {
        EXPECT_EQ(om.NOMHeads[y], 3) << y;
        EXPECT_FLOAT_EQ(om.OMHeadCost(y, 1), 100.0f) << y;
        EXPECT_EQ(om.OMHeadDesc(y, 2), "Staff");
        EXPECT_EQ(om.OMHeadDesc(y, 3), "") << "copied as it stands, without a warning";
        EXPECT_FLOAT_EQ(om.OMYearCost[y], 2400.5f) << y;
    }
    EXPECT_EQ(om.NOMHeads[21], 0);
    EXPECT_TRUE(p.messages.empty());
}

// An empty description of head 3 of operating year 2, operation from 2030.
TEST_F(OMCaptureTest, AnEmptyDescriptionTakesTheDefaultOfItsHeadAndYear) {
    OMCostData& om = (*m)[Facility::NPP].om;
    std::vector<HeadRowTexts> rows{{"Refurbishment", "0", {"0", "", "", ""}},
                                   {"Staff", "10", {"4", "", "", ""}},
                                   {"", "", {"", "", "", ""}}};
    const std::array<bool, 4> served{true, false, false, false};
    ASSERT_TRUE(StoreHeadsForYear(omHeadTables(om, true), 2, 2030, rows, served, omHeadItems(), p));
    EXPECT_EQ(p.texts(), (std::vector<std::string>{missing("description of O&M head"), missing("cost of O&M head"),
                                                   missing("cost of O&M head for electricity genrating utility")}));
    EXPECT_EQ(rows[2].desc, "Subhead  3 for year 2031");
    EXPECT_EQ(om.OMHeadDesc(2, 3), "Subhead  3 for year 2031");
    EXPECT_EQ(om.NOMHeads[2], 3);
    EXPECT_FLOAT_EQ(om.OMHeadCostUtil[kElec](2, 2), 4.0f);
}

TEST(HeadInsertRefusal, AnEleventhHeadIsRefused) {
    EXPECT_EQ(headInsertRefusal(9), std::nullopt);
    ASSERT_TRUE(headInsertRefusal(10).has_value());
    EXPECT_NE(headInsertRefusal(10)->find("at most 10 heads"), std::string::npos);
}

TEST_F(OMCaptureTest, ElevenHeadsAreNeverStored) {
    OMCostData& om = (*m)[Facility::H2S].om;
    std::vector<HeadRowTexts> rows(11, HeadRowTexts{"x", "1", {}});
    EXPECT_FALSE(StoreHeadsForYear(omHeadTables(om, false), 1, 2030, rows, {}, omHeadItems(), p));
    EXPECT_FALSE(CopyHeadsToAllYears(omHeadTables(om, false), 1, 5, rows, p));
    EXPECT_EQ(om.NOMHeads[1], 0);
    EXPECT_EQ(p.messages.size(), 2u);
}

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
    m->techZ2IZ.Units = 3;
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

}  // namespace
}  // namespace ovix
