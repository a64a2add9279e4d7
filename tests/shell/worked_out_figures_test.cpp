// Figures the program works out from others, on the screens that show them:
// worked out from the decimals the figures stand for, a count of vehicles,
// a compressor's demand on the NPP and the charge for it come out as the
// user's arithmetic gives them, typed or read back from a case file.

#include <string>

#include "capital/ui/frm_cap_cost.h"
#include "common/scripted_prompter.h"
#include "files/case_file.h"
#include "om/ui/frm_om_cost.h"
#include "shell/detail_screen_fixture.h"
#include "technical/thermal_split.h"
#include "technical/ui/frm_tech_det.h"

namespace ovix::test {
namespace {

class WorkedOutFiguresTest : public DetailScreenTest {
protected:
    CellEditor& editor() {
        if (auto* s = dynamic_cast<FrmTechDetOVIX*>(screen())) return s->cellEditor();
        if (auto* s = dynamic_cast<FrmCapCost*>(screen())) return s->cellEditor();
        return dynamic_cast<FrmOMCost*>(screen())->cellEditor();
    }
    void typeInto(const char* gridName, int row, const char* text) {
        clickGrid(gridName, row, 1);
        commitIn(editor(), QString::fromLatin1(text));
    }
    void choose(const char* optionName) {
        auto* o = on<QRadioButton>(optionName);
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
        settle();
    }
    void tick(const char* boxName) {
        auto* box = on<QCheckBox>(boxName);
        if (!box->isChecked()) box->click();
        settle();
    }
    // Back to the main page, every screen's store question answered No.
    void mainPage() {
        prompter->queueAnswer(MsgAnswer::No);
        menu("mnuMainPage");
        prompter->clear();
    }
    // The energy-use panel of a hydrogen facility's O&M screen, its charges
    // worked out from unit rates.
    void openEnergyPanel(const char* menuEntry, const char* builtInOption) {
        menu(menuEntry);
        choose("OptOMC_0");
        tick("chkOMECost");
        press("cmdOMH2SParam");
        choose(builtInOption);
    }
    void readCaseFile(const std::string& file) {
        prompter->queuePath(file);
        click("cmdReadCase");
        ASSERT_NE(page(), nullptr);
        ASSERT_TRUE(prompter->messages.empty()) << ::testing::PrintToString(prompter->texts());
    }
};

// 8,760,000 kg a year carried 45 km each way in vehicles of 1000 kg at 100
// km/h with 0.1 h of loading: 8760 trips of 0.9 + 0.1 h, 8760 h, exactly a
// year. One vehicle of 100,000, three drivers (at 30,000, 90,000 a year),
// 788,400 km at 4 km a litre (197,100 litres at 1): on the screens as they
// are stored and after the case is written and read back. A loading of
// 0.1001 h makes 8760.876 h: two vehicles, six drivers.
TEST_F(WorkedOutFiguresTest, AYearOfDrivingIsOneVehicleAndThreeDrivers) {
    readSample();
    menu("mnuTDH2GP");
    typeInto("FGH2GDet", 1, "8760000");
    press("CmdStore_TDH2GP");
    menu("mnuTDH2T");
    choose("OptH2TTy_1");
    const char* vehicle[] = {"45", "1000", "100", "4", "0.1"};
    for (int r = 1; r <= 5; ++r) typeInto("FGVTDet", r, vehicle[r - 1]);
    press("CmdStore_TDH2T");
    ASSERT_EQ(model().techH2T.TransportType, kVehicle);

    menu("mnuCCH2T");
    tick("chkCapCostCal");
    choose("OptCapCost_0");
    press("cmdParam");
    typeInto("FGCCH2TParam", 1, "100000");
    EXPECT_EQ(grid("FGCCH2TC")->cellString(1, 0), "Capital cost of total vehicles");
    EXPECT_EQ(grid("FGCCH2TC")->cellString(1, 1), "100000");
    press("CmdStore_CapCost");

    openEnergyPanel("mnuOMCH2T", "OptECost_H2T_0");
    typeInto("FGOMH2TParam", 1, "30000");
    typeInto("FGOMH2TParam", 2, "1");
    EXPECT_EQ(grid("FGOMH2TC")->cellString(1, 1), "90000");
    EXPECT_EQ(grid("FGOMH2TC")->cellString(2, 1), "197100");
    press("CmdStore_OMCost");

    auto expectOneVehicle = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(model().transportEq.VehiclesCost, 100000.0f);
        EXPECT_EQ(model()[Facility::H2T].cap.TotCapCost, 100000.0f);
        EXPECT_EQ(model()[Facility::H2T].om.DriverWagesCost, 90000.0f);
        EXPECT_EQ(model()[Facility::H2T].om.VehicleFuelCost, 197100.0f);
    };
    mainPage();
    expectOneVehicle("stored");
    const std::string file = storeCase("Vehicles.cas");
    goBack();
    readCaseFile(file);
    expectOneVehicle("read back");
    menu("mnuCCH2T");
    press("cmdParam");
    EXPECT_EQ(grid("FGCCH2TC")->cellString(1, 1), "100000");
    mainPage();
    openEnergyPanel("mnuOMCH2T", "OptECost_H2T_0");
    EXPECT_EQ(grid("FGOMH2TC")->cellString(1, 1), "90000");
    mainPage();

