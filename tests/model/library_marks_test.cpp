// The "not read" marks a library load leaves: each stands for its own
// section only, unlike a case read's, which stand for every later section
// with the first.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "common/scripted_prompter.h"
#include "model/section_marks.h"

namespace ovix {
namespace {

using S = CaseSection;
using F = Facility;

struct Mark {
    F f;
    S s;
    bool library;
};

CaseModel caseWith(const std::vector<Mark>& marks, std::array<int, 4> ticked = {1, 1, 1, 1}) {
    CaseModel m;
    for (int i = 0; i < 4; ++i) m.FacilitySelected[i] = static_cast<std::int16_t>(ticked[i]);
    for (const Mark& k : marks) {
        if (k.library)
            m.notRead.markLibraryFile(k.f, k.s);
        else
            m.notRead.mark(k.f, k.s);
    }
    return m;
}

// A refused estimate names the first marked section a facility relies on,
// which stands for the run a case read marked after it, and every other
// section a library file left not read.
TEST(LibraryMarks, TheEstimateNamesEachLibraryFileNotRead) {
    struct C {
        const char* what;
        std::vector<Mark> marks;
        F f;
        std::vector<S> named;
    } cases[] = {
        {"a case read's run: its first",
         {{F::NPP, S::FuelCostBE, false}, {F::NPP, S::ConsumCost, false}, {F::NPP, S::OMCost, false}},
         F::NPP,
         {S::FuelCostBE}},
        {"library files: each",
         {{F::NPP, S::FuelCostFE, true}, {F::NPP, S::OMCost, true}},
         F::NPP,
         {S::FuelCostFE, S::OMCost}},
        {"the by-products, which no flag covers",
         {{F::Z2IZ, S::CapCost, true}, {F::Z2IZ, S::BPCost, true}},
         F::Z2IZ,
         {S::CapCost, S::BPCost}},
        {"the general-cost file is every facility's",
         {{F::NPP, S::CostGen, true}, {F::H2T, S::DecomCost, true}},
         F::H2T,
         {S::CostGen, S::DecomCost}},
        {"another facility's file is not this one's", {{F::NPP, S::OMCost, true}}, F::Z2IZ, {}},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NotReadSectionsToName(caseWith(c.marks), c.f), c.named);
    }
    EXPECT_TRUE(NotReadSectionsToName(caseWith({{F::H2S, S::OMCost, true}}, {1, 1, 0, 0}), F::H2S).empty())
        << "a facility not ticked relies on nothing";
}

// A store writes no section of a facility not ticked: a library file's
// mark on one is not asked about, a case read's still is (the read left
// the facility unticked and stopped before its sections).
TEST(LibraryMarks, AStoreAsksOnlyAboutWhatItWrites) {
    const CaseModel unticked = caseWith({{F::Z2IZ, S::BPCost, true}, {F::H2T, S::OMCost, true}}, {1, 0, 0, 0});
    EXPECT_EQ(FirstNotReadSectionOfTheCase(unticked), std::nullopt);

    const std::optional<FacilitySection> first =
        FirstNotReadSectionOfTheCase(caseWith({{F::Z2IZ, S::TechDet, true}, {F::H2T, S::OMCost, false}}, {1, 0, 0, 0}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->facility, F::H2T);
    EXPECT_EQ(first->section, S::OMCost);

    const CaseModel ticked = caseWith({{F::Z2IZ, S::BPCost, true}}, {1, 1, 0, 0});
    ASSERT_TRUE(FirstNotReadSectionOfTheCase(ticked));
    EXPECT_EQ(FirstNotReadSectionOfTheCase(ticked)->section, S::BPCost);
}

// A click on the entry already loaded reads it again only while a file it
// reads was left not read: its own sections, and for the NPP the general
// cost.
TEST(LibraryMarks, AnEntryIsReadInPartWhileAFileItReadsIsMarked) {
    EXPECT_TRUE(LibraryEntrySectionsNotRead(caseWith({}), F::NPP).empty());
    EXPECT_FALSE(LibraryEntrySectionsNotRead(caseWith({{F::NPP, S::FuelCostBE, true}}), F::NPP).empty());
    EXPECT_FALSE(LibraryEntrySectionsNotRead(caseWith({{F::NPP, S::CostGen, true}}), F::NPP).empty());
    EXPECT_TRUE(LibraryEntrySectionsNotRead(caseWith({{F::NPP, S::CostGen, true}}), F::Z2IZ).empty());
    EXPECT_TRUE(LibraryEntrySectionsNotRead(caseWith({{F::NPP, S::OMCost, true}}), F::Z2IZ).empty());
    EXPECT_FALSE(LibraryEntrySectionsNotRead(caseWith({{F::Z2IZ, S::BPCost, true}}), F::Z2IZ).empty());
    // A case read's marks are no entry's.
    EXPECT_TRUE(LibraryEntrySectionsNotRead(caseWith({{F::NPP, S::OMCost, false}}), F::NPP).empty());

    CaseModel m = caseWith({{F::H2S, S::CapCost, true}});
    StoreSection(m, F::H2S, S::CapCost);
    EXPECT_TRUE(LibraryEntrySectionsNotRead(m, F::H2S).empty()) << "stored from its screen";
}

// The estimate's refusal for data a library file left not read: one
// message naming, for each ticked facility, the data, the file, the entry
// and why, the case's general cost once (under the NPP, whose entry reads
// its file), and how to lift it. A case read's marks and a facility not
// ticked are no part of it.
TEST(LibraryMarks, TheRefusalNamesFacilityDataFileAndEntry) {
    CaseModel m = caseWith({}, {1, 1, 0, 1});
    m.notRead.markLibraryFile(F::NPP, S::CostGen, {"PWR1000", "PWR1000--_GCNPP.dbf", "it is cut short or damaged"});
    m.notRead.markLibraryFile(F::NPP, S::OMCost, {"PWR1000", "PWR1000_OMNPP.dbf", "the file is missing"});
    m.notRead.markLibraryFile(F::Z2IZ, S::TechDet, {"HTSE", "HTSE_TDH2GP.dbf", "it is a FIFO, not a regular file"});
    m.notRead.markLibraryFile(F::H2S, S::OMCost, {"Gas20MPa", "Gas20MPa_OMH2S.dbf", "the file is missing"});
    m.notRead.mark(F::H2T, S::DecomCost);

    test::ScriptedPrompter sink;
    EXPECT_TRUE(RefuseDataNotRead(m, sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].title, "Data not read");
    EXPECT_EQ(sink.messages[0].text,
              "The hydrogen cost is not estimated: these data were not read from their library files.\r\r"
              "NPP (library entry \"PWR1000\"): Currency, discount rate and inflation rate, from "
              "\"PWR1000--_GCNPP.dbf\": it is cut short or damaged.\r"
              "NPP (library entry \"PWR1000\"): O&M cost, from \"PWR1000_OMNPP.dbf\": the file is missing.\r"
              "Z2IZ (library entry \"HTSE\"): Technical details, from \"HTSE_TDH2GP.dbf\": it is a FIFO, not a "
              "regular file.\r\r"
              "Read the entry again once its files are sound, or enter the data on their screens and store them.");

    // The general cost alone, with only the Z2IZ ticked: still named once.
    CaseModel z = caseWith({{F::NPP, S::CostGen, true}}, {0, 1, 0, 0});
    const std::vector<FacilitySection> found = LibraryFilesNotRead(z);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].section, S::CostGen);

    test::ScriptedPrompter quiet;
    EXPECT_FALSE(RefuseDataNotRead(caseWith({{F::NPP, S::OMCost, false}}), quiet));
    EXPECT_TRUE(quiet.messages.empty());
}

}  // namespace
}  // namespace ovix
