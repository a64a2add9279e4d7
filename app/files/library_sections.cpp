/*
 * Takes a facility kind and a section and routes them to the matching section routine, stored
 * flag, file suffix or message name. The tables at the top decide which pairs exist; writing,
 * reading, defaulting and flag lookup check them first and throw on a pair that is not listed,
 * while the suffix lookup answers with an empty string. The last functions serve a read that fails
 * in a later calculation: they compare magnitudes to decide whether an earlier section is at
 * fault, note that on the reader, then throw.
 */
#include "files/library_sections.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/entry_rules.h"
#include "files/cap_cost_section.h"
#include "files/consum_cost_section.h"
#include "files/decom_cost_section.h"
#include "files/fuel_cost_section.h"
#include "files/om_cost_section.h"
#include "files/tech_details_section.h"

namespace ovix {

namespace {

using S = LibrarySection;

// TechDet and CapCost must stay ahead of OMCost: the O&M reader rebuilds its year-wise table from
// their values, and would otherwise work with what the model held before.
constexpr LibrarySection kNPPSections[] = {S::TechDet, S::CapCost, S::FuelCostFE, S::FuelCostBE,
                                           S::ConsumCost, S::OMCost, S::DecomCost};
constexpr LibrarySection kZ2IZSections[] = {S::TechDet, S::CapCost, S::ConsumCost, S::OMCost, S::DecomCost,
                                            S::BPCost};
// Shared by the H2S and the H2T, so a change here alters both.
constexpr LibrarySection kStorageTransportSections[] = {S::TechDet, S::CapCost, S::ConsumCost, S::OMCost,
                                                        S::DecomCost};

// The facility part of a library file name: the hydrogen generation plant's
// files carry "H2GP", not its tag.
const char* fileTag(Facility kind) {
    switch (kind) {
        case Facility::NPP: return "NPP";
        case Facility::Z2IZ: return "H2GP";
        case Facility::H2S: return "H2S";
        case Facility::H2T: return "H2T";
    }
    return "";
}

// A wrong pair is the caller's mistake rather than a fault in the file, hence
// std::invalid_argument and not SectionReadError.
[[noreturn]] void noSuchSection(Facility kind, LibrarySection s) {
    throw std::invalid_argument(sectionName(kind, s) + " is no section of this facility");
}

}  // namespace

// The spans view arrays of static storage, so a caller may keep them.
std::span<const LibrarySection> facilitySections(Facility kind) {
    switch (kind) {
        case Facility::NPP: return kNPPSections;
        case Facility::Z2IZ: return kZ2IZSections;
        case Facility::H2S:
        case Facility::H2T: return kStorageTransportSections;
    }
    return {};
}

bool hasSection(Facility kind, LibrarySection s) {
    const auto list = facilitySections(kind);
    return std::find(list.begin(), list.end(), s) != list.end();
}

std::string librarySuffix(Facility kind, LibrarySection s) {
    // The fuel suffixes carry no facility part, so without this check the H2S would be given
    // "_FCFE.dbf" too.
    if (!hasSection(kind, s)) return {};
    // Held as a std::string because "_TD" + tagPart could not join two plain character pointers.
    // The Z2IZ gets "_TDH2GP.dbf".
    const std::string tagPart = fileTag(kind);
    switch (s) {
        case S::TechDet: return "_TD" + tagPart + ".dbf";
        case S::CapCost: return "_CC" + tagPart + ".dbf";
        case S::FuelCostFE: return "_FCFE.dbf";
        case S::FuelCostBE: return "_FCBE.dbf";
        case S::ConsumCost: return "_CnC" + tagPart + ".dbf";
        case S::OMCost: return "_OM" + tagPart + ".dbf";
        case S::DecomCost: return "_DC" + tagPart + ".dbf";
        case S::BPCost: return "_BP" + tagPart + ".dbf";
    }
    return {};
}

void WriteFacilitySection(SectionWriter& out, const CaseModel& m, Facility kind, LibrarySection s) {
    // Checked before anything is written: the fuel and by-product writers take no kind and could
    // not notice a wrong one.
    if (!hasSection(kind, s)) noSuchSection(kind, s);
    switch (s) {
        case S::TechDet: WriteTechDetSection(out, m, kind); break;
        case S::CapCost: WriteCapCostSection(out, m, kind); break;
        case S::FuelCostFE: WriteFuelCostFESection(out, m); break;
        case S::FuelCostBE: WriteFuelCostBESection(out, m); break;
        case S::ConsumCost: WriteConsumCostSection(out, m, kind); break;
        case S::OMCost: WriteOMCostSection(out, m, kind); break;
        case S::DecomCost: WriteDecomCostSection(out, m, kind); break;
        case S::BPCost: WriteBPCostSection(out, m); break;
    }
}

bool ReadFacilitySection(SectionReader& in, CaseModel& m, Facility kind, LibrarySection s, MessageSink& p) {
    // This stands outside the section's own read, so a wrong pair throws instead of returning
    // false like a failed read.
    if (!hasSection(kind, s)) noSuchSection(kind, s);
    switch (s) {
        case S::TechDet: return ReadTechDetSection(in, m, kind);
        case S::CapCost: return ReadCapCostSection(in, m, kind, p);
        case S::FuelCostFE: return ReadFuelCostFESection(in, m);
        case S::FuelCostBE: return ReadFuelCostBESection(in, m);
        case S::ConsumCost: return ReadConsumCostSection(in, m, kind);
        case S::OMCost: return ReadOMCostSection(in, m, kind, p);
        case S::DecomCost: return ReadDecomCostSection(in, m, kind, p);
        case S::BPCost: return ReadBPCostSection(in, m);
    }
    return false;
}

// The O&M defaults are dollar rates multiplied by the model's exchange rate, so that rate must be
// in place before the call. The O&M routine leaves the stored flag alone; a caller that wants it
// cleared uses storedFlag.
void SetDefaultFacilitySection(CaseModel& m, Facility kind, LibrarySection s) {
    if (!hasSection(kind, s)) noSuchSection(kind, s);
    switch (s) {
        case S::TechDet: SetDefaultTechDet(m, kind); break;
        case S::CapCost: SetDefaultCapCost(m, kind); break;
        case S::FuelCostFE: SetDefaultFuelCostFE(m); break;
        case S::FuelCostBE: SetDefaultFuelCostBE(m); break;
        case S::ConsumCost: SetDefaultConsumCost(m, kind); break;
        case S::OMCost: SetDefaultOMCost(m, kind); break;
        case S::DecomCost: SetDefaultDecomCost(m, kind); break;
        case S::BPCost: SetDefaultBPCost(m); break;
    }
}

// The reference points into the caller's flags and lives only as long as they do.
bool& storedFlag(StoredFlags& stored, Facility kind, LibrarySection s) {
    if (!hasSection(kind, s)) noSuchSection(kind, s);
    FacilityStoredFlags& g = stored[kind];
    switch (s) {
        case S::TechDet: return g.TechDet;
        case S::CapCost: return g.CapCost;
        // Fuel and by-products belong to one kind each, so their flags sit beside the per-facility
        // groups, not in them.
        case S::FuelCostFE: return stored.FuelCostFE;
        case S::FuelCostBE: return stored.FuelCostBE;
        case S::ConsumCost: return g.ConsumCost;
        case S::OMCost: return g.OMCost;
        case S::DecomCost: return g.DecomCost;
        case S::BPCost: return stored.BPCostZ2IZ;
    }
    return g.TechDet;  // not reached: every section is handled above
}

// Must not reject a wrong pair through noSuchSection, which calls this function to build its
// message and would recurse without end.
std::string sectionName(Facility kind, LibrarySection s) {
    std::string group;
    switch (s) {
        case S::TechDet: group = "technical details"; break;
        case S::CapCost: group = "capital cost"; break;
        case S::FuelCostFE: group = "front end fuel cost"; break;
        case S::FuelCostBE: group = "back end fuel cost"; break;
        case S::ConsumCost: group = "consumables"; break;
        case S::OMCost: group = "O&M cost"; break;
        case S::DecomCost: group = "decommissioning cost"; break;
        case S::BPCost: group = "by-products"; break;
    }
    return std::string(tag(kind)) + " " + group;
}

CaseSection caseSectionOf(LibrarySection s) {
    switch (s) {
        case S::TechDet: return CaseSection::TechDet;
        case S::CapCost: return CaseSection::CapCost;
        case S::FuelCostFE: return CaseSection::FuelCostFE;
        case S::FuelCostBE: return CaseSection::FuelCostBE;
        case S::ConsumCost: return CaseSection::ConsumCost;
        case S::OMCost: return CaseSection::OMCost;
        case S::DecomCost: return CaseSection::DecomCost;
        case S::BPCost: return CaseSection::BPCost;
    }
    return CaseSection::TechDet;  // not reached: every section is handled above
}

void failBlamingLarger(SectionReader& in, std::initializer_list<double> own, double earlierValue, Facility kind,
                       LibrarySection earlier, const char* what) {
    failBlamingLarger(in, own, {{earlierValue, earlier}}, kind, what);
}

void failBlamingLarger(SectionReader& in, std::initializer_list<double> own,
                       std::initializer_list<EarlierValue> earlier, Facility kind, const char* what) {
    // A value that is no number at all is out of scale whatever its size.
    auto size = [](double v) { return std::isfinite(v) ? std::fabs(v) : std::numeric_limits<double>::infinity(); };
    double largestOwn = 0;
    for (double v : own) largestOwn = std::max(largestOwn, std::fabs(v));
    const EarlierValue* largest = nullptr;
    for (const EarlierValue& e : earlier)
        if (!largest || size(e.value) > size(largest->value)) largest = &e;
    // Strictly larger: on a tie the blame stays with the section being read. With own values 2 and
    // 300 and earlier ones 5e30 (CapCost) and 0.9 (TechDet), CapCost is blamed. The name must
    // reach the reader before the throw, since the exception is given only the text.
    if (largest && size(largest->value) > largestOwn) in.blameSection(sectionName(kind, largest->section));
    throw SectionReadError(what);
}

float productWithEarlierSection(SectionReader& in, double earlierValue, Facility kind, LibrarySection earlier,
                                double own) {
    // Multiplied as doubles so that an oversized result can still be tested: 1e30 * 1e10 gives
    // 1e40, beyond the roughly 3.4e38 a float holds. The earlier 1e30 is the larger factor, so its
    // section is blamed; with the factors swapped it would not be.
    const double product = earlierValue * own;
    // The test comes before the cast, because converting a double outside the float range is
    // undefined.
    if (fitsFourBytes(product)) return static_cast<float>(product);
    failBlamingLarger(in, {own}, earlierValue, kind, earlier, "a product no 4-byte real holds");
}

}  // namespace ovix
