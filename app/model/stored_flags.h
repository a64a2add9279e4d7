#pragma once
// Whether each group of data has been stored (or completely read) since its
// last edit. A run refuses a selected facility whose groups are not stored.
//
// Apart from the flags, the sections a case read never reached, and those
// whose library file was missing or could not be read, carry a "not read"
// mark. The main page's capture sets the flags of what it shows, so a flag
// alone cannot tell that a group holds only the defaults a failed read
// left; the mark can, and only the user (or a sound read) clears it (see
// section_marks.h).

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "model/facility.h"

namespace ovix {

// The sections of a case file, in the order a case file holds them. The
// general cost, the depreciation period and the case-wide time schedule
// belong to the case; the others to one facility (TimeSch is a facility's
// own time schedule, as the older case layout holds it).
enum class CaseSection {
    CostGen,
    DepPeriod,
    Chronology,
    TimeSch,
    TechDet,
    CapCost,
    FuelCostFE,
    FuelCostBE,
    ConsumCost,
    OMCost,
    DecomCost,
    BPCost,
};
inline constexpr std::size_t kCaseSectionCount = 12;

inline constexpr std::array<CaseSection, kCaseSectionCount> kCaseSectionsInFileOrder{
    CaseSection::CostGen,    CaseSection::DepPeriod,  CaseSection::Chronology, CaseSection::TimeSch,
    CaseSection::TechDet,    CaseSection::CapCost,    CaseSection::FuelCostFE, CaseSection::FuelCostBE,
    CaseSection::ConsumCost, CaseSection::OMCost,     CaseSection::DecomCost,  CaseSection::BPCost,
};

constexpr bool isCaseWide(CaseSection s) {
    return s == CaseSection::CostGen || s == CaseSection::DepPeriod || s == CaseSection::Chronology;
}

// Which library file left a section not read, and why, for the messages
// that name it.
struct LibraryFileNote {
    std::string entry;  // the library entry's name
    std::string file;   // the file's name ("PWR1000_OMNPP.dbf")
    std::string why;    // what was wrong with it ("the file is missing")
    bool operator==(const LibraryFileNote&) const = default;
};

// The "not read" marks of one case: a case-wide section carries one mark,
// whatever facility it is asked for. A case read that stops marks the
// section it stopped at and every later one; a library file that was
// missing or could not be read marks its own section alone, so that mark
// says nothing of the sections after it.
class NotReadMarks {
public:
    void mark(Facility f, CaseSection s) { set(f, s, Mark::CaseRead, {}); }
    void markLibraryFile(Facility f, CaseSection s, LibraryFileNote note = {}) {
        set(f, s, Mark::LibraryFile, std::move(note));
    }
    void clear(Facility f, CaseSection s) { set(f, s, Mark::None, {}); }
    bool marked(Facility f, CaseSection s) const { return marks_[row(f, s)][col(s)] != Mark::None; }
    bool ofLibraryFile(Facility f, CaseSection s) const { return marks_[row(f, s)][col(s)] == Mark::LibraryFile; }
    // The file behind a library file's mark; empty for any other section.
    const LibraryFileNote& libraryFile(Facility f, CaseSection s) const { return notes_[row(f, s)][col(s)]; }
    bool any() const {
        for (const auto& r : marks_)
            for (Mark b : r)
                if (b != Mark::None) return true;
        return false;
    }
    bool operator==(const NotReadMarks&) const = default;

private:
    enum class Mark : unsigned char { None, CaseRead, LibraryFile };
    static std::size_t row(Facility f, CaseSection s) { return isCaseWide(s) ? 0 : static_cast<std::size_t>(f); }
    static std::size_t col(CaseSection s) { return static_cast<std::size_t>(s); }
    void set(Facility f, CaseSection s, Mark m, LibraryFileNote note) {
        marks_[row(f, s)][col(s)] = m;
        notes_[row(f, s)][col(s)] = std::move(note);
    }
    std::array<std::array<Mark, kCaseSectionCount>, 4> marks_{};
    std::array<std::array<LibraryFileNote, kCaseSectionCount>, 4> notes_{};
};

struct FacilityStoredFlags {
    bool TechDet = false;
    bool TimeSch = false;
    bool CapCost = false;
    bool CostGen = false;
    bool ConsumCost = false;
    bool OMCost = false;
    bool DecomCost = false;
    bool operator==(const FacilityStoredFlags&) const = default;
};

struct StoredFlags {
    std::array<FacilityStoredFlags, 4> facility{};  // indexed by Facility
    bool FuelCostFE = false;   // NPP
    bool FuelCostBE = false;   // NPP
    bool BPCostZ2IZ = false;
    bool CostGen = false;      // case-wide: currency, discount and inflation rates
    bool Chronology = false;   // case-wide time schedule

    FacilityStoredFlags& operator[](Facility f) { return facility[static_cast<std::size_t>(f)]; }
    const FacilityStoredFlags& operator[](Facility f) const { return facility[static_cast<std::size_t>(f)]; }

    // The flag a section's store sets; the depreciation period has none.
    bool* flagOf(Facility f, CaseSection s) {
        FacilityStoredFlags& g = (*this)[f];
        switch (s) {
            case CaseSection::CostGen: return &CostGen;
            case CaseSection::DepPeriod: return nullptr;
            case CaseSection::Chronology: return &Chronology;
            case CaseSection::TimeSch: return &g.TimeSch;
            case CaseSection::TechDet: return &g.TechDet;
            case CaseSection::CapCost: return &g.CapCost;
            case CaseSection::FuelCostFE: return &FuelCostFE;
            case CaseSection::FuelCostBE: return &FuelCostBE;
            case CaseSection::ConsumCost: return &g.ConsumCost;
            case CaseSection::OMCost: return &g.OMCost;
            case CaseSection::DecomCost: return &g.DecomCost;
            case CaseSection::BPCost: return &BPCostZ2IZ;
        }
        return nullptr;
    }

    // Marks every group of one facility not stored, as loading it from the
    // library does first: the NPP's fuel groups and the Z2IZ's by-products
    // with it. The general-cost flags are not touched.
    void reset(Facility f) {
        FacilityStoredFlags& g = (*this)[f];
        g.TechDet = g.TimeSch = g.CapCost = g.ConsumCost = g.OMCost = g.DecomCost = false;
        if (f == Facility::NPP) FuelCostFE = FuelCostBE = false;
        if (f == Facility::Z2IZ) BPCostZ2IZ = false;
    }
    bool operator==(const StoredFlags&) const = default;
};

}  // namespace ovix
