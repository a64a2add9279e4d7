// The capital-cost store over what the screen holds, without the screen:
// the total each way of giving the cost leaves in the case, the heads'
// warnings, the built-in equipment summed whether or not its grids are
// shown, the cash flow, and which equipment formula a parameter row runs.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capital/cap_cost_capture.h"
#include "capital/equipment_cost.h"
#include "capital/equipment_entry.h"
#include "common/scripted_prompter.h"

namespace ovix {
namespace {

using test::ScriptedPrompter;

std::string missing(const std::string& item) {
    return "You have to enter following data:\r\rPlease enter \"" + item + "\".";
}

// Three construction years (2020-2022) whose shares add up to 100, the
// finance boxes filled with what the facility holds, the interest option
// chosen; storage by metal hydrides and transport by vehicles, with
// reference figures the formulas take.
std::unique_ptr<CaseModel> baseCase() {
    auto m = std::make_unique<CaseModel>();
    for (Facility f : kAllFacilities) {
        TimeSchedule& ts = (*m)[f].ts;
        ts.StartConstYr = 2020;
        ts.StartOpYr = 2023;
        CapCostData& cap = (*m)[f].cap;
        cap.CostPctByYear[1] = 30;
        cap.CostPctByYear[2] = 30;
        cap.CostPctByYear[3] = 40;
        cap.IDCOption = 1;
        cap.TotCapCost = 3.75e8f;
    }
    m->techNPP.ThermalPower = 3411.1f;
    m->techZ2IZ.RatedAnnualProd = 876000;  // 100 kg an hour
    m->techH2S.StorageMethod = kMetalHydrides;
    m->techH2S.StoragePeriod = 10;         // hours
    m->storageEq.HydrideSpCost = 4400;
    m->techH2T.TransportType = kVehicle;
    m->techH2T.VehicleCapacity = 181;
    m->techH2T.Distance = 200000;
    m->techH2T.VehicleSpeed = 40;
    m->techH2T.LoadTime = 2;
    m->transportEq.VehicleUnitCost = 150000;
    return m;
}

CapCostForm formOf(const CaseModel& m, Facility f) {
    CapCostForm form;
    const auto texts = FinanceBoxTexts(m[f].fin);
    for (std::size_t i = 0; i < texts.size(); ++i) form.finance[i] = {texts[i].first, texts[i].second};
    form.total = m[f].cap.TotCapCost;
    form.entered = {false, form.total};  // the typed total the screen shows
    form.idcOption = m[f].cap.IDCOption;
    return form;
}

// Each way of giving the cost and the total it leaves in the case. The
// screen's total (3.75e8, the typed total before the switch) stands unless
// a specific cost or built-in equipment gives the total:
//  2000 a MWth of 3411.1 MWth = 6,822,200; no specific cost gives 0;
//  hydrides: 100 kg/h for 10 h = 1000 kg at 4400 a kg = 4,400,000;
//  vehicles: 876000 kg / 181 kg = 4839.8 trips of 10 h driving and 2 h
//            loading = 58077 h, 7 vehicles of a 8760-hour year at 150,000.
TEST(StoreCapitalCost, EachWayOfGivingTheCostLeavesItsTotal) {
    struct C {
        const char* name;
        Facility f;
        bool builtIn;
        std::optional<int> option;
        CellEntry entered;
        float total;
        float spCapCost;
        std::vector<std::string> messages;
    };
    const C cases[] = {
        {"typed total", Facility::NPP, false, std::nullopt, {false, 5e8}, 3.75e8f, 0, {}},
        {"empty typed total", Facility::Z2IZ, false, std::nullopt, {true, 0}, 3.75e8f, 0,
         {missing("capital cost of H2 generation plant")}},
        {"specific cost", Facility::NPP, true, 0, {false, 2000}, 6822200.0f, 2000, {}},
        {"empty specific cost", Facility::Z2IZ, true, 0, {true, 0}, 0.0f, 0,
         {missing("specific cost of H2 generation plant")}},
        {"no option", Facility::NPP, true, std::nullopt, {false, 1}, 3.75e8f, 0,
         {"You have to selecte option for \"entering capital cost\".\r\rPlease select your option."}},
        {"storage equipment, grids hidden", Facility::H2S, true, 0, {true, 0}, 4.4e6f, 0, {}},
        {"transport equipment, grids hidden", Facility::H2T, true, 0, {true, 0}, 7 * 150000.0f, 0, {}},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = baseCase();
        CapCostForm form = formOf(*m, c.f);
        form.builtIn = c.builtIn;
        form.option = c.option;
        form.entered = c.entered;
        bool asked = false;
        form.useDefaultStorageParams = [&] { return asked = true; };
        ScriptedPrompter p;
        const CapCostStoreResult r = StoreCapitalCost(*m, c.f, form, p);
        const CapCostData& cap = (*m)[c.f].cap;
        EXPECT_EQ(cap.TotCapCost, c.total);
        EXPECT_EQ(cap.SpCapCost, c.spCapCost);
        EXPECT_EQ(cap.CapCostBuiltIn, c.builtIn ? 1 : 0);
        EXPECT_EQ(p.texts(), c.messages);
        EXPECT_FALSE(asked) << "the case holds its storage parameters";
        EXPECT_TRUE(r.stored);
    }
}

// A total no 4-byte field holds (1E+35 a MWth over 3411.1 MWth, 3.4111E+38)
// never reaches the case, whatever road brought it: said, the costs held
// kept, the capital cost not stored.
TEST(StoreCapitalCost, ATotalNoFourByteFieldHoldsLeavesTheCostsHeld) {
    auto m = baseCase();
    CapCostForm form = formOf(*m, Facility::NPP);
    form.builtIn = true;
    form.option = 0;
    form.entered = {false, 1e35};
    form.total = 3.4111e38;
    ScriptedPrompter p;
    EXPECT_FALSE(StoreCapitalCost(*m, Facility::NPP, form, p).stored);
    const CapCostData& cap = (*m)[Facility::NPP].cap;
    EXPECT_EQ(cap.TotCapCost, 3.75e8f);
    EXPECT_EQ(cap.SpCapCost, 0.0f);
    EXPECT_EQ(p.texts(), std::vector<std::string>{"The capital cost of NPP cannot be worked out:\ra value worked "
                                                  "out from the values entered is too large.\r\r"
                                                  "The previous value is kept."});
}

// With the grids shown their cells are read; a refused formula leaves the
// capital cost not stored and marks the refusal for the run.
TEST(StoreCapitalCost, ShownEquipmentGridsAreReadAndARefusedFormulaIsNotStored) {
    auto m = baseCase();
    CapCostForm form = formOf(*m, Facility::H2S);
    form.builtIn = true;
    form.option = 0;
    // 5000 a kg typed: 1000 kg cost 5,000,000, as the cost grid then shows.
    form.equipment = EquipmentGrids{2, {{false, 5000}}, {{false, 5e6}}};
    ScriptedPrompter p;
    EXPECT_TRUE(StoreCapitalCost(*m, Facility::H2S, form, p).stored);
    EXPECT_EQ(m->storageEq.HydrideSpCost, 5000.0f);
    EXPECT_EQ((*m)[Facility::H2S].cap.TotCapCost, 5e6f);
    EXPECT_FALSE(m->storageEq.FormulaRefused);

    // A vehicle of no capacity gives no fleet: said, and not stored.
    m->techH2T.VehicleCapacity = 0;
    CapCostForm t = formOf(*m, Facility::H2T);
    t.builtIn = true;
    t.option = 0;
    p.clear();
    EXPECT_FALSE(StoreCapitalCost(*m, Facility::H2T, t, p).stored);
    EXPECT_TRUE(m->transportEq.FormulaRefused);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].title, "Invalid parameters entered");
}

