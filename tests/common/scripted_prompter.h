#pragma once
// A Prompter for tests: records every call and answers from queues. A modal
// call that finds no queued answer fails the running test (and answers as a
// cancel would), so nothing modal can block a test.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/prompter.h"

namespace ovix::test {

struct RecordedMessage {
    std::string title;
    std::string text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    MsgAnswer defaultButton = MsgAnswer::Ok;  // the button Enter presses
};

struct RecordedInput {
    std::string title;
    std::string prompt;
    std::string defaultText;
};

struct RecordedDialog {
    bool save = false;
    FileDialogRequest request;
};

class ScriptedPrompter : public Prompter {
public:
    // Answers for message boxes with more than an OK button. Boxes with only
    // OK need no answer.
    void queueAnswer(MsgAnswer a) { answers_.push_back(a); }
    // The next question is shown in Qt's real message box, set up as the
    // program sets it up, and answered by pressing Enter in it.
    void queueEnter() { answers_.push_back(std::nullopt); }
    // From now on every message, a notice with OK alone included, is shown
    // in Qt's real modal box, set up as the program sets it up, and answered
    // by a mouse click on the button Enter would press (queued answers are
    // not used). Each time a box is open, `whileOpen` runs first: what a hand
    // does meanwhile (the events it gives the blocked window are dropped, as
    // they are for a hand's). Until realBoxesOff().
    void answerInRealBoxes(std::function<void()> whileOpen = {}) {
        realBoxes_ = true;
        whileOpen_ = std::move(whileOpen);
    }
    void realBoxesOff() {
        realBoxes_ = false;
        whileOpen_ = nullptr;
    }
    void queueInput(std::string text) { inputs_.push_back(std::move(text)); }
    // A path for the next file dialog; nothing = the user cancels.
    void queuePath(std::optional<std::string> path) { paths_.push_back(std::move(path)); }

    std::optional<std::string> openFile(const FileDialogRequest& request) override;
    std::optional<std::string> saveFile(const FileDialogRequest& request) override;

    std::vector<RecordedMessage> messages;
    std::vector<RecordedInput> inputsShown;
    std::vector<RecordedDialog> dialogs;

    // Texts of all messages, in order.
    std::vector<std::string> texts() const;
    bool allAnswersUsed() const { return answers_.empty() && inputs_.empty() && paths_.empty(); }
    void clear();

protected:
    MsgAnswer showMessage(const std::string& title, const std::string& text, MsgButtons buttons,
                          MsgIcon icon, MsgAnswer defaultButton) override;
    std::string showInput(const std::string& title, const std::string& prompt,
                          const std::string& defaultText) override;

private:
    std::optional<std::string> dialog(bool save, const FileDialogRequest& request);
    std::deque<std::optional<MsgAnswer>> answers_;  // nothing: Enter in a real box
    bool realBoxes_ = false;
    std::function<void()> whileOpen_;
    std::deque<std::string> inputs_;
    std::deque<std::optional<std::string>> paths_;
};

}  // namespace ovix::test
