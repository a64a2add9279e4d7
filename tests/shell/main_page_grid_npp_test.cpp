// The main page's NPP grid: locks by the fuel and cost options, the checks
// and defaults of its capture, and the knock-on calculations.

#include <cmath>
#include <tuple>

#include "detail_screen_fixture.h"
#include "engines/in_temp_folder.h"
#include "files/case_file.h"
#include "main_page_fixture.h"
#include "model/schedule_rules.h"

namespace ovix::test {
namespace {

constexpr const char* kM1 =
    "Heat for H2 plant is more than\rtotal thermal rating of the plant.\r\r\r"
    "Heat for H2 plant will be reset to\rtotal thermal rating of the plant";
constexpr const char* kSplit =
    "Thermal rating of plant is insufficient for electricity generation.\r\rElectricity rating will be reset to '0'.";
constexpr const char* kM2 =
    "Share of cost of electricity generating utility needs to be provided.\r\r"
    "Default value (25% of totalc capital cost) will be considered.";

class MainPageNppTest : public MainPageTest {
protected:
    // A new case with the NPP selected and its grid filled from the model.
    void openNpp() {
        newCase();
        tick(Facility::NPP);
        TechDetNPP& td = model().techNPP;
        td.ThermalPower = 3000;
        td.HeatForH2 = 0;
        td.MaxElecGen = 0;
        td.Units = 1;
        refill();
    }
    void refill() {
        page()->FillGridValues(Facility::NPP);
        prompter->clear();
    }
    QColor colour(int row) const { return grid(Facility::NPP)->cellBackColor(row, 1); }
    bool opensEditor(int row) {
        page()->cellEditor().cancel();
        clickCell(Facility::NPP, row, 1);
        return page()->cellEditor().isOpen();
    }
    // The electricity years the case holds, and as every road takes them.
    Table<float, kMaxConstYears>& elecByYear() { return model()[Facility::NPP].cap.CostPctByYearUtil[kElec]; }
    Table<float, kMaxConstYears> elecInUse() {
        return ElectricityPercentsInUse(model()[Facility::NPP].cap, model().schedule.ConstPeriod);
    }
};

TEST_F(MainPageNppTest, FuelRowsAreOpenWithOneFuelTypeAndLockedWithTwo) {
    openNpp();
    FuelCostFEData& fe = model().fuelFE;
    ASSERT_EQ(fe.NFuelTypes, 1) << "a new case has one fuel type, bought only";
    fe.FuelInitialLoad[1] = 80000;
    fe.FuelAnnualFeed[1] = 20000.456f;
    fe.FuelSHValue[1](1, 1) = 150;
    refill();
    EXPECT_EQ(cell(Facility::NPP, 5), "80000");
    EXPECT_EQ(cell(Facility::NPP, 6), "20000.46");
    EXPECT_EQ(cell(Facility::NPP, 9), "150");
    for (int row : {5, 6, 9}) {
        EXPECT_EQ(colour(row), QColor(255, 255, 255)) << row;
        EXPECT_TRUE(opensEditor(row)) << row;
    }

    fe.NFuelTypes = 2;
    refill();
    EXPECT_EQ(cell(Facility::NPP, 5), "Add.Inp.");
    EXPECT_EQ(cell(Facility::NPP, 6), "Add.Inp.");
    EXPECT_EQ(cell(Facility::NPP, 9), "Ad.Inp.");
    for (int row : {5, 6, 9}) {
        EXPECT_EQ(colour(row), CellGrid::buttonFaceColor()) << row;
        EXPECT_FALSE(opensEditor(row)) << row;
    }

    // Enrichment alone locks the purchase rate only.
    fe.NFuelTypes = 1;
    fe.FuelProcessSelected(1, 2) = 1;
    refill();
    EXPECT_EQ(cell(Facility::NPP, 9), "Ad.Inp.");
    EXPECT_FALSE(opensEditor(9));
    EXPECT_TRUE(opensEditor(5));
}

TEST_F(MainPageNppTest, YearWiseOptionsShowTheirMarkersAndLockTheirRows) {
    openNpp();
    model()[Facility::NPP].om.OMOption = 1;
    model()[Facility::NPP].decom.DecomOption = 1;
    model()[Facility::NPP].cap.CapCostBuiltIn = 1;
    model()[Facility::NPP].cap.TotCapCost = 2.5e9f;
    refill();
    EXPECT_EQ(cell(Facility::NPP, 10), "Add.Inp.");
    EXPECT_EQ(cell(Facility::NPP, 11), "Add.Inp");
    EXPECT_EQ(cell(Facility::NPP, 7), "2.50E+9");
    for (int row : {7, 10, 11}) {
        EXPECT_EQ(colour(row), CellGrid::buttonFaceColor()) << row;
        EXPECT_FALSE(opensEditor(row)) << row;
    }
}

TEST_F(MainPageNppTest, HeatAboveTheRatingIsCappedAndLeavesNoElectricity) {
    openNpp();
    model().techNPP.ThermalPower = 1000;
    model().techNPP.MaxElecGen = 300;
    model()[Facility::NPP].cap.CapCostPctUtil[kElec] = 30;
    refill();
    typeIntoCell(Facility::NPP, 2, "1200");
    // The share goes with the electricity, said as the rating's reset is.
    const std::string shareDropped =
        "The NPP makes no electricity (its thermal rating of 1000 MWth/unit leaves no heat for electricity beside "
        "1000 MWth/unit of heat for the H2 plant), so no part of its capital cost is for electricity generating "
        "infrastructure: its \"Capital cost fraction for electricity generating infrastructure (%)\" of 30 in the "
        "NPP grid of the main page is set to 0.";
    EXPECT_EQ(prompter->texts(), (std::vector<std::string>{kM1, kSplit, shareDropped}));
    EXPECT_EQ(prompter->messages[0].icon, MsgIcon::Information);
    EXPECT_EQ(prompter->messages[0].title, "OVIX");
    EXPECT_EQ(cell(Facility::NPP, 2), "1000");
    EXPECT_EQ(cell(Facility::NPP, 3), "0");
    EXPECT_EQ(cell(Facility::NPP, 8), "0");
    EXPECT_EQ(model().techNPP.HeatForH2, 1000);
    EXPECT_EQ(model().techNPP.MaxElecGen, 0);
    EXPECT_EQ(model().techNPP.ThermalEff, 0);
    EXPECT_EQ(model().techNPP.Applications[kElec], 0);
    EXPECT_EQ(model()[Facility::NPP].cap.CapCostPctUtil[kElec], 0);
}

// A new case with the four facilities ticked, the NPP's electricity rating
// typed as 0: a share of the electricity infrastructure typed is refused at
// every Enter, the cell showing what it showed and the case keeping its 0,
// and a later entry elsewhere in the grid leaves both so (taken, the share
// was dropped to 0 by that entry without a word). Before the thermal rating
// is given, that rating of 0 is what leaves no electricity, and the refusal
// says to give it first; then the electricity rating of 0. 0 is taken. With
// a rating the share is taken, and the rating typed back to 0 drops it,
// saying so where the rating is typed.
TEST_F(MainPageNppTest, AnElectricityShareWhileTheNppMakesNoElectricityIsRefusedWhereTyped) {
    constexpr int kThermalRow = 1, kRatingRow = 3, kShareRow = 8;
    newCase();
    for (Facility f : kAllFacilities) tick(f);
    typeIntoCell(Facility::NPP, kRatingRow, "0");
    const float& share = model()[Facility::NPP].cap.CapCostPctUtil[kElec];
    ASSERT_EQ(model().techNPP.MaxElecGen, 0.0f);
    ASSERT_EQ(share, 0.0f);
    const std::string infrastructure =
        "), so no part of its capital cost is for electricity generating infrastructure: \"Capital cost fraction "
        "for electricity generating infrastructure (%)\" cannot be 7.\r\r";
    const std::string noThermalRating =
        "The NPP makes no electricity (its thermal rating is 0 MWth/unit, which leaves no heat for electricity" +
        infrastructure +
        "Please first give the NPP its thermal rating, then its electricity rating: \"Thermal rating (MWth/unit)\" "
        "and \"Electricity rating (MWe/unit)\" in the NPP grid of the main page, or \"Rated Thermal Power "
        "(MWth/unit)\" and \"Maximum Electricity generation (MWe/unit)\" on the technical details screen.\r\rThe "
        "previous value is kept.";
    const std::string noRating =
        "The NPP makes no electricity (its electricity rating is 0 MWe/unit" + infrastructure +
        "Please first give the NPP its electricity rating: \"Electricity rating (MWe/unit)\" in the NPP grid of the "
        "main page, or \"Maximum Electricity generation (MWe/unit)\" on the technical details screen.\r\rThe "
        "previous value is kept.";
    std::string refused = noThermalRating;
    auto shareRefused = [&](const std::string& shown) {
        prompter->clear();
        typeIntoCell(Facility::NPP, kShareRow, "7");
        EXPECT_EQ(prompter->texts(), std::vector<std::string>{refused});
        ASSERT_EQ(prompter->messages.size(), 1u);
        EXPECT_EQ(prompter->messages[0].title, kEntryRefusedTitle);
        EXPECT_EQ(cell(Facility::NPP, kShareRow), shown);
        EXPECT_EQ(share, 0.0f);
    };
    // The new case's empty cell, which the page takes as 0.
    const std::string before = cell(Facility::NPP, kShareRow);
    shareRefused(before);
    shareRefused(before);
    prompter->clear();
    typeIntoCell(Facility::NPP, kThermalRow, "3000");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(cell(Facility::NPP, kShareRow), before);
    EXPECT_EQ(share, 0.0f);
    refused = noRating;
    typeIntoCell(Facility::NPP, kShareRow, "0");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(cell(Facility::NPP, kShareRow), "0");
    shareRefused("0");
    shareRefused("0");
    prompter->clear();
    typeIntoCell(Facility::NPP, kThermalRow, "3000");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(cell(Facility::NPP, kShareRow), "0");
    EXPECT_EQ(share, 0.0f);

    // With electricity made the share is taken, and kept by later entries.
    typeIntoCell(Facility::NPP, kRatingRow, "1000");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{kM2}) << "no share yet: 25 taken";
    prompter->clear();
    typeIntoCell(Facility::NPP, kShareRow, "7");
    typeIntoCell(Facility::NPP, kThermalRow, "3000");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(cell(Facility::NPP, kShareRow), "7");
    EXPECT_EQ(share, 7.0f);