// A case without storage parameters is offered the built-in ones before the
// hidden grids' formulas run; the answer decides which parameters they take.
TEST(StoreCapitalCost, HiddenStorageGridsOfferTheBuiltInParametersWhenTheCaseHasNone) {
    for (const bool yes : {false, true}) {
        auto m = baseCase();
        m->storageEq.HydrideSpCost = 0;
        m->currency.ExchangeRate = 1;
        CapCostForm form = formOf(*m, Facility::H2S);
        form.builtIn = true;
        form.option = 0;
        int asked = 0;
        form.useDefaultStorageParams = [&] { return ++asked, yes; };
        ScriptedPrompter p;
        StoreCapitalCost(*m, Facility::H2S, form, p);
        EXPECT_EQ(asked, 1);
        // The built-in hydride rate is 2200 a kg (at exchange rate 1): 1000 kg
        // cost 2,200,000.
        EXPECT_EQ((*m)[Facility::H2S].cap.TotCapCost, yes ? 2.2e6f : 0.0f) << yes;
    }
}

// A capital given at component level is the sum of its heads, whatever
// total the screen held (here 990,000,000): the store takes the open head
// frames, makes each major head the sum of its sub heads and the total the
// sum of the major heads. A major head without sub heads is said, weighed
// as the store leaves the heads (so not one whose sub heads are typed into
// the open frame), before the frames' own notices, with the total that
// follows from its counting 0. Heads: "Civil", with "Site" 100,000,000 and
// "Building" 50,000,000 typed into its open frame (150,000,000), or held
// with one sub head of 2,000,000; "Plant" without sub heads.
TEST(StoreCapitalCost, AComponentLevelCapitalIsTheSumOfItsHeadsAndAHeadWithoutSubHeadsIsSaid) {
    struct C {
        const char* name;
        bool subFrameOpen;
        bool mainFrameOpen;
        int heldMajorHeads;
        int heldSubHeadsOfHead1;
        float total;
        std::vector<std::string> messages;
    };
    auto without = [](const std::string& head, const char* total) {
        return missing("minor heads for major head " + head) + "\r\rWithout minor heads the major head \"" + head +
               "\" costs 0, and the capital cost of NPP is " + total + ".";
    };
    const std::string noHeads =
        missing("major and minor heads of capital cost") + "\r\rWithout major heads the capital cost of NPP is 0 USD.";
    const C cases[] = {
        {"sub heads typed into the open frame of head 1", true, false, 2, 0, 1.5e8f,
         {without("Plant", "150000000 USD")}},
        {"sub heads typed, the major heads' frame open too", true, true, 2, 0, 1.5e8f,
         {without("Plant", "150000000 USD")}},
        {"head 1 holds a sub head in the case", false, false, 2, 1, 2e6f, {without("Plant", "2000000 USD")}},
        {"the frames closed, head 1 without sub heads", false, false, 2, 0, 0,
         {without("Civil", "0 USD"), without("Plant", "0 USD")}},
        {"no heads at all", false, false, 0, 0, 0, {noHeads}},
        // The major heads' cost cells are sums shown, not costs: without
        // sub heads behind them the heads cost 0.
        {"no heads in the case, heads typed into the open frame", false, true, 0, 0, 0,
         {without("Civil", "0 USD"), without("Plant", "0 USD")}},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = baseCase();
        CapCostData& cap = (*m)[Facility::NPP].cap;
        cap.NMainHeads = c.heldMajorHeads;
        cap.MainHeadDesc[1] = "Civil";
        cap.MainHeadDesc[2] = "Plant";
        cap.NSubHeads[1] = c.heldSubHeadsOfHead1;
        cap.SubHeadCost(1, 1) = 2e6f;
        cap.NSubHeads[2] = 0;
        CapCostForm form = formOf(*m, Facility::NPP);
        form.builtIn = true;
        form.option = 1;
        form.total = 9.9e8;
        if (c.subFrameOpen) form.subHeads = std::pair{1, std::vector<HeadRow>{{"Site", {false, 1e8}}, {"Building", {false, 5e7}}}};
        if (c.mainFrameOpen) form.mainHeads = std::vector<HeadRow>{{"Civil", {false, 1.5e8}}, {"Plant", {false, 0}}};
        ScriptedPrompter p;
        StoreCapitalCost(*m, Facility::NPP, form, p);
        EXPECT_EQ(p.texts(), c.messages);
        // The open frames are stored all the same.
        EXPECT_EQ(cap.NSubHeads[1], c.subFrameOpen ? 2 : c.heldSubHeadsOfHead1);
        EXPECT_EQ(cap.NMainHeads, c.mainFrameOpen ? 2 : c.heldMajorHeads);
        EXPECT_EQ(cap.TotCapCost, c.total);
        if (cap.NMainHeads == 2) {
            EXPECT_EQ(cap.MainHeadCost[1], c.total);
            EXPECT_EQ(cap.MainHeadCost[2], 0.0f);
        }
    }
}

