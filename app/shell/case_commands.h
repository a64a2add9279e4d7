#pragma once
// Opening and storing a case: the two start-up buttons' work on the case
// model and the main page's "Update and store Case". The screens that follow
// (main page, start-up screen) are the callers' business.

#include <optional>
#include <string>

#include "model/app_state.h"
#include "model/case_model.h"
#include "platform/prompter.h"
#include "shell/main_page_hooks.h"

namespace ovix {

// "<program folder>/CaseFile", where case files are offered first.
std::string caseFileFolder(const std::string& programFolder);

// The main window's caption while a case read from `path` is worked on.
std::string workingFileCaption(const std::string& path);

// "Build new case for evaluation": the case modes, then the general-cost and
// time-schedule default files when present. A default file that is present
// but cannot be read completely is reported; the case keeps what was read.
void StartNewCase(CaseModel& m, AppState& st, Prompter& p, const std::string& programFolder);

// "Read existing case": the case modes (also when the dialog is cancelled),
// the open dialog on the case folder, then the case reader. The path read,
// or nothing when the dialog was cancelled or the file could not be opened
// (which is reported).
std::optional<std::string> ReadExistingCase(CaseModel& m, AppState& st, Prompter& p,
                                            const std::string& programFolder);

// "Update and store Case": the page's grids are checked; valid entries are
// captured, invalid ones reported ("Please check the data") and the case is
// then written as the model holds it. The save dialog asks before an
// existing file is replaced; cancelling writes nothing. True when a file was
// written.
bool StoreCase(MainPageHooks& page, CaseModel& m, AppState& st, Prompter& p, const std::string& programFolder);

}  // namespace ovix
