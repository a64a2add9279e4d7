#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/child_process.h"
#include "common/scripted_prompter.h"
#include "common/temp_dir.h"
#include "files/case_file.h"
#include "files/chronology_section.h"
#include "files/consum_cost_section.h"
#include "files/currency_list.h"
#include "files/defaults.h"
#include "files/library.h"
#include "model/schedule_rules.h"
#include "tools/sample_data.h"

namespace ovix {
namespace {

namespace stdfs = std::filesystem;

using test::snapshot;

std::unique_ptr<CaseModel> sampleCase() {
    test::ScriptedPrompter p;
    auto m = sample::BuildSampleCase(p);
    EXPECT_TRUE(m);
    return m;
}

// A new case as the main page starts it: the sample's schedule and finance,
// every facility at its defaults, nothing stored.
std::unique_ptr<CaseModel> newCase() {
    auto m = std::make_unique<CaseModel>();
    SectionWriter schedule;
    WriteChronologySection(schedule, *sampleCase());
    SectionReader in(schedule.bytes());
    EXPECT_TRUE(ReadChronologySection(in, *m));
    for (Facility f : kAllFacilities) SetDefaults(*m, f);
    m->stored = {};
    return m;
}

AppState stateIn(const test::TempDir& dir) {
    AppState st;
    st.programFolder = dir.path();
    return st;
}

// Writes the sample facility `kind` as entry `name`, with the files of the
// given sections only (all when empty).
void writeEntry(const test::TempDir& dir, Facility kind, const std::string& name,
                std::vector<LibrarySection> only = {}) {
    auto m = sampleCase();
    AppState st = stateIn(dir);
    st.libName(kind) = name;
    test::ScriptedPrompter p;
    ASSERT_TRUE(CreateLibraryEntryFolder(dir.path(), kind, name, p));
    if (only.empty()) only.assign(facilitySections(kind).begin(), facilitySections(kind).end());
    for (LibrarySection s : only) ASSERT_EQ(UpdateLibrarySection(*m, st, kind, s, p, askWith(p)), LibraryWriteResult::Written);
    EXPECT_TRUE(p.messages.empty());
}

// The 23 section files of the library, named as an entry "Alpha" holds them.
TEST(Library, SectionFileNames) {
    const std::map<Facility, std::vector<std::string>> expected = {
        {Facility::NPP, {"_TDNPP.dbf", "_CCNPP.dbf", "_FCFE.dbf", "_FCBE.dbf", "_CnCNPP.dbf", "_OMNPP.dbf",
                         "_DCNPP.dbf"}},
        {Facility::Z2IZ, {"_TDH2GP.dbf", "_CCH2GP.dbf", "_CnCH2GP.dbf", "_OMH2GP.dbf", "_DCH2GP.dbf", "_BPH2GP.dbf"}},
        {Facility::H2S, {"_TDH2S.dbf", "_CCH2S.dbf", "_CnCH2S.dbf", "_OMH2S.dbf", "_DCH2S.dbf"}},
        {Facility::H2T, {"_TDH2T.dbf", "_CCH2T.dbf", "_CnCH2T.dbf", "_OMH2T.dbf", "_DCH2T.dbf"}},
    };
    int files = 0;
    for (const auto& [kind, suffixes] : expected) {
        std::vector<std::string> got;
        for (LibrarySection s : facilitySections(kind)) got.push_back(librarySuffix(kind, s));
        EXPECT_EQ(got, suffixes) << tag(kind);
        files += static_cast<int>(got.size());
    }
    EXPECT_EQ(files, 23);
    EXPECT_EQ(librarySuffix(Facility::H2S, LibrarySection::FuelCostFE), "");
    EXPECT_EQ(librarySectionPath("/p", Facility::Z2IZ, "Alpha", LibrarySection::TechDet),
              "/p/DataBase/Z2IZ/Alpha/Alpha_TDH2GP.dbf");
}

TEST(Library, ListingCreatesTheKindFolders) {
    test::TempDir dir;
    const auto lists = ListLibraryFolders(dir.path());
    for (Facility kind : kAllFacilities) {
        EXPECT_TRUE(CheckFolderExists(dir.path() + "/DataBase/" + std::string(tag(kind))));
        EXPECT_TRUE(lists[selectionIndex(kind)].names.empty());
        EXPECT_TRUE(lists[selectionIndex(kind)].beyond.empty());
        EXPECT_TRUE(lists[selectionIndex(kind)].refused.empty());
        EXPECT_EQ(LibraryListNotice(dir.path(), kind, lists[selectionIndex(kind)]), "");
    }
}

// 27 entry folders, a loose file and a folder whose name no entry may have:
// the first 25 entries by name are listed, the other two entries, the
// folder and the file are named with why, and a new entry beyond the 25 is
// refused with nothing written.
TEST(Library, ListingKeepsAtMostTwentyFiveEntries) {
    test::TempDir dir;
    const std::string z2iz = dir.path() + "/DataBase/Z2IZ/";
    std::vector<std::string> names;
    for (int i = 1; i <= 27; ++i) {
        const std::string name = std::string("E") + (i < 10 ? "0" : "") + std::to_string(i);
        stdfs::create_directories(z2iz + name);
        if (i <= 25) names.push_back(name);
    }
    stdfs::create_directories(z2iz + "a,b");
    test::writeBytes(z2iz + "loose.dbf", "x");
    stdfs::create_directories(dir.path() + "/DataBase/NPP/Alpha");

    const auto lists = ListLibraryFolders(dir.path());
    EXPECT_EQ(lists[selectionIndex(Facility::Z2IZ)].names, names);
    const LibraryList& z = lists[selectionIndex(Facility::Z2IZ)];
    EXPECT_EQ(z.beyond, (std::vector<std::string>{"E26", "E27"}));
    ASSERT_EQ(z.refused.size(), 1u);
    EXPECT_EQ(z.refused[0].name, "a,b");
    EXPECT_EQ(LibraryListNotice(dir.path(), Facility::Z2IZ, z),
              "The list of Z2IZ library entries does not show every folder of\r" + dir.path() +
                  "/DataBase/Z2IZ\r\rIt shows 25 entries, as many as it holds. These entries are not shown:\r"
                  "E26\rE27\r\rThese folders cannot be library entries:\r"
                  "\"a,b\": A library name may not contain a comma.\r\r"
                  "These names in it are no folders, so no entries:\r\"loose.dbf\": it is a file.\r\r"
                  "To read an entry that is not shown, move or rename other entry folders of the kind.\r"
                  "To read one of these folders as an entry, give it a name an entry may have, or, where it is a "
                  "link leading out of the library, put the folder itself in its place.\r"
                  "A file or link that is no folder is left as it is. An entry is a folder holding its files: to "
                  "read one, put its files into a folder of its own in the kind folder.");
    EXPECT_EQ(lists[selectionIndex(Facility::NPP)].names, std::vector<std::string>{"Alpha"});
    EXPECT_TRUE(CheckFolderExists(dir.path() + "/DataBase/H2T"));

    // An entry that exists is written into as before; a new one is not made.
    test::ScriptedPrompter p;
    EXPECT_TRUE(CreateLibraryEntryFolder(dir.path(), Facility::Z2IZ, "E26", p));
    EXPECT_FALSE(CreateLibraryEntryFolder(dir.path(), Facility::Z2IZ, "New", p));
    EXPECT_FALSE(stdfs::exists(z2iz + "New"));
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].title, "Library full");
    EXPECT_EQ(p.messages[0].text,
              "The library entry \"New\" (Z2IZ) cannot be created: the Z2IZ library already holds the 25 entries "
              "its list can show.\r\rNothing was written. To make room, move or remove an entry folder of\r" +
                  dir.path() + "/DataBase/Z2IZ");
    // Another kind has room.
    EXPECT_TRUE(CreateLibraryEntryFolder(dir.path(), Facility::NPP, "New", p));
}

