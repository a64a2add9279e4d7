#include "legacy/library_case.h"

#include "files/chronology_section.h"
#include "files/cost_gen_section.h"
#include "files/data_file.h"
#include "files/library.h"
#include "files/library_sections.h"
#include "platform/file_system.h"

namespace ovix {

namespace {
using S = LibrarySection;
}  // namespace

void ResetStoredFlagsForLibraryCase(CaseModel& m) {
    for (Facility f : {Facility::NPP, Facility::Z2IZ, Facility::H2T}) m.stored.reset(f);
}

void ReadLibraryTypesIntoCase(CaseModel& m, const AppState& st, MessageSink& sink) {
    if (const auto path = costGenLibraryPath(st))
        ReadOptionalSectionFile(*path, [&](SectionReader& in) { return ReadCostGenSection(in, m); });
    auto section = [&](Facility f, S s) {
        ReadOptionalSectionFile(librarySectionPath(st.programFolder, f, st.libName(f), s),
                     [&](SectionReader& in) { return ReadFacilitySection(in, m, f, s, sink); });
    };
    for (S s : {S::TechDet, S::CapCost, S::FuelCostFE, S::FuelCostBE, S::ConsumCost, S::OMCost, S::DecomCost})
        section(Facility::NPP, s);
    for (Facility f : {Facility::Z2IZ, Facility::H2T}) {
        section(f, S::TechDet);
        // The schedule file is not read: its presence copies the case-wide
        // schedule into the facility's.
        const std::string folder = libraryEntryFolder(st.programFolder, f, st.libName(f));
        if (CheckFileExists(fs::join(folder, st.libName(f) + timeSchLibrarySuffix(f)))) CopyChronologyTo(m, f);
        // Each reader marks its group stored only when its file was read
        // completely, the Z2IZ's consumables included.
        for (S s : {S::CapCost, S::ConsumCost, S::OMCost, S::DecomCost}) section(f, s);
    }
}

void ReadCombinedCaseBytes(const std::string& bytes, CaseModel& m, MessageSink& sink) {
    SectionReader in(bytes);
    ReadFacilitySection(in, m, Facility::NPP, S::TechDet, sink);
    ReadTimeSchSection(in, m, Facility::NPP);
    ReadCostGenSection(in, m);
    for (S s : {S::CapCost, S::FuelCostFE, S::FuelCostBE, S::ConsumCost, S::OMCost, S::DecomCost})
        ReadFacilitySection(in, m, Facility::NPP, s, sink);
    for (Facility f : {Facility::Z2IZ, Facility::H2T}) {
        ReadFacilitySection(in, m, f, S::TechDet, sink);
        ReadTimeSchSection(in, m, f);
        for (S s : {S::CapCost, S::ConsumCost, S::OMCost, S::DecomCost}) ReadFacilitySection(in, m, f, s, sink);
    }
}

std::vector<std::string> ListCaseFiles(const std::string& programFolder) {
    std::vector<std::string> names;
    for (const std::string& name : fs::listFiles(fs::join(programFolder, "CaseFile"))) {
        if (name.size() >= 6 && name.compare(name.size() - 6, 6, "FD.dbf") == 0) continue;
        if (static_cast<int>(names.size()) == kMaxCaseFiles) break;
        names.push_back(name);
    }
    return names;
}

}  // namespace ovix
