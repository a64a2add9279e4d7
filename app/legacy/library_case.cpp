#include "legacy/library_case.h"

#include <functional>

#include "files/case_file.h"
#include "files/chronology_section.h"
#include "files/cost_gen_section.h"
#include "files/data_file.h"
#include "files/library.h"
#include "files/library_sections.h"
#include "files/section_text.h"
#include "platform/file_system.h"

namespace ovix {

namespace {
using S = LibrarySection;
}  // namespace

void ResetStoredFlagsForLibraryCase(CaseModel& m) {
    for (Facility f : {Facility::NPP, Facility::Z2IZ, Facility::H2T}) m.stored.reset(f);
}

void ReadLibraryTypesIntoCase(CaseModel& m, const AppState& st, MessageSink& sink) {
    // A file that was not read completely (data after its section, or blank
    // lines only) leaves its group not stored, whatever its reader set.
    if (const auto path = costGenLibraryPath(st))
        if (ReadOptionalSectionFile(*path, [&](SectionReader& in) { return ReadCostGenSection(in, m); }) ==
            FileReadResult::Failed)
            m.stored.CostGen = false;
    auto section = [&](Facility f, S s) {
        if (ReadOptionalSectionFile(librarySectionPath(st.programFolder, f, st.libName(f), s),
                                    [&](SectionReader& in) { return ReadFacilitySection(in, m, f, s, sink); }) ==
            FileReadResult::Failed)
            storedFlag(m.stored, f, s) = false;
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

namespace {

// One section of the older case layout in file order: its name in a
// message, its reader, the flag it sets and what stands in for what a
// failed read took.
struct CombinedPart {
    std::string name;
    std::function<bool()> read;
    bool* stored;
    std::function<void()> setDefaults;
    Facility facility;  // its section, for the "not read" mark
    CaseSection section;
};

std::vector<CombinedPart> combinedParts(SectionReader& reader, CaseModel& model, MessageSink& prompter) {
    // The parts outlive this call; they hold the reader, model and sink by
    // pointer.
    SectionReader* in = &reader;
    CaseModel* m = &model;
    MessageSink* p = &prompter;
    std::vector<CombinedPart> parts;
    auto facilitySection = [&](Facility f, S s) {
        parts.push_back({sectionName(f, s), [=] { return ReadFacilitySection(*in, *m, f, s, *p); },
                         &storedFlag(m->stored, f, s), [=] { SetDefaultFacilitySection(*m, f, s); }, f,
                         caseSectionOf(s)});
    };
    // The time-schedule reader takes nothing into the schedule before its
    // section is read completely.
    auto timeSchedule = [&](Facility f) {
        parts.push_back({std::string(tag(f)) + " time schedule", [=] { return ReadTimeSchSection(*in, *m, f); },
                         &m->stored[f].TimeSch, [] {}, f, CaseSection::TimeSch});
    };
    facilitySection(Facility::NPP, S::TechDet);
    timeSchedule(Facility::NPP);
    parts.push_back({"general cost", [=] { return ReadCostGenSection(*in, *m); }, &m->stored.CostGen, [=] {
                         GeneralFinance& g = m->gen;
                         g.InflRate = g.DiscRate = g.EquityShare = g.DebtShare = 0;
                         g.ReturnOnEquity = g.BorrowInt = g.TaxRate = 0;
                     },
                     Facility::NPP, CaseSection::CostGen});
    for (S s : {S::CapCost, S::FuelCostFE, S::FuelCostBE, S::ConsumCost, S::OMCost, S::DecomCost})
        facilitySection(Facility::NPP, s);
    for (Facility f : {Facility::Z2IZ, Facility::H2T}) {
        facilitySection(f, S::TechDet);
        timeSchedule(f);
        for (S s : {S::CapCost, S::ConsumCost, S::OMCost, S::DecomCost}) facilitySection(f, s);
    }
    return parts;
}

}  // namespace

std::string ReadCombinedCaseBytes(const std::string& bytes, CaseModel& m, MessageSink& sink) {
    SectionReader in(bytes);
    // The marks of an earlier read say nothing of this one.
    m.notRead = NotReadMarks{};
    std::vector<CombinedPart> parts = combinedParts(in, m, sink);
    // As in a case file, after a failed section the rest cannot be trusted
    // to start where its sections should: reading stops there, and that
    // section and every later one are not stored and marked not read. What
    // follows the last section belongs to none: the last one may have taken
    // the wrong lines.
    std::size_t stop = parts.size();
    std::size_t attempted = 0;
    for (std::size_t i = 0; i < parts.size() && stop == parts.size(); ++i) {
        attempted = i;
        const bool last = i + 1 == parts.size();
        if (readSectionWithData(in, parts[i].read) && (!last || in.onlyBlanksLeft())) continue;
        // A later step may name an earlier section as holding the value it
        // could not use: reading then stops there.
        stop = partAtFault(parts, i, in.takeBlame());
    }
    std::string failed;
    if (stop < parts.size()) failed = parts[stop].name;
    for (std::size_t i = stop; i < parts.size(); ++i) {
        CombinedPart& part = parts[i];
        if (i <= attempted) part.setDefaults();
        *part.stored = false;
        m.notRead.mark(part.facility, part.section);
    }
    if (!failed.empty()) SayCaseReadStopped(sink, failed);
    return failed;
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
