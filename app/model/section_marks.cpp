/*
 * Tracks which sections of a case still hold defaults because reading them failed, and reports
 * them to the user. The state lives in m.notRead: SectionGiven removes marks, and StoreSection
 * calls it after a successful store. The searches walk kCaseSectionsInFileOrder and filter by
 * hasOwnSection, so that order decides which section is named first. For an estimate,
 * RefuseDataNotRead collects the library files' marks through LibraryFilesNotRead and shows them
 * in one warning.
 */
#include "model/section_marks.h"

namespace ovix {

namespace {

// Whether a facility has the section of its own: fuel only for the NPP,
// by-products only for the generation plant.
bool hasOwnSection(Facility f, CaseSection s) {
    // Case-wide sections fall through to true for every facility, which lets the searches for a
    // single facility report them too.
    if (s == CaseSection::FuelCostFE || s == CaseSection::FuelCostBE) return f == Facility::NPP;
    if (s == CaseSection::BPCost) return f == Facility::Z2IZ;
    return true;
}

}  // namespace

void SectionGiven(CaseModel& m, Facility f, CaseSection s) {
    m.notRead.clear(f, s);
    // Only the case-wide schedule clears the mark of every facility; giving TimeSch clears that of
    // f alone.
    if (s == CaseSection::Chronology)
        for (Facility each : kAllFacilities) m.notRead.clear(each, CaseSection::TimeSch);
}

void StoreSection(CaseModel& m, Facility f, CaseSection s, bool stored) {
    // A section without a flag yields null here and is only given. A failed store sets the flag to
    // false but leaves the mark in place.
    if (bool* flag = m.stored.flagOf(f, s)) *flag = stored;
    if (stored) SectionGiven(m, f, s);
}

std::optional<CaseSection> FirstNotReadSection(const CaseModel& m, Facility f) {
    if (!m.selected(f)) return std::nullopt;
    for (CaseSection s : kCaseSectionsInFileOrder)
        if (hasOwnSection(f, s) && m.notRead.marked(f, s)) return s;
    return std::nullopt;
}

std::vector<CaseSection> NotReadSectionsToName(const CaseModel& m, Facility f) {
    std::vector<CaseSection> named;
    if (!m.selected(f)) return named;
    // While the list is empty, any mark gets in; after that only a library file's does. If three
    // sections are marked and only the third by a library file, the first and the third are named.
    for (CaseSection s : kCaseSectionsInFileOrder)
        if (hasOwnSection(f, s) && m.notRead.marked(f, s) && (named.empty() || m.notRead.ofLibraryFile(f, s)))
            named.push_back(s);
    return named;
}

std::vector<CaseSection> LibraryEntrySectionsNotRead(const CaseModel& m, Facility kind) {
    std::vector<CaseSection> found;
    for (CaseSection s : kCaseSectionsInFileOrder) {
        // Among the case-wide sections only CostGen under the NPP counts. Whether the facility is
        // ticked is not asked here, unlike in the searches above.
        const bool readByTheEntry = isCaseWide(s) ? kind == Facility::NPP && s == CaseSection::CostGen
                                                  : hasOwnSection(kind, s);
        if (readByTheEntry && m.notRead.ofLibraryFile(kind, s)) found.push_back(s);
    }
    return found;
}

std::optional<FacilitySection> FirstNotReadSectionOfTheCase(const CaseModel& m) {
    // Case-wide marks are looked up under the NPP whether or not it is ticked, and come before
    // those of any facility.
    for (CaseSection s : kCaseSectionsInFileOrder)
        if (isCaseWide(s) && m.notRead.marked(Facility::NPP, s)) return FacilitySection{Facility::NPP, s};
    // A library file's mark on a facility not ticked marks nothing a store
    // writes: the store drops the facility's sections, and ticked again it
    // is still refused by the estimate.
    const auto counts = [&m](Facility f, CaseSection s) {
        return m.notRead.marked(f, s) && (m.selected(f) || !m.notRead.ofLibraryFile(f, s));
    };
    for (Facility f : kAllFacilities) {
        // A facility's own time schedule is no section of a case file: the
        // case-wide one stands for it.
        for (CaseSection s : kCaseSectionsInFileOrder)
            if (!isCaseWide(s) && s != CaseSection::TimeSch && s != CaseSection::BPCost && hasOwnSection(f, s) &&
                counts(f, s))
                return FacilitySection{f, s};
    }
    // By-products are left out of the loop above and tested here, so a mark on any facility's
    // other sections is returned first.
    if (counts(Facility::Z2IZ, CaseSection::BPCost)) return FacilitySection{Facility::Z2IZ, CaseSection::BPCost};
    return std::nullopt;
}

std::string_view NotStoredGroupName(CaseSection s) {
    // Without a default label, compilers that check enum switches can point out a new section that
    // has no name yet.
    switch (s) {
        case CaseSection::CostGen: return "Currency, discount rate and inflation rate";
        case CaseSection::DepPeriod: return "Depreciation period";
        case CaseSection::Chronology:
        case CaseSection::TimeSch: return "Time schedule";
        case CaseSection::TechDet: return "Technical";
        case CaseSection::CapCost: return "Capital cost";
        case CaseSection::FuelCostFE: return "Front end fuel cost";
        case CaseSection::FuelCostBE: return "Back end fuel cost";
        case CaseSection::ConsumCost: return "Consumables";
        case CaseSection::OMCost: return "O&M cost";
        case CaseSection::DecomCost: return "Decommissioning cost";
        case CaseSection::BPCost: return "By-products";
    }
    return "";
}

std::vector<FacilitySection> LibraryFilesNotRead(const CaseModel& m) {
    std::vector<FacilitySection> found;
    const auto listed = [&found](CaseSection s) {
        // Compares the section alone, so it suits only case-wide sections; O&M cost, for example,
        // may rightly be listed once for each facility.
        for (const FacilitySection& f : found)
            if (f.section == s) return true;
        return false;
    };
    for (Facility f : kAllFacilities) {
        if (!m.selected(f)) continue;
        for (CaseSection s : kCaseSectionsInFileOrder) {
            if (!hasOwnSection(f, s) || !m.notRead.ofLibraryFile(f, s)) continue;
            if (isCaseWide(s)) {
                // Recorded under the NPP even when another ticked facility led to it, so
                // RefuseDataNotRead looks up its file note there.
                if (!listed(s)) found.push_back({Facility::NPP, s});
            } else {
                found.push_back({f, s});
            }
        }
    }
    return found;
}

std::string NotReadFileLine(CaseSection s, const LibraryFileNote& note) {
    // The group as a user knows it from its screen: "Technical" alone is a
    // heading, not the name of data.
    const std::string data = s == CaseSection::TechDet ? std::string("Technical details")
                                                        : std::string(NotStoredGroupName(s));
    // Without a file name the reason in the note is not shown either.
    if (note.file.empty()) return data + ": its library file was not read.";
    return data + ", from \"" + note.file + "\": " + note.why + ".";
}

bool RefuseDataNotRead(const CaseModel& m, MessageSink& p) {
    const std::vector<FacilitySection> notRead = LibraryFilesNotRead(m);
    // Returns before any text is built, so the caller can go on with the estimate without a
    // message.
    if (notRead.empty()) return false;
    std::string text = "The hydrogen cost is not estimated: these data were not read from their library files.\r\r";
    for (const FacilitySection& n : notRead) {
        const LibraryFileNote& note = m.notRead.libraryFile(n.facility, n.section);
        text += std::string(tag(n.facility));
        if (!note.entry.empty()) text += " (library entry \"" + note.entry + "\")";
        text += ": " + NotReadFileLine(n.section, note) + "\r";
    }
    p.message(text + "\r" + kHowToGiveDataNotRead, MsgIcon::Warning, "Data not read");
    return true;
}

}  // namespace ovix