// A complete entry of each kind: every group of the facility is read and
// stored; the NPP also takes the general-cost library file.
TEST(Library, ACompleteEntryStoresEveryGroup) {
    test::TempDir dir;
    const std::string names[] = {"N", "Z", "S", "T"};
    for (Facility kind : kAllFacilities) writeEntry(dir, kind, names[selectionIndex(kind)]);
    auto src = sampleCase();
    AppState st = stateIn(dir);
    for (Facility kind : kAllFacilities) st.libName(kind) = names[selectionIndex(kind)];
    test::ScriptedPrompter p;
    ASSERT_EQ(UpdateCostGenDatabase(*src, st, p, askWith(p)), LibraryWriteResult::Written);
    EXPECT_TRUE(CheckFileExists(dir.path() + "/DataBase/N-Z-T_GCNPP.dbf"));

    auto m = newCase();
    AppState loader = stateIn(dir);
    // The hydrogen generation plant first: storage and transport size from its
    // production, and the NPP's energy cost reads its demand.
    for (Facility kind : {Facility::Z2IZ, Facility::H2S, Facility::H2T, Facility::NPP}) {
        const LibraryLoadResult r = LoadLibrary(*m, loader, kind, names[selectionIndex(kind)], p);
        EXPECT_TRUE(r.nameAccepted);
        EXPECT_EQ(r.read.size(), facilitySections(kind).size()) << tag(kind);
        EXPECT_TRUE(r.failed.empty());
        EXPECT_TRUE(r.missing.empty());
        EXPECT_EQ(loader.libName(kind), names[selectionIndex(kind)]);
        for (LibrarySection s : facilitySections(kind)) EXPECT_TRUE(storedFlag(m->stored, kind, s)) << sectionName(kind, s);
    }
    EXPECT_TRUE(p.messages.empty());
    EXPECT_TRUE(m->stored.CostGen);
    EXPECT_FLOAT_EQ(m->gen.TaxRate, 0.25f);
    // Values of each kind arrived, the construction per cents included (the
    // entry was written for the case's five construction years).
    EXPECT_FLOAT_EQ(m->techNPP.ThermalPower, 3000.0f);
    EXPECT_FLOAT_EQ((*m)[Facility::NPP].cap.CostPctByYear[3], 30.0f);
    EXPECT_FLOAT_EQ((*m)[Facility::Z2IZ].cap.CostPctByYear[4], 40.0f);
    EXPECT_FLOAT_EQ((*m)[Facility::H2S].cap.TotCapCost, (*src)[Facility::H2S].cap.TotCapCost);
    EXPECT_FLOAT_EQ((*m)[Facility::H2T].cap.TotCapCost, (*src)[Facility::H2T].cap.TotCapCost);
    EXPECT_EQ(m->bp.BPDesc[1], "Oxygen");
}