    typeIntoCell(Facility::NPP, kRatingRow, "0");
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{
                  "The NPP makes no electricity (its electricity rating is 0 MWe/unit), so no part of its capital "
                  "cost is for electricity generating infrastructure: its \"Capital cost fraction for electricity "
                  "generating infrastructure (%)\" of 7 in the NPP grid of the main page is set to 0."});
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].title, "Warning message");
    EXPECT_EQ(cell(Facility::NPP, kShareRow), "0");
    EXPECT_EQ(share, 0.0f);
    EXPECT_EQ(model().techNPP.Applications[kElec], 0);
}

// "Heat for H2 plant" typed as the whole thermal rating leaves no heat for
// electricity: the rating is reset to 0 and the share of the electricity
// infrastructure dropped, each said, the heat for hydrogen named as the
// cause. A share typed then is refused naming the heat for hydrogen, since
// no rating can be given while it takes all the heat; with heat left again
// the rating of 0 is named; with a rating the share is taken.
TEST_F(MainPageNppTest, AShareRefusedWhileTheHeatForH2TakesAllTheHeatNamesTheHeat) {
    constexpr int kHeatRow = 2, kRatingRow = 3, kShareRow = 8;
    openNpp();
    model().techNPP.MaxElecGen = 1000;
    model()[Facility::NPP].cap.CapCostPctUtil[kElec] = 25;
    refill();
    typeIntoCell(Facility::NPP, kHeatRow, "3000");
    const std::string allHeatToH2 =
        "The NPP makes no electricity (its thermal rating of 3000 MWth/unit leaves no heat for electricity beside "
        "3000 MWth/unit of heat for the H2 plant), so no part of its capital cost is for electricity generating "
        "infrastructure";
    EXPECT_EQ(prompter->texts(),
              (std::vector<std::string>{kSplit, allHeatToH2 + ": its \"Capital cost fraction for electricity "
                                                              "generating infrastructure (%)\" of 25 in the NPP grid "
                                                              "of the main page is set to 0."}));
    EXPECT_EQ(cell(Facility::NPP, kRatingRow), "0");
    EXPECT_EQ(cell(Facility::NPP, kShareRow), "0");
    const float& share = model()[Facility::NPP].cap.CapCostPctUtil[kElec];
    ASSERT_EQ(share, 0.0f);

    const std::string cannotBe7 =
        ": \"Capital cost fraction for electricity generating infrastructure (%)\" cannot be 7.\r\r";
    const std::string kept = "\r\rThe previous value is kept.";
    prompter->clear();
    typeIntoCell(Facility::NPP, kShareRow, "7");
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{
                  allHeatToH2 + cannotBe7 +
                  "Please first leave the NPP heat for electricity, then give it its electricity rating: lower its "
                  "\"Heat for H2 plant (MWth/unit)\" below its \"Thermal rating (MWth/unit)\" (or raise the rating) in "
                  "the NPP grid of the main page, or its \"Thermal Power for H2 gen. (MWth/unit)\" below its \"Rated "
                  "Thermal Power (MWth/unit)\" on the technical details screen." +
                  kept});
    EXPECT_EQ(cell(Facility::NPP, kShareRow), "0");
    EXPECT_EQ(share, 0.0f);

    typeIntoCell(Facility::NPP, kHeatRow, "2000");
    prompter->clear();
    typeIntoCell(Facility::NPP, kShareRow, "7");
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{
                  "The NPP makes no electricity (its electricity rating is 0 MWe/unit), so no part of its capital "
                  "cost is for electricity generating infrastructure" +
                  cannotBe7 +
                  "Please first give the NPP its electricity rating: \"Electricity rating (MWe/unit)\" in the NPP "
                  "grid of the main page, or \"Maximum Electricity generation (MWe/unit)\" on the technical details "
                  "screen." +
                  kept});
    EXPECT_EQ(share, 0.0f);

    typeIntoCell(Facility::NPP, kRatingRow, "330");
    prompter->clear();
    typeIntoCell(Facility::NPP, kShareRow, "7");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(cell(Facility::NPP, kShareRow), "7");
    EXPECT_EQ(share, 7.0f);
}

