// The main page's grids of the hydrogen facilities: the Z2IZ with its
// location, the storage by method, the transport by type, and the
// recalculations that the facility options and the hydrogen output start.

#include "main_page_fixture.h"

namespace ovix::test {
namespace {

// Tests open a new case, tick the facilities they need and put the model into a chosen state,
// partly by writing its fields directly. FillGridValues carries the model into a facility's grid,
// and StoreMainPageFacility or StoreMainPageData carries the page back, so a field written
// directly appears in the grid only after a refill. Clicks on options and Enter in a cell act on
// the model at once, without a store call. The scripted prompter collects the messages meanwhile,
// so tests that count them clear it just before the click in question.
constexpr const char* kLiquidWarning =
    "         ----- WARNING------\rSelected storage type is 'liquid storage'.\r"
    "Transportation methos is 'pipeline transportation'.";

class MainPageH2Test : public MainPageTest {
protected:
    // The button is looked up by the name arrayName builds from the base and the index; an unknown
    // name is reported by find, which then returns null.
    QRadioButton* option(const char* base, int i) { return find<QRadioButton>(arrayName(QString::fromLatin1(base), i)); }
    // Whole texts are compared, so spacing and each \r must match. Messages add up until
    // prompter->clear(), hence a count covers everything since the last clear.
    int count(const std::string& text) const {
        int n = 0;
        for (const std::string& t : prompter->texts()) n += t == text ? 1 : 0;
        return n;
    }
};

TEST_F(MainPageH2Test, APlantWithoutAnNppStandsAwayFromIt) {
    newCase();
    // Co-located is set while no NPP is ticked, a state the page has to correct when it fills the
    // grid.
    model().techZ2IZ.Location = kCoLocated;
    tick(Facility::Z2IZ);
    page()->FillGridValues(Facility::Z2IZ);
    EXPECT_TRUE(option("OptZ2IZLoc", 1)->isChecked());
    EXPECT_EQ(model().techZ2IZ.Location, kAwayFromNPP);
    // This must be checked before StoreMainPageData, which sets the mark again.
    EXPECT_FALSE(model().stored[Facility::Z2IZ].TechDet) << "choosing the location marks the details not stored";
    page()->StoreMainPageData();
    EXPECT_EQ(model().techZ2IZ.Location, kAwayFromNPP);
    EXPECT_EQ(model().techH2S.Location, kAwayFromNPP) << "the storage stands where the plant stands";
    EXPECT_TRUE(model().stored[Facility::Z2IZ].TechDet);

    tick(Facility::NPP);
    // With the NPP ticked the option can be chosen, and the click alone moves both plant and
    // storage; no store follows.
    option("OptZ2IZLoc", 0)->click();
    EXPECT_EQ(model().techZ2IZ.Location, kCoLocated);
    EXPECT_EQ(model().techH2S.Location, kCoLocated);
}

TEST_F(MainPageH2Test, StorageAndTransportAreSizedFromTheHydrogenOutputAsItStands) {
    newCase();
    for (Facility f : {Facility::Z2IZ, Facility::H2S, Facility::H2T}) tick(f);
    model().techZ2IZ.RatedAnnualProd = 1e7f;
    page()->FillGridValues(Facility::Z2IZ);
    // Neither sizing can yield a negative value, so -1 still standing afterwards would show that
    // the recalculation did not run.
    model().techH2S.StorageCapacity = -1;  // left behind by an earlier output
    model().techH2T.InletPressure = -1;

    // A built-in sizing follows the output on every entry, an unchanged one
    // too: 168 h of 1E+07 kg a year is 168 x 1E+07 / 8760 = 191780.82 kg.
    clickCell(Facility::Z2IZ, 1, 1);
    // Enter accepts the text the editor opened with, so the output stays 1E+07 and only the entry
    // itself can start the sizing.
    QTest::keyClick(page()->cellEditor().textBox(), Qt::Key_Return);
    EXPECT_FLOAT_EQ(model().techH2S.StorageCapacity, 191780.82f);
    const float inlet = model().techH2T.InletPressure;
    EXPECT_GT(inlet, 0);

    typeIntoCell(Facility::Z2IZ, 1, "2E+07");
    EXPECT_EQ(cell(Facility::Z2IZ, 1), "2E+07") << "its 7-digit text to 2 decimals, as the row is filled";
    EXPECT_EQ(model().techZ2IZ.RatedAnnualProd, 2e7f);
    EXPECT_FLOAT_EQ(model().techH2S.StorageCapacity, 383561.64f);  // 168 x 2E+07 / 8760
    EXPECT_GT(model().techH2T.InletPressure, inlet) << "more gas needs more pressure at the inlet";
}

TEST_F(MainPageH2Test, StorageCaptionsFollowTheStorageMethod) {
    newCase();
    tick(Facility::Z2IZ);
    tick(Facility::H2S);
    // Only the captions of rows 2, 3 and 5 depend on the method; row 4 is checked against one
    // fixed text.
    struct Case {
        int method;
        const char* row2;
        const char* row3;
        const char* row5;
    };
    const Case cases[] = {
        {kCompressedGas, "Compressor cooling water (Lit/hr) ", "Electricity requirement (KWe)",
         "Compressor operating cost (USD)"},
        {kLiquefaction, "Liquefier cooling water (Lit/hr) ", "Electricity requirement (KWe)",
         "Liquefier operating cost (USD)"},
        {kMetalHydrides, "Heating requirement (KWth)", "Hydride cooling water (Lit/hr)", "Energy usage cost (USD)"},
    };
    for (const Case& c : cases) {
        option("OptH2StoreMethod", c.method)->click();
        EXPECT_EQ(model().techH2S.StorageMethod, c.method);
        const CellGrid* g = grid(Facility::H2S);
        EXPECT_EQ(g->cellString(2, 0), c.row2) << c.method;
        EXPECT_EQ(g->cellString(3, 0), c.row3) << c.method;
        EXPECT_EQ(g->cellString(5, 0), c.row5) << c.method;
        EXPECT_EQ(g->cellString(4, 0), "Overnight Capital cost (USD)");
    }
    // Metal hydrides show the heating power and the cooling water.
    model().techH2S.HydrideHeatPower = 512;
    model().techH2S.CoolWaterFlow = 17900;
    model().techH2S.ParamOption = 1;
    page()->FillGridValues(Facility::H2S);
    // Row 2 holds the heating power here and row 3 the water, whereas the other two methods have
    // cooling water in row 2 and electricity in row 3. 512 shows as 5.12E+2.
    EXPECT_EQ(cell(Facility::H2S, 2), "5.12E+2");
    EXPECT_EQ(cell(Facility::H2S, 3), "1.79E+4");
}

TEST_F(MainPageH2Test, BuiltInStorageParametersLockTheFirstThreeRows) {
    newCase();
    tick(Facility::Z2IZ);
    tick(Facility::H2S);
    for (int option : {0, 1}) {
        model().techH2S.ParamOption = option;
        page()->FillGridValues(Facility::H2S);
        for (int row = 1; row <= 3; ++row) {
            // An editor left open by the row before would make isOpen() true for a locked row, so
            // it is closed before each click.
            page()->cellEditor().cancel();
            clickCell(Facility::H2S, row, 1);
            EXPECT_EQ(page()->cellEditor().isOpen(), option == 1) << "option " << option << " row " << row;
            EXPECT_EQ(grid(Facility::H2S)->cellBackColor(row, 1),
                      option == 1 ? QColor(255, 255, 255) : CellGrid::buttonFaceColor());
        }
    }
    // A capacity typed in is kept as typed; one shown rounded keeps its value.
    typeIntoCell(Facility::H2S, 1, "17900");
    // The loop ended with option 1, which is why row 1 accepts typing here.
    EXPECT_EQ(model().techH2S.StorageCapacity, 17900);
    // 17890.5 is shown as 1.79E+4, which reads back as 17900. Storing an untouched cell must
    // therefore keep the model's value instead of parsing the text.
    model().techH2S.StorageCapacity = 17890.5f;
    page()->FillGridValues(Facility::H2S);
    EXPECT_EQ(cell(Facility::H2S, 1), "1.79E+4");
    page()->StoreMainPageFacility(Facility::H2S);
    EXPECT_EQ(model().techH2S.StorageCapacity, 17890.5f);
}

TEST_F(MainPageH2Test, TheEnergyCaptionOfTheTransportFollowsItsType) {
    newCase();
    EXPECT_EQ(grid(Facility::H2T)->cellString(3, 0), "Electricity charges  (USD/MWe)") << "no type chosen yet";
    tick(Facility::Z2IZ);
    tick(Facility::H2T);
    EXPECT_TRUE(option("OptH2TTy", 0)->isChecked());
    EXPECT_EQ(grid(Facility::H2T)->cellString(3, 0), "Electricity charges  (USD)");
    option("OptH2TTy", 1)->click();
    EXPECT_EQ(grid(Facility::H2T)->cellString(3, 0), "Fuel cost & driver's pay (USD)");
}

// The pipeline of the worked example: 250 mm, 1E+7 kg a year, 293 K, 200 km,
// friction 0.01, 5000 kPa delivered: about 5000316 Pa at the inlet and
// 1816.36 kWe of compression.
TEST_F(MainPageH2Test, APipelineWithBuiltInParametersGetsItsInletPressureAndPowerAtTheStore) {
    newCase();
    tick(Facility::Z2IZ);
    tick(Facility::H2T);
    // Only the yearly output is set; the 200 km come from the new case, as the cell check below
    // confirms.
    model().techZ2IZ.RatedAnnualProd = 1e7f;
    page()->FillGridValues(Facility::H2T);
    EXPECT_EQ(cell(Facility::H2T, 1), "200");
    page()->StoreMainPageFacility(Facility::H2T);
    EXPECT_NEAR(model().techH2T.InletPressure, 5000316, 2);
    EXPECT_NEAR(model().techH2T.CompPower, 1816.36, 0.005);
    // The demand is the compression power divided by 1000: 1816.36 kWe gives 1.81636.
    EXPECT_NEAR(model().techH2T.ElecDemand, 1.81636, 1e-5);
    EXPECT_TRUE(model().stored[Facility::H2T].TechDet);
}

TEST_F(MainPageH2Test, ADistanceShownInKilometresKeepsItsMetres) {
    newCase();
    tick(Facility::Z2IZ);
    tick(Facility::H2T);
    // 123456 m is 123.456 km and shows as 123.46; parsed back, that text would give 123460 m.
    model().techH2T.Distance = 123456;
    page()->FillGridValues(Facility::H2T);
    EXPECT_EQ(cell(Facility::H2T, 1), "123.46");
    page()->StoreMainPageFacility(Facility::H2T);
    EXPECT_EQ(model().techH2T.Distance, 123456);
}

TEST_F(MainPageH2Test, LiquidStorageWithPipelineTransportIsWarnedAboutOnce) {
    newCase();
    for (Facility f : {Facility::Z2IZ, Facility::H2S, Facility::H2T}) tick(f);
    // The single warning depends on this starting state, so the test stops here if a new case
    // begins otherwise.
    ASSERT_EQ(model()[Facility::H2S].cap.CapCostBuiltIn, 1) << "a new storage's capital cost is built up";
    ASSERT_EQ(model().techH2T.TransportType, kPipeline);
    prompter->clear();
    option("OptH2StoreMethod", kLiquefaction)->click();
    EXPECT_EQ(count(kLiquidWarning), 1);
    const std::vector<std::string> texts = prompter->texts();
    // Position in texts() serves as the index into messages, which gives access to the icon and
    // title of the same message.
    const auto at = std::find(texts.begin(), texts.end(), kLiquidWarning) - texts.begin();
    const RecordedMessage& m = prompter->messages[static_cast<std::size_t>(at)];
    EXPECT_EQ(m.icon, MsgIcon::Warning);
    EXPECT_EQ(m.title, "OVIX");

    // Back to the pipeline while the storage is liquid: the same warning.
    option("OptH2TTy", kVehicle)->click();
    prompter->clear();
    // The pipeline must be left first for this click to be a change of type; the clear above drops
    // whatever the switch to vehicles brought.
    option("OptH2TTy", kPipeline)->click();
    EXPECT_EQ(count(kLiquidWarning), 1);
}

TEST_F(MainPageH2Test, VehiclesWithoutTheirOwnBuiltInCostsStartFromNothing) {
    newCase();
    tick(Facility::Z2IZ);
    tick(Facility::H2T);
    // References into the model, so the checks after each click read the current values.
    CapCostData& cap = model()[Facility::H2T].cap;
    OMCostData& om = model()[Facility::H2T].om;
    ASSERT_EQ(cap.CapCostBuiltInVehicle, 0);
    ASSERT_EQ(om.OMEnergyCalcVehicle, 0);
    // Non-zero amounts are planted so that their reset to 0 by the click can be seen.
    cap.TotCapCost = 5e6f;
    om.OMEnergyCost = 3e4f;
    option("OptH2TTy", kVehicle)->click();
    EXPECT_EQ(model().techH2T.TransportType, kVehicle);
    EXPECT_EQ(cap.CapCostBuiltIn, 0);
    EXPECT_EQ(cap.TotCapCost, 0);
    EXPECT_EQ(om.OMEnergyCalc, 0);
    EXPECT_EQ(om.OMEnergyCost, 0);
    EXPECT_EQ(cell(Facility::H2T, 2), "0.00E+0");

    // Back to the pipeline: its own built-in choices return.
    option("OptH2TTy", kPipeline)->click();
    // Compared with the pipeline's own flags rather than fixed numbers, so the check holds
    // whichever defaults a new case has.
    EXPECT_EQ(cap.CapCostBuiltIn, cap.CapCostBuiltInPipe);
    EXPECT_EQ(om.OMEnergyCalc, om.OMEnergyCalcPipe);
}

TEST_F(MainPageH2Test, YearWiseOptionsShowTheirMarkersInTheHydrogenGrids) {
    newCase();
    for (Facility f : {Facility::Z2IZ, Facility::H2S, Facility::H2T}) tick(f);
    for (Facility f : {Facility::Z2IZ, Facility::H2S, Facility::H2T}) {
        model()[f].om.OMOption = 1;
        model()[f].om.OMEnergyCalc = 1;
        model()[f].decom.DecomOption = 1;
        page()->FillGridValues(f);
    }
    // The same three costs sit in different rows of each grid, for example 6, 7 and 8 for the Z2IZ
    // but 3, 4 and 5 for the transport.
    struct Case {
        Facility f;
        int energyRow, omRow, decomRow;
    };
    for (const Case& c : {Case{Facility::Z2IZ, 6, 7, 8}, Case{Facility::H2S, 5, 6, 7}, Case{Facility::H2T, 3, 4, 5}}) {
        EXPECT_EQ(cell(c.f, c.energyRow), "Add.Inp.") << tag(c.f);
        EXPECT_EQ(cell(c.f, c.omRow), "Add.Inp.") << tag(c.f);
        // The decommissioning marker has no final dot, unlike the other two.
        EXPECT_EQ(cell(c.f, c.decomRow), "Add.Inp") << tag(c.f);
    }
    // A year-wise decommissioning is not captured from the grid.
    model()[Facility::H2T].decom.DecomSpCost = 0.02f;
    // Cleared beforehand, so a capture from the marker cell would show up as a mark set to true.
    model().stored[Facility::H2T].DecomCost = false;
    page()->StoreMainPageFacility(Facility::H2T);
    EXPECT_FLOAT_EQ(model()[Facility::H2T].decom.DecomSpCost, 0.02f);
    EXPECT_FALSE(model().stored[Facility::H2T].DecomCost);
}

}  // namespace
}  // namespace ovix::test
