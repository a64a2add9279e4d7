// Every count and option code of a case file and of a library file, written
// as -1 and as the first value beyond its table or its set: each is a read
// error of the field's own section, found before any later line is read, so
// no later section is read from the wrong lines and marked stored, and
// nothing of a case read before survives. Empty files and control
// characters in texts are read errors too.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "common/temp_dir.h"
#include "files/case_file.h"
#include "files/chronology_section.h"
#include "files/cost_gen_section.h"
#include "files/currency_list.h"
#include "files/defaults.h"
#include "files/library.h"
#include "files/library_sections.h"
#include "base/numtext.h"
#include "case_text.h"
#include "tools/sample_data.h"

namespace ovix {
namespace {

// The sample case with all four facilities, and with the tables the sample
// leaves empty filled, so that each count of a case file stands in it: the
// NPP's capital cost built from heads, the Z2IZ's O&M and the H2T's
// decommissioning as year-wise heads. Read back through the case reader, so
// every derived value is the one a read gives.
std::unique_ptr<CaseModel> caseWithEveryCount() {
    test::ScriptedPrompter p;
    auto m = sample::BuildSampleCase(p);
    EXPECT_TRUE(m);
    for (Facility f : kAllFacilities) m->FacilitySelected[selectionIndex(f)] = 1;

    CapCostData& cap = (*m)[Facility::NPP].cap;
    cap.CapCostOption = 1;
    cap.NMainHeads = 2;
    cap.MainHeadDesc[1] = "Nuclear island";
    cap.NSubHeads[1] = 2;
    cap.SubHeadDesc(1, 1) = "Reactor";
    cap.SubHeadCost(1, 1) = 3e9f;
    cap.SubHeadDesc(1, 2) = "Steam generators";
    cap.SubHeadCost(1, 2) = 1e9f;
    cap.MainHeadDesc[2] = "Turbine island";
    cap.NSubHeads[2] = 1;
    cap.SubHeadDesc(2, 1) = "Turbine";
    cap.SubHeadCost(2, 1) = 5e8f;

    OMCostData& om = (*m)[Facility::Z2IZ].om;
    om.OMOption = 1;
    om.NOMYears = 2;
    om.NOMHeads[1] = 1;
    om.OMHeadDesc(1, 1) = "Staff";
    om.OMHeadCost(1, 1) = 1e6f;
    om.NOMHeads[2] = 2;
    om.OMHeadDesc(2, 1) = "Staff";
    om.OMHeadCost(2, 1) = 1e6f;
    om.OMHeadDesc(2, 2) = "Spares";
    om.OMHeadCost(2, 2) = 2e5f;

    DecomCostData& d = (*m)[Facility::H2T].decom;
    d.DecomOption = 1;
    d.NDecomYears = 2;
    d.NDecomHeads[1] = 1;
    d.DecomHeadDesc(1, 1) = "Dismantling";
    d.DecomHeadCost(1, 1) = 2e6f;
    d.NDecomHeads[2] = 1;
    d.DecomHeadDesc(2, 1) = "Site clearing";
    d.DecomHeadCost(2, 1) = 1e6f;

    auto back = std::make_unique<CaseModel>();
    EXPECT_TRUE(ReadCaseBytes(WriteCaseBytes(*m), *back, p).ok);
    return back;
}

// A count or code of a section: where it stands (line counted from the
// section's first line, item of that line), what the case holds there, and
// the first value beyond its table or its set (none for a count without a
// table, such as a number of units).
struct CountField {
    const char* section;
    int line;
    int item;
    const char* holds;
    std::optional<long long> beyond;
};

const CountField kCountFields[] = {
    {"facility flags", 0, 0, "1", 2},
    {"facility flags", 3, 0, "1", 2},
    {"time schedule", 2, 1, "1", 101},  // refurbishments
    {"NPP technical details", 2, 0, "1", std::nullopt},  // units
    {"NPP technical details", 5, 0, "1", 2},  // utility flags
    {"NPP technical details", 5, 3, "0", 2},
    {"NPP capital cost", 0, 0, "1", 2},   // built up or not
    {"NPP capital cost", 1, 0, "1", 2},   // option
    {"NPP capital cost", 2, 0, "2", 21},  // main heads
    {"NPP capital cost", 4, 0, "2", 21},  // sub heads
    {"NPP capital cost", 10, 0, "1", 21},
    {"NPP capital cost", 13, 0, "5", 11},  // construction years
    {"NPP capital cost", 19, 0, "1", 4},   // interest during construction
    {"NPP front end fuel cost", 1, 0, "1", 6},    // fuel types
    {"NPP front end fuel cost", 9, 0, "1", 2},    // processes selected
    {"NPP front end fuel cost", 12, 0, "1", 2},
    {"NPP front end fuel cost", 13, 0, "4", 11},  // main heads
    {"NPP front end fuel cost", 16, 0, "5", 11},  // sub heads
    {"NPP back end fuel cost", 0, 0, "0", 2},
    {"NPP consumables", 0, 0, "1", 6},
    {"NPP O&M cost", 0, 0, "0", 2},
    {"NPP decommissioning cost", 0, 0, "0", 2},
    {"Z2IZ technical details", 0, 0, "2", std::nullopt},  // units
    {"Z2IZ technical details", 1, 0, "0", 2},             // location
    {"Z2IZ capital cost", 0, 0, "1", 2},
    {"Z2IZ capital cost", 1, 0, "0", 2},
    {"Z2IZ capital cost", 3, 0, "5", 11},
    {"Z2IZ capital cost", 9, 0, "1", 4},
    {"Z2IZ consumables", 0, 0, "1", 6},
    {"Z2IZ O&M cost", 0, 0, "1", 2},    // option
    {"Z2IZ O&M cost", 0, 1, "1", 2},    // energy-use cost from charges
    {"Z2IZ O&M cost", 0, 2, "0", 2},    // energy input mode
    {"Z2IZ O&M cost", 2, 0, "2", 101},  // years
    {"Z2IZ O&M cost", 3, 0, "1", 11},   // heads
    {"Z2IZ O&M cost", 6, 0, "2", 11},
    {"Z2IZ decommissioning cost", 0, 0, "0", 2},
    {"H2S technical details", 0, 0, "0", 3},  // storage method
    {"H2S technical details", 1, 0, "0", 2},  // parameter option
    {"H2S capital cost", 0, 0, "1", 2},
    {"H2S capital cost", 1, 0, "0", 2},
    {"H2S capital cost", 2, 0, "0", 3},  // method of the equipment lines
    {"H2S capital cost", 5, 0, "5", 11},
    {"H2S capital cost", 11, 0, "1", 4},
    {"H2S consumables", 0, 0, "1", 6},
    {"H2S O&M cost", 0, 0, "0", 2},
    {"H2S O&M cost", 4, 0, "0", 3},  // method of the energy line
    {"H2S decommissioning cost", 0, 0, "0", 2},
    {"H2T technical details", 0, 0, "0", 2},  // transport type
    {"H2T technical details", 1, 0, "0", 2},  // pipeline parameter option
    {"H2T capital cost", 0, 0, "1", 2},
    {"H2T capital cost", 1, 0, "0", 2},  // option, filed as a real
    {"H2T capital cost", 2, 0, "0", 2},  // type of the equipment lines
    {"H2T capital cost", 6, 0, "5", 11},
    {"H2T capital cost", 12, 0, "1", 4},
    {"H2T consumables", 0, 0, "1", 6},
    {"H2T O&M cost", 0, 0, "0", 2},
    {"H2T O&M cost", 4, 0, "0", 2},  // type of the energy line
    {"H2T decommissioning cost", 0, 0, "1", 2},
    {"H2T decommissioning cost", 2, 0, "2", 101},
    {"H2T decommissioning cost", 6, 0, "1", 11},
    {"Z2IZ by-products", 0, 0, "1", 6},
};

// The values each field is tried with.
std::vector<std::string> hostileValues(const CountField& field) {
    std::vector<std::string> values{"-1"};
    if (field.beyond) values.push_back(std::to_string(*field.beyond));
    return values;
}

// Each group a case file sets, with its section's name, in file order.
struct Group {
    std::string section;
    std::function<bool(const CaseModel&)> stored;
};

std::vector<Group> groupsInFileOrder() {
    std::vector<Group> groups;
    groups.push_back({"general cost", [](const CaseModel& m) { return m.stored.CostGen; }});
    groups.push_back({"time schedule", [](const CaseModel& m) { return m.stored.Chronology; }});
    for (Facility f : kAllFacilities)
        for (LibrarySection s : facilitySections(f))
            if (s != LibrarySection::BPCost)
                groups.push_back({sectionName(f, s), [f, s](const CaseModel& m) {
                                      StoredFlags flags = m.stored;
                                      return storedFlag(flags, f, s);
                                  }});
    groups.push_back({"Z2IZ by-products", [](const CaseModel& m) { return m.stored.BPCostZ2IZ; }});
    return groups;
}

TEST(CountFields, EachOutsideItsTableIsAReadErrorOfItsOwnSection) {
    const auto source = caseWithEveryCount();
    const std::string file = WriteCaseBytes(*source);
    const auto starts = test::caseSectionStarts(*source);
    const auto groups = groupsInFileOrder();

    // The case worked on before, with figures neither the sample nor any
    // default has.
    auto earlier = caseWithEveryCount();
    earlier->techNPP.ThermalPower = 4321;
    earlier->techH2T.Distance = 12345;
    earlier->techH2S.StoragePeriod = 77;
    earlier->gen.DiscRate = 0.0777f;
    earlier->fuelFE.CostConvKg[1] = 999;
    const std::string earlierFile = WriteCaseBytes(*earlier);

    for (const CountField& field : kCountFields) {
        for (const std::string& value : hostileValues(field)) {
            const std::string what = std::string(field.section) + " line " + std::to_string(field.line) + " item " +
                                     std::to_string(field.item) + " = " + value;
            std::string was;
            const std::string bytes =
                test::replaceItem(file, test::startOf(starts, field.section), field.line, field.item, value, &was);
            ASSERT_EQ(was, field.holds) << what << ": the table no longer points at the field";

            test::ScriptedPrompter p;
            auto m = std::make_unique<CaseModel>();
            ASSERT_TRUE(ReadCaseBytes(earlierFile, *m, p).ok);
            const CaseFileReadResult r = ReadCaseBytes(bytes, *m, p);
            EXPECT_FALSE(r.ok) << what;
            EXPECT_EQ(r.failedSection, field.section) << what;
            ASSERT_EQ(p.messages.size(), 1u) << what;
            EXPECT_NE(p.messages[0].text.find("Reading stopped at the section: " + std::string(field.section) + "\r"),
                      std::string::npos)
                << what;

            // Sections before the failed one are stored, it and every later
            // one are not.
            bool reached = std::string(field.section) == "facility flags";
            for (const Group& g : groups) {
                reached = reached || g.section == field.section;
                EXPECT_EQ(g.stored(*m), !reached) << what << ": " << g.section;
            }
            EXPECT_NE(m->techNPP.ThermalPower, 4321.0f) << what;
            EXPECT_NE(m->techH2T.Distance, 12345.0f) << what;
            EXPECT_NE(m->techH2S.StoragePeriod, 77.0f) << what;
            EXPECT_NE(m->gen.DiscRate, 0.0777f) << what;
            EXPECT_NE(m->fuelFE.CostConvKg[1], 999.0f) << what;
        }
    }
}

// The same fields in the library file of their section: the file is named
// as not read completely, its group is not stored and keeps the defaults the
// load started from, and the kind's other files are read.
TEST(CountFields, EachOutsideItsTableIsAReadErrorOfItsLibraryFile) {
    const auto source = caseWithEveryCount();
    const auto starts = test::caseSectionStarts(*source);
    test::TempDir dir;
    AppState st;
    st.programFolder = dir.path();
    test::ScriptedPrompter p;
    for (Facility kind : kAllFacilities) {
        st.libName(kind) = "Entry";
        ASSERT_TRUE(CreateLibraryEntryFolder(dir.path(), kind, "Entry", p));
        ASSERT_TRUE(UpdateDatabase(*source, st, kind, p, askWith(p)));
    }

    for (const CountField& field : kCountFields) {
        std::optional<std::pair<Facility, LibrarySection>> section;
        for (Facility f : kAllFacilities)
            for (LibrarySection s : facilitySections(f))
                if (sectionName(f, s) == field.section) section = {f, s};
        if (!section) continue;  // a case-wide part: no library file holds it
        const auto [kind, s] = *section;
        const std::string path = librarySectionPath(dir.path(), kind, "Entry", s);
        SectionWriter good;
        WriteFacilitySection(good, *source, kind, s);

        for (const std::string& value : hostileValues(field)) {
            const std::string what = std::string(field.section) + " line " + std::to_string(field.line) + " = " + value;
            std::string was;
            test::writeBytes(path, test::replaceItem(good.bytes(), 0, field.line, field.item, value, &was));
            ASSERT_EQ(was, field.holds) << what;

            auto m = caseWithEveryCount();
            SetDefaults(*m, kind);
            p.clear();
            const LibraryLoadResult r = LoadLibrary(*m, st, kind, "Entry", p);
            ASSERT_EQ(r.failed.size(), 1u) << what;
            EXPECT_EQ(r.failed[0], s) << what;
            EXPECT_EQ(r.read.size(), facilitySections(kind).size() - 1) << what;
            EXPECT_FALSE(storedFlag(m->stored, kind, s)) << what;
            ASSERT_EQ(p.messages.size(), 1u) << what;
            EXPECT_NE(p.messages[0].text.find("Entry" + librarySuffix(kind, s)), std::string::npos) << what;
            if (s == LibrarySection::ConsumCost) {
                EXPECT_EQ((*m)[kind].consum.NConsum, 0) << what;
            }
            if (s == LibrarySection::FuelCostFE) {
                EXPECT_EQ(m->fuelFE.FuelTypeName[1], "Fuel-1") << what;
            }
        }
        test::writeBytes(path, good.bytes());
    }
}

// Every counted list of a case filled to its table with entries no file
// holds: heads of years 1 and 2 (years every sample facility files or sets
// out), capital heads, consumables, by-products, fuel types and heads.
void fillEverySlot(CaseModel& m) {
    auto fillHeads = [](Table<std::int32_t, kMaxOMYears>& counts, YearHeadText& desc,
                        std::vector<YearHeadTable*> costs) {
        for (int y = 1; y <= 2; ++y) {
            counts[y] = kMaxYearHeads;
            for (int h = 1; h <= kMaxYearHeads; ++h) {
                desc(y, h) = "earlier head";
                for (YearHeadTable* c : costs) (*c)(y, h) = 7e6f;
            }
        }
    };
    for (Facility f : kAllFacilities) {
        // The utilities' parts are the NPP's alone.
        OMCostData& om = m[f].om;
        std::vector<YearHeadTable*> omCosts{&om.OMHeadCost};
        DecomCostData& d = m[f].decom;
        std::vector<YearHeadTable*> decomCosts{&d.DecomHeadCost};
        for (Utility u : kAllUtilities)
            if (f == Facility::NPP) {
                omCosts.push_back(&om.OMHeadCostUtil[u]);
                decomCosts.push_back(&d.DecomHeadCostUtil[u]);
            }
        fillHeads(om.NOMHeads, om.OMHeadDesc, omCosts);
        fillHeads(d.NDecomHeads, d.DecomHeadDesc, decomCosts);
        CapCostData& cap = m[f].cap;
        cap.NMainHeads = kMaxCapHeads;
        for (int i = 1; i <= kMaxCapHeads; ++i) {
            cap.MainHeadDesc[i] = "earlier head";
            cap.MainHeadCost[i] = 7e6f;
            cap.NSubHeads[i] = kMaxCapHeads;
            for (int j = 1; j <= kMaxCapHeads; ++j) {
                cap.SubHeadDesc(i, j) = "earlier sub head";
                cap.SubHeadCost(i, j) = 7e6f;
            }
        }
        ConsumCostData& c = m[f].consum;
        c.NConsum = kMaxItems;
        for (int i = 1; i <= kMaxItems; ++i) {
            c.ConsumDesc[i] = "earlier item";
            c.ConsumRate[i] = 7;
        }
    }
    m.bp.NByProd = kMaxItems;
    for (int i = 1; i <= kMaxItems; ++i) {
        m.bp.BPDesc[i] = "earlier by-product";
        m.bp.BPRate[i] = 7;
    }
    FuelCostFEData& fe = m.fuelFE;
    fe.NFuelTypes = kMaxFuelTypes;
    for (int t = 1; t <= kMaxFuelTypes; ++t) {
        if (t > 1) {
            fe.FuelTypeName[t] = "earlier type";
            fe.FuelAnnualFeed[t] = 7;
            fe.CostPurchKg[t] = 7;
        }
        fe.FuelNMainHeads[t] = kMaxFuelHeads;
        for (int h = t > 1 ? 1 : 5; h <= kMaxFuelHeads; ++h) {
            fe.FuelMHName(t, h) = "earlier head";
            fe.FuelMHCost(t, h) = 7;
            fe.FuelNSubHeads(t, h) = 1;
            fe.FuelSHValue[t](h, 1) = 7;
        }
    }
}

// A library entry read into a case that holds longer lists (a load into
// the case worked on) leaves each list as reading it into a case without
// them does: no entry of the case beyond the entry's counts survives.
TEST(CountFields, ASectionReadOverLongerListsLeavesTheListsItHolds) {
    const auto source = caseWithEveryCount();
    test::ScriptedPrompter p;
    for (Facility kind : kAllFacilities)
        for (LibrarySection s : facilitySections(kind)) {
            const std::string what = sectionName(kind, s);
            SectionWriter out;
            WriteFacilitySection(out, *source, kind, s);
            auto over = caseWithEveryCount();
            fillEverySlot(*over);
            auto plain = caseWithEveryCount();
            for (auto* m : {over.get(), plain.get()}) {
                SectionReader in(out.bytes());
                ASSERT_TRUE(ReadFacilitySection(in, *m, kind, s, p)) << what;
            }
            EXPECT_TRUE((*over)[kind].om == (*plain)[kind].om || s != LibrarySection::OMCost) << what;
            EXPECT_TRUE((*over)[kind].decom == (*plain)[kind].decom || s != LibrarySection::DecomCost) << what;
            // Capital heads are filed only when the capital cost is built from them.
            const CapCostData& cap = (*source)[kind].cap;
            const bool heads = cap.CapCostBuiltIn == 1 && cap.CapCostOption == 1;
            EXPECT_TRUE((*over)[kind].cap == (*plain)[kind].cap || s != LibrarySection::CapCost || !heads) << what;
            EXPECT_TRUE((*over)[kind].consum == (*plain)[kind].consum || s != LibrarySection::ConsumCost) << what;
            EXPECT_TRUE(over->fuelFE == plain->fuelFE || s != LibrarySection::FuelCostFE) << what;
            EXPECT_TRUE(over->bp == plain->bp || s != LibrarySection::BPCost) << what;
        }
    EXPECT_TRUE(p.messages.empty()) << ::testing::PrintToString(p.texts());
}

// Files of blank lines hold none of the data their sections require.
TEST(EmptyFiles, ABlankCaseIsAReadErrorOfItsFacilityFlags) {
    test::ScriptedPrompter p;
    auto m = caseWithEveryCount();
    std::string blank;
    for (int i = 0; i < 100; ++i) blank += "\r\n";
    for (const std::string& bytes : {blank, std::string(200, ' '), std::string(50, ',')}) {
        p.clear();
        const CaseFileReadResult r = ReadCaseBytes(bytes, *m, p);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.usable);
        EXPECT_EQ(r.failedSection, "facility flags");
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_NE(p.messages[0].text.find("Reading stopped at the section: facility flags"), std::string::npos);
        EXPECT_FALSE(m->stored.CostGen);
    }
}

// A case whose flags are read but whose sections are blank lines fails at
// its first section; blank lines in place of a later section fail there.
TEST(EmptyFiles, BlankSectionsOfACaseAreReadErrors) {
    const auto source = caseWithEveryCount();
    const std::string file = WriteCaseBytes(*source);
    const auto starts = test::caseSectionStarts(*source);
    std::string blanks;
    for (int i = 0; i < 400; ++i) blanks += "  \r\n";
    for (const char* section : {"general cost", "depreciation period", "H2S consumables"}) {
        test::ScriptedPrompter p;
        auto m = std::make_unique<CaseModel>();
        const CaseFileReadResult r = ReadCaseBytes(file.substr(0, test::startOf(starts, section)) + blanks, *m, p);
        EXPECT_EQ(r.failedSection, section);
        EXPECT_EQ(p.messages.size(), 1u);
    }
}

TEST(EmptyFiles, ABlankLibraryFileIsNamedAndNotStored) {
    test::TempDir dir;
    AppState st;
    st.programFolder = dir.path();
    st.libName(Facility::Z2IZ) = "Blank";
    test::ScriptedPrompter p;
    ASSERT_TRUE(CreateLibraryEntryFolder(dir.path(), Facility::Z2IZ, "Blank", p));
    const std::string path = librarySectionPath(dir.path(), Facility::Z2IZ, "Blank", LibrarySection::BPCost);
    test::writeBytes(path, "\r\n\r\n\r\n\r\n");
    auto m = caseWithEveryCount();
    SetDefaults(*m, Facility::Z2IZ);
    const LibraryLoadResult r = LoadLibrary(*m, st, Facility::Z2IZ, "Blank", p);
    ASSERT_EQ(r.failed.size(), 1u);
    EXPECT_EQ(r.failed[0], LibrarySection::BPCost);
    EXPECT_FALSE(m->stored.BPCostZ2IZ);
    // The entry's other files are missing: named in the same message.
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_NE(p.messages[0].text.find("\rBy-products, from \"Blank_BPH2GP.dbf\": it is cut short or damaged.\r"),
              std::string::npos)
        << p.messages[0].text;
}

// The new-case default files: blank ones are damaged, and their groups are
// not stored.
TEST(EmptyFiles, BlankDefaultFilesFailAndAreNotStored) {
    test::TempDir dir;
    ASSERT_TRUE(std::filesystem::create_directories(dataBaseFolder(dir.path())));
    test::writeBytes(costGenDefaultPath(dir.path()), "\r\n\r\n\r\n\r\n\r\n");
    test::writeBytes(chronologyDefaultPath(dir.path()), "\r\n\r\n\r\n\r\n\r\n");
    auto m = std::make_unique<CaseModel>();
    EXPECT_EQ(ReadCostGenDefaultFile(*m, dir.path()), FileReadResult::Failed);
    EXPECT_FALSE(m->stored.CostGen);
    EXPECT_EQ(ReadChronologyDefaultFile(*m, dir.path()), FileReadResult::Failed);
    EXPECT_FALSE(m->stored.Chronology);
}

TEST(EmptyFiles, ABlankCurrencyListIsADamagedOne) {
    test::TempDir dir;
    ASSERT_TRUE(std::filesystem::create_directories(dataBaseFolder(dir.path())));
    const std::string path = currencyListPath(dir.path());
    for (const std::string& bytes : {std::string("\r\n\r\n\r\n"), std::string("   \r\n"), std::string(",,,")}) {
        test::writeBytes(path, bytes);
        CurrencyList list;
        test::ScriptedPrompter p;
        EXPECT_EQ(ReadCurrencyList(list, dir.path(), p), FileReadResult::Failed);
        EXPECT_EQ(list.CurrencyCount, 1);
        EXPECT_EQ(list.CurrencyNames[1], "USD");
        EXPECT_EQ(list.CurrencyRates[1].toNumber(), 1.0);
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].text, "The currency list \"CurList.dbf\" could not be read completely:\r" + path +
                                          "\r\rIt is not used; the list holds USD at 1 only.");
    }
    // A list of no currencies, as written, is no damage.
    test::writeBytes(path, " 0 \r\n");
    CurrencyList list;
    test::ScriptedPrompter p;
    EXPECT_EQ(ReadCurrencyList(list, dir.path(), p), FileReadResult::Read);
    EXPECT_EQ(list.CurrencyCount, 0);
    EXPECT_TRUE(p.messages.empty());
}