// An entry with only its technical details and capital cost: those two are
// stored; the other groups, by-products included, are set to their
// defaults, not stored and marked not read, and the load names their files.
TEST(Library, AnEntryWithSomeFilesStoresOnlyThose) {
    test::TempDir dir;
    writeEntry(dir, Facility::Z2IZ, "Alpha", {LibrarySection::TechDet, LibrarySection::CapCost});
    auto m = newCase();
    m->bp.NByProd = 1;
    m->bp.BPDesc[1] = "Steam";
    m->stored.BPCostZ2IZ = true;
    m->stored[Facility::Z2IZ].OMCost = true;  // from an earlier load

    AppState st = stateIn(dir);
    test::ScriptedPrompter p;
    const LibraryLoadResult r = LoadLibrary(*m, st, Facility::Z2IZ, "Alpha", p);
    EXPECT_EQ(r.read, (std::vector<LibrarySection>{LibrarySection::TechDet, LibrarySection::CapCost}));
    EXPECT_EQ(r.missing, (std::vector<LibrarySection>{LibrarySection::ConsumCost, LibrarySection::OMCost,
                                                      LibrarySection::DecomCost, LibrarySection::BPCost}));
    EXPECT_EQ(p.texts(),
              std::vector<std::string>{
                  "The library entry \"Alpha\" (Z2IZ) could not be read whole. These of its data were not read:\r\r"
                  "Consumables, from \"Alpha_CnCH2GP.dbf\": the file is missing.\r"
                  "O&M cost, from \"Alpha_OMH2GP.dbf\": the file is missing.\r"
                  "Decommissioning cost, from \"Alpha_DCH2GP.dbf\": the file is missing.\r"
                  "By-products, from \"Alpha_BPH2GP.dbf\": the file is missing.\r\r"
                  "The Z2IZ holds the default values there, and no hydrogen cost is estimated until these data are "
                  "given.\rRead the entry again once its files are sound, or enter the data on their screens and "
                  "store them."});
    for (CaseSection s : {CaseSection::ConsumCost, CaseSection::OMCost, CaseSection::DecomCost, CaseSection::BPCost})
        EXPECT_TRUE(m->notRead.ofLibraryFile(Facility::Z2IZ, s));
    EXPECT_FALSE(m->notRead.marked(Facility::Z2IZ, CaseSection::CapCost));
    EXPECT_EQ(m->notRead.libraryFile(Facility::Z2IZ, CaseSection::OMCost),
              (LibraryFileNote{"Alpha", "Alpha_OMH2GP.dbf", "the file is missing"}));
    const FacilityStoredFlags& g = m->stored[Facility::Z2IZ];
    EXPECT_TRUE(g.TechDet);
    EXPECT_TRUE(g.CapCost);
    EXPECT_FALSE(g.ConsumCost);
    EXPECT_FALSE(g.OMCost);
    EXPECT_FALSE(g.DecomCost);
    EXPECT_FALSE(m->stored.BPCostZ2IZ);
    EXPECT_EQ(m->techZ2IZ.Units, 2);
    // 5E+7 kg a year x 8 dollars.
    EXPECT_FLOAT_EQ((*m)[Facility::Z2IZ].cap.TotCapCost, 4e8f);
    EXPECT_EQ((*m)[Facility::Z2IZ].consum.NConsum, 0);
    EXPECT_EQ(m->bp.NByProd, 0);
}

// An entry's cash flow written for 3 construction years is not taken into a
// case of 5: the case keeps its own shares of the years for the whole
// plant, but takes the entry's electricity share (10 + 10 + 5 = 25 %),
// which every road spreads over the case's 5 years (25 / 5 = 5 % each), and
// the load says both once, naming the entry, both numbers of years and the
// per cents the years hold. The rest of the capital cost is taken. The other kinds have no electricity
// share: their notice says only what is not taken.
TEST(Library, ACashFlowOfOtherConstructionYearsIsSaidAndOnlyItsElectricityShareTaken) {
    test::TempDir dir;
    auto src = sampleCase();
    FacilityRecords& npp = (*src)[Facility::NPP];
    npp.ts.StartOpYr = npp.ts.StartConstYr + 3;
    const float whole[] = {40, 30, 30}, elec[] = {10, 10, 5};
    for (int y = 1; y <= 3; ++y) {
        npp.cap.CostPctByYear[y] = whole[y - 1];
        npp.cap.CostPctByYearUtil[kElec][y] = elec[y - 1];
    }
    npp.cap.CapCostPctUtil[kElec] = 25;
    npp.cap.SpCapCost = 1.25e6f;
    FacilityRecords& z2iz = (*src)[Facility::Z2IZ];
    z2iz.ts.StartOpYr = z2iz.ts.StartConstYr + 3;
    AppState writer = stateIn(dir);
    writer.libName(Facility::NPP) = "Three";
    writer.libName(Facility::Z2IZ) = "Three";
    test::ScriptedPrompter p;
    for (Facility f : {Facility::NPP, Facility::Z2IZ}) {
        ASSERT_TRUE(CreateLibraryEntryFolder(dir.path(), f, "Three", p));
        ASSERT_EQ(UpdateLibrarySection(*src, writer, f, LibrarySection::CapCost, p, askWith(p)),
                  LibraryWriteResult::Written);
    }

    auto m = newCase();
    ASSERT_EQ((*m)[Facility::NPP].ts.StartOpYr - (*m)[Facility::NPP].ts.StartConstYr, 5);
    const CapCostData before = (*m)[Facility::NPP].cap;
    AppState st = stateIn(dir);
    const LibraryLoadResult r = LoadLibrary(*m, st, Facility::NPP, "Three", p);
    EXPECT_EQ(r.read, std::vector<LibrarySection>{LibrarySection::CapCost});
    // Then the warning naming the entry's other files, which it lacks.
    ASSERT_EQ(p.texts().size(), 2u);
    EXPECT_EQ(p.texts()[0],
              "The capital cost of library entry \"Three\" (NPP) holds a cash flow of 3 construction years; the "
              "case has 5.\r\rIts whole-plant cash flow is not taken: the case's 5 construction years are spread "
              "evenly, as the defaults spread them (20, 20, 20, 20 and 20 %).\rIts share of the electricity "
              "generating utility, 25 %, is taken and spread over the case's 5 construction years.");
    const CapCostData& cap = (*m)[Facility::NPP].cap;
    EXPECT_EQ(cap.CostPctByYear, before.CostPctByYear);
    EXPECT_EQ(cap.CapCostPctUtil[kElec], 25.0f);
    EXPECT_FLOAT_EQ(cap.CapCostUtil[kElec], cap.TotCapCost * 0.25f);
    const auto inUse = ElectricityPercentsInUse(cap, 5);
    for (int y = 1; y <= 5; ++y) EXPECT_EQ(inUse[y], 5.0f) << "year " << y;
    EXPECT_FLOAT_EQ(cap.SpCapCost, 1.25e6f);
    EXPECT_TRUE(m->stored[Facility::NPP].CapCost);

    p.clear();
    const CapCostData z2izBefore = (*m)[Facility::Z2IZ].cap;
    LoadLibrary(*m, st, Facility::Z2IZ, "Three", p);
    ASSERT_EQ(p.texts().size(), 2u);
    EXPECT_EQ(p.texts()[0],
              "The capital cost of library entry \"Three\" (Z2IZ) holds a cash flow of 3 construction years; the "
              "case has 5.\r\rIts cash flow is not taken: the case's 5 construction years are spread evenly, as the "
              "defaults spread them (20, 20, 20, 20 and 20 %).");
    EXPECT_EQ((*m)[Facility::Z2IZ].cap.CostPctByYear, z2izBefore.CostPctByYear);

    // An entry of the case's own years is taken without a word of it.
    p.clear();
    writeEntry(dir, Facility::NPP, "Five", {LibrarySection::CapCost});
    LoadLibrary(*m, st, Facility::NPP, "Five", p);
    for (const std::string& text : p.texts()) EXPECT_EQ(text.find("cash flow"), std::string::npos) << text;
    EXPECT_FLOAT_EQ(cap.CostPctByYear[3], 30.0f);
}

