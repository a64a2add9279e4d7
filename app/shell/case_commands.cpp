#include "shell/case_commands.h"

#include "files/case_file.h"
#include "files/chronology_section.h"
#include "files/cost_gen_section.h"
#include "platform/file_system.h"

namespace ovix {

namespace {

void reportDamagedDefaults(Prompter& p, FileReadResult r, const char* name) {
    if (r != FileReadResult::Failed) return;
    p.message(std::string("The default file \"") + name + "\" could not be read completely.\r\r"
                  "The new case keeps the values read before the fault; please check them.",
              MsgButtons::Ok, MsgIcon::Warning, "Warning message");
}

}  // namespace

std::string caseFileFolder(const std::string& programFolder) { return fs::join(programFolder, "CaseFile"); }

std::string workingFileCaption(const std::string& path) { return "OVIX [Working file:" + path + "]"; }

void StartNewCase(CaseModel& m, AppState& st, Prompter& p, const std::string& programFolder) {
    st.NewCaseMode = true;
    st.ReadCaseMode = 0;
    reportDamagedDefaults(p, ReadCostGenDefaultFile(m, programFolder), "GC_Default.dbf");
    reportDamagedDefaults(p, ReadChronologyDefaultFile(m, programFolder), "TS_Default.dbf");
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
    const CaseFileReadResult r = ReadCaseFile(*path, m, p);
    if (!r.opened) {
        p.message("The case file could not be opened:\r" + *path, MsgButtons::Ok, MsgIcon::Warning,
                  "Warning message");
        return std::nullopt;
    }
    return path;
}

bool StoreCase(MainPageHooks& page, CaseModel& m, AppState& st, Prompter& p, const std::string& programFolder) {
    page.ValidateFacilityGrids();
    if (st.GridsValid == -1)
        page.StoreMainPageData();
    else
        p.message("Please check the data", MsgButtons::Ok, MsgIcon::Critical);
    FileDialogRequest request;
    request.title = "Save As";
    request.startFolder = caseFileFolder(programFolder);
    request.filter = "All Files (*.*)|*.*|Case Files (*.cas)|*.cas|";
    request.filterIndex = 2;
    request.overwritePrompt = true;
    const std::optional<std::string> path = p.saveFile(request);
    if (!path) return false;
    return WriteCaseFile(*path, m, p);
}

}  // namespace ovix
