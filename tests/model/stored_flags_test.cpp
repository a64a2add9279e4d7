#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "model/section_marks.h"
#include "model/stored_flags.h"

namespace ovix {
namespace {

StoredFlags allSet() {
    StoredFlags s;
    for (auto& g : s.facility) g = {true, true, true, true, true, true, true};
    s.FuelCostFE = s.FuelCostBE = s.BPCostZ2IZ = s.CostGen = s.Chronology = true;
    return s;
}

// Resetting one facility clears its own groups only; general-cost flags,
// the case-wide flags and the other facilities stay.
TEST(StoredFlags, ResetOneFacility) {
    for (Facility f : kAllFacilities) {
        StoredFlags s = allSet();
        s.reset(f);
        for (Facility other : kAllFacilities) {
            const FacilityStoredFlags& g = s[other];
            const bool cleared = other == f;
            EXPECT_EQ(g.TechDet, !cleared);
            EXPECT_EQ(g.TimeSch, !cleared);
            EXPECT_EQ(g.CapCost, !cleared);
            EXPECT_EQ(g.ConsumCost, !cleared);
            EXPECT_EQ(g.OMCost, !cleared);
            EXPECT_EQ(g.DecomCost, !cleared);
            EXPECT_TRUE(g.CostGen);
        }
        EXPECT_EQ(s.FuelCostFE, f != Facility::NPP);
        EXPECT_EQ(s.FuelCostBE, f != Facility::NPP);
        EXPECT_EQ(s.BPCostZ2IZ, f != Facility::Z2IZ);
        EXPECT_TRUE(s.CostGen);
        EXPECT_TRUE(s.Chronology);
    }
}

// A case whose read stopped at `first`: that section and every later one
// of the four facilities carry the mark, all four facilities ticked.
std::unique_ptr<CaseModel> readStoppedAt(CaseSection first) {
    auto m = std::make_unique<CaseModel>();
    for (Facility f : kAllFacilities) m->FacilitySelected[selectionIndex(f)] = 1;
    bool from = false;
    for (CaseSection s : kCaseSectionsInFileOrder) {
        from = from || s == first;
        if (from)
            for (Facility f : kAllFacilities) m->notRead.mark(f, s);
    }
    return m;
}

TEST(NotReadMarks, TheFirstMarkedSectionOfATickedFacility) {
    struct C {
        CaseSection stoppedAt;
        Facility f;
        std::optional<CaseSection> first;
    } cases[] = {
        // A case-wide section is every facility's.
        {CaseSection::Chronology, Facility::H2T, CaseSection::Chronology},
        {CaseSection::CostGen, Facility::Z2IZ, CaseSection::CostGen},
        // The fuel is the NPP's alone, the by-products the Z2IZ's alone.
        {CaseSection::FuelCostBE, Facility::NPP, CaseSection::FuelCostBE},
        {CaseSection::FuelCostBE, Facility::Z2IZ, CaseSection::ConsumCost},
        {CaseSection::BPCost, Facility::Z2IZ, CaseSection::BPCost},
        {CaseSection::BPCost, Facility::H2S, std::nullopt},
        {CaseSection::CapCost, Facility::H2S, CaseSection::CapCost},
    };
    for (const C& c : cases) {
        auto m = readStoppedAt(c.stoppedAt);
        EXPECT_EQ(FirstNotReadSection(*m, c.f), c.first) << tag(c.f);
    }
    // A facility that is not ticked relies on nothing.
    auto m = readStoppedAt(CaseSection::CostGen);
    m->FacilitySelected[selectionIndex(Facility::H2T)] = 0;
    EXPECT_EQ(FirstNotReadSection(*m, Facility::H2T), std::nullopt);
}

// What a store writes, in the order the case file holds it: the case's own
// sections, each ticked facility's sections (NPP, Z2IZ, H2S, H2T), the
// Z2IZ's by-products last. The first marked one of those is named; a mark
// of what the store does not write counts for nothing.
TEST(NotReadMarks, TheFirstMarkedSectionOfTheCase) {
    using S = CaseSection;
    using F = Facility;
    struct Mark {
        F f;
        S s;
    };
    struct C {
        const char* what;
        std::array<int, 4> ticked;
        std::vector<Mark> marks;
        std::optional<FacilitySection> first;
    } cases[] = {
        {"nothing marked", {1, 1, 1, 1}, {}, std::nullopt},
        {"the case's own section before any facility's", {1, 1, 0, 0}, {{F::NPP, S::TechDet}, {F::H2T, S::Chronology}},
         FacilitySection{F::NPP, S::Chronology}},
        {"the case's own sections with no facility ticked", {0, 0, 0, 0}, {{F::Z2IZ, S::DepPeriod}},
         FacilitySection{F::NPP, S::DepPeriod}},
        {"the NPP's sections before the Z2IZ's", {1, 1, 0, 0}, {{F::Z2IZ, S::TechDet}, {F::NPP, S::OMCost}},
         FacilitySection{F::NPP, S::OMCost}},
        {"the by-products after the H2T's", {0, 1, 0, 1}, {{F::Z2IZ, S::BPCost}, {F::H2T, S::DecomCost}},
         FacilitySection{F::H2T, S::DecomCost}},
        {"the by-products alone", {0, 1, 0, 0}, {{F::Z2IZ, S::BPCost}}, FacilitySection{F::Z2IZ, S::BPCost}},
        // A read that left a facility unticked stopped before its sections:
        // they count, ticked or not.
        {"a facility not ticked counts", {0, 1, 1, 0}, {{F::NPP, S::CapCost}, {F::H2S, S::ConsumCost}},
         FacilitySection{F::NPP, S::CapCost}},
        {"only facilities not ticked", {1, 0, 0, 0}, {{F::Z2IZ, S::BPCost}, {F::H2T, S::TechDet}},
         FacilitySection{F::H2T, S::TechDet}},
        {"a facility's own schedule is no section of the file", {1, 1, 1, 1}, {{F::H2S, S::TimeSch}},
         std::nullopt},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.what);
        CaseModel m;
        for (int i = 0; i < 4; ++i) m.FacilitySelected[i] = static_cast<std::int16_t>(c.ticked[i]);
        for (const Mark& k : c.marks) m.notRead.mark(k.f, k.s);
        const std::optional<FacilitySection> first = FirstNotReadSectionOfTheCase(m);
        ASSERT_EQ(first.has_value(), c.first.has_value());
        if (!first) continue;
        EXPECT_EQ(first->section, c.first->section);
        // A case-wide section is no facility's: only a facility's own is told by it.
        if (!isCaseWide(first->section)) {
            EXPECT_EQ(first->facility, c.first->facility);
        }
    }
}

TEST(NotReadMarks, OnlyTheUsersStoreOfASectionClearsItsMark) {
    auto m = readStoppedAt(CaseSection::CapCost);
    // The main page's capture sets flags: the marks stay.
    m->stored[Facility::Z2IZ].CapCost = true;
    EXPECT_EQ(FirstNotReadSection(*m, Facility::Z2IZ), CaseSection::CapCost);

    // A store that failed keeps the mark and leaves the group not stored.
    StoreSection(*m, Facility::Z2IZ, CaseSection::CapCost, false);
    EXPECT_FALSE(m->stored[Facility::Z2IZ].CapCost);
    EXPECT_TRUE(m->notRead.marked(Facility::Z2IZ, CaseSection::CapCost));

    StoreSection(*m, Facility::Z2IZ, CaseSection::CapCost);
    EXPECT_TRUE(m->stored[Facility::Z2IZ].CapCost);
    EXPECT_EQ(FirstNotReadSection(*m, Facility::Z2IZ), CaseSection::ConsumCost);
    // Another facility's section of the same kind keeps its mark.
    EXPECT_EQ(FirstNotReadSection(*m, Facility::H2S), CaseSection::CapCost);

    // The case-wide time schedule is each facility's own schedule too.
    auto c = readStoppedAt(CaseSection::Chronology);
    SectionGiven(*c, Facility::NPP, CaseSection::Chronology);
    for (Facility f : kAllFacilities) {
        EXPECT_FALSE(c->notRead.marked(f, CaseSection::Chronology));
        EXPECT_FALSE(c->notRead.marked(f, CaseSection::TimeSch));
        EXPECT_EQ(FirstNotReadSection(*c, f), CaseSection::TechDet) << tag(f);
    }
    // The depreciation period has no flag; storing it only gives it.
    auto d = readStoppedAt(CaseSection::DepPeriod);
    StoreSection(*d, Facility::NPP, CaseSection::DepPeriod);
    EXPECT_EQ(FirstNotReadSection(*d, Facility::NPP), CaseSection::Chronology);
}

}  // namespace
}  // namespace ovix
