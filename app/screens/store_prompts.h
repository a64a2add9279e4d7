#pragma once
// The three messages built around the stored flags, shown by every detail
// screen and by the shell.

#include <string>

#include "model/app_state.h"
#include "platform/prompter.h"

namespace ovix {

inline constexpr const char* kStorePromptTitle = "Warning message";

// Shown for each group a selected facility has not stored when an estimate
// is asked for; the run is then abandoned.
void WarnDetailsNotStored(Prompter& p, AppState& st, const std::string& facility, const std::string& category);

// Asked by a detail screen that closes with its group not stored. The answer
// is left in StoreNowAnswer (-1 Yes, 0 No) and returned; the screen closes
// either way, storing first on Yes.
bool AskStoreDetails(Prompter& p, AppState& st, const std::string& facility, const std::string& category);

// The reminder shown when the technical details of the hydrogen generation
// plant or of the storage are left: their cost components depend on them.
void NotifyUpdateBeforeExecute(Prompter& p, const std::string& facility, const std::string& category);

}  // namespace ovix