    menu("mnuTDH2T");
    typeInto("FGVTDet", 5, "0.1001");
    press("CmdStore_TDH2T");
    mainPage();
    EXPECT_EQ(model().transportEq.VehiclesCost, 200000.0f);
    EXPECT_EQ(model()[Facility::H2T].om.DriverWagesCost, 180000.0f);
}

// The NPP's 300.4003 MWe against a co-located plant of 3 x 100.1 MWe and a
// storage compressor of 100.3 kW: covered exactly, so the storage buys no
// electricity and its panel hides the row; 100.4 kW buys 0.0001 MW for a
// year, 876 kWh at 0.06. The transport's compressor of 1000.4 kW against
// 11.0004 MWe less a plant of 10 MWe alike; 1000.5 kW buys 876 kWh.
TEST_F(WorkedOutFiguresTest, AnExactCoverOfACompressorIsNotCharged) {
    struct C {
        const char* what;
        float supply;
        int plantUnits;
        float plantElec, storageKw, transportKw;
        Facility charged;
        double charge;
    } cases[] = {
        {"storage covered", 300.4003f, 3, 100.1f, 100.3f, 0, Facility::H2S, 0},
        {"storage short by 0.1 kW", 300.4003f, 3, 100.1f, 100.4f, 0, Facility::H2S, 876 * 0.06},
        {"transport covered", 11.0004f, 1, 10, 0, 1000.4f, Facility::H2T, 0},
        {"transport short by 0.1 kW", 11.0004f, 1, 10, 0, 1000.5f, Facility::H2T, 876 * 0.06},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = program.file("Cover.cas");
        {
            ScriptedPrompter quiet;
            CaseModel m;
            ASSERT_TRUE(ReadCaseFile(std::string(OVIX_SOURCE_DIR) + "/data/CaseFile/Sample_FourFacilities.cas", m,
                                     quiet)
                            .ok);
            TechDetNPP& n = m.techNPP;
            n.Units = 1;
            n.MaxElecGen = c.supply;
            SplitReactorThermalPower(n.ThermalPower, n.HeatForH2, n.MaxElecGen, n.ThermalEff, quiet);
            m.techZ2IZ.Location = kCoLocated;
            m.techZ2IZ.Units = c.plantUnits;
            m.techZ2IZ.ProcessElec = c.plantElec;
            m.techZ2IZ.AddElec = 0;
            m.techH2S.ParamOption = 1;  // the compressor's power as typed
            m.techH2S.CompPower = c.storageKw;
            m.techH2T.ParamOption = 1;
            m.techH2T.CompPower = c.transportKw;
            ASSERT_TRUE(WriteCaseFile(file, m, quiet));
        }
        readCaseFile(file);
        ASSERT_EQ(model().techNPP.MaxElecGen, c.supply);
        const bool storage = c.charged == Facility::H2S;
        const OMCostData& om = model()[c.charged].om;
        const float charge = storage ? om.ElecCharge : om.PumpElecCharge;
        if (c.charge == 0)
            EXPECT_EQ(charge, 0.0f);
        else
            EXPECT_NEAR(charge, c.charge, 1e-5 * c.charge);

        openEnergyPanel(storage ? "mnuOMCH2S" : "mnuOMCH2T", storage ? "OptECost_H2S_0" : "OptECost_H2T_0");
        CellGrid* charges = grid(storage ? "FGOMH2SC" : "FGOMH2TC");
        const int row = storage ? 2 : 1;
        if (storage) {
            EXPECT_EQ(charges->rowHeightTw(row) == 0, c.charge == 0) << "the storage's electricity row";
        }
        EXPECT_EQ(charges->cellString(row, 1), c.charge == 0 ? "0" : "52.56");
        mainPage();
        goBack();
    }
}

}  // namespace
}  // namespace ovix::test
