/*
 * Replaces a facility's two library files from the case model, but only after every check has
 * passed. The suffix, the name, the folder's place inside the library and the overwrite question
 * are settled first. Then `capture` runs, and only after it are the sections built, so changes it
 * makes to the model behind `m` reach the files.
 */
#include "technical/ui/time_sch_library.h"

#include "files/chronology_section.h"
#include "platform/file_system.h"
#include "platform/safe_name.h"

namespace ovix {

LibraryWriteResult UpdateTimeSchDatabase(const CaseModel& m, const AppState& st, Facility f, MessageSink& p,
                                         const YesNoQuestion& ask, const std::function<bool()>& capture) {
    const std::string suffix = timeSchLibrarySuffix(f);
    if (suffix.empty()) return LibraryWriteResult::Refused;
    const std::string& name = st.libName(f);
    if (!CheckLibraryName(name, p)) return LibraryWriteResult::Refused;
    const std::string folder = libraryEntryFolder(st.programFolder, f, name);
    if (!isInsideFolder(libraryKindFolder(st.programFolder, f), folder)) {
        p.message("The library name \"" + name + "\" cannot be used.\rIts folder lies outside the " +
                      std::string(tag(f)) + " library.",
                  MsgIcon::Warning, "Invalid name");
        return LibraryWriteResult::Refused;
    }
    const std::string tsPath = fs::join(folder, name + suffix);
    // This one question covers both files; the facility-data file gets none of its own.
    if (!AskOverwrite(tsPath, ask)) return LibraryWriteResult::Declined;
    if (!capture()) return LibraryWriteResult::Refused;

    SectionWriter ts;
    WriteTimeSchSection(ts, m, f);
    if (!WriteDataFile(tsPath, ts.bytes(), p)) return LibraryWriteResult::Failed;
    SectionWriter fd;
    WriteFacilityDataSection(fd, m, f);
    // Failed at this point means the time-schedule file has already been written.
    if (!WriteDataFile(fs::join(folder, name + kFacilityDataSuffix), fd.bytes(), p)) return LibraryWriteResult::Failed;
    return LibraryWriteResult::Written;
}

}  // namespace ovix
