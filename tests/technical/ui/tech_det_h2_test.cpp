// The storage and transportation columns of the technical-details screen:
// the storage grid per method and mode with the in-built sizing, the
// pipeline and vehicle grids with the in-built inlet pressure and power,
// the flags and questions of the shared column, and a storage method
// changed on the screen carried through an estimate.

#include <cmath>
#include <fstream>
#include <iterator>

#include "calc/engine_input.h"
#include "tech_det_fixture.h"

namespace ovix::test {
namespace {

std::string askText(const std::string& tag) {
    return "Technical details for " + tag +
           " are not stored\r\rIf you have changed any data then please store the data.\r\r"
           "If you don't store data, it may result in an error\r\rDo you want to store the data?";
}

// The electricity the storage takes from the NPP in a run, kWh a year.
float storageElecFromNPP(const CaseModel& m) {
    CaseModel copy = m;
    H2EngineInput in;
    BuildEngineInputH2(copy, Facility::H2S, in);
    return in.ElecFromNPP;
}

// A facility's hydrogen cost: its parts added.
float segment(const H2CostParts& p) {
    float sum = 0;
    for (const std::optional<float>& part : {p.Debt, p.Equity, p.OM, p.Refurb, p.Consum, p.Decom})
        sum += part.value_or(0);
    return sum;
}

class TechDetH2Test : public TechDetTest {
protected:
    void SetUp() override {
        TechDetTest::SetUp();
        readCase("Sample_FourFacilities.cas");
    }
    void TearDown() override {
        if (app)
            for (Facility f : kAllFacilities) model().stored[f].TechDet = true;
        TechDetTest::TearDown();
    }
    void reopen(const char* entry) {
        for (Facility f : kAllFacilities) model().stored[f].TechDet = true;
        menu(entry);
        ASSERT_NE(screen(), nullptr);
        prompter->clear();
    }
    void mousePress(const char* name) {
        QTest::mouseClick(on<QAbstractButton>(QString::fromLatin1(name)), Qt::LeftButton);
        settle();
    }
    bool white(CellGrid* g, int row) { return g->cellBackColor(row, 1) == QColor(255, 255, 255); }
    bool grey(CellGrid* g, int row) { return g->cellBackColor(row, 1) == CellGrid::derivedColor(); }
};

// A storage case of the worked examples: 100 kg of hydrogen an hour for 168 hours.
TEST_F(TechDetH2Test, LiquefactionDefaultsSizingAndTheTransportOptions) {
    menu("mnuTDH2S");
    TechDetH2S& s = model().techH2S;
    model().techZ2IZ.RatedAnnualProd = 876000;
    s.StoragePeriod = 168;
    s.LiqEnergy = 0;
    s.CoolWaterPerKg = 0;
    s.BoilOffRate = 0;
    s.ParamOption = 0;
    reopen("mnuTDH2GP");
    auto* pipeline = on<QRadioButton>(QStringLiteral("OptH2TTy_0"));
    QWidget* transport = on(QStringLiteral("FrameH2TransDet"));
    EXPECT_TRUE(pipeline->isEnabledTo(transport));

    mousePress("OptH2StoreMethod_1");
    CellGrid* g = tgrid("FGH2StoreDet");
    EXPECT_EQ(s.StorageMethod, kLiquefaction) << "the method is the case's at once";
    EXPECT_FALSE(model().stored[Facility::H2S].TechDet) << "whatever the current facility";
    EXPECT_EQ(g->rows(), 8);
    EXPECT_EQ(tcell("FGH2StoreDet", 2), "9.9");
    EXPECT_EQ(tcell("FGH2StoreDet", 3), "626");
    EXPECT_EQ(tcell("FGH2StoreDet", 4), "1");
    // The core's worked example: F = 1.06761 over 100 kg an hour.
    EXPECT_EQ(tcell("FGH2StoreDet", 5), "17935.78");
    EXPECT_EQ(tcell("FGH2StoreDet", 6), "1056.93");
    EXPECT_EQ(tcell("FGH2StoreDet", 7), "66832.15");
    for (int r = 5; r <= 7; ++r) EXPECT_TRUE(grey(g, r)) << r;
    // Results open no editor in the in-built mode; inputs do.
    clickTCell(g, 5);
    EXPECT_FALSE(screen()->cellEditor().isOpen());
    clickTCell(g, 4);
    EXPECT_TRUE(screen()->cellEditor().isOpen());
    screen()->cellEditor().cancel();
    EXPECT_FALSE(pipeline->isEnabledTo(transport)) << "no pipeline for liquid hydrogen";

    mousePress("OptH2StoreMethod_2");
    EXPECT_EQ(tcell("FGH2StoreDet", 2), "209");
    EXPECT_EQ(tcell("FGH2StoreDet", 6), "646.11");  // 100 / 3600 kg/s x 23260 kJ/kg
    EXPECT_FALSE(pipeline->isEnabledTo(transport));
    mousePress("OptH2StoreMethod_0");
    EXPECT_TRUE(pipeline->isEnabledTo(transport));
    EXPECT_TRUE(on<QRadioButton>(QStringLiteral("OptH2TTy_1"))->isEnabledTo(transport));

    // User values: the inputs hidden, every value cell white and editable.
    mousePress("OptH2StoreMethod_1");
    mousePress("OptH2StoreParam_1");
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(g->rowHeightTw(r), 0) << r;
    for (int r = 1; r <= 7; ++r) EXPECT_TRUE(white(g, r)) << r;
    clickTCell(g, 6);
    EXPECT_TRUE(screen()->cellEditor().isOpen());
    screen()->cellEditor().cancel();
    // Back to the in-built values: recomputed and grey again.
    mousePress("OptH2StoreParam_0");
    EXPECT_EQ(g->rowHeightTw(2), 360);
    EXPECT_TRUE(grey(g, 6));
    EXPECT_EQ(tcell("FGH2StoreDet", 6), "1056.93");

    // Storing takes the display defaults as typed figures, but for the
    // cooling water per kg, which the liquefier shares with the hydride
    // store: the field keeps its 0 and each method is sized with its own.
    press("CmdStore_TDH2S");
    EXPECT_FLOAT_EQ(s.LiqEnergy, 9.9f);
    EXPECT_FLOAT_EQ(s.CoolWaterPerKg, 0);
    EXPECT_FLOAT_EQ(s.BoilOffRate, 0.01f);
    EXPECT_FLOAT_EQ(s.LiqPower, 1056.93f);
    EXPECT_FLOAT_EQ(s.CoolWaterFlow, 66832.15f);
    EXPECT_TRUE(model().stored[Facility::H2S].TechDet);
    mousePress("OptH2StoreMethod_2");
    EXPECT_EQ(tcell("FGH2StoreDet", 2), "209");
    EXPECT_EQ(tcell("FGH2StoreDet", 5), "20900");  // 100 kg/h x 209 L/kg
    press("CmdStore_TDH2S");
    EXPECT_FLOAT_EQ(s.CoolWaterPerKg, 0);
    EXPECT_FLOAT_EQ(s.CoolWaterFlow, 20900);
    // A figure typed is the user's, for both methods.
    clickTCell(g, 2);
    ASSERT_TRUE(screen()->cellEditor().isOpen());
    screen()->cellEditor().textBox()->selectAll();
    QTest::keyClicks(screen()->cellEditor().textBox(), "300");
    QTest::keyClick(screen()->cellEditor().textBox(), Qt::Key_Return);
    EXPECT_EQ(tcell("FGH2StoreDet", 5), "30000");
    press("CmdStore_TDH2S");
    EXPECT_FLOAT_EQ(s.CoolWaterPerKg, 300);
    mousePress("OptH2StoreMethod_1");
    EXPECT_EQ(tcell("FGH2StoreDet", 3), "300");
    EXPECT_EQ(tcell("FGH2StoreDet", 7), "32028.19");  // 1.0676062 x 100 x 300
}

// The pipeline's worked example: 0.25 m, 10,000,000 kg a year, 293 K, 200 km,
// f = 0.01, 5 MPa.
TEST_F(TechDetH2Test, PipelineInBuiltKeepsTheExactInletPressureBehindItsShownFigure) {
    menu("mnuTDH2T");
    TechDetH2T& t = model().techH2T;
    model().techZ2IZ.RatedAnnualProd = 10000000;
    t.TransportType = kPipeline;
    t.ParamOption = 0;
    t.Distance = 200000;
    t.PipeDiameter = 0.25f;
    t.FrictionFactor = 0.01f;
    t.GasTemp = 293;
    t.DeliveryPressure = 5000000;
    reopen("mnuTDNPP");
    reopen("mnuTDH2T");
    EXPECT_TRUE(prompter->messages.empty());
    CellGrid* g = tgrid("FGPLDet");
    EXPECT_EQ(tcell("FGPLDet", 1), "200");
    EXPECT_EQ(tcell("FGPLDet", 6), "5");
    EXPECT_EQ(tcell("FGPLDet", 7), "1816.36");
    for (int r : {6, 7}) {
        EXPECT_TRUE(grey(g, r));
        clickTCell(g, r);
        EXPECT_FALSE(screen()->cellEditor().isOpen()) << r;
    }
    press("CmdStore_TDH2T");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_NEAR(t.InletPressure, 5000316, 1) << "the exact pressure, not 5 MPa";
    EXPECT_FLOAT_EQ(t.CompPower, 1816.36f);
    EXPECT_FLOAT_EQ(t.ElecDemand, 1.81636f);
    EXPECT_FLOAT_EQ(t.Distance, 200000);

    // Typing a distance stores its kilometres in metres.
    typeIntoT("FGPLDet", 1, "150");
    press("CmdStore_TDH2T");
    EXPECT_FLOAT_EQ(t.Distance, 150000);

    // A distance the grid shows with all its digits stays as it was.
    t.Distance = 123456;
    reopen("mnuTDH2T");
    g = tgrid("FGPLDet");
    EXPECT_EQ(tcell("FGPLDet", 1), "123.456");
    press("CmdStore_TDH2T");
    EXPECT_FLOAT_EQ(t.Distance, 123456);

    // Empty rows: with the in-built formulation every row is asked for.
    typeIntoT("FGPLDet", 3, "");
    prompter->clear();
    press("CmdStore_TDH2T");
    EXPECT_EQ(prompter->texts(),
              std::vector<std::string>{"You have to enter following data:\r\rPlease enter \"friction factor\"."});
    // With the user's values the hidden rows are not asked for; the power is.
    mousePress("OptPTData_1");
    EXPECT_EQ(g->rowHeightTw(3), 0);
    EXPECT_TRUE(white(g, 7));
    typeIntoT("FGPLDet", 7, "");
    prompter->clear();
    press("CmdStore_TDH2T");
    EXPECT_EQ(prompter->texts(), std::vector<std::string>{"You have to enter following data:\r\rPlease enter "
                                                          "\"transportation compressor power\"."});
    EXPECT_EQ(t.ParamOption, 1);
}

TEST_F(TechDetH2Test, VehicleGridStoresAndEveryRowOpens) {
    menu("mnuTDH2T");
    mousePress("OptH2TTy_1");
    EXPECT_FALSE(model().stored[Facility::H2T].TechDet);
    EXPECT_TRUE(on(QStringLiteral("FramePLDet"))->isHidden());
    EXPECT_FALSE(on(QStringLiteral("FrameVTDet"))->isHidden());
    typeIntoT("FGVTDet", 2, "400");
    typeIntoT("FGVTDet", 5, "2");
    for (int r = 1; r <= 5; ++r) {
        clickTCell(tgrid("FGVTDet"), r);
        EXPECT_TRUE(screen()->cellEditor().isOpen()) << r;
        screen()->cellEditor().cancel();
    }
    press("CmdStore_TDH2T");
    const TechDetH2T& t = model().techH2T;
    EXPECT_EQ(t.TransportType, kVehicle);
    EXPECT_FLOAT_EQ(t.VehicleCapacity, 400);
    EXPECT_FLOAT_EQ(t.LoadTime, 2);
    EXPECT_FLOAT_EQ(t.ElecDemand, 0);
    EXPECT_TRUE(model().stored[Facility::H2T].TechDet);
}

// One column, two facilities: each changed facility is asked about.
TEST_F(TechDetH2Test, StoreAndReopenShowTheSameAndLeavingAsksForEachChangedFacility) {
    menu("mnuTDH2GP");
    typeIntoT("FGH2StoreDet", 1, "48");
    EXPECT_FALSE(model().stored[Facility::H2S].TechDet);
    EXPECT_TRUE(model().stored[Facility::Z2IZ].TechDet);
    typeIntoT("FGH2GDet", 3, "85");
    EXPECT_FALSE(model().stored[Facility::Z2IZ].TechDet);
    const std::string shownCapacity = tcell("FGH2StoreDet", 3);
    prompter->clear();
    prompter->queueAnswer(MsgAnswer::Yes);
    prompter->queueAnswer(MsgAnswer::Yes);
    menu("mnuTDH2S");
    ASSERT_GE(prompter->texts().size(), 3u);
    EXPECT_EQ(prompter->texts()[0], askText("Z2IZ"));
    EXPECT_EQ(prompter->texts()[1], askText("H2S"));
    EXPECT_TRUE(model().stored[Facility::Z2IZ].TechDet);
    EXPECT_TRUE(model().stored[Facility::H2S].TechDet);
    EXPECT_FLOAT_EQ(model().techH2S.StoragePeriod, 48);
    EXPECT_FLOAT_EQ(model().techZ2IZ.CapacityFactor, 85);
    // Reopened, the screen shows what was stored.
    EXPECT_EQ(tcell("FGH2StoreDet", 1), "48");
    EXPECT_EQ(tcell("FGH2StoreDet", 3), shownCapacity);
    EXPECT_EQ(tcell("FGH2GDet", 3), "85");
}

// A compressor's stages are chosen by its pressure as the case file carries
// it, so they and the power are the same on the screen, stored, after
// Proceed, in the file and read back, and so is the estimate. The case keeps
// the pressure as its 4-byte field holds it: 5.0000001 MPa is held as
// 5000000 Pa, 5.0000003 MPa as 5000000.5 Pa, which the file writes as
// "5000000" (7 digits), so both take the two stages of 5 MPa exactly;
// 0.50000003125 MPa is held as 500000.03125 Pa, filed "500000": one stage;
// 5.000001 MPa is filed as it is: three. The sample's plant unit makes
// 5E+07 kg a year: q = 5E+07 / 8760 / 3600 = 1.585489 kg/s.
// Storage, n stages to P: n x 290 x 4124 x 3.5 x q x ((P / 0.1 MPa)^(1/(3.5 n)) - 1) W,
//   cooling the power x 50 / 2.2 L/h: 5 MPa, 2 stages 9937.42 kWe, 225850.45 L/h;
//   5 MPa, 3 stages 8988.64 kWe, 204287.27 L/h; 0.5 MPa, 1 stage 3874.6 kWe,
//   88059.09 L/h.
// Pipeline without friction, so the inlet pressure is the delivery pressure:
//   n x q x 4124 x 293 x 3.5 x ((P / 0.1 MPa)^(1/(3.5 n)) - 1) W: 10040.22 kWe
//   (5 MPa, 2 stages), 9081.62 (3 stages), 3914.68 (0.5 MPa, 1 stage).
// The reported case at 5.0000003 MPa: the H2S debt cost 0.025914 a kg, read
// back and now live alike (three stages live gave 0.025708).
TEST_F(TechDetH2Test, APressureIsSizedAsItsFileCarriesItOnEveryRoad) {
    struct Row {
        const char* typed;
        float held;  // Pa
        const char* filed;
        const char* storagePower;
        const char* cooling;
        const char* pipelinePower;
        const char* inletShown;
        float h2sDebt;  // the reported figure, where there is one
    };
    const Row rows[] = {
        {"5.0000003", 5000000.5f, "5000000", "9937.42", "225850.45", "10040.22", "5", 0.025914f},
        {"0.50000003125", 500000.03125f, "500000", "3874.6", "88059.09", "3914.68", "0.5", 0},
        {"5.000001", 5000001.0f, "5000001", "8988.64", "204287.27", "9081.62", "5", 0},
        {"5.0000001", 5000000.0f, "5000000", "9937.42", "225850.45", "10040.22", "5", 0},
    };
    const std::vector<std::string> completed{"Nuclear Power Plant seamless completed", "Z2IZ seamless completed",
                                             "H2S seamless completed", "H2T seamless completed"};
    auto estimate = [&] {
        prompter->clear();
        find<QPushButton>(QStringLiteral("CmdQuickEst"))->click();
        settle();
        EXPECT_EQ(prompter->texts(), completed);
        return model().results;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        start(ShellSetup{});
        readCase("Sample_FourFacilities.cas");
        ASSERT_EQ(model().techH2S.StorageMethod, kCompressedGas);
        ASSERT_EQ(model().techH2S.ParamOption, 0);
        ASSERT_EQ(model().techH2T.TransportType, kPipeline);
        ASSERT_EQ(model().techH2T.ParamOption, 0);
        ASSERT_EQ(model().techZ2IZ.RatedAnnualProd, 5E+07f);

        menu("mnuTDH2S");
        typeIntoT("FGH2StoreDet", 2, QString::fromLatin1(row.typed));
        EXPECT_EQ(tcell("FGH2StoreDet", 4), row.storagePower);
        EXPECT_EQ(tcell("FGH2StoreDet", 5), row.cooling);
        press("CmdStore_TDH2S");
        reopen("mnuTDH2T");
        typeIntoT("FGPLDet", 3, QStringLiteral("0"));
        typeIntoT("FGPLDet", 5, QString::fromLatin1(row.typed));
        EXPECT_EQ(tcell("FGPLDet", 6), row.inletShown);
        EXPECT_EQ(tcell("FGPLDet", 7), row.pipelinePower);
        press("CmdStore_TDH2T");

        auto caseHolds = [&](const char* road, float pressure) {
            SCOPED_TRACE(road);
            const TechDetH2S& s = model().techH2S;
            const TechDetH2T& t = model().techH2T;
            EXPECT_EQ(s.CompPressure, pressure);
            EXPECT_EQ(s.CompPower, std::stof(row.storagePower));
            EXPECT_EQ(s.CoolWaterFlow, std::stof(row.cooling));
            EXPECT_EQ(t.DeliveryPressure, pressure);
            EXPECT_EQ(t.InletPressure, pressure);
            EXPECT_EQ(t.CompPower, std::stof(row.pipelinePower));
        };
        caseHolds("stored", row.held);
        press("CmdGoNext");
        ASSERT_NE(page(), nullptr);
        caseHolds("after Proceed", row.held);
        const RunResults live = estimate();
        if (row.h2sDebt > 0) {
            ASSERT_TRUE(live.H2CostH2S.Debt);
            EXPECT_NEAR(*live.H2CostH2S.Debt, row.h2sDebt, 5e-7f);
        }

        const std::string file = program.file("CaseFile/Pressure.cas");
        prompter->queuePath(file);
        find<QPushButton>(QStringLiteral("CmdStoreCase"))->click();
        settle();
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string filed = std::string(" ") + row.filed + " \r\n";
        EXPECT_NE(bytes.find("\r\n 24 \r\n" + filed), std::string::npos) << "storage period and pressure";
        EXPECT_NE(bytes.find("\r\n 0 \r\n 293 \r\n" + filed + filed + " " + row.pipelinePower + " \r\n"),
                  std::string::npos)
            << "friction, temperature, delivery and inlet pressure, power";

        start(ShellSetup{});
        readCase("Pressure.cas");
        caseHolds("read back", std::stof(row.filed));
        const RunResults readBack = estimate();
        EXPECT_EQ(valueOr0(readBack.H2CostH2S.Debt), valueOr0(live.H2CostH2S.Debt));
        EXPECT_EQ(valueOr0(readBack.H2CostH2T.Debt), valueOr0(live.H2CostH2T.Debt));
        EXPECT_TRUE(readBack == live) << "every result of the estimate";
        menu("mnuTDH2S");
        EXPECT_EQ(tcell("FGH2StoreDet", 4), row.storagePower);
        reopen("mnuTDH2T");
        EXPECT_EQ(tcell("FGPLDet", 7), row.pipelinePower);
    }
}

// Liquefaction chosen on the screen and carried through an estimate.
TEST_F(TechDetH2Test, LiquefactionChosenOnTheScreenReachesTheEstimate) {
    // A capital cost as typed: the main page recomputes a built-in one for
    // the new method when it shows the storage again.
    model()[Facility::H2S].cap.CapCostBuiltIn = 0;
    prompter->clear();
    find<QPushButton>(QStringLiteral("CmdQuickEst"))->click();
    settle();
    const float elecFromNPPBefore = storageElecFromNPP(model());
    const float costBefore = segment(model().results.H2CostH2S);
    const float capitalBefore = model()[Facility::H2S].cap.TotCapCost;
    ASSERT_GT(costBefore, 0);

    clickCell(Facility::H2S, 2, 2);  // an "Edit" cell of the storage's technical rows
    ASSERT_NE(screen(), nullptr);
    mousePress("OptH2StoreMethod_1");
    press("CmdStore_TDH2S");
    EXPECT_FLOAT_EQ(model()[Facility::H2S].cap.TotCapCost, capitalBefore);
    const TechDetH2S& s = model().techH2S;
    EXPECT_EQ(s.StorageMethod, kLiquefaction);
    EXPECT_GT(s.LiqPower, 0);
    EXPECT_FLOAT_EQ(s.ElecDemand, s.LiqPower / 1000);
    prompter->clear();
    press("CmdGoNext");
    ASSERT_NE(page(), nullptr);
    EXPECT_TRUE(find<QRadioButton>(QStringLiteral("OptH2StoreMethod_1"))->isChecked());
    prompter->clear();
    find<QPushButton>(QStringLiteral("CmdQuickEst"))->click();
    settle();
    EXPECT_EQ(prompter->texts(), (std::vector<std::string>{"Nuclear Power Plant seamless completed",
                                                           "Z2IZ seamless completed", "H2S seamless completed",
                                                           "H2T seamless completed"}));
    EXPECT_NE(storageElecFromNPP(model()), elecFromNPPBefore);
    EXPECT_NE(segment(model().results.H2CostH2S), costBefore);
    EXPECT_FLOAT_EQ(model()[Facility::H2S].cap.TotCapCost, capitalBefore)
        << "the capital cost follows only when its screen is stored";

    // A pipeline with liquid storage: no transport type shows selected.
    for (Facility f : kAllFacilities) model().stored[f].TechDet = true;
    menu("mnuTDH2T");
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(on(QStringLiteral("OptH2TTy_0"))->isHidden());
    EXPECT_FALSE(on<QRadioButton>(QStringLiteral("OptH2TTy_0"))->isChecked());
    EXPECT_FALSE(on<QRadioButton>(QStringLiteral("OptH2TTy_1"))->isChecked());
}

}  // namespace
}  // namespace ovix::test