TEST_F(MainPageNppTest, TheSplitGivesTheEfficiencyOfTheElectricityPart) {
    openNpp();
    model().techNPP.HeatForH2 = 1000;
    model()[Facility::NPP].cap.CapCostPctUtil[kElec] = 25;
    refill();
    typeIntoCell(Facility::NPP, 3, "700");
    // 700 MWe from the 2000 MWth left: 0.35.
    EXPECT_FLOAT_EQ(model().techNPP.ThermalEff, 0.35f);
    EXPECT_EQ(model().techNPP.Applications[kElec], 1);
    EXPECT_TRUE(prompter->messages.empty());
}

// The electricity share is spread over the construction years where it is
// used, a half going to the even neighbour and the last year taking the rest.
TEST_F(MainPageNppTest, ElectricityWithoutAShareTakes25SpreadOverTheConstructionYears) {
    openNpp();
    model().techNPP.MaxElecGen = 300;
    model().schedule.ConstPeriod = 4;
    refill();
    grid(Facility::NPP)->setCellText(8, 1, "");
    page()->StoreMainPageFacility(Facility::NPP);
    ASSERT_EQ(prompter->texts(), std::vector<std::string>{kM2});
    EXPECT_EQ(prompter->messages[0].title, "Missing data");
    EXPECT_EQ(prompter->messages[0].icon, MsgIcon::Warning);
    EXPECT_EQ(cell(Facility::NPP, 8), "25");
    EXPECT_EQ(model()[Facility::NPP].cap.CapCostPctUtil[kElec], 25);
    // 25 / 4 = 6.25: 6, 6, 6 and 25 - 18 = 7.
    const std::array<float, 4> four{6, 6, 6, 7};
    for (int y = 1; y <= 4; ++y) EXPECT_EQ(elecInUse()[y], four[static_cast<std::size_t>(y - 1)]) << y;

    // 25 / 10 = 2.5 gives 2 nine times and 25 - 18 = 7 in the last year.
    model().schedule.ConstPeriod = 10;
    for (int y = 1; y <= 10; ++y) elecByYear()[y] = 0;
    prompter->clear();
    page()->StoreMainPageFacility(Facility::NPP);
    EXPECT_TRUE(prompter->messages.empty());
    for (int y = 1; y <= 9; ++y) EXPECT_EQ(elecInUse()[y], 2) << y;
    EXPECT_EQ(elecInUse()[10], 7);

    // Shares that already carry the percentage stay as they are.
    model().schedule.ConstPeriod = 4;
    const std::array<float, 4> kept{10, 5, 5, 5};
    for (int y = 1; y <= 4; ++y) elecByYear()[y] = kept[static_cast<std::size_t>(y - 1)];
    page()->StoreMainPageFacility(Facility::NPP);
    for (int y = 1; y <= 4; ++y) EXPECT_EQ(elecInUse()[y], kept[static_cast<std::size_t>(y - 1)]) << y;
    // The electricity part of the capital: 25 % of the total.
    model()[Facility::NPP].cap.TotCapCost = 4e9f;
    refill();
    page()->StoreMainPageFacility(Facility::NPP);
    EXPECT_FLOAT_EQ(model()[Facility::NPP].cap.CapCostUtil[kElec], 1e9f);
}

