// The older road says what fails: the combined-case reader stops at a
// section it cannot read and names it as the case reader does, and an
// engine input file holding a figure that is not a finite number refuses
// the road before any file is written.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "common/temp_dir.h"
#include "files/chronology_section.h"
#include "files/cost_gen_section.h"
#include "files/library_sections.h"
#include "legacy/combined_case.h"
#include "legacy/engine_input_file.h"
#include "legacy/legacy_cases.h"
#include "legacy/library_case.h"
#include "legacy/ui/older_road.h"
#include "model/app_state.h"
#include "platform/file_system.h"
#include "tools/sample_data.h"

namespace ovix {
namespace {

using S = LibrarySection;

// A section of the combined case in file order: its name, where it starts,
// and the flag its reader sets.
struct CombinedSection {
    std::string name;
    std::size_t start;
    bool& (*flag)(CaseModel&, Facility, S);
    Facility f;
    S s;
};

bool& facilityFlag(CaseModel& m, Facility f, S s) { return storedFlag(m.stored, f, s); }
bool& timeSchFlag(CaseModel& m, Facility f, S) { return m.stored[f].TimeSch; }
bool& costGenFlag(CaseModel& m, Facility, S) { return m.stored.CostGen; }

// The sections as CombinedCaseBytes writes them, with where each starts.
std::vector<CombinedSection> combinedSections(const CaseModel& m, std::string* bytes) {
    std::vector<CombinedSection> out;
    SectionWriter w;
    auto facility = [&](Facility f, S s) {
        out.push_back({sectionName(f, s), w.bytes().size(), facilityFlag, f, s});
        WriteFacilitySection(w, m, f, s);
    };
    auto schedule = [&](Facility f) {
        out.push_back({std::string(tag(f)) + " time schedule", w.bytes().size(), timeSchFlag, f, S::TechDet});
        WriteTimeSchSection(w, m, f);
    };
    facility(Facility::NPP, S::TechDet);
    schedule(Facility::NPP);
    out.push_back({"general cost", w.bytes().size(), costGenFlag, Facility::NPP, S::TechDet});
    WriteCostGenSection(w, m);
    for (S s : {S::CapCost, S::FuelCostFE, S::FuelCostBE, S::ConsumCost, S::OMCost, S::DecomCost})
        facility(Facility::NPP, s);
    for (Facility f : {Facility::Z2IZ, Facility::H2T}) {
        facility(f, S::TechDet);
        schedule(f);
        for (S s : {S::CapCost, S::ConsumCost, S::OMCost, S::DecomCost}) facility(f, s);
    }
    *bytes = w.bytes();
    EXPECT_EQ(*bytes, CombinedCaseBytes(m));
    return out;
}

// The line `line` of the section starting at `at` replaced.
std::string replaceLine(std::string bytes, std::size_t at, int line, const std::string& with) {
    for (int i = 0; i < line; ++i) at = bytes.find("\r\n", at) + 2;
    bytes.replace(at, bytes.find("\r\n", at) - at, with);
    return bytes;
}

struct Damage {
    const char* what;
    const char* section;  // the section damaged and named
    int line;
    const char* with;
};

TEST(CombinedCaseRead, StopsAtTheFailedSectionAndNamesIt) {
    test::ScriptedPrompter p;
    auto sample = sample::BuildSampleCase(p);
    ASSERT_TRUE(sample);
    std::string file;
    const std::vector<CombinedSection> sections = combinedSections(*sample, &file);

    const Damage damages[] = {
        {"a negative number of units", "NPP technical details", 2, " -1 "},
        {"a refurbishment count beyond its table", "NPP time schedule", 2, " 101 "},
        {"letters for a rate", "general cost", 1, "abc"},
        {"a construction-year count of -1", "Z2IZ capital cost", 3, " -1 "},
        {"a transport type of no code", "H2T technical details", 0, " 2 "},
        {"a decommissioning option of no code", "H2T decommissioning cost", 0, " 2 "},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        std::size_t start = 0;
        for (const CombinedSection& s : sections)
            if (s.name == d.section) start = s.start;
        auto m = std::make_unique<CaseModel>();
        p.clear();
        EXPECT_EQ(ReadCombinedCaseBytes(replaceLine(file, start, d.line, d.with), *m, p), d.section);
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].text, "The case file could not be read completely.\rReading stopped at the section: " +
                                          std::string(d.section) +
                                          "\r\rThe data of this section and of every later section are not stored.");
        bool reached = false;
        for (const CombinedSection& s : sections) {
            reached = reached || s.name == d.section;
            EXPECT_EQ(s.flag(*m, s.f, s.s), !reached) << s.name;
            // Marked not read, so no estimate of the older road runs on them.
            const CaseSection marked = s.name == "general cost"               ? CaseSection::CostGen
                                       : s.name.ends_with(" time schedule") ? CaseSection::TimeSch
                                                                             : caseSectionOf(s.s);
            EXPECT_EQ(m->notRead.marked(s.f, marked), reached) << s.name;
        }
    }
}