TEST(Library, AStorageEntryWithOnlyItsDecommissioning) {
    test::TempDir dir;
    writeEntry(dir, Facility::H2S, "Tank", {LibrarySection::DecomCost});
    auto m = newCase();
    AppState st = stateIn(dir);
    test::ScriptedPrompter p;
    const LibraryLoadResult r = LoadLibrary(*m, st, Facility::H2S, "Tank", p);
    EXPECT_EQ(r.read, std::vector<LibrarySection>{LibrarySection::DecomCost});
    EXPECT_TRUE(m->stored[Facility::H2S].DecomCost);
    EXPECT_FALSE(m->stored[Facility::H2S].TechDet);
    EXPECT_FLOAT_EQ((*m)[Facility::H2S].decom.DecomSpCost, 0.01f);
}

// A consumables file that cannot be read completely leaves the group not
// stored (the file was present, but marking it stored would let a run use
// half a list) and the user is told which file it was.
TEST(Library, ADamagedFileIsNotStoredAndNamed) {
    test::TempDir dir;
    writeEntry(dir, Facility::H2S, "Gas");
    test::writeBytes(dir.path() + "/DataBase/H2S/Gas/Gas_CnCH2S.dbf", " 9 \r\nTooMany\r\n");
    auto m = newCase();
    m->stored[Facility::H2S].ConsumCost = true;
    AppState st = stateIn(dir);
    test::ScriptedPrompter p;
    const LibraryLoadResult r = LoadLibrary(*m, st, Facility::H2S, "Gas", p);
    EXPECT_EQ(r.failed, std::vector<LibrarySection>{LibrarySection::ConsumCost});
    EXPECT_FALSE(m->stored[Facility::H2S].ConsumCost);
    EXPECT_TRUE(m->stored[Facility::H2S].OMCost);
    EXPECT_TRUE(m->stored[Facility::H2S].DecomCost);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].title, "Warning message");
    EXPECT_EQ(p.messages[0].text,
              "The library entry \"Gas\" (H2S) could not be read whole. These of its data were not read:\r\r"
              "Consumables, from \"Gas_CnCH2S.dbf\": it is cut short or damaged.\r\r"
              "The H2S holds the default values there, and no hydrogen cost is estimated until these data are "
              "given.\rRead the entry again once its files are sound, or enter the data on their screens and store "
              "them.");
}