TEST_F(MainPageNppTest, RoutineOMWithoutAnElectricityShareIsAskedAbout) {
    // The question quotes the per cent as typed: 6.36, not its 4-byte
    // neighbour's 6.360001.
    for (const auto& [typed, answer, fraction] : {std::tuple{"4", MsgAnswer::Ok, 0.04f},
                                                  std::tuple{"4", MsgAnswer::Cancel, 0.0f},
                                                  std::tuple{"6.36", MsgAnswer::Ok, 0.0636f}}) {
        openNpp();
        model().techNPP.MaxElecGen = 300;
        model()[Facility::NPP].cap.CapCostPctUtil[kElec] = 25;
        refill();
        prompter->queueAnswer(answer);
        typeIntoCell(Facility::NPP, 10, typed);
        ASSERT_EQ(prompter->messages.size(), 1u);
        const RecordedMessage& m = prompter->messages[0];
        EXPECT_EQ(m.text, std::string("Routine O&M cost for electricity generating utility is '0'\r"
                                      "Do you want to change the O&M cost of electricity generating utility to ") +
                              typed +
                              "%?\r\r"
                              "Press 'OK' to change.\rPress 'Cancel' to retain O&M cost as '0'.");
        EXPECT_EQ(m.title, "O&M cost clarification");
        EXPECT_EQ(m.buttons, MsgButtons::OkCancel);
        EXPECT_EQ(m.icon, MsgIcon::Question);
        EXPECT_FLOAT_EQ(model()[Facility::NPP].om.OMSpCostUtil[kElec], fraction);
        start({});
    }
}

