// What the main page does when it is shown: the first new case of a run,
// the way back from a detail screen, a case read from its file, and what it
// leaves behind when it closes.

#include <filesystem>

#include "main_page_fixture.h"
#include "files/case_file.h"
#include "platform/file_system.h"

namespace ovix::test {
namespace {

using MainPageActivationTest = MainPageTest;

void markEverythingStored(CaseModel& m) {
    for (Facility f : kAllFacilities) {
        FacilityStoredFlags& g = m.stored[f];
        g.TechDet = g.TimeSch = g.CapCost = g.CostGen = g.ConsumCost = g.OMCost = g.DecomCost = true;
    }
    m.stored.FuelCostFE = m.stored.FuelCostBE = m.stored.BPCostZ2IZ = true;
    m.stored.CostGen = m.stored.Chronology = true;
}

TEST_F(MainPageActivationTest, FirstNewCaseClearsTheFlagsButFiveAndAppliesTheDefaults) {
    markEverythingStored(model());
    model().techNPP.ThermalPower = 1234;
    model().techH2T.Distance = 1;
    newCase();

    for (Facility f : kAllFacilities) {
        const FacilityStoredFlags& g = model().stored[f];
        EXPECT_FALSE(g.TechDet || g.TimeSch || g.CapCost || g.OMCost || g.DecomCost) << tag(f);
        EXPECT_TRUE(g.ConsumCost) << tag(f) << ": consumables count as stored";
        EXPECT_FALSE(g.CostGen) << tag(f) << ": nothing of the case before is kept";
    }
    EXPECT_FALSE(model().stored.FuelCostFE);
    EXPECT_FALSE(model().stored.FuelCostBE);
    EXPECT_TRUE(model().stored.BPCostZ2IZ);
    // No default files in this program folder: the case-wide groups are
    // those of a new case, not the flags an earlier case left.
    EXPECT_FALSE(model().stored.CostGen);
    EXPECT_FALSE(model().stored.Chronology);
    // The built-in defaults of a new case (200 km of pipeline).
    EXPECT_EQ(model().techNPP.ThermalPower, 0);
    EXPECT_EQ(model().techH2T.Distance, 200000);
    EXPECT_EQ(state().HelpContextId, 3);
    // The grids are laid out but keep their values empty.
    EXPECT_EQ(grid(Facility::NPP)->cellString(1, 0), "Thermal rating (MWth/unit)");
    EXPECT_EQ(cell(Facility::NPP, 1), "");
    for (Facility f : kAllFacilities) EXPECT_FALSE(page()->cellEditor().isOpen()) << tag(f);
    EXPECT_FALSE(find("chkDBUtil_NPP")->isHidden());
}

TEST_F(MainPageActivationTest, BackFromADetailScreenAppliesNoDefaultsAndFillsTheGrids) {
    newCase();
    tick(Facility::NPP);
    typeIntoCell(Facility::NPP, 1, "3000");
    ASSERT_EQ(model().techNPP.ThermalPower, 3000);

    clickCell(Facility::NPP, 1, 2);  // "Edit": to the technical details
    EXPECT_EQ(currentForm(), "frmTechDetOVIX");
    EXPECT_EQ(state().CurFacility, FacilityCode::NPP);
    EXPECT_EQ(state().CurFacilityTag, "NPP");
    model().stored[Facility::NPP].TechDet = true;  // nothing to ask when leaving the stand-in
    menu("mnuMainPage");

    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(model().techNPP.ThermalPower, 3000);
    EXPECT_TRUE(facilityBox(Facility::NPP)->isChecked());
    EXPECT_FALSE(find("FrameDetails_0")->isHidden());
    EXPECT_EQ(cell(Facility::NPP, 1), "3000");
    EXPECT_EQ(state().HelpContextId, 3);
}

TEST_F(MainPageActivationTest, AReadCaseHidesTheLibraryBoxesFillsTheGridsAndUsesItsHelp) {
    auto stored = std::make_unique<CaseModel>();
    stored->FacilitySelected[0] = 1;
    stored->techNPP.ThermalPower = 2500;
    stored->techNPP.Units = 2;
    const std::string path = program.file("CaseFile/one.cas");
    std::filesystem::create_directories(program.file("CaseFile"));
    ScriptedPrompter p;
    ASSERT_TRUE(WriteCaseFile(path, *stored, p));

    prompter->queuePath(path);
    click("cmdReadCase");
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(state().HelpContextId, 4);
    for (const char* box : {"chkDBUtil_NPP", "chkDBUtil_Z2IZ", "chkDBUtil_H2S", "chkDBUtil_H2T"})
        EXPECT_TRUE(find(box)->isHidden()) << box;
    EXPECT_TRUE(facilityBox(Facility::NPP)->isChecked());
    EXPECT_EQ(cell(Facility::NPP, 1), "2500");
    EXPECT_EQ(cell(Facility::NPP, 4), "2");
}

TEST_F(MainPageActivationTest, ClosingThePageCreatesTheFolderOfATypedLibraryName) {
    newCase();
    tick(Facility::NPP);
    tick(Facility::Z2IZ);
    find<QCheckBox>("chkDBUtil_Z2IZ")->click();
    find<QRadioButton>("OptDb_Z2IZ_1")->click();
    typeInto("TxtZ2IZNew", "MyPlant");
    EXPECT_EQ(state().libName(Facility::Z2IZ), "MyPlant");
    const std::string folder = program.path() + "/DataBase/Z2IZ/MyPlant";
    EXPECT_FALSE(fs::folderExists(folder));
    menu("mnuTS");
    EXPECT_TRUE(fs::folderExists(folder));
    EXPECT_TRUE(fs::folderExists(program.path() + "/DataBase/NPP")) << "with no name, the kind's folder";
}

}  // namespace
}  // namespace ovix::test
