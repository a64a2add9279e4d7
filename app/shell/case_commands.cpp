#include "shell/case_commands.h"

#include "files/case_file.h"
#include "files/case_file_gaps.h"
#include "files/chronology_section.h"
#include "files/cost_gen_section.h"
#include "files/defaults.h"
#include "model/section_marks.h"
#include "platform/file_system.h"
#include "platform/qt/save_dialog.h"
#include "technical/heat_balance.h"
#include "technical/thermal_split.h"

namespace ovix {

namespace {

void reportDamagedDefaults(Prompter& p, FileReadResult r, const char* name, const std::string& standing) {
    if (r != FileReadResult::Failed) return;
    p.message("The default file " + fileNotRead(std::string("\"") + name + "\"", standing) +
                  " could not be read completely.\r\r"
                  "The new case keeps the values read before the fault; please check them.",
              MsgButtons::Ok, MsgIcon::Warning, "Warning message");
}

// A section as the not-stored warnings name it: its group, and the facility
// for a section of one facility's own.
std::string sectionDetails(const FacilitySection& s) {
    std::string name = std::string(NotStoredGroupName(s.section)) + " details";
    if (!isCaseWide(s.section)) name += " for " + std::string(tag(s.facility));
    return name;
}

// A case read in part holds defaults where its reading stopped: the user is
// asked before it is stored, over the file it was read from (whatever the
// store writes: sections of facilities the read left unticked would be
// dropped from the file) and under any other name (the defaults would be
// stored as the case's, and the new file would read as complete). True when
// the case may be written at `path`.
//
// A case built from the library whose entry left files not read holds, for
// those files' sections, the defaults (the case's rates for the general
// cost) or what the user typed over them: it is asked about in the same
// way, without speaking of a case file it was not read from.
bool mayStoreSectionsNotRead(const CaseModel& m, const AppState& st, Prompter& p, const std::string& path) {
    const std::optional<FacilitySection> first = FirstNotReadSectionOfTheCase(m);
    if (!first) return true;
    const std::string question =
        m.notRead.ofLibraryFile(first->facility, first->section)
            ? "A library file of this case was not read.\r\r"
              "If the case is stored in\r" + path + "\rthe values shown for " + sectionDetails(*first) +
                  " and for every other section whose library file was not read, which are not the library "
                  "entry's, are stored as the case's.\r\rDo you want to store the case in this file?"
        : fs::namesFile(path, st.CaseReadFrom)
            ? "The case was not read completely from\r" + path +
                  "\r\rIf it is stored over this file, the values shown for " + sectionDetails(*first) +
                  " and for every later section not read replace what the file holds for them.\r\r"
                  "Do you want to store the case over this file?"
            : "The case was not read completely from the file it was read from.\r\r"
              "If it is stored in\r" + path + "\rthe values shown for " + sectionDetails(*first) +
                  " and for every later section not read (the defaults where nothing was read) are stored as "
                  "the case's.\r\rDo you want to store the case in this file?";
    return p.message(question, MsgButtons::YesNo, MsgIcon::Warning, "Warning message", MsgAnswer::No) ==
           MsgAnswer::Yes;
}

}  // namespace

std::string caseFileFolder(const std::string& programFolder) { return fs::join(programFolder, "CaseFile"); }

std::string workingFileCaption(const std::string& path) { return "OVIX [Working file:" + path + "]"; }

void StartNewCase(CaseModel& m, AppState& st, Prompter& p, const std::string& programFolder) {
    st.NewCaseMode = true;
    st.ReadCaseMode = 0;
    // A second new case in one run starts where the first did, not from the
    // figures the first was left with.
    ResetToNewCase(m);
    st.CaseReadFrom = {};
    // Nothing of the library was loaded into this case or said to it yet.
    st.LibLoadedCase = {};
    st.LibListNoticeSaid = {};
    for (Facility f : kAllFacilities) m.stored[f].ConsumCost = true;
    m.stored.BPCostZ2IZ = true;
    std::string standing;
    const FileReadResult costGen = ReadCostGenDefaultFile(m, programFolder, &standing);
    reportDamagedDefaults(p, costGen, "GC_Default.dbf", standing);
    const FileReadResult chronology = ReadChronologyDefaultFile(m, programFolder, &standing);
    reportDamagedDefaults(p, chronology, "TS_Default.dbf", standing);
    // The facilities' defaults follow the case's rates and periods (the
    // default fuel type is used over the whole operating period, the
    // capital spread over the construction years): laid again now that the
    // default files gave them, whether or not the main page lays them too.
    for (Facility f : kAllFacilities) SetDefaults(m, f);
    RememberCaseAsWritten(m, st);
}

std::optional<std::string> ReadExistingCase(CaseModel& m, AppState& st, Prompter& p,
                                            const std::string& programFolder) {
    st.NewCaseMode = false;
    st.ReadCaseMode = -1;
    FileDialogRequest request;
    request.title = "Open";
    request.startFolder = caseFileFolder(programFolder);
    request.filter = "Case Files (*.cas)|*.cas|";
    request.filterIndex = 2;
    const std::optional<std::string> path = p.openFile(request);
    if (!path) return std::nullopt;
    // The reader says once why a case cannot be opened or worked on.
    const CaseFileReadResult r = ReadCaseFile(*path, m, p);
    if (r.opened) st.CaseReadFrom = fs::identityOf(*path);
    if (!r.opened || !r.usable) return std::nullopt;
    RememberCaseAsWritten(m, st);
    return path;
}

bool StoreCase(MainPageHooks* page, CaseModel& m, AppState& st, Prompter& p, const std::string& programFolder) {
    if (page) {
        page->ValidateFacilityGrids();
        if (st.GridsValid == -1)
            page->StoreMainPageData();
        else
            p.message("Please check the data", MsgButtons::Ok, MsgIcon::Critical);
    }
    // The case as captured is the case written, whatever file is chosen: one
    // no file could give back, or one whose NPP would make more electricity
    // than its heat allows (an efficiency the estimate refuses), is refused
    // before a name is asked for.
    std::optional<std::string> why = CaseNotStorableReason(m);
    if (!why && m.selected(Facility::NPP)) why = ElectricityBeyondHeatLeft(m.techNPP);
    if (why) {
        p.message("The case could not be stored.\r\r" + *why + "\r\rNo file was asked for or written.", MsgButtons::Ok,
                  MsgIcon::Warning, "Warning message");
        return false;
    }
    FileDialogRequest request;
    request.title = "Save As";
    request.startFolder = caseFileFolder(programFolder);
    request.filter = "All Files (*.*)|*.*|Case Files (*.cas)|*.cas|";
    request.filterIndex = 2;
    request.overwritePrompt = true;
    const std::optional<std::string> path = askSaveFileName(p, request, ".cas");
    if (!path) return false;
    if (!mayStoreSectionsNotRead(m, st, p, *path)) return false;
    if (!WriteCaseFile(*path, m, p)) return false;
    RememberCaseAsWritten(m, st);
    const std::string gaps = CaseFileGapsNotice(m);
    if (!gaps.empty()) p.message("The case is stored in\r" + *path + "\r\r" + gaps, MsgButtons::Ok,
                                 MsgIcon::Information, "Information message");
    return true;
}

void RememberCaseAsWritten(const CaseModel& m, AppState& st) {
    st.CaseAsWritten = WriteCaseBytes(m);
    // The plant's heat the case holds is now in a file, or from one: the
    // heat given from now on.
    PlantHeatFiled(st);
}

bool CaseHasUnstoredEntries(const CaseModel& m, const AppState& st) { return WriteCaseBytes(m) != st.CaseAsWritten; }

bool StoreCaseBeforeLeaving(MainPageHooks* page, CaseModel& m, AppState& st, Prompter& p,
                            const std::string& programFolder) {
    // The page's boxes are judged on a quiet copy: leaving without storing
    // takes nothing of them into the case and warns of nothing a store
    // would warn of; a Yes stores the page as "Update and store Case" does.
    if (page) {
        const std::unique_ptr<CaseModel> shown = page->caseWithPageEntries();
        if (shown && WriteCaseBytes(*shown) == st.CaseAsWritten) return true;
    } else if (!CaseHasUnstoredEntries(m, st)) {
        return true;
    }
    switch (p.message(kStoreBeforeLeaving, MsgButtons::YesNoCancel, MsgIcon::Question)) {
        case MsgAnswer::Yes: return StoreCase(page, m, st, p, programFolder);
        case MsgAnswer::No: return true;
        default: return false;
    }
}

}  // namespace ovix