// A count of units is whole: a fraction is refused and the count kept.
TEST_F(MainPageNppTest, UnitsAreWhole) {
    openNpp();
    for (const auto& [typed, units] : {std::pair{"3", 3}, {"2.5", 3}, {"3.5", 3}, {"7", 7}, {"8.0", 8}}) {
        typeIntoCell(Facility::NPP, 4, typed);
        EXPECT_EQ(model().techNPP.Units, units) << typed;
        EXPECT_EQ(cell(Facility::NPP, 4), std::to_string(units)) << typed;
    }
}

TEST_F(MainPageNppTest, ACapitalCostShownRoundedIsCapturedUnchanged) {
    openNpp();
    model()[Facility::NPP].cap.TotCapCost = 123456789;
    refill();
    EXPECT_EQ(cell(Facility::NPP, 7), "1.23E+8");
    page()->StoreMainPageData();
    EXPECT_EQ(model()[Facility::NPP].cap.TotCapCost, 123456789.0f);
}

TEST_F(MainPageNppTest, ANewThermalRatingRebuildsACapitalCostFromItsSpecificCost) {
    openNpp();
    model()[Facility::NPP].cap.CapCostBuiltIn = 1;
    model()[Facility::NPP].cap.SpCapCost = 1.5e6f;
    refill();
    typeIntoCell(Facility::NPP, 1, "2000");
    // 2000 MWth x 1.5E+6 per MWth.
    EXPECT_EQ(model()[Facility::NPP].cap.TotCapCost, 3e9f);
    EXPECT_EQ(cell(Facility::NPP, 7), "3.00E+9") << "as the filled grid shows it";
    EXPECT_EQ(grid(Facility::NPP)->row(), 7);

    // 128.1 MWth x 1.5E+6 is 192150000, which a 4-byte figure holds; the
    // 4-byte rating, 128.100006, would give 192150016.
    typeIntoCell(Facility::NPP, 1, "128.1");
    EXPECT_EQ(model()[Facility::NPP].cap.TotCapCost, 192150000.0f);
    EXPECT_NE(static_cast<float>(static_cast<double>(128.1f) * 1.5e6), 192150000.0f);
}