// The general-cost library file is named from the NPP's, the Z2IZ's and the
// H2T's library names; an empty name leaves its place empty.
TEST(Library, TheNPPTakesTheGeneralCostFileOfTheCurrentNames) {
    test::TempDir dir;
    writeEntry(dir, Facility::NPP, "Alpha", {LibrarySection::TechDet});
    test::writeBytes(dir.path() + "/DataBase/Alpha--_GCNPP.dbf",
                     "USD\r\n 0.03 0.07 \r\n 0.4 0.6 0.11 \r\n 0.08 \r\n 0.3 \r\n");
    test::writeBytes(dir.path() + "/DataBase/Alpha-Beta-Gamma_GCNPP.dbf",
                     "USD\r\n 0.01 0.04 \r\n 0.2 0.8 0.09 \r\n 0.05 \r\n 0.2 \r\n");
    test::ScriptedPrompter p;

    auto m = newCase();
    AppState st = stateIn(dir);
    EXPECT_EQ(LoadLibrary(*m, st, Facility::NPP, "Alpha", p).costGen, FileReadResult::Read);
    EXPECT_FLOAT_EQ(m->gen.DiscRate, 0.07f);
    EXPECT_TRUE(m->stored.CostGen);

    st.libName(Facility::Z2IZ) = "Beta";
    st.libName(Facility::H2S) = "Ignored";
    st.libName(Facility::H2T) = "Gamma";
    EXPECT_EQ(*costGenLibraryPath(st), dir.path() + "/DataBase/Alpha-Beta-Gamma_GCNPP.dbf");
    EXPECT_EQ(LoadLibrary(*m, st, Facility::NPP, "Alpha", p).costGen, FileReadResult::Read);
    EXPECT_FLOAT_EQ(m->gen.DiscRate, 0.04f);

    st.libName(Facility::H2T) = "Delta";
    m->stored.CostGen = false;
    EXPECT_EQ(LoadLibrary(*m, st, Facility::NPP, "Alpha", p).costGen, FileReadResult::Missing);
    EXPECT_FLOAT_EQ(m->gen.DiscRate, 0.04f);
    EXPECT_FALSE(m->stored.CostGen);
    // Said of the entry's missing section files, never of the general-cost file.
    for (const std::string& text : p.texts()) EXPECT_EQ(text.find("_GCNPP"), std::string::npos) << text;
}

// "No" to the overwrite question leaves every file byte for byte; the main
// page's update asks once per existing file, seven times for an NPP.
TEST(Library, NoToOverwriteLeavesEveryFile) {
    test::TempDir dir;
    writeEntry(dir, Facility::NPP, "Alpha");
    const auto before = snapshot(dir.path());

    auto m = sampleCase();
    m->techNPP.ThermalPower = 2000;
    m->fuelBE.WasteDisposalCharge = 700;
    m->fuelFE.FuelAnnualFeed[1] = 15000;
    (*m)[Facility::NPP].consum.ConsumRate[1] = 2500;
    (*m)[Facility::NPP].om.OMSpCost = 0.03f;
    (*m)[Facility::NPP].decom.DecomSpCost = 0.02f;
    (*m)[Facility::NPP].cap.SpCapCost = 2e6f;
    AppState st = stateIn(dir);
    st.libName(Facility::NPP) = "Alpha";
    test::ScriptedPrompter p;
    for (int i = 0; i < 7; ++i) p.queueAnswer(MsgAnswer::No);
    EXPECT_TRUE(UpdateDatabase(*m, st, Facility::NPP, p, askWith(p)));
    EXPECT_EQ(snapshot(dir.path()), before);
    ASSERT_EQ(p.messages.size(), 7u);
    // Each question names its own file, so a No can be told from another.
    std::set<std::string> named;
    for (const auto& msg : p.messages) {
        const std::string front = "Database already exist.\r\n", back = "\r\nDo you want to overwrite?";
        ASSERT_EQ(msg.text.rfind(front, 0), 0u) << msg.text;
        ASSERT_GE(msg.text.size(), front.size() + back.size());
        ASSERT_EQ(msg.text.substr(msg.text.size() - back.size()), back) << msg.text;
        const std::string file = msg.text.substr(front.size(), msg.text.size() - front.size() - back.size());
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_EQ(file.rfind(dir.file("DataBase/NPP/Alpha/Alpha_"), 0), 0u) << file;
        named.insert(file);
        EXPECT_EQ(msg.title, "OVIX");
        EXPECT_EQ(msg.icon, MsgIcon::Warning);
        EXPECT_EQ(msg.buttons, MsgButtons::YesNo);
    }
    EXPECT_EQ(named.size(), 7u);
    EXPECT_TRUE(p.allAnswersUsed());

    // Yes to each replaces each file.
    p.clear();
    for (int i = 0; i < 7; ++i) p.queueAnswer(MsgAnswer::Yes);
    EXPECT_TRUE(UpdateDatabase(*m, st, Facility::NPP, p, askWith(p)));
    const auto after = snapshot(dir.path());
    int changed = 0;
    for (const auto& [path, bytes] : after)
        if (before.at(path) != bytes) ++changed;
    EXPECT_EQ(changed, 7);
}

// A write into an entry folder that does not exist fails, and says so.
TEST(Library, AFailedWriteSaysSo) {
    test::TempDir dir;
    AppState st = stateIn(dir);
    st.libName(Facility::H2T) = "Nowhere";
    test::ScriptedPrompter p;
    EXPECT_EQ(UpdateLibrarySection(*sampleCase(), st, Facility::H2T, LibrarySection::OMCost, p, askWith(p)),
              LibraryWriteResult::Failed);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].icon, MsgIcon::Critical);
    const std::string path = dir.path() + "/DataBase/H2T/Nowhere/Nowhere_OMH2T.dbf";
    EXPECT_EQ(p.messages[0].text.rfind("The file could not be written:\r" + path + "\r", 0), 0u);
    EXPECT_FALSE(CheckFileExists(path));
}

// Names that cannot be one plain folder name are refused with a message
// before they touch a path: nothing is read, written or created, and the
// model and the library names stay as they were.
struct BadName {
    const char* what;
    std::string name;
    std::string reason;
};

class RefusedName : public testing::TestWithParam<BadName> {};

