// The main page's facility selection and library panel: which facilities
// may be chosen, the three states of a panel, loading an entry from the
// library and writing a facility into it.

#include <filesystem>

#include "main_page_fixture.h"
#include "files/library.h"
#include "platform/file_system.h"

namespace ovix::test {
namespace {

// Drives the page's widgets as a user would and checks the result in up to three places: the
// widgets, the values behind model() and state(), and the files on disk. Each test starts with
// newCase() and ticks a facility before touching its library panel. Most then call useLibrary(),
// whose second argument picks the panel's mode: 0 to choose from the list, 1 to type a new name.
// The prompter stands in for message boxes, recording each one and giving the answers queued
// beforehand, so answers must be queued before the click that asks.
class MainPageLibraryTest : public MainPageTest {
protected:
    void SetUp() override {
        MainPageTest::SetUp();
        // Runs after the base SetUp and before each test body, so entries such as PWR1000 and HTSE
        // are there to be listed.
        copyShippedLibrary();
    }
    // Only builds the path and creates nothing: ("NPP", "Small") gives DataBase/NPP/Small under
    // the program folder.
    std::string entryFolder(const char* kind, const char* name) const {
        return program.path() + "/DataBase/" + kind + "/" + name;
    }
};

TEST_F(MainPageLibraryTest, StorageAndTransportGoWithHydrogenGeneration) {
    newCase();
    for (Facility f : kAllFacilities) tick(f);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(model().FacilitySelected[k], 1) << k;
    EXPECT_FALSE(find(arrayName("FrameDetails", 3))->isHidden());

    // Only Z2IZ is unticked; the loop below expects H2S and H2T to be cleared and their frames
    // hidden along with it.
    tick(Facility::Z2IZ, false);
    for (Facility f : {Facility::Z2IZ, Facility::H2S, Facility::H2T}) {
        EXPECT_EQ(model().FacilitySelected[selectionIndex(f)], 0) << tag(f);
        EXPECT_TRUE(find(arrayName("FrameDetails", selectionIndex(f)))->isHidden()) << tag(f);
    }
    EXPECT_FALSE(facilityBox(Facility::H2S)->isChecked());
    EXPECT_FALSE(facilityBox(Facility::H2S)->isEnabled());
    EXPECT_FALSE(facilityBox(Facility::H2T)->isEnabled());
    // The cascade must stop at the three facilities above; the selection at index 0 stays.
    EXPECT_EQ(model().FacilitySelected[0], 1);
}

TEST_F(MainPageLibraryTest, ThePanelIsOffReadingOrCreating) {
    newCase();
    tick(Facility::NPP);
    // isHidden() reports a widget's own hidden state, not that of its parents, so each frame is
    // judged by itself.
    auto visible = [this](const char* name) { return !find(QString::fromLatin1(name))->isHidden(); };
    EXPECT_FALSE(visible("OptDb_NPP_0"));
    find<QCheckBox>("chkDBUtil_NPP")->click();
    EXPECT_TRUE(visible("OptDb_NPP_0") && visible("OptDb_NPP_1"));
    // With the library on but neither option chosen yet, there is nothing to list, name or update.
    EXPECT_FALSE(visible("FrameNPPList") || visible("FrameNPPNew") || visible("CmdUPNPP"));
    EXPECT_EQ(state().UseLib[0], 1);

    find<QRadioButton>("OptDb_NPP_0")->click();
    EXPECT_TRUE(visible("FrameNPPList") && visible("CmdUPNPP"));
    EXPECT_FALSE(visible("FrameNPPNew"));
    EXPECT_EQ(find<QListWidget>("LstNPPList")->count(), 1) << "the shipped PWR1000";

    find<QRadioButton>("OptDb_NPP_1")->click();
    EXPECT_TRUE(visible("FrameNPPNew") && visible("CmdUPNPP"));
    EXPECT_FALSE(visible("FrameNPPList"));
    EXPECT_EQ(state().LibMode[0], 1);

    find<QCheckBox>("chkDBUtil_NPP")->click();
    // Create mode was the last one chosen, so this also shows that switching the library off hides
    // the parts of the chosen mode.
    for (const char* name : {"OptDb_NPP_0", "OptDb_NPP_1", "FrameNPPList", "FrameNPPNew", "CmdUPNPP"})
        EXPECT_FALSE(visible(name)) << name;
    EXPECT_EQ(state().UseLib[0], 0);
}

TEST_F(MainPageLibraryTest, AListClickLoadsTheEntryIntoTheGridAndTheCurrentEntryNothing) {
    newCase();
    tick(Facility::NPP);
    useLibrary("NPP", 0);
    clickEntry("LstNPPList", "PWR1000");
    // PWR1000_TDNPP.dbf: one unit of 3000 MWth giving 150 MWth to hydrogen.
    EXPECT_EQ(state().libName(Facility::NPP), "PWR1000");
    EXPECT_EQ(cell(Facility::NPP, 1), "3000");
    EXPECT_EQ(cell(Facility::NPP, 2), "150");
    EXPECT_EQ(cell(Facility::NPP, 4), "1");
    EXPECT_TRUE(model().stored[Facility::NPP].TechDet) << "read completely";

    // Written straight into the model as a marker: a second read of the entry would bring back
    // 3000.
    model().techNPP.ThermalPower = 1;
    clickEntry("LstNPPList", "PWR1000");
    EXPECT_EQ(model().techNPP.ThermalPower, 1) << "the current entry is not read again";
}

TEST_F(MainPageLibraryTest, AnUpdateAsksOncePerExistingFileAndNoLeavesThemAsTheyWere) {
    newCase();
    tick(Facility::NPP);
    useLibrary("NPP", 0);
    clickEntry("LstNPPList", "PWR1000");
    const std::string folder = entryFolder("NPP", "PWR1000");
    std::vector<std::pair<std::string, std::string>> before;
    for (const std::string& file : fs::listFiles(folder)) before.emplace_back(file, readBytes(folder + "/" + file));
    // Ties the count to the seven answers queued below, one for each file.
    ASSERT_EQ(before.size(), 7u);

    // Makes the grid differ from the stored 3000, so a file written despite the No would show up
    // in the byte comparison.
    typeIntoCell(Facility::NPP, 1, "2900");
    prompter->clear();
    for (int i = 0; i < 7; ++i) prompter->queueAnswer(MsgAnswer::No);
    find<QPushButton>("CmdUPNPP")->click();
    ASSERT_EQ(prompter->messages.size(), 7u);
    for (const RecordedMessage& m : prompter->messages) {
        EXPECT_EQ(m.buttons, MsgButtons::YesNo);
        EXPECT_EQ(m.icon, MsgIcon::Warning);
        EXPECT_EQ(m.title, "OVIX");
        EXPECT_NE(m.text.find("Database already exist."), std::string::npos);
    }
    for (const auto& [file, bytes] : before) EXPECT_EQ(readBytes(folder + "/" + file), bytes) << file;
}

TEST_F(MainPageLibraryTest, ANewEntryIsWrittenUnderTheTypedName) {
    newCase();
    tick(Facility::NPP);
    useLibrary("NPP", 1);
    typeInto("TxtNPPNew", "Small");
    typeIntoCell(Facility::NPP, 1, "600");
    find<QPushButton>("CmdUPNPP")->click();
    // The folder is new, so there is no existing file to ask about.
    EXPECT_TRUE(prompter->messages.empty());
    EXPECT_TRUE(fs::fileExists(entryFolder("NPP", "Small") + "/Small_TDNPP.dbf"));
    EXPECT_EQ(fs::listFiles(entryFolder("NPP", "Small")).size(), 7u);
}

// A typed name must be one folder inside the kind's library folder; a
// refused one gives way to the name the box held before, none at first.
TEST_F(MainPageLibraryTest, ATypedNameThatLeavesTheLibraryIsRefused) {
    newCase();
    tick(Facility::NPP);
    useLibrary("NPP", 1);
    // The first pass has no name to fall back on; the second commits "Small" with Return, and each
    // refusal must then restore it.
    for (const char* before : {"", "Small"}) {
        if (*before) {
            typeInto("TxtNPPNew", before);
            QTest::keyClick(find<QLineEdit>("TxtNPPNew"), Qt::Key_Return);
        }
        // Covers climbing out by one or two levels, a nested folder, a bare parent and a comma.
        for (const char* name : {"../../evil", "../evil", "a/b", "..", "x,y"}) {
            prompter->clear();
            typeInto("TxtNPPNew", name);
            QTest::keyClick(find<QLineEdit>("TxtNPPNew"), Qt::Key_Return);
            ASSERT_EQ(prompter->messages.size(), 1u) << name;
            EXPECT_EQ(prompter->messages[0].title, "Invalid name") << name;
            EXPECT_EQ(find<QLineEdit>("TxtNPPNew")->text(), before) << name;
            EXPECT_EQ(state().libName(Facility::NPP), before) << name;
        }
        // Only while no name is held: the update must answer with one message.
        if (!*before) {
            prompter->clear();
            find<QPushButton>("CmdUPNPP")->click();
            EXPECT_EQ(prompter->messages.size(), 1u) << "no name, nothing written";
        }
    }
    prompter->clear();
    // The last name typed was the refused "x,y", yet the update goes to "Small".
    find<QPushButton>("CmdUPNPP")->click();
    EXPECT_TRUE(fs::folderExists(entryFolder("NPP", "Small"))) << "written under the name kept";
    // From DataBase/NPP, "../evil" would land here and "../../evil" in the program folder checked
    // next.
    EXPECT_FALSE(fs::folderExists(program.path() + "/DataBase/evil"));
    EXPECT_FALSE(fs::folderExists(program.path() + "/evil"));
}

TEST_F(MainPageLibraryTest, LoadingAGenerationPlantSizesTheStorageAndTransportAgain) {
    newCase();
    // Z2IZ comes first because the H2S and H2T boxes are disabled while it is off.
    for (Facility f : {Facility::Z2IZ, Facility::H2S, Facility::H2T}) tick(f);
    model().techH2S.StorageCapacity = -1;  // sentinels: set again only by a recalculation
    model().techH2T.InletPressure = -1;
    useLibrary("Z2IZ", 0);
    clickEntry("LstZ2IZList", "HTSE");
    EXPECT_EQ(state().libName(Facility::Z2IZ), "HTSE");
    // HTSE_TDH2GP.dbf: two units of 5E+07 kg a year taking 50 MWth and 250 MWe.
    EXPECT_EQ(model().techZ2IZ.RatedAnnualProd, 5e7f);
    EXPECT_EQ(cell(Facility::Z2IZ, 2), "50");
    EXPECT_EQ(cell(Facility::Z2IZ, 3), "250");
    EXPECT_EQ(cell(Facility::Z2IZ, 4), "2");
    EXPECT_GT(model().techH2S.StorageCapacity, 0);
    EXPECT_GT(model().techH2T.InletPressure, 0);
}

TEST_F(MainPageLibraryTest, ReturningToAPageInReadModeSelectsTheCurrentEntry) {
    newCase();
    tick(Facility::NPP);
    useLibrary("NPP", 0);
    clickEntry("LstNPPList", "PWR1000");
    menu("mnuTS");
    model().stored.Chronology = true;
    menu("mnuMainPage");
    // Looked up only after the return to the page, so the list checked is the one now shown.
    auto* list = find<QListWidget>("LstNPPList");
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), "PWR1000");
    EXPECT_FALSE(find("FrameNPPList")->isHidden());
    EXPECT_TRUE(find<QCheckBox>("chkDBUtil_NPP")->isChecked());
}

}  // namespace
}  // namespace ovix::test