// The fuel cost cell of the sample's first type, bought only (its
// conversion, enrichment and fabrication unticked, so the cell takes the
// purchase rate): a rate of 200 costs 200 x 9.219088 (the feed factor of
// its assays) / 0.99 / 0.995 = 1871.80 a kg. A rate of 1e38 would cost
// 9.36E+38 a kg, more than a 4-byte field holds: refused where typed, as
// the fuel screen refuses it, with the rate, the cost and the estimate as
// they were. A rate of 50 costs 467.95, a quarter of 1871.8: the fuel
// parts, linear in that cost, fall by three quarters of what the purchase
// adds to them (the fall to a rate of 0).
using NppFuelCellTest = DetailScreenTest;

TEST_F(NppFuelCellTest, ARateWhoseCostNoFieldHoldsIsRefusedWhereTypedAndTheEstimateStays) {
    InTempFolder engineTraces;
    readSample();
    FuelCostFEData& fe = model().fuelFE;
    for (int process = 1; process <= 3; ++process) fe.FuelProcessSelected(1, process) = 0;
    page()->FillGridValues(Facility::NPP);
    ASSERT_EQ(cell(Facility::NPP, 9), "200");
    ASSERT_EQ(estimate(), kAllFourCompleted);
    const RunResults atSample = model().results;
    ASSERT_EQ(fe.CostPurchKg[1], 1871.8f);
    const std::string bytes = WriteCaseBytes(model());

    prompter->clear();
    typeIntoCell(Facility::NPP, 9, "1e38");
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{
                  "The figure entered for \"Fuel cost (USD/kg)\" is not taken: with it the purchase cost of fuel "
                  "type 1 would be 9.36E+38 USD per kg, more than a cost can hold (3.40E+38 USD).\r\r"
                  "The purchase cost stays 1871.8 USD per kg.\r\rThe previous value is kept."});
    ASSERT_EQ(prompter->messages.size(), 1u);
    EXPECT_EQ(prompter->messages[0].title, "Invalid entry");
    EXPECT_EQ(cell(Facility::NPP, 9), "200");
    EXPECT_EQ(fe.PurchRate[1][kNatOrLEU], 200.0f);
    EXPECT_EQ(fe.FuelSHValue[1](1, 1), 200.0f);
    EXPECT_EQ(fe.CostPurchKg[1], 1871.8f);
    EXPECT_EQ(WriteCaseBytes(model()), bytes);
    EXPECT_EQ(estimate(), kAllFourCompleted);
    EXPECT_EQ(model().results, atSample);

    auto estimateWithRate = [&](const char* rate) {
        prompter->clear();
        typeIntoCell(Facility::NPP, 9, rate);
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(estimate(), kAllFourCompleted) << rate;
        return model().results;
    };
    const RunResults at50 = estimateWithRate("50");
    EXPECT_EQ(fe.CostPurchKg[1], 467.95f);
    EXPECT_EQ(fe.FuelMHCost(1, 1), 467.95f);
    const RunResults at0 = estimateWithRate("0");
    for (auto part : {&RunResults::ElecCost, &RunResults::ThermCost, &RunResults::NPPShareZ2IZ}) {
        const double sample = (atSample.*part).Fuel, fifty = (at50.*part).Fuel, zero = (at0.*part).Fuel;
        EXPECT_GT(sample - zero, 0.0);
        EXPECT_NEAR(sample - fifty, 0.75 * (sample - zero), 2e-5 * std::fabs(sample));
    }
}

// The sample NPP's capital is 1.5E+06 x 3000 MWth = 4.5E+09 a unit, 25 % of
// it (1.125E+09) its electricity infrastructure, whose utility bears 2 % of
// that as routine O&M and 1.5 % as decommissioning: 0.5 % and 0.375 % of the
// NPP's capital, the least the NPP's own 2 % and 1.5 % may be. 0, 0.1 or an
// emptied cell is refused where it is typed, naming the utility's part and
// the least per cent, and the figure before is kept on show and in the case:
// what "Update and store Case" then writes, the estimate takes, before and
// after the case is read back. The least per cents named are taken when
// typed, and estimated so too.
using NppCostShareCellTest = DetailScreenTest;