TEST_P(RefusedName, TouchesNoPath) {
    const BadName& b = GetParam();
    test::TempDir dir;
    writeEntry(dir, Facility::NPP, "Alpha");
    const auto before = snapshot(dir.path());
    auto m = newCase();
    m->stored[Facility::NPP].TechDet = true;
    AppState st = stateIn(dir);
    st.libName(Facility::NPP) = "Alpha";
    test::ScriptedPrompter p;

    EXPECT_FALSE(LoadLibrary(*m, st, Facility::NPP, b.name, p).nameAccepted);
    EXPECT_TRUE(m->stored[Facility::NPP].TechDet);
    EXPECT_EQ(st.libName(Facility::NPP), "Alpha");
    EXPECT_FALSE(CreateLibraryEntryFolder(dir.path(), Facility::NPP, b.name, p));
    st.libName(Facility::NPP) = b.name;
    EXPECT_EQ(UpdateTechDetDatabase(*m, st, Facility::NPP, p, askWith(p)), LibraryWriteResult::Refused);
    EXPECT_FALSE(UpdateDatabase(*m, st, Facility::NPP, p, askWith(p)));
    // The general-cost file leaves the place of an empty name empty.
    if (!b.name.empty()) {
        EXPECT_EQ(UpdateCostGenDatabase(*m, st, p, askWith(p)), LibraryWriteResult::Refused);
    }
    EXPECT_EQ(snapshot(dir.path()), before);

    ASSERT_EQ(p.messages.size(), b.name.empty() ? 4u : 5u);
    for (const auto& msg : p.messages) {
        EXPECT_EQ(msg.title, "Invalid name");
        EXPECT_EQ(msg.icon, MsgIcon::Warning);
        EXPECT_EQ(msg.text.substr(msg.text.find('\r') + 1), b.reason);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Library, RefusedName,
    testing::Values(BadName{"slash", "a/b", "A library name may not contain \"/\" or \"\\\"."},
                    BadName{"backslash", "a\\b", "A library name may not contain \"/\" or \"\\\"."},
                    BadName{"dotdot", "..", "A library name may not be \".\" or \"..\"."},
                    BadName{"comma", "Alpha,2", "A library name may not contain a comma."},
                    BadName{"control", "Al\x01pha", "A library name may not contain control characters."},
                    BadName{"newline", "Al\npha", "A library name may not contain control characters."},
                    BadName{"empty", "", "A library name may not be empty."},
                    BadName{"long", std::string(65, 'x'), "A library name may have at most 64 characters."}),
    [](const testing::TestParamInfo<BadName>& info) { return std::string(info.param.what); });

TEST(Library, TheRefusalShowsTheNameUnlessItHoldsControlCharacters) {
    test::ScriptedPrompter p;
    EXPECT_FALSE(CheckLibraryName("a/b", p));
    EXPECT_FALSE(CheckLibraryName("a\tb", p));
    EXPECT_TRUE(CheckLibraryName("Plant 2 (small)", p));
    ASSERT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(p.messages[0].text, "The library name \"a/b\" cannot be used.\rA library name may not contain \"/\" or \"\\\".");
    EXPECT_EQ(p.messages[1].text, "This library name cannot be used.\rA library name may not contain control characters.");
}

// An entry folder that is a link leading out of its kind folder is refused.
TEST(Library, AnEntryLeadingOutsideIsRefused) {
    test::TempDir dir, elsewhere;
    ListLibraryFolders(dir.path());
    stdfs::create_directory_symlink(elsewhere.path(), dir.path() + "/DataBase/NPP/Link");
    auto m = newCase();
    AppState st = stateIn(dir);
    test::ScriptedPrompter p;
    EXPECT_FALSE(LoadLibrary(*m, st, Facility::NPP, "Link", p).nameAccepted);
    st.libName(Facility::NPP) = "Link";
    EXPECT_EQ(UpdateTechDetDatabase(*m, st, Facility::NPP, p, askWith(p)), LibraryWriteResult::Refused);
    EXPECT_TRUE(stdfs::is_empty(elsewhere.path()));
    ASSERT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(p.messages[0].text, "The library name \"Link\" cannot be used.\rIts folder lies outside the NPP library.");
}

// An entry folder inside its kind folder whose file of the longest name is
// a link leading out of the library (to a file or to none) is refused as
// that link, naming the file, not as a folder lying outside. It is not
// listed, not loaded, and nothing outside changes.
TEST(Library, AnEntryWhoseFileIsALinkLeadingOutIsRefusedAsThatLink) {
    for (const char* target : {"victim.dbf", "gone.dbf"}) {
        SCOPED_TRACE(target);
        test::TempDir dir, elsewhere;
        ListLibraryFolders(dir.path());
        test::writeBytes(elsewhere.file("victim.dbf"), "keep");
        stdfs::create_directories(dir.path() + "/DataBase/NPP/A");
        // The longest of the NPP's suffixes: "_CnCNPP.dbf", the consumables'.
        stdfs::create_symlink(elsewhere.file(target), dir.path() + "/DataBase/NPP/A/A_CnCNPP.dbf");
        const auto lists = ListLibraryFolders(dir.path());
        EXPECT_TRUE(lists[selectionIndex(Facility::NPP)].names.empty());
        ASSERT_EQ(lists[selectionIndex(Facility::NPP)].refused.size(), 1u);
        EXPECT_EQ(lists[selectionIndex(Facility::NPP)].refused[0].name, "A");

        auto m = newCase();
        AppState st = stateIn(dir);
        test::ScriptedPrompter p;
        EXPECT_FALSE(LoadLibrary(*m, st, Facility::NPP, "A", p).nameAccepted);
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].text,
                  "The library name \"A\" cannot be used.\rIts file \"A_CnCNPP.dbf\" is a link leading out of the "
                  "NPP library.");
        EXPECT_EQ(test::snapshot(elsewhere.path()),
                  (std::map<std::string, std::string>{{elsewhere.file("victim.dbf"), "keep"}}));
    }
}