// A file of blank lines holds no section; data after the last section
// belong to none, so the last one may have taken the wrong lines.
TEST(CombinedCaseRead, BlankFilesAndTrailingDataAreNamed) {
    test::ScriptedPrompter p;
    auto sample = sample::BuildSampleCase(p);
    ASSERT_TRUE(sample);
    const std::string file = CombinedCaseBytes(*sample);
    const std::pair<std::string, const char*> cases[] = {
        {std::string(60, '\n'), "NPP technical details"},
        {"", "NPP technical details"},
        {file + "1\r\n", "H2T decommissioning cost"},
    };
    for (const auto& [bytes, section] : cases) {
        auto m = std::make_unique<CaseModel>();
        p.clear();
        EXPECT_EQ(ReadCombinedCaseBytes(bytes, *m, p), section);
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_NE(p.messages[0].text.find(std::string("Reading stopped at the section: ") + section),
                  std::string::npos);
        EXPECT_FALSE(m->stored[Facility::H2T].DecomCost);
    }
    // The file as written reads completely, without a word.
    auto m = std::make_unique<CaseModel>();
    p.clear();
    EXPECT_EQ(ReadCombinedCaseBytes(file, *m, p), "");
    EXPECT_TRUE(p.messages.empty());
    EXPECT_TRUE(m->stored[Facility::H2T].DecomCost);
}

// The failed section keeps nothing of what it read before the fault: the
// NPP's technical details cut after the reactor type are the new case's.
TEST(CombinedCaseRead, TheFailedSectionTakesItsDefaults) {
    test::ScriptedPrompter p;
    auto sample = sample::BuildSampleCase(p);
    ASSERT_TRUE(sample);
    const std::string file = CombinedCaseBytes(*sample);
    auto m = std::make_unique<CaseModel>();
    m->techNPP.ReactorType = "From before";
    EXPECT_EQ(ReadCombinedCaseBytes(replaceLine(file, 0, 2, "abc"), *m, p), "NPP technical details");
    EXPECT_EQ(m->techNPP.ReactorType, "General");
}

// A figure of an engine input file that is not a finite number: what the
// outside program would take for it is unknown, so no file is written.
struct NotFiniteCase {
    const char* what;
    void (*damage)(CaseModel&);
    int refusedFile;  // 0 the NPP's, 1 generation and storage, 2 transport
    const char* facility;
};

const NotFiniteCase kNotFinite[] = {
    {"no thermal power: the heat share is infinite",
     [](CaseModel& m) { m.techNPP.ThermalPower = 0; }, 0, "nuclear power plant"},
    {"a rated production whose output overflows a 4-byte real",
     [](CaseModel& m) { m.techZ2IZ.RatedAnnualProd = 3e38f; }, 1,
     "hydrogen generation plant and the hydrogen storage facility"},
    {"an O&M year cost less its refurbishment head that overflows",
     [](CaseModel& m) {
         m[Facility::H2T].om.OMYearCost[1] = 3e38f;
         m[Facility::H2T].om.OMHeadCost(1, 1) = -3e38f;
     },
     2, "hydrogen transportation"},
};

TEST(EngineInputFile, AFigureThatIsNotFiniteRefusesTheFile) {
    for (const NotFiniteCase& c : kNotFinite) {
        SCOPED_TRACE(c.what);
        auto m = test::smallOlderRoadCase();
        c.damage(*m);
        test::ScriptedPrompter p;
        const std::optional<std::string> files[] = {EngineInputFileNPP(*m, p), EngineInputFileH2A(*m, p),
                                                    EngineInputFileH2B(*m, p)};
        for (int i = 0; i < 3; ++i) EXPECT_EQ(files[i].has_value(), i != c.refusedFile) << "file " << i;
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].text, "The input file for the " + std::string(c.facility) +
                                          " cannot be written:\rone of its figures is not a finite number (it could "
                                          "not be computed).\r\rPlease check the technical details and the cost "
                                          "details.");
    }
}

// The road forms every file before it writes one: a refused hydrogen file
// leaves no NPP file either.
TEST(EngineInputFile, ARefusedFileStopsTheRoadBeforeAnyFileIsWritten) {
    for (const NotFiniteCase& c : kNotFinite) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const std::string root = std::filesystem::canonical(dir.path()).string();
        auto m = test::smallOlderRoadCase();
        c.damage(*m);
        AppState st;
        st.programFolder = root;
        test::ScriptedPrompter p;
        ExecuteExternalModules({*m, st, p, root, nullptr, [] {}});
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_NE(p.messages[0].text.find(c.facility), std::string::npos);
        EXPECT_TRUE(fs::listFiles(root).empty());
    }
}

}  // namespace
}  // namespace ovix