TEST_F(NppCostShareCellTest, APerCentBelowItsUtilitiesPartsIsRefusedWhereTypedAndTheStoredCaseEstimates) {
    InTempFolder engineTraces;
    constexpr int kOMRow = 10, kDecomRow = 11;
    readSample();
    const FacilityRecords& npp = model()[Facility::NPP];
    ASSERT_EQ(cell(Facility::NPP, kOMRow), "2");
    ASSERT_EQ(cell(Facility::NPP, kDecomRow), "1.5");
    ASSERT_EQ(npp.om.OMSpCostUtil[kElec], 0.02f);
    ASSERT_EQ(npp.decom.DecomSpCostUtil[kElec], 0.015f);
    ASSERT_EQ(npp.cap.CapCostPctUtil[kElec], 25.0f);
    const std::string bytes = WriteCaseBytes(model());

    const std::string om =
        "The NPP's routine O&M cost cannot be smaller than the parts its utilities bear: electricity generation "
        "2 % of its capital cost (25 % of the NPP's) makes 0.5 % of the NPP's capital cost.\r\r"
        "\"O&M cost (% of capital cost)\" must be at least 0.5, or the utilities' parts smaller.\r\r"
        "The previous value is kept.";
    const std::string decom =
        "The NPP's decommissioning cost cannot be smaller than the parts its utilities bear: electricity "
        "generation 1.5 % of its capital cost (25 % of the NPP's) makes 0.375 % of the NPP's capital cost.\r\r"
        "\"Decommissioning cost (% of capital cost)\" must be at least 0.375, or the utilities' parts smaller."
        "\r\rThe previous value is kept.";
    const struct {
        int row;
        const char* typed;
        const std::string& said;
    } refused[] = {{kDecomRow, "0", decom}, {kDecomRow, "", decom}, {kDecomRow, "0.1", decom},
                   {kOMRow, "0", om},       {kOMRow, "", om}};
    for (const auto& r : refused) {
        SCOPED_TRACE(std::string("row ") + std::to_string(r.row) + " typed \"" + r.typed + "\"");
        prompter->clear();
        typeIntoCell(Facility::NPP, r.row, QString::fromLatin1(r.typed));
        EXPECT_EQ(prompter->texts(), std::vector<std::string>{r.said});
        ASSERT_EQ(prompter->messages.size(), 1u);
        EXPECT_EQ(prompter->messages[0].title, kEntryRefusedTitle);
        EXPECT_EQ(cell(Facility::NPP, kOMRow), "2");
        EXPECT_EQ(cell(Facility::NPP, kDecomRow), "1.5");
        EXPECT_EQ(npp.om.OMSpCost, 0.02f);
        EXPECT_EQ(npp.decom.DecomSpCost, 0.015f);
        EXPECT_EQ(WriteCaseBytes(model()), bytes);
    }
    EXPECT_EQ(estimate(), kAllFourCompleted);

    // What the page stores, the estimate takes once read back.
    auto storedThenReadBack = [&](const std::string& name) {
        const std::string file = storeCase(name);
        goBack();
        prompter->queuePath(file);
        click("cmdReadCase");
        ASSERT_NE(page(), nullptr);
        EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
        EXPECT_EQ(estimate(), kAllFourCompleted);
    };
    storedThenReadBack("Kept.cas");
    EXPECT_EQ(model()[Facility::NPP].om.OMSpCost, 0.02f);
    EXPECT_EQ(model()[Facility::NPP].decom.DecomSpCost, 0.015f);

    for (const auto& [row, least] : {std::pair{kDecomRow, "0.375"}, std::pair{kOMRow, "0.5"}}) {
        prompter->clear();
        typeIntoCell(Facility::NPP, row, QString::fromLatin1(least));
        EXPECT_TRUE(prompter->messages.empty()) << least << ::testing::PrintToString(prompter->texts());
    }
    EXPECT_EQ(model()[Facility::NPP].decom.DecomSpCost, 0.00375f);
    EXPECT_EQ(model()[Facility::NPP].om.OMSpCost, 0.005f);
    EXPECT_EQ(estimate(), kAllFourCompleted);
    storedThenReadBack("Least.cas");
    EXPECT_EQ(model()[Facility::NPP].decom.DecomSpCost, 0.00375f);
    EXPECT_EQ(model()[Facility::NPP].om.OMSpCost, 0.005f);
}

}  // namespace
}  // namespace ovix::test