// The cash flow: a shown grid is read; a hidden one stands for the case's
// shares, which a schedule the grid cannot hold leaves untouched, with the
// reason said.
TEST(StoreCapitalCost, CashFlowFromTheShownGridOrTheCase) {
    auto m = baseCase();
    CapCostForm form = formOf(*m, Facility::Z2IZ);
    form.cashFlowShown = true;
    form.cashFlow = std::vector<std::array<CellEntry, 5>>{{{{false, 50}}}, {{{false, 25}}}, {{{true, 0}}}};
    ScriptedPrompter p;
    StoreCapitalCost(*m, Facility::Z2IZ, form, p);
    const CapCostData& cap = (*m)[Facility::Z2IZ].cap;
    EXPECT_EQ(cap.CostPctByYear[1], 50.0f);
    EXPECT_EQ(cap.CostPctByYear[2], 25.0f);
    EXPECT_EQ(p.texts(), std::vector<std::string>{missing("fraction of total cost of Z2IZ required in  2022 year")});

    // Twelve construction years: more than the grid's ten.
    m = baseCase();
    (*m)[Facility::H2S].ts.StartOpYr = 2032;
    form = formOf(*m, Facility::H2S);
    form.idcOption = -1;
    (*m)[Facility::H2S].cap.IDCOption = 2;
    p.clear();
    StoreCapitalCost(*m, Facility::H2S, form, p);
    ASSERT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(p.messages[0].text,
              "The time schedule of H2S has construction from 2020 to the start of operation in 2032.\r\r"
              "The cash flow can hold from 0 to 10 construction years, so it is not shown.\r"
              "Please correct the time schedule first.");
    EXPECT_EQ(p.messages[1].text,
              "You have to selecte option for \"interest as part of equity or debt\".\r\rPlease select your option.");
    EXPECT_EQ((*m)[Facility::H2S].cap.CostPctByYear[3], 40.0f);
}

