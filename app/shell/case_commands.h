#pragma once
// Opening and storing a case: the two start-up buttons' work on the case
// model and the main page's "Update and store Case". The screens that follow
// (main page, start-up screen) are the callers' business.

#include <optional>
#include <string>

#include "model/app_state.h"
#include "model/case_model.h"
#include "platform/prompter.h"
#include "screens/main_page_hooks.h"

namespace ovix {

// "<program folder>/CaseFile", where case files are offered first.
std::string caseFileFolder(const std::string& programFolder);

// The main window's caption while a case read from `path` is worked on.
std::string workingFileCaption(const std::string& path);

// "Build new case for evaluation": the case modes, the new-case defaults
// (nothing of a case worked on before is kept but the currency chosen), then
// the general-cost and time-schedule default files when present. A default
// file that is present but cannot be read completely is reported; the case
// keeps what was read.
void StartNewCase(CaseModel& m, AppState& st, Prompter& p, const std::string& programFolder);

// "Read existing case": the case modes (also when the dialog is cancelled),
// the open dialog on the case folder, then the case reader. The path read,
// or nothing when the dialog was cancelled, the file could not be opened or
// its facility flags, general cost or depreciation line could not be read
// (each said once by the reader).
std::optional<std::string> ReadExistingCase(CaseModel& m, AppState& st, Prompter& p,
                                            const std::string& programFolder);

// "Update and store Case": the page's grids are checked; valid entries are
// captured, invalid ones reported ("Please check the data") and the case is
// then written as the model holds it. The save dialog asks before an
// existing file is replaced and adds ".cas" to a name without an extension;
// cancelling writes nothing. A case holding a section its reading never
// reached, stored over the file it was read from, asks first, naming the
// first such section; No writes nothing. True when a file was written.
// Without a page (another screen is shown) the case is written as the model
// holds it.
bool StoreCase(MainPageHooks* page, CaseModel& m, AppState& st, Prompter& p, const std::string& programFolder);
inline bool StoreCase(MainPageHooks& page, CaseModel& m, AppState& st, Prompter& p, const std::string& programFolder) {
    return StoreCase(&page, m, st, p, programFolder);
}

// The case as a file would hold it, remembered when the case is built, read
// or stored; entries made since then differ from it.
void RememberCaseAsWritten(const CaseModel& m, AppState& st);
bool CaseHasUnstoredEntries(const CaseModel& m, const AppState& st);

// What leaving the program does with a case holding unstored entries: asks
// "Do you want to store the case before leaving?". Yes takes the store road
// (with its save dialog); No leaves; Cancel stays. True when the program may
// be left: no unstored entries, No, or Yes with the case written.
bool StoreCaseBeforeLeaving(MainPageHooks* page, CaseModel& m, AppState& st, Prompter& p,
                            const std::string& programFolder);
inline constexpr const char* kStoreBeforeLeaving = "Do you want to store the case before leaving?";

}  // namespace ovix