// A kind folder that is itself a link leading out of the program folder is
// no part of the library: its entries are neither listed, loaded nor
// written. Entries that are links leading out are not listed.
TEST(Library, AKindFolderLeadingOutsideIsRefused) {
    test::TempDir dir, elsewhere;
    ListLibraryFolders(dir.path());
    stdfs::remove(dir.path() + "/DataBase/H2S");
    stdfs::create_directories(elsewhere.path() + "/Tank");
    stdfs::create_directory_symlink(elsewhere.path(), dir.path() + "/DataBase/H2S");
    test::TempDir outside;
    stdfs::create_directories(dir.path() + "/DataBase/NPP/PWR");
    stdfs::create_directory_symlink(outside.path(), dir.path() + "/DataBase/NPP/Out");
    const auto lists = ListLibraryFolders(dir.path());
    EXPECT_TRUE(lists[selectionIndex(Facility::H2S)].names.empty());
    ASSERT_EQ(lists[selectionIndex(Facility::H2S)].refused.size(), 1u);
    EXPECT_EQ(lists[selectionIndex(Facility::H2S)].refused[0].name, "Tank");
    EXPECT_EQ(lists[selectionIndex(Facility::NPP)].names, std::vector<std::string>{"PWR"});
    ASSERT_EQ(lists[selectionIndex(Facility::NPP)].refused.size(), 1u);
    EXPECT_EQ(lists[selectionIndex(Facility::NPP)].refused[0].name, "Out");

    auto m = newCase();
    AppState st = stateIn(dir);
    test::ScriptedPrompter p;
    EXPECT_FALSE(LoadLibrary(*m, st, Facility::H2S, "Tank", p).nameAccepted);
    st.libName(Facility::H2S) = "Tank";
    EXPECT_FALSE(UpdateDatabase(*m, st, Facility::H2S, p, askWith(p)));
    EXPECT_TRUE(stdfs::is_empty(elsewhere.path() + "/Tank"));
    ASSERT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(p.messages[0].text, "The library name \"Tank\" cannot be used.\rIts folder lies outside the H2S library.");
}

std::string times(int n, const std::string& letter) {
    std::string s;
    for (int k = 0; k < n; ++k) s += letter;
    return s;
}

// Names are measured in bytes as well: 64 four-byte letters (256 bytes)
// make a folder name, and 62 of them (248 bytes) file names with their
// suffixes, longer than the 255 bytes the file system takes; both are
// refused as too long, not as lying outside, and nothing is made. Names of
// 64 two-byte letters fit, but three of them make a general-cost file name
// of 396 bytes, refused as too long before anything is asked.
TEST(Library, NamesTooLongForTheFileSystemAreRefusedAsSuch) {
    test::TempDir dir;
    ListLibraryFolders(dir.path());
    auto m = newCase();
    const std::string smile = "\xF0\x9F\x98\x80";
    for (const std::string& name : {times(64, smile), times(62, smile)}) {
        SCOPED_TRACE(name.size());
        AppState st = stateIn(dir);
        st.libName(Facility::NPP) = name;
        test::ScriptedPrompter p;
        EXPECT_FALSE(CreateLibraryEntryFolder(dir.path(), Facility::NPP, name, p));
        EXPECT_EQ(UpdateCapCostDatabase(*m, st, Facility::NPP, p, askWith(p)), LibraryWriteResult::Refused);
        EXPECT_FALSE(LoadLibrary(*m, st, Facility::NPP, name, p).nameAccepted);
        ASSERT_EQ(p.messages.size(), 3u);
        for (const auto& message : p.messages)
            EXPECT_EQ(message.text, "The library name \"" + name +
                                        "\" cannot be used.\rIt is too long: the names of its files would have "
                                        "more than 255 bytes.");
        EXPECT_TRUE(stdfs::is_empty(dir.path() + "/DataBase/NPP"));
    }

    const std::string e = times(64, "\xC3\xA9");
    AppState st = stateIn(dir);
    for (Facility f : {Facility::NPP, Facility::Z2IZ, Facility::H2T}) st.libName(f) = e;
    test::ScriptedPrompter p;
    ASSERT_TRUE(CreateLibraryEntryFolder(dir.path(), Facility::NPP, e, p));
    EXPECT_EQ(UpdateCapCostDatabase(*m, st, Facility::NPP, p, askWith(p)), LibraryWriteResult::Written);
    EXPECT_TRUE(p.messages.empty());
    EXPECT_EQ(UpdateCostGenDatabase(*m, st, p, askWith(p)), LibraryWriteResult::Refused);
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].text, "The library file \"" + e + "-" + e + "-" + e +
                                      "_GCNPP.dbf\" cannot be written.\rIts name is too long: a file name may have "
                                      "at most 255 bytes.\r\rNothing was written.");
    for (const auto& entry : stdfs::directory_iterator(dir.path() + "/DataBase"))
        EXPECT_TRUE(entry.is_directory()) << entry.path();
}

// A name with bytes that are not valid text is refused for what it is.
TEST(Library, ANameWithInvalidBytesSaysSo) {
    test::ScriptedPrompter p;
    EXPECT_FALSE(CheckLibraryName("bad\xFF", p));
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0].text,
              "This library name cannot be used.\rA library name may not contain bytes that are not valid text.");
}

