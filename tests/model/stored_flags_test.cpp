#include <memory>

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
