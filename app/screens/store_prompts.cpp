/*
 * Words the store messages from the facility and category names passed in and shows them through
 * the caller's Prompter. No stored flag is read here, so the caller decides first whether a
 * message is due, as DetailFrame::askToStore does. Outcomes go back through AppState, and nothing
 * is stored here.
 */
#include "screens/store_prompts.h"

namespace ovix {

void WarnDetailsNotStored(Prompter& p, AppState& st, const std::string& facility, const std::string& category) {
    p.message("You have not stored " + category + " details for " + facility + " after modifying.\r\r"
              "Please store the data.\r\r"
              "To verify modifications and store these details user can quickely go to respective page by\r"
              "clicking 'Go to' from pull down menu followed by relevant catagory of detail.",
              MsgButtons::Ok, MsgIcon::Information, kStorePromptTitle);
    // Only raised here, never cleared, so warnings for several groups in a row leave it true.
    st.NotStoredAbort = true;
}

bool AskStoreDetails(Prompter& p, AppState& st, const std::string& facility, const std::string& category) {
    // Cleared before asking because the return value is read from this field: a Yes left from an
    // earlier group would otherwise count as this one's. Any answer but Yes leaves 0, hence false.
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

// Takes no AppState and returns nothing, so it cannot hold up the caller's leaving.
void NotifyUpdateBeforeExecute(Prompter& p, const std::string& facility, const std::string& category) {
    p.message("If you have changed any " + category + " details of " + facility + "\r"
              "it is essential to update and store\r"
              "cost components of " + facility + " before clicking 'Execute'.",
              MsgButtons::Ok, MsgIcon::Information, "Information message");
}

}  // namespace ovix