// The formula a typed parameter runs follows its row; the sum follows.
TEST(EquipmentForRow, RowChoosesTheFormula) {
    struct C {
        bool storage;
        int method;
        int row;
        const char* ran;  // which cost moved from its marker
    };
    const C cases[] = {
        {true, kCompressedGas, 1, "compressor"}, {true, kCompressedGas, 5, "compressor"},
        {true, kCompressedGas, 6, "tank"},       {true, kCompressedGas, 10, "tank"},
        {true, kLiquefaction, 3, "liquefier"},   {true, kLiquefaction, 4, "dewar"},
        {true, kMetalHydrides, 1, "hydride"},    {false, kPipeline, 5, "compressor"},
        {false, kPipeline, 6, "pipeline"},       {false, kVehicle, 1, "vehicles"},
        {true, 3, 1, nullptr},                   {false, 2, 1, nullptr},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(std::to_string(c.method) + " row " + std::to_string(c.row));
        auto m = std::make_unique<CaseModel>();
        for (int method : {kCompressedGas, kLiquefaction, kMetalHydrides})
            SetDefaultStorageParams(m->storageEq, method, 1.0);
        m->transportEq = {};
        m->transportEq.RefCompressorSize = 4000;
        m->transportEq.RefCompressorPrice = 1000;
        m->transportEq.RefCompressorPress = 20;
        m->transportEq.PipelineSpCost = 300;
        m->transportEq.VehicleUnitCost = 150000;
        m->techH2S = {};
        m->techH2S.StorageMethod = c.method;
        m->techH2S.CompPower = 4000;
        m->techH2S.CompPressure = 20000000;
        m->techH2S.StorageCapacity = 227;
        m->techH2S.StoragePeriod = 10;
        m->techZ2IZ.RatedAnnualProd = 876000;
        m->techH2T.TransportType = c.method;
        m->techH2T.CompPower = 4000;
        m->techH2T.InletPressure = 20000000;
        m->techH2T.Distance = 1000;
        m->techH2T.VehicleCapacity = 181;
        m->techH2T.VehicleSpeed = 40;
        // Markers: a formula that runs replaces its cost.
        StorageEquipmentH2S& s = m->storageEq;
        TransportEquipmentH2T& t = m->transportEq;
        s.CompressorCost = s.TankCost = s.LiquefierCost = s.DewarCost = s.HydrideStoreCost = -1;
        t.CompressorCost = t.PipelineCost = t.VehiclesCost = -1;
        (*m)[Facility::H2S].cap.TotCapCost = (*m)[Facility::H2T].cap.TotCapCost = -7;
        ScriptedPrompter p;
        const bool ran = c.storage ? RecalcStorageEquipmentForRow(*m, c.row, p)
                                   : RecalcTransportEquipmentForRow(*m, c.row, p);
        EXPECT_EQ(ran, c.ran != nullptr);
        const std::string r = c.ran ? c.ran : "";
        if (c.storage) {
            EXPECT_EQ(s.CompressorCost != -1, r == "compressor");
            EXPECT_EQ(s.TankCost != -1, r == "tank");
            EXPECT_EQ(s.LiquefierCost != -1, r == "liquefier");
            EXPECT_EQ(s.DewarCost != -1, r == "dewar");
            EXPECT_EQ(s.HydrideStoreCost != -1, r == "hydride");
            EXPECT_EQ((*m)[Facility::H2S].cap.TotCapCost != -7, ran) << "the sum follows a formula";
        } else {
            EXPECT_EQ(t.CompressorCost != -1, r == "compressor");
            EXPECT_EQ(t.PipelineCost != -1, r == "pipeline");
            EXPECT_EQ(t.VehiclesCost != -1, r == "vehicles");
            EXPECT_EQ((*m)[Facility::H2T].cap.TotCapCost != -7, ran) << "the sum follows a formula";
        }
    }
}

}  // namespace
}  // namespace ovix