namespace ovix::test {
namespace {

// A distance whose built-in pipeline equipment gives no cost is refused
// where it is typed, as on the main page: 3.4E+35 km, in the formula's
// words, once; the cell and the case keep the distance and the capital cost.
TEST_F(TechDetH2Test, ADistanceWhoseEquipmentGivesNoCostIsRefusedWhereItIsTyped) {
    const CapCostData& cap = model()[Facility::H2T].cap;
    ASSERT_EQ(model().techH2T.TransportType, kPipeline);
    ASSERT_EQ(cap.CapCostBuiltIn, 1);
    ASSERT_EQ(cap.CapCostOption, 0);
    menu("mnuTDH2T");
    const float distance = model().techH2T.Distance;
    const float capital = cap.TotCapCost;
    const std::string shown = tcell("FGPLDet", 1);
    prompter->clear();
    typeIntoT("FGPLDet", 1, "3.4e35");
    ASSERT_EQ(prompter->messages.size(), 1u) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(prompter->messages[0].text.substr(0, 70),
              "The parameters entered\rfor calculating capital cost of\rpipeline give n");
    EXPECT_EQ(tcell("FGPLDet", 1), shown);
    prompter->clear();
    press("CmdStore_TDH2T");
    EXPECT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    EXPECT_EQ(model().techH2T.Distance, distance);
    EXPECT_EQ(cap.TotCapCost, capital);
}

}  // namespace
}  // namespace ovix::test
