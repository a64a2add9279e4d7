#pragma once
// The three messages built around the stored flags. The run's checks and
// every detail screen use them, so they live in this header alone: a caller
// needs neither the shell's screens nor its library to use them.

#include <string>

#include "model/app_state.h"
#include "platform/prompter.h"

namespace ovix {

inline constexpr const char* kStorePromptTitle = "Warning message";

// Shown for each group a selected facility has not stored when an estimate
// is asked for; the run is then abandoned.
inline void WarnDetailsNotStored(Prompter& p, AppState& st, const std::string& facility,
                                 const std::string& category) {
    p.message("You have not stored " + category + " details for " + facility + " after modifying.\r\r"
              "Please store the data.\r\r"
              "To verify modifications and store these details user can quickely go to respective page by\r"
              "clicking 'Go to' from pull down menu followed by relevant catagory of detail.",
              MsgButtons::Ok, MsgIcon::Information, kStorePromptTitle);
    st.NotStoredAbort = true;
}

// Asked by a detail screen that closes with its group not stored. The answer
// is left in StoreNowAnswer (-1 Yes, 0 No) and returned; the screen closes
// either way, storing first on Yes.
inline bool AskStoreDetails(Prompter& p, AppState& st, const std::string& facility,
                            const std::string& category) {
    st.StoreNowAnswer = 0;
    const MsgAnswer a =
        p.message(category + " details for " + facility + " are not stored\r\r"
                  "If you have changed any data then please store the data.\r\r"
                  "If you don't store data, it may result in an error\r\r"
                  "Do you want to store the data?",
                  MsgButtons::YesNo, MsgIcon::Information, kStorePromptTitle);
    if (a == MsgAnswer::Yes) st.StoreNowAnswer = -1;
    return st.StoreNowAnswer == -1;
}

// The reminder shown when the technical details of the hydrogen generation
// plant or of the storage are left: their cost components depend on them.
inline void NotifyUpdateBeforeExecute(Prompter& p, const std::string& facility, const std::string& category) {
    p.message("If you have changed any " + category + " details of " + facility + "\r"
              "it is essential to update and store\r"
              "cost components of " + facility + " before clicking 'Execute'.",
              MsgButtons::Ok, MsgIcon::Information, "Information message");
}

}  // namespace ovix