// A text holding NUL or another control character is a read error of its
// section; a tab, which a typed text may hold, is not.
TEST(ControlCharacters, InATextAreAReadErrorOfItsSection) {
    const auto source = caseWithEveryCount();
    const std::string file = WriteCaseBytes(*source);
    const auto starts = test::caseSectionStarts(*source);
    const std::size_t reactorType = test::startOf(starts, "NPP technical details");
    const std::size_t consumable = file.find("Demineralised water");
    ASSERT_NE(consumable, std::string::npos);
    struct Damage {
        std::size_t at;
        std::string inserted;
        const char* failed;  // empty: read completely
    };
    const Damage damages[] = {
        {reactorType + 1, std::string(1, '\0'), "NPP technical details"},
        {reactorType + 1, "\x01", "NPP technical details"},
        {reactorType + 1, "\x1B[2J", "NPP technical details"},
        {reactorType + 1, "\x7F", "NPP technical details"},
        {consumable + 5, "\f", "Z2IZ consumables"},
        {reactorType + 1, "\t", ""},
    };
    for (const Damage& d : damages) {
        std::string bytes = file;
        bytes.insert(d.at, d.inserted);
        test::ScriptedPrompter p;
        auto m = std::make_unique<CaseModel>();
        const CaseFileReadResult r = ReadCaseBytes(bytes, *m, p);
        EXPECT_EQ(r.failedSection, d.failed) << testing::PrintToString(d.inserted);
        EXPECT_EQ(r.ok, std::string(d.failed).empty()) << testing::PrintToString(d.inserted);
        if (r.ok) {
            EXPECT_EQ(m->techNPP.ReactorType, "P\tWR");
        }
    }
    // What the readers refuse is refused where it is typed, so it is never
    // written.
    EXPECT_FALSE(fitsADataFile(std::string("P\x01WR")));
    EXPECT_FALSE(fitsADataFile(std::string(1, '\0')));
    EXPECT_TRUE(fitsADataFile("P\tWR"));
}

}  // namespace
}  // namespace ovix
