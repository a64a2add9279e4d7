#include "common/scripted_prompter.h"

#include <gtest/gtest.h>

namespace ovix::test {

MsgAnswer ScriptedPrompter::showMessage(const std::string& title, const std::string& text,
                                        MsgButtons buttons, MsgIcon icon) {
    messages.push_back({title, text, buttons, icon});
    if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
    if (answers_.empty()) {
        ADD_FAILURE() << "unexpected question with no queued answer: " << text;
        return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Cancel;
    }
    MsgAnswer a = answers_.front();
    answers_.pop_front();
    return a;
}

std::string ScriptedPrompter::showInput(const std::string& title, const std::string& prompt,
                                        const std::string& defaultText) {
    inputsShown.push_back({title, prompt, defaultText});
    if (inputs_.empty()) {
        ADD_FAILURE() << "unexpected input box with no queued text: " << prompt;
        return {};
    }
    std::string t = inputs_.front();
    inputs_.pop_front();
    return t;
}

std::optional<std::string> ScriptedPrompter::dialog(bool save, const FileDialogRequest& request) {
    dialogs.push_back({save, request});
    if (paths_.empty()) {
        ADD_FAILURE() << "unexpected file dialog with no queued path";
        return std::nullopt;
    }
    auto p = paths_.front();
    paths_.pop_front();
    return p;
}

std::optional<std::string> ScriptedPrompter::openFile(const FileDialogRequest& request) {
    return dialog(false, request);
}

std::optional<std::string> ScriptedPrompter::saveFile(const FileDialogRequest& request) {
    return dialog(true, request);
}

std::vector<std::string> ScriptedPrompter::texts() const {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
}

void ScriptedPrompter::clear() {
    messages.clear();
    inputsShown.clear();
    dialogs.clear();
    answers_.clear();
    inputs_.clear();
    paths_.clear();
}

}  // namespace ovix::test