TEST(Library, MainPageClosingCreatesTheCurrentEntryFolders) {
    test::TempDir dir;
    AppState st = stateIn(dir);
    st.libName(Facility::Z2IZ) = "New plant";
    st.libName(Facility::NPP) = "New reactor";
    test::ScriptedPrompter p;
    CreateCurrentLibraryFolders(st, p);
    EXPECT_TRUE(CheckFolderExists(dir.path() + "/DataBase/Z2IZ/New plant"));
    EXPECT_TRUE(CheckFolderExists(dir.path() + "/DataBase/NPP/New reactor"));
    EXPECT_FALSE(CheckFolderExists(dir.path() + "/DataBase/H2S"));
    EXPECT_TRUE(p.messages.empty());
}

TEST(Library, Resets) {
    AppState st;
    st.UseLib = {1, 1, 0, 1};
    for (std::string& n : st.LibName) n = "x";
    ResetLibraryUtilityFlags(st);
    ClearLibraryNames(st);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(st.UseLib[static_cast<std::size_t>(i)], 0);
        EXPECT_EQ(st.LibName[static_cast<std::size_t>(i)], "");
    }
}

// Every writer's message of a write beyond the file-size limit OVIX runs
// under ends with what to do about it, in the report's words: raise the
// limit and write again. What stood under the names stays byte for byte,
// with no temporary beside it. Each writer runs in a child process under a
// limit of 16 bytes, which every file here passes.
TEST(Library, EveryWriteBeyondTheFileSizeLimitSaysWhatToDo) {
    test::TempDir dir;
    auto m = sampleCase();
    AppState st = stateIn(dir);
    for (Facility f : {Facility::NPP, Facility::Z2IZ, Facility::H2T}) st.libName(f) = "A";
    writeEntry(dir, Facility::NPP, "A");
    const std::string casePath = dir.file("A.cas");
    {
        // Every file in place before the limit, so each write replaces one.
        test::ScriptedPrompter p;
        ASSERT_TRUE(WriteCaseFile(casePath, *m, p));
        ASSERT_EQ(UpdateCostGenDatabase(*m, st, p, askWith(p)), LibraryWriteResult::Written);
        ASSERT_EQ(UpdateTimeSchDatabase(*m, st, Facility::NPP, p, askWith(p), [] { return true; }),
                  LibraryWriteResult::Written);
        ASSERT_TRUE(WriteCurrencyList(dir.path(), {"USD", "EUR"}, {"1", "0.92"}));
        ASSERT_TRUE(p.messages.empty()) << ::testing::PrintToString(p.texts());
    }
    const std::string beyond = " is too large: the file-size limit set for OVIX does not allow a file that large.\r"
                               "Please raise that limit (or start OVIX where none is set) and ";
    const auto lastSaid = [](const test::ScriptedPrompter& p) {
        return p.messages.empty() ? std::string() : p.messages.back().text;
    };
    struct Writer {
        const char* what;
        int questions;  // the overwrite questions it asks, answered Yes
        std::function<std::string(test::ScriptedPrompter&)> write;  // the last message, or the text shown
        std::string ending;
    };
    const Writer writers[] = {
        {"case store", 0, [&](test::ScriptedPrompter& p) { WriteCaseFile(casePath, *m, p); return lastSaid(p); },
         "The case" + beyond + "store the case again."},
        {"library section", 1,
         [&](test::ScriptedPrompter& p) {
             UpdateLibrarySection(*m, st, Facility::NPP, LibrarySection::OMCost, p, askWith(p));
             return lastSaid(p);
         },
         "The file" + beyond + "update the library again."},
        {"library entry", 7,
         [&](test::ScriptedPrompter& p) {
             UpdateDatabase(*m, st, Facility::NPP, p, askWith(p));
             return lastSaid(p);
         },
         "The file" + beyond + "update the library again."},
        {"general cost", 1,
         [&](test::ScriptedPrompter& p) {
             UpdateCostGenDatabase(*m, st, p, askWith(p));
             return lastSaid(p);
         },
         "The file" + beyond + "update the library again."},
        {"time schedule", 1,
         [&](test::ScriptedPrompter& p) {
             UpdateTimeSchDatabase(*m, st, Facility::NPP, p, askWith(p), [] { return true; });
             return lastSaid(p);
         },
         "The file" + beyond + "update the library again."},
        {"currency list", 0,
         [&](test::ScriptedPrompter&) {
             const CurrencyListWrite w = UpdateCurrencyList(dir.path(), {"USD", "EUR"}, {"1", "0.93"},
                                                            [](const std::string&) { return false; });
             return w.written ? std::string() : CurrencyListNotStoredText(w, dir.path());
         },
         "The currency list" + beyond + "update the currency list again."},
    };
    const auto before = snapshot(dir.path());
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.what);
        const test::ChildEnd end = test::inChild([&] {
            test::limitFileSize(16);
            test::ScriptedPrompter p;
            for (int i = 0; i < w.questions; ++i) p.queueAnswer(MsgAnswer::Yes);
            const std::string said = w.write(p);
            if (said.size() >= w.ending.size() && said.compare(said.size() - w.ending.size(), w.ending.size(), w.ending) == 0)
                return 0;
            std::fprintf(stderr, "said: %s\n", said.c_str());
            return 1;
        });
        EXPECT_TRUE(end.succeeded()) << end << " (1: the message does not end with what to do)";
        EXPECT_EQ(snapshot(dir.path()), before);
    }
}

}  // namespace
}  // namespace ovix
